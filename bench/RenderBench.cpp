// What drawing costs per frame on the headless renderer, each against a
// baseline from the same run: frames that draw nothing (or nothing anyone
// looks at), the test panel, and many UI widgets drawn into a picture.
#include <memory>
#include <string>
#include <vector>

#include "app/demo/TestPanel.h"
#include "bench/BenchSupport.h"
#include "bench/WidgetGrid.h"
#include "engine/platform/LogSink.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIMgr.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Gives the engine a small amount of real work per object: each update reads the clock and adds 90
// units per second of frame time, so a delta of 0.02 s adds 1.8 to the angle.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 90.0f * engine::Runtime::get().clock().delta_time(); }
};

// The echo is switched off before the runtime is built, so log lines printed while it starts or
// runs do not enter the timings. The clock is manual, which keeps the run independent of wall
// time.
std::unique_ptr<engine::Runtime> make_runtime() {
    engine::LogSink::set_echo(false);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = std::filesystem::temp_directory_path() / "tallowin-bench-render";
    options.screen_width = kWidth;
    options.screen_height = kHeight;
    return std::make_unique<engine::Runtime>(std::move(options));
}

// The raw pointer is taken before the move because made is empty afterwards. The runtime owns the
// renderer, so the returned pointer must not outlive it or be deleted by the caller. With picture
// false the renderer is present but is not asked to draw every frame.
engine::SdlRenderer* add_renderer(engine::Runtime& runtime, bool picture) {
    auto made = engine::SdlRenderer::create_headless(kWidth, kHeight);
    engine::SdlRenderer* renderer = made.get();
    runtime.set_renderer(std::move(made));
    renderer->set_draw_every_frame(picture);
    return renderer;
}

// Takes no runtime, so the caller must have built one first. All the objects hang under one root.
void add_spinners(int count) {
    engine::GameObject* root = engine::GameObject::create("Plots");
    for (int i = 0; i < count; ++i) engine::GameObject::create("Plot", root)->add_component<Spinner>();
}

std::shared_ptr<engine::Texture> solid_texture(int side, std::uint8_t alpha) {
    return bench_support::SolidTexture(side, alpha);
}

// The first step runs outside the timed loop, so one-off start costs are not counted as frame
// costs. The scene must be complete before this call.
void run_frames(benchmark::State& state, engine::Runtime& runtime) {
    runtime.step_frame();  // starts everything
    for (auto _ : state) runtime.step_frame();
}

// 1,000 updating objects and nothing to draw.
void HeadlessFrame(benchmark::State& state) {
    auto runtime = make_runtime();
    add_renderer(*runtime, false);
    add_spinners(1000);
    run_frames(state, *runtime);
}
BENCHMARK(HeadlessFrame);

// The same 1,000 objects without add_renderer, so the difference from HeadlessFrame is what having
// a renderer costs when no picture is asked for.
void HeadlessFrame_Baseline(benchmark::State& state) {
    auto runtime = make_runtime();
    add_spinners(1000);
    run_frames(state, *runtime);
}
BENCHMARK(HeadlessFrame_Baseline);

// The same with 1,000 sprites in the world, and no picture asked for.
void HeadlessFrameSprites(benchmark::State& state) {
    auto runtime = make_runtime();
    add_renderer(*runtime, false);
    add_spinners(1000);
    // One sprite is shared by all 1,000 objects, so the benchmark measures many renderers and not
    // many textures.
    auto sprite = engine::Sprite::create(solid_texture(16, 255), engine::Rect(0, 0, 16, 16));
    engine::GameObject* field = engine::GameObject::create("Field");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* o = engine::GameObject::create("Crop", field);
        // Lays the sprites out in 40 columns and 25 rows, the integer division giving the row. For
        // i = 999 the column is 39 and the row 24, so the position is (3.8, 1.8); i = 0 sits at
        // (-4, -3).
        o->transform().set_position({static_cast<float>(i % 40) * 0.2f - 4, static_cast<float>(i / 40) * 0.2f - 3, 0});
        o->add_component<engine::SpriteRenderer>()->set_sprite(sprite);
    }
    run_frames(state, *runtime);
}
BENCHMARK(HeadlessFrameSprites);

