/*
 * Defines the contract that SocialMgr both implements and forwards to, with one adapter for each
 * kind of platform. A game call enters SocialMgr, which passes it to its adapter through an
 * ISocialAdapter pointer, so callers do not depend on the platform. Operations that a platform
 * lacks have empty bodies, which makes calling them harmless. Apart from the iOS game-centre flag
 * the adapters declare no state of their own; application ids are read from SDKConfig when needed.
 */
#pragma once
// The social services behind one interface: shares, store pages and the
// game-centre calls. Only the Android adapter is made in this game; the
// other two exist for an iOS build and a desktop editor.
#include <cstdint>
#include <string>

#include "framework/core/actor/AbstractSDKAdapter.h"
#include "framework/core/time/DateTime.h"

namespace Morvik {

// ISDKAdapter is a virtual base, so a class that also reaches it through another virtual path
// holds one shared copy. A new pure method here has to be implemented in the three adapters below
// and in SocialMgr, or those classes become abstract and can no longer be created.
class ISocialAdapter : public virtual ISDKAdapter {
public:
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void ShowAchievmentsUI() = 0;
    virtual void ReportAchievementsUI(const std::string& achievementID, double progress) = 0;
    // The share and page calls return nothing, so a caller cannot learn whether anything opened.
    // SocialMgr therefore counts a text share when it is requested, not when it is completed.
    virtual void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) = 0;
    // package names the target application, for instance one of the ANDROID_..._PACKAGE constants
    // of SocialMgr.
    virtual void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                           const std::string& package) = 0;
    virtual void OpenMarketRatePage() = 0;
    virtual void OpenMarketDownloadPage(const std::string& identifyer) = 0;
    virtual void ShareImage(const std::string& title, const std::string& path) = 0;
    virtual void RecommandApp(const std::string& AppId) = 0;
    // May be empty, so test the result before putting it into a text or opening it.
    virtual std::string GetMarketDetailPageURL() = 0;
    virtual bool supportShare2Social() const = 0;
    virtual void NotificationMessage(const std::string& title, const std::string& message, const DateTime& newDate) = 0;
    virtual void CleanNotification() = 0;
};

// The share sheet, the makers' share plug-in and market links.
class AndroidSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    // The qualified name is needed: an unqualified call would come back to this override and
    // recurse without end.
    int GetPriorityScore() const override { return AbstractSDKAdapter::GetPriorityScore(); }
    bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override {
        return AbstractSDKAdapter::InitWithConfig(config, adapterConfig);
    }

    // The leaderboard and achievement calls do nothing on Android; the values passed in are
    // dropped without a log.
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, std::int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& AppId) override;
    std::string GetMarketDetailPageURL() override;
    // Tells that the platform can share, not that a plug-in is registered. That is found out at
    // the share itself, which logs and does nothing when there is none.
    bool supportShare2Social() const override { return true; }
    void NotificationMessage(const std::string&, const std::string&, const DateTime&) override {}
    void CleanNotification() override {}

protected:
    // Nothing to prepare, and both arguments may be null: the plug-in is fetched at each share and
    // the bundle id is read from SDKConfig::S().
    bool DoAdapterInit(const SDKConfig*, const SDKAdapterConfig*) override { return true; }

private:
    // Does the work of ShareTextWithURL, which passes its arguments on unchanged.
    void ShareTextInAnroid(const std::string& title, const std::string& msg, const std::string& url);
};

// The platform game centre; a desktop has no local player, so it never authenticates.
class IOSSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    int GetPriorityScore() const override { return AbstractSDKAdapter::GetPriorityScore(); }
    bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override {
        return AbstractSDKAdapter::InitWithConfig(config, adapterConfig);
    }

    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string&, const std::string&, const std::string&) override {}
    void ShareTextWithURLByPackage(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenMarketRatePage() override {}
    void OpenMarketDownloadPage(const std::string&) override {}
    void ShareImage(const std::string&, const std::string&) override {}
    void RecommandApp(const std::string&) override {}
    // Built from the iosAppID setting, not from the bundle id that the Android adapter uses.
    std::string GetMarketDetailPageURL() override;
    bool supportShare2Social() const override { return true; }
    void NotificationMessage(const std::string&, const std::string&, const DateTime&) override {}
    void CleanNotification() override {}

    bool gameCenterState() const { return m_GameCenterState; }

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

private:
    // Guards ShowLeaderboardUI and ReportScore. DoAdapterInit leaves it false, so the first only
    // logs and the second returns before it looks up the table.
    bool m_GameCenterState = false;
};

// Ignores shares, scores and notifications. Its two store calls open nothing but call back into
// SocialMgr, which records the rate page as shown, so the player is not offered it again.
class DefauleSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    int GetPriorityScore() const override { return AbstractSDKAdapter::GetPriorityScore(); }
    // Succeeds without reading either argument and, unlike the other two adapters, without running
    // the AbstractSDKAdapter initialisation.
    bool InitWithConfig(const SDKConfig*, const SDKAdapterConfig*) override { return true; }

    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, std::int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string&, const std::string&, const std::string&) override {}
    void ShareTextWithURLByPackage(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string&, const std::string&) override {}
    void RecommandApp(const std::string&) override {}
    // Empty stands for "no store page"; SocialMgr gives the same answer before Init.
    std::string GetMarketDetailPageURL() override { return {}; }
    // Matches the empty share methods above, so a caller can ask first and leave out its share
    // button.
    bool supportShare2Social() const override { return false; }
    void NotificationMessage(const std::string&, const std::string&, const DateTime&) override {}
    void CleanNotification() override {}
};

}  // namespace Morvik
