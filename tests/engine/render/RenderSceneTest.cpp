// The drawing components through render_scene, on a headless renderer:
// where sprites, shapes and text land, in which order, and how a missing
// sprite shows.
#include <fstream>

#include "engine/render/scene/RenderComponents.h"
#include "engine/render/scene/ShapeRenderer.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/scene/TextRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using render_test::kBackground;
using render_test::near;
using render_test::Rgba;
using render_test::show;

// The channels stay well away from kBackground (20, 40, 60), so near with its tolerance of 3 can't
// take one for the other. near compares red, green and blue only, so the alpha here is never
// checked.
constexpr Rgba kRed{220, 30, 30, 255};
constexpr Rgba kBlue{30, 30, 220, 255};

// Fixture for tests that build objects in the base class's runtime and read pixels back through
// draw_frame. While the scene has no camera, world (x, y) lands on pixel (100 + 100x, 100 - 100y),
// because world y points up and pixel rows count down; the pixel numbers in these tests come from
// that formula.
class RenderSceneTest : public render_test::HeadlessScene {
protected:
    // 40x20 pixels: left half red, right half blue.
    std::filesystem::path two_tone_png() {
        // The name is fixed, so a second call in one test rewrites the same file. The colours meet
        // at x = 20, the middle of the image, so a centred sprite shows red on one side of its
        // position and blue on the other.
        auto path = m_dir.path() / "two_tone.png";
        render_test::write_png(path, 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
        return path;
    }

    // Position and size are in world units, the position being the shape's centre. The returned
    // pointer is to the component; tests reach the object through its game_object().
    engine::ShapeRenderer* shape(const char* name, Vec3 position, Vec2 size, Color color, int order = 0) {
        GameObject* object = GameObject::create(name);
        object->transform().set_position(position);
        auto* s = object->add_component<engine::ShapeRenderer>();
        s->set_size(size);
        s->set_color(color);
        s->set_sorting_order(order);
        return s;
    }
};

// One frame holds all three kinds of drawing, placed so that they don't overlap and each can be
// checked at its own pixels.
TEST_F(RenderSceneTest, DrawsSpriteShapeAndChineseTextWhereTheyBelong) {
    GameObject* sprite_object = GameObject::create("Sprite");
    sprite_object->transform().set_position({-0.5f, 0.5f, 0});  // pixel (50, 50)
    sprite_object->add_component<engine::SpriteRenderer>()->load_sprite(two_tone_png());

    // Worked out: x = 100 + 50 = 150 and y = 100 + 50 = 150 for the centre, with 0.4 x 0.2 units
    // giving 40 x 20 pixels around it.
    shape("Shape", {0.5f, -0.5f, 0}, {0.4f, 0.2f}, Color(0, 1, 0, 1));  // pixels 130..170 x 140..160

    GameObject* text_object = GameObject::create("Text");
    text_object->transform().set_position({0, -0.1f, 0});  // centred on pixel row 110
    auto* text = text_object->add_component<engine::TextRenderer>();
    text->set_text("你好农场");
    text->set_font_size(24);
    text->set_color(Color::white());

    const engine::FrameImage frame = draw_frame();
    // draw_frame hands back a default-made image when there was no frame, so the size has to hold
    // before any pixel is read.
    ASSERT_EQ(frame.width, kSize);

    // Sprite: 40x20 pixels centred on (50, 50), red left, blue right.
    EXPECT_TRUE(near(frame.pixel(40, 50), kRed)) << show(frame.pixel(40, 50));
    // The sprite spans columns 30 to 69 and rows 40 to 59, so 40 and 60 fall in the middle of the
    // red and blue halves.
    EXPECT_TRUE(near(frame.pixel(60, 50), kBlue)) << show(frame.pixel(60, 50));
    // This probe and the next lie five pixels beyond the bottom and right edges, so a sprite drawn
    // too large is caught as well as one drawn in the wrong place.
    EXPECT_TRUE(near(frame.pixel(50, 65), kBackground)) << show(frame.pixel(50, 65));
    EXPECT_TRUE(near(frame.pixel(75, 50), kBackground)) << show(frame.pixel(75, 50));

    // Shape.
    EXPECT_TRUE(near(frame.pixel(150, 150), {0, 255, 0, 255})) << show(frame.pixel(150, 150));
    // One pixel inside the top left corner at (130, 140), which pins the edges of the shape and
    // not just its middle.
    EXPECT_TRUE(near(frame.pixel(131, 141), {0, 255, 0, 255})) << show(frame.pixel(131, 141));
    EXPECT_TRUE(near(frame.pixel(175, 150), kBackground));
    EXPECT_TRUE(near(frame.pixel(150, 165), kBackground));

    // Text: glyph pixels across the whole measured width, none far outside it.
    if (!m_renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    // The font-dependent checks come last because the skip above ends the test; the sprite and the
    // shape are checked even on a machine without a font.
    const Vec2 extent = m_renderer->measure_text("你好农场", 24);
    // Four characters of a full 24 pixel em would come to 96, and half-width ones to 48, so 60
    // tells the two apart and leaves room for differences between fonts.
    ASSERT_GT(extent.x, 60);  // four full-width characters
    // The text is centred on (100, 110), so its box extends half the measured extent each way. A
    // width of 96 gives columns 52 to 148.
    const int left = static_cast<int>(100 - extent.x / 2), right = static_cast<int>(100 + extent.x / 2);
    const int top = static_cast<int>(110 - extent.y / 2), bottom = static_cast<int>(110 + extent.y / 2);
    // Counts text pixels in columns x0 up to but not including x1. Only the rows of the text box
    // are scanned, which leaves out the sprite above and the shape below as long as the measured
    // height is under 60. The wider tolerance of 20 ignores faint glyph edges.
    auto lit_in_columns = [&](int x0, int x1) {
        int lit = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(frame.pixel(x, y), kBackground, 20)) ++lit;
        return lit;
    };
    // A width of 96 makes quarters of 24 columns, about one character each, so a single glyph that
    // failed to draw leaves its quarter empty. The division drops up to three columns at the right
    // end.
    const int quarter = (right - left) / 4;
    for (int q = 0; q < 4; ++q)
        EXPECT_GT(lit_in_columns(left + q * quarter, left + (q + 1) * quarter), 10) << "quarter " << q;
    // The four pixel margin allows for glyph edges that reach slightly past the measured box.
    EXPECT_EQ(lit_in_columns(0, left - 4), 0);
    EXPECT_EQ(lit_in_columns(right + 4, kSize), 0);
}

// A transform or flip that mirrors or turns the sprite moves its red half.
TEST_F(RenderSceneTest, SpriteFollowsFlipRotationAndNegativeScale) {
    // One setting of the sprite and where its two colours must then appear. The offsets are screen
    // pixels, so positive y is down, the opposite of the world.
    struct Case {
        const char* name;
        bool flip_x;
        float rotation;  // degrees, counter-clockwise in the world
        Vec3 scale;
        Vec2 red_at;  // pixel offsets from the sprite's centre
        Vec2 blue_at;
    };
    // Red starts on the local -x side. A quarter turn counter-clockwise sends -x to world -y,
    // which is lower on the screen, hence (0, 10). A flip and a negative x scale cancel each
    // other. At scale 2 the sprite reaches 40 pixels either side of its centre, so offsets of 30
    // hit it only if it really grew; unscaled it ends at 20.
    const Case cases[] = {
        {"plain", false, 0, {1, 1, 1}, {-10, 0}, {10, 0}},
        {"flip_x", true, 0, {1, 1, 1}, {10, 0}, {-10, 0}},
        {"turned 90", false, 90, {1, 1, 1}, {0, 10}, {0, -10}},  // +x points up on the screen
        {"turned 180", false, 180, {1, 1, 1}, {10, 0}, {-10, 0}},
        {"mirrored by scale", false, 0, {-1, 1, 1}, {10, 0}, {-10, 0}},
        {"mirrored and flipped", true, 0, {-1, 1, 1}, {-10, 0}, {10, 0}},
        {"scaled twice", false, 0, {2, 2, 1}, {-30, 0}, {30, 0}},
    };
    const auto png = two_tone_png();
    GameObject* object = GameObject::create("Sprite");
    auto* sprite = object->add_component<engine::SpriteRenderer>();
    sprite->load_sprite(png);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One object serves all the cases, so everything a case can change is set again each time;
        // otherwise a flip or scale would carry over into the next one.
        object->transform().set_position({0, 0, 0});
        object->transform().set_rotation(c.rotation);
        object->transform().set_local_scale(c.scale);
        sprite->set_flip_x(c.flip_x);
        const engine::FrameImage frame = draw_frame();
        // The sprite stays at the world origin, pixel (100, 100), and the offsets are added to
        // that. The plain case therefore reads red at (90, 100) and blue at (110, 100).
        const Rgba red = frame.pixel(100 + int(c.red_at.x), 100 + int(c.red_at.y));
        const Rgba blue = frame.pixel(100 + int(c.blue_at.x), 100 + int(c.blue_at.y));
        EXPECT_TRUE(near(red, kRed)) << show(red);
        EXPECT_TRUE(near(blue, kBlue)) << show(blue);
    }
}

