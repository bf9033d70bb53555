#pragma once
// Automatic layout of UI children: horizontal and vertical rows, grids, the
// sizes children ask for (LayoutElement) and a fitter that sizes an object to
// its content (ContentSizeFitter.h).
//
// A layout pass over a subtree runs in two walks: first, children before
// parents, every content-size fitter takes its preferred size; then, parents
// before children, every layout group places and sizes its children. A
// child's preferred size comes from its LayoutElement, else from its own
// layout group, else from its graphic (a text's or an image's natural size).
//
// The topmost layout component of a subtree runs the pass in LateUpdate, so
// every frame shows its children in place; rebuild_layout runs it at once
// (after adding children in code, before reading their positions).
//
// Placed children get their anchors at the parent's top-left corner, so the
// anchored position and size delta read back as what the group gave them.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/paint/TextLayout.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// What one child asks of a group; a negative value asks nothing.
class LayoutElement : public Component {
public:
    bool ignore_layout() const { return m_ignore_layout; }
    void set_ignore_layout(bool on) { m_ignore_layout = on; }
    float min_width() const { return m_min_width; }
    void set_min_width(float v) { m_min_width = v; }
    float min_height() const { return m_min_height; }
    void set_min_height(float v) { m_min_height = v; }
    float preferred_width() const { return m_preferred_width; }
    void set_preferred_width(float v) { m_preferred_width = v; }
    float preferred_height() const { return m_preferred_height; }
    void set_preferred_height(float v) { m_preferred_height = v; }
    float flexible_width() const { return m_flexible_width; }
    void set_flexible_width(float v) { m_flexible_width = v; }
    float flexible_height() const { return m_flexible_height; }
    void set_flexible_height(float v) { m_flexible_height = v; }

    static FieldTable ui_fields();

private:
    bool m_ignore_layout = false;
    float m_min_width = -1, m_min_height = -1;
    float m_preferred_width = -1, m_preferred_height = -1;
    float m_flexible_width = -1, m_flexible_height = -1;
};

// One axis of an object's layout wishes.
struct AxisSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return m_padding; }
    void set_padding(RectOffset padding) { m_padding = padding; }
    TextAnchor child_alignment() const { return m_child_alignment; }
    void set_child_alignment(TextAnchor alignment) { m_child_alignment = alignment; }

    // Sizes this group asks for along an axis (0 x, 1 y), from its children as they are now.
    virtual AxisSizes sizes(int axis) const = 0;
    // Places and sizes the children in the object's rectangle.
    virtual void place_children() = 0;

    // The children a group lays out: active, and not ignoring layout.
    std::vector<GameObject*> layout_children() const;

protected:
    void LateUpdate() override;
    // Alignment along an axis as 0 (start: left or top), 0.5 or 1.
    float alignment_on(int axis) const;

    RectOffset m_padding;
    TextAnchor m_child_alignment = TextAnchor::UpperLeft;

    friend FieldTable layout_group_fields();
};

// A row (horizontal) or column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void set_spacing(float spacing) { m_spacing = spacing; }
    bool child_control_width() const { return m_control[0]; }
    void set_child_control_width(bool on) { m_control[0] = on; }
    bool child_control_height() const { return m_control[1]; }
    void set_child_control_height(bool on) { m_control[1] = on; }
    bool child_force_expand_width() const { return m_expand[0]; }
    void set_child_force_expand_width(bool on) { m_expand[0] = on; }
    bool child_force_expand_height() const { return m_expand[1]; }
    void set_child_force_expand_height(bool on) { m_expand[1] = on; }

    AxisSizes sizes(int axis) const override;
    void place_children() override;

    static FieldTable ui_fields();

protected:
    explicit HorizontalOrVerticalLayoutGroup(int main_axis) : m_main_axis(main_axis) {}

private:
    AxisSizes child_sizes(GameObject& child, int axis) const;

    int m_main_axis;
    float m_spacing = 0;
    bool m_control[2] = {true, true};
    bool m_expand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Equal cells in rows and columns.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cell_size() const { return m_cell_size; }
    void set_cell_size(Vec2 size) { m_cell_size = size; }
    Vec2 spacing() const { return m_spacing; }
    void set_spacing(Vec2 spacing) { m_spacing = spacing; }
    Corner start_corner() const { return m_start_corner; }
    void set_start_corner(Corner corner) { m_start_corner = corner; }
    Axis start_axis() const { return m_start_axis; }
    void set_start_axis(Axis axis) { m_start_axis = axis; }
    Constraint constraint() const { return m_constraint; }
    void set_constraint(Constraint constraint) { m_constraint = constraint; }
    int constraint_count() const { return m_constraint_count; }
    void set_constraint_count(int count) { m_constraint_count = count < 1 ? 1 : count; }

    // Columns and rows for n children in the current width (or height).
    std::pair<int, int> columns_and_rows(int n) const;

    AxisSizes sizes(int axis) const override;
    void place_children() override;

    static FieldTable ui_fields();

private:
    Vec2 m_cell_size{100, 100};
    Vec2 m_spacing;
    Corner m_start_corner = Corner::UpperLeft;
    Axis m_start_axis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraint_count = 2;
};

// Layout wishes of an object along an axis (see the top of this file).
AxisSizes layout_sizes(GameObject& object, int axis);
// Runs a layout pass over the subtree of root now.
void rebuild_layout(GameObject& root);

}  // namespace engine
