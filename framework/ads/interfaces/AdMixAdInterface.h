#pragma once
// The mix (native-template) interfaces. Both take their template and size
// from the "ad_native_view" row named like the interface ("Pixel" sizes as
// they stand, "Ratio" sizes as a fraction of the screen).
//  - AdMixAdInterface loads through waterfalls like a full-screen interface
//    and shows its best ready handler.
//  - AdLazyMixAdInterface loads only when asked to show: it takes the best
//    handler that has not failed, loads it and checks it once a second,
//    showing it once loaded and giving up after 8 checks. It stays "showing"
//    until HideAd.
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/interfaces/AdFullScreenInterface.h"

namespace Morvik {

struct AdMixView {
    AdGridPoint m_AdMixPos;
    std::string m_AdStyle;
    std::vector<std::string> m_AdInteractAreas;
    int m_Width = 0;
    int m_Height = 0;

    // From the row of that interface name; without one everything stays empty.
    void Read(const std::string& interfaceName);
};

class AdMixAdInterface : public AdFullScreenInterface {
public:
    void InitInterfaceView() override { m_View.Read(m_AdInterfaceName); }
    void HideAd() override;
    void SyncAdPosition() override;

    const AdMixView& view() const { return m_View; }
    void set_adMixPos(AdGridPoint pos) { m_View.m_AdMixPos = pos; }

private:
    AdMixView m_View;
};

class AdLazyMixAdInterface : public AdInterface {
public:
    static constexpr int MAX_WAIT_LOAD_COUNT = 6;

    ~AdLazyMixAdInterface() override;

    void InitInterfaceView() override { m_View.Read(m_AdInterfaceName); }
    bool ShowAd(const std::string& rewardID) override;
    void HideAd() override;
    void SyncAdPosition() override;
    void OnAdOpen() override;
    void OnAdLoad(const TDAdConfigPtr& config) override;

    const AdMixView& view() const { return m_View; }
    void set_adMixPos(AdGridPoint pos) { m_View.m_AdMixPos = pos; }
    const std::shared_ptr<AdHandler>& currentHandler() const { return m_CurrentHandler; }
    int waitLoadCount() const { return m_WaitLoadCount; }
    bool isChecking() const { return m_CheckTickTimer > 0; }

private:
    void Select();
    void StartCheckTick();
    void PostCheckTick();
    void OnCheckTick();

    AdMixView m_View;
    std::shared_ptr<AdHandler> m_CurrentHandler;
    int m_CheckTickTimer = -1;
    int m_CheckDuration = 1;
    int m_WaitLoadCount = 0;
};

}  // namespace Morvik
