/*
 * Starts the table module as a component on a game object, waits for its table thread to finish,
 * and compares the shipped tables with known counts and entries. The tables and the button sound
 * are static, so the fixture clears them afterwards.
 */
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/TDConst.h"
#include "framework/ui/widgets/SmallControls.h"
#include "game/core/tables/GameTables.h"
#include "game/core/tables/TableModule.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;

namespace {

class TableModuleLoadTest : public testing_support::RuntimeTest {
protected:
    TableModuleLoadTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        // Dropped after the package path is set, so that the file manager used by the test does
        // not date from before the change.
        Morvik::FileMgr::ResetInstance();
    }
    ~TableModuleLoadTest() override {
        // The preload list is global as well; entries left in it would still be there for the next
        // module that starts.
        Morvik::TableConfig::preLoadTableArray.clear();
        TDNotificatorTable::Clear();
        TDUnitTable::Clear();
        TDOxSceneTable::Clear();
        TDPartTimeActivityTable::Clear();
        Morvik::SoundButton::set_defaultClickSound({});
    }
};

TEST_F(TableModuleLoadTest, ShippedStartUpTablesLoadAndSignalTheEnd) {
    auto* gameMgr = engine::GameObject::create("GameMgr")->add_component<Morvik::AbstractModuleMgr>();
    auto* module = gameMgr->AddCom<TableModule>();
    EXPECT_TRUE(Morvik::TableConfig::delayLoadTableArray.empty());
    // Real time, not a frame count: the table thread may be slow on a loaded machine.
    ASSERT_TRUE(pump_until([&] { return module->isTableLoadFinish(); }, 30));
    EXPECT_EQ(TDNotificatorTable::count(), 5);
    EXPECT_EQ(TDUnitTable::count(), 7);
    EXPECT_EQ(TDOxSceneTable::count(), 6);
    // Asserted first because the next line dereferences the row.
    ASSERT_TRUE(TDOxSceneTable::GetData("sign_dialog"));
    EXPECT_EQ(TDOxSceneTable::GetData("sign_dialog")->width(), 600);
    EXPECT_EQ(TDPartTimeActivityTable::count(), 3);
    EXPECT_EQ(TDPartTimeActivityTable::GetData(2)->name(), "集市卖菜");
    // The const table's button sound becomes the buttons' default click, by
    // its full resource name, and the build made that clip.
    EXPECT_EQ(Morvik::SoundButton::defaultClickSound(), "Resources/Sounds/Sound_Button");
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/Sounds/Sound_Button.wav"));
}

}  // namespace
