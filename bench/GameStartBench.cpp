// The game's start-up, headless: from a new runtime through the composition
// root, the logo, the start nodes, the privacy gate and the services to the
// main panel, drawn into memory. The clock steps 1/60 s a frame without
// waiting, so the figure is the start-up's own cost; a real start adds the
// logo's second and the login's 0.8 s on top. The resident memory is read
// at the main screen. --benchmark_repetitions gives more samples. The CPU
// figure is the main thread's; process_cpu_ms adds the worker threads' (the
// table load, the art decoded ahead). The user's cache of rasterised art is
// kept between runs as between a player's starts (art_cached counts its
// files at the start: 0 on the first run; TALLOWIN_ART_CACHE= runs without);
// art_decoded_unshown counts the art decoded ahead and not shown yet.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/App.h"
#include "bridges/DesktopBridges.h"
#include "engine/platform/Clock.h"
#include "engine/render/image/ImagePrefetch.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Runtime.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/tables/TableModule.h"
#include "game/start/GameComposition.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

bool MainPanelOpen() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    return ui && ui->FindPanel(Tallowin::Game::UIID::MainPanel);
}

void BM_StartToMainPanel(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tallowin_bench_start";
    double frames = 0, rss = 0, process_cpu = 0, cached = 0, unshown = 0;
    for (auto _ : state) {
        const double cpu_start = ProcessCpuMs();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const std::filesystem::path art = engine::image_prefetch::default_cache_folder();
        std::error_code ec;
        cached = !art.empty() && std::filesystem::is_directory(art, ec)
                     ? static_cast<double>(std::distance(std::filesystem::directory_iterator(art, ec), {}))
                     : 0;
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = data;
        engine::Runtime runtime(std::move(options));
        runtime.application().set_package_path(TALLOWIN_ASSETS_DIR);
        runtime.set_renderer(engine::SdlRenderer::create_headless(720, 1280, {}));
        bridges::DesktopBridges desktop = bridges::MakeDesktopBridges(data / "policy_consent.txt");
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
        Tallowin::Game::Composition composition =
            Tallowin::Game::compose(runtime, Tallowin::App::platform_services(desktop));
        int frame = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!MainPanelOpen() && std::chrono::steady_clock::now() < deadline) {
            runtime.step_frame();
            ++frame;
            // The table load and the bridges answer on their own threads.
            std::this_thread::yield();
        }
        if (!MainPanelOpen()) {
            state.SkipWithError("the main panel never opened");
            break;
        }
        frames = frame;
        process_cpu = ProcessCpuMs() - cpu_start;
        rss = ResidentMegabytes();
        unshown = engine::image_prefetch::decoded();
        state.PauseTiming();
        runtime.send_application_quit();
        composition.Undo();
        Tallowin::Game::TableModule::ClearReaders();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["rss_MB_at_main"] = rss;
    state.counters["process_cpu_ms"] = process_cpu;
    state.counters["art_cached"] = cached;
    state.counters["art_decoded_unshown"] = unshown;
    std::filesystem::remove_all(data);
}
// One start per repetition: each composition starts the game anew, as a new process would.
BENCHMARK(BM_StartToMainPanel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
