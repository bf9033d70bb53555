// The credit hub in the running game, tapped as a player taps it: during
// the tutorial's first step its button is hidden and a tap at its place
// reaches the tutorial's mask; after the first day the day's coins float
// over the hub, a coin tapped is collected and then takes no tap, the tiles
// and the back arrow still answer, and leaving the hub takes the coins
// away, so the main screen answers again; the day's second visit brings
// none.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CreditServerStart.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/CreditServer.h"
#include "tests/tools/MainScreenTourSupport.h"

namespace {

using namespace main_screen_tour;

// Looks for the coins' mission id among the values of every recorded submit request, whatever its
// key. It takes no starting point, so an earlier submit would count too; that suits the single
// coin this tour taps.
bool PopCoinSubmitted(Tour& t) {
    for (const servers::ReceivedRequest& r :
         t.credit()->server().requests().Requests(Morvik::CreditHttpApiPath::MISSION_SUBMIT))
        for (const auto& [key, value] : r.pairs)
            if (value == Morvik::CreditPopPrizeItemBase::MISSION_ID) return true;
    return false;
}

// Steps return false to stop, and "condition || t.Fail(message)" passes when the condition holds
// and otherwise fails with that message.
std::vector<TourStep> TutorialStep() {
    return {
        {"in the tutorial's first step the hub's button is hidden: a tap at its place reaches the mask", [](Tour& t) {
             // It opens once the credit server has answered who the player is.
             if (!t.WaitReal("the hub's button panel to open", [&] { return t.Find(kEntry) != nullptr; })) return false;
             engine::GameObject* button = Node(t, std::string(kEntry) + "/BtnEnter");
             if (!button) return t.Fail("the hub's button is missing");
             // The panel may only just have opened, so two frames pass before its button's state
             // is read.
             if (!t.Frames(2)) return false;
             if (button->active_in_hierarchy()) return t.Fail("the hub's button shows over the tutorial's mask");
             const engine::Vec2 at = Centre(*button);
             if (!Under(TopHit(at), t.Find("HighlightWorldMaskPanel")))
                 return t.Fail("a tap at the hub's button does not reach the tutorial's mask");
             // The tap is queued at a point instead of through the node, because the button is
             // hidden and whatever lies on top there should receive it.
             t.runtime().input().queue_tap(at);
             // Half a minute is not needed here: thirty frames give a wrongly accepted tap time to
             // open the hub.
             return t.Frames(30) && (!t.IsOpen(kHub) || t.Fail("the hub opened during the tutorial"));
         }}};
}

// The steps depend on their order: the first opens the hub, the next three work inside it, the
// fifth closes it, and the last needs the earlier visit to have used up the day's coins. The
// lambdas copy the hub's name because they run after this function has returned.
std::vector<TourStep> HubSteps() {
    const std::string hub = kHub;
    return {
        {"the hub's button shows over the main screen; it opens the hub with the day's coins",
         [](Tour& t) { return OpenHub(t, true); }},
        {"no coin lies over the hub's back arrow",
         [hub](Tour& t) {
             engine::GameObject* back = Node(t, hub + "/Top/BtnBack");
             if (!back) return t.Fail("the hub has no back arrow");
             // The coins move, so a single look could miss one drifting across the arrow; the hit
             // test is repeated on each of 60 frames.
             for (int frame = 0; frame < 60; ++frame) {  // a second of their bobbing
                 if (!t.Frames(1)) return false;
                 if (!Under(TopHit(Centre(*back)), back)) return t.Fail("something lies over the back arrow");
             }
             return true;
         }},
        {"a coin tapped is collected, its mission goes to the server, and a tap there reaches what lies under it",
         [](Tour& t) {
             // The list is taken before the tap because its size is compared at the end of the
             // step.
             std::vector<Morvik::CreditPopPrizeItemBase*> coins = ShowingCoins();
             // Coins may be covered or out of reach, so the step picks the first that can be
             // tapped instead of simply the first in the list.
             auto within = std::find_if(coins.begin(), coins.end(), [&](Morvik::CreditPopPrizeItemBase* c) {
                 return t.Tappable(c->game_object());
             });
             if (within == coins.end()) return t.Fail("no coin is within reach");
             Morvik::CreditPopPrizeItemBase* coin = *within;
             // The order matters: the coin is collected in the game first, then its request is
             // awaited in real time, since the server works outside the game's clock. Tips are
             // answered before the hit test below, because an open tip would lie over the spot and
             // hide whether the coin still takes taps.
             if (!t.TapNode(coin->game_object(), "a coin") ||
                 !t.WaitUntil("the coin to be collected", [&] { return coin->clicked() && !coin->isShowing(); }) ||
                 !t.WaitReal("the coin's mission to reach the server", [&] { return PopCoinSubmitted(t); }) ||
                 !t.Advance(1, 0.1) || !Tallowin::Tour::AnswerTips(t) || !t.Screenshot("HubAfterACoin"))
                 return false;
             const engine::Vec2 at = Centre(*coin->game_object());
             if (Under(TopHit(at), coin->game_object())) return t.Fail("the collected coin still takes taps");
             // Exactly one coin may be missing: with five showing before the tap, four must
             // remain.
             return ShowingCoins().size() + 1 == coins.size() || t.Fail("another coin went with it");
         }},
        {"then a tile answers: the first one no coin lies over opens its panel",
         [hub](Tour& t) {
             // Pairs each tile with the panel it opens, in the order they are tried. Coins left
             // over from the step before may cover some tiles, so those are skipped and one
             // reachable tile is enough.
             const std::vector<std::pair<std::string, std::string>> tiles = {
                 {"Grid/BtnWheel", "CreditWheelPanel"},         {"Grid/BtnTask", "CreditTaskPanel_Blue"},
                 {"Grid/BtnWork", "CreditWorkPanel"},           {"Grid/BtnJackpot", "CreditJackpotPanel"},
                 {"Grid/BtnAchieve", "CreditAchievementPanel"}, {"Grid/BtnLadder", "CreditLadderInfoPanel"},
                 {"Grid/BtnCoupon", "CreditCouponPanel"}};
             for (const auto& [path, panel] : tiles) {
                 engine::GameObject* tile = Node(t, hub + "/" + path);
                 if (!tile || !t.Tappable(tile)) continue;
                 // Remembered before the tap so that closing leads back to this set of panels; the
                 // hub itself is then checked, as it must survive its tile's panel.
                 const std::vector<std::string> before = t.OpenPanels();
                 return t.TapNode(tile, path) && t.WaitOpen(panel) && Tallowin::Tour::CloseBack(t, before) &&
                        (t.IsOpen(kHub) || t.Fail("the hub closed with the tile's panel"));
             }
             return t.Fail("something lies over every tile");
         }},
        {"the back arrow closes the hub and the coins with it",
         [hub](Tour& t) {
             // The coins have a panel of their own, so the hub closing is not proof that they
             // went; both are awaited, and then no coin panel may be found.
             return t.Tap(hub + "/Top/BtnBack") && t.WaitClosed(kHub) && t.WaitClosed(kCoins) &&
                    (CoinPanel() == nullptr || t.Fail("the coins stay over the farm"));
         }},
        {"the main screen answers again: its chat button opens the chat, and the hub's button shows",
         [](Tour& t) {
             // Opening the chat shows that taps get through to the main screen, which a coin panel
             // left behind could prevent. The hub's button is hidden while a panel is open, so two
             // frames pass after closing before it is expected back.
             const std::vector<std::string> before = t.OpenPanels();
             return TapButton(t, "MainPanel/Root/Bottom/BtnRootChat") && t.WaitOpen("OrderGroupPanel") &&
                    Tallowin::Tour::CloseBack(t, before) && t.Frames(2) &&
                    (t.Tappable(Node(t, std::string(kEntry) + "/BtnEnter")) ||
                     t.Fail("the hub's button does not show again"));
         }},
        {"the day's second visit brings no coins",
         [hub](Tour& t) { return OpenHub(t, false) && t.Tap(hub + "/Top/BtnBack") && t.WaitClosed(kHub); }},
    };
}

// The tutorial check and the hub steps are handed over separately because they belong to different
// moments: the first needs the mask still up, the others a finished first day.
TEST(HubTourTest, TheHubAndItsCoinsNeverHoldTheGame) { PlayFirstDayWith("hub", TutorialStep(), HubSteps()); }

}  // namespace
