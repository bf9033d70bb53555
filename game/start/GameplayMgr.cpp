/*
 * Takes the player from the opened gate to the main screen. InitGameplay prepares the loader, the
 * listeners and the music, then splits: a stored user id goes straight to StartGame, otherwise the
 * login panel opens and LoginCallBack continues later. Both ways pass through the new-day check,
 * set up the farm and open the panels. The loader allocated at the start is handed to the image
 * manager by InitFarm, so InitGameplay has to come first.
 */
#include "game/start/GameplayMgr.h"

#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/GDTAction.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/core/ports/OnlineActivity.h"
#include "game/farm/FarmMgr.h"
#include "game/features/sign/SignMgr.h"
#include "game/net/CdnImageMgr.h"
#include "game/start/GlobalListener.h"
#include "game/ui/farm/FarmComponents.h"

namespace Tallowin::Game {
namespace {

void Report(const std::string& id, const std::string& label) {
    if (auto* hub = Morvik::DataAnalysisMgr::S()) hub->CustomEvent(id, Morvik::AnalyticsValue(label));
}

void ReportChannel(const std::string& id) {
    if (auto* hub = Morvik::DataAnalysisMgr::S())
        hub->CustomEvent(id, Morvik::AnalyticsParams{{"channel", Morvik::CustomExtensions::GetSDKChannel()}});
}

Morvik::CreditMgr* Credit() {
    Morvik::CreditMgr* credit = Morvik::CreditMgr::S();
    if (!credit) Morvik::Log::e("GameplayMgr: no credit manager");
    return credit;
}

// The pointer form of any_cast gives null instead of throwing when the first argument is not a
// bool, so a wrong type yields the fallback just as an empty list does.
bool FirstBool(const Morvik::EventParams& args, bool fallback) {
    if (args.empty()) return fallback;
    const bool* value = std::any_cast<bool>(&args[0]);
    return value ? *value : fallback;
}

}  // namespace

// Compares calendar dates, not elapsed time: 23:50 and 00:10 are twenty minutes apart yet count as
// different days. A stamp that cannot be parsed also gives false, which CheckTime treats as a new
// day.
bool IsSameLocalDay(const std::string& lastPlayStamp, const std::string& nowStamp) {
    std::optional<Morvik::DateTime> last = Morvik::CustomExtensions::GetTimeFromTimestamp(lastPlayStamp);
    std::optional<Morvik::DateTime> now = Morvik::CustomExtensions::GetTimeFromTimestamp(nowStamp);
    if (!last || !now) return false;
    return last->Date().Ticks() == now->Date().Ticks();
}

void GameplayMgr::InitGameplay() {
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->input().set_multi_touch_enabled(false);
    if (Morvik::CreditMgr* credit = Credit()) credit->InitInfo();
    m_Loader = Morvik::ResLoader::Allocate(LOADER_NAME);
    m_SprHandler = std::make_unique<Morvik::SpritesHandler>();
    ReportChannel("split_channel");
    if (GlobalListener* listener = GlobalListener::S()) listener->Init();
    Morvik::EventSystem* bus = Morvik::EventSystem::S();
    bus->Register(Morvik::EngineEventID::OnApplicationPauseChange,
                  Morvik::OnEvent(this, &GameplayMgr::OnGamePauseChange));
    bus->Register(Morvik::EngineEventID::OnApplicationFocusChange,
                  Morvik::OnEvent(this, &GameplayMgr::OnGameFocusChange));
    if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlayBg(MUSIC_BG, true, nullptr, -1);

    Morvik::CreditMgr* credit = Credit();
    if (!credit || !credit->HasStoredUserId()) {
        // The logo goes first; the login panel takes the screen until the player answers,
        // whose answer comes back through LoginCallBack.
        CloseLogoPanel();
        m_WaitsForLogin = true;
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(Morvik::CreditUI::CreditLoginPanel);
    } else {
        credit->Init(std::nullopt);
        StartGame(false);
        Report("sign_in", "0");
    }
    // Set on both paths, so it is already true while the login panel still waits for an answer.
    m_IsInit = true;
}

void GameplayMgr::LoginCallBack(const std::optional<std::string>& wechatCode) {
    // Only the first answer counts: the flag is cleared before the delay starts, so a second
    // answer in the meantime does nothing.
    if (!m_WaitsForLogin) return;
    m_WaitsForLogin = false;
    // Copied because the timer runs the lambda later, when the caller's string may be gone.
    std::optional<std::string> code = wechatCode;
    if (Morvik::Timer* timer = Morvik::Timer::S())
        timer->Post2Scale(Morvik::Run<int>([this, code](int) {
                              // The code itself is a credential: it is never written to the log.
                              Morvik::Log::i(code && !code->empty() ? "wechatCode received" : "wechatCode none");
                              if (Morvik::CreditMgr* credit = Credit()) credit->Init(code);
                              StartGame(true);
                              // StartGame(true) returns before its own InitFarm call, so on this
                              // path the farm is set up here.
                              InitFarm();
                              Report("sign_in_first", "0");
                          }),
                          LOGIN_CONTINUE_DELAY, 1);
}

void GameplayMgr::StartGame(bool isLogin) {
    Morvik::GDTAction::S()->LogAction("START_APP");
    Morvik::HostActivityMgr::S()->reportGdtPoint("game_start_app");
    Report("click_enter_game", "0");
    CheckTime();
    if (auto online = OnlineActivitySlot::Get()) online->IsCanOpenActivity();  // the red packets start counting
    if (isLogin) {
        m_WaitsForLogin = false;
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
            if (ui->FindPanel(Morvik::CreditUI::CreditLoginPanel))
                ui->ClosePanelAsUIID(Morvik::CreditUI::CreditLoginPanel);
        OpenPanel();
        return;
    }
    // With a stored user the farm is set up first and the panels follow after the delay; the login
    // path has already waited that delay in LoginCallBack.
    InitFarm();
    if (Morvik::Timer* timer = Morvik::Timer::S())
        timer->Post2Really(Morvik::Run<int>([this](int) { OpenPanel(); }), LOGIN_CONTINUE_DELAY, 1);
}

void GameplayMgr::CheckTime() {
    PlayerInfoData* data = PlayerInfoMgr::data();
    if (!data) {
        Morvik::Log::e("GameplayMgr: no player record for the new-day check");
        return;
    }
    // Copied before RecordLastPlayTime overwrites the field, whose new value then serves as the
    // current time in the comparison. An empty stamp skips the comparison and goes on to NewDay.
    const std::string last = data->lastPlayTime;
    PlayerInfoMgr::RecordLastPlayTime();
    if (!last.empty() && IsSameLocalDay(last, data->lastPlayTime)) return;
    GameDataMgr::S()->NewDay();
}

void GameplayMgr::OpenPanel() {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) {
        ui->OpenTopPanel(UIID::WorldUIPanel);
        ui->OpenTopPanel(UIID::TipsPanel);
        // The logo goes the frame after the main panel first drew, so no empty frame comes between.
        ui->OpenPanel(UIID::MainPanel, Morvik::PanelOpenCallback([this](Morvik::AbstractPanel*) {
                          // The start-up sign-in pop-ups, once the main screen is there
                          // (the manager decides; while the switch is off it stays unmade).
                          if (ActivitySwitches::GetPhoneActivity())
                              if (SignMgr* sign = SignMgr::S()) sign->PopSign(false);
                          if (Morvik::Timer* timer = Morvik::Timer::S())
                              timer->Post2Really(Morvik::Run<int>([this](int) { CloseLogoPanel(); }), 0, 1);
                          else
                              CloseLogoPanel();
                      }));
    }
}

