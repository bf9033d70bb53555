/*
 * Fills UIDataTable with the template path, singleton flag and cache count of the game's panels.
 * RegisterStaticPanel enters only the logo panel, while OnComAwake sets the path prefixes and runs
 * the full registration. Both rest on one rule: an id already in the table is skipped, so the
 * first registration wins. SetABMode is a switch on the shared table, so the position of a line
 * within RegisterAllPanel decides which mode is in force when it runs.
 */
#include "game/start/UIDataModule.h"

#include "framework/credit/CreditMgr.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/realname/RealNameMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/UIID.h"

namespace Tallowin::Game {
namespace {

using Morvik::EngineUI;
using Morvik::UIDataTable;

// A panel its own module registered at start (with its type) stays as it is.
void Add(UIID id) {
    if (UIDataTable::Get(id)) return;
    const UIIDPanel& panel = UIIDPanelOf(id);
    UIDataTable::AddPanelData(id, std::nullopt, std::string(panel.path), panel.singleton, panel.cacheCount);
}

// The framework's dialogs register their own templates first; those stay.
template <typename T>
void AddFramework(T id, const char* path, bool singleton, int cacheCount) {
    if (UIDataTable::Get(id)) return;
    UIDataTable::AddPanelData(id, std::nullopt, path, singleton, cacheCount);
}

}  // namespace

void UIDataModule::InitUIPath() {
    Morvik::PanelData::PREFIX_PATH = PREFIX_PATH;
    Morvik::PageData::PREFIX_PATH = PREFIX_PATH;
}

void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    UIDataTable::SetABMode(false);
    if (!UIDataTable::Get(UIID::LogoPanel)) Add(UIID::LogoPanel);
}

// The first group is entered with AB mode on, the second with it off. Moving an id across the
// switch changes the mode in force when it is added.
void UIDataModule::RegisterAllPanel() {
    UIDataTable::SetABMode(true);
    AddFramework(EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", true, 1);
    AddFramework(EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", true, 1);
    AddFramework(EngineUI::MaskPanel, "Common/MaskPanel", true, 1);
    AddFramework(EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", true, 1);
    AddFramework(Morvik::SDKUI::AdDisplayer, "Common/AdDisplayer", false, 1);
    for (UIID id : {UIID::DailySignPanel, UIID::PhoneFeeExchangePanel, UIID::SignTipsPanel}) Add(id);

    UIDataTable::SetABMode(false);
    Add(UIID::HighlightWorldMaskPanel);
    AddFramework(EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel2", true, 0);
    AddFramework(EngineUI::GuideHandPanel, "Guide/GuideHandPanel", true, 0);
    for (UIID id : {UIID::GuideWordsPanel, UIID::WaitUIMaskPanel, UIID::GuideWordWorldPanel, UIID::LoadingPanel,
                    UIID::WorldUIPanel})
        Add(id);
    // Walks the enum by value, both ends included, so an id later inserted between these two is
    // registered here as well and needs its own entry behind UIIDPanelOf.
    for (int id = static_cast<int>(UIID::PersonalCenterPanel); id <= static_cast<int>(UIID::OrderInfoPanel); ++id)
        Add(static_cast<UIID>(id));
    for (UIID id : {UIID::TipsPanel, UIID::WithdrawPanel, UIID::AddressInfoPanel, UIID::AddressSurePanel,
                    UIID::DailyPhoneSignPanel})
        Add(id);
    if (Morvik::CreditMgr* credit = Morvik::CreditMgr::S()) credit->RegisterPanels();
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
    Morvik::RealNameMgr::S()->RegisterPanels();
}

}  // namespace Tallowin::Game
