#pragma once
// Two helpers for a plain scroll view. ScrollRectAutoAdjustPosition pages it
// in equal cells: a drag ends with a glide to the nearest cell, tipped in the
// direction of the drag, and next and previous step one cell. With fewer than
// two cells there is nothing to page between: every glide goes to 0.
// ScrollRectProtect keeps the normalised position inside 0 .. 1 on both axes.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventHandlers.h"
#include "framework/ui/widgets/IUListView.h"

namespace Morvik {

class ScrollRectAutoAdjustPosition : public engine::Component,
                                     public engine::IBeginDragHandler,
                                     public engine::IEndDragHandler {
public:
    void EnableAutoAdjust(int count);
    void Move2Target(float precent);
    void Move2Next();
    void Move2Pre();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    int count() const { return m_Count; }
    float cellPrecent() const { return m_CellPrecent; }
    static engine::FieldTable Fields();

    Layout m_Layout = Layout::Horizontal;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

private:
    float CurrentPosition() const;

    std::shared_ptr<engine::Tween> m_AdjustTween;
    int m_Count = 0;
    float m_CellPrecent = 0;
    engine::Vec2 m_BeginPosition;
};

class ScrollRectProtect : public engine::Component {
public:
    static engine::FieldTable Fields();
    engine::Ref<engine::ScrollRect> m_Rect;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Morvik
