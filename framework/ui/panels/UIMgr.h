#pragma once
// The panel manager: the one way to open, find and close panels, addressed
// by UI id. A panel can be held open by several masters (itself, and the
// panels that opened it as a dependent); it closes when the last one lets go,
// and is then kept hidden for reuse (up to its registered cache count) or
// destroyed. Every open panel has a sort index; a re-sort, run in the update
// and late-update passes when something changed, turns the indices into
// canvas orders, shows, parks or blocks panels by their hide masks, delivers
// pending open requests once a panel is on screen, and ends with
// OnPanelUpdate. Main thread only.
//
// Hooks of panels may open and close panels at any point; records that leave
// while a walk is under way go back to their pool only after it, so no walk
// ever holds a freed record.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class AbstractPanel;
class AbstractPage;
class PanelEventRecorder;
class ResLoader;
class UIData;
class UIRoot;

using PanelOpenCallback = Run<AbstractPanel*>;
using PageOpenCallback = Run<AbstractPage*>;
// (panel id, UI id): true closes the panel.
using PanelCloseFilter = std::function<bool(int, int)>;
// A panel class's extra resources for its template, from the open arguments:
// a std::string or a std::vector<std::string> is loaded too, anything else is ignored.
using PrepareDynamicResourceHook = std::function<std::any(const EventParams&)>;

class UIMgr : public TMonoSingleton<UIMgr> {
public:
    static constexpr int CANVAS_OFFSET = 10;
    static constexpr const char* LOADER_NAME = "PanelInfo";

    class PanelInfo;

    UIMgr();
    ~UIMgr() override;

    void OnSingletonInit() override;
    // The live manager, or null; never creates one.
    static UIMgr* Live();

    // Opening.
    template <UIIDKey T>
    void OpenPanel(T uiID, EventParams args = {}) {
        DoOpenPanel(ToUIID(uiID), PanelType::Auto, PanelOpenCallback(), std::move(args));
    }
    template <UIIDKey T>
    void OpenPanel(T uiID, PanelOpenCallback callBack, EventParams args = {}) {
        DoOpenPanel(ToUIID(uiID), PanelType::Auto, std::move(callBack), std::move(args));
    }
    template <UIIDKey T>
    void OpenTopPanel(T uiID, PanelOpenCallback callBack = {}, EventParams args = {}) {
        DoOpenPanel(ToUIID(uiID), PanelType::Top, std::move(callBack), std::move(args));
    }
    template <UIIDKey T>
    void OpenBottomPanel(T uiID, PanelOpenCallback callBack = {}, EventParams args = {}) {
        DoOpenPanel(ToUIID(uiID), PanelType::Bottom, std::move(callBack), std::move(args));
    }
    template <UIIDKey T>
    void OpenPanel(T uiID, PanelType panelType, PanelOpenCallback listener, EventParams args) {
        DoOpenPanel(ToUIID(uiID), panelType, std::move(listener), std::move(args));
    }
    template <UIIDKey T>
    void OpenDependPanel(int panelID, T uiID, PanelOpenCallback callBack = {}, EventParams args = {}) {
        DoOpenDependPanel(panelID, ToUIID(uiID), std::move(callBack), 1, std::move(args));
    }
    template <UIIDKey T>
    void OpenDependPanel(int panelID, T uiID, PanelOpenCallback callBack, int sortIndexOffset, EventParams args = {}) {
        DoOpenDependPanel(panelID, ToUIID(uiID), std::move(callBack), sortIndexOffset, std::move(args));
    }

    // Closing.
    void ClosePanel(AbstractPanel* panel);
    template <UIIDKey T>
    void ClosePanelAsUIID(T uiID) {
        DoClosePanelAsUIID(ToUIID(uiID));
    }
    template <UIIDKey T>
    void CloseDependPanel(int master, T uiID) {
        DoCloseDependPanel(master, ToUIID(uiID));
    }
    void CloseParentPanel(AbstractPanel* panel, bool allParent);
    template <UIIDKey T>
    void ShortCachePanel(T uiID) {
        DoShortCachePanel(ToUIID(uiID));
    }
    template <UIIDKey T>
    void UnShortCachePanel(T uiID, bool clean) {
        DoUnShortCachePanel(ToUIID(uiID), clean);
    }
    // Open panels the filter accepts (all without one), then every cached panel.
    void DestroyAllPanel(PanelCloseFilter filter = {});
    // A panel object was destroyed outside the manager.
    void OnPanelForceDestroy(AbstractPanel* panel);

    // Finding.
    template <UIIDKey T>
    AbstractPanel* FindPanel(T uiID) const {
        return DoFindPanel(ToUIID(uiID));
    }
    // The UI id of the topmost open record, or -1.
    int FindTopPanel() const { return DoFindTopPanel(nullptr, true); }
    template <UIIDKey T>
    int FindTopPanel(const std::vector<T>& filter, bool white) const {
        std::vector<int> ids;
        for (const T& id : filter) ids.push_back(ToUIID(id));
        return DoFindTopPanel(&ids, white);
    }
    template <UIIDKey T>
    AbstractPage* FindPanelPage(int panelID, T uiID) const {
        return DoFindPanelPage(panelID, ToUIID(uiID));
    }
    template <UIIDKey T>
    void AttachPage(int panelID, T uiID, engine::GameObject* parent, PageOpenCallback listener, bool singleton) {
        DoAttachPage(panelID, ToUIID(uiID), parent, std::move(listener), singleton);
    }

