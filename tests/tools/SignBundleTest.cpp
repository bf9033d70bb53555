// The packaged game opens the seven-day task panel from the "ui/sign"
// bundle by its asset name, as the game's panel registry names it.
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/features/sign/DailySignPanel.h"
#include "game/features/sign/SignMgr.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/support/TestSupport.h"
#include "tools/bundler/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace Tallowin::Game;

// The fixture supplies data_dir(), runtime() and step(), which the test uses to lay out a package,
// point the running application at it and move the game on.
class SignBundleTest : public testing_support::RuntimeTest {};

TEST_F(SignBundleTest, TheSevenDayTaskPanelOpensFromItsBundle) {
    Morvik::MonoSingleton::set_isApplicationQuit(false);
    Morvik::RegisterUIComponents();
    RegisterGameUIComponents();
    RegisterSignModule();
    const fs::path assets = TALLOWIN_ASSETS_DIR;
    const fs::path package = data_dir() / "package";
    // The package is a copy under the test's own data folder, so the removal below leaves the
    // source assets whole.
    fs::copy(assets, package, fs::copy_options::recursive);
    std::string error;
    auto bundles = Tallowin::Tools::BundleBuilder::ReadListing(assets / "bundles.json", &error);
    ASSERT_TRUE(bundles) << error;
    ASSERT_TRUE(Tallowin::Tools::BundleBuilder::Build(
        *bundles, Tallowin::Tools::BundleBuildOptions{assets, package / "Assets", std::nullopt}, &error))
        << error;
    // fs::remove returns false without throwing when the file isn't there, so this path has to
    // follow the loose panel file if that moves; otherwise the panel could load without its
    // bundle.
    fs::remove(package / "Resources/UI/Panels/DailySign/DailySignPanel.json");  // only the bundle has it
    runtime().application().set_package_path(package);
    Morvik::ProjectPathConfig::Reset();
    Morvik::FileMgr::ResetInstance();
    Morvik::ResMgr::S()->InitResMgr();

    const UIIDPanel& entry = UIIDPanelOf(UIID::DailySignPanel);
    // The mode is shared state that AddPanelData is called under, so it is switched to the entry's
    // own setting for this one registration and then put back. The bare asset name expected below,
    // without a folder, is the sign that the entry was registered for a bundle.
    const bool wasABMode = Morvik::UIDataTable::isABMode();
    Morvik::UIDataTable::SetABMode(entry.assetBundle);
    Morvik::UIDataTable::AddPanelData(UIID::DailySignPanel, std::nullopt, std::string(entry.path), entry.singleton,
                                      entry.cacheCount);
    Morvik::UIDataTable::SetABMode(wasABMode);
    EXPECT_EQ(Morvik::UIDataTable::Get(UIID::DailySignPanel)->fullPath(), "DailySignPanel");
    Morvik::UIMgr::S()->OpenPanel(UIID::DailySignPanel);
    step(3);
    // The cast gives null both when no panel is found and when it is of another type, so the one
    // assertion covers both before the members are read.
    auto* panel = dynamic_cast<DailySignPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::DailySignPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_DayToggleItemList.size(), 7u);
    EXPECT_NE(panel->m_TaskListview.get(), nullptr);
}

}  // namespace
