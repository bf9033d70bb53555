#include "tools/soak/Soak.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CreditServerStart.h"
#include "bridges/AnalyticsBridges.h"
#include "bridges/DesktopBridges.h"
#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/farm/FarmData.h"
#include "game/features/online/OnlineData.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"
#include "game/ui/chat/OrderGroupPanel.h"
#include "game/ui/rewards/FlotageCtrl.h"
#include "game/ui/rewards/FlowReward.h"
#include "servers/credit/CreditServer.h"
#include "tools/soak/SoakChecks.h"
#include "tools/tour/CreditCheck.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"
#include "tools/tour/Week.h"

namespace Tallowin::Soak {
namespace {

namespace tour = Tallowin::Tour;
using tour::PlotsIn;
using tour::Tour;

constexpr const char* kVideoInterface = "Reward0";
constexpr int kPlots = 9;
constexpr int kLineMinutes = 10;
// The measures that must stay flat are compared with the line at this minute.
constexpr int kSettledMinute = 10;
constexpr double kFlatTolerance = 0.05;
// How often the player taps the scheduled video buttons, in game seconds.
constexpr double kBoostEvery = 150;
constexpr double kHubEvery = 240;
constexpr double kOnlineEvery = 180;
// The rest before each line: longer than the ad handlers' back-off after a failure.
constexpr double kRestSeconds = 60;

// The display the game's adverts go through, counting the requests and their answers.
class RecordingDisplay final : public Morvik::IAdDisplayService, public std::enable_shared_from_this<RecordingDisplay> {
public:
    explicit RecordingDisplay(std::shared_ptr<Morvik::IAdDisplayService> inner) : m_Inner(std::move(inner)) {}

    bool IsAdReady(const std::string& adInterface) override { return m_Inner->IsAdReady(adInterface); }
    bool HasPlacement(const std::string& placementId) override { return m_Inner->HasPlacement(placementId); }
    bool IsTimeShowAble(const std::string& placementId) override { return m_Inner->IsTimeShowAble(placementId); }
    bool IsPlacementAdReady(const std::string& placementId, int index) override {
        return m_Inner->IsPlacementAdReady(placementId, index);
    }
    void Show(Morvik::AdDisplayRequest request, const std::string& tag) override {
        ++m_Requests;
        // A request without a callback stays so: the display keeps no transaction id for it.
        if (!request.onAdShowResult) {
            m_Inner->Show(std::move(request), tag);
            return;
        }
        Morvik::AdShowResultCallback caller = std::move(request.onAdShowResult);
        std::weak_ptr<RecordingDisplay> weak = weak_from_this();
        request.onAdShowResult = [weak, caller](bool shown, bool rewarded, bool clicked, std::string rewardId,
                                                std::string tid) {
            if (auto self = weak.lock()) {
                ++self->m_Answers;
                self->m_LastShown = shown;
                self->m_LastRewarded = rewarded;
            }
            caller(shown, rewarded, clicked, std::move(rewardId), std::move(tid));
        };
        m_Inner->Show(std::move(request), tag);
    }
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) override {
        m_Inner->PlayInter(tag, inter, placementId);
    }
    std::string GetChannel() override { return m_Inner->GetChannel(); }
    void BindMixView(std::uint64_t viewId, const std::string& placementId) override {
        m_Inner->BindMixView(viewId, placementId);
    }
    void ShowMixView(std::uint64_t viewId, int x, int y) override { m_Inner->ShowMixView(viewId, x, y); }
    void HideMixView(std::uint64_t viewId) override { m_Inner->HideMixView(viewId); }