void GameplayMgr::InitFarm() {
    // The farm manager is initialised only when the scene loads; the image manager gets the loader
    // either way.
    if (LoadFarmScene()) FarmMgr::S()->Init();
    // The image server's local pictures load through the gameplay loader.
    CdnImageMgr::S()->SetResLoader(m_Loader);
}

void GameplayMgr::CloseLogoPanel() {
    // The lookup lets this be called twice: on the login path InitGameplay has already closed the
    // logo when the main panel's callback asks again.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        if (ui->FindPanel(UIID::LogoPanel)) ui->ClosePanelAsUIID(UIID::LogoPanel);
}

void GameplayMgr::OnGamePauseChange(int /*key*/, const Morvik::EventParams& args) {
    if (!FirstBool(args, true)) Morvik::Log::i("Game Unpause.");
}

void GameplayMgr::OnGameFocusChange(int /*key*/, const Morvik::EventParams& args) {
    // With true as the fallback, an event without a usable flag counts as focus kept; only an
    // explicit false stamps the play time.
    if (!FirstBool(args, true)) PlayerInfoMgr::RecordLastPlayTime();
}

void GameplayMgr::OnDestroy() {
    // The pointer is cleared after recycling, so a repeated call does not hand the same loader
    // back twice.
    if (m_Loader) m_Loader->Recycle2Cache();
    m_Loader = nullptr;
}

}  // namespace Tallowin::Game
