/*
 * Moves a scroll view through its normalised position, on which the cells are spread evenly from 0
 * to 1. EnableAutoAdjust has to set the cell count first; drags and the step methods then go
 * through Move2Target, which replaces the glide held in m_AdjustTween. ScrollRectProtect works
 * apart from this and checks the position in every Update.
 */
#include "framework/ui/widgets/ScrollRectPaging.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Morvik {

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    m_Count = count;
    // Five cells lie 0.25 apart. Below two the spacing is 0, which also avoids dividing by zero.
    m_CellPrecent = count >= 2 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
}

float ScrollRectAutoAdjustPosition::CurrentPosition() const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll) return 0;
    if (m_Layout == Layout::Horizontal) return scroll->horizontal_normalized_position();
    if (m_Layout == Layout::Vertical) return scroll->vertical_normalized_position();
    return 0;
}

void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll || (m_Layout != Layout::Horizontal && m_Layout != Layout::Vertical)) return;
    if (m_AdjustTween) m_AdjustTween->kill();
    m_AdjustTween = GlideScrollView(*scroll, m_Layout, NearestCellPosition(precent, m_Count), 0.25f);
}

void ScrollRectAutoAdjustPosition::Move2Next() { Move2Target(CurrentPosition() + m_CellPrecent); }
void ScrollRectAutoAdjustPosition::Move2Pre() { Move2Target(CurrentPosition() - m_CellPrecent); }

void ScrollRectAutoAdjustPosition::OnBeginDrag(engine::PointerEventData& data) {
    // A glide still running would pull against the finger, so it ends when the drag begins.
    if (m_AdjustTween) m_AdjustTween->kill();
    m_AdjustTween.reset();
    m_BeginPosition = data.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(engine::PointerEventData& data) {
    float target = CurrentPosition();
    // Dragging 100 units to the left adds 0.2 before the nearest cell is chosen, so a short drag
    // can still turn the page.
    if (m_Layout == Layout::Horizontal)
        target += (m_BeginPosition.x - data.position.x) * 0.002f;
    else
        target += (m_BeginPosition.y - data.position.y) * 0.001f;
    Move2Target(target);
}

engine::FieldTable ScrollRectAutoAdjustPosition::Fields() {
    return {engine::field("m_Layout", &ScrollRectAutoAdjustPosition::m_Layout),
            engine::field("m_ScrollRect", &ScrollRectAutoAdjustPosition::m_ScrollRect)};
}

void ScrollRectProtect::Awake() {
    if (!m_Rect) m_Rect = engine::Ref<engine::ScrollRect>(game_object()->get_component<engine::ScrollRect>());
}

void ScrollRectProtect::Update() {
    engine::ScrollRect* scroll = m_Rect.get();
    if (!scroll) return;
    const engine::Vec2 p = scroll->normalized_position();
    // The position is written only when out of range, so a view within bounds is left alone.
    if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1)
        scroll->set_normalized_position({std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)});
}

engine::FieldTable ScrollRectProtect::Fields() { return {engine::field("m_Rect", &ScrollRectProtect::m_Rect)}; }

}  // namespace Morvik
