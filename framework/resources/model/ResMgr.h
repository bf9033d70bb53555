#pragma once
// The registry of resources by name. It makes resources through the factory
// on request, sweeps those that nobody holds once a loader marked the map
// dirty, and runs the asynchronous load routines, at most 8 at a time, in
// the order they were posted.
//
// The registry owns the resource objects; loaders and views hold counted
// references. When the manager goes (the end of a runtime), every loader
// forgets what it held and the resources go back to their pools.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/debug/MemoryMgr.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class TimeDebugger;

class ResMgr : public TMonoSingleton<ResMgr> {
public:
    static constexpr const char* INNER_RES_PACKAGE = "eirp_1988520905";
    static constexpr const char* INNER_RES_BUILDTIME = "eirv_1988520905";

    ResMgr();
    ~ResMgr() override;

    void OnSingletonInit() override;
    // The live manager, or null; never creates one.
    static ResMgr* Live();

    IRes* GetRes(const std::string& name, bool createNew = false);
    template <typename T>
    T* GetRes(const std::string& name) {
        return dynamic_cast<T*>(GetRes(name, false));
    }
    template <typename T>
    std::shared_ptr<T> GetAsset(const std::string& name) {
        IRes* res = GetRes(name, false);
        return res ? std::dynamic_pointer_cast<T>(res->asset()) : nullptr;
    }

    void SetResMapDirty() { m_IsResMapDirty = true; }
    bool isResMapDirty() const { return m_IsResMapDirty; }
    // Marks the live manager's map dirty, if there is one.
    static void MarkResMapDirty();

    void PostIEnumeratorTask(IEnumeratorTask* task);
    // Started at once, outside the queue and its limit.
    engine::RoutineId PostIEnumerator(engine::Routine routine);
    void PostEnumeratorTask(const std::function<engine::Routine()>& taskFactory);

    void InitResMgr();
    void ReloadABTable();
    void ProcessNewInstall();
    bool CheckIsNewInstall();

    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    int currentRoutineCount() const { return m_CurrentRoutineCount; }
    int waitingTaskCount() const { return static_cast<int>(m_IEnumeratorTaskStack.size()); }
    int maxRoutineCount() const { return m_MaxRoutineCount; }
    void Dump() const;
    TimeDebugger* timeDebugger();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TryStartNextIEnumeratorTask();
    void OnIEnumeratorTaskFinish();
    void SweepUnusedRes();

    std::unordered_map<std::string, IRes*> m_ResDictionary;
    std::vector<IRes*> m_ResList;
    int m_CurrentRoutineCount = 0;
    int m_MaxRoutineCount = 8;
    std::deque<IEnumeratorTask*> m_IEnumeratorTaskStack;
    bool m_IsWorking = true;
    bool m_IsResMapDirty = false;
    std::unique_ptr<TimeDebugger> m_TimeDebugger;

    static inline engine::Ref<ResMgr> s_Live;
};

// The memory monitor's resource counts.
class ResMgrCounter final : public IResCounter {
public:
    MemoryMgr::ResCounts CountRes() override;
};

}  // namespace Morvik
