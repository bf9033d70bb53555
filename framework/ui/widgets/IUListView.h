#pragma once
// The recycling list view: a scroll view whose content holds cells only for
// the data indices in view plus a margin. Cells are pooled: scrolling frees
// the cells that left the shown range and hands them to the indices that came
// in, and the cell-render callback runs only for those. SetDataCount
// re-renders every shown cell; the pool grows to the most cells ever shown at
// once and never shrinks (free cells are hidden).
//
// The layouts (UListViews.h) say how many items show, where index i sits
// (relative to the content's centre), which index the scroll position starts
// at and how big the content is. The content hangs from the view's top-left
// corner, so its anchored position is the scrolled distance (y up, x left).
//
// Paging glides the scroll view to the nearest cell in 0.25 s; with fewer
// than two items there is nothing to page between and it goes to position 0.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventHandlers.h"

namespace Morvik {

enum class Layout { Vertical = 0, Horizontal = 1 };
enum class Alignment { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };

// The item template's size source; game item views override GetItemSize where items differ.
class IUListItemView : public engine::Component {
public:
    engine::Transform& rectTransform() const { return transform(); }
    virtual engine::Vec2 GetItemSize(int index) const;
};

class UListItemView : public IUListItemView {};

// One pooled cell.
class CellHandler {
public:
    explicit CellHandler(engine::GameObject* object) : m_HandlerObject(object) {}

    int dataIndex() const { return m_DataIndex; }
    void set_dataIndex(int index) { m_DataIndex = index; }
    engine::GameObject* handlerObjcet() const { return m_HandlerObject.get(); }
    void set_handlerObjcet(engine::GameObject* object) { m_HandlerObject = engine::Ref<engine::GameObject>(object); }
    engine::Transform* root() const { return m_HandlerObject ? &m_HandlerObject->transform() : nullptr; }

    // Centred anchors and pivot, the position's x and y, scale 1.
    void UpdatePosition(engine::Vec3 position);
    // Shown exactly while it holds a data index.
    void UpdateActivityState();
    void ChangeSceneObjectState(bool active);

private:
    engine::Ref<engine::GameObject> m_HandlerObject;
    int m_DataIndex = -1;
};

class IUListView : public engine::Component, public engine::IPointerClickHandler {
public:
    using CellRenderer = std::function<void(engine::Transform& root, int index)>;

    IUListView() = default;
    IUListView(const IUListView& other);

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    void SetDataCount(int count);
    // Renders the indices not placed yet (a refresh that keeps the placed range).
    void ForceUpdateList();
    // Scrolls a vertical list to index / count (clamped to 0.001 .. 0.999); nothing without data.
    void Jump2Index(int index);
    engine::Vec2 normalizedPosition() const;
    engine::Transform* GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum();
    static bool IsIntInRange(int v, int start, int end) { return start <= v && v < end; }

    // Paging.
    void Move2Target(float precent);
    void MoveToTarget(float precent) { Move2Target(precent); }
    void MoveByIndex(int index) { Move2Target(static_cast<float>(index) * m_CellPrecent); }
    void Move2Next();
    void Move2Pre();
    void OnBeginDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void set_autoAdjustPosition(bool on) { m_IsAutoAdjustPosition = on; }
    float cellPrecent() const { return m_CellPrecent; }

    void OnPointerClick(engine::PointerEventData& data) override;

    bool initialized() const { return m_Initialized; }
    engine::GameObject* content() const { return m_Content.get(); }
    engine::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }
    engine::Vec2 scrollRectSize() const { return m_ScrollRectSize; }
    int lstCount() const { return m_LstCount; }
    int lastStartInex() const { return m_LastStartInex; }
    // Every pooled cell, in creation order.
    const std::vector<CellHandler>& cells() const { return m_CellHandlerList; }
    // The range placed by the last refresh; max/min of int when none.
    int preDataIndexMin() const { return m_PreDataIndexMin; }
    int preDataIndexMax() const { return m_PreDataIndexMax; }

    // The template fields shared by the three layouts.
    static engine::FieldTable BaseFields();

    // Template fields (set on the template, or by code before the first SetDataCount).
    engine::Ref<engine::GameObject> itemTemplate;
    Layout layout = Layout::Vertical;
    engine::Vec2 padding;
    engine::Vec2 spacing;
    bool needMask = false;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<engine::GameObject> viewPort;

    // Supplied by the layouts.
    virtual int GetMaxShowItemNum() = 0;
    virtual engine::Vec2 GetContentSize() = 0;
    virtual engine::Vec3 GetItemAnchorPos(int index) = 0;
    virtual int GetStartIndex() = 0;
    virtual engine::GameObject* GetItemSceneObject(engine::GameObject* parent, int index) = 0;
    virtual void HideNonuseableItems() = 0;
    virtual engine::Vec2 GetItemSize(int index) = 0;

protected:
    virtual void Init();
    virtual void AdjustViewportSize(engine::Vec2 /*contentSize*/) {}
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}
    virtual int GetDataCount() { return m_LstCount; }

    void OnDestroy() override;

    // The template's item view (its size source); null without a template.
    IUListItemView* TemplateItemView() const;
    engine::Vec2 contentPosition() const;  // the content's anchored position
    engine::Vec2 contentSizeNow() const;   // the content's current size (W x H)

    engine::Vec2 m_ScrollRectSize;
    int m_LstCount = 0;

private:
    void RefreshListView();
    void ResetCellHandle();
    void ResetUnUsedCell(int start, int end);
    CellHandler& GetUnUseCell();
    void OnScrollValueChanged();
    float CurrentPagedPosition() const;
    engine::Vec2 ScrollViewTopLeft() const;

    bool m_Initialized = false;
    int m_LastStartInex = -1;
    std::vector<CellHandler> m_CellHandlerList;
    CellRenderer m_CellRenderer;
    int m_PreDataIndexMin = std::numeric_limits<int>::max();
    int m_PreDataIndexMax = std::numeric_limits<int>::min();
    std::shared_ptr<engine::Tween> m_AdjustTween;
    bool m_IsAutoAdjustPosition = false;
    float m_CellPrecent = 0;
    engine::UiListenerId m_ScrollListener = 0;
};

// The glide shared by the list view and the scroll-view pager: the normalised
// position of one direction to a target over a time.
std::shared_ptr<engine::Tween> GlideScrollView(engine::ScrollRect& scroll, Layout direction, float target,
                                               float duration);
// The paging target for a normalised position: the nearest of count cells (halves to even).
float NearestCellPosition(float precent, int count);

}  // namespace Morvik
