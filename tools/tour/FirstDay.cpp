#include "tools/tour/FirstDay.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CreditServerStart.h"
#include "engine/net/WebClient.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmMgr.h"
#include "game/orders/ChatData.h"
#include "game/orders/SkipSchemes.h"
#include "game/ui/chat/ChatRedPacketPanel.h"
#include "game/ui/chat/OrderGroupPanel.h"
#include "game/ui/rewards/FlotageCtrl.h"
#include "game/ui/rewards/FlowReward.h"
#include "game/ui/rewards/WinningTips.h"
#include "tools/tour/CreditCheck.h"

namespace Tallowin::Tour {
namespace {

// The credit server's answers to what the last tap sent have come (a paid
// mission brings its tip with the answer), and their tips have opened.
bool CreditAnswered(Tour& t) {
    return t.WaitUntil("the credit server's answers", [] { return engine::WebClient::get().pending() == 0; }) &&
           t.Frames(2);
}

using Game::ChatOrderDate;

// Pixels two boxes on the main screen may share: antialiased edges and outlines.
constexpr int kButtonSlack = 4;

}  // namespace

bool PlotIs(int index, eLandState state) {
    const Game::LandData* land = Game::FarmDataMgr::GetLandByIndex(index);
    return land && land->state() == state;
}

bool FarmStarted() {
    const Game::FarmMgr* farm = engine::GameObject::find_object_of_type<Game::FarmMgr>();
    return farm && farm->isInit();
}

// Waits, in frames of a tenth of a second, for a plot to reach a state.
bool WaitPlot(Tour& t, int index, eLandState state, double timeout) {
    static constexpr const char* kNames[] = {"locked", "unlockable", "empty", "growing", "ripe"};
    return t.WaitUntil(
        "plot " + std::to_string(index) + " to be " + kNames[static_cast<int>(state)],
        [=] { return PlotIs(index, state); }, timeout, 0.1);
}

bool HasWorm(int index) {
    const Game::LandData* land = Game::FarmDataMgr::GetLandByIndex(index);
    return land && land->isHasWorn;
}

namespace {

const ChatOrderDate* Chat() { return Game::ChatDataMgr::GetChatOrderDate(); }

int ChatCount() {
    const ChatOrderDate* chat = Chat();
    return chat ? static_cast<int>(chat->lstChatOrderDatas.size()) : 0;
}

// The newest message of the kind ("Order", "Pack"), or null.
const Game::ChatItemData* LastOfKind(std::string_view kind) {
    const ChatOrderDate* chat = Chat();
    if (!chat) return nullptr;
    for (auto it = chat->lstChatOrderDatas.rbegin(); it != chat->lstChatOrderDatas.rend(); ++it)
        if ((*it)->chatType == kind) return it->get();
    return nullptr;
}

// Follows the open chat until done holds: each message that comes on the way
// must come 0.75-0.8 s of game time after the one before (a frame later at most).
bool FollowChat(Tour& t, std::string_view what, const std::function<bool()>& done, double timeout = 20) {
    int count = ChatCount();
    double last = -1;  // when the last message came; -1: none seen yet
    std::string fault;
    const bool ok = t.WaitUntil(
        what,
        [&] {
            const int now = ChatCount();
            if (now != count) {
                const double at = t.runtime().clock().time();
                if (last >= 0 && now == count + 1) {
                    const double gap = at - last;
                    if (fault.empty() &&
                        (gap < Game::SKIP_DELAY_MIN - 1e-4 || gap > Game::SKIP_DELAY_MAX + 1.0 / 60 + 1e-4))
                        fault = "message " + std::to_string(now) + " came " + std::to_string(gap) +
                                " s after the one before";
                }
                last = at;
                count = now;
            }
            return done();
        },
        timeout);
    if (!ok) return false;
    return fault.empty() || t.Fail(fault);
}

Game::OrderGroupPanel* ChatPanel(Tour& t) {
    engine::GameObject* root = t.Find("OrderGroupPanel");
    return root ? root->get_component<Game::OrderGroupPanel>() : nullptr;
}

}  // namespace

// A tap on a part of the chat's guide slot (the last order or red packet laid out).
bool TapChatSlot(Tour& t, std::string_view part) {
    Game::OrderGroupPanel* chat = ChatPanel(t);
    if (!chat) return t.Fail("the chat is not open");
    engine::Transform* slot = chat->GetGuideOrderBtnTrans();
    if (!slot) return t.Fail("the chat has no order or red packet laid out");
    engine::GameObject* node = part.empty() ? &slot->game_object() : slot->game_object().find_child(part);
    return t.TapNode(node, "the chat's " + std::string(part.empty() ? "slot" : part));
}

// A tap on the farm as a player makes it: when the floating reward or the
// drifting object floats over the spot, once it has passed.
bool TapFarm(Tour& t, const std::string& id) {
    // What the credit server answered meanwhile (a paid mission's tip) lies over the farm until answered.
    if (!CreditAnswered(t) || (!t.OpenTips().empty() && !AnswerTips(t))) return false;
    if (!t.WaitUntil("the floating rewards to pass " + id,
                     [&] { return t.Over(id).find("GameScene/Rewards/") == std::string::npos; }))
        return false;
    return t.TapWorld(id);
}

// A tap on a button of the main screen, which the floating rewards may pass
// over (they take the taps there); once it is clear.
bool TapMain(Tour& t, const std::string& path) {
    engine::GameObject* root = t.Find("MainPanel");
    engine::GameObject* node = root ? root->find_child(path.substr(path.find('/') + 1)) : nullptr;
    if (!t.WaitUntil(
            "the way to " + path + " to clear", [&] { return !node || t.Tappable(node); }, 15, 0.1)) {
        (void)t.Tap(path);  // records what lies over it
        return false;
    }
    return t.Tap(path);
}

bool TapPlot(Tour& t, int index) { return TapFarm(t, "plot:" + std::to_string(index)); }

bool MainScreenClear(Tour& t) {
    std::vector<NamedBox> boxes;
    for (const char* panel : {"MainPanel", "CreditTopEntryPanel"}) {
        const engine::GameObject* root = t.Find(panel);
        if (!root) continue;
        std::vector<const engine::GameObject*> buttons;
        for (const engine::Button* button : root->get_components_in_children<engine::Button>())
            buttons.push_back(button->game_object());
        for (const engine::GameObject* button : buttons) {
            // A button inside another is part of that one's face.
            bool inner = false;
            for (const engine::GameObject* o = button->parent(); o && !inner; o = o->parent())
                inner = std::find(buttons.begin(), buttons.end(), o) != buttons.end();
            if (!inner) boxes.push_back({button->path(), t.DrawnBox(button)});
        }
    }
    boxes.push_back({"the barn", t.HouseBox()});
    if (std::optional<std::string> overlap = FirstOverlap(boxes, kButtonSlack))
        return t.Fail("on the main screen, " + *overlap);
    return true;
}

namespace {

// How a player answers each tip the day brings: the button tapped, or when
// that one is hidden, the other.
struct TipAnswer {
    std::string_view tip;
    std::string_view button;
    std::string_view otherwise;
};
constexpr TipAnswer kTipAnswers[] = {
    {"TipsRipePack", "Window/BtnAds", ""},            // the video pays the ripe red packet
    {"TipsWorm", "Window/BtnFree", "Window/BtnAds"},  // free once a day, then a video
    {"TipsDiamondGet", "Window/BtnGet", ""},          // out of diamonds: a video for more
    {"TipsDiamondReward", "Window/BtnOK", ""},
    {"TipsRandomReward", "Window/BtnAds", ""},  // the drifting object's reward, for a video
    // What the game's listener shows for the credit server's answers.
    {"TipsCash", "Window/BtnOk", ""},                // a mission the server paid
    {"TipsCommon", "Window/BtnOk", ""},              // a withdrawal the server accepted
    {"TipsWithdrawWarning", "Window/BtnClose", ""},  // a withdrawal over its limit
};
// Tips that come and go by themselves (a spinner, an input mask).
constexpr std::string_view kSelfClosingTips[] = {"TipsWaitting", "TipsMask"};

}  // namespace

bool SelfClosing(std::string_view tip) {
    for (std::string_view name : kSelfClosingTips)
        if (name == tip) return true;
    return false;
}

// The chat a finished order opens: its words followed up to the new red
// packet, which is opened and claimed; the bonus closed.
bool ClaimOrderRedPacket(Tour& t) {
    bool paid = false;
    return OpenOrderRedPacket(t, paid) && (paid || t.Fail("the order's red packet was not paid"));
}

bool OpenOrderRedPacket(Tour& t, bool& paid) {
    const Game::ChatItemData* before = LastOfKind("Pack");
    return t.WaitOpen("OrderGroupPanel") &&
           FollowChat(t, "the order's red packet",
                      [&] {
                          const Game::ChatItemData* pack = LastOfKind("Pack");
                          return pack && pack != before;
                      }) &&
           t.Advance(1, 0.1) && TapChatPacket(t, paid);
}

bool TapChatPacket(Tour& t, bool& paid) {
    const std::size_t toasts = t.Toasts().size();
    const auto failed = [&] {
        const std::vector<std::string> all = t.Toasts();
        return std::find(all.begin() + static_cast<std::ptrdiff_t>(toasts), all.end(),
                         Game::ChatRedPacketClaim::TOAST_FAILED) != all.end();
    };
    if (!TapChatSlot(t, "Pack") || !t.WaitOpen("ChatRedPacketPanel") || !t.Tap("ChatRedPacketPanel/Window/GetBtn") ||
        !t.WaitClosed("ChatRedPacketPanel") ||
        !t.WaitReal("the red packet's answer", [&] { return t.IsOpen("ChatRedBonusPanel") || failed(); }))
        return false;
    paid = !failed();
    // Unpaid, the packet stays in the chat to be opened again.
    if (!paid) return t.Tap("OrderGroupPanel/Window/Title/Close") && t.WaitClosed("OrderGroupPanel");
    return t.WaitOpenReal("ChatRedBonusPanel") && t.Tap("ChatRedBonusPanel/Window/CloseBtn") &&
           t.WaitClosed("ChatRedBonusPanel") && t.WaitClosed("OrderGroupPanel");
}

bool NoAdverts() { return Morvik::Settings::Get("ads_fill", "always") == "never"; }

// A player taps a video button again once the "loading" toast has passed: the tour waits for the video.
bool WaitVideo(Tour& t) {
    return t.WaitReal("a video to load", [] { return Morvik::CustomExtensions::IsAdReady("Reward0"); });
}

// Answers the tips on show, one after another, until none is left (an answer
// may bring the next); a tip the day does not expect fails the step.
namespace {

// Whether the credit client waits for an answer that may pay (and bring a tip).
bool CoinRequestsInFlight() {
    const Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::S();
    const Morvik::CreditHttpHandler* client = credit ? credit->httpHandler() : nullptr;
    return client && client->answerOrder().inFlight() > 0;
}

}  // namespace

bool AnswerTips(Tour& t) {
    if (!CreditAnswered(t)) return false;
    for (int answered = 0;; ++answered) {
        // The newest tip lies on top: the player answers that one first.
        std::string tip;
        const std::vector<std::string> open = t.OpenTips();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (!SelfClosing(*it)) {
                tip = *it;
                break;
            }
        if (tip.empty()) {
            // A paid red packet's cash tip comes with the credit server's answer, which a loaded machine
            // delays (while the server is away there is none to wait for).
            const bool away = t.credit() && !t.credit()->running();
            if (!away && CoinRequestsInFlight()) {
                if (!t.WaitReal("the credit server's answers", [] { return !CoinRequestsInFlight(); }) || !t.Frames(5))
                    return false;
                if (!t.OpenTips().empty()) continue;
            }
            return t.WaitUntil("the tips to finish", [&] { return t.OpenTips().empty(); });
        }
        if (answered == 8) return t.Fail("the tips keep coming: " + tip);
        const TipAnswer* answer = nullptr;
        for (const TipAnswer& a : kTipAnswers)
            if (a.tip == tip) answer = &a;
        if (!answer) return t.Fail("a tip the day does not expect: " + tip);
        if (!t.WaitOpen(tip)) return false;
        std::string_view button = answer->button;
        if (engine::GameObject* root = t.Find(tip); root && !answer->otherwise.empty()) {
            engine::GameObject* first = root->find_child(button);
            if (!first || !first->active_in_hierarchy()) button = answer->otherwise;
        }
        const bool video = button.find("Ads") != std::string_view::npos || tip == "TipsDiamondGet";
        // With no advert to fill a video, a player closes the offer.
        if (video && NoAdverts()) button = "Window/BtnClose";
        if (video && !NoAdverts() && !WaitVideo(t)) return false;
        if (!t.Tap(tip + "/" + std::string(button)) || !t.WaitClosed(tip)) return false;
    }
}

// A tap on a growing plot boosts it with diamonds; out of diamonds, the tip
// offers more for a video, and the next tap boosts.
bool Boost(Tour& t, int index) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!TapPlot(t, index)) return false;
        if (!t.Frames(10) || !CreditAnswered(t)) return false;
        if (PlotIs(index, eLandState::Ripe)) return true;
        if (t.OpenTips().empty()) break;
        if (!AnswerTips(t)) return false;
    }
    return WaitPlot(t, index, eLandState::Ripe, 2);
}

