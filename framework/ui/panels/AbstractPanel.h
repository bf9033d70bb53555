#pragma once
// The base of every panel: a page without parent page that the panel
// manager opens, orders, shows, parks and closes. Its canvases draw at the
// base sorting order the manager gives it plus 10 per canvas, and it answers
// for itself on hide masks, visibility and the back key.
#include "engine/scene/Fields.h"
#include "framework/ui/panels/AbstractPage.h"

namespace Morvik {

class AbstractPanel : public AbstractPage {
public:
    AbstractPanel() = default;

    PanelHideMask hideMask() const { return m_HideMask; }
    void set_hideMask(PanelHideMask mask);
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void set_customVisibleFlag(bool visible);
    int lastOpenFrame() const { return m_LastOpenFrame; }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    bool hasStart() const { return m_HasStart; }
    int sortingOrder() const { return m_SortingOrder; }
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void set_maxSortingOrder(int order) { m_MaxSortingOrder = order; }

    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void UpdateCanvasSortingOrder();

    // Called by the manager on every delivery of an open request.
    void OnPanelOpen(bool firstOpen, const EventParams& args);
    void OnPanelClose(bool destroy);

    // A fixed sort index above 0 places the panel there whatever its layer.
    virtual int sortIndex() const { return -1; }
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnTransitionFinish(bool /*mode*/) {}

    // PageFields plus "m_HideMask" (0 none, 1 not interactive, 2 hide).
    static engine::FieldTable PanelFields();

protected:
    virtual void OnPanelOpen(const EventParams& /*args*/) {}
    void BeforDestroy() override;
    void OnViewEvent(ViewEvent e, const EventParams& args) override;
    void Start() override;

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    int m_SortingOrder = -1;
    bool m_HasStart = false;
    int m_MaxSortingOrder = -1;
    bool m_IsOrderDirty = false;
    int m_LastOpenFrame = -1;

private:
    friend class UIMgr;
    // The record's flag, given when the panel is made; no re-sort.
    void SetCustomVisibleFlagQuietly(bool visible) { m_CustomVisibleFlag = visible; }
};

}  // namespace Morvik
