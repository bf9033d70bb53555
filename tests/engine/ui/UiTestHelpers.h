#pragma once
#include <cstdio>
// A small UI scene for the UI tests: a runtime on a manual clock whose
// screen is drawn by a headless renderer, canvases and widgets placed by
// screen rectangles (origin bottom-left), input taps and drags, and pixel
// reads in screen coordinates.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/TestSupport.h"

namespace ui_test {

using Rgba = std::array<std::uint8_t, 4>;
constexpr engine::Color kBackground{0, 0, 0, 1};

inline bool near(Rgba actual, Rgba expected, int tolerance = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) return false;
    return true;
}

inline std::string show(Rgba c) {
    char text[24];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c[0], c[1], c[2]);
    return text;
}

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

class UiScene : public ::testing::Test {
protected:
    explicit UiScene(int width = 240, int height = 320) : m_width(width), m_height(height) {
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = m_dir.path();
        options.screen_width = width;
        options.screen_height = height;
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
        auto renderer = engine::SdlRenderer::create_headless(width, height);
        m_renderer = renderer.get();
        m_runtime->set_renderer(std::move(renderer));
    }
    // Before the fixture's own members go: listeners may point at them.
    void TearDown() override { m_runtime.reset(); }

    engine::Runtime& runtime() { return *m_runtime; }

    // A root canvas with a ray caster on the UI layer.
    engine::GameObject* make_canvas(const std::string& name, int order = 0) {
        engine::GameObject* object = engine::GameObject::create_ui(name);
        object->set_layer(engine::kUiLayer);
        object->add_component<engine::Canvas>()->set_sorting_order(order);
        object->add_component<engine::GraphicRaycaster>();
        return object;
    }

    // A UI object at a rectangle of its parent, measured from the parent's bottom-left corner.
    static engine::GameObject* make_node(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::GameObject* object = engine::GameObject::create_ui(name, parent);
        object->set_layer(parent->layer());
        engine::Transform& t = object->transform();
        t.set_anchor_min({0, 0});
        t.set_anchor_max({0, 0});
        t.set_pivot({0, 0});
        t.set_anchored_position({r.x, r.y});
        t.set_size_delta({r.width, r.height});
        return object;
    }

    static engine::Image* make_image(const std::string& name, engine::GameObject* parent, engine::Rect r,
                                     engine::Color color) {
        auto* image = make_node(name, parent, r)->add_component<engine::Image>();
        image->set_color(color);
        return image;
    }

    engine::EventSystem* make_event_system() {
        return engine::GameObject::create("EventSystem")->add_component<engine::EventSystem>();
    }

    engine::FrameImage draw() {
        m_renderer->begin_frame(kBackground);
        engine::draw_canvases(*m_runtime, *m_renderer);
        m_renderer->end_frame();
        auto frame = m_renderer->last_frame();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : engine::FrameImage{};
    }

    // A pixel at screen coordinates (origin bottom-left).
    Rgba pixel(const engine::FrameImage& frame, int x, int y) const { return frame.pixel(x, m_height - 1 - y); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_runtime->step_frame();
    }
    void pointer(engine::PointerPhase phase, engine::Vec2 at) {
        m_runtime->input().queue_pointer(phase, at);
        step();
    }
    void tap(engine::Vec2 at) {
        pointer(engine::PointerPhase::Down, at);
        pointer(engine::PointerPhase::Up, at);
    }
    // Down at from, moves in steps to to, up at to.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        pointer(engine::PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i)
            pointer(engine::PointerPhase::Move, engine::Vec2::lerp(from, to, static_cast<float>(i) / steps));
        pointer(engine::PointerPhase::Up, to);
    }

    int m_width, m_height;
    testing_support::TempDir m_dir;
    testing_support::LogCapture m_log;
    std::unique_ptr<engine::Runtime> m_runtime;
    engine::SdlRenderer* m_renderer = nullptr;
};

}  // namespace ui_test
