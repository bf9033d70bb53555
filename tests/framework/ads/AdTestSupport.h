#pragma once
// Test doubles for the ad core: an SDK thread that answers from a thread of
// its own, test adapters whose handlers record every load and show and load
// or fail when told, a handler source over them, and a fixture on the manual
// clock with the ad tables written from text.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/ads/analysis/AdAnalysisMgr.h"
#include "framework/ads/analysis/AdsAnalysisMgr.h"
#include "framework/ads/handlers/AdHandlerKinds.h"
#include "framework/ads/interfaces/AdInterface.h"
#include "framework/ads/interfaces/AdPlacement.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/ads/tables/TDAdNativeView.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/ads/tables/TDAdSceneConfig.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace ad_test {

// Runs work in posting order on its own thread, as an SDK answers.
class SdkThread {
public:
    SdkThread() : m_Thread([this] { Loop(); }) {}
    ~SdkThread() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(m_Mutex);
            m_Work.push_back(std::move(work));
        }
        m_Wake.notify_all();
    }

private:
    void Loop() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Work.empty(); });
            if (m_Work.empty()) return;
            std::function<void()> work = std::move(m_Work.front());
            m_Work.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Work;
    bool m_Stopping = false;
    std::thread m_Thread;
};

// The calls the test handlers received, as "load:<row id>", "show:<row id>", "hide:<row id>".
using CallLog = std::vector<std::string>;

// Shared by the three kinds of test handler: what the SDK would do on a call.
struct TestUnit {
    CallLog* log = nullptr;
    bool acceptsLoad = true;
    bool acceptsShow = true;
    void Note(const std::string& what, const Morvik::AdHandler& handler) const {
        if (log) log->push_back(what + ":" + (handler.config() ? handler.config()->id() : std::string("?")));
    }
};

// A handler of one kind that notes its loads and shows, and is ready once
// loaded (or when told).
template <typename Kind>
class TestHandler : public Kind {
public:
    explicit TestHandler(TestUnit unit) : m_Unit(unit) {}
    bool isAdReady() const override { return m_Ready || this->adState() == Morvik::AdState::Loaded; }
    bool isAdHandleEnable() const override { return this->isAdPlatformEnable(); }
    void set_ready(bool ready) { m_Ready = ready; }
    TestUnit& unit() { return m_Unit; }

protected:
    bool DoPreLoadAd() override {
        m_Unit.Note("load", *this);
        return m_Unit.acceptsLoad;
    }
    bool DoShowAd() override {
        m_Unit.Note("show", *this);
        return m_Unit.acceptsShow;
    }

    TestUnit m_Unit;
    bool m_Ready = false;
};

// The kinds that also hide (banner, mix).
template <typename Kind>
class TestViewHandler final : public TestHandler<Kind> {
public:
    using TestHandler<Kind>::TestHandler;

protected:
    void DoHideAd() override { this->m_Unit.Note("hide", *this); }
};

using TestFullScreenHandler = TestHandler<Morvik::AdFullScreenHandler>;
using TestBannerHandler = TestViewHandler<Morvik::AdBannerHandler>;
using TestMixHandler = TestViewHandler<Morvik::AdMixHandler>;

