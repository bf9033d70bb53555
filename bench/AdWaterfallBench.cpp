// One load decision of a full-screen waterfall over 200 handlers, in its
// dearest case (every handler passed over but the last, which refuses to
// load, so each tick walks the whole list again), beside a plain loop over
// the same states. Goal: a tick under 20 us.
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/scene/Runtime.h"
#include "framework/ads/handlers/AdHandlerKinds.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "framework/core/log/Log.h"

namespace {

// One platform with a single working factory, the one for rewarded videos. The platform name has
// to match the AdPlatform of the rows built in WaterfallTick; the other answers are constants that
// cost next to nothing.
class BenchAdapter final : public Morvik::IAdAdapter {
public:
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const Morvik::SDKConfig*, const Morvik::SDKAdapterConfig*) override { return true; }
    std::string adPlatform() const override { return "zindosdk"; }
    int adPlatformScore() const override { return 0; }
    int platformIndex() const override { return 0; }
    void set_platformIndex(int) override {}
    std::shared_ptr<Morvik::AdHandler> CreateBannerHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateInterstitialHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateRewardVideoHandler() override;
    std::shared_ptr<Morvik::AdHandler> CreateNativeAdHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateSplashAdHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateMixViewHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateMixOnlyViewHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateMixViewLazyHandler() override { return nullptr; }
    std::shared_ptr<Morvik::AdHandler> CreateMixFullScreenHandler() override { return nullptr; }
    void InitWithData() override {}
};

class BenchHandler final : public Morvik::AdFullScreenHandler {
public:
    // Nothing in this class ever reports a finished load, so a handler that has accepted one stays
    // in loading and never becomes ready. This keeps the list in the same state from tick to tick.
    bool isAdReady() const override { return adState() == Morvik::AdState::Loaded; }
    // The answer to the next load request. The benchmark clears it on the last handler only.
    bool accepts = true;

protected:
    bool DoPreLoadAd() override { return accepts; }
};

// Defined out here because BenchHandler must be a complete type for make_shared, and it comes
// after the adapter.
std::shared_ptr<Morvik::AdHandler> BenchAdapter::CreateRewardVideoHandler() { return std::make_shared<BenchHandler>(); }

class BenchSource final : public Morvik::IAdHandlerSource {
public:
    // A new handler for each row, but one adapter for all of them, so the whole list belongs to
    // one platform and lands in one waterfall.
    std::shared_ptr<Morvik::AdHandler> CreateAdHandler(const Morvik::TDAdConfigPtr& row) override {
        auto handler = m_Adapter->CreateRewardVideoHandler();
        handler->SetAdConfig(row);
        handler->BindAdapter(m_Adapter);
        return handler;
    }
    int platformCount() const override { return 1; }

private:
    std::shared_ptr<BenchAdapter> m_Adapter = std::make_shared<BenchAdapter>();
};

