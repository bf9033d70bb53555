/*
 * Turns a day number and a plan into the ordered steps the tour plays that day, and holds the
 * player-like actions those steps share: closing what opened, harvesting, planting and ripening.
 * The list is built first and run later, so the steps capture what they need by value. Actions
 * return false at the first failure, and the && chains carry that up to the step. The order within
 * a day matters: pop-ups go first, the plan's special events come before the farm, and the balance
 * check closes the day. The balances file carries results from one day to the next.
 */
#include "tools/tour/Week.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "app/CreditServerStart.h"
#include "engine/net/WebClient.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/InputField.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/ports/FeaturePorts.h"
#include "servers/credit/CreditServer.h"
#include "tools/tour/CreditCheck.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/OutageDay.h"

namespace Tallowin::Tour {
namespace {

// Plots are numbered from 0, so PlotsIn asks for 0 to 8.
constexpr int kPlots = 9;

}  // namespace

// The panels that CloseBack leaves standing even when the caller's list does not name them. A
// panel added here is no longer closed between steps.
bool IsHost(std::string_view name) {
    return name == "MainPanel" || name == "WorldUIPanel" || name == "TipsPanel" || name == "CreditTopEntryPanel";
}

// Closes tips one at a time and reads the open list afresh each round, because closing one may
// bring up another. Tips that close by themselves are not tapped, only waited for once no other is
// left. The limit of 8 rounds turns tips that keep coming back into a failure instead of an
// endless loop.
bool CloseTips(Tour& t) {
    for (int closed = 0; closed < 8; ++closed) {
        std::string tip;
        // No break here: the last name in the list that needs a tap wins.
        for (const std::string& name : t.OpenTips())
            if (!SelfClosing(name)) tip = name;
        if (tip.empty()) return t.WaitUntil("the tips to finish", [&] { return t.OpenTips().empty(); });
        if (!t.WaitOpen(tip)) return false;
        engine::GameObject* root = t.Find(tip);
        engine::GameObject* close = root ? root->find_child("Window/BtnClose") : nullptr;
        // A close button that is absent or hidden fails the step, since there is no other way out
        // of a tip here.
        if (!close || !close->active_in_hierarchy()) return t.Fail("the tip " + tip + " has no close button");
        if (!t.TapNode(close, tip + "/Window/BtnClose") || !t.WaitClosed(tip)) return false;
    }
    return t.Fail("the tips keep coming");
}

// Looks for a close button a player could tap and falls back to closing the panel through the tour
// when there is none. Depth in the tree outranks the order of the names: a tappable "Close"
// directly under the root is taken before a "BtnClose" further down.
bool CloseAsAPlayer(Tour& t, const std::string& panel) {
    static constexpr std::string_view kCloseNames[] = {"BtnClose", "CloseBtn", "Close", "btnClose", "m_BtnClose"};
    engine::GameObject* root = t.Find(panel);
    std::vector<engine::GameObject*> nodes;
    if (root) nodes.push_back(root);
    // The list grows while it is walked, so it has to be indexed: an iterator would not survive a
    // push_back that reallocates.
    for (std::size_t i = 0; i < nodes.size(); ++i)  // breadth first: the window's own button before a row's
        for (int c = 0; c < nodes[i]->child_count(); ++c) nodes.push_back(nodes[i]->child(c));
    for (engine::GameObject* node : nodes)
        for (std::string_view name : kCloseNames)
            if (node->name() == name && t.Tappable(node))
                return t.TapNode(node, panel + "'s " + std::string(name)) && t.WaitClosed(panel);
    return t.Close(panel);
}

// Brings the screen back to the panels named in before, plus the hosts. Each round reads the list
// of open panels again and takes the last one not to be kept, because closing a panel may open the
// next. Tips go last, and their result is the result of the whole. With before empty, whatever is
// not a host gets closed.
bool CloseBack(Tour& t, const std::vector<std::string>& before) {
    for (int closed = 0; closed < 12; ++closed) {
        std::string last;
        const std::vector<std::string> open = t.OpenPanels();
        for (auto it = open.rbegin(); it != open.rend() && last.empty(); ++it)
            if (!IsHost(*it) && std::find(before.begin(), before.end(), *it) == before.end()) last = *it;
        if (last.empty()) return CloseTips(t);
        // Waiting for the panel to be open first keeps the tap from landing on one that is still
        // coming in.
        if (!t.WaitOpen(last) || !CloseAsAPlayer(t, last)) return false;
    }
    return t.Fail("the panels keep opening");
}


// A snapshot in ascending order: the callers change the plots while they walk the list, and the
// list does not follow.
std::vector<int> PlotsIn(eLandState state) {
    std::vector<int> plots;
    for (int i = 0; i < kPlots; ++i)
        if (PlotIs(i, state)) plots.push_back(i);
    return plots;
}

// Harvests the plots that are ripe at the start, at most max of them; one that ripens meanwhile is
// left for a later call. packetLeft chooses what happens to an order's red packet: null claims it,
// while a pointer has it opened and learns whether one stayed unpaid.
bool HarvestRipe(Tour& t, int max, bool* packetLeft) {
    for (int i : PlotsIn(eLandState::Ripe)) {
        if (max-- <= 0) break;
        // A worm has its own tip, which must be answered before the tap that harvests.
        if (HasWorm(i) && !(TapPlot(t, i) && t.WaitOpen("TipsWorm") && AnswerTips(t))) return false;
        // A plot that turned ripe this very moment may not take the tap yet: a
        // player taps again a moment later, and the tour says so.
        if (!TapPlot(t, i)) return false;
        // Up to 30 steps of 0.1, so 3 in game time, before the first tap counts as not taken. The
        // loop ends as soon as the plot leaves the ripe state.
        for (int tenths = 0; tenths < 30 && PlotIs(i, eLandState::Ripe); ++tenths)
            if (!t.Advance(0.1, 0.1)) return false;
        if (PlotIs(i, eLandState::Ripe)) {
            t.Note("day " + std::to_string(t.options().day) + ": ripe plot " + std::to_string(i) +
                   " did not take the first tap; tapped again");
            if (!TapPlot(t, i)) return false;
        }
        // A paid mission's tip comes with the server's answer, which may come after the first tips were answered.
        if (!WaitPlot(t, i, eLandState::Idle, 5) || !t.Frames(10) || !AnswerTips(t) || !t.Advance(1, 0.1) ||
            !AnswerTips(t))
            return false;
        // The harvest that finishes an order brings the chat with its red packet.
        if (!t.IsOpen("OrderGroupPanel")) continue;
        bool paid = false;
        // Either branch fails the harvest when its call returns false; a packet that was opened
        // but not paid is no failure.
        if (!packetLeft ? !ClaimOrderRedPacket(t) : !OpenOrderRedPacket(t, paid)) return false;
        // The flag is set and never cleared here, so the caller starts it at false and may carry
        // it over several calls.
        if (packetLeft && !paid) *packetLeft = true;
    }
    return true;
}

// Opens the crops panel once, from the first empty plot, and then taps the same crop once per
// empty plot. The loop expects the taps to fill the plots in ascending order, since after each one
// it waits for the next plot of the snapshot to grow. With no empty plot it succeeds without
// opening the panel.
bool PlantAll(Tour& t) {
    const std::vector<int> empty = PlotsIn(eLandState::Idle);
    if (empty.empty()) return true;
    if (!TapPlot(t, empty.front()) || !t.WaitOpen("CropsPanel")) return false;
    for (int i : empty)
        if (!t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") || !WaitPlot(t, i, eLandState::Grow, 5)) return false;
    return t.Tap("CropsPanel/Bar/BtnClose") && t.WaitClosed("CropsPanel");
}

// Either boosts each growing plot or lets the clock run. The limit of 180 starts anew with each
// plot, and time spent waiting for one plot also counts towards the growth of the others.
bool Ripen(Tour& t, bool adverts) {
    for (int i : PlotsIn(eLandState::Grow))
        if (!(adverts ? Boost(t, i) : WaitPlot(t, i, eLandState::Ripe, 180))) return false;
    return true;
}

namespace {

// The first harvest empties the plots that PlantAll then fills; without it, ripe plots left from
// earlier would go unplanted today. The last harvest takes what Ripen brought on.
bool Farm(Tour& t, bool adverts) { return HarvestRipe(t) && PlantAll(t) && Ripen(t, adverts) && HarvestRipe(t); }

// One harvest on the faults day: a plot planted, ripened and harvested, and
// how the server answered the mission submits it made noted.
bool HarvestOnce(Tour& t, App::EmbeddedCreditServer& credit) {
    const std::string path = Morvik::CreditHttpApiPath::MISSION_SUBMIT;
    // The number of submits logged so far. What lies past this index belongs to this harvest, so
    // submits from earlier in the day are neither waited for nor noted.
    const std::size_t before = credit.server().requests().Requests(path).size();
    // Plants only when nothing is ripe or growing, so that a faults day with several harvests uses
    // up the plots already planted.
    if (PlotsIn(eLandState::Ripe).empty() && PlotsIn(eLandState::Grow).empty() && !PlantAll(t)) return false;
    if (PlotsIn(eLandState::Ripe).empty()) {
        const std::vector<int> growing = PlotsIn(eLandState::Grow);
        // One ripe plot is enough, because the harvest below is limited to one.
        if (growing.empty() || !Boost(t, growing.front())) return false;
    }
    // The order matters: the submit must have reached the server, then game time moves on by 3 so
    // that a repeated submit can go out, and only when no request is pending is the log read for
    // good. Reading it sooner could lose the later answers.
    if (!HarvestRipe(t, 1) ||
        !t.WaitReal("the harvest's mission submit to reach the server",
                    [&] { return credit.server().requests().Requests(path).size() > before; }) ||
        !t.Advance(3, 0.1) ||
        !t.WaitReal("the credit client to settle", [] { return engine::WebClient::get().pending() == 0; }))
        return false;
    const std::vector<servers::ReceivedRequest> seen = credit.server().requests().Requests(path);
    std::string answers;
    // A submit cut off and then sent again might read "connection closed, HTTP 200 code 0
    // (replayed)"; a status of 0 stands for the closed connection.
    for (std::size_t i = before; i < seen.size(); ++i)
        answers +=
            (answers.empty() ? "" : ", ") +
            (seen[i].status == 0 ? std::string("connection closed")
                                 : "HTTP " + std::to_string(seen[i].status) + " code " + std::to_string(seen[i].code)) +
            (seen[i].replayed ? " (replayed)" : "");
    t.Note("day " + std::to_string(t.options().day) + ": the server answered the harvest's submits: " + answers);
    return true;
}

// Runs a faults-day step on the embedded server; against another server the
// tour cannot set its faults, and says so.
bool OnEmbedded(Tour& t, const std::function<bool(App::EmbeddedCreditServer&)>& run) {
    // Without an embedded server the step is noted and passes, so the rest of the day still plays.
    if (App::EmbeddedCreditServer* credit = t.credit()) return run(*credit);
    t.Note("the faults day plays without faults: the settings' credit server cannot be told to make them");
    return true;
}

// The file holds pairs of day and balance parted by white space. A day written twice keeps its
// later balance, so playing a day again replaces its figure in the table. A file that cannot be
// opened gives an empty map, and reading ends at the first pair that does not parse.
std::map<std::string, std::int64_t> ReadBalances(const std::filesystem::path& file) {
    std::map<std::string, std::int64_t> balances;
    std::ifstream in(file);
    std::string day;
    std::int64_t balance = 0;
    while (in >> day >> balance) balances[day] = balance;
    return balances;
}

// The day's end: the invariant, the day's balance kept for the week, and the
// ledger of the week so far printed.
TourStep DayEndStep(int day, const WeekPlan& plan) {
    return {"the end of day " + std::to_string(day) +
                ": the cash shown is the server's balance, what its missions paid less what was withdrawn",
            [plan](Tour& t) {
                // These carry the ledger out of the callback. seen stays empty when the check ends
                // without calling it, and then there is nothing to print and only the result is
                // passed on.
                std::optional<Ledger> seen;
                std::optional<std::int64_t> balance;
                std::string today;
                const bool holds = CheckCreditBalance(t, [&](const Ledger& ledger, const DayEnd& end) {
                    seen = ledger;
                    balance = end.balance;
                    today = end.day;
                });
                if (!seen) return holds;
                // Appended before ReadBalances runs below, so today's balance is already in the
                // table. The stream is a temporary that closes, and so flushes, at the end of the
                // statement.
                if (balance && !plan.balances.empty())
                    std::ofstream(plan.balances, std::ios::app) << today << " " << *balance << "\n";
                const std::string table = LedgerTable(*seen, ReadBalances(plan.balances));
                std::printf("tour: the ledger so far (coins; withdrawals as the coins they took):\n%s", table.c_str());
                // Opened without append: the file is replaced each time and holds the latest
                // table, whereas the balances file grows.
                std::ofstream(t.options().out / "ledger.txt") << table;
                // Returned last, so a day whose balance does not hold still leaves its ledger on
                // the screen and on disk.
                return holds;
            }};
}

// Opens a feature panel as a player does, pictures it and whatever it
// opens, and closes them again.
TourStep PictureStep(const PanelPicture& row) {
    // The row is captured by value, since it comes from a temporary list that is gone by the time
    // the step runs.
    return {"the " + std::string(row.name) + " pictured, then closed", [row](Tour& t) {
                // Taken before anything opens: CloseBack closes what is not on this list, so a
                // panel already open stays and one that the feature panel opens in turn is closed
                // with it.
                const std::vector<std::string> before = t.OpenPanels();
                engine::GameObject* main = t.Find("MainPanel");
                // The path is looked up from the main panel itself, so its first part is cut off:
                // "MainPanel/Root/Top/BtnPerson" becomes "Root/Top/BtnPerson".
                engine::GameObject* button = main && !row.button.empty()
                                                 ? main->find_child(row.button.substr(row.button.find('/') + 1))
                                                 : nullptr;
                // A feature switched off remotely hides its button; its panel is still pictured.
                const bool byButton = !row.button.empty() && (row.id == 0 || (button && button->active_in_hierarchy()));
                if (!row.button.empty() && !byButton)
                    t.Note(std::string(row.button) + " is hidden today: the " + std::string(row.name) +
                           " opened by its id");
                if (byButton) {
                    if (!TapMain(t, std::string(row.button))) return false;
                } else if (Morvik::UIMgr* ui = Morvik::UIMgr::Live()) {
                    ui->OpenPanel(row.id);
                } else {
                    return t.Fail("no panel manager");
                }
                return t.WaitOpen(row.name) && t.Advance(1, 0.1) && CloseBack(t, before);
            }};
}

}  // namespace

// One row per panel, in the order they are played: name, button path, id and whether it is opened
// every day. A row needs a button or an id; with both, the button comes first and the id steps in
// when it is hidden. Rows not marked for every day are opened on the plan's panels day alone. The
// marks take effect from day 2, because day 1 has its own steps.
std::vector<PanelPicture> FeaturePanels() {
    return {
        {"PersonalCenterPanel", "MainPanel/Root/Top/BtnPerson"},
        {"SignPanel", "MainPanel/Root/Online/BtnOnline", 0, true},       // the coin sign-in
        {"OnlinePanel", "", 13},                                         // the online boxes
        {"TaskPanel", "MainPanel/Root/TaskCtrl/Btn", 0, true},           // the daily tasks
        {"WheelPanel", "MainPanel/Root/WheelCtrl/Btn"},                  // the lucky wheel
        {"CreditTongInfoPanel", "MainPanel/Root/Tong/BtnTong", 400034},  // the apprentice
        {"CreditInvitationPanel", "", 400014},
        {"CreditGetInvitationPanel", "", 400015},
        {"WelfarePanel", "MainPanel/Root/Welfare/BtnWelfare"},
        {"CreditLadderPackPanel", "", 400032},
        {"CreditLadderRulePanel", "", 400033},
        {"CreditCouponPanel", "", 400026},
        {"CreditCouponRulePanel", "", 400027},
        {"CreditWheelPanel", "", 400008},  // the prize wheel
        {"CreditJackpotPanel", "", 400041},
        {"CreditLogoutPanel", "", 400029},     // the account deletion, opened and not confirmed
        {"CreditMainPanel_Blue", "", 400004},  // the hub (its entry button lies outside the main panel)
        {"CreditInfoPanel", "", 400019},       // the account card
        {"WithdrawPanel", "MainPanel/Root/Top/BtnWithdraw"},
        {"CreditWithdrawPanel_Blue", "", 400006},
        {"ClockPanel", "MainPanel/Root/Clock/BtnClock", 0, true},  // the daily check-in
        {"DailySignPanel", "MainPanel/Root/Left/BtnSeven", 24},    // the seven-day tasks
        {"DailyPhoneSignPanel", "MainPanel/Root/Right/BtnPhone", 25},
        {"CreditTaskPanel_Blue", "", 400011},
        {"CreditAchievementPanel", "", 400009},
        {"CreditWorkPanel", "", 400022},
        {"CreditLadderInfoPanel", "", 400031},
        {"GiftRedeemPanel", "MainPanel/Root/Gift/BtnGift"},  // the gifts, with their tips the first time
        {"AddressInfoPanel", "", 6},                         // the gifts' delivery address
        {"CreditPrizeAddressPanel", "", 400017},
    };
}

// Day 1 returns early with the first-day steps, so the plan's special days take effect from day 2
// on. On other days the special steps are added one after another between the pop-ups and the
// farm, and several may fall on the same day.
std::vector<TourStep> WeekDaySteps(int day, const WeekPlan& plan) {
    std::vector<TourStep> steps;
    if (day == 1) {
        steps = FirstDaySteps();
        // Relies on the cash check being the last of the first-day steps; a step added after it
        // there would be the one removed here.
        steps.pop_back();  // its cash check: the day's end below does it with the ledger
        steps.push_back(DayEndStep(day, plan));
        return steps;
    }
    // Decides two things: whether the step about the absent video is added, and whether the farm
    // boosts its plots or waits for them.
    const bool adverts = day != plan.noAdsDay;
    steps.push_back(
        {"day " + std::to_string(day) + ": the game starts again over the saves of the day before", [](Tour& t) {
             // Another server keeps its own time: the game's clock is now, every day.
             if (!t.credit())
                 t.Note("against the settings' credit server the clock is the real one: the days do not turn");
             return t.WaitOpen("MainPanel", 60) && t.WaitUntil("the farm to start", FarmStarted);
         }});
    // Pop-ups have to be gone before the feature panels: a PictureStep would take one still open
    // for part of the screen to keep. Time advances by 3 first to let them appear.
    steps.push_back(
        {"the day's pop-ups, each pictured and closed", [](Tour& t) { return t.Advance(3, 0.1) && CloseBack(t); }});
    if (day == plan.sevenDaysEndedDay)
        steps.push_back(
            {"the eighth start: the seven-day activity has ended",
             [](Tour& t) {
                 // An empty slot means the feature is absent, so the step settles for a picture of
                 // the main screen.
                 if (!Game::SignPopupsSlot::Get()) {
                     t.Note(
                         "the seven-day activity is not in this build: the eighth start shows the "
                         "main screen only");
                     return t.Screenshot("EighthStart");
                 }
                 // The button stays; a tap says the activity is over and still shows the tasks.
                 const std::size_t toasts = t.Toasts().size();
                 if (!TapMain(t, "MainPanel/Root/Left/BtnSeven") || !t.WaitOpen("DailySignPanel") ||
                     !t.Screenshot("SevenDaysEnded"))
                     return false;
                 const std::vector<std::string> all = t.Toasts();
                 // Searches only past the number of toasts noted before the tap, so the same words
                 // shown earlier do not count.
                 if (std::find(all.begin() + static_cast<std::ptrdiff_t>(toasts), all.end(), "活动已结束") == all.end())
                     return t.Fail("the seven-day button did not say the activity has ended");
                 return CloseBack(t);
             },
             true});
    // The whole table on the panels day, the marked rows on the others.
    for (const PanelPicture& row : FeaturePanels())
        if (day == plan.panelsDay || row.everyDay) steps.push_back(PictureStep(row));
    if (!adverts)
        steps.push_back({"no advert fills: the diamond counter's plus shows the road without a video", [](Tour& t) {
                             const std::size_t toasts = t.Toasts().size();
                             if (!TapMain(t, "MainPanel/Root/Top/Diamond/BtnDiamond") ||
                                 !t.WaitOpen("TipsDiamondGet") || !t.Tap("TipsDiamondGet/Window/BtnGet") ||
                                 !t.Advance(1, 0.1) || !t.Screenshot("NoAdvert"))
                                 return false;
                             const std::vector<std::string> all = t.Toasts();
                             // Any new toast will do, whatever its words; the note keeps them for
                             // the reader.
                             if (all.size() == toasts) return t.Fail("no toast says there is no video");
                             t.Note("without an advert: \"" + all.back() + "\"");
                             return t.Advance(3, 0.1) && CloseTips(t);
                         }});
    if (day == plan.faultsDay) {
        using servers::Fault;
        using servers::FaultKind;
        // Captured by value in the steps below, which run after this block has ended.
        const std::string submit = Morvik::CreditHttpApiPath::MISSION_SUBMIT;
        steps.push_back({"the server loses its answer to a harvest's mission submit", [submit](Tour& t) {
                             return OnEmbedded(t, [&](App::EmbeddedCreditServer& credit) {
                                 // The fault is set before the harvest, so that it is in place
                                 // when the submit arrives. HarvestOnce then notes how the server
                                 // answered.
                                 credit.server().faults().Set(submit, Fault::Of(FaultKind::CloseConnection, 1));
                                 return HarvestOnce(t, credit);
                             });
                         }});
        steps.push_back({"the server answers a harvest's mission submit with 502", [submit](Tour& t) {
                             return OnEmbedded(t, [&](App::EmbeddedCreditServer& credit) {
                                 credit.server().faults().Set(submit, Fault::Status(502, 1));
                                 // HarvestOnce passes once a submit has arrived and the client is
                                 // idle; the status itself is noted, not judged. The 502 also
                                 // leaves an error line in the log, which WeekDayKnownErrors
                                 // accepts on this day.
                                 return HarvestOnce(t, credit);
                             });
                         }});
        steps.push_back({"the server restarts in the middle of the day; the next harvest is paid", [](Tour& t) {
                             return OnEmbedded(t, [&](App::EmbeddedCreditServer& credit) {
                                 std::string error;
                                 // The restart comes before HarvestOnce, which counts the logged
                                 // submits on entry, so its starting count is taken from the
                                 // server as it is after the restart.
                                 if (!credit.Restart(error))
                                     return t.Fail("the credit server did not restart: " + error);
                                 return HarvestOnce(t, credit);
                             });
                         }});
    }
    if (day == plan.withdrawalDay)
        steps.push_back(
            {"a withdrawal of 0.3元 by WeChat pay from the withdrawal panel (bound to WeChat at the first tap)",
             [](Tour& t) {
                 if (!TapMain(t, "MainPanel/Root/Top/BtnWithdraw") || !t.WaitOpen("WithdrawPanel")) return false;
                 // A reference, not a copy: the wait below has to see the id appear once the login
                 // has finished.
                 Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
                 if (account.wechatId.empty()) {
                     // A guest binds WeChat first: the tap starts the login and pays nothing.
                     if (!t.Tap("WithdrawPanel/Window/BtnWithdraw") || !t.WaitReal("the WeChat binding", [&] {
                             return !account.wechatId.empty() && engine::WebClient::get().pending() == 0;
                         }))
                         return false;
                 }
                 // Counted after the binding, so a toast from the login is not taken for the
                 // answer to the withdrawal.
                 const std::size_t toasts = t.Toasts().size();
                 // Waits for both a new toast and an idle client: a toast alone could come while a
                 // request is still under way, and an idle client alone could be seen before the
                 // answer is shown.
                 if (!t.Tap("WithdrawPanel/Window/BtnWithdraw") || !t.WaitReal("the withdrawal's answer", [&] {
                         return t.Toasts().size() > toasts && engine::WebClient::get().pending() == 0;
                     }))
                     return false;
                 t.Note("the withdrawal: \"" + t.Toasts().back() + "\"");
                 return t.Advance(2, 0.1) && t.Screenshot("Withdrawn") && CloseBack(t);
             }});
    if (day == plan.formWithdrawalDay)
        steps.push_back(
            {"a withdrawal of 5元 for seven login days, through the commit form (name, identity card, phone)",
             [](Tour& t) {
                 // The amount is picked first, then five frames pass before the withdraw button is
                 // tapped, and that tap must bring up the form.
                 if (!TapMain(t, "MainPanel/Root/Top/BtnWithdraw") || !t.WaitOpen("WithdrawPanel") ||
                     !t.Tap("WithdrawPanel/Window/RowNormal/Item0") || !t.Frames(5) ||
                     !t.Tap("WithdrawPanel/Window/BtnWithdraw") || !t.WaitOpen("CreditWithdrawCommitPanel"))
                     return false;
                 engine::GameObject* form = t.Find("CreditWithdrawCommitPanel");
                 // A made-up payee: the form sends it only in the request.
                 const std::pair<const char*, const char*> fields[] = {{"Window/Name/Input", "张三"},
                                                                       {"Window/ID/Input", "110101199003071234"},
                                                                       {"Window/Phone/Input", "13800138000"}};
                 // A missing node and a node without an input both end in the same failure, which
                 // names the path. The form itself may be null; then the first field reports it.
                 for (const auto& [path, value] : fields) {
                     engine::GameObject* node = form ? form->find_child(path) : nullptr;
                     auto* input = node ? node->get_component<engine::InputField>() : nullptr;
                     if (!input) return t.Fail(std::string("the commit form has no ") + path);
                     input->set_text(value);
                 }
                 const std::size_t toasts = t.Toasts().size();
                 // The form is pictured after filling and before the tap that sends it, while the
                 // values still stand in it.
                 if (!t.Screenshot("CommitForm") || !t.Tap("CreditWithdrawCommitPanel/Window/BtnWithdraw") ||
                     !t.WaitReal("the withdrawal's answer",
                                 [&] { return t.Toasts().size() > toasts && engine::WebClient::get().pending() == 0; }))
                     return false;
                 t.Note("the withdrawal through the form: \"" + t.Toasts().back() + "\"");
                 return t.Advance(2, 0.1) && t.Screenshot("FormWithdrawn") && CloseBack(t);
             },
             true});
    // The returned list lives until the loop ends, so its steps can be moved out rather than
    // copied.
    if (day == plan.outageDay)
        for (TourStep& step : OutageDaySteps()) steps.push_back(std::move(step));
    // Comes after the special steps, so Farm starts from whatever plots they left: ripe ones are
    // harvested, empty ones planted, and those still growing are ripened with the rest.
    steps.push_back({adverts ? "the farm: wheat in every empty plot, boosted and harvested"
                             : "the farm: wheat in every empty plot, grown on the clock and harvested",
                     [adverts](Tour& t) { return Farm(t, adverts); }});
    steps.push_back({"the farm at the end of the day",
                     [](Tour& t) { return t.Advance(2, 0.1) && t.Screenshot("Farm") && MainScreenClear(t); }});
    // Last, so that the harvests and withdrawals of the day are all in the balance it checks and
    // stores.
    steps.push_back(DayEndStep(day, plan));
    return steps;
}

std::vector<Allowance> WeekDrawNothing() {
    return {{"MaskPanel", "the dimming a credit panel opens under itself; the panel draws over it"}};
}

std::vector<Allowance> OtherServerKnownErrors() {
    // Allowance holds views, not strings, so the text must outlive the returned list; a literal
    // does.
    static constexpr std::string_view kReason =
        "the client's own line for a refusal of the settings' credit server; listed with the refusals";
    return {{"ladder mission fail ", kReason},
            {"ladder check fail ", kReason},
            {"ladder update progress fail ", kReason},
            {"master bind failed", kReason}};
}

std::vector<Allowance> WeekDayKnownErrors(int day, const WeekPlan& plan) {
    // The outage day's list stands in for the faults day's entry rather than joining it, so the
    // plan should keep the two days apart. On a day that is neither, no error line is accepted
    // from here.
    if (day == plan.outageDay) return OutageDayKnownErrors();
    if (day != plan.faultsDay) return {};
    return {
        {"submit: 502 >>> HTTP 502", "the faults day: the server's 502 to a mission submit"},
    };
}

}  // namespace Tallowin::Tour
