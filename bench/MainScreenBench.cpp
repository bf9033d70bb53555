// A drawn frame of the main screen: the game composed as tallowin composes it
// (headless, the policy agreed), started to the main panel, left to settle,
// then drawn into memory every frame. The baseline, from the same run, is a
// canvas of 1,000 24x24 images (bench_RenderBench's Images), so the ratio
// holds across machines.
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "app/App.h"
#include "bench/BenchSupport.h"
#include "bench/WidgetGrid.h"
#include "bridges/DesktopBridges.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LogSink.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/tables/TableModule.h"
#include "game/start/GameComposition.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The yardstick: bench_RenderBench's Images, 1,000 opaque 24x24 images on one canvas.
void MainScreenFrame_Baseline(benchmark::State& state) {
    engine::LogSink::set_echo(false);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = std::filesystem::temp_directory_path() / "tallowin-bench-main-screen-images";
    options.screen_width = kWidth;
    options.screen_height = kHeight;
    engine::Runtime runtime(std::move(options));
    auto made = engine::SdlRenderer::create_headless(kWidth, kHeight);
    made->set_draw_every_frame(true);
    runtime.set_renderer(std::move(made));
    auto sprite = engine::Sprite::create(bench_support::SolidTexture(24, 255), engine::Rect(0, 0, 24, 24));
    engine::GameObject* root = bench_support::AddWidgetGrid(
        [&](engine::GameObject& o, int) { o.add_component<engine::Image>()->set_sprite(sprite); });
    runtime.step_frame();
    {
        bench_support::CountedLoop counted(state);
        for (auto _ : state) runtime.step_frame();
    }
    engine::GameObject::destroy_immediate(root);
}
BENCHMARK(MainScreenFrame_Baseline)->Unit(benchmark::kMillisecond);

bool MainPanelOpen() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    return ui && ui->FindPanel(Tallowin::Game::UIID::MainPanel);
}

void MainScreenFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tallowin_bench_main_screen";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data;
    engine::Runtime runtime(std::move(options));
    runtime.application().set_package_path(TALLOWIN_ASSETS_DIR);
    auto made = engine::SdlRenderer::create_headless(kWidth, kHeight, {});
    engine::SdlRenderer* renderer = made.get();
    runtime.set_renderer(std::move(made));
    bridges::DesktopBridges desktop = bridges::MakeDesktopBridges(data / "policy_consent.txt");
    desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
    Tallowin::Game::Composition composition =
        Tallowin::Game::compose(runtime, Tallowin::App::platform_services(desktop));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!MainPanelOpen() && std::chrono::steady_clock::now() < deadline) {
        runtime.step_frame();
        std::this_thread::yield();  // the table load and the bridges answer on their own threads
    }
    if (!MainPanelOpen()) {
        state.SkipWithError("the main panel never opened");
        return;
    }
    // Three seconds for the panel's opening, the farm's first growth and the guide to settle.
    renderer->set_draw_every_frame(true);
    for (int i = 0; i < 180; ++i) runtime.step_frame();
    {
        bench_support::CountedLoop counted(state);
        for (auto _ : state) runtime.step_frame();
    }
    state.counters["drawn"] = static_cast<double>(renderer->drawn_frames());
    runtime.send_application_quit();
    composition.Undo();
    Tallowin::Game::TableModule::ClearReaders();
    std::filesystem::remove_all(data);
}
// One start per repetition: each composition starts the game anew, as a new process would.
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv, 2.5); }
