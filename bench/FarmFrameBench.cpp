// One headless frame with the farm running: nine plots (growing with their
// countdowns, ripe, idle, locked), the bobbing bubbles, the crop skeletons
// and the effect pools, on the manual clock.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/EngineComponents.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/effects/EffCtrl.h"
#include "game/farm/CropTables.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmMgr.h"
#include "game/ui/farm/FarmComponents.h"

namespace {

using namespace Tallowin::Game;

// Measures one step of a runtime holding a populated farm, built in a fixed order: runtime and
// clock, record store, component registration, crop tables, farm data, UI root, effects, then the
// farm scene. Shipped supplies the raw table bytes, which come back empty if the file cannot be
// opened. Only step_frame runs in the timed loop; all the preparation happens before it.
Morvik::TableBytes Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_FarmFrame(benchmark::State& state) {
    engine::LogSink::set_echo(false);
    const auto dir = std::filesystem::temp_directory_path() / "tallowin_farm_bench";
    // Clears what an earlier run left, so saved data cannot change the starting farm.
    std::filesystem::remove_all(dir);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = dir;
    engine::Runtime runtime(std::move(options));
    // With this step the 120 warm-up frames below cover two seconds of clock time, however quickly
    // they run.
    runtime.manual_clock()->set_frame_step(1.0 / 60.0);
    runtime.application().set_package_path(TALLOWIN_ASSETS_DIR);
    auto record = std::make_unique<Morvik::DataRecord_Default>();
    record->Init();
    Morvik::DataRecord::SetInstance(std::move(record));
    engine::register_engine_components();
    Morvik::RegisterUIComponents();
    RegisterFarmComponents();
    RegisterFarmPanels();
    Morvik::ThreadMgr::S()->Init();
    Morvik::TableBytes crops = Shipped("Crops"), times = Shipped("CropsTime");
    if (!TDCropsTable::Parse(&crops).ok || !TDCropsTimeTable::Parse(&times).ok) {
        // SkipWithError only marks the benchmark and does not leave the function, so the return is
        // what stops the set-up here.
        state.SkipWithError("crop tables unreadable");
        return;
    }
    FarmDataMgr::Unload();
    auto farmRecord = std::make_unique<FarmDataMgr>();
    engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    EffCtrl::S()->InitEffCtrl();
    FarmMgr* farm = LoadFarmScene();
    if (!farm) {
        state.SkipWithError("no farm scene");
        return;
    }
    farm->Init();
    FarmDataMgr::GetLandByIndex(0)->SetCropId(2, 3600);
    FarmDataMgr::GetLandByIndex(1)->SetCropId(3, 3600);
    FarmDataMgr::GetLandByIndex(2)->SetCropId(4, 1);
    // Jumps the clock 5 s, which outlasts the 1 given to plot 2 but barely dents the 3600 of plots
    // 0 and 1, so one plot is ripe while two still count down.
    runtime.manual_clock()->set_utc_now_ms(runtime.manual_clock()->utc_now_ms() + 5000);
    for (int i = 0; i < 120; ++i) runtime.step_frame();  // the ripe plot turns, the countdowns tick

    for (auto _ : state) runtime.step_frame();
    // The scene goes before the farm data is unloaded, and while the runtime, a local destroyed on
    // return, still exists.
    engine::GameObject::destroy_immediate(farm->game_object());
    FarmDataMgr::Unload();
}
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
