#include "framework/ui/widgets/IUListView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Image.h"

namespace Morvik {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

engine::Vec2 IUListItemView::GetItemSize(int /*index*/) const { return transform().rect().size(); }

void CellHandler::UpdatePosition(Vec3 position) {
    engine::Transform* t = root();
    if (!t) return;
    t->set_anchor_min({0.5f, 0.5f});
    t->set_anchor_max({0.5f, 0.5f});
    t->set_pivot({0.5f, 0.5f});
    t->set_anchored_position({position.x, position.y});
    t->set_local_scale(Vec3::one());
}

void CellHandler::UpdateActivityState() { ChangeSceneObjectState(m_DataIndex >= 0); }

void CellHandler::ChangeSceneObjectState(bool active) {
    GameObject* object = m_HandlerObject.get();
    if (object && object->active_self() != active) object->set_active(active);
}

std::shared_ptr<engine::Tween> GlideScrollView(engine::ScrollRect& scroll, Layout direction, float target,
                                               float duration) {
    engine::Ref<engine::ScrollRect> ref(&scroll);
    const bool vertical = direction == Layout::Vertical;
    auto tween = engine::tween::to(
        [ref, vertical] {
            engine::ScrollRect* s = ref.get();
            return s ? (vertical ? s->vertical_normalized_position() : s->horizontal_normalized_position()) : 0.0f;
        },
        [ref, vertical](float v) {
            if (engine::ScrollRect* s = ref.get()) {
                if (vertical)
                    s->set_vertical_normalized_position(v);
                else
                    s->set_horizontal_normalized_position(v);
            }
        },
        target, duration);
    tween->set_target(&scroll);
    return tween;
}

float NearestCellPosition(float precent, int count) {
    if (count < 2) return 0;
    const float steps = static_cast<float>(count - 1);
    const float k = std::nearbyint(std::clamp(precent, 0.0f, 1.0f) * steps);  // ties to even
    return k / steps;
}

IUListView::IUListView(const IUListView& other)
    : engine::Component(other),
      itemTemplate(other.itemTemplate),
      layout(other.layout),
      padding(other.padding),
      spacing(other.spacing),
      needMask(other.needMask),
      m_ScrollRect(other.m_ScrollRect),
      m_Content(other.m_Content),
      viewPort(other.viewPort) {}

engine::FieldTable IUListView::BaseFields() {
    return {
        engine::field("itemTemplate", &IUListView::itemTemplate),
        engine::field("layout", &IUListView::layout),
        engine::field("padding", &IUListView::padding),
        engine::field("spacing", &IUListView::spacing),
        engine::field("needMask", &IUListView::needMask),
        engine::field("m_ScrollRect", &IUListView::m_ScrollRect),
        engine::field("content", &IUListView::m_Content),
        engine::field("viewPort", &IUListView::viewPort),
    };
}

IUListItemView* IUListView::TemplateItemView() const {
    GameObject* t = itemTemplate.get();
    return t ? t->get_component<IUListItemView>() : nullptr;
}

void IUListView::Init() {
    m_Initialized = true;
    GameObject* self = game_object();
    if (!m_ScrollRect) m_ScrollRect = engine::Ref<engine::ScrollRect>(self->get_component<engine::ScrollRect>());
    m_CellHandlerList.clear();
    engine::ScrollRect* scroll = m_ScrollRect.get();
    if (scroll) {
        m_ScrollListener = scroll->on_value_changed().add_listener([this](Vec2) { OnScrollValueChanged(); }, this);
        scroll->set_vertical(layout == Layout::Vertical);
        scroll->set_horizontal(layout == Layout::Horizontal);
    }
    if (!m_Content) {
        GameObject* made = GameObject::create_ui("content", self);
        made->set_layer(engine::kUiLayer);
        m_Content = engine::Ref<GameObject>(made);
    }
    engine::Transform& c = m_Content->transform();
    c.set_pivot({0, 1});
    c.set_anchor_min({0, 1});
    c.set_anchor_max({0, 1});
    c.set_anchored_position({0, 0});
    const Vec3 local = c.local_position();
    c.set_local_position({local.x, local.y, 0});
    c.set_local_scale(Vec3::one());
    if (scroll) scroll->set_content(m_Content.get());
    m_ScrollRectSize = (scroll ? scroll->game_object() : self)->transform().rect().size();
    if (needMask) {
        auto* image = self->get_component<engine::Image>() ? self->get_component<engine::Image>()
                                                           : self->add_component<engine::Image>();
        image->set_color(engine::Color(0, 0, 0, 5 / 255.0f));
        if (!self->get_component<engine::Mask>()) self->add_component<engine::Mask>();
    }
}

void IUListView::OnDestroy() {
    if (engine::ScrollRect* scroll = m_ScrollRect.get(); scroll && m_ScrollListener)
        scroll->on_value_changed().remove_listener(m_ScrollListener);
    if (m_AdjustTween) m_AdjustTween->kill();
}

void IUListView::SetDataCount(int count) {
    if (!m_Initialized) Init();
    count = std::max(count, 0);
    // Paging needs two cells to step between; with fewer the one position is 0.
    m_CellPrecent = count >= 2 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    ResetCellHandle();
    m_LastStartInex = -1;
    m_LstCount = count;
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (!m_Initialized) return;
    const int start = GetStartIndex();
    RefreshListView();
    m_LastStartInex = start;
}

void IUListView::Jump2Index(int index) {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    const int count = GetDataCount();
    if (!scroll || count <= 0) return;
    const float v = std::clamp(static_cast<float>(index) / static_cast<float>(count), 0.001f, 0.999f);
    scroll->set_vertical_normalized_position(v);
}

Vec2 IUListView::normalizedPosition() const {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    return scroll ? scroll->normalized_position() : Vec2{};
}

engine::Transform* IUListView::GetCellRootByIndex(int index) const {
    for (const CellHandler& cell : m_CellHandlerList)
        if (cell.dataIndex() == index) return cell.root();
    return nullptr;
}

int IUListView::GetCurrentShowItemNum() { return std::min(GetMaxShowItemNum(), m_LstCount - GetStartIndex()); }

Vec2 IUListView::contentPosition() const { return m_Content ? m_Content->transform().anchored_position() : Vec2{}; }

Vec2 IUListView::contentSizeNow() const { return m_Content ? m_Content->transform().rect().size() : Vec2{}; }

void IUListView::ResetCellHandle() {
    for (CellHandler& cell : m_CellHandlerList) cell.set_dataIndex(-1);
    m_PreDataIndexMin = std::numeric_limits<int>::max();
    m_PreDataIndexMax = std::numeric_limits<int>::min();
}

void IUListView::ResetUnUsedCell(int start, int end) {
    for (CellHandler& cell : m_CellHandlerList)
        if (!IsIntInRange(cell.dataIndex(), start, end)) cell.set_dataIndex(-1);
}

CellHandler& IUListView::GetUnUseCell() {
    for (CellHandler& cell : m_CellHandlerList)
        if (cell.dataIndex() < 0 && cell.handlerObjcet()) return cell;
    GameObject* made = nullptr;
    if (GameObject* source = itemTemplate.get()) {
        made = GameObject::instantiate(*source, m_Content.get());
        made->set_active(true);
    } else {
        made = GameObject::create_ui("cell", m_Content.get());
    }
    m_CellHandlerList.emplace_back(made);
    return m_CellHandlerList.back();
}

void IUListView::RefreshListView() {
    if (!m_Content) return;
    const Vec2 size = GetContentSize();
    AdjustViewportSize(size);
    m_Content->transform().set_size_delta(size);

    const int first = GetStartIndex();
    const int start = std::max(first, 0);
    const int count = std::min(GetMaxShowItemNum(), m_LstCount - first);
    const int end = start + std::max(count, 0);
    ResetUnUsedCell(start, end);
    for (int i = start; i < end && i < m_LstCount; ++i) {
        if (i >= m_PreDataIndexMin && i <= m_PreDataIndexMax) continue;  // its cell still holds it
        CellHandler& cell = GetUnUseCell();
        cell.set_dataIndex(i);
        cell.UpdatePosition(GetItemAnchorPos(i));
        if (m_CellRenderer && cell.root()) m_CellRenderer(*cell.root(), i);
    }
    m_PreDataIndexMin = start;
    m_PreDataIndexMax = end - 1;
    for (CellHandler& cell : m_CellHandlerList) cell.UpdateActivityState();
    const float denominator = std::max(static_cast<float>(GetDataCount() - GetMaxShowItemNum() + 2), 1.0f);
    OnProgress(std::clamp(static_cast<float>(start + 1) / denominator, 0.0f, 1.0f));
}

void IUListView::OnScrollValueChanged() {
    const int start = GetStartIndex();
    if (start >= 0 && start != m_LastStartInex) {
        RefreshListView();
        m_LastStartInex = start;
    }
}

Vec2 IUListView::ScrollViewTopLeft() const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    const GameObject* view = scroll ? scroll->game_object() : game_object();
    // Canvases draw in screen space, so world corners are already screen points.
    return view->transform().world_corners()[1].xy();
}