// Two separate pairs of overlapping squares in one frame: the first covers pixels 50 to 150 each
// way, the second columns 150 to 190 and rows 10 to 50, so neither pair hides the pixel probed for
// the other.
TEST_F(RenderSceneTest, SortingOrderThenSceneOrderDecidesWhatIsOnTop) {
    // Drawn first in the scene but with the higher order: on top.
    shape("High", {0, 0, 0}, {1, 1}, Color::red(), 5);
    // By scene order alone this later square would cover the red one; only the sorting order keeps
    // it below.
    shape("Low", {0, 0, 0}, {1, 1}, Color::blue(), 0);
    // Equal orders: the later object is on top.
    shape("First", {0.7f, 0.7f, 0}, {0.4f, 0.4f}, Color::red(), 1);
    shape("Second", {0.7f, 0.7f, 0}, {0.4f, 0.4f}, Color::green(), 1);

    const engine::FrameImage frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(100, 100), {255, 0, 0, 255})) << show(frame.pixel(100, 100));
    // The second pair is centred at 100 + 70 = 170 across and 100 - 70 = 30 down.
    EXPECT_TRUE(near(frame.pixel(170, 30), {0, 255, 0, 255})) << show(frame.pixel(170, 30));
}

// Covers three ways of not being drawn, through the object, the component and an ancestor, each
// with its own probe pixel, plus alpha blending on a shape clear of all three.
TEST_F(RenderSceneTest, SkipsInactiveDisabledAndBlendsTranslucentColours) {
    shape("Hidden object", {-0.5f, 0, 0}, {0.4f, 0.4f}, Color::red())->game_object()->set_active(false);
    shape("Disabled", {0.5f, 0, 0}, {0.4f, 0.4f}, Color::red())->set_enabled(false);
    GameObject* parent = GameObject::create("Inactive parent");
    // The child is created under an already inactive parent and is never switched off itself, so
    // only the state of its ancestor can keep it out of the picture.
    parent->set_active(false);
    GameObject* child = GameObject::create("Child", parent);
    child->add_component<engine::ShapeRenderer>()->set_color(Color::red());
    // Centred on pixel (100, 30) and 20 pixels across, so it doesn't reach the child's probe at
    // (100, 100).
    shape("Half white", {0, 0.7f, 0}, {0.2f, 0.2f}, Color(1, 1, 1, 0.5f));

    const engine::FrameImage frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(50, 100), kBackground));
    EXPECT_TRUE(near(frame.pixel(150, 100), kBackground));
    EXPECT_TRUE(near(frame.pixel(100, 100), kBackground));
    // Half of white over the background.
    const Rgba blended{(20 + 255 + 1) / 2, (40 + 255 + 1) / 2, (60 + 255 + 1) / 2, 255};
    // The blend works out as (138, 148, 158), the + 1 rounding halves up. The tolerance is 4
    // because an alpha of 0.5 has no exact 8-bit value and the blend may round either way.
    EXPECT_TRUE(near(frame.pixel(100, 30), blended, 4)) << show(frame.pixel(100, 30));
}

