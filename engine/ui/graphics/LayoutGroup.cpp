/*
 * Computes wished sizes and places children for row, column and grid layouts and for the size
 * fitter. Each layout component's LateUpdate asks runs_layout_pass, and the one it picks calls
 * rebuild_layout for the whole subtree. That runs two walks in a fixed order: fit_pass sizes
 * fitted objects from the leaves up, then place_pass lets groups place their children from the top
 * down. Wishes travel upwards through layout_sizes, which calls a group's sizes, which may call
 * layout_sizes again for its children. Positions are written through place, with offsets counted
 * from the parent's top-left corner and y running down.
 */
#include "engine/ui/graphics/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/graphics/ContentSizeFitter.h"

namespace engine {
namespace {

// Finds the first usable component of type T. The dynamic_cast also matches subclasses, so asking
// for LayoutGroup finds a row or a grid. Components that are disabled or about to be destroyed are
// passed over and have no say in the layout.
template <typename T>
T* enabled_component(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->enabled() && !c->destroy_requested()) return typed;
    return nullptr;
}

bool is_layout_component(const Component& c) {
    return dynamic_cast<const LayoutGroup*>(&c) || dynamic_cast<const ContentSizeFitter*>(&c);
}

// The pass runs once per subtree: from its topmost object that has a layout
// component, and there from the first such component.
bool runs_layout_pass(const Component& self) {
    const GameObject* object = self.game_object();
    // An ancestor at any distance counts, even with plain objects in between, because the walks
    // started there descend through those objects too.
    for (const GameObject* up = object->parent(); up; up = up->parent())
        for (const auto& c : up->components())
            if (is_layout_component(*c) && c->enabled()) return false;
    for (const auto& c : object->components())
        if (is_layout_component(*c) && c->enabled()) return c.get() == &self;
    return false;
}

Vec2 rect_size(const GameObject& object) { return object.transform().rect().size(); }

float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Sets a child's rectangle along one axis: its start edge at offset from the
// parent's top-left corner (downwards for y), and its size.
void place(GameObject& child, int axis, float offset, float size) {
    Transform& t = child.transform();
    const Vec2 pivot = t.pivot();
    if (t.anchor_min() != Vec2(0, 1) || t.anchor_max() != Vec2(0, 1)) {
        // Anchor at the top-left corner first, without moving or resizing it.
        const Vec2 old_size = rect_size(child);
        // Everything is measured before the anchors change, since the rectangle depends on them.
        // Once the child is anchored at the corner, later calls skip this block.
        const Rect r = t.rect();
        const Rect pr = child.parent() ? child.parent()->transform().rect() : Rect{};
        const Vec3 local = t.local_position();
        const float left = local.x + r.x - pr.x;
        const float top = (pr.y + pr.height) - (local.y + r.y + r.height);
        t.set_anchor_min({0, 1});
        t.set_anchor_max({0, 1});
        t.set_size_delta(old_size);
        t.set_anchored_position({left + pivot.x * old_size.x, -(top + (1 - pivot.y) * old_size.y)});
    }
    // With both anchors at the parent's top-left corner, the size delta is the size and the
    // anchored position is the pivot's distance from that corner, y up. The code goes from pivot
    // to top-left edge, replaces one axis and goes back, so the other axis keeps its values. For
    // offset 10, size 100 and pivot.x 0.5, the anchored x becomes 60.
    Vec2 s = t.size_delta();
    const Vec2 p = t.anchored_position();
    Vec2 top_left{p.x - pivot.x * s.x, -p.y - (1 - pivot.y) * s.y};
    at(s, axis) = size;
    at(top_left, axis) = offset;
    t.set_size_delta(s);
    t.set_anchored_position({top_left.x + pivot.x * s.x, -(top_left.y + (1 - pivot.y) * s.y)});
}

// Children come first because a parent's wish can be built from their current sizes: a group that
// does not control an axis reads the child's rectangle there.
void fit_pass(GameObject& node) {
    for (int i = 0; i < node.child_count(); ++i)
        if (GameObject* c = node.child(i); c && c->active_self()) fit_pass(*c);
    if (auto* fitter = enabled_component<ContentSizeFitter>(node)) fitter->fit();
}

// Parents come first, the reverse of fit_pass: a group may resize a child, and that child must
// share out its new size, not the old one.
void place_pass(GameObject& node) {
    if (auto* group = enabled_component<LayoutGroup>(node)) group->place_children();
    for (int i = 0; i < node.child_count(); ++i)
        if (GameObject* c = node.child(i); c && c->active_self()) place_pass(*c);
}

}  // namespace

