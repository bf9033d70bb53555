#pragma once
// A named ad slot of one ad type that game code shows and hides. It holds the
// handlers of every "ad_config" row of its name, highest eCPM first, and
// reports load, open, reward, close and click to one listener. An
// interstitial interface is not ready while the interstitial pacing keeps
// its gate closed.
//
// The handlers come from a handler source (the ad manager: one handler per
// row and platform, made by the row's platform adapter). Rebuilding keeps
// the handlers it has and adds those of new rows. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/base/AdDefine.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/handlers/AdHandler.h"
#include "framework/ads/handlers/IAdAdapter.h"
#include "framework/core/events/Run.h"

namespace Morvik {

class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;
    virtual void OnAdLoadEvent() = 0;
    virtual void OnAdLoadFailedEvent() = 0;
    virtual void OnAdRewardEvent() = 0;
    virtual void OnAdCloseEvent() = 0;
    virtual void OnAdClickEvent() = 0;
    virtual std::string adPlacementID() const = 0;
};

// Where an interface's handlers come from.
class IAdHandlerSource {
public:
    virtual ~IAdHandlerSource() = default;
    // The handler of one row, or null (disabled row, made before, no adapter).
    virtual std::shared_ptr<AdHandler> CreateAdHandler(const TDAdConfigPtr& row) = 0;
    // The number of registered platforms (adapter indices run below it).
    virtual int platformCount() const = 0;
};

class AdInterface : public IAdHandlerOwner, public AdLoadSettings, public std::enable_shared_from_this<AdInterface> {
public:
    AdInterface() = default;
    ~AdInterface() override = default;
    AdInterface(const AdInterface&) = delete;
    AdInterface& operator=(const AdInterface&) = delete;

    // Names the interface and builds its handler list from the source, which
    // must outlive the interface.
    void InitAdInterface(const std::string& name, int type, IAdHandlerSource* source);
    void InitAdHandlerList();
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    virtual bool isLogEnable() const { return true; }
    virtual void InitInterfaceView() {}
    virtual bool ShowAd(const std::string& /*rewardID*/) { return false; }
    void PreLoadAd() override {}
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}
    // Shows every ready handler (a splash interface).
    virtual void ShowSplashAD();
    virtual void BeforeAdHandlerInit() {}
    virtual void AfterAdHandlerInit() {}
    virtual void ProcessNewAdHandler(const std::shared_ptr<AdHandler>& /*handler*/) {}
    void OnAdLoad(const TDAdConfigPtr& config) override;
    void OnAdLoadFailed() override;
    void OnAdOpen() override {}

    // Interface events the handlers raise.
    virtual void OnAdRequest(const TDAdConfigPtr& /*config*/) {}
    void OnAdClose(const TDAdConfigPtr& config) override;
    void OnAdClick() override;
    void OnAdReward() override;

    virtual bool isAdReady() const;
    // A ready handler whose row is of that platform (compared lower-cased).
    bool CheckIsAdReady(const std::string& platform) const;
    // The last handler whose adapter is of that platform.
    std::shared_ptr<AdHandler> GetAdHandlerByPlatform(const std::string& platform) const;
    const std::vector<std::shared_ptr<AdHandler>>& GetHandlerList() const { return m_AdHandler; }
    // Fires On_AdStateUpdateEvent when readiness changed since the last check.
    void CheckAdState();
    void ForceEndShowing() { m_IsShowing = false; }

    const std::string& adInterfaceName() const override { return m_AdInterfaceName; }
    int adType() const { return m_AdType; }
    bool isShowing() const { return m_IsShowing; }
    const std::string& rewardID() const { return m_RewardID; }
    bool hasReward() const { return m_HasReward; }
    const std::string& adSceneId() const { return m_AdSceneId; }
    // The placement's scene id from "ad_scene_config", else the name itself.
    void set_adSceneId(const std::string& placementName);
    IAdInterfaceEventListener* adEventListener() const { return m_EventListener; }
    // Not owned; clear it before the listener goes.
    void set_adEventListener(IAdInterfaceEventListener* listener) { m_EventListener = listener; }
    const AdSize& adSize() const { return m_AdSize; }
    void set_adSize(AdSize size) { m_AdSize = size; }
    AdPosition adPosition() const { return m_AdPosition; }
    void set_adPosition(AdPosition position) { m_AdPosition = position; }
    const AdGridPoint& adCustomGrid() const { return m_AdCustomGrid; }
    void set_adCustomGrid(AdGridPoint grid) { m_AdCustomGrid = grid; }

    // Readiness changes, (ready).
    Run<bool> On_AdStateUpdateEvent;

protected:
    IAdHandlerSource* handlerSource() const { return m_Source; }

    std::string m_AdInterfaceName;
    int m_AdType = 0;
    std::vector<std::shared_ptr<AdHandler>> m_AdHandler;
    bool m_IsShowing = false;
    std::string m_RewardID;
    bool m_HasReward = false;
    AdSize m_AdSize;
    AdPosition m_AdPosition = AdPosition::Top;
    AdGridPoint m_AdCustomGrid;
    std::string m_AdSceneId;
    IAdInterfaceEventListener* m_EventListener = nullptr;
    bool m_PreAdState = false;

private:
    IAdHandlerSource* m_Source = nullptr;
};

}  // namespace Morvik
