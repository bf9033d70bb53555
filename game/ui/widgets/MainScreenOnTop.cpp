/*
 * Answers one question from the live panel manager, then wraps that answer in two small port
 * objects so that the farm and the credit layer can ask it without knowing the panels.
 */
#include "game/ui/widgets/MainScreenOnTop.h"

#include <vector>

#include "framework/credit/core/CreditUI.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/tips/TipsPanel.h"

namespace Tallowin::Game {

bool MainScreenOnTop() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    // Without a panel manager nothing can cover the main screen, so the answer is yes.
    if (!ui) return true;
    // The hosts that stay open over the main screen count only by what they show.
    const std::vector<int> hosts{static_cast<int>(UIID::WorldUIPanel), static_cast<int>(UIID::TipsPanel),
                                 static_cast<int>(Morvik::EngineUI::FloatMessagePanel),
                                 static_cast<int>(Morvik::CreditUI::CreditTopEntryPanel)};
    // The listed hosts are passed to the search so that they do not count as the top panel;
    // whatever is then on top must be MainPanel.
    if (ui->FindTopPanel(hosts, false) != static_cast<int>(UIID::MainPanel)) return false;
    const auto* tips = dynamic_cast<const TipsPanel*>(ui->FindPanel(UIID::TipsPanel));
    // An open tips host covers the screen just while it is showing a tip; with no such panel the
    // answer is yes.
    return !tips || tips->showing().empty();
}

namespace {

class MainScreenTop final : public IMainScreenFocus {
public:
    bool OnTop() override { return MainScreenOnTop(); }
};

class CreditEntryOnMainScreen final : public Morvik::ICreditEntryGate {
public:
    bool MayShowEntry() override { return MainScreenOnTop(); }
};

}  // namespace

std::shared_ptr<IMainScreenFocus> MakeMainScreenFocus() { return std::make_shared<MainScreenTop>(); }

std::shared_ptr<Morvik::ICreditEntryGate> MakeCreditEntryGate() { return std::make_shared<CreditEntryOnMainScreen>(); }

}  // namespace Tallowin::Game