// What an object asks for on one axis. A layout group takes precedence over a graphic, and a
// LayoutElement then replaces single values; a negative value there means not set, so 0 is a real
// wish.
AxisSizes layout_sizes(GameObject& object, int axis) {
    AxisSizes s;
    if (auto* group = enabled_component<LayoutGroup>(object)) {
        s = group->sizes(axis);
    } else if (auto* graphic = enabled_component<Graphic>(object)) {
        s.preferred = axis == 0 ? graphic->preferred_width() : graphic->preferred_height();
    }
    if (auto* e = enabled_component<LayoutElement>(object)) {
        const float min = axis == 0 ? e->min_width() : e->min_height();
        const float preferred = axis == 0 ? e->preferred_width() : e->preferred_height();
        const float flexible = axis == 0 ? e->flexible_width() : e->flexible_height();
        if (min >= 0) s.min = min;
        if (preferred >= 0) s.preferred = preferred;
        if (flexible >= 0) s.flexible = flexible;
    }
    // Keeps preferred from falling below min, which the sharing in place_children relies on. A
    // text that prefers 80 with an element minimum of 100 ends up preferring 100.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void rebuild_layout(GameObject& root) {
    fit_pass(root);
    place_pass(root);
}

// Collects the children that take part, in child order, which is also the order they are placed
// in. A child waiting to be destroyed is left out at once, so its place closes without waiting for
// the removal.
std::vector<GameObject*> LayoutGroup::layout_children() const {
    std::vector<GameObject*> out;
    const GameObject* object = game_object();
    if (!object) return out;
    for (int i = 0; i < object->child_count(); ++i) {
        GameObject* c = object->child(i);
        if (!c || !c->active_self() || c->destroy_requested() || !c->transform().is_rect()) continue;
        if (auto* e = enabled_component<LayoutElement>(*c); e && e->ignore_layout()) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::LateUpdate() {
    if (runs_layout_pass(*this)) rebuild_layout(*game_object());
}

// Turns the alignment into 0, 0.5 or 1 along an axis, reading the enum as three rows of three. The
// value 5 gives 5 % 3 = 2, so 1 on x (right), and 5 / 3 = 1, so 0.5 on y (middle). Reordering the
// enum would break this.
float LayoutGroup::alignment_on(int axis) const {
    const int a = static_cast<int>(m_child_alignment);
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

// A child on an axis the group does not control reports its present size as both min and
// preferred, so it cannot be shrunk. Its flexible value still counts, because it widens the slot
// the child sits in.
AxisSizes HorizontalOrVerticalLayoutGroup::child_sizes(GameObject& child, int axis) const {
    AxisSizes s;
    if (m_control[axis]) {
        s = layout_sizes(child, axis);
    } else {
        s.min = s.preferred = get(rect_size(child), axis);
        if (auto* e = enabled_component<LayoutElement>(child)) {
            const float flexible = axis == 0 ? e->flexible_width() : e->flexible_height();
            if (flexible >= 0) s.flexible = flexible;
        }
    }
    // Expanding gives each child a share of at least 1 without lowering a larger one.
    if (m_expand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Adds the children up along the main axis and takes the largest across it. Children preferring 50
// and 70 with spacing 10 and 10 of padding in total give 140 along the row; heights 20 and 30 give
// 30 + 10 = 40 across it.
AxisSizes HorizontalOrVerticalLayoutGroup::sizes(int axis) const {
    const float pad = axis == 0 ? m_padding.horizontal() : m_padding.vertical();
    AxisSizes total{pad, pad, 0};
    const auto children = layout_children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const AxisSizes c = child_sizes(*children[i], axis);
        if (axis == m_main_axis) {
            const float gap = i > 0 ? m_spacing : 0;
            total.min += c.min + gap;
            total.preferred += c.preferred + gap;
            total.flexible += c.flexible;
        } else {
            total.min = std::max(total.min, c.min + pad);
            total.preferred = std::max(total.preferred, c.preferred + pad);
            total.flexible = std::max(total.flexible, c.flexible);
        }
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::place_children() {
    const auto children = layout_children();
    // Also protects the unsigned children.size() - 1 below, which would wrap around for an empty
    // list.
    if (children.empty()) return;
    for (int axis = 0; axis < 2; ++axis) {  // widths first: a wrapped text's height follows its width
        const float size = get(rect_size(*game_object()), axis);
        const float start = axis == 0 ? m_padding.left : m_padding.top;
        const float inner = size - (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
        const float align = alignment_on(axis);
        std::vector<AxisSizes> wish;
        // Wishes are gathered inside the axis loop, so the heights are asked for after the widths
        // have been set.
        for (GameObject* c : children) wish.push_back(child_sizes(*c, axis));

        if (axis != m_main_axis) {
            for (std::size_t i = 0; i < children.size(); ++i) {
                const AxisSizes& w = wish[i];
                float s = get(rect_size(*children[i]), axis);
                // Across the main axis, a controlled child with a flexible share fills the inner
                // size; otherwise it takes its preferred size, cut to the inner size. In both
                // cases min wins, even if the child then sticks out.
                if (m_control[axis])
                    s = w.flexible > 0 ? std::max(inner, w.min) : std::max(w.min, std::min(inner, w.preferred));
                place(*children[i], axis, start + (inner - s) * align, s);
            }
            continue;
        }
        float total_min = 0, total_preferred = 0, total_flexible = 0;
        for (const AxisSizes& w : wish) {
            total_min += w.min;
            total_preferred += w.preferred;
            total_flexible += w.flexible;
        }
        const float available = inner - m_spacing * static_cast<float>(children.size() - 1);
        float pos = start;
        float shrink = 1;  // between min (0) and preferred (1) when the room is short
        float extra = 0;
        // When room is short, all children move from preferred towards min by the same fraction.
        // With 100 available, minimums 20 and 40 and preferred sizes 60 and 100, shrink is (100 -
        // 60) / (160 - 60) = 0.4 and the slots are 36 and 64. Below the total minimum it stays 0
        // and the row overflows. The inner test avoids dividing by zero when min equals preferred.
        if (available < total_preferred) {
            shrink = total_preferred > total_min
                         ? std::clamp((available - total_min) / (total_preferred - total_min), 0.0f, 1.0f)
                         : 0.0f;
        } else if (total_flexible > 0) {
            // Spare room goes to flexible children by share: 40 spare with shares 1 and 3 adds 10
            // and 30. Only when nobody is flexible does the row move as a block by the alignment.
            extra = available - total_preferred;
        } else {
            pos += (available - total_preferred) * align;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            const AxisSizes& w = wish[i];
            const float slot =
                w.min + (w.preferred - w.min) * shrink + (total_flexible > 0 ? extra * w.flexible / total_flexible : 0);
            // The slot decides where the next child starts; a child whose size is not controlled
            // keeps it and is aligned inside its slot.
            const float s = m_control[axis] ? slot : get(rect_size(*children[i]), axis);
            place(*children[i], axis, pos + (slot - s) * align, s);
            pos += slot + m_spacing;
        }
    }
}

std::pair<int, int> GridLayoutGroup::columns_and_rows(int n) const {
    const Vec2 size = game_object() ? rect_size(*game_object()) : Vec2{};
    int columns = 1, rows = 1;
    // A line of k cells has only k - 1 gaps, so one spacing is added to the room before dividing:
    // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps an exact
    // fit from being rounded down to one cell fewer.
    auto fit = [](float inner, float cell, float spacing) {
        return std::max(1, static_cast<int>(std::floor((inner + spacing + 0.001f) / (cell + spacing))));
    };
    // Division rounded up: 7 children in lines of 3 need 3 lines.
    auto up = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    switch (m_constraint) {
        case Constraint::FixedColumnCount:
            columns = m_constraint_count;
            rows = std::max(1, up(n, columns));
            break;
        case Constraint::FixedRowCount:
            rows = m_constraint_count;
            columns = std::max(1, up(n, rows));
            break;
        case Constraint::Flexible:
            if (m_start_axis == Axis::Horizontal) {
                columns = fit(size.x - m_padding.horizontal(), m_cell_size.x, m_spacing.x);
                rows = std::max(1, up(n, columns));
            } else {
                rows = fit(size.y - m_padding.vertical(), m_cell_size.y, m_spacing.y);
                columns = std::max(1, up(n, rows));
            }
            break;
    }
    return {columns, rows};
}

AxisSizes GridLayoutGroup::sizes(int axis) const {
    const int n = static_cast<int>(layout_children().size());
    auto extent = [&](int count, int a) {
        return count > 0
                   ? get(m_cell_size, a) * static_cast<float>(count) + get(m_spacing, a) * static_cast<float>(count - 1)
                   : 0.0f;
    };
    const float pad = axis == 0 ? m_padding.horizontal() : m_padding.vertical();
    AxisSizes s;
    const auto [columns, rows] = columns_and_rows(n);
    // The column or row count on this axis comes from the object's current size, so using it here
    // would make the wish depend on the size it should decide. Seven children wish for
    // ceil(sqrt(7)) = 3 cells, and the minimum is one cell.
    if (m_constraint == Constraint::Flexible && axis == (m_start_axis == Axis::Horizontal ? 0 : 1)) {
        // Free along the filling axis: a square block is the natural wish.
        const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        s.min = pad + get(m_cell_size, axis);
        s.preferred = pad + extent(square, axis);
    } else {
        // A fixed count of 5 columns with 2 children asks for the width of 2 columns only.
        const int count = axis == 0 ? std::min(columns, std::max(n, 1)) : rows;
        s.min = s.preferred = pad + extent(n > 0 ? count : 0, axis);
    }
    return s;
}

void GridLayoutGroup::place_children() {
    const auto children = layout_children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const auto [columns, rows] = columns_and_rows(n);
    // Limited to the number of children, so that alignment moves the cells in use: 2 children in 5
    // fixed columns are centred as a pair. Three columns of 100 with spacing 10 make a block of
    // 320, and in an inner width of 400 centring starts it 40 past the padding.
    const int used_columns = std::clamp(columns, 1, n), used_rows = std::clamp(rows, 1, n);
    const Vec2 size = rect_size(*game_object());
    const Vec2 block{
        m_cell_size.x * static_cast<float>(used_columns) + m_spacing.x * static_cast<float>(used_columns - 1),
        m_cell_size.y * static_cast<float>(used_rows) + m_spacing.y * static_cast<float>(used_rows - 1)};
    const Vec2 start{m_padding.left + (size.x - m_padding.horizontal() - block.x) * alignment_on(0),
                     m_padding.top + (size.y - m_padding.vertical() - block.y) * alignment_on(1)};
    const bool from_right = m_start_corner == Corner::UpperRight || m_start_corner == Corner::LowerRight;
    const bool from_bottom = m_start_corner == Corner::LowerLeft || m_start_corner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled row by row, child 5 lands in column 2, row 1; with 3 rows filled
        // column by column, it lands in column 1, row 2.
        int column = m_start_axis == Axis::Horizontal ? i % columns : i / rows;
        int row = m_start_axis == Axis::Horizontal ? i / columns : i % rows;
        // Other start corners mirror the index inside the used block, so the block itself stays
        // where alignment put it. Row 0 is the top one, because place counts downwards.
        if (from_right) column = used_columns - 1 - column;
        if (from_bottom) row = used_rows - 1 - row;
        place(*children[static_cast<std::size_t>(i)], 0,
              start.x + static_cast<float>(column) * (m_cell_size.x + m_spacing.x), m_cell_size.x);
        place(*children[static_cast<std::size_t>(i)], 1,
              start.y + static_cast<float>(row) * (m_cell_size.y + m_spacing.y), m_cell_size.y);
    }
}

// An unconstrained axis keeps its current size, and with both axes unconstrained the transform is
// not touched at all. On an object with a group, the wish is that group's own sizes, padding
// included.
void ContentSizeFitter::fit() {
    GameObject* object = game_object();
    if (!object) return;
    Vec2 size = rect_size(*object);
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == FitMode::Unconstrained) continue;
        const AxisSizes s = layout_sizes(*object, axis);
        at(size, axis) = m_fit[axis] == FitMode::MinSize ? s.min : s.preferred;
        changed = true;
    }
    if (changed) object->transform().set_size(size);
}

// Same test as in LayoutGroup::LateUpdate, so an object holding both a group and a fitter still
// runs a single pass, started by whichever enabled one comes first in its component list.
void ContentSizeFitter::LateUpdate() {
    if (runs_layout_pass(*this)) rebuild_layout(*game_object());
}

}  // namespace engine