void IUListView::OnPointerClick(engine::PointerEventData& data) {
    if (!m_Initialized) return;
    const Vec2 local = (data.position - ScrollViewTopLeft()) - contentPosition();
    const Vec2 whole = contentSizeNow();
    const int start = std::max(GetStartIndex(), 0);
    const int count = std::min(GetMaxShowItemNum(), m_LstCount - GetStartIndex());
    for (int i = start; i < start + count && i < m_LstCount; ++i) {
        const Vec3 p = GetItemAnchorPos(i);
        const Vec2 s = GetItemSize(i);
        if (std::fabs(local.x - whole.x / 2 - p.x) <= s.x / 2 && std::fabs(local.y + whole.y / 2 - p.y) <= s.y / 2) {
            OnClick(i);
            return;
        }
    }
}

float IUListView::CurrentPagedPosition() const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll) return 0;
    if (layout == Layout::Vertical) return scroll->vertical_normalized_position();
    if (layout == Layout::Horizontal) return scroll->horizontal_normalized_position();
    return 0;
}

void IUListView::Move2Target(float precent) {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll) return;
    if (m_AdjustTween) m_AdjustTween->kill();
    m_AdjustTween = GlideScrollView(*scroll, layout, NearestCellPosition(precent, m_LstCount), 0.25f);
}

void IUListView::Move2Next() { Move2Target(CurrentPagedPosition() + m_CellPrecent); }
void IUListView::Move2Pre() { Move2Target(CurrentPagedPosition() - m_CellPrecent); }

void IUListView::OnBeginDrag(engine::PointerEventData&) {
    if (m_AdjustTween) m_AdjustTween->kill();
    m_AdjustTween.reset();
}

void IUListView::OnEndDrag(engine::PointerEventData&) {
    if (m_IsAutoAdjustPosition) Move2Target(CurrentPagedPosition());
}

}  // namespace Morvik
