#pragma once
// The address form over the shipped templates on a manual-clock runtime, with
// a fresh player record and a small area tree of its own.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/address/AddressPanels.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/game/GameTestFakes.h"

namespace address_test {

using namespace Tallowin::Game;
using Lines = std::vector<std::string>;

// Beijing's one city shares its name; Dongguan has no districts; the last
// province has no cities at all.
inline constexpr const char* kTree = R"({
  "0": {"110000": "北京市", "440000": "广东省", "990000": "空省"},
  "0,110000": {"110100": "北京市"},
  "0,110000,110100": {"110101": "东城区", "110102": "西城区"},
  "0,440000": {"440100": "广州市", "441900": "东莞市"},
  "0,440000,440100": {"440103": "荔湾区", "440106": "天河区"},
  "0,440000,441900": "not a level"
})";

class AddressFormTest : public game_test::GameRecordTest {
protected:
    AddressFormTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterGameUIComponents();
        RegisterAddressModule();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        AdressAreaLoad::ResetInstance()->LoadText(kTree);
        PlayerInfoMgr::Unload();
        m_Player = std::make_unique<PlayerInfoMgr>();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~AddressFormTest() override {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        m_Player.reset();
        PlayerInfoMgr::Unload();
        AdressAreaLoad::ResetInstance();
    }
    AddressInfoPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::AddressInfoPanel);
        advance(0.5);
        return Form();
    }
    static AddressInfoPanel* Form() {
        return dynamic_cast<AddressInfoPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::AddressInfoPanel));
    }
    static AddressSurePanel* Sure() {
        return dynamic_cast<AddressSurePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::AddressSurePanel));
    }
    static PlayerAddressData& Saved() { return *PlayerInfoMgr::data()->addressData; }
    // Picks an entry as a player does: through the drop-down's value.
    static void Choose(const engine::Ref<AdressAreaBase>& picker, int index) {
        picker->m_DropdownCtrl->set_value(index);
    }
    static void Type(const engine::Ref<engine::InputField>& input, const std::string& value) { input->set_text(value); }

    std::unique_ptr<PlayerInfoMgr> m_Player;
};

}  // namespace address_test
