/*
 * Works out where list items go and which of them are in view, for a line of equal items, a line
 * of individually sized items and a grid. Each Init runs the base set-up first and then looks up
 * the item template's view, whose sizes the later calculations rely on. The scroll offset gives
 * the first index, the viewport size gives how many items to show, and the anchor position places
 * an index inside the content. Positions are measured from the content's centre, with y growing
 * upward.
 */
#include "framework/ui/widgets/UListViews.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"

namespace Morvik {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Offsets from the content's starting index; a start past the data wraps to 0.
int ClampStart(int start, int count) { return start < 0 || start >= count ? 0 : start; }

// The cross-axis offset of an item of size `item` in a line of size `whole`.
float AlignOffset(Alignment alignment, float whole, float item, Alignment positive, Alignment negative) {
    // With whole 100 and item 40 the positive side gives 30, the negative side -30, and any other
    // alignment 0, which is the centre.
    if (alignment == positive) return (whole - item) / 2;
    if (alignment == negative) return -(whole - item) / 2;
    return 0;
}

}  // namespace

// Returns the object already held at index, switched on, or clones source into that slot. The
// parent and activate_new matter only for a clone. The result is null for a negative index, or
// when the slot is empty and there is no source.
GameObject* IndexedItemPool::Get(GameObject* source, GameObject* parent, int index, bool activate_new) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < lstItems.size()) {
        if (GameObject* existing = lstItems[static_cast<std::size_t>(index)].get()) {
            existing->set_active(true);
            return existing;
        }
    }
    if (!source) return nullptr;
    GameObject* made = GameObject::instantiate(*source, parent);
    if (activate_new) made->set_active(true);
    // Grows just far enough to hold index; skipped slots stay empty until asked for. Index 5 in an
    // empty pool makes six slots and fills the last.
    if (lstItems.size() <= static_cast<std::size_t>(index)) lstItems.resize(static_cast<std::size_t>(index) + 1);
    lstItems[static_cast<std::size_t>(index)] = engine::Ref<GameObject>(made);
    return made;
}

// Objects are switched off but stay in their slots, so Get can hand them out again. A negative
// first hides the whole pool.
void IndexedItemPool::HideFrom(int first) {
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < lstItems.size(); ++i)
        if (GameObject* o = lstItems[i].get()) o->set_active(false);
}

// one line of equal items

void USimpleListView::Init() {
    IUListView::Init();
    if (IUListItemView* view = TemplateItemView()) itemSize = view->GetItemSize(-1);
}

int USimpleListView::GetMaxShowItemNum() {
    const Vec2 v = m_ScrollRectSize;
    const float step = layout == Layout::Vertical ? itemSize.y + spacing.y : itemSize.x + spacing.x;
    if (step <= 0) return 0;
    // The extra item covers one that is partly scrolled out. A 300 view with a step of 110 gives 3
    // + 1 = 4: scrolled by 100, it still touches items 0 to 3.
    return static_cast<int>(std::ceil((layout == Layout::Vertical ? v.y : v.x) / step)) + 1;
}

Vec2 USimpleListView::GetContentSize() {
    // Three items of 100 with spacing 10 and padding 5 need 20 + 300 + 10 = 330. Clamping the gaps
    // keeps an empty list from getting a negative one.
    const float n = static_cast<float>(m_LstCount);
    const float gaps = std::max(n - 1, 0.0f);
    if (layout == Layout::Vertical) return {m_ScrollRectSize.x, spacing.y * gaps + itemSize.y * n + 2 * padding.y};
    return {spacing.x * gaps + itemSize.x * n + 2 * padding.x, m_ScrollRectSize.y};
}

Vec3 USimpleListView::GetItemAnchorPos(int i) {
    const Vec2 whole = contentSizeNow();
    const float fi = static_cast<float>(i);
    if (layout == Layout::Vertical) {
        const float c = AlignOffset(alignment, whole.x, itemSize.x, Alignment::Right, Alignment::Left);
        // Index 0 sits at the top and later items go down. With content 330, item 100, spacing 10
        // and padding 5, the first three y values are 110, 0 and -110.
        return {c - padding.x, (whole.y - itemSize.y) / 2 - fi * (itemSize.y + spacing.y) - padding.y, 0};
    }
    const float c = AlignOffset(alignment, whole.y, itemSize.y, Alignment::Bottom, Alignment::Top);
    return {(itemSize.x - whole.x) / 2 + fi * (itemSize.x + spacing.x) - padding.x, c - padding.y, 0};
}

int USimpleListView::GetStartIndex() {
    const Vec2 p = contentPosition();
    int start = 0;
    if (layout == Layout::Vertical) {
        const float step = itemSize.y + spacing.y;
        // The cast drops the fraction, so a partly visible item still counts as the first: an
        // offset of 250 with a step of 110 gives 2. The horizontal branch flips the sign because
        // that content moves left as it scrolls.
        start = step > 0 ? static_cast<int>(p.y / step) : 0;
    } else {
        const float step = itemSize.x + spacing.x;
        start = step > 0 ? static_cast<int>(-p.x / step) : 0;
    }
    return ClampStart(start, m_LstCount);
}