    // Sorting and visibility.
    void SetPanelStateDirtyByPanelId(int panelId);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void set_topPanelHideMask(PanelHideMask mask);
    void SetPanelVisible(AbstractPanel* panel, bool visible);
    template <UIIDKey T>
    void SetPanelVisible(T uiID, bool visible) {
        DoSetPanelVisible(ToUIID(uiID), visible);
    }
    // Orders, shows and opens until a pass completes, then sends OnPanelUpdate.
    void ReSortPanel();
    void OnBackKeyDownEvent(int key, const EventParams& args);

    // Reading consumes an id.
    int nextPanelID() { return ++m_NextPanelID; }
    UIRoot* uiRoot() const { return m_UIRoot.get(); }
    EventSystem* uiEventSystem() const { return m_UIEventSystem; }

    // The slot's logger, else the recorder.
    std::shared_ptr<IPanelEventLogger> panelEventLogger() const;
    // Fills the logger slot until the analytics hub installs itself.
    PanelEventRecorder* panelEventRecorder() const { return m_PanelEventRecorder.get(); }
    void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType);
    void LogPanelClose(const std::string& panelName, PanelEventLogType eventType);

    // A panel class offers extra resources for its template through this.
    static void RegisterPrepareDynamicResource(std::type_index panelClass, PrepareDynamicResourceHook hook);
    // Queues on loader the extra resources the panel class of data asks for with these arguments.
    static void AddDynamicResources(ResLoader& loader, const UIData& data, const EventParams& args);

    // Records, for tools and tests.
    const std::vector<PanelInfo*>& activePanelInfoList() const { return m_ActivePanelInfoList; }
    const std::vector<PanelInfo*>& cachedPanelList() const { return m_CachedPanelList; }
    PanelInfo* FindPanelInfo(int panelID) const;
    bool isPanelSortingOrderDirty() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class PanelInfo;
    class OperationScope;

    void FindOrLoadUIRoot();
    void DoOpenPanel(int uiID, PanelType panelType, PanelOpenCallback listener, EventParams args);
    void DoOpenDependPanel(int panelID, int uiID, PanelOpenCallback listener, int sortIndexOffset, EventParams args);
    void QueueOpen(PanelInfo& info, PanelOpenCallback listener);
    void OpenDependPanelOf(PanelInfo* master, int uiID, PanelOpenCallback listener, int sortIndexOffset,
                           EventParams args);
    PanelInfo* LoadPanelInfo(int uiID);
    void ClosePanelInfo(PanelInfo* info);
    void CheckNeedClosePanel(int panelID);
    void RemoveFromActive(PanelInfo* info);
    // Back to the pool now, or after the walk under way.
    void RecyclePanelInfo(PanelInfo* info);
    void FlushRecycleList();
    int CountRecords(int uiID) const;
    bool IsCached(const PanelInfo* info) const;
    void DoClosePanelAsUIID(int uiID);
    void DoCloseDependPanel(int master, int uiID);
    void DoShortCachePanel(int uiID);
    void DoUnShortCachePanel(int uiID, bool clean);
    AbstractPanel* DoFindPanel(int uiID) const;
    int DoFindTopPanel(const std::vector<int>* filter, bool white) const;
    AbstractPage* DoFindPanelPage(int panelID, int uiID) const;
    void DoAttachPage(int panelID, int uiID, engine::GameObject* parent, PageOpenCallback listener, bool singleton);
    void DoSetPanelVisible(int uiID, bool visible);
    // Loads a page or panel template through info's loader; null when it failed.
    std::shared_ptr<engine::Asset> LoadTemplate(PanelInfo& info, const UIData& data, const EventParams& args);
    // A new instance of a template under the hide root, inactive, moved under parent.
    engine::GameObject* CreateInstance(const engine::Asset& asset, engine::GameObject* parent);
    void OnPanelResLoadSuccess(PanelInfo* info, const std::shared_ptr<engine::Asset>& asset);
    void DropFailedPanelInfo(PanelInfo* info);
    bool ReSortPass();

    EventSystem* m_UIEventSystem = nullptr;
    engine::Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    std::vector<PanelInfo*> m_ActivePanelInfoList;
    std::unordered_map<int, PanelInfo*> m_ActivePanelInfoMap;
    std::vector<PanelInfo*> m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    std::shared_ptr<PanelEventRecorder> m_PanelEventRecorder;
    bool m_BackKeyRegistered = false;
    int m_OperationDepth = 0;
    std::vector<PanelInfo*> m_RecycleList;

    static inline engine::Ref<UIMgr> s_Live;
};

}  // namespace Morvik
