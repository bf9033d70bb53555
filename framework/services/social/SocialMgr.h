#pragma once
// The one entry for sharing, store pages, play time and the rate-page
// bookkeeping. Each operation goes to the platform adapter (always the
// Android one here) and adds the game's counters, events and analytics.
// Play time is counted only while the game has focus. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/social/SocialAdapters.h"

namespace Morvik {

class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter {
public:
    static constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
    static constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";
    // Seconds of play between two offers of the rate page.
    static constexpr float kRateOfferSeconds = 1200;

    // Makes and initialises the Android adapter, starts the play-time stretch
    // and hears focus changes.
    void Init();

    // Not offered by the facade: logged, 0 and false.
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& AppId) override;
    std::string GetMarketDetailPageURL() override;
    bool supportShare2Social() const override;
    void NotificationMessage(const std::string& title, const std::string& message, const DateTime& newDate) override;
    void CleanNotification() override;

    int GetShareTime() const;
    float GetGameTotalPlayingTime() const;
    bool NeedShowRatePanel() const;
    // The store's rate page was opened: never offered again.
    void RecordShowRatePanel();
    // The rate page was offered now: the next offer is another 1200 s of play away.
    void RecordOpenRatePanel();
    // One random text of a keyed group of the "social_adapter" table, or null.
    std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

    static ISocialAdapter* adapter() { return m_Adapter.get(); }

private:
    void OnFocusChange(int key, const EventParams& args);
    ISocialAdapter* Adapter(const char* caller) const;

    static inline std::shared_ptr<ISocialAdapter> m_Adapter;
    std::int64_t m_StartRunningSecond = 0;
    bool m_Listening = false;
};

}  // namespace Morvik
