/*
 * Forwards the social calls to the adapter made in Init and keeps the records around them in
 * Preferences. Before Init a forwarded call logs a warning and reaches no adapter, though
 * counters, events and analytics still run. Play time is a saved total plus the stretch since
 * m_StartRunningSecond; OnFocusChange moves the stretch into the total, and the rate-page checks
 * measure against the sum. Random texts come from the social table, with the language's own group
 * tried first.
 */
#include "framework/services/social/SocialMgr.h"

#include <any>

#include "engine/scene/Preferences.h"
#include "engine/text/Numbers.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/core/time/Timer.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/social/TDSocialAdapter.h"
#include "framework/ui/localisation/I18Mgr.h"

namespace Morvik {
namespace {

std::int64_t Now() { return HelperTime::GetCurrentTimeSecond(); }

// Text that is no number counts as 0, which GetRandomLanguageConfig turns into index 0.
int ParseCount(const std::string& text) {
    int value = 0;
    return engine::parse_number(engine::trim_blanks(text), value) ? value : 0;
}

}  // namespace

// Calling it again makes a new adapter and restarts the play-time stretch at the current second.
void SocialMgr::Init() {
    m_Adapter = std::make_shared<AndroidSocialAdapter>();
    m_Adapter->InitWithConfig(SDKConfig::S(), nullptr);
    m_StartRunningSecond = Now();
    // Keeps a repeated Init from registering the focus handler a second time.
    if (!m_Listening)
        m_Listening = EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange,
                                                 OnEvent(this, &SocialMgr::OnFocusChange));
    Log::i("Init[SocialMgr]");
}

// Shared gate of the forwarding methods: it logs who called too early and returns null, which they
// test before use.
ISocialAdapter* SocialMgr::Adapter(const char* caller) const {
    if (!m_Adapter) Log::w(std::string("SocialMgr.") + caller + " before Init");
    return m_Adapter.get();
}

int SocialMgr::GetPriorityScore() const {
    Log::e("SocialMgr.GetPriorityScore is not implemented");
    return 0;
}

bool SocialMgr::InitWithConfig(const SDKConfig*, const SDKAdapterConfig*) {
    Log::e("SocialMgr.InitWithConfig is not implemented");
    return false;
}

void SocialMgr::ShowLeaderboardUI() {
    if (auto* a = Adapter("ShowLeaderboardUI")) a->ShowLeaderboardUI();
}
void SocialMgr::ReportScore(const std::string& leaderboard, std::int64_t score) {
    if (auto* a = Adapter("ReportScore")) a->ReportScore(leaderboard, score);
}
void SocialMgr::ShowAchievmentsUI() {
    if (auto* a = Adapter("ShowAchievmentsUI")) a->ShowAchievmentsUI();
}
void SocialMgr::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (auto* a = Adapter("ReportAchievementsUI")) a->ReportAchievementsUI(achievementID, progress);
}
void SocialMgr::RecommandApp(const std::string& AppId) {
    if (auto* a = Adapter("RecommandApp")) a->RecommandApp(AppId);
}
std::string SocialMgr::GetMarketDetailPageURL() {
    auto* a = Adapter("GetMarketDetailPageURL");
    return a ? a->GetMarketDetailPageURL() : std::string();
}
// Answers false before Init without the warning, so it can be asked at any time.
bool SocialMgr::supportShare2Social() const { return m_Adapter && m_Adapter->supportShare2Social(); }
void SocialMgr::NotificationMessage(const std::string& title, const std::string& message, const DateTime& newDate) {
    if (auto* a = Adapter("NotificationMessage")) a->NotificationMessage(title, message, newDate);
}
void SocialMgr::CleanNotification() {
    if (auto* a = Adapter("CleanNotification")) a->CleanNotification();
}

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    if (auto* a = Adapter("ShareTextWithURL")) a->ShareTextWithURL(title, msg, url);
    // Counted even if no sheet opened, since the adapter reports nothing back. With 4 stored this
    // writes 5.
    engine::Preferences::set_int(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    AnalyticsHub::CustomEvent("Share2Social", "");
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                          const std::string& package) {
    if (auto* a = Adapter("ShareTextWithURLByPackage")) a->ShareTextWithURLByPackage(title, msg, url, package);
    engine::Preferences::set_int(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    AnalyticsHub::CustomEvent("Share2Social", "");
}

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
    // Unlike the text shares, a picture share leaves the share counter alone and does not send
    // OnShare2Social.
    if (auto* a = Adapter("ShareImage")) a->ShareImage(title, path);
    AnalyticsHub::CustomEvent("Share2Social", "");
    // The share sheet tells nothing back: the picture share counts as done after 5 s.
    if (Timer* timer = Timer::S())
        timer->Post2Really(Run<int>([](int) { EventSystem::S()->Send(SDKEventID::OnShareImageFinish); }), 5);
}

