#pragma once
// The ad-mediation SDK as the ad layer uses it: start with an app id and the
// consent flag, a global tracker of every ad's life, and one ad object per
// unit id and kind with load, ready, show, hide, position and layout. The
// SDK answers on threads of its own; the ad handlers move every answer to
// the main thread. The platform fills the slot (a desktop stand-in here).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

enum class MediationAdKind { RewardedVideo, Interstitial, Banner, MixView, MixFullScreen, Splash };

// The SDK's ad types as its line items report them.
struct MediationLineItemType {
    static constexpr int Banner = 0;
    static constexpr int Interstitial = 1;
    static constexpr int RewardedVideo = 2;
    static constexpr int Native = 3;
    static constexpr int Splash = 4;
    static constexpr int MixView = 5;
    static constexpr int MixFullScreen = 6;
};

// One network's ad as the SDK reports it.
struct MediationLineItem {
    int adType = 0;
    int networkId = 0;
    std::string networkName;
    double ecpm = 0;
    std::string unitId;
    // Empty when the network gives none.
    std::string transactionId;
    std::map<std::string, std::string> serverExtras;
};

// The record an ad event carries.
struct MediationAdEvent {
    std::string unitId;
    MediationLineItem lineItem;
};

// The events of one ad object; any thread.
class IMediationAdListener {
public:
    virtual ~IMediationAdListener() = default;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdShown() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdClosed(const MediationAdEvent& event) = 0;
    virtual void OnAdFailedToLoad(const std::string& error) = 0;
    virtual void OnVideoCompleted() = 0;
    virtual void OnRewarded() = 0;
};

// Where a banner or mix view stands: a named spot, or a point in dp from the top left.
struct MediationAdPosition {
    // -1: at (x, y); otherwise the AdPosition number of a named spot.
    int spot = -1;
    int x = 0;
    int y = 0;
    bool operator==(const MediationAdPosition&) const = default;
};

// The native template of a mix ad: its layout name and the clickable parts.
struct MediationNativeLayout {
    std::string layoutName;
    std::vector<std::string> interactiveParts;
    // In dp; 0 leaves the template's own.
    int widthDp = 0;
    int heightDp = 0;
};

class IMediationAd {
public:
    virtual ~IMediationAd() = default;
    virtual MediationAdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual void SetListener(std::shared_ptr<IMediationAdListener> listener) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsReady() const = 0;
    // False when the SDK refuses the call; the scene id may be empty.
    virtual bool Show(const std::string& sceneId) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(const MediationAdPosition& position) = 0;
    virtual void SetNativeLayout(const MediationNativeLayout& layout) = 0;
    virtual void SetExpressSize(int widthDp, int heightDp) = 0;
    // The line item that would show, when one is ready.
    virtual std::optional<MediationLineItem> GetReadyLineItem() const = 0;
};

// The tracker's events, in the SDK's order; "shown" (2) carries the eCPM.
enum class MediationTrackEvent {
    AdRequest = 0,
    AdLoaded = 1,
    AdShown = 2,
    AdShowCalled = 3,
    AdUnitShowCalled = 4,
    AdClicked = 5,
    AdClosed = 6,
    AdFailedToLoad = 7,
    VideoStarted = 8,
    VideoCompleted = 9,
    Rewarded = 10,
    RewardFailed = 11,
};

// The global tracker; any thread.
class IMediationTrackListener {
public:
    virtual ~IMediationTrackListener() = default;
    virtual void OnTrack(MediationTrackEvent event, const MediationAdEvent& ad) = 0;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;
    // The app id of the SDK's own configuration.
    virtual std::string GetAppId() const = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AddTrackListener(std::shared_ptr<IMediationTrackListener> listener) = 0;
    virtual void RemoveTrackListener(const IMediationTrackListener* listener) = 0;
    virtual std::shared_ptr<IMediationAd> CreateAd(MediationAdKind kind, const std::string& unitId) = 0;
    // 1 portrait, 2 landscape.
    virtual void ShowSplash(const std::string& unitId, int orientation) = 0;
    virtual std::string GetChannel() const = 0;
    virtual void SetUserSegmentChannel(const std::string& channel) = 0;
};

using MediationSdkSlot = ServiceSlot<IMediationSdk>;

}  // namespace Morvik
