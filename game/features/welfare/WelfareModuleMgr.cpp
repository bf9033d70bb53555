#include "game/features/welfare/WelfareModuleMgr.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/features/welfare/WelfareData.h"
#include "game/features/welfare/WelfarePanel.h"
#include "game/features/welfare/WithdrawCountHandler.h"

namespace Tallowin::Game {

void WelfareUIDataModule::RegisterAllPanel() {
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Morvik::UIDataTable::SetABMode(false);
    if (!Morvik::UIDataTable::Get(WelfareUIID::MainPanel))
        Morvik::UIDataTable::AddPanelData(WelfareUIID::MainPanel, std::type_index(typeid(WelfarePanel)),
                                          WelfarePanel::PANEL_PATH, true, 1);
}

void RegisterWelfareComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<WelfarePanel>("WelfarePanel", WelfarePanel::Fields());
        ComponentRegistry::register_type<WelfareItem>("WelfareItem", WelfareItem::Fields());
        ComponentRegistry::register_type<MainWelfareCtrl>("MainWelfareCtrl", MainWelfareCtrl::Fields());
    });
}

void RegisterWelfareModule() {
    RegisterWelfareComponents();
    RegisterWelfareTable();
    WelfareDataMgr::RegisterRecord();
}

void StartWelfareCredit() {
    Morvik::WelfareWithdrawMgr::S()->Init();
    Morvik::CreditLadderMgr::S()->GenLadderCache();
    static std::once_flag once;  // one handler for the run, whatever the logins
    std::call_once(once, [] { RegisterWithdrawCountHandler(); });
}

std::shared_ptr<Morvik::IWelfareLadderStore> MakeWelfareLadderStore() {
    return std::make_shared<WelfareLadderRecords>();
}

}  // namespace Tallowin::Game