void SocialMgr::OpenMarketRatePage() {
    if (auto* a = Adapter("OpenMarketRatePage")) a->OpenMarketRatePage();
    // Recorded whether or not a page opened; this ends the offers for good.
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
    if (auto* a = Adapter("OpenMarketDownloadPage")) a->OpenMarketDownloadPage(identifyer);
    AnalyticsHub::CustomEvent("CrossExt", identifyer);
}

int SocialMgr::GetShareTime() const { return engine::Preferences::get_int(SHARE_TIME_RECORD_KEY, 0); }

float SocialMgr::GetGameTotalPlayingTime() const {
    // With 900 s saved and a stretch begun 60 s ago the answer is 960. Nothing is written here.
    return engine::Preferences::get_float(APP_RUNTIME_RECORD_KEY, 0) + static_cast<float>(Now() - m_StartRunningSecond);
}

bool SocialMgr::NeedShowRatePanel() const {
    // The record holds the play time of the last offer. With none stored it reads as 1, so the
    // first offer is due once play time exceeds 1201 s; after an offer at 1300 s the next is due
    // above 2500 s. A negative record ends the offers.
    float offered = engine::Preferences::get_float(RATE_RECORD_KEY, 1);
    if (offered < 0) return false;
    return GetGameTotalPlayingTime() - offered > kRateOfferSeconds;
}

void SocialMgr::RecordShowRatePanel() {
    // Play time is not negative in normal use, so -1 cannot be mistaken for the time of an offer.
    engine::Preferences::set_float(RATE_RECORD_KEY, -1);
    engine::Preferences::save();
    AnalyticsHub::CustomEvent("OpenMarketRatePage", "");
}

void SocialMgr::RecordOpenRatePanel() {
    // Stores play time, not clock time, so hours away from the game do not bring the next offer
    // closer.
    engine::Preferences::set_float(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    engine::Preferences::save();
}

void SocialMgr::OnFocusChange(int, const EventParams& args) {
    // A missing argument or one of another type counts as lost focus, so the play time is saved.
    // The type check comes before the cast, which would otherwise throw.
    bool focused = !args.empty() && args[0].type() == typeid(bool) && std::any_cast<bool>(args[0]);
    if (!focused) {
        // The total has to be written before the start moves; the other way round the current
        // stretch would read as 0 and be lost. With 900 saved and 60 running it stores 960, and
        // the fresh start keeps those 60 from being added twice.
        engine::Preferences::set_float(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        m_StartRunningSecond = Now();
        engine::Preferences::save();
    } else {
        // Restarting here leaves the time spent in the background out of the total.
        m_StartRunningSecond = Now();
    }
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
    // Without I18Mgr the language part is empty. For prefix "Tip" and language part "En" the count
    // is looked up as "TipEn_Count", then as "Tip_Count".
    std::string group = prefix + (I18Mgr::S() ? I18Mgr::S()->langugePrefix() : std::string());
    auto countRow = TDSocialAdapterTable::GetData(group + "_Count");
    if (!countRow) {
        // The group changes along with the count, so that the text row below is read from the same
        // group the count belongs to.
        group = prefix;
        countRow = TDSocialAdapterTable::GetData(prefix + "_Count");
        if (!countRow) {
            Log::e("Not Find RandomLanguageConfig:" + prefix);
            return std::nullopt;
        }
    }
    int n = ParseCount(countRow->param1());
    // A count that is zero, negative or unreadable still tries the row ending in "_0" and does not
    // call the random helper.
    int index = n > 0 ? RandomHelper::Range(0, n) : 0;
    auto row = TDSocialAdapterTable::GetData(group + "_" + std::to_string(index));
    if (!row) {
        Log::e("Invalid Count Config For RandomLanguageConfig:" + prefix);
        return std::nullopt;
    }
    return row->param1();
}

}  // namespace Morvik