    const std::shared_ptr<Morvik::IAdDisplayService>& inner() const { return m_Inner; }
    int requests() const { return m_Requests; }
    int answers() const { return m_Answers; }
    bool lastShown() const { return m_LastShown; }
    bool lastRewarded() const { return m_LastRewarded; }

private:
    std::shared_ptr<Morvik::IAdDisplayService> m_Inner;
    int m_Requests = 0;
    int m_Answers = 0;
    bool m_LastShown = false;
    bool m_LastRewarded = false;
};

// Counts the interstitials the SDK shows (it reports on its own thread).
class InterstitialCounter final : public Morvik::IMediationTrackListener {
public:
    void OnTrack(Morvik::MediationTrackEvent event, const Morvik::MediationAdEvent& ad) override {
        if (event == Morvik::MediationTrackEvent::AdShown &&
            ad.lineItem.adType == Morvik::MediationLineItemType::Interstitial)
            ++m_Shown;
    }
    int shown() const { return m_Shown.load(); }

private:
    std::atomic<int> m_Shown{0};
};

template <typename Sdk, typename Slot>
void ClearLog() {
    if (auto sdk = std::dynamic_pointer_cast<Sdk>(Morvik::ServiceSlot<Slot>::Get())) sdk->log.Clear();
}

// The stand-ins' records of the calls they received and the embedded credit
// server's of its requests, which the SDKs and the server they stand for keep
// outside the game: emptied before the memory is read.
void ClearRecords(Tour& t) {
    if (bridges::DesktopBridges* desktop = t.desktop(); desktop && desktop->mediation) desktop->mediation->ClearCalls();
    if (App::EmbeddedCreditServer* credit = t.credit()) credit->server().requests().Clear();
    ClearLog<bridges::DesktopAppsFlyerSdk, Morvik::IAppsFlyerSdk>();
    ClearLog<bridges::DesktopGASdk, Morvik::IGASdk>();
    ClearLog<bridges::DesktopTalkingDataSdk, Morvik::ITalkingDataSdk>();
    ClearLog<bridges::DesktopUmengSdk, Morvik::IUmengSdk>();
    ClearLog<bridges::DesktopGDTAction, Morvik::IGDTActionInstance>();
    ClearLog<bridges::DesktopGDTAdSdk, Morvik::IGDTAdSdkInstance>();
    ClearLog<bridges::DesktopRangersClient, Morvik::IRangersClient>();
    if (auto embed =
            std::dynamic_pointer_cast<bridges::DesktopEmbedSdk>(Morvik::ServiceSlot<Morvik::IEmbedSdkClient>::Get())) {
        embed->log.Clear();
        embed->reported.Clear();
    }
}

long MemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

const Game::ChatItemData* NewestMessage() {
    const Game::ChatOrderDate* chat = Game::ChatDataMgr::GetChatOrderDate();
    return chat && !chat->lstChatOrderDatas.empty() ? chat->lstChatOrderDatas.back().get() : nullptr;
}

const Game::ChatItemData* NewestOrder() {
    const Game::ChatOrderDate* chat = Game::ChatDataMgr::GetChatOrderDate();
    if (!chat) return nullptr;
    for (auto it = chat->lstChatOrderDatas.rbegin(); it != chat->lstChatOrderDatas.rend(); ++it)
        if ((*it)->chatType == "Order") return it->get();
    return nullptr;
}

// The first crop the current order is still short of, counting what grows; wheat when it is short of none.
int CropToPlant() {
    const Game::OrdersData* orders = Game::OrdersDataMgr::data();
    if (!orders) return 1;
    for (const auto& line : orders->lstCurOrderData) {
        if (!line) continue;
        const Game::CropData* crop = Game::FarmDataMgr::GetCropByKey(line->cropId);
        int have = crop ? crop->surplusReapSum : 0;
        for (int i = 0; i < kPlots; ++i) {
            const Game::LandData* land = Game::FarmDataMgr::GetLandByIndex(i);
            if (land && land->cropId == line->cropId &&
                (land->state() == eLandState::Grow || land->state() == eLandState::Ripe))
                ++have;
        }
        if (have < line->targetSum) return line->cropId;
    }
    return 1;
}

// Beside the main screen's hosts: the toasts, which go by themselves.
bool Stays(std::string_view panel) { return panel == "FloatMessagePanel"; }

// The countdowns that come and go with the farm's state: one a second for
// each growing plot, one for the online red packet counting down.
int CountdownTimers() {
    int countdowns = static_cast<int>(PlotsIn(eLandState::Grow).size());
    if (Game::OnlineRewardData* rewards = Game::OnlineDataMgr::GetRewardData())
        for (int box = 0; box < 4; ++box)
            if (Game::OnlineRewardDataItem* item = rewards->GetOnlineRewardData(box); item && item->IsCounting())
                ++countdowns;
    return countdowns;
}

class Soak {
public:
    Soak(Tour& t, const SoakOptions& options, std::ostream& out) : m_T(t), m_Options(options), m_Out(out) {}

    bool Start();
    // Every window of ten minutes played and its line written; false when a step failed.
    bool Play();
    // The display and the tracker taken out again; the checks' problems.
    std::vector<std::string> Finish();
    const std::vector<SoakLine>& lines() const { return m_Lines; }

private:
    double Now() const { return m_T.runtime().clock().time(); }
    // Steps frames until done holds or seconds have passed; whether it holds. Never a failure.
    bool Within(double seconds, const std::function<bool()>& done);
    void OnFrame();

