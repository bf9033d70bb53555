/*
 * Carries out the social calls for each platform. On Android a share is joined into one text and
 * handed to the plug-in in AndroidShareSlot, while store pages become market links opened through
 * ExternalUrl. The iOS adapter builds an App Store address and checks leaderboard settings, and
 * the default adapter passes store requests back to SocialMgr as bookkeeping.
 */
#include "framework/services/social/SocialAdapters.h"

#include <memory>

#include "engine/net/UrlEncode.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/AndroidShare.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/services/social/TDSocialAdapter.h"

namespace Morvik {
namespace {

// Looks the plug-in up at each call, so one registered later is picked up without a new init. The
// caller's name goes into the log; a null result makes the callers skip the share.
std::shared_ptr<IAndroidShare> Share(const char* caller) {
    auto share = AndroidShareSlot::Get();
    if (!share) Log::w(std::string(caller) + ": no Android share plug-in");
    return share;
}

// Refuses an empty id, since the link would name no application.
void OpenMarketPage(const char* caller, const std::string& appId) {
    if (appId.empty()) {
        Log::w(std::string(caller) + ": no application id");
        return;
    }
    ExternalUrl::Open(ExternalUrl::MarketDetails(appId));
}

}  // namespace

void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    ShareTextInAnroid(title, msg, url);
}

void AndroidSocialAdapter::ShareTextInAnroid(const std::string& title, const std::string& msg, const std::string& url) {
    // Logs under the public method's name, because that is the call the game made. Message and
    // address travel as one text: "Play" and "u" become "Play", a line break, then "u".
    if (auto share = Share("ShareTextWithURL")) share->StartShareChooser(title, title, msg + "\n" + url);
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
    if (auto share = Share("ShareTextWithURLByPackage")) share->shareText(title, msg + "\n" + url, package);
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    if (auto share = Share("ShareImage")) share->sharePicture(title, path);
}

void AndroidSocialAdapter::RecommandApp(const std::string& AppId) {
    if (auto share = Share("RecommandApp")) share->openMarket(AppId);
}

void AndroidSocialAdapter::OpenMarketRatePage() { OpenMarketPage("OpenMarketRatePage", SDKConfig::S()->bundleID()); }

void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    OpenMarketPage("OpenMarketDownloadPage", identifyer);
}

// Gives the same link that OpenMarketRatePage opens, but does not check for an empty bundle id.
std::string AndroidSocialAdapter::GetMarketDetailPageURL() {
    return ExternalUrl::MarketDetails(SDKConfig::S()->bundleID());
}

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig*) {
    // No local player on this platform: nothing to authenticate.
    return false;
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (!m_GameCenterState) Log::i("GameCenter Not Auth Now.");
}

void IOSSocialAdapter::ReportScore(const std::string& leaderboard, std::int64_t /*score*/) {
    // Quiet return: without an authenticated player neither the name nor the table is looked at.
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) {
        Log::e("Invalid Leaderboard.");
        return;
    }
    auto row = TDSocialAdapterTable::GetData(leaderboard);
    if (!row) {
        Log::w("Not Find Leaderboard Data:" + leaderboard);
        return;
    }
    if (row->param1().empty()) Log::w("Invalid GameCenter leaderboard Config");
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() {
    // Encoding keeps characters such as "/" or "?" in the configured id from changing the address.
    return "https://apps.apple.com/app/id" + engine::percent_encode(SDKConfig::S()->iosAppID);
}

// Opens no page; it only marks the rate page as shown, so NeedShowRatePanel answers false from
// then on.
void DefauleSocialAdapter::OpenMarketRatePage() { SocialMgr::S()->RecordShowRatePanel(); }

void DefauleSocialAdapter::OpenMarketDownloadPage(const std::string&) { SocialMgr::S()->RecordShowRatePanel(); }

}  // namespace Morvik
