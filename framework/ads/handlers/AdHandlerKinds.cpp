/*
 * Puts the state checks around the DoXxx operations that concrete handlers supply. Full-screen and
 * mix handlers move from NONE to Loading and from ready to Showing here, while the base class
 * makes the later moves when callbacks arrive. Banners keep only a showing flag and leave the load
 * state alone.
 */
#include "framework/ads/handlers/AdHandlerKinds.h"

#include "framework/ads/base/AdTime.h"
#include "framework/core/log/Log.h"

namespace Morvik {

bool AdBannerHandler::ShowAd() {
    if (m_IsShowing) return false;
    // The flag stays false when DoShowAd fails, so a later call tries again.
    if (DoShowAd()) m_IsShowing = true;
    return m_IsShowing;
}

void AdBannerHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdBannerHandler::HideAd() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    DoHideAd();
}

// Full screen

bool AdFullScreenHandler::PreLoadAd() {
    // A call while Loading answers true without a second request; Loaded, Showing and Failed
    // answer false, as does NONE without a unit id.
    if (adState() != AdState::NONE || unitID().empty()) return adState() == AdState::Loading;
    if (DoPreLoadAd()) {
        set_adState(AdState::Loading);
        Log::i("AD-PreLoadAd:{0} - Time:{1}", configId(), AdRealTimeSinceStart());
    } else {
        Log::w("AD-PreLoadAd:{0} - Failed", configId());
    }
    return adState() == AdState::Loading;
}

bool AdFullScreenHandler::ShowAd() {
    if (!isAdReady()) return false;
    if (DoShowAd()) {
        set_adState(AdState::Showing);
        return true;
    }
    return adState() == AdState::Showing;
}

bool AdMixHandler::PreLoadAd() {
    if (adState() != AdState::NONE || unitID().empty()) return adState() == AdState::Loading;
    if (DoPreLoadAd())
        set_adState(AdState::Loading);
    else
        Log::w("AD-PreLoadAd:{0} - Failed", configId());
    return adState() == AdState::Loading;
}

bool AdMixHandler::ShowAd() {
    if (!isAdReady()) return false;
    if (DoShowAd()) {
        set_adState(AdState::Showing);
        m_IsShowing = true;
        return true;
    }
    return adState() == AdState::Showing;
}

void AdMixHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdMixHandler::HideAd() {
    // There is no check for showing, so DoHideAd must cope with an ad that was never shown.
    m_IsShowing = false;
    DoHideAd();
}

}  // namespace Morvik
