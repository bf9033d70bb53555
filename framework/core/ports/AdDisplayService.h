#pragma once
// What the core asks of the ad subsystem: whether adverts are ready,
// showing a rewarded video by placement, and playing an interstitial. The ad manager installs itself
// here; with nothing installed no advert is ever ready.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/events/Run.h"

namespace Morvik {

// (shown, rewarded, clicked, reward id, transaction id); the transaction id
// is empty when that id was delivered before.
using AdShowResultCallback = Run<bool, bool, bool, std::string, std::string>;

struct AdDisplayRequest {
    std::string placementId;
    // Plays the video even in the no-ads mode.
    bool forceShow = false;
    // Called once, on the main thread, when the display closes.
    AdShowResultCallback onAdShowResult;
};

class IAdDisplayService {
public:
    virtual ~IAdDisplayService() = default;
    // An ad interface of that name exists and has an advert ready.
    virtual bool IsAdReady(const std::string& adInterface) = 0;
    virtual bool HasPlacement(const std::string& placementId) = 0;
    // The placement's minimum interval since its last show has passed (true below 1 s).
    virtual bool IsTimeShowAble(const std::string& placementId) = 0;
    // The placement's first (0) or second (1) interface exists and has an advert ready.
    virtual bool IsPlacementAdReady(const std::string& placementId, int index) = 0;
    // Refuses (with the error "Invalid First AD PlacementID.", and no
    // callback) a placement without data or without a first interface.
    virtual void Show(AdDisplayRequest request, const std::string& tag) = 0;
    // An interstitial on ad interface `inter` at the placement, shown with
    // the analytics tag; no reward and no result. Nothing plays when the
    // interface has no advert ready.
    virtual void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) = 0;
    // The channel configured in the ad-mediation SDK.
    virtual std::string GetChannel() = 0;

    // Native-template ad views, by the caller's view id: bound to a
    // placement, shown x, y from the top of the screen, hidden. A display
    // without native ads ignores them.
    virtual void BindMixView(std::uint64_t /*viewId*/, const std::string& /*placementId*/) {}
    virtual void ShowMixView(std::uint64_t /*viewId*/, int /*x*/, int /*y*/) {}
    virtual void HideMixView(std::uint64_t /*viewId*/) {}
};

class AdDisplayService {
public:
    static std::shared_ptr<IAdDisplayService> Get();
    static void Install(std::shared_ptr<IAdDisplayService> service);
    static void Uninstall(const IAdDisplayService* service);
};

}  // namespace Morvik