    // The player asks for a video by tap; what names the button.
    bool Ask(const std::string& what, const std::function<bool()>& tap);
    bool AskByTap(const std::string& path) {
        return Ask(path, [this, path] { return Tap(path); });
    }
    // A tap on a node of an open panel or tip once nothing floats over it (the
    // floating reward and the drifting object pass over the panels).
    bool Tap(const std::string& path);
    bool TapClear(engine::GameObject* node, const std::string& what);
    bool Round();
    // The chat is followed to its end, any other panel that opened by itself
    // closed as a player closes it, then the tips answered.
    bool Settle();
    bool Tips();
    // The tip on top (the newest on show of those that do not go by themselves).
    struct ShownTip {
        std::string name;
        engine::Ref<engine::GameObject> root;
    };
    std::optional<ShownTip> TopTip();
    bool Harvest();
    bool Plant();
    bool Unlock();
    bool BoostOne();
    bool BoostAll();
    bool Hub();
    bool Online();
    bool FloatingReward();
    bool Drifting();
    bool Orders();
    // Closes what is open over the main screen, then writes the line of the minute.
    bool Line(int minute);

    Tour& m_T;
    SoakOptions m_Options;
    std::ostream& m_Out;
    std::shared_ptr<bridges::DesktopMediationSdk> m_Sdk;
    std::shared_ptr<RecordingDisplay> m_Display;
    std::shared_ptr<InterstitialCounter> m_Inters = std::make_shared<InterstitialCounter>();
    ReadyWatch m_Watch{static_cast<double>(Morvik::AdLoadSettings::AD_FAILED_WAIT_DURATION)};
    std::vector<std::string> m_Units;
    std::vector<SoakLine> m_Lines;
    std::vector<std::string> m_AskProblems;
    int m_Retapped = 0;                  // taps on an empty plot that opened nothing
    std::set<std::string> m_SelfOpened;  // the panels that opened by themselves, noted once
    std::set<std::string> m_Declined;    // the toasts of buttons that played no video, noted once
    SoakLine m_Window;                   // the counts of the ten minutes under way
    int m_IntersAtLine = 0;
    int m_RefusedAtLine = 0;
    double m_NextBoost = 0, m_NextHub = 0, m_NextOnline = 0;
};

bool Soak::Start() {
    bridges::DesktopBridges* desktop = m_T.desktop();
    if (!desktop || !desktop->mediation) return m_T.Fail("the game has no mediation stand-in");
    m_Sdk = desktop->mediation;
    m_Sdk->SetFillSeed(m_Options.seed);
    // The tutorial waits for its videos as a player does: every load fills until it is over.
    m_Sdk->SetFill("always");
    m_Sdk->AddTrackListener(m_Inters);
    auto inner = Morvik::AdDisplayService::Get();
    if (!inner) return m_T.Fail("the game has no ad display");
    m_Display = std::make_shared<RecordingDisplay>(inner);
    Morvik::AdDisplayService::Install(m_Display);
    m_T.SetFrameHook([this] { OnFrame(); });
    return true;
}

std::vector<std::string> Soak::Finish() {
    m_T.SetFrameHook({});
    if (m_Sdk) m_Sdk->RemoveTrackListener(m_Inters.get());
    if (m_Display) {
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::AdDisplayService::Install(m_Display->inner());
    }
    if (m_Retapped > 0)
        m_T.Note("the soak: " + std::to_string(m_Retapped) + " taps on an empty plot opened no seeds; tapped again");
    std::vector<std::string> problems = m_AskProblems;
    for (const std::string& p : m_Watch.problems()) problems.push_back(p);
    for (const std::string& p : FlatProblems(m_Lines, kSettledMinute, kFlatTolerance)) problems.push_back(p);
    return problems;
}

void Soak::OnFrame() {
    if (!m_Sdk) return;
    const double now = Now();
    if (m_Units.empty())
        for (const auto& row : Morvik::TDAdConfigTable::dataList())
            if (row && !row->unitID().empty()) m_Units.push_back(row->unitID());
    for (const std::string& unit : m_Units) {
        const bridges::MediationLoadCounts counts = m_Sdk->LoadCounts(unit);
        if (counts.filled + counts.refused == 0) continue;  // never answered: not asked for yet
        bool ready = false;
        for (const auto& ad : m_Sdk->Ads(unit)) ready = ready || ad->IsReady();
        m_Watch.Sample(unit, now, ready, counts.refused);
    }
}

bool Soak::Within(double seconds, const std::function<bool()>& done) {
    const double end = Now() + seconds;
    while (!done()) {
        if (Now() >= end) return false;
        m_T.Frames(1);
    }
    return true;
}

bool Soak::Tap(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = m_T.Find(path.substr(0, slash));
    engine::GameObject* node = root && slash != std::string::npos ? root->find_child(path.substr(slash + 1)) : root;
    (void)Within(15, [&] { return m_T.Tappable(node); });
    return m_T.Tap(path);
}

bool Soak::TapClear(engine::GameObject* node, const std::string& what) {
    (void)Within(15, [&] { return m_T.Tappable(node); });
    return m_T.TapNode(node, what);
}

bool Soak::Ask(const std::string& what, const std::function<bool()>& tap) {
    const bool ready = Morvik::CustomExtensions::IsAdReady(kVideoInterface);
    const int requests = m_Display->requests();
    const int answers = m_Display->answers();
    const std::size_t toasts = m_T.Toasts().size();
    if (!tap()) return false;
    // The display hears of it at once, or after the panel's closing animation.
    (void)Within(2, [&] { return m_Display->requests() > requests || m_T.Toasts().size() > toasts; });
    if (m_Display->requests() == requests) {
        const std::vector<std::string> all = m_T.Toasts();
        if (ready && all.size() > toasts) {
            // The button said why it plays nothing (a daily limit): no video was asked.
            if (m_Declined.insert(what + ": " + all.back()).second)
                m_T.Note("the soak: " + what + " played no video: \"" + all.back() + "\"");
            return true;
        }
        ++m_Window.asked;
        if (ready)
            m_AskProblems.push_back("minute " + std::to_string(static_cast<int>(Now() / 60)) + ": " + what +
                                    " was tapped while " + kVideoInterface + " was ready, and no video was asked for");
        return true;
    }
    ++m_Window.asked;
    if (!Within(60, [&] { return m_Display->answers() > answers; }))
        return m_T.Fail("the video of " + what + " was never answered");
    if (m_Display->lastShown()) ++m_Window.shown;
    if (m_Display->lastShown() && m_Display->lastRewarded()) ++m_Window.rewarded;
    if (ready && !m_Display->lastShown())
        m_AskProblems.push_back("minute " + std::to_string(static_cast<int>(Now() / 60)) + ": the video of " + what +
                                " was asked for while " + kVideoInterface + " was ready, and not shown");
    return m_T.Frames(10);
}

std::optional<Soak::ShownTip> Soak::TopTip() {
    engine::GameObject* host = m_T.Find("TipsPanel");
    if (!host) return std::nullopt;
    // Tips of one kind may stand over one another: the one on top takes the taps.
    std::optional<ShownTip> top, reachable;
    for (Game::TipsBase* tip : host->get_components_in_children<Game::TipsBase>()) {
        const std::string name = Game::TipsMgr::GetNameByType(tip->TipsItemType());
        engine::GameObject* root = tip->game_object();
        if (tour::SelfClosing(name) || !root->active_in_hierarchy()) continue;
        top = ShownTip{name, engine::Ref<engine::GameObject>(root)};
        if (engine::GameObject* close = root->find_child("Window/BtnClose"); close && m_T.Tappable(close))
            reachable = top;
    }
    return reachable ? reachable : top;
}

// Every tip on show answered as a player answers it, the one on top first:
// its video, its free answer, its reward; a tip still open after its answer
// (no video was ready) closed by its close button.
bool Soak::Tips() {
    for (int answered = 0; answered < 12; ++answered) {
        const std::optional<ShownTip> tip = TopTip();
        if (!tip) return m_T.WaitUntil("the tips to finish", [&] { return m_T.OpenTips().empty(); });
        if (!m_T.WaitOpen(tip->name)) return false;
        auto node = [&](const char* path) -> engine::GameObject* {
            engine::GameObject* root = tip->root.get();
            return root ? root->find_child(path) : nullptr;
        };
        auto shown = [&](const char* path) { return node(path) && node(path)->active_in_hierarchy(); };
        auto answer = [&](const char* path) { return TapClear(node(path), tip->name + "/" + path); };
        auto video = [&](const char* path) { return Ask(tip->name + "/" + path, [&] { return answer(path); }); };
        bool ok = true;
        if (tip->name == "TipsWorm" && shown("Window/BtnFree"))
            ok = answer("Window/BtnFree");
        else if (tip->name == "TipsRipePack" || tip->name == "TipsWorm" || tip->name == "TipsRandomReward")
            ok = video("Window/BtnAds");
        else if (tip->name == "TipsDiamondGet")
            ok = video("Window/BtnGet");
        else if (tip->name == "TipsBoost" && shown("Window/NoDiamond/BtnHire"))
            ok = video("Window/NoDiamond/BtnHire");
        else if (tip->name == "TipsDiamondReward")
            ok = answer("Window/BtnOK");
        if (!ok || !m_T.Frames(20)) return false;
        auto gone = [&] {
            engine::GameObject* root = tip->root.get();
            return !root || !root->active_in_hierarchy();
        };
        if (gone() || Within(1, gone)) continue;
        if (!shown("Window/BtnClose")) return m_T.Fail("the tip " + tip->name + " has no close button");
        if (!answer("Window/BtnClose")) return false;
        if (!Within(3, gone)) return m_T.Fail("the tip " + tip->name + " did not close");
    }
    return m_T.Fail("the tips keep coming");
}

bool Soak::Settle() {
    for (int settled = 0; settled < 12; ++settled) {
        std::string top;
        const std::vector<std::string> open = m_T.OpenPanels();
        for (auto it = open.rbegin(); it != open.rend() && top.empty(); ++it)
            if (!tour::IsHost(*it) && !Stays(*it)) top = *it;
        if (top.empty()) return Tips();
        if (top == "OrderGroupPanel") {
            if (!Orders()) return false;
            continue;
        }
        // One on its way out (a closing animation) is left to go.
        if (Within(1.5, [&] { return !m_T.IsOpen(top); })) continue;
        if (m_SelfOpened.insert(top).second) m_T.Note("the soak: " + top + " opened by itself; closed");
        if (!m_T.WaitOpen(top) || !tour::CloseAsAPlayer(m_T, top)) return false;
    }
    return m_T.Fail("the panels keep opening");
}

bool Soak::Harvest() {
    for (int i : PlotsIn(eLandState::Ripe)) {
        if (tour::HasWorm(i) && !(tour::TapPlot(m_T, i) && m_T.WaitOpen("TipsWorm") && Tips())) return false;
        // A worm whose video did not play stays: the plot waits for the next round.
        if (!tour::PlotIs(i, eLandState::Ripe) || tour::HasWorm(i)) continue;
        if (!tour::TapPlot(m_T, i)) return false;
        // A plot that turned ripe this very moment may not take the first tap.
        if (!Within(3, [i] { return !tour::PlotIs(i, eLandState::Ripe); }) && !tour::TapPlot(m_T, i)) return false;
        // The harvest that completes the order opens the chat with its red packet.
        if (!tour::WaitPlot(m_T, i, eLandState::Idle, 5) || !m_T.Frames(10) || !Settle()) return false;
    }
    return true;
}

bool Soak::Plant() {
    const std::vector<int> empty = PlotsIn(eLandState::Idle);
    if (empty.empty()) return true;
    // A tap the farm did not take (the camera still moving) is tapped again, as a player does.
    bool opened = false;
    for (int tap = 0; tap < 3 && !opened; ++tap) {
        if (!tour::TapPlot(m_T, empty.front())) return false;
        opened = Within(3, [&] { return m_T.IsOpen("CropsPanel"); });
        if (!opened) ++m_Retapped;
    }
    if (!opened) return m_T.Fail("three taps on empty plot " + std::to_string(empty.front()) + " opened no seeds");
    if (!m_T.WaitOpen("CropsPanel")) return false;
    auto item = [&](int crop) -> engine::GameObject* {
        engine::GameObject* panel = m_T.Find("CropsPanel");
        return panel ? panel->find_child("Bar/Scroll/Items/Crop" + std::to_string(crop)) : nullptr;
    };
    // The seeds lie in a row wider than the screen: the player swipes it until the seed shows.
    auto bringIntoView = [&](int crop) {
        engine::GameObject* panel = m_T.Find("CropsPanel");
        engine::GameObject* bar = panel ? panel->find_child("Bar/Scroll") : nullptr;
        auto* scroll = bar ? bar->get_component<engine::ScrollRect>() : nullptr;
        for (float at : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            if (m_T.Tappable(item(crop)) || !scroll) break;
            scroll->set_horizontal_normalized_position(at);
            m_T.Frames(2);
        }
        return m_T.Tappable(item(crop));
    };
    for (int i : empty) {
        // What the order lacks, when its seed sows (a locked one does not); otherwise wheat, the first seed.
        bool sown = false;
        for (int crop : {CropToPlant(), 1}) {
            if (sown || !bringIntoView(crop)) continue;
            if (!TapClear(item(crop), "the seed of crop " + std::to_string(crop))) return false;
            sown = Within(3, [i] { return tour::PlotIs(i, eLandState::Grow); });
        }
        if (!sown) break;  // the next round sows again
    }
    return Tap("CropsPanel/Bar/BtnClose") && m_T.WaitClosed("CropsPanel");
}

bool Soak::Unlock() {
    const std::vector<int> plots = PlotsIn(eLandState::CanUnLock);
    if (plots.empty()) return true;
    const int plot = plots.front();
    return Ask("the video of plot " + std::to_string(plot), [&] { return tour::TapPlot(m_T, plot); }) && Settle();
}

// A tap on a growing plot boosts it with diamonds, or offers diamonds for a video.
bool Soak::BoostOne() {
    const std::vector<int> growing = PlotsIn(eLandState::Grow);
    if (growing.empty()) return true;
    return tour::TapPlot(m_T, growing.front()) && m_T.Frames(10) && Settle();
}

bool Soak::BoostAll() {
    if (PlotsIn(eLandState::Grow).empty()) return true;
    return tour::TapMain(m_T, "MainPanel/Root/Bottom/BtnBoost") && m_T.WaitOpen("TipsBoost") && Tips();
}

bool Soak::Hub() {
    if (!m_T.Find("CreditTopEntryPanel")) return true;  // before the credit login
    if (!Tap("CreditTopEntryPanel/BtnEnter") || !m_T.WaitOpen("CreditMainPanel_Blue")) return false;
    // Once a day the hub scatters its coins over itself: each is taken.
    if (Within(1, [&] { return m_T.IsOpen("CreditPopPrizePanel"); }) && m_T.WaitOpen("CreditPopPrizePanel")) {
        engine::GameObject* root = m_T.Find("CreditPopPrizePanel");
        auto* prizes = root ? root->get_component<Morvik::CreditPopPrizePanel>() : nullptr;
        if (prizes)
            for (const auto& coin : prizes->coins()) {
                engine::GameObject* button =
                    coin && coin->isShowing() && coin->btnCoin() ? coin->btnCoin()->game_object() : nullptr;
                // The drifting object may pass over a coin: the player waits for it.
                if (!button || !Within(15, [&] { return m_T.Tappable(button); })) continue;
                if (!TapClear(button, "a coin of the hub")) return false;
                ++m_Window.coins;
            }
        if (!m_T.Frames(30) ||
            (m_T.IsOpen("CreditPopPrizePanel") && !tour::CloseAsAPlayer(m_T, "CreditPopPrizePanel")) || !Tips())
            return false;
    }
    Morvik::CreditLocalData* account = &Morvik::CreditLocalInfoMgr::S()->localData();
    if (account && account->bonusCount < Morvik::CreditMainPanel::BonusDailyLimit() &&
        !AskByTap("CreditMainPanel_Blue/BtnMoreAd"))
        return false;
    if (m_T.IsOpen("CreditMainPanel_Blue") && !tour::CloseAsAPlayer(m_T, "CreditMainPanel_Blue")) return false;
    return Settle();
}

bool Soak::Online() {
    Game::OnlineRewardData* rewards = Game::OnlineDataMgr::GetRewardData();
    int ready = -1;
    for (int box = 0; rewards && box < 4 && ready < 0; ++box)
        if (Game::OnlineRewardDataItem* item = rewards->GetOnlineRewardData(box); item && item->IsReady()) ready = box;
    if (ready < 0) return true;
    if (!tour::TapMain(m_T, "MainPanel/Root/Online/BtnOnline") || !m_T.WaitOpen("SignPanel") ||
        !Tap("SignPanel/Window/BtnGetCash") || !m_T.WaitOpen("RedPacketPanel"))
        return false;
    if (!AskByTap("RedPacketPanel/Window/GetBtn")) return false;
    if (Game::OnlineRewardDataItem* item = rewards->GetOnlineRewardData(ready); item && !item->IsReady())
        ++m_Window.coins;  // paid by its video
    if (m_T.IsOpen("SignPanel") && !tour::CloseAsAPlayer(m_T, "SignPanel")) return false;
    return Settle();
}

// The object drifting over the farm offers a reward for a video when tapped.
bool Soak::Drifting() {
    auto* drift = engine::GameObject::find_object_of_type<Game::FlotageCtrl>();
    engine::GameObject* button = drift && drift->m_BtnRocket ? drift->m_BtnRocket->game_object() : nullptr;
    if (!button || !m_T.Tappable(button)) return true;
    return m_T.TapNode(button, "the drifting object") && m_T.Frames(30) && Settle();
}

bool Soak::FloatingReward() {
    auto* flow = engine::GameObject::find_object_of_type<Game::FlowCtrl>();
    Game::FlowGo* view = flow && flow->showing() ? flow->m_FlowGO.get() : nullptr;
    engine::GameObject* button = view && view->btnBg ? view->btnBg->game_object() : nullptr;
    if (!button || !m_T.Tappable(button)) return true;
    if (!m_T.TapNode(button, "the floating reward")) return false;
    ++m_Window.coins;
    return m_T.Frames(30) && Settle();
}

// The chat's red packet waits for its claim, or the next order for the chat
// to open and show it, which takes it; a taken order still short of crops
// waits on the farm.
bool Soak::Orders() {
    auto packWaiting = [] {
        const Game::ChatItemData* last = NewestMessage();
        return last && last->chatType == "Pack" && last->isAvalable;
    };
    auto orderTaken = [] {
        const Game::ChatItemData* order = NewestOrder();
        const Game::OrdersData* orders = Game::OrdersDataMgr::data();
        return order && order->orderState == static_cast<int>(OrderState::Get) && orders &&
               !orders->IsCompleteCurOrder();
    };
    if (!packWaiting() && orderTaken() && !m_T.IsOpen("OrderGroupPanel")) return true;
    if (!m_T.IsOpen("OrderGroupPanel") &&
        !(tour::TapMain(m_T, "MainPanel/Root/Bottom/BtnRootChat") && m_T.WaitOpen("OrderGroupPanel")))
        return false;
    // The words come one by one; the chat's script has a red packet or an order at its end.
    if (!m_T.WaitUntil(
            "the chat's order or red packet", [&] { return packWaiting() || orderTaken(); }, 60, 0.1))
        return false;
    if (!packWaiting()) return Tap("OrderGroupPanel/Window/Title/Close") && m_T.WaitClosed("OrderGroupPanel");
    engine::GameObject* chat = m_T.Find("OrderGroupPanel");
    auto* panel = chat ? chat->get_component<Game::OrderGroupPanel>() : nullptr;
    engine::Transform* slot = panel ? panel->GetGuideOrderBtnTrans() : nullptr;
    engine::GameObject* pack = slot ? slot->game_object().find_child("Pack") : nullptr;
    if (!m_T.Advance(1, 0.1) || !TapClear(pack, "the chat's red packet") || !m_T.WaitOpen("ChatRedPacketPanel") ||
        !Tap("ChatRedPacketPanel/Window/GetBtn") || !m_T.WaitClosed("ChatRedPacketPanel"))
        return false;
    // A paid packet shows its bonus; one whose mission's count is used up shows none.
    if (Within(5, [&] { return m_T.IsOpen("ChatRedBonusPanel"); }) &&
        !(m_T.WaitOpen("ChatRedBonusPanel") && Tap("ChatRedBonusPanel/Window/CloseBtn") &&
          m_T.WaitClosed("ChatRedBonusPanel")))
        return false;
    ++m_Window.orders;
    return true;
}

bool Soak::Round() {
    const double now = Now();
    if (!Settle() || !Harvest() || !Orders() || !Settle() || !Plant() || !Unlock() || !FloatingReward() ||
        !Drifting() || !Settle())
        return false;
    if (now >= m_NextBoost) {
        m_NextBoost = now + kBoostEvery;
        if (!BoostAll()) return false;
    } else if (!BoostOne()) {
        return false;
    }
    if (now >= m_NextOnline) {
        m_NextOnline = now + kOnlineEvery;
        if (!Online()) return false;
    }
    if (now >= m_NextHub) {
        m_NextHub = now + kHubEvery;
        if (!Hub()) return false;
    }
    return m_T.Advance(3, 0.1);
}

bool Soak::Line(int minute) {
    // Timers and listeners come and go with every panel and every advert's
    // load and back-off. The line is taken after a rest on the main screen
    // with every load filled, once the adverts' own waits have run out, so
    // that one line compares with the next like for like.
    if (!Settle()) return false;
    m_Sdk->SetFill("always");
    const bool rested = m_T.Advance(kRestSeconds, 0.1) && Settle();
    m_Sdk->SetFill("");
    if (!rested) return false;
    const std::optional<tour::CreditTally> tally = tour::ReadCreditTally(m_T);
    if (!tally) return false;
    SoakLine line = m_Window;
    line.minute = minute;
    line.balanceShown = tally->shown;
    if (tally->balance)
        line.balanceServer = Morvik::CreditLocalInfoMgr::GetFormatServerCoin(static_cast<int>(*tally->balance)) + "元";
    line.balanceProblem = tour::CreditTallyProblem(*tally);
    line.interstitials = m_Inters->shown() - m_IntersAtLine;
    m_IntersAtLine = m_Inters->shown();
    int refused = 0;
    for (const std::string& unit : m_Units) refused += m_Sdk->LoadCounts(unit).refused;
    line.refusedLoads = refused - m_RefusedAtLine;
    m_RefusedAtLine = refused;
    line.longestWait = m_Watch.TakeLongest();
    ClearRecords(m_T);
    line.memoryKb = MemoryKb();
    line.logBytes = m_T.logBytes();
    if (Morvik::UIMgr* ui = Morvik::UIMgr::Live()) line.panels = static_cast<int>(ui->activePanelInfoList().size());
    if (Morvik::Timer* timer = Morvik::Timer::S()) line.timers = timer->pendingCount() - CountdownTimers();
    if (Morvik::EventSystem* bus = Morvik::EventSystem::S()) line.listeners = bus->ListenerCountAll();
    m_Lines.push_back(line);
    m_Window = SoakLine{};
    const std::string table = SoakTable({line});
    m_Out << "soak: " << table.substr(table.find('\n') + 1) << std::flush;
    return true;
}

bool Soak::Play() {
    std::vector<tour::TourStep> tutorial;
    for (tour::TourStep& step : tour::FirstDaySteps()) {
        tutorial.push_back(std::move(step));
        if (tutorial.back().what.rfind("the tutorial is over", 0) == 0) break;
    }
    if (tutorial.empty() || tutorial.back().what.rfind("the tutorial is over", 0) != 0)
        return m_T.Fail("the first day's steps name no end of the tutorial");
    if (!m_T.Play(tutorial)) return false;
    m_Sdk->SetFill("");  // from now on as the setting ads_fill says
    m_Out << "soak: the tutorial is over at minute " << static_cast<int>(Now() / 60) << "; adverts fill at "
          << m_Options.fill << " from seed " << m_Options.seed << "\n";
    const std::string header = SoakTable({});
    m_Out << "soak: " << header << std::flush;
    std::vector<tour::TourStep> windows;
    for (int minute = kLineMinutes; minute <= m_Options.minutes; minute += kLineMinutes)
        windows.push_back({"the minutes up to " + std::to_string(minute) + ": farming, orders, videos, rewards",
                           [this, minute](Tour&) {
                               while (Now() < minute * 60.0 - kRestSeconds)
                                   if (!Round()) return false;
                               return Line(minute);
                           }});
    return m_T.Play(windows);
}

}  // namespace