void WaterfallTick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::RuntimeOptions options;
    // The clock is not moved anywhere in this benchmark, so the ticks do not depend on how long
    // the run takes.
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Runtime runtime(std::move(options));
    // Silences the log before the setup, so that message formatting stays out of the figures; the
    // normal level returns at the end.
    Morvik::Log::set_Level(Morvik::LogLevel::None);
    std::vector<Morvik::AdsUnitConfig> units;
    for (int i = 0; i < count; ++i) {
        Morvik::AdsUnitConfig unit;
        unit.Id = Morvik::Format("R{0}", i);
        unit.AdType = Morvik::AdType::RewardedVideo;
        unit.AdInterface = "Reward0";
        unit.AdPlatform = "zindosdk";
        // Falls by one per row: with 200 rows, R0 has 1000 and R199 has 801. No two are equal, so
        // the unit that refuses is also the lowest in value.
        unit.Ecpm = 1000 - i;
        unit.UnitIDAndroid = Morvik::Format("unit-{0}", i);
        units.push_back(std::move(unit));
    }
    // Filled before InitAdInterface, which is given the same interface name and ad type as these
    // rows.
    Morvik::TDAdConfigTable::RefreshDataList(units);
    BenchSource source;
    auto reward = std::make_shared<Morvik::AdFullScreenInterface>();
    reward->InitAdInterface("Reward0", Morvik::AdType::RewardedVideo, &source);
    // All but the last are loading; the last refuses every load and stays idle.
    const auto& handlers = reward->GetHandlerList();
    // With 200 handlers this loads 0 to 198 and leaves 199 idle.
    for (std::size_t i = 0; i + 1 < handlers.size(); ++i) handlers[i]->PreLoadAd();
    // The cast holds because BenchSource creates nothing but BenchHandler objects.
    static_cast<BenchHandler&>(*handlers.back()).accepts = false;
    // Any handler's adapter would do here, as all of them share one.
    Morvik::AdWaterfall* waterfall = reward->GetAdWaterfall(handlers.front()->adapter());
    {
        // Lives in its own block: the counter starts after the setup and reports when the block
        // closes, so neither the setup nor the cleanup below counts as an allocation of the loop.
        bench_support::AllocationCounter allocations(state);
        for (auto _ : state) waterfall->DoPreLoadWork();
    }
    benchmark::DoNotOptimize(waterfall->lastLoadingIndex());
    // The table and the log level are global and would otherwise carry over into the next
    // benchmark of this process.
    Morvik::TDAdConfigTable::Clear();
    Morvik::Log::set_Level(Morvik::LogLevel::Normal);
}
BENCHMARK(WaterfallTick)->Arg(200);

// The same passes over plain records: count the loaded, look for a ready one,
// find the first idle, count the loaded at or above it.
void WaterfallTick_Baseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct Unit {
        Morvik::AdState state;
        int ecpm;
        bool enabled;
    };
    // Laid out like the handlers above: for 200, entries 0 to 198 are loading and 199 is idle,
    // with values from 1000 down to 801.
    std::vector<Unit> units;
    for (int i = 0; i < count; ++i)
        units.push_back({i + 1 < count ? Morvik::AdState::Loading : Morvik::AdState::NONE, 1000 - i, true});
    int chosenTotal = 0;
    for (auto _ : state) {
        int loaded = 0;
        bool ready = false;
        for (const Unit& u : units) {
            loaded += u.state == Morvik::AdState::Loaded;
            ready = ready || u.state == Morvik::AdState::Loaded;
        }
        int chosen = -1;
        // Stops at the first idle entry, which is the last one here, so the search covers the full
        // list and chosen becomes 199. There is always such an entry, and the indexing by chosen
        // below relies on it.
        for (int i = 0; i < count && chosen < 0; ++i)
            if (units[static_cast<std::size_t>(i)].enabled &&
                units[static_cast<std::size_t>(i)].state == Morvik::AdState::NONE)
                chosen = i;
        int above = 0;
        for (const Unit& u : units) {
            // Values fall along the list, so the first lower one ends the count. The chosen entry
            // has the lowest value, 801, so this pass never breaks early and reads all 200.
            if (u.ecpm < units[static_cast<std::size_t>(chosen)].ecpm) break;
            above += u.state == Morvik::AdState::Loaded;
        }
        // Marks the results as used; otherwise the compiler could drop the passes that produce
        // them.
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(ready);
        benchmark::DoNotOptimize(above);
        chosenTotal += chosen;
    }
    benchmark::DoNotOptimize(chosenTotal);
}
BENCHMARK(WaterfallTick_Baseline)->Arg(200);

}  // namespace

// The goal is in milliseconds, so 0.02 is 20 us. The key carries the argument because results with
// arguments are stored as "name/arg", and it is looked up beside "WaterfallTick_Baseline/200".
int main(int argc, char** argv) { return bench_support::RunWithTimeGoals(argc, argv, {{"WaterfallTick/200", 0.02}}); }