// With a camera the pixel formula changes to (100 + 50(x - 1), 100 - 50(y - 1)): the camera's
// position replaces the origin and its size sets the scale.
TEST_F(RenderSceneTest, DrawsThroughTheMainCameraWhenThereIsOne) {
    // Half height of 2 units on 200 pixels: 50 pixels per unit, looking at (1, 1).
    GameObject* camera_object = GameObject::create("Camera");
    camera_object->set_tag("MainCamera");
    camera_object->transform().set_position({1, 1, -10});
    camera_object->add_component<engine::Camera>()->set_orthographic_size(2);

    shape("At camera", {1, 1, 0}, {0.2f, 0.2f}, Color::red());   // screen centre, 10 px wide
    shape("Up right", {2, 2, 0}, {0.2f, 0.2f}, Color::green());  // 50 px right, 50 px up
    // This lands on pixel (50, 100), well inside the view, so only the culling mask can hide it.
    auto* culled = shape("Culled", {0, 1, 0}, {0.2f, 0.2f}, Color::blue());
    culled->game_object()->set_layer(3);
    // Clears bit 3 and leaves the other layers visible, so the two shapes that weren't given a
    // layer are still drawn.
    camera_object->get_component<engine::Camera>()->set_culling_mask(engine::kAllLayers & ~(1u << 3));

    const engine::FrameImage frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(100, 100), {255, 0, 0, 255})) << show(frame.pixel(100, 100));
    // At 50 pixels per unit the red square spans 95 to 105. At the camera-less 100 pixels per unit
    // it would reach 110 and cover this pixel, so the probe checks the scale.
    EXPECT_TRUE(near(frame.pixel(106, 100), kBackground)) << show(frame.pixel(106, 100));
    EXPECT_TRUE(near(frame.pixel(150, 50), {0, 255, 0, 255})) << show(frame.pixel(150, 50));
    EXPECT_TRUE(near(frame.pixel(50, 100), kBackground)) << "culled layer drawn";
}

