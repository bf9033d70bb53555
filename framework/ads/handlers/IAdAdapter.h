#pragma once
// A mediation platform as the ad layer sees it: its key, the score added to
// every eCPM of its handlers, its index among the registered platforms, and
// one handler maker per ad kind (null: the kind is not offered).
#include <memory>
#include <string>

#include "framework/core/actor/AbstractSDKAdapter.h"

namespace Morvik {

class AdHandler;

class IAdAdapter : public virtual ISDKAdapter {
public:
    virtual std::string adPlatform() const = 0;
    virtual int adPlatformScore() const = 0;
    virtual int platformIndex() const = 0;
    virtual void set_platformIndex(int index) = 0;
    virtual std::shared_ptr<AdHandler> CreateBannerHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateInterstitialHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateRewardVideoHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateNativeAdHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateSplashAdHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateMixViewHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateMixOnlyViewHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateMixViewLazyHandler() = 0;
    virtual std::shared_ptr<AdHandler> CreateMixFullScreenHandler() = 0;
    virtual void InitWithData() = 0;

    // The maker of that ad type's handler, or null for a type without one.
    std::shared_ptr<AdHandler> CreateHandlerOfType(int adType);
};

}  // namespace Morvik
