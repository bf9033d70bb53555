// Scrolling a recycling list of 10,000 items, per frame: the scroll view
// moves by a fixed distance and the list places the rows that came into
// view. A baseline frame without a list, and frames that stay within one
// row (no cell placed), show what the recycling itself costs.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/widgets/UListViews.h"

namespace {

constexpr int kItems = 10000;

struct Scene {
    std::unique_ptr<engine::Runtime> runtime;
    engine::ScrollRect* scroll = nullptr;
    Morvik::USimpleListView* list = nullptr;
    float length = 0;  // the hidden length of the content
};

void label_cell(engine::Transform& root, int index) {
    if (engine::GameObject* label = root.game_object().find_child("Label"))
        if (auto* text = label->get_component<engine::Text>()) text->set_text(std::to_string(index));
}

Scene make_scene(bool with_list) {
    engine::LogSink::set_echo(false);
    Morvik::RegisterUIComponents();  // cloning the item template makes its components by type
    Scene s;
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    s.runtime = std::make_unique<engine::Runtime>(std::move(options));
    engine::GameObject* canvas = engine::GameObject::create_ui("Canvas");
    canvas->add_component<engine::Canvas>();
    canvas->add_component<engine::GraphicRaycaster>();
    if (!with_list) return s;
    engine::GameObject* item = engine::GameObject::create_ui("Item", canvas);
    item->transform().set_size_delta({600, 100});
    item->add_component<Morvik::UListItemView>();
    item->add_component<engine::Image>();
    engine::GameObject::create_ui("Label", item)->add_component<engine::Text>();
    item->set_active(false);
    engine::GameObject* view = engine::GameObject::create_ui("List", canvas);
    view->transform().set_size_delta({600, 1000});
    s.scroll = view->add_component<engine::ScrollRect>();
    s.scroll->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
    s.scroll->set_inertia(false);
    s.list = view->add_component<Morvik::USimpleListView>();
    s.list->itemTemplate = engine::Ref<engine::GameObject>(item);
    s.list->spacing = {0, 10};
    s.list->SetCellRenderer(label_cell);
    s.list->SetDataCount(kItems);
    s.length = s.list->content()->transform().rect().height - 1000;
    s.runtime->step_frame();
    return s;
}

void scroll_frames(benchmark::State& state, float step_points) {
    Scene s = make_scene(true);
    int rendered = 0;
    s.list->SetCellRenderer([&rendered](engine::Transform& root, int index) {
        ++rendered;
        label_cell(root, index);
    });
    float distance = 0;
    for (auto _ : state) {
        distance += step_points;
        if (distance > s.length) distance = 0;
        s.scroll->set_vertical_normalized_position(1 - distance / s.length);
        s.runtime->step_frame();
    }
    state.counters["cells"] = static_cast<double>(s.list->cells().size());
    state.counters["renders/frame"] =
        benchmark::Counter(static_cast<double>(rendered), benchmark::Counter::kAvgIterations);
}

void BM_FrameWithoutList_Baseline(benchmark::State& state) {
    Scene s = make_scene(false);
    for (auto _ : state) s.runtime->step_frame();
}
BENCHMARK(BM_FrameWithoutList_Baseline)->Unit(benchmark::kMicrosecond);

// 37 points a frame: a new row about every third frame, as a steady swipe.
void BM_ScrollTenThousandItems(benchmark::State& state) { scroll_frames(state, 37); }
BENCHMARK(BM_ScrollTenThousandItems)->Unit(benchmark::kMicrosecond);

// A fling: 400 points a frame, four new rows each frame.
void BM_FlingTenThousandItems(benchmark::State& state) { scroll_frames(state, 400); }
BENCHMARK(BM_FlingTenThousandItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
