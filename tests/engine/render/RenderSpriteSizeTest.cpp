// A sprite renderer with a drawn size stretches its sprite around the pivot
// (a growth bar), in sorting order with its neighbours.
#include "engine/render/scene/ShapeRenderer.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

using render_test::near;
using render_test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class RenderSpriteSizeTest : public render_test::HeadlessScene {};

TEST_F(RenderSpriteSizeTest, SizedSpriteStretchesAroundItsPivotAndSortsOverAShape) {
    const auto path = m_dir.path() / "two_tone.png";
    render_test::write_png(path, 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    engine::GameObject* bar = engine::GameObject::create("Bar");
    auto* sprite = bar->add_component<engine::SpriteRenderer>();
    sprite->load_sprite(path);
    EXPECT_EQ(sprite->size(), (engine::Vec2{0.4f, 0.2f}));
    sprite->set_size({1.0f, 0.16f});  // 100 x 16 pixels around the centre
    sprite->set_sorting_order(2);
    EXPECT_EQ(sprite->draw_mode(), engine::SpriteDrawMode::Sized);

    engine::GameObject* under = engine::GameObject::create("Under");
    auto* shape = under->add_component<engine::ShapeRenderer>();
    shape->set_size({0.2f, 0.4f});
    shape->set_color(engine::Color::green());
    shape->set_sorting_order(1);

    auto frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(55, 100), kRed)) << render_test::show(frame.pixel(55, 100));
    EXPECT_TRUE(near(frame.pixel(145, 100), kBlue)) << render_test::show(frame.pixel(145, 100));
    EXPECT_TRUE(near(frame.pixel(105, 100), kBlue));  // the bar over the shape
    EXPECT_TRUE(near(frame.pixel(100, 115), kGreen));
    EXPECT_TRUE(near(frame.pixel(155, 100), render_test::kBackground));

    // A bar pinned at its left end grows to the right.
    sprite->set_pivot({0, 0.5f});
    sprite->set_size({0.5f, 0.16f});
    frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(110, 100), kRed)) << render_test::show(frame.pixel(110, 100));
    EXPECT_TRUE(near(frame.pixel(140, 100), kBlue));
    EXPECT_TRUE(near(frame.pixel(155, 100), render_test::kBackground));
    EXPECT_TRUE(near(frame.pixel(95, 100), kGreen));

    // Zero width draws nothing; the shape shows through.
    sprite->set_size({0, 0.16f});
    frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(100, 100), kGreen));
    EXPECT_TRUE(near(frame.pixel(55, 100), render_test::kBackground));
}

}  // namespace
