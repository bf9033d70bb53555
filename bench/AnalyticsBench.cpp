// One page-view event of the data platform through the hub and four
// adapters (attribution, game analytics, statistics, embedded), each SDK a
// sink that only reads what it is given; against the same four sinks called
// directly with a prepared map. The hub refills one map, so the steady state
// allocates nothing (allocs/iter).
#include <filesystem>

#include "bench/BenchSupport.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace {

// Every SDK of the four, reading the event and its map without keeping them.
struct Sink final : Morvik::IAppsFlyerSdk, Morvik::IEmbedSdkClient, Morvik::IGASdk, Morvik::ITalkingDataSdk {
    long long seen = 0;
    // Uses the id's length and the number of entries, so the arguments are really read but nothing
    // is copied. "w_page_view" with one entry adds 11 + 1 = 12.
    void Touch(const std::string& id, std::size_t entries) { seen += static_cast<long long>(id.size() + entries); }

    void setIsDebug(bool) override {}
    void setCollectIMEI(bool) override {}
    void setCollectOaid(bool) override {}
    void setCollectAndroidID(bool) override {}
    void setMinTimeBetweenSessions(int) override {}
    void initSDK(const std::string&, const std::string&) override {}
    void getConversionData(const std::string&) override {}
    void startSDK() override {}
    void sendEvent(const std::string& id, const Morvik::AnalyticsTextMap& m) override { Touch(id, m.size()); }
    void setCustomerUserId(const std::string&) override {}
    void AFLog(const std::string&, const std::string&) override {}

    void Start(bool, bool) override {}
    void SetWhitelist(const std::vector<std::string>&) override {}
    void SetBlacklist(const std::vector<std::string>&) override {}
    void SetUserAppId(const std::string&) override {}
    void ReportCustomEvent(const std::string& id, const Morvik::AnalyticsTextMap& m) override { Touch(id, m.size()); }

    void ApplicationInit() override {}
    void Start() override {}
    void Event(const std::string& id, const Morvik::AnalyticsParams& m) override { Touch(id, m.size()); }
    void Event(const std::string& id, const Morvik::AnalyticsTextMap& m, float) override { Touch(id, m.size()); }
    void LevelStart(const std::string&) override {}
    void LevelFinish(const std::string&) override {}
    void LevelFail(const std::string&) override {}
    void Payment(double, const std::string&, double) override {}
    void SetUserLevel(int) override {}
    void OnPause() override {}
    void OnResume() override {}
    void OnProcessEnd() override {}

    void Start(const std::string&, const std::string&) override {}
    void SetExceptionReportEnabled(bool) override {}
    // Without a map there are no entries to add, so only the id's length counts.
    void TrackEvent(const std::string& id) override { Touch(id, 0); }
    void TrackEvent(const std::string& id, const std::string&) override { Touch(id, 0); }
    void TrackEvent(const std::string& id, const std::string&, const Morvik::AnalyticsParams& m, double) override {
        Touch(id, m.size());
    }
    void TrackEventWithParameters(const std::string& id, const std::string&,
                                  const Morvik::AnalyticsParams& m) override {
        Touch(id, m.size());
    }
};

