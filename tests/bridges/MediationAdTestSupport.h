#pragma once
// The whole ad road on the manual clock: the mediation stand-in in its slot,
// the ad manager over small ad tables, its display service in the core's
// slot, the panel manager over the game's own panel template, and a fresh
// interstitial pacing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/ads/AdDisplayer.h"
#include "framework/ads/AdServices.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/analysis/AdsAnalysisMgr.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/ads/tables/TDAdSceneConfig.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/core/time/Timer.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace mediation_test {

inline Morvik::TableBytes Bytes(const std::string& text) { return Morvik::TableBytes(text.begin(), text.end()); }

// Three header rows (description, type, name), then the rows; cells by TAB.
inline std::string Table(const std::string& types, const std::string& names, const std::vector<std::string>& rows) {
    std::string text = names + "\n" + types + "\n" + names + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Id, AdType, AdInterface, AdPlatform, Ecpm, UnitIDAndroid.
inline const std::vector<std::string> kAdConfig = {
    "Reward0_A\t2\tReward0\tzindosdk\t300\trv-300",
    "Reward0_B\t2\tReward0\tzindosdk\t100\trv-100",
    "Inter0_A\t1\tInter0\tzindosdk\t150\tit-150",
};

// Id, AdInterface0, AdInterface1, IsEnable, RewardWhenDisable, TimeInterval, TimeIntervalGroup, MaxWaitTime.
inline const std::vector<std::string> kPlacements = {
    "MainReward\tReward0\tInter0\ttrue\tfalse\t0\t-1\t5", "ShopReward\tReward0\t\ttrue\tfalse\t0\t-1\t5",
    "NoWait\tReward0\t\ttrue\tfalse\t0\t-1\t0",           "Inter\tInter0\t\ttrue\tfalse\t0\t-1\t5",
    "Paced\tReward0\t\ttrue\tfalse\t30\t-1\t5",           "Closed\tReward0\t\tfalse\ttrue\t0\t-1\t5",
    "ClosedNoReward\tReward0\t\tfalse\tfalse\t0\t-1\t5",  "Broken\t\t\ttrue\tfalse\t0\t-1\t5",
    "Missing\tReward9\t\ttrue\tfalse\t0\t-1\t5",
};

class MediationAdTest : public testing_support::RuntimeTest {
protected:
    MediationAdTest() {
        clock().set_frame_step(0);
        Morvik::RegisterUIComponents();
        Morvik::MainThreadHandler::Loop().OnceLoop();  // leftovers of earlier tests
        Morvik::ThreadMgr::S()->Init();
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
        ClearAdState();
        Morvik::SDKConfig::Reset();
        LoadTables(kAdConfig, kPlacements);
        Morvik::AdsAnalysisMgr::ResetInstance();
        Morvik::MediationSdkSlot::Install(m_Sdk);
        Morvik::AdDisplayService::Install(m_Display);
        Morvik::AdDisplayer::RegisterPanel();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        m_Root =
            engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        Morvik::Timer::S();  // running before the first timer is posted, so its clock is the runtime's
        step();
    }
    ~MediationAdTest() override {
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::MediationSdkSlot::Uninstall(m_Sdk.get());
        ClearAdState();
        m_Sdk->Flush();
    }

    static void ClearAdState() {
        Morvik::AdsMgr::S()->Reset();
        Morvik::AdLoadSettings::ResetAdLimits();
        Morvik::AdHandler::PlatformAdHandlerState::ClearAll();
        Morvik::AdPlacement::ClearTimeRecords();
        Morvik::TDAdConfigTable::Clear();
        Morvik::TDAdPlacementTable::Clear();
        Morvik::TDAdSceneConfigTable::Clear();
        Morvik::TDRemoteConfigTable::Clear();
    }

    static void LoadTables(const std::vector<std::string>& config, const std::vector<std::string>& placements) {
        Morvik::TableBytes configBytes =
            Bytes(Table("string\tint\tstring\tstring\tint\tstring",
                        "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tUnitIDAndroid", config));
        ASSERT_TRUE(Morvik::TDAdConfigTable::Parse(&configBytes));
        Morvik::TableBytes placementBytes =
            Bytes(Table("string\tstring\tstring\tbool\tbool\tint\tint\tint",
                        "Id\tAdInterface0\tAdInterface1\tIsEnable\tRewardWhenDisable\tTimeInterval\tTimeIntervalGroup\t"
                        "MaxWaitTime",
                        placements));
        ASSERT_TRUE(Morvik::TDAdPlacementTable::Parse(&placementBytes));
    }

    // What the SDK start-up does.
    void StartAds() {
        Morvik::AdsMgrStartup startup;
        startup.Init();
        startup.InitAllAdData();
        startup.PreloadAllAd();
    }

    // Steps the clock in half seconds, then lets the SDK thread's answers arrive.
    void Seconds(double seconds) {
        advance(seconds, 0.5);
        for (int i = 0; i < 3; ++i) {
            m_Sdk->Flush();
            step();
        }
    }
    // Until the interface is ready (the waterfall's tick, then the unit's load).
    bool LoadUntilReady(const std::string& adInterface, double most = 30) {
        for (double passed = 0; passed < most; passed += 0.5) {
            if (m_Display->IsAdReady(adInterface)) return true;
            Seconds(0.5);
        }
        return m_Display->IsAdReady(adInterface);
    }
    // Steps frames until the SDK's answers have arrived and done holds.
    bool Deliver(const std::function<bool()>& done) {
        return pump_until([&] {
            m_Sdk->Flush();
            return done();
        });
    }
    Morvik::AdDisplayer* Panel() {
        return dynamic_cast<Morvik::AdDisplayer*>(
            Morvik::UIMgr::S()->FindPanel(static_cast<int>(Morvik::SDKUI::AdDisplayer)));
    }
    bool PanelOpen() {
        Morvik::AdDisplayer* panel = Panel();
        return panel && panel->builder() != nullptr;
    }

    std::shared_ptr<bridges::DesktopMediationSdk> m_Sdk = std::make_shared<bridges::DesktopMediationSdk>();
    std::shared_ptr<Morvik::AdsDisplayService> m_Display = std::make_shared<Morvik::AdsDisplayService>();
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    engine::GameObject* m_Root = nullptr;
};

// One display request's result.
struct Result {
    int calls = 0;
    bool shown = false, rewarded = false, clicked = false;
    std::string tid = "unset";
};

inline Morvik::AdShowResultCallback Into(Result& result) {
    return [&result](bool shown, bool rewarded, bool clicked, std::string, std::string tid) {
        ++result.calls;
        result.shown = shown;
        result.rewarded = rewarded;
        result.clicked = clicked;
        result.tid = tid;
    };
}

}  // namespace mediation_test
