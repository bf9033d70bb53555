#pragma once
// Delayed and repeating callbacks on the main thread, on the real clock
// (unscaled, runs while the time scale is 0) or on the scaled game clock.
//
// Each clock has a min-heap of pending items by due time, so a frame only
// looks at due items plus one look at each top. Items come from a pool and
// go back to it, and ids live in an open-addressing table, so a steady
// stream of posts and fires allocates nothing. Cancel only disables an item
// (no heap rebuild); it is dropped when it reaches the top. A repeating item
// fires at most once per frame, and an item posted during a pass never fires
// in that pass. Callback exceptions are not caught.
//
// The timer also raises EngineEventID::OnDateUpdate once per change of the
// local calendar day, checked every 60 seconds of real time.
#include "engine/platform/Clock.h"
#include "framework/core/events/Run.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/BinaryHeap.h"

namespace Morvik {

class Timer : public TMonoSingleton<Timer> {
public:
    class TimeItem final : public ICacheAble, public ICacheType {
    public:
        int id() const { return m_ID; }
        int callbackTick() const { return m_CallbackTick; }
        int repeatCount() const { return m_RepeatCount; }
        float delayTime() const { return m_DelayTime; }
        bool isEnable() const { return m_IsEnable; }
        // Sets what the item does; Timer::Post2Really/Post2Scale(item) puts it on a heap.
        void Set(Run<int> callback, float delay, int repeat);

        double sortScore() const { return m_SortScore; }
        int heapIndex() const { return m_HeapIndex; }
        void set_heapIndex(int index) { m_HeapIndex = index; }
        void RebuildHeap(BinaryHeap<TimeItem>& heap) { heap.RebuildAtIndex(m_HeapIndex); }

        void OnCacheReset() override;
        bool cacheFlag() const override { return m_IsCache; }
        void set_cacheFlag(bool flag) override { m_IsCache = flag; }
        void Recycle2Cache() override;

    private:
        friend class Timer;
        int m_ID = -1;
        Run<int> m_Callback;
        float m_DelayTime = 0;
        int m_RepeatCount = 1;
        int m_CallbackTick = 0;
        double m_SortScore = 0;
        int m_HeapIndex = 0;
        bool m_IsEnable = true;
        bool m_IsCache = false;
    };

    Timer();
    ~Timer() override;

    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // Once, at a local date and time (whole seconds from now; a past time fires at once).
    int Post2Really(Run<int> callback, const engine::DateTime& toTime);
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    void Post2Really(TimeItem* item);
    void Post2Scale(TimeItem* item);

    // Whether the id named a live item (pending, or cancelled and not yet dropped).
    bool Cancel(int id);
    // Drops every pending item; their ids are forgotten.
    void ResetMgr();
    // Re-reads both clocks.
    void StartMgr();

    double currentUnScaleTime() const { return m_CurrentUnScaleTime; }
    double currentScaleTime() const { return m_CurrentScaleTime; }
    int pendingCount() const { return m_UnScaleTimeHeap.count() + m_ScaleTimeHeap.count(); }
    int lastDay4Year() const { return m_LastDay4Year; }

    void OnSingletonInit() override;

protected:
    void Update() override;

private:
    TimeItem* NewItem(Run<int>&& callback, float delay, int repeat);
    void Tick(BinaryHeap<TimeItem>& heap, double now);
    void Drop(BinaryHeap<TimeItem>& heap);
    void CheckDate(int tick);

    BinaryHeap<TimeItem> m_UnScaleTimeHeap;
    BinaryHeap<TimeItem> m_ScaleTimeHeap;
    double m_CurrentUnScaleTime = -1;
    double m_CurrentScaleTime = -1;
    int m_LastDay4Year = 0;

    static inline int s_NextID = 0;
};

}  // namespace Morvik
