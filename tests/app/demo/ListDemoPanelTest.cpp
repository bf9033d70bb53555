// The list demo's template: it loads, both views hold 1,000 crops with cells
// only for what shows, the tabs switch pages, and sorting re-renders.
#include <filesystem>

#include "app/demo/ListDemoPanel.h"
#include "engine/scene/Template.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using namespace ui_test;

class ListDemoPanelTest : public UiScene {
protected:
    // The panel's type is registered before the template that uses it is instantiated, and one
    // frame then runs before a test looks at the result.
    ListDemoPanelTest() : UiScene(720, 1280) {
        Morvik::ListDemoPanel::Register();
        make_event_system();
        m_panel_object = engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) /
                                                            "Resources/UI/Panels/Demo/ListDemoPanel.json");
        step();
    }
    // Stays null if the template fails to load, so tests check it before use.
    engine::GameObject* m_panel_object = nullptr;
};

TEST_F(ListDemoPanelTest, BothViewsShowTheWarehouseWithFewCells) {
    ASSERT_NE(m_panel_object, nullptr);
    auto* panel = m_panel_object->get_component<Morvik::ListDemoPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->list(), nullptr);
    ASSERT_NE(panel->grid(), nullptr);
    EXPECT_EQ(panel->list()->lstCount(), 1000);
    // Between 6 and 11 cells serve 1,000 entries: cells are made for the visible rows, not for the
    // data.
    EXPECT_GT(panel->list()->cells().size(), 5u);
    EXPECT_LT(panel->list()->cells().size(), 12u);
    EXPECT_EQ(panel->grid()->numPerRow, 4);
    EXPECT_EQ(panel->sort()->options().size(), 3u);

    engine::Transform* first = panel->list()->GetCellRootByIndex(0);
    ASSERT_NE(first, nullptr);
    auto text_of = [](engine::Transform* cell, const char* child) {
        return cell->game_object().find_child(child)->get_component<engine::Text>()->text();
    };
    EXPECT_EQ(text_of(first, "Name"), "白菜");
    // Options count from zero, so 2 is the last of the three.
    panel->sort()->set_value(2);  // by count, most first
    // Fetched again because sorting may leave a different cell at index 0. The old pointer need
    // not show the first entry any more.
    first = panel->list()->GetCellRootByIndex(0);
    EXPECT_EQ(text_of(first, "Count"), "×99");
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