// One mediation platform: makes test handlers and answers for them on its SDK thread.
class TestAdapter final : public Morvik::IAdAdapter {
public:
    TestAdapter(std::string platform, int score = 0) : m_Platform(std::move(platform)), m_Score(score) {}

    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const Morvik::SDKConfig*, const Morvik::SDKAdapterConfig*) override { return true; }
    std::string adPlatform() const override { return m_Platform; }
    int adPlatformScore() const override { return m_Score; }
    int platformIndex() const override { return m_Index; }
    void set_platformIndex(int index) override { m_Index = index; }
    std::shared_ptr<Morvik::AdHandler> CreateBannerHandler() override { return Made<TestBannerHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateInterstitialHandler() override { return Made<TestFullScreenHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateRewardVideoHandler() override { return Made<TestFullScreenHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateNativeAdHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateSplashAdHandler() override { return Made<TestFullScreenHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateMixViewHandler() override { return Made<TestMixHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateMixOnlyViewHandler() override { return Made<TestMixHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateMixViewLazyHandler() override { return Made<TestMixHandler>(); }
    std::shared_ptr<Morvik::AdHandler> CreateMixFullScreenHandler() override { return Made<TestMixHandler>(); }
    void InitWithData() override {}

    // The SDK's answers, from the SDK thread.
    void Loaded(const std::shared_ptr<Morvik::AdHandler>& handler) {
        m_Sdk.Post([handler] { handler->HandleOnAdLoaded(); });
    }
    void Failed(const std::shared_ptr<Morvik::AdHandler>& handler, std::optional<std::string> message) {
        m_Sdk.Post([handler, message] { handler->HandleOnAdFailedToLoad(message); });
    }
    void Opened(const std::shared_ptr<Morvik::AdHandler>& handler) {
        m_Sdk.Post([handler] { handler->HandleOnAdOpened(); });
    }
    void Rewarded(const std::shared_ptr<Morvik::AdHandler>& handler) {
        m_Sdk.Post([handler] { handler->HandleOnAdRewarded(); });
    }
    void Clicked(const std::shared_ptr<Morvik::AdHandler>& handler) {
        m_Sdk.Post([handler] { handler->HandleOnAdClick(); });
    }
    void Closed(const std::shared_ptr<Morvik::AdHandler>& handler) {
        m_Sdk.Post([handler] { handler->HandleOnAdClosed(); });
    }

    CallLog& calls() { return m_Calls; }

private:
    template <typename H>
    std::shared_ptr<Morvik::AdHandler> Made() {
        return std::make_shared<H>(TestUnit{&m_Calls});
    }

    std::string m_Platform;
    int m_Score = 0;
    int m_Index = 0;
    CallLog m_Calls;
    SdkThread m_Sdk;
};

// Hands each row to its platform's adapter, once per platform, type and unit.
class TestHandlerSource final : public Morvik::IAdHandlerSource {
public:
    std::shared_ptr<TestAdapter> Add(std::shared_ptr<TestAdapter> adapter) {
        adapter->set_platformIndex(static_cast<int>(m_Adapters.size()));
        m_Adapters.emplace(adapter->adPlatform(), adapter);
        return adapter;
    }
    std::shared_ptr<Morvik::AdHandler> CreateAdHandler(const Morvik::TDAdConfigPtr& row) override {
        if (row->unitID().empty() || row->ecpm() < Morvik::TDAdConfig::MIN_ECPM) return nullptr;
        const std::string key = row->adPlatform() + "_" + std::to_string(row->adType()) + "_" + row->unitID();
        if (!m_Keys.insert(key).second) return nullptr;
        auto it = m_Adapters.find(row->adPlatform());
        if (it == m_Adapters.end()) return nullptr;
        std::shared_ptr<Morvik::AdHandler> handler = it->second->CreateHandlerOfType(row->adType());
        if (!handler) return nullptr;
        handler->SetAdConfig(row);
        handler->BindAdapter(it->second);
        return handler;
    }
    int platformCount() const override { return static_cast<int>(m_Adapters.size()); }

private:
    std::map<std::string, std::shared_ptr<TestAdapter>> m_Adapters;
    std::set<std::string> m_Keys;
};

// Records what an interface tells its listener, as "load", "failed", "reward", "close", "click".
class RecordingListener final : public Morvik::IAdInterfaceEventListener {
public:
    void OnAdLoadEvent() override { events.push_back("load"); }
    void OnAdLoadFailedEvent() override { events.push_back("failed"); }
    void OnAdRewardEvent() override { events.push_back("reward"); }
    void OnAdCloseEvent() override { events.push_back("close"); }
    void OnAdClickEvent() override { events.push_back("click"); }
    std::string adPlacementID() const override { return "Test"; }
    std::vector<std::string> events;
};

inline Morvik::TableBytes Bytes(const std::string& text) { return Morvik::TableBytes(text.begin(), text.end()); }

// Three header rows (description, type, name), then the rows; cells by TAB.
inline std::string Table(const std::string& types, const std::string& names, const std::vector<std::string>& rows) {
    std::string text = names + "\n" + types + "\n" + names + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

inline std::string AdConfigTable(const std::vector<std::string>& rows) {
    return Table("string\tint\tstring\tstring\tint\tstring", "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tUnitIDAndroid",
                 rows);
}

// A runtime on the manual clock that moves only when told, with the ad
// tables, limits, platform states, group times and pacing fresh.
class AdFixture : public testing_support::RuntimeTest {
protected:
    AdFixture() {
        clock().set_frame_step(0);
        Morvik::ThreadMgr::S()->Init();
        ClearAdState();
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
    }
    ~AdFixture() override { ClearAdState(); }

    static void ClearAdState() {
        Morvik::AdLoadSettings::ResetAdLimits();
        Morvik::AdHandler::PlatformAdHandlerState::ClearAll();
        Morvik::AdPlacement::ClearTimeRecords();
        Morvik::TDAdConfigTable::Clear();
        Morvik::TDAdPlacementTable::Clear();
        Morvik::TDAdNativeViewTable::Clear();
        Morvik::TDAdSceneConfigTable::Clear();
        Morvik::TDRemoteConfigTable::Clear();
    }

    static void LoadAdConfig(const std::vector<std::string>& rows) {
        Morvik::TableBytes bytes = Bytes(AdConfigTable(rows));
        ASSERT_TRUE(Morvik::TDAdConfigTable::Parse(&bytes));
    }
    static void LoadRemoteConfig(const std::vector<std::string>& rows) {
        Morvik::TableBytes bytes = Bytes(Table("string\tstring", "Id\tValue", rows));
        ASSERT_TRUE(Morvik::TDRemoteConfigTable::Parse(&bytes));
    }

    // An interface of kind T over the table's rows of that name.
    template <typename T>
    std::shared_ptr<T> Make(const std::string& name, int type) {
        auto made = std::make_shared<T>();
        made->InitAdInterface(name, type, &m_Source);
        return made;
    }

    // Frames of 0.5 s (exact in binary, so the timers' due times compare exactly).
    void Seconds(double seconds) { advance(seconds, 0.5); }
    // Steps frames, without moving the clock, until the SDK thread's answers have arrived.
    bool Deliver(const std::function<bool()>& done) { return pump_until(done, 10); }

    TestHandlerSource m_Source;
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
};

}  // namespace ad_test
