/*
 * Fills a table of 1,000 made-up crops and shows it through a recycling list and a recycling grid
 * that share one cell renderer and one pick handler. The renderer looks the crop up by index in
 * m_Crops each time, so a sort reorders that vector and then sets the data count again on both
 * views. Register has to run before the panel is opened, because it makes the component types and
 * the panel's entry known.
 */
#include "app/demo/ListDemoPanel.h"

#include <algorithm>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/log/TextFormat.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

struct Kind {
    const char* name;
    engine::Color color;
};

// Ten entries, matching the % 10 in OnUIInit; change both together.
const Kind kKinds[] = {
    {"白菜", {0.55f, 0.85f, 0.40f, 1}}, {"萝卜", {1.00f, 0.55f, 0.25f, 1}}, {"玉米", {1.00f, 0.84f, 0.25f, 1}},
    {"番茄", {0.95f, 0.30f, 0.25f, 1}}, {"茄子", {0.60f, 0.40f, 0.80f, 1}}, {"南瓜", {1.00f, 0.65f, 0.20f, 1}},
    {"土豆", {0.80f, 0.65f, 0.45f, 1}}, {"草莓", {1.00f, 0.40f, 0.55f, 1}}, {"西瓜", {0.30f, 0.75f, 0.45f, 1}},
    {"辣椒", {0.90f, 0.20f, 0.20f, 1}},
};

// A missing child, or one without a Text, is passed over, so a cell may lack some of these labels.
void SetText(engine::Transform& root, const char* child, const std::string& value) {
    if (engine::GameObject* node = root.game_object().find_child(child))
        if (auto* text = node->get_component<engine::Text>()) text->set_text(value);
}

}  // namespace

void ListDemoPanel::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentRegistry::register_type<DemoCropList>("DemoCropList", USimpleListView::Fields());
        engine::ComponentRegistry::register_type<DemoCropGrid>("DemoCropGrid", UGridListView::Fields());
        // The base panel's fields come first and the panel's own are added, so that both sets are
        // bound under one type name.
        engine::FieldTable fields = PanelFields();
        fields.push_back(engine::field("m_List", &ListDemoPanel::m_List));
        fields.push_back(engine::field("m_Grid", &ListDemoPanel::m_Grid));
        fields.push_back(engine::field("m_Sort", &ListDemoPanel::m_Sort));
        fields.push_back(engine::field("m_BtnTabList", &ListDemoPanel::m_BtnTabList));
        fields.push_back(engine::field("m_BtnTabGrid", &ListDemoPanel::m_BtnTabGrid));
        fields.push_back(engine::field("m_PageList", &ListDemoPanel::m_PageList));
        fields.push_back(engine::field("m_PageGrid", &ListDemoPanel::m_PageGrid));
        fields.push_back(engine::field("m_DimList", &ListDemoPanel::m_DimList));
        fields.push_back(engine::field("m_DimGrid", &ListDemoPanel::m_DimGrid));
        fields.push_back(engine::field("m_TxtStatus", &ListDemoPanel::m_TxtStatus));
        engine::ComponentRegistry::register_type<ListDemoPanel>("ListDemoPanel", std::move(fields));
    });
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    // Checked outside the once block, so the entry is added again if the data table no longer
    // holds it.
    if (!UIDataTable::Get(UIID)) UIDataTable::AddPanelData(UIID, typeid(ListDemoPanel), PANEL_NAME, true, 0);
}

void ListDemoPanel::ShowDemo() {
    Register();
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenPanel(UIID);
}

void ListDemoPanel::OnUIInit() {
    m_Crops.clear();
    for (int i = 0; i < kCropCount; ++i) {
        const Kind& kind = kKinds[i % 10];
        // The remainders spread prices over 10 to 99 and counts over 1 to 99, the same on every
        // run. For i = 3: number 4, price 10 + 111 % 90 = 31, count 159 % 99 + 1 = 61.
        m_Crops.push_back({i + 1, kind.name, kind.color, 10 + (i * 37) % 90, (i * 53) % 99 + 1});
    }
    auto render = [this](engine::Transform& root, int index) { RenderCell(root, index); };
    if (DemoCropList* list = m_List.get()) {
        list->SetCellRenderer(render);
        list->onClick = [this](int index) { ShowPicked(index); };
        list->SetDataCount(kCropCount);
    }
    if (DemoCropGrid* grid = m_Grid.get()) {
        grid->SetCellRenderer(render);
        grid->onClick = [this](int index) { ShowPicked(index); };
        grid->SetDataCount(kCropCount);
    }
    if (DropdownCtrl* sort = m_Sort.get())
        sort->on_value_changed().add_listener([this](int option) { SortBy(option); }, this);

    m_Tabs = game_object()->add_component<TabControl>();
    const TabControlEntry list_tab(0, m_PageList.get(), m_DimList.get(), m_BtnTabList.get());
    const TabControlEntry grid_tab(1, m_PageGrid.get(), m_DimGrid.get(), m_BtnTabGrid.get());
    m_Tabs->AddEntry(list_tab);
    m_Tabs->AddEntry(grid_tab);
    m_Tabs->AddButtonListener(list_tab, [](bool) { return true; });
    m_Tabs->AddButtonListener(grid_tab, [](bool) { return true; });
    // Entries and listeners are in place before Init, which is given the list tab's number, 0.
    m_Tabs->Init(0);
}

void ListDemoPanel::BeforDestroy() {
    // The listener was added with this panel as its key, and the same key removes it; left behind,
    // it would call into a destroyed panel.
    if (DropdownCtrl* sort = m_Sort.get()) sort->on_value_changed().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

void ListDemoPanel::RenderCell(engine::Transform& root, int index) const {
    if (index < 0 || index >= static_cast<int>(m_Crops.size())) return;
    const Crop& crop = m_Crops[static_cast<std::size_t>(index)];
    SetText(root, "Name", crop.name);
    SetText(root, "Info", Format("第 {0} 号 · 单价 {1} 金币", crop.number, crop.price));
    SetText(root, "Count", Format("×{0}", crop.count));
    if (engine::GameObject* icon = root.game_object().find_child("Icon"))
        if (auto* image = icon->get_component<engine::Image>()) image->set_color(crop.color);
}

void ListDemoPanel::SortBy(int option) {
    // A stable sort keeps the present order among equals, so the sort before shows through. Crops
    // 1 and 91 both cost 10 but have counts 1 and 19: by price straight from the start 1 comes
    // first, by price after count 91 does.
    std::stable_sort(m_Crops.begin(), m_Crops.end(), [option](const Crop& a, const Crop& b) {
        if (option == 1) return a.price > b.price;
        if (option == 2) return a.count > b.count;
        return a.number < b.number;
    });
    if (DemoCropList* list = m_List.get()) list->SetDataCount(kCropCount);
    if (DemoCropGrid* grid = m_Grid.get()) grid->SetDataCount(kCropCount);
}

void ListDemoPanel::ShowPicked(int index) {
    if (index < 0 || index >= static_cast<int>(m_Crops.size())) return;
    const Crop& crop = m_Crops[static_cast<std::size_t>(index)];
    // The cell number shown is the position in the current order, counted from 1, not the crop's
    // own number.
    if (engine::Text* status = m_TxtStatus.get())
        status->set_text(Format("选中第 {0} 格：{1}，库存 {2}", index + 1, crop.name, crop.count));
}

}  // namespace Morvik
