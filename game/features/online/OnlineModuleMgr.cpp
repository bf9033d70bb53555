/*
 * Connects the online feature to the rest of the game at start-up. Component types go in by name,
 * then the box table and the record slot, and last the panels, each with its C++ type and path.
 * The main screen gets a small adapter that asks the loaded record whether the activity can open,
 * which also sets the countdown going.
 */
#include "game/features/online/OnlineModuleMgr.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/OnlineID.h"
#include "game/core/base/UIID.h"
#include "game/features/online/OnlineData.h"
#include "game/features/online/OnlinePanel.h"
#include "game/features/online/OnlineRewardRow.h"
#include "game/features/online/SignPanel.h"

namespace Tallowin::Game {
namespace {

// Holds no state and looks the record up on each call, so it can be created before the record is
// loaded.
class RewardDataActivity final : public IOnlineActivity {
public:
    bool IsCanOpenActivity() override {
        // data() is tested first because GetRewardData logs an error when nothing is loaded; here
        // that case simply answers false.
        OnlineRewardData* rewards = OnlineDataMgr::data() ? OnlineDataMgr::GetRewardData() : nullptr;
        return rewards && rewards->IsCanOpenActivity();
    }
};

}  // namespace

void OnlineUIDataModule::RegisterAllPanel() {
    // A prefix that is already set is kept.
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Morvik::UIDataTable::SetABMode(false);
    // An entry that is already there stays, which also makes a repeated call harmless.
    if (!Morvik::UIDataTable::Get(OnlineUIID::MainPanel))
        Morvik::UIDataTable::AddPanelData(OnlineUIID::MainPanel, std::type_index(typeid(SignPanel)),
                                          SignPanel::PANEL_PATH, true, 0);
    // The keep-the-red-packet pop-up, with its type, in the game's registration.
    if (!Morvik::UIDataTable::Get(UIID::OnlinePanel)) {
        // Path, singleton flag and cache count come from the shared UIID entry, so only the
        // panel's type is supplied here.
        const UIIDPanel& panel = UIIDPanelOf(UIID::OnlinePanel);
        Morvik::UIDataTable::AddPanelData(UIID::OnlinePanel, std::type_index(typeid(OnlinePanel)),
                                          std::string(panel.path), panel.singleton, panel.cacheCount);
    }
}

// Guarded by a once flag, so any number of calls, from any thread, registers the types a single
// time.
void RegisterOnlineComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<SignPanel>("SignPanel", SignPanel::Fields());
        ComponentRegistry::register_type<OnlineReward>("OnlineReward", OnlineReward::Fields());
        ComponentRegistry::register_type<OnlineSignIn>("OnlineSignIn", OnlineSignIn::Fields());
        ComponentRegistry::register_type<OnlineSignInItem>("OnlineSignInItem", OnlineSignInItem::Fields());
        ComponentRegistry::register_type<OnlineRewardRoot>("OnlineRewardRoot", OnlineRewardRoot::Fields());
        ComponentRegistry::register_type<OnlineBtnItem>("OnlineBtnItem", OnlineBtnItem::Fields());
        ComponentRegistry::register_type<OnlinePanel>("OnlinePanel", OnlinePanel::Fields());
    });
}

void RegisterOnlineModule() {
    RegisterOnlineComponents();
    RegisterOnlineRewardTable();
    OnlineDataMgr::RegisterRecord();
    OnlineModuleMgr::S()->Init();
}

std::shared_ptr<IOnlineActivity> MakeOnlineActivity() { return std::make_shared<RewardDataActivity>(); }

}  // namespace Tallowin::Game