// Sets up the global state the hub works on and takes it down again. The order matters: the
// runtime first, then the SDK slots and the configuration, and only then the hub's Init, so that
// it starts with the sinks and switches in place.
struct Fixture {
    Fixture() {
        engine::LogSink::set_echo(false);
        Morvik::Log::set_Level(Morvik::LogLevel::Warning);  // a release build's level: no per-event info lines
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        // A directory of its own under the system's temporary path, deleted by the destructor, so
        // stored data does not carry over from one fixture to the next.
        options.data_dir = std::filesystem::temp_directory_path() / "tallowin-analytics-bench";
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        sink = std::make_shared<Sink>();
        // The four slots share ownership of one Sink, which lives until the last owner lets go.
        // The pointer given beside the owner is converted to the address of the matching base, as
        // the four interfaces are separate bases of the object.
        Morvik::AppsFlyerSdkSlot::Install(std::shared_ptr<Morvik::IAppsFlyerSdk>(sink, sink.get()));
        Morvik::EmbedSdkClientSlot::Install(std::shared_ptr<Morvik::IEmbedSdkClient>(sink, sink.get()));
        Morvik::GASdkSlot::Install(std::shared_ptr<Morvik::IGASdk>(sink, sink.get()));
        Morvik::TalkingDataSdkSlot::Install(std::shared_ptr<Morvik::ITalkingDataSdk>(sink, sink.get()));
        // Starts from a fresh configuration, so only the switches set below differ from it.
        Morvik::SDKConfig::Reset();
        auto& analysis = Morvik::SDKConfig::S()->dataAnalysisConfig;
        analysis.embedsdkConfig.enableAF = false;
        analysis.appsflyerConfig.isEnable = true;
        analysis.appsflyerConfig.appKey = "bench";
        analysis.gasdkConfig.closeCtrlList = true;  // the statistics SDK takes every event
        hub = Morvik::DataAnalysisMgr::S();
        hub->Init();
        hub->InitSupplement();
    }
    ~Fixture() {
        Morvik::Log::set_Level(Morvik::LogLevel::Normal);
        Morvik::SDKConfig::Reset();
        // The hub is not owned here; the pointer is cleared before the runtime goes, so it cannot
        // be used afterwards.
        hub = nullptr;
        runtime.reset();
        std::error_code ignored;
        // Runs after the runtime is gone, so its files are no longer in use. The error_code form
        // keeps a failed delete from throwing out of a destructor.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "tallowin-analytics-bench", ignored);
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<Sink> sink;
    Morvik::DataAnalysisMgr* hub = nullptr;
};

void CorvaneEvtFourAdapters(benchmark::State& state) {
    Fixture fixture;
    // A wrong number of adapters would give a figure for different work. After SkipWithError the
    // timed loop runs no iterations and the result is reported as an error, though the call before
    // the loop still happens.
    if (fixture.hub->adapterCount() != 4) state.SkipWithError("expected four adapters");
    const std::string page = "MainPanel";
    fixture.hub->CorvaneEvt_PageView(page);  // the first event sizes the reused maps
    {
        // Begins after the warm-up event, so allocs/iter shows the steady state and not the first
        // filling of the maps.
        bench_support::AllocationCounter count(state);
        for (auto _ : state) {
            fixture.hub->CorvaneEvt_PageView(page);
            // Makes the compiler treat memory as read and changed here, so the writes of one event
            // cannot be merged with those of the next.
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(fixture.sink->seen);
}
BENCHMARK(CorvaneEvtFourAdapters);

void CorvaneEvtFourAdapters_Baseline(benchmark::State& state) {
    Sink sink;
    // Through the interfaces, as the adapters call them.
    Morvik::IAppsFlyerSdk* af = &sink;
    Morvik::ITalkingDataSdk* td = &sink;
    Morvik::IGASdk* ga = &sink;
    Morvik::IEmbedSdkClient* embed = &sink;
    // Hides from the compiler that the pointers lead to a local Sink. Otherwise it could call or
    // inline the final class's methods directly, and the baseline would lose the virtual calls the
    // adapters have to pay for.
    benchmark::DoNotOptimize(af);
    benchmark::DoNotOptimize(td);
    benchmark::DoNotOptimize(ga);
    benchmark::DoNotOptimize(embed);
    const std::string id = "w_page_view";
    // The same single entry in both map types, built before the loop, so the baseline pays for
    // neither filling nor converting a map.
    const Morvik::AnalyticsParams params{{"page", std::string("MainPanel")}};
    const Morvik::AnalyticsTextMap texts{{"page", "MainPanel"}};
    const std::string label = "label";
    {
        bench_support::AllocationCounter count(state);
        for (auto _ : state) {
            // One call per SDK, in the form that takes a map. Each adds 12 to seen, so an
            // iteration adds 48.
            af->sendEvent(id, texts);
            td->TrackEventWithParameters(id, label, params);
            ga->Event(id, params);
            embed->ReportCustomEvent(id, texts);
            benchmark::ClobberMemory();
        }
    }
    // Reads the sum after the loop, so the additions in Touch count as needed.
    benchmark::DoNotOptimize(sink.seen);
}
BENCHMARK(CorvaneEvtFourAdapters_Baseline);

}  // namespace

// The baseline only shows the cost of the four calls themselves; the goal is
// per event, well under a frame's share.
int main(int argc, char** argv) {
    // 0.005 ms is 5 us for one event through all four adapters. The benchmark takes no argument,
    // so its key is the bare function name.
    return bench_support::RunWithTimeGoals(argc, argv, {{"CorvaneEvtFourAdapters", 0.005}});
}