// Follows a failed load from the component to the screen: the component keeps a placeholder
// sprite, reports the problem once and draws the placeholder in every frame.
TEST_F(RenderSceneTest, MissingSpriteDrawsACheckerAndLogsOnce) {
    const std::string path = (m_dir.path() / "no_such_sprite.png").string();
    GameObject* object = GameObject::create("Missing");
    auto* sprite = object->add_component<engine::SpriteRenderer>();
    sprite->load_sprite(path);
    // load_sprite leaves a non-null sprite marked as missing, unlike Sprite::load, which returns
    // null for a missing file.
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_TRUE(sprite->sprite()->is_missing());

    engine::FrameImage frame;
    // Several frames are drawn because the count below must stay at one for the load and all the
    // drawing together, not one per frame.
    for (int i = 0; i < 3; ++i) frame = draw_frame();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "no_such_sprite.png"), 1);

    // 100x100 pixels centred on the screen: magenta and black cells, and
    // nothing of the background inside.
    int magenta = 0, black = 0, background = 0;
    // Samples 30 x 30 = 900 points, five pixels or more inside the checker's edges. Both colours
    // need over 100 of them, which doesn't tie the test to an exact cell size or to which colour
    // comes first.
    for (int y = 55; y < 145; y += 3)
        for (int x = 55; x < 145; x += 3) {
            const Rgba p = frame.pixel(x, y);
            // near returns a bool, which adds 0 or 1 to the count.
            magenta += near(p, {255, 0, 255, 255});
            black += near(p, {0, 0, 0, 255});
            background += near(p, kBackground);
        }
    EXPECT_GT(magenta, 100);
    EXPECT_GT(black, 100);
    EXPECT_EQ(background, 0);
    EXPECT_TRUE(near(frame.pixel(45, 100), kBackground));
}

