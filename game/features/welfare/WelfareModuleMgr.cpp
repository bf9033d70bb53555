/*
 * Wires the welfare feature into the game in two stages. RegisterWelfareModule runs first and sets
 * up components, table, record slot and panel, ending with Init, which subscribes to the credit
 * user info event. The first such event then calls StartWelfareCredit, and m_CreditStarted makes
 * the manager ignore later ones.
 */
#include "game/features/welfare/WelfareModuleMgr.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/features/welfare/WelfareData.h"
#include "game/features/welfare/WelfarePanel.h"
#include "game/features/welfare/WithdrawCountHandler.h"
#include "game/features/welfare/ladder/LadderPanels.h"

namespace Tallowin::Game {

void WelfareUIDataModule::RegisterAllPanel() {
    // A prefix set earlier is kept; this one only fills an empty setting.
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Morvik::UIDataTable::SetABMode(false);
    // The lookup keeps a repeated call from adding the panel's entry twice.
    if (!Morvik::UIDataTable::Get(WelfareUIID::MainPanel))
        Morvik::UIDataTable::AddPanelData(WelfareUIID::MainPanel, std::type_index(typeid(WelfarePanel)),
                                          WelfarePanel::PANEL_PATH, true, 1);
}

// The handler is bound to this object, so it is removed before the object goes.
WelfareModuleMgr::~WelfareModuleMgr() {
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                             Morvik::OnEvent(this, &WelfareModuleMgr::OnCreditUserInfoFetched));
}

void WelfareModuleMgr::Init() {
    WelfareUIDataModule::RegisterAllPanel();
    if (!m_Listening)
        m_Listening =
            Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                               Morvik::OnEvent(this, &WelfareModuleMgr::OnCreditUserInfoFetched));
}

// The ladders need the credit user: the first user info of the run starts them.
void WelfareModuleMgr::OnCreditUserInfoFetched(int, const Morvik::EventParams&) {
    // The flag is set before the start, so an event raised during it cannot start the ladders
    // again.
    if (m_CreditStarted) return;
    m_CreditStarted = true;
    StartWelfareCredit();
}

void RegisterWelfareComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<WelfarePanel>("WelfarePanel", WelfarePanel::Fields());
        ComponentRegistry::register_type<WelfareItem>("WelfareItem", WelfareItem::Fields());
        ComponentRegistry::register_type<MainWelfareCtrl>("MainWelfareCtrl", MainWelfareCtrl::Fields());
        ComponentRegistry::register_type<MainWelfareEntry>("MainWelfareEntry", MainWelfareEntry::Fields());
    });
}

void RegisterWelfareModule() {
    RegisterWelfareComponents();
    RegisterLadderPanels();
    RegisterWelfareTable();
    WelfareDataMgr::RegisterRecord();
    // Comes last, because the event it subscribes to may lead to code that needs the table and
    // record slot registered above.
    WelfareModuleMgr::S()->Init();
}

// A direct second call repeats the first two steps; only the count handler is guarded.
void StartWelfareCredit() {
    Morvik::WelfareWithdrawMgr::S()->Init();
    Morvik::CreditLadderMgr::S()->GenLadderCache();
    static std::once_flag once;  // one handler for the run, whatever the logins
    std::call_once(once, [] { RegisterWithdrawCountHandler(); });
}

// The adapter holds no data, so every instance works on the same welfare record.
std::shared_ptr<Morvik::IWelfareLadderStore> MakeWelfareLadderStore() {
    return std::make_shared<WelfareLadderRecords>();
}

}  // namespace Tallowin::Game
