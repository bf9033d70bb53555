/*
 * Puts the shipped panels on top of the welfare fixture, so that tests can press real buttons and
 * read real texts. The constructor registers component and panel types, installs the held ad
 * display and loads the UI root last. An ad that a panel asks for stays open until WatchVideo()
 * closes it, which lets a test decide whether it was rewarded. The destructor closes the panels
 * before the base fixture drops the record they show.
 */
#pragma once
// The welfare module's and the ladder's shipped panels over the UI root.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/features/welfare/WelfarePanel.h"
#include "game/features/welfare/ladder/LadderPanels.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/game/features/welfare/WelfareTestSupport.h"

namespace welfare_test {

// The shipped panels over the UI root, with a held ad display.
class WelfareUITest : public WelfareTest {
protected:
    WelfareUITest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterSmallPanels();
        RegisterGameUIComponents();
        RegisterWelfareComponents();
        RegisterLadderPanels();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        WelfareUIDataModule::RegisterAllPanel();
        Morvik::AdDisplayService::Install(ads);
        // Loaded after the registrations above, because a template can only be built from
        // component types that are already known.
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~WelfareUITest() override {
        // The manager may be gone by now, so it is tested before use.
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        Morvik::AdDisplayService::Uninstall(ads.get());
    }
    template <typename T, typename Id>
    static T* Find(Id id) {
        // The cast gives null for a panel of another type, so a wrong id shows up as a null result
        // and not as a bad pointer.
        return dynamic_cast<T*>(Morvik::UIMgr::S()->FindPanel(static_cast<int>(id)));
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    void WatchVideo(bool rewarded = true) {
        // Fails when no ad is waiting, so this also proves that the press before it asked for one.
        ASSERT_TRUE(ads->CloseNext(rewarded));
        step();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        // A missing button counts as hidden. Only the object's own flag is read, not whether its
        // parents are active.
        return button && button->game_object()->active_self();
    }
    // A missing text yields a marker, so a comparison fails with a readable message instead of a
    // crash.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    std::shared_ptr<game_test::HeldAdDisplay> ads = std::make_shared<game_test::HeldAdDisplay>();
};

}  // namespace welfare_test