TEST_F(RenderSceneTest, SvgSpritesLoadToo) {
    const auto path = m_dir.path() / "square.svg";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the sprite loads the file.
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'>"
                           "<rect width='30' height='30' fill='#ffcc00'/></svg>";
    GameObject::create("Svg")->add_component<engine::SpriteRenderer>()->load_sprite(path);
    const engine::FrameImage frame = draw_frame();
    // The fill #ffcc00 is (255, 204, 0). The 30 pixel square covers 85 to 115, so the next probe
    // at 120 also shows that the SVG was drawn at its own size.
    EXPECT_TRUE(near(frame.pixel(100, 100), {255, 204, 0, 255})) << show(frame.pixel(100, 100));
    EXPECT_TRUE(near(frame.pixel(120, 100), kBackground));
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(RenderSceneTest, SpriteTintMultipliesItsColours) {
    const auto path = m_dir.path() / "white.png";
    // A white image makes each product equal to the tint itself: 255 x 0.5 is 127.5, expected
    // below as 128 within the tolerance.
    render_test::write_png(path, 20, 20, [](int, int) { return Rgba{255, 255, 255, 255}; });
    auto* sprite = GameObject::create("White")->add_component<engine::SpriteRenderer>();
    sprite->load_sprite(path);
    sprite->set_color(Color(1, 0.5f, 0, 1));
    const engine::FrameImage frame = draw_frame();
    EXPECT_TRUE(near(frame.pixel(100, 100), {255, 128, 0, 255})) << show(frame.pixel(100, 100));
}

// Compares the settings of a clone with its original through the getters; no frame is drawn here.
TEST_F(RenderSceneTest, ClonedObjectsKeepTheirDrawingSettings) {
    engine::register_render_components();
    GameObject* original = GameObject::create("Original");
    auto* sprite = original->add_component<engine::SpriteRenderer>();
    sprite->load_sprite(two_tone_png());
    // Three different channel values, so a copy that mixed up or dropped a channel would not
    // compare equal.
    sprite->set_color(Color(1, 0.5f, 0.25f, 1));
    sprite->set_flip_x(true);
    sprite->set_sorting_order(7);
    auto* text = original->add_component<engine::TextRenderer>();
    text->set_text("农场");
    text->set_alignment(engine::TextAlign::Right);

    GameObject* copy = GameObject::instantiate(*original);
    // The copy and its components are dereferenced further down, so a missing one has to stop the
    // test here.
    ASSERT_NE(copy, nullptr);
    auto* sprite_copy = copy->get_component<engine::SpriteRenderer>();
    auto* text_copy = copy->get_component<engine::TextRenderer>();
    ASSERT_NE(sprite_copy, nullptr);
    ASSERT_NE(text_copy, nullptr);
    // Compares pointers: the clone must use the same Sprite object, not an equal one loaded again.
    EXPECT_EQ(sprite_copy->sprite(), sprite->sprite());
    EXPECT_EQ(sprite_copy->color(), sprite->color());
    EXPECT_TRUE(sprite_copy->flip_x());
    EXPECT_EQ(sprite_copy->sorting_order(), 7);
    EXPECT_EQ(text_copy->text(), "农场");
    EXPECT_EQ(text_copy->alignment(), engine::TextAlign::Right);
    EXPECT_EQ(m_log.errors(), 0);
}

// Draws a frame after each change and reads the one pixel that all the squares cover, so a draw
// order or visibility remembered from an earlier frame would show. The steps build on one another
// and can't be reordered.
TEST_F(RenderSceneTest, LaterChangesOfOrderAreDrawn) {
    auto* a = shape("A", {0, 0, 0}, {1, 1}, Color::red());
    auto* b = shape("B", {0, 0, 0}, {1, 1}, Color::blue());
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {0, 0, 255, 255}));
    a->game_object()->set_as_last_sibling();  // scene order
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {255, 0, 0, 255}));
    // A now comes later in the scene, yet B wins, because sorting order is compared before scene
    // order.
    b->set_sorting_order(1);
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {0, 0, 255, 255}));
    b->set_enabled(false);
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {255, 0, 0, 255}));
    b->set_enabled(true);
    // B is enabled again and still has order 1, so it would be on top anyway; hiding A leaves it
    // as the only square for the next step.
    a->game_object()->set_active(false);
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {0, 0, 255, 255}));
    // b dangles from here on. With A still inactive nothing is left to draw, so the background
    // shows.
    GameObject::destroy_immediate(b->game_object());
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), kBackground));
    // Under a parent that moves behind a later object.
    GameObject* parent = GameObject::create("Parent");
    shape("Later", {0, 0, 0}, {1, 1}, Color::green());
    // The child is created after Later but belongs under Parent, which comes before it. Scene
    // order follows the hierarchy and not the time of creation, so green is on top until the
    // parent moves.
    GameObject* child = GameObject::create("Child", parent);
    child->add_component<engine::ShapeRenderer>()->set_color(Color::red());
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {0, 255, 0, 255}));
    parent->set_as_last_sibling();
    EXPECT_TRUE(near(draw_frame().pixel(100, 100), {255, 0, 0, 255}));
}

