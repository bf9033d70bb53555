#pragma once
// The three handler kinds. Each leaves its do-operations (false, nothing) to
// the concrete handler that talks to the SDK.
//  - banner: shows while not showing; refresh and hide only while showing;
//    waits 30 s after a failure once it has loaded.
//  - full-screen (interstitial, rewarded video): loads from NONE only, shows
//    only while ready; waits AD_FAILED_WAIT_DURATION.
//  - mix (native template): as full-screen, but waits 10 s, and hides always.
#include <mutex>
#include <optional>
#include <string>

#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/handlers/AdHandler.h"

namespace Morvik {

class AdBannerHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return 30; }
    int failedWaitAddOffset() const override { return 10; }
    bool PreLoadAd() override { return DoPreLoadAd(); }
    bool ShowAd() override;
    void RefreshAd() override;
    void HideAd() override;
    bool isShowing() const { return m_IsShowing; }

protected:
    virtual bool DoShowAd() { return false; }
    virtual void DoHideAd() {}
    virtual bool DoPreLoadAd() { return false; }
    virtual void DoRefreshAd() {}

    bool m_IsShowing = false;
};

class AdFullScreenHandler : public AdHandler {
public:
    // The last close event the concrete handler noted (kept on the SDK's thread, read on the main one).
    struct AdEventArgs {
        std::string unitId;
        std::string networkName;
        std::string transactionId;
    };

    int failedWaitDuration() const override { return AdLoadSettings::AD_FAILED_WAIT_DURATION; }
    int failedWaitAddOffset() const override { return AdLoadSettings::AD_FAILED_ADD_OFFSET; }
    bool PreLoadAd() override;
    bool ShowAd() override;
    // None before the first close.
    std::optional<AdEventArgs> adEventArgs() const {
        std::lock_guard lock(m_AdEventArgsLock);
        return m_AdEventArgs;
    }

protected:
    virtual bool DoShowAd() { return false; }
    virtual bool DoPreLoadAd() { return false; }

    void KeepAdEventArgs(AdEventArgs args) {
        std::lock_guard lock(m_AdEventArgsLock);
        m_AdEventArgs = std::move(args);
    }

private:
    mutable std::mutex m_AdEventArgsLock;
    std::optional<AdEventArgs> m_AdEventArgs;  // under m_AdEventArgsLock
};

class AdMixHandler : public AdHandler {
public:
    bool PreLoadAd() override;
    bool ShowAd() override;
    void RefreshAd() override;
    void HideAd() override;
    bool isShowing() const { return m_IsShowing; }

protected:
    virtual bool DoShowAd() { return false; }
    virtual void DoHideAd() {}
    virtual bool DoPreLoadAd() { return false; }
    virtual void DoRefreshAd() {}

    bool m_IsShowing = false;
};

}  // namespace Morvik