int RunSoak(const SoakOptions& options, std::ostream& out) {
    tour::TourOptions tourOptions;
    tourOptions.out = options.out;
    tourOptions.assets_dir = options.assets_dir;
    tourOptions.pictures = false;
    tourOptions.log_name = "soak.log";
    // Well beyond what the game time takes; a hung step ends the run.
    tourOptions.real_seconds_limit = 60.0 * options.minutes * 2 + 600;
    tourOptions.known_errors = tour::FirstDayKnownErrors();
    tourOptions.draw_nothing = tour::FirstDayDrawNothing();
    tour::Tour t(std::move(tourOptions));
    Soak soak(t, options, out);
    const bool played = t.Start() && soak.Start() && soak.Play();
    std::vector<std::string> problems = soak.Finish();
    std::vector<std::string> balance = BalanceProblems(soak.lines());
    const std::string table = SoakTable(soak.lines());
    std::ofstream(options.out / "soak.txt") << table;
    out << "soak: the table (counts per ten minutes of game time; each line after a minute's rest with every load\n"
           "soak: filled, the memory once the stand-ins' records of calls are emptied, the timers less the farm's\n"
           "soak: countdowns, one per growing plot and one for the online red packet counting down):\n"
        << table;
    for (const std::string& p : balance) {
        if (options.checkBalance)
            problems.push_back(p);
        else
            out << "soak: note: the balance is reported, not checked: " << p << "\n";
    }
    const int tourStatus = t.Finish(out);
    for (const std::string& p : problems) out << "soak: FAILED: " << p << "\n";
    const bool passed = played && tourStatus == 0 && problems.empty();
    out << (passed ? "soak: passed\n" : "soak: failed\n");
    return passed ? 0 : 1;
}

}  // namespace Tallowin::Soak
