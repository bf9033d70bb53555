#pragma once
// The panel manager's record of one open (or cached) panel instance: its
// masters' open requests, its sort index and life state, its loader, and the
// singleton pages attached to it. Pooled.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

class UIMgr::PanelInfo : public ICacheAble {
public:
    // One master's open request.
    class OpenParam : public ICacheAble {
    public:
        int MasterID = -1;
        EventParams Args;
        int SortIndexOffset = 0;

        void OnCacheReset() override {
            MasterID = -1;
            Args.clear();
            SortIndexOffset = 0;
        }
        bool cacheFlag() const override { return m_CacheFlag; }
        void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

    private:
        bool m_CacheFlag = false;
    };

    // A singleton page attached to the panel, with the listeners waiting for it.
    class PageWrap {
    public:
        explicit PageWrap(int uiID) : m_UIID(uiID) {}
        int uiID() const { return m_UIID; }
        AbstractPage* page() const { return m_Page.get(); }
        // Stores the page, then calls and clears the waiting listeners.
        void set_page(AbstractPage* page);
        // Runs at once when the page exists.
        void AddListener(const PageOpenCallback& listener);

    private:
        int m_UIID;
        engine::Ref<AbstractPage> m_Page;
        PageOpenCallback m_Listeners;
    };

    PanelInfo() = default;
    ~PanelInfo() override;

    AbstractPanel* panel() const { return m_Panel.get(); }
    int panelID() const { return m_PanelID; }
    int uiID() const { return m_UIID; }
    int nextMaster() const { return m_NextMaster; }
    int currentMaster() const { return m_CurrentMaster; }
    // The panel's own fixed index when it has one above 0, else the requested one.
    int sortIndex() const;
    ePanelState panelState() const { return m_PanelState; }
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    engine::Vec3 defaultPos() const { return m_DefaultPos; }
    ResLoader* resLoader() const { return m_ResLoader; }
    const std::vector<OpenParam*>& openInfoList() const { return m_OpenInfoList; }
    const std::vector<PageWrap>& pageWrapList() const { return m_PageWrapList; }

    void AddMaster(int master, int offset, EventParams args);
    void RemoveMaster(int panelID);
    void SelectNextMaster();
    void AddOpenCallback(const PanelOpenCallback& listener);
    void CallOpenCallbck();
    void LoadPanelResAsync();
    void SetActive(bool visible, bool interactive);
    // Delivers the pending open request once the panel is on screen.
    void OpenPanel();
    // The close hook, then parks the panel or destroys it.
    void ClosePanel(bool destroy);
    // What this record passes down to the records below it.
    PanelHideMask ownMask() const;

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    friend class UIMgr;

    OpenParam* FindOpenParam(int master) const;
    void RemoveOpenParam(int master);
    PageWrap* FindPageWrap(int uiID);
    ResLoader* EnsureLoader();
    void AttachPanel(AbstractPanel* panel);
    void ReleaseLoader();

    UIMgr* m_Mgr = nullptr;
    engine::Ref<AbstractPanel> m_Panel;
    int m_PanelID = -1;
    int m_UIID = -1;
    int m_NextMaster = -1;
    int m_CurrentMaster = -1;
    std::vector<OpenParam*> m_OpenInfoList;
    int m_SortIndex = -1;
    engine::Vec3 m_DefaultPos;
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CacheFlag = false;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    ResLoader* m_ResLoader = nullptr;
    PanelOpenCallback m_OpenListeners;
    std::vector<PageWrap> m_PageWrapList;
};

}  // namespace Morvik