void USimpleListView::AdjustViewportSize(Vec2 size) {
    GameObject* view = viewPort.get();
    if (alignment != Alignment::Mid || !view) return;
    // Being smaller on one axis is enough, and then both axes take the content's size. A 200 by
    // 100 content puts the view at (-100, 50).
    if (size.x < m_ScrollRectSize.x || size.y < m_ScrollRectSize.y) {
        view->transform().set_size(size);
        view->transform().set_anchored_position({-size.x / 2, size.y / 2});
    }
}

GameObject* USimpleListView::GetItemSceneObject(GameObject* parent, int index) {
    return m_Pool.Get(itemTemplate.get(), parent, index, true);
}

void USimpleListView::HideNonuseableItems() { m_Pool.HideFrom(GetCurrentShowItemNum()); }

// one line of items sized per index

void USimpleDiffSizeListView::Init() {
    IUListView::Init();
    itemView = TemplateItemView();
}

// Gives a zero size when Init found no template view, so the sums below still run.
Vec2 USimpleDiffSizeListView::GetItemSize(int index) { return itemView ? itemView->GetItemSize(index) : Vec2{}; }

int USimpleDiffSizeListView::GetMaxShowItemNum() {
    const float room = Along(m_ScrollRectSize);
    const float gap = Along(spacing);
    int count = 0;
    float sum = 0;
    // Counts from the current start, so the result changes with scrolling. With room 300, gap 10
    // and sizes 100, 150 and 80 the sums are 110, 270 and 360; two fit, and the added one makes
    // three.
    for (int i = GetStartIndex(); i < m_LstCount; ++i) {
        sum += Along(GetItemSize(i)) + gap;
        if (sum >= room) break;
        ++count;
    }
    return count + 1;
}

Vec2 USimpleDiffSizeListView::GetContentSize() {
    float sum = 0;
    // Every item brings one gap, the same rule GetItemAnchorPos sums by; changing one alone would
    // shift items against the content's edge.
    for (int i = 0; i < m_LstCount; ++i) sum += Along(GetItemSize(i)) + Along(spacing);
    if (layout == Layout::Vertical) return {m_ScrollRectSize.x, sum};
    return {sum, m_ScrollRectSize.y};
}

Vec3 USimpleDiffSizeListView::GetItemAnchorPos(int i) {
    const Vec2 whole = contentSizeNow();
    const Vec2 size = GetItemSize(i);
    float sum = 0;
    // The sum includes item i and its gap, which puts the gap before the item. With sizes 100 and
    // 150 and gap 10 the content is 270; vertically item 0 is centred at 75, and item 1 at -60,
    // ending on the bottom edge.
    for (int j = 0; j <= i; ++j) sum += Along(GetItemSize(j)) + Along(spacing);
    if (layout == Layout::Vertical) {
        const float c = AlignOffset(alignment, whole.x, size.x, Alignment::Right, Alignment::Left);
        return {c, whole.y / 2 + size.y / 2 - sum, 0};
    }
    const float c = AlignOffset(alignment, whole.y, size.y, Alignment::Bottom, Alignment::Top);
    return {-whole.x / 2 - size.x / 2 + sum, c, 0};
}

int USimpleDiffSizeListView::GetStartIndex() {
    const Vec2 p = contentPosition();
    const float scrolled = layout == Layout::Vertical ? p.y : -p.x;
    const float gap = Along(spacing);
    float sum = layout == Layout::Vertical ? gap : -gap;
    for (int k = 0; k < m_LstCount; ++k) {
        sum += Along(GetItemSize(k)) + gap;
        // The first running sum beyond the scrolled distance wins. Vertically, with gap 10 and
        // sizes 100 and 150, the sums are 120 and 280, so an offset of 125 starts at index 1.
        if (sum > scrolled) return ClampStart(k, m_LstCount);
    }
    return 0;
}

GameObject* USimpleDiffSizeListView::GetItemSceneObject(GameObject* parent, int index) {
    // A new clone keeps the active state it was made with; a reused object is still switched on by
    // the pool.
    return m_Pool.Get(itemTemplate.get(), parent, index, false);
}

// Only slots past the end of the data are switched off, which matters after the list has shrunk.
void USimpleDiffSizeListView::HideNonuseableItems() { m_Pool.HideFrom(m_LstCount); }