// Destroyed in the frame's update: gone from that frame's picture, though
// the objects live until the frame ends.
TEST_F(RenderSceneTest, ObjectsDestroyedDuringAFrameAreNotDrawnInIt) {
    // Destroys what the test hands it from inside Update, so the destruction falls in the middle
    // of step_frame, before the picture is drawn.
    struct Destroyer : engine::Component {
        std::vector<GameObject*> objects;
        engine::Component* component = nullptr;
        void Update() override {
            for (GameObject* o : objects) GameObject::destroy(o);
            if (component) GameObject::destroy(component);
            // Both are emptied after use so that a later Update doesn't destroy the same things
            // again through stale pointers.
            objects.clear();
            component = nullptr;
        }
    };
    // Without this the picture would be drawn only when last_frame asks for it, after step_frame
    // has returned, and would say nothing about what was drawn during the frame itself.
    m_renderer->set_draw_every_frame(true);
    auto* object = shape("Object", {-0.5f, 0, 0}, {0.4f, 0.4f}, Color::red());
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("Child", parent);
    child->transform().set_position({0.5f, 0, 0});
    child->add_component<engine::ShapeRenderer>()->set_size({0.4f, 0.4f});
    auto* component = shape("Component", {0, 0.5f, 0}, {0.4f, 0.4f}, Color::red());
    auto* destroyer = GameObject::create("Destroyer")->add_component<Destroyer>();
    // A first frame with nothing to destroy, so the objects have already been through a complete
    // frame when they are destroyed in the next.
    m_runtime->step_frame();
    // Only the parent is listed; its child has to disappear with it. The third target is a
    // component alone, whose object stays in the scene.
    destroyer->objects = {object->game_object(), parent};
    destroyer->component = component;

    m_runtime->step_frame();
    auto frame = m_renderer->last_frame();
    ASSERT_TRUE(frame.has_value());
    // The probes are the centres of the listed object, the child of the destroyed parent and the
    // destroyed component, in that order.
    for (auto [x, y] : {std::pair{50, 100}, std::pair{150, 100}, std::pair{100, 50}})
        EXPECT_TRUE(near(frame->pixel(x, y), kBackground)) << x << "," << y << " " << show(frame->pixel(x, y));
}

// Without capture or drawing every frame, a step only runs the scene, and the picture is made when
// something asks for it.
TEST_F(RenderSceneTest, HeadlessFramesAreDrawnOnlyWhenTheirPictureIsAsked) {
    shape("Shape", {0, 0, 0}, {1, 1}, Color::red());
    for (int i = 0; i < 3; ++i) m_runtime->step_frame();
    EXPECT_EQ(m_renderer->drawn_frames(), 0);
    auto frame = m_renderer->last_frame();  // draws the scene as it is
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(near(frame->pixel(100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(near(frame->pixel(10, 10), kBackground));
    // Asking again, and saving below, reuse the picture already drawn because no step has come
    // between, so the count stays at 1.
    EXPECT_TRUE(m_renderer->last_frame().has_value());
    EXPECT_EQ(m_renderer->drawn_frames(), 1);
    EXPECT_TRUE(m_renderer->save_png(m_dir.path() / "shot.png"));
    EXPECT_EQ(m_renderer->drawn_frames(), 1);

    m_renderer->set_capture_frames(true);  // a capture draws every frame
    m_runtime->step_frame();
    m_runtime->step_frame();
    // The one picture drawn on request plus one for each of the two captured steps.
    EXPECT_EQ(m_renderer->drawn_frames(), 3);
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
