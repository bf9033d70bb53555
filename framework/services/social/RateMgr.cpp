/*
 * Routes review requests and the rating page through one handler that OnSingletonInit picks by
 * channel. The public calls use m_Handler without a null check, so the singleton's init has to run
 * before them. With the Android handler a request opens the rate panel, and opening the rating
 * page goes on to SocialMgr, which also does the bookkeeping.
 */
#include "framework/services/social/RateMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik::Plugin {

void RateHandler_Android::RequestReview() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(EngineUI::RatePanel);
}

void RateHandler_Android::OpenRatingPage() { SocialMgr::S()->OpenMarketRatePage(); }

void RateHandler_Editor::RequestReview() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(EngineUI::RatePanel);
}

void RateHandler_Editor::OpenRatingPage() { Log::i("No rating page for editor."); }

}  // namespace Morvik::Plugin

namespace Morvik {

void RateMgr::OnSingletonInit() {
    // A repeated init keeps the first handler, even if the channel has changed since.
    if (m_Handler) return;
    auto ads = AdDisplayService::Get();
    // Without an ad service the channel is empty, which selects the base handler.
    const std::string channel = ads ? ads->GetChannel() : std::string();
    if (channel == "xiaomi")
        m_Handler = std::make_unique<Plugin::RateHandler_Android>();
    else
        m_Handler = std::make_unique<Plugin::RateHandler>();
}

bool RateMgr::RequestReviewCount(int frequency) {
    if (frequency < 1) {
        Log::w("RequestReviewCount with frequency {0}: nothing asked", frequency);
        return false;
    }
    // Rejected frequencies return above, so they neither count nor reach the modulo by zero. The
    // count is not reset after a request: with frequency 3 the calls 3, 6 and 9 ask.
    ++m_RateCount;
    if (m_RateCount % frequency != 0) return false;
    m_Handler->RequestReview();
    return true;
}

void RateMgr::RequestReview() { m_Handler->RequestReview(); }

void RateMgr::OpenRatingPage() { m_Handler->OpenRatingPage(); }

bool RateMgr::IsInSandbox() { return m_Handler->IsInSandbox(); }

std::string RateMgr::iOS_App_ID() const { return SDKConfig::S()->iosAppID; }

std::string RateMgr::Android_App_ID() const { return SDKConfig::S()->bundleIDAndroid; }

}  // namespace Morvik