void UGridListView::Init() {
    IUListView::Init();
    if (IUListItemView* view = TemplateItemView()) itemSize = view->GetItemSize(-1);
    const Vec2 v = m_ScrollRectSize;
    // A set limit wins over the measured fit. Otherwise each item is counted with one gap: a width
    // of 330 with item 100 and spacing 10 gives 3.
    numPerRow =
        m_MaxRow >= 1 ? m_MaxRow : (spacing.x + itemSize.x > 0 ? static_cast<int>(v.x / (spacing.x + itemSize.x)) : 0);
    numPerColumn =
        m_MaxCol >= 1 ? m_MaxCol : (spacing.y + itemSize.y > 0 ? static_cast<int>(v.y / (spacing.y + itemSize.y)) : 0);
    // Both counts are checked, although a vertical grid places its items by numPerRow alone and a
    // horizontal one by numPerColumn. Set-up goes on after the error, so the methods below guard
    // against zero counts.
    if (numPerRow < 1 || numPerColumn < 1)
        engine::LogSink::write(engine::LogKind::Error, "ScrollRect size is too small to contain even one item");
}

int UGridListView::GetMaxShowItemNum() {
    const Vec2 v = m_ScrollRectSize;
    // Two spare rows cover those cut off at either edge. A height of 300 with item 100 and three
    // per row gives 3 * (3 + 2) = 15.
    if (layout == Layout::Vertical)
        return itemSize.y > 0 ? std::max(numPerRow, 0) * (static_cast<int>(v.y / itemSize.y) + 2) : 0;
    return itemSize.x > 0 ? std::max(numPerColumn, 0) * (static_cast<int>(v.x / itemSize.x) + 2) : 0;
}

Vec2 UGridListView::GetContentSize() {
    // Zero rows or columns when the view holds not even one item (logged at set-up).
    if (layout == Layout::Vertical) {
        // Rounds up so that a part-filled last row gets its space: 7 items at 3 per row make 3
        // rows. The clamp below keeps an empty list from ending up at minus one spacing.
        const int rows = numPerRow > 0 ? (m_LstCount + numPerRow - 1) / numPerRow : 0;
        const float r = static_cast<float>(rows);
        return {m_ScrollRectSize.x, std::max(spacing.y * (r - 1) + itemSize.y * r, 0.0f)};
    }
    const int cols = numPerColumn > 0 ? (m_LstCount + numPerColumn - 1) / numPerColumn : 0;
    const float c = static_cast<float>(cols);
    return {std::max(spacing.x * (c - 1) + itemSize.x * c, 0.0f), m_ScrollRectSize.y};
}

Vec3 UGridListView::GetItemAnchorPos(int i) {
    const Vec2 whole = contentSizeNow();
    int row = 0, col = 0;
    if (layout == Layout::Vertical) {
        // A vertical grid fills row by row, so index 7 at 3 per row lands in row 2, column 1; a
        // horizontal one fills column by column. With a zero count the index stays in the first
        // cell.
        if (numPerRow > 0) {
            row = i / numPerRow;
            col = i % numPerRow;
        }
    } else if (numPerColumn > 0) {
        col = i / numPerColumn;
        row = i % numPerColumn;
    }
    return {(itemSize.x - whole.x) / 2 + static_cast<float>(col) * (itemSize.x + spacing.x) + padding.x,
            (whole.y - itemSize.y) / 2 - static_cast<float>(row) * (itemSize.y + spacing.y) + padding.y, 0};
}

int UGridListView::GetStartIndex() {
    const Vec2 p = contentPosition();
    int start = 0;
    if (layout == Layout::Vertical) {
        const float step = itemSize.y + spacing.y;
        // Starts on a whole row, so the columns stay in step: an offset of 250 with a step of 110
        // and 3 per row gives 6.
        start = step > 0 ? numPerRow * static_cast<int>(p.y / step) : 0;
    } else {
        const float step = itemSize.x + spacing.x;
        start = step > 0 ? numPerColumn * static_cast<int>(-p.x / step) : 0;
    }
    return ClampStart(start, m_LstCount);
}

GameObject* UGridListView::GetItemSceneObject(GameObject* parent, int index) {
    return m_Pool.Get(itemTemplate.get(), parent, index, false);
}

void UGridListView::HideNonuseableItems() { m_Pool.HideFrom(m_LstCount); }

engine::FieldTable USimpleListView::Fields() {
    engine::FieldTable t = BaseFields();
    t.push_back(engine::field("alignment", &USimpleListView::alignment));
    return t;
}

engine::FieldTable USimpleDiffSizeListView::Fields() {
    engine::FieldTable t = BaseFields();
    t.push_back(engine::field("alignment", &USimpleDiffSizeListView::alignment));
    return t;
}

engine::FieldTable UGridListView::Fields() {
    engine::FieldTable t = BaseFields();
    // Just the two limits are added here; the per-row and per-column counts are worked out from
    // them in Init.
    t.push_back(engine::field("m_MaxRow", &UGridListView::m_MaxRow));
    t.push_back(engine::field("m_MaxCol", &UGridListView::m_MaxCol));
    return t;
}

}  // namespace Morvik