// Runs the HeadlessFrame baseline again under a name of its own, so that this benchmark also has a
// _Baseline partner measured in the same run.
void HeadlessFrameSprites_Baseline(benchmark::State& state) { HeadlessFrame_Baseline(state); }
BENCHMARK(HeadlessFrameSprites_Baseline);

// The picture argument matters only when renderer is true. Both baselines pass false for the two,
// so they step the same open panel with no renderer at all.
void run_test_panel(benchmark::State& state, bool renderer, bool picture) {
    auto runtime = make_runtime();
    if (renderer) add_renderer(*runtime, picture);
    Morvik::RegisterUIComponents();  // the panel's templates name them
    Morvik::TestPanel::ShowDemo();
    // Gives the panel three frames to open before it is looked up. Without the check below, a
    // panel that failed to open would be timed as a very cheap frame.
    for (int i = 0; i < 3; ++i) runtime->step_frame();
    if (!Morvik::UIMgr::S() || !Morvik::UIMgr::S()->FindPanel(Morvik::TestPanel::UIID)) {
        state.SkipWithError("the test panel did not open");
        return;
    }
    run_frames(state, *runtime);
}

void TestPanelPicture(benchmark::State& state) { run_test_panel(state, true, true); }
BENCHMARK(TestPanelPicture);
void TestPanelPicture_Baseline(benchmark::State& state) { run_test_panel(state, false, false); }
BENCHMARK(TestPanelPicture_Baseline);

void TestPanelNoPicture(benchmark::State& state) { run_test_panel(state, true, false); }
BENCHMARK(TestPanelNoPicture);
void TestPanelNoPicture_Baseline(benchmark::State& state) { run_test_panel(state, false, false); }
BENCHMARK(TestPanelNoPicture_Baseline);

// 1,000 widgets in a grid of 25 columns on one canvas, drawn into a picture.
template <typename Fill>
void run_widgets(benchmark::State& state, Fill&& fill) {
    auto runtime = make_runtime();
    add_renderer(*runtime, true);
    bench_support::AddWidgetGrid(fill);
    run_frames(state, *runtime);
}

void Images(benchmark::State& state) {
    auto sprite = engine::Sprite::create(solid_texture(24, 255), engine::Rect(0, 0, 24, 24));
    // All widgets show the same sprite. Capturing it by reference works because the grid is filled
    // inside run_widgets, while sprite is still alive here.
    run_widgets(state, [&](engine::GameObject& o, int) { o.add_component<engine::Image>()->set_sprite(sprite); });
}
BENCHMARK(Images);

void Texts(benchmark::State& state) {
    run_widgets(state, [](engine::GameObject& o, int i) {
        // Replaces the 24x24 size that the grid sets before it calls fill. Columns are 28 apart,
        // so a width of 26 still leaves a gap of 2.
        o.transform().set_size_delta({26, 24});
        auto* text = o.add_component<engine::Text>();
        text->set_font_size(12);
        // Gives 100 different strings, each used by ten widgets: widgets 37 and 137 both show 37
        // followed by the same character. The text therefore mixes digits with a non-ASCII glyph.
        text->set_text(std::to_string(i % 100) + "金");
    });
}
BENCHMARK(Texts);

// An empty frame with a picture: clearing the screen and finishing the frame.
void PictureFrame(benchmark::State& state) {
    auto runtime = make_runtime();
    add_renderer(*runtime, true);
    run_frames(state, *runtime);
}
// The widgets' baseline is a frame that also produces a picture but has no canvas, so the
// difference is the cost of the widgets and not of clearing and finishing.
void Images_Baseline(benchmark::State& state) { PictureFrame(state); }
BENCHMARK(Images_Baseline);
void Texts_Baseline(benchmark::State& state) { PictureFrame(state); }
BENCHMARK(Texts_Baseline);

}  // namespace

int main(int argc, char** argv) {
    // The keys must match the function names given to BENCHMARK above; renaming a benchmark means
    // changing its key too. The baselines have no goal of their own.
    return bench_support::RunWithTimeGoals(argc, argv,
                                           {{"HeadlessFrame", 0.05},
                                            {"HeadlessFrameSprites", 0.1},
                                            {"TestPanelPicture", 5},
                                            {"TestPanelNoPicture", 0.1},
                                            {"Images", 2},
                                            {"Texts", 2}});
}