// A ripe plot harvested, and the tips the harvest brings answered.
bool Harvest(Tour& t, int index) {
    if (!TapPlot(t, index) || !WaitPlot(t, index, eLandState::Idle, 5) || !t.Frames(10) || !CreditAnswered(t) ||
        !AnswerTips(t))
        return false;
    // The day's fourth harvest opens the seven-day tasks; the player closes them.
    if (!t.IsOpen("DailySignPanel")) return true;
    return t.WaitOpen("DailySignPanel") && t.Tap("DailySignPanel/Window/BtnClose") && t.WaitClosed("DailySignPanel");
}

namespace {

// Wheat in every empty plot, then each boosted and harvested in turn, round
// after round, until one ripens with a worm (the tenth wheat does); its plot.
bool FarmUntilAWorm(Tour& t, int& wormy) {
    for (int round = 0; round < 3; ++round) {
        if (!TapPlot(t, 0) || !t.WaitOpen("CropsPanel")) return false;
        std::vector<int> planted;
        for (int i = 0; i < 9; ++i)
            if (PlotIs(i, eLandState::Idle)) planted.push_back(i);
        for (int i : planted)
            if (!t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") || !WaitPlot(t, i, eLandState::Grow, 5)) return false;
        if (!t.Tap("CropsPanel/Bar/BtnClose") || !t.WaitClosed("CropsPanel")) return false;
        for (int i : planted) {
            if (!Boost(t, i)) return false;
            if (HasWorm(i)) {
                wormy = i;
                return true;
            }
            if (!Harvest(t, i)) return false;
        }
    }
    return t.Fail("no worm came after three rounds of wheat");
}

}  // namespace

// One step a line: what a new player does, and what shows that it worked.
// The tutorial steers the first planting, the first order chat and the
// first harvest; the order's wheat then brings the chat's red packet.
std::vector<TourStep> FirstDaySteps() {
    return {
        {"the logo, the start-up and the main screen over the farm",
         [](Tour& t) { return t.WaitOpen("MainPanel", 60) && t.WaitUntil("the farm to start", FarmStarted); }},
        {"a new farm: four empty plots and one to unlock",
         [](Tour& t) {
             for (int i = 0; i < 4; ++i)
                 if (!PlotIs(i, eLandState::Idle)) return t.Fail("plot " + std::to_string(i) + " is not empty");
             return PlotIs(4, eLandState::CanUnLock) || t.Fail("plot 4 cannot be unlocked");
         }},
        {"the tutorial: plot 0 in the world mask's hole, the hand and the character's words",
         [](Tour& t) { return t.WaitOpen("HighlightWorldMaskPanel") && t.WaitOpen("GuideWordWorldPanel"); }},
        {"a tap in the hole opens the crops panel",
         [](Tour& t) { return t.TapWorld("plot:0", "HighlightWorldMaskPanel") && t.WaitOpen("CropsPanel"); }},
        {"the character's words over the seeds, then the hand on the wheat",
         [](Tour& t) { return t.WaitOpen("GuideWordsPanel") && t.WaitOpen("GuideHandPanel", 10); }},
        {"the wheat under the hand planted on plot 0; the tutorial closes the crops panel",
         [](Tour& t) {
             return t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") && WaitPlot(t, 0, eLandState::Grow, 5) &&
                    t.WaitClosed("CropsPanel") && t.WaitClosed("GuideHandPanel");
         }},
        {"the tutorial opens the order chat; its words come one by one up to the order, which is taken",
         [](Tour& t) {
             return t.WaitOpen("OrderGroupPanel") && FollowChat(t, "the order to be taken", [] {
                        const Game::ChatItemData* order = LastOfKind("Order");
                        return order && order->orderState != static_cast<int>(OrderState::UnGet);
                    });
         }},
        {"the order highlighted with the character's words; a tap on it closes the chat to grow the wheat",
         [](Tour& t) {
             return t.WaitOpen("GuideWordsPanel") && TapChatSlot(t, "Order/Btn") && t.WaitClosed("OrderGroupPanel");
         }},
        {"the order widget opens the order info panel",
         [](Tour& t) {
             return TapMain(t, "MainPanel/Root/Bottom/Orders/Content/BtnOk") && t.WaitOpen("OrderInfoPanel") &&
                    t.Tap("OrderInfoPanel/Window/BtnClose") && t.WaitClosed("OrderInfoPanel");
         }},
        {"unlock plot 4 by watching a video",
         [](Tour& t) { return WaitVideo(t) && t.TapWorld("plot:4") && WaitPlot(t, 4, eLandState::Idle, 10); }},
        {"boost the tutorial's wheat with diamonds: ripe at once", [](Tour& t) { return Boost(t, 0); }},
        {"the tutorial highlights the ripe wheat; a tap in the hole harvests it",
         [](Tour& t) {
             return t.WaitOpen("HighlightWorldMaskPanel") && t.WaitOpen("GuideWordWorldPanel") &&
                    t.TapWorld("plot:0", "HighlightWorldMaskPanel") && WaitPlot(t, 0, eLandState::Idle, 5);
         }},
        {"the tutorial's words by the farm house",
         [](Tour& t) {
             return t.WaitUntil(
                        "the tutorial's words by the farm house",
                        [&] { return t.IsOpen("GuideWordWorldPanel") && !t.IsOpen("HighlightWorldMaskPanel"); }) &&
                    t.WaitOpen("GuideWordWorldPanel") && t.WaitClosed("GuideWordWorldPanel", 15);
         }},
        {"an empty plot opens the crops panel",
         [](Tour& t) { return t.TapWorld("plot:1") && t.WaitOpen("CropsPanel"); }},
        {"plant a carrot and a wheat",
         [](Tour& t) {
             return t.Tap("CropsPanel/Bar/Scroll/Items/Crop2") && WaitPlot(t, 0, eLandState::Grow, 5) &&
                    t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") && WaitPlot(t, 1, eLandState::Grow, 5);
         }},
        {"close the crops panel",
         [](Tour& t) { return t.Tap("CropsPanel/Bar/BtnClose") && t.WaitClosed("CropsPanel"); }},
        {"the growing carrot after ten seconds", [](Tour& t) { return t.Advance(10, 0.1) && t.Screenshot("Growing"); }},
        {"boost the carrot with diamonds: ripe at once", [](Tour& t) { return Boost(t, 0); }},
        {"the wheat grows to ripe on the clock", [](Tour& t) { return WaitPlot(t, 1, eLandState::Ripe, 120); }},
        {"the farm with two ripe plots", [](Tour& t) { return t.Frames(30) && t.Screenshot("Ripe"); }},
        {"harvest the carrot", [](Tour& t) { return Harvest(t, 0); }},
        {"the wheat completes the order: its harvest opens the chat",
         [](Tour& t) {
             return t.TapWorld("plot:1") && WaitPlot(t, 1, eLandState::Idle, 5) && t.WaitOpen("OrderGroupPanel");
         }},
        {"the chat's words come one by one up to the red packet",
         [](Tour& t) { return FollowChat(t, "the red packet", [] { return LastOfKind("Pack") != nullptr; }); }},
        {"the tutorial highlights the red packet; a tap opens it",
         [](Tour& t) {
             return t.WaitOpen("GuideWordsPanel") && TapChatSlot(t, "Pack") && t.WaitOpen("ChatRedPacketPanel");
         }},
        {"the red packet's button claims it: the chat closes and the bonus shows the cash",
         [](Tour& t) {
             return t.Tap("ChatRedPacketPanel/Window/GetBtn") && t.WaitClosed("ChatRedPacketPanel") &&
                    t.WaitOpenReal("ChatRedBonusPanel") &&
                    (!t.IsOpen("OrderGroupPanel") || t.Fail("the chat is still open"));
         }},
        {"close the bonus",
         [](Tour& t) { return t.Tap("ChatRedBonusPanel/Window/CloseBtn") && t.WaitClosed("ChatRedBonusPanel"); }},
        {"the tutorial is over: the apprentice network's dialog invites once; close it",
         [](Tour& t) {
             if (!t.Frames(10)) return false;
             if (!t.IsOpen("TongDialogPanel")) {
                 t.Note("the apprentice network is switched off: no dialog");
                 return true;
             }
             return t.WaitOpen("TongDialogPanel") && t.Tap("TongDialogPanel/Window/BtnClose") &&
                    t.WaitClosed("TongDialogPanel");
         }},
        {"the harvest flies to the farm house", [](Tour& t) { return t.Advance(3, 0.1); }},
        {"the warehouse lists the harvest",
         [](Tour& t) { return TapFarm(t, "house") && t.WaitOpen("WareHousePanel"); }},
        {"close the warehouse",
         [](Tour& t) { return t.Tap("WareHousePanel/Window/BtnClose") && t.WaitClosed("WareHousePanel"); }},
        {"wheat, boosted and harvested, until a worm comes",
         [](Tour& t) {
             int wormy = -1;
             if (!FarmUntilAWorm(t, wormy)) return false;
             // A tap asks for the worm tip and leaves the crop; the tip's free
             // answer chases the worm off, and the next tap harvests.
             const std::string plot = "plot:" + std::to_string(wormy);
             return t.Advance(1, 0.1) && t.Screenshot("Worm") && TapFarm(t, plot) && t.WaitOpen("TipsWorm") &&
                    (PlotIs(wormy, eLandState::Ripe) || t.Fail("the plot with a worm was harvested")) &&
                    AnswerTips(t) && (!HasWorm(wormy) || t.Fail("the worm is still there")) && Harvest(t, wormy);
         }},
        {"the boost button offers to speed up every crop; a video boosts them all",
         [](Tour& t) {
             return TapMain(t, "MainPanel/Root/Bottom/BtnBoost") && t.WaitOpen("TipsBoost") && WaitVideo(t) &&
                    t.Tap("TipsBoost/Window/NoDiamond/BtnHire") && t.WaitClosed("TipsBoost") &&
                    t.WaitUntil("every planted crop to ripen", [] {
                        for (int i = 0; i < 9; ++i)
                            if (PlotIs(i, eLandState::Grow)) return false;
                        return true;
                    });
         }},
        {"the diamond counter's plus: a video for diamonds, then the reward",
         [](Tour& t) {
             return TapMain(t, "MainPanel/Root/Top/Diamond/BtnDiamond") && t.WaitOpen("TipsDiamondGet") &&
                    AnswerTips(t);
         }},
        {"the chat button opens the chat: the next order comes and is taken",
         [](Tour& t) {
             return TapMain(t, "MainPanel/Root/Bottom/BtnRootChat") && t.WaitOpen("OrderGroupPanel") &&
                    FollowChat(t, "the next order to be taken", [] {
                        const Game::ChatItemData* order = LastOfKind("Order");
                        return order && order->orderState != static_cast<int>(OrderState::UnGet);
                    });
         }},
        {"the chat's close button closes it",
         [](Tour& t) { return t.Tap("OrderGroupPanel/Window/Title/Close") && t.WaitClosed("OrderGroupPanel"); }},
        {"a floating reward rises over the farm; a tap takes it",
         [](Tour& t) {
             Game::FlowCtrl* flow = engine::GameObject::find_object_of_type<Game::FlowCtrl>();
             if (!flow) return t.Fail("the main screen has no floating reward");
             auto button = [&]() -> engine::GameObject* {
                 Game::FlowGo* view = flow->m_FlowGO.get();
                 return view && view->btnBg ? view->btnBg->game_object() : nullptr;
             };
             if (!t.WaitUntil(
                     "a floating reward", [&] { return flow->showing(); }, 70, 0.1) ||
                 !t.WaitUntil(
                     "the floating reward to rise into reach", [&] { return t.Tappable(button()); }, 30, 0.1) ||
                 !t.Advance(6, 0.1) || !t.Screenshot("FloatingReward"))
                 return false;
             return t.TapNode(button(), "the floating reward") &&
                    t.WaitUntil("the floating reward to go", [&] { return !flow->showing(); }) && t.Frames(30) &&
                    AnswerTips(t);
         }},
        {"the drifting object over the farm: a tap offers a reward, and its video pays diamonds",
         [](Tour& t) {
             Game::FlotageCtrl* drift = engine::GameObject::find_object_of_type<Game::FlotageCtrl>();
             if (!drift) return t.Fail("the farm has no drifting object");
             auto button = [&]() -> engine::GameObject* {
                 return drift->m_BtnRocket ? drift->m_BtnRocket->game_object() : nullptr;
             };
             return t.WaitUntil(
                        "the drifting object to come by", [&] { return t.Tappable(button()); }, 60, 0.1) &&
                    t.Advance(2, 0.1) && t.Screenshot("DriftingObject") && t.TapNode(button(), "the drifting object") &&
                    t.WaitOpen("TipsRandomReward") && AnswerTips(t);
         }},
        {"the winnings marquee scrolls a line",
         [](Tour& t) {
             Game::WinningTips* marquee = engine::GameObject::find_object_of_type<Game::WinningTips>();
             if (!marquee) return t.Fail("the main screen has no marquee");
             auto scrolling = [&] {
                 engine::Image* bg = marquee->m_bg.get();
                 return bg && bg->game_object()->active_in_hierarchy() && !marquee->moveItems().empty() &&
                        marquee->moveItems().front();
             };
             if (!t.WaitUntil("the marquee to scroll", scrolling, 70, 0.1) || !t.Advance(2)) return false;
             if (!scrolling()) return t.Fail("the marquee stopped within two seconds");
             const float x = marquee->moveItems().front()->transform().local_position().x;
             if (!t.Advance(1) || !t.Screenshot("Marquee")) return false;
             return marquee->moveItems().front()->transform().local_position().x < x - 1 ||
                    t.Fail("the marquee's line does not move");
         }},
        {"the farm at the end of the day",
         [](Tour& t) { return t.Advance(2, 0.1) && t.Screenshot("Farm") && MainScreenClear(t); }},
        {"the cash the main panel shows is the credit server's balance, what the day's missions paid",
         [](Tour& t) { return CheckCreditBalance(t); }},
    };
}

std::vector<Allowance> FirstDayKnownErrors() { return {}; }

std::vector<Allowance> FirstDayDrawNothing() {
    return {
        {"TipsPanel", "it hosts the tip pop-ups and draws only through them"},
        {"WorldUIPanel", "the world-space layer over the farm: it draws only its pop-up numbers"},
        {"TipsMask", "an invisible mask that holds the input while a tip works"},
        {"WaitUIMaskPanel", "the tutorial's invisible mask that holds the input while a step waits"},
        {"HighlightMaskPanel2", "the tutorial's dimming with a hole; the node it highlights stays in its own panel"},
        {"CreditTopEntryPanel",
         "the hub's button hides while a panel, a tip or the tutorial lies over the main screen"},
        // Pictured only when the stand-in's answer comes late (a loaded machine); its spinner draws while it waits.
        {"AdDisplayer", "the host of a playing advert, which the mediation SDK draws over it (headless: none)"},
    };
}

}  // namespace Tallowin::Tour
