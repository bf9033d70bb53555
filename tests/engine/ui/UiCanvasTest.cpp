// Canvases on the headless renderer: layout, drawing order, layers, canvas
// groups, masks, the scaler, and the image types.
#include <cmath>
#include <fstream>

#include "engine/render/image/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/Shadow.h"
#include "engine/ui/paint/UiPainter.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using namespace ui_test;

// A texture whose left half is red and right half green, or with a red border of the given width around green.
std::shared_ptr<engine::Sprite> halves_sprite(int w, int h) {
    // Four bytes a pixel, row after row without padding. Widening before the multiplication keeps
    // the size from being worked out in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // For an odd width the spare column is green, since w / 2 rounds down. At 120 wide,
            // columns 0 to 59 are red and 60 to 119 green, which is the cut the mask test looks
            // for.
            p[0] = x < w / 2 ? 255 : 0;
            p[1] = x < w / 2 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto texture = engine::Texture::from_rgba("halves", w, h, rgba);
    return engine::Sprite::create(texture, Rect(0, 0, float(w), float(h)));
}

// With size 30 and border 10 the outer ten pixels on each side are red and a 10x10 green square is
// left in the middle. A border of half the size or more leaves no green at all.
std::shared_ptr<engine::Sprite> bordered_sprite(int size, int border) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = edge ? 255 : 0;
            p[1] = edge ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto texture = engine::Texture::from_rgba("bordered", size, size, rgba);
    return engine::Sprite::create(texture, Rect(0, 0, float(size), float(size)));
}

// Adds nothing to the shared scene; the tests rely on its default screen of 240x320 and on a black
// background where nothing is drawn.
class UiCanvasTest : public UiScene {};

TEST_F(UiCanvasTest, DrawsImageTextAndButtonAtTheirRectangles) {
    GameObject* canvas = make_canvas("Canvas");
    make_image("Red", canvas, Rect(10, 10, 50, 40), Color::red());
    auto* label = make_node("Label", canvas, Rect(20, 200, 120, 40))->add_component<engine::Text>();
    label->set_text("你好农场");
    label->set_font_size(24);
    label->set_color(Color::white());
    engine::Image* button_image = make_image("Button", canvas, Rect(100, 100, 60, 30), Color::blue());
    button_image->game_object()->add_component<engine::Button>();
    step();  // the button's tint is applied

    // The root canvas covers the screen, so positions inside it are screen pixels.
    EXPECT_EQ(canvas->transform().rect().size(), Vec2(240, 320));
    // Corner 0 gives the left edge and corner 2 the top one: the button starts at 100,100 and is
    // 60x30, so its top is at 130. y grows upwards.
    const auto corners = button_image->transform().world_corners();
    EXPECT_NEAR(corners[0].x, 100, 1e-3);
    EXPECT_NEAR(corners[2].y, 130, 1e-3);

    const engine::FrameImage frame = draw();
    struct Probe {
        int x, y;
        Rgba expected;
    };
    // The probes sit a pixel or two either side of the edges. Red covers x 10 to 60 and y 10 to
    // 50, so 58,48 is lit while 62,30 and 35,52 are not; the button covers x 100 to 160 and y 100
    // to 130.
    for (const Probe& p : {Probe{11, 11, kRed}, Probe{58, 48, kRed}, Probe{62, 30, kBlack}, Probe{35, 52, kBlack},
                           Probe{130, 115, kBlue}, Probe{99, 115, kBlack}, Probe{130, 131, kBlack}})
        EXPECT_TRUE(near(pixel(frame, p.x, p.y), p.expected))
            << p.x << "," << p.y << " is " << show(pixel(frame, p.x, p.y));

    // The text lights pixels inside its rectangle only.
    int lit_inside = 0, lit_outside = 0;
    // The scan takes in 20 pixels around the label on the left, top and bottom and 60 on the
    // right. The red box and the button lie below row 180, so a bright red channel here can come
    // just from the white glyphs.
    for (int y = 180; y < 260; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool lit = pixel(frame, x, y)[0] > 100;
            const bool inside = x >= 20 && x < 140 && y >= 200 && y < 240;
            (inside ? lit_inside : lit_outside) += lit ? 1 : 0;
        }
    // A loose lower bound: it proves that glyphs were drawn without tying the test to the shapes
    // of one font.
    EXPECT_GT(lit_inside, 50);
    EXPECT_EQ(lit_outside, 0);
}

TEST_F(UiCanvasTest, HigherSortingOrderDrawsOnTopAndTakesTheHit) {
    struct Case {
        int first_order, second_order;
        bool first_on_top;
    };
    // The squares overlap from 50 to 100 on both axes, so the point 75,75 lies in both and shows
    // which canvas won. With equal orders the canvas created later is on top.
    for (const Case& c : {Case{5, 1, true}, Case{1, 5, false}, Case{3, 3, false} /* equal: scene order */}) {
        GameObject* first = make_canvas("First", c.first_order);
        engine::Image* green = make_image("Green", first, Rect(0, 0, 100, 100), Color::green());
        GameObject* second = make_canvas("Second", c.second_order);
        engine::Image* red = make_image("Red", second, Rect(50, 50, 100, 100), Color::red());

        const engine::FrameImage frame = draw();
        EXPECT_TRUE(near(pixel(frame, 75, 75), c.first_on_top ? kGreen : kRed))
            << c.first_order << " " << c.second_order;
        std::vector<engine::RaycastResult> hits;
        // Hits come back front to back, so the first entry must belong to the same graphic whose
        // colour the frame shows at that point.
        engine::GraphicRaycaster::raycast_all({75, 75}, hits);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].graphic, c.first_on_top ? static_cast<engine::Graphic*>(green) : red);
        // Removed at once so that the next row starts with an empty scene; leftover canvases would
        // add to the two hits expected above.
        GameObject::destroy_immediate(first);
        GameObject::destroy_immediate(second);
    }
}

// The nested canvas asks for 10 while its parent has 0 and a rival canvas has 5. Without the
// override it counts as 0 and the rival covers it; with the override its own 10 wins.
TEST_F(UiCanvasTest, NestedCanvasUsesItsParentsOrderUnlessItOverrides) {
    for (bool override_sorting : {false, true}) {
        GameObject* low = make_canvas("Low", 0);
        GameObject* nested = make_node("Nested", low, Rect(0, 0, 100, 100));
        auto* canvas = nested->add_component<engine::Canvas>();
        canvas->set_sorting_order(10);
        canvas->set_override_sorting(override_sorting);
        make_image("Green", nested, Rect(0, 0, 100, 100), Color::green());
        GameObject* high = make_canvas("High", 5);
        make_image("Red", high, Rect(0, 0, 100, 100), Color::red());

        // The getter gives the order in effect, not the number last set: without the override it
        // answers 0 although 10 was stored.
        EXPECT_EQ(canvas->sorting_order(), override_sorting ? 10 : 0);
        EXPECT_TRUE(near(pixel(draw(), 50, 50), override_sorting ? kGreen : kRed)) << override_sorting;
        GameObject::destroy_immediate(low);
        GameObject::destroy_immediate(high);
    }
}

TEST_F(UiCanvasTest, ParkedLayerCanvasIsNeitherDrawnNorHit) {
    GameObject* canvas = make_canvas("Panel");
    make_image("Red", canvas, Rect(0, 0, 100, 100), Color::red());
    std::vector<engine::RaycastResult> hits;

    // Just the canvas object changes its layer here, not the image below it, and that alone takes
    // the whole canvas out of both drawing and hit testing.
    canvas->set_layer(engine::kParkedUiLayer);
    EXPECT_TRUE(near(pixel(draw(), 50, 50), kBlack));
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    EXPECT_TRUE(hits.empty());

    // Moving the canvas back brings both back, so parking loses nothing and needs no rebuilding of
    // the tree.
    canvas->set_layer(engine::kUiLayer);
    EXPECT_TRUE(near(pixel(draw(), 50, 50), kRed));
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    EXPECT_EQ(hits.size(), 1u);
}

// A graphic shrunk away (a pop-in that ended at scale 0) must not take the
// taps of the whole screen through its collapsed transform.
TEST_F(UiCanvasTest, AGraphicScaledToNothingTakesNoHit) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* coin = make_image("Coin", canvas, Rect(100, 100, 100, 100), Color::red());
    std::vector<engine::RaycastResult> hits;
    struct Case {
        Vec3 scale;
        Vec2 point;
        bool hit;
    };
    // The image scales about its bottom-left corner at 100,100. At half size it reaches to 150, so
    // 120,120 hits and 170,170 misses. A zero on one axis is enough to flatten it, and 600,20 lies
    // outside the screen altogether.
    for (const Case& c : {Case{{1, 1, 1}, {150, 150}, true}, Case{{0.5f, 0.5f, 1}, {120, 120}, true},
                          Case{{0.5f, 0.5f, 1}, {170, 170}, false}, Case{{0, 0, 1}, {150, 150}, false},
                          Case{{0, 0, 1}, {600, 20}, false}, Case{{0, 1, 1}, {150, 150}, false}}) {
        coin->transform().set_local_scale(c.scale);
        // The same vector serves each row, so raycast_all has to replace what it holds: a hit left
        // from an earlier row would break the rows that expect none.
        engine::GraphicRaycaster::raycast_all(c.point, hits);
        EXPECT_EQ(!hits.empty(), c.hit) << c.scale.x << "," << c.scale.y << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(UiCanvasTest, GraphicOnTheParkedLayerInsideADrawnCanvasStillTakesHits) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* area = make_image("HitArea", canvas, Rect(0, 0, 100, 100), Color::red());
    // Here the graphic is parked and not its canvas. That stops the drawing but keeps the hits,
    // which gives an invisible touch area; parking the canvas, as in the test of parked canvases,
    // stops both.
    area->game_object()->set_layer(engine::kParkedUiLayer);
    EXPECT_TRUE(near(pixel(draw(), 50, 50), kBlack));
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, area);
}

// Outer and inner group are both at 0.5, so White is drawn at 0.25 over blue: red and green come
// to 255 / 4, about 64, while blue stays at 255. When the inner group ignores its parents just its
// own 0.5 counts, and the channels rise to about 128.
TEST_F(UiCanvasTest, CanvasGroupsMultiplyAlphaAndCanLetHitsThrough) {
    GameObject* below = make_canvas("Below", 0);
    engine::Image* under = make_image("Under", below, Rect(0, 0, 200, 200), Color::blue());
    GameObject* above = make_canvas("Above", 1);
    GameObject* outer = make_node("Outer", above, Rect(0, 0, 200, 200));
    GameObject* inner = make_node("Inner", outer, Rect(0, 0, 200, 200));
    engine::Image* white = make_image("White", inner, Rect(0, 0, 100, 100), Color::white());
    auto* outer_group = outer->add_component<engine::CanvasGroup>();
    auto* inner_group = inner->add_component<engine::CanvasGroup>();
    outer_group->set_alpha(0.5f);
    inner_group->set_alpha(0.5f);

    // White at a quarter over blue.
    Rgba quarter = pixel(draw(), 50, 50);
    EXPECT_TRUE(near(quarter, {64, 64, 255, 255}, 8)) << show(quarter);
    inner_group->set_ignore_parent_groups(true);
    Rgba half = pixel(draw(), 50, 50);
    EXPECT_TRUE(near(half, {128, 128, 255, 255}, 8)) << show(half);

    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    ASSERT_FALSE(hits.empty());
    // Being faint does not matter for hits: White at half alpha is still found before the opaque
    // image behind it.
    EXPECT_EQ(hits[0].graphic, white);
    // The inner group is put back under the outer one first, so that the outer group's setting
    // reaches White. The tap then falls through to the lower canvas, leaving Under as the single
    // hit.
    inner_group->set_ignore_parent_groups(false);
    outer_group->set_blocks_raycasts(false);
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, under);
}

TEST_F(UiCanvasTest, MasksClipDrawingAndHitsOfTheirChildren) {
    // Both kinds of mask must behave alike for a plain upright window. The window gets no image of
    // its own, so the mask has to cut by the node's rectangle.
    for (bool rect_mask : {false, true}) {
        GameObject* canvas = make_canvas("Canvas");
        GameObject* window = make_node("Window", canvas, Rect(40, 40, 60, 60));
        if (rect_mask)
            window->add_component<engine::RectMask2D>();
        else
            window->add_component<engine::Mask>();
        // A sprite twice the window's width, left half red, right half green, shifted so the cut falls inside.
        engine::Image* wide = make_image("Wide", window, Rect(-30, 0, 120, 60), Color::white());
        wide->set_sprite(halves_sprite(120, 60));

        // The window spans 40 to 100 and the sprite 10 to 130. The points 42 and 98 are just
        // inside the window; 35 and 105 are covered by the sprite but cut away.
        const engine::FrameImage frame = draw();
        EXPECT_TRUE(near(pixel(frame, 42, 70), kRed)) << rect_mask << show(pixel(frame, 42, 70));
        EXPECT_TRUE(near(pixel(frame, 98, 70), kGreen)) << rect_mask << show(pixel(frame, 98, 70));
        EXPECT_TRUE(near(pixel(frame, 35, 70), kBlack)) << rect_mask;
        EXPECT_TRUE(near(pixel(frame, 105, 70), kBlack)) << rect_mask;
        // The sprite's middle (its 60th column) shows where the source was cut correctly: x = 40 - 30 + 60 = 70.
        EXPECT_TRUE(near(pixel(frame, 67, 70), kRed)) << rect_mask;
        EXPECT_TRUE(near(pixel(frame, 73, 70), kGreen)) << rect_mask;

        std::vector<engine::RaycastResult> hits;
        // x = 20 lies on the sprite but left of the window: what the mask hides must not take the
        // tap either.
        engine::GraphicRaycaster::raycast_all({20, 70}, hits);
        EXPECT_TRUE(hits.empty()) << rect_mask;
        engine::GraphicRaycaster::raycast_all({60, 70}, hits);
        EXPECT_EQ(hits.size(), 1u) << rect_mask;
        GameObject::destroy_immediate(canvas);
    }
}

// An upright rectangle can be clipped by shrinking it and its source area, but a turned one needs
// its shape cut along the window's edges. This covers that second case.
TEST_F(UiCanvasTest, MasksCutRotatedImagesAtTheirEdge) {
    GameObject* canvas = make_canvas("Canvas");
    GameObject* window = make_node("Window", canvas, Rect(40, 40, 60, 60));
    window->add_component<engine::RectMask2D>();
    engine::Image* square = make_image("Square", window, Rect(0, 0, 60, 60), Color::white());
    square->set_sprite(halves_sprite(60, 60));
    // Turned about its bottom-left corner (40, 40): a diamond reaching past the window's left and top.
    square->transform().set_local_rotation(45);
    // Seen from the corner at 40,40 the diamond holds the points whose height is more than their
    // sideways distance, up to a tip about 85 above. 45,60 is in the diamond and the window; 37,80
    // and 45,103 are in the diamond but past the window's left and top edges.
    const engine::FrameImage frame = draw();
    EXPECT_FALSE(near(pixel(frame, 45, 60), kBlack)) << show(pixel(frame, 45, 60));
    // Inside the diamond but outside the window.
    EXPECT_TRUE(near(pixel(frame, 37, 80), kBlack)) << show(pixel(frame, 37, 80));
    EXPECT_TRUE(near(pixel(frame, 45, 103), kBlack)) << show(pixel(frame, 45, 103));
}

TEST_F(UiCanvasTest, MaskCanHideItsOwnGraphic) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* window = make_image("Window", canvas, Rect(0, 0, 100, 100), Color::red());
    // Hiding the mask's own graphic affects drawing alone; the image still takes the tap below.
    window->game_object()->add_component<engine::Mask>()->set_show_mask_graphic(false);
    EXPECT_TRUE(near(pixel(draw(), 50, 50), kBlack));
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all({50, 50}, hits);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(UiCanvasTest, DisabledCanvasHidesItsTree) {
    GameObject* canvas = make_canvas("Canvas");
    make_image("Red", canvas, Rect(0, 0, 100, 100), Color::red());
    // The component is switched off while its object stays in the scene, and the image under it
    // must vanish all the same.
    canvas->get_component<engine::Canvas>()->set_enabled(false);
    EXPECT_TRUE(near(pixel(draw(), 50, 50), kBlack));
}

// Asked to be destroyed: neither drawn nor hit for the rest of the frame.
TEST_F(UiCanvasTest, GraphicsToBeDestroyedAreNeitherDrawnNorHit) {
    GameObject* canvas = make_canvas("Canvas");
    make_image("Green", canvas, Rect(0, 0, 200, 200), Color::green());
    engine::Image* red = make_image("Red", canvas, Rect(0, 0, 100, 100), Color::red());
    GameObject* blue_parent = make_node("Parent", canvas, Rect(100, 100, 100, 100));
    make_image("Blue", blue_parent, Rect(0, 0, 100, 100), Color::blue());
    GameObject* other = make_canvas("Other", 5);
    make_image("Other red", other, Rect(0, 100, 100, 100), Color::red());
    // Three ways to be on the way out: the graphic's own object, the parent of a graphic, and a
    // whole canvas. destroy leaves the objects in place for now, unlike destroy_immediate, so
    // drawing and hit testing have to skip them by themselves.
    GameObject::destroy(red->game_object());
    GameObject::destroy(blue_parent);
    GameObject::destroy(other);

    const engine::FrameImage frame = draw();
    // Each point was covered by one of the doomed images: Red, then Blue, then the one on the
    // higher canvas. Green lies under all three, so it must be both the colour and the single hit.
    for (auto [x, y] : {std::pair{50, 50}, std::pair{150, 150}, std::pair{50, 150}}) {
        EXPECT_TRUE(near(pixel(frame, x, y), kGreen)) << x << "," << y;
        std::vector<engine::RaycastResult> hits;
        engine::GraphicRaycaster::raycast_all(Vec2(static_cast<float>(x), static_cast<float>(y)), hits);
        ASSERT_EQ(hits.size(), 1u) << x << "," << y;
        EXPECT_EQ(hits[0].game_object->name(), "Green");
    }
}

// Counts the pixels each fill covers.
class FillCounter : public engine::Renderer {
public:
    FillCounter(int w, int h) : m_w(w), m_h(h) {}
    int width() const override { return m_w; }
    int height() const override { return m_h; }
    void begin_frame(Color) override {}
    void end_frame() override {}
    bool save_png(const std::filesystem::path&) override { return false; }
    // Areas are simply added up, so pixels painted twice count twice. That makes the sum a measure
    // of the painting done, not of the screen covered.
    void fill_rect(const Rect& r, Color) override { area += r.width * r.height; }
    float area = 0;

private:
    int m_w, m_h;
};

// The outline draws four copies, moved by 5 along both axes to the four diagonals. Each overlaps
// the 40x40 box in 35x35, so 1600 - 1225 = 375 remain of it, and the total is 1600 + 4 * 375 =
// 3100.
TEST_F(UiCanvasTest, OutlineUnderAnOpaqueGraphicFillsOnlyItsBorder) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* image = make_image("Box", canvas, Rect(50, 50, 40, 40), Color::red());
    auto* outline = image->game_object()->add_component<engine::Outline>();
    outline->set_effect_distance({5, 5});
    FillCounter counter(m_width, m_height);
    engine::draw_canvases(runtime(), counter);
    // The box, and of each copy the part outside the box.
    EXPECT_FLOAT_EQ(counter.area, 40 * 40 + 4 * (40 * 40 - 35 * 35));

    image->set_color(Color(1, 0, 0, 0.5f));  // the box no longer hides what is under it
    // begin_frame does nothing in this renderer, so the sum has to be cleared by hand. The copies
    // show through a translucent box and must be whole: five fills of 1600 make 8000.
    counter.area = 0;
    engine::draw_canvases(runtime(), counter);
    EXPECT_FLOAT_EQ(counter.area, 5 * 40 * 40);
}

// A graphic that counts how often its geometry is made.
struct CountingGraphic : engine::Graphic {
    // Mutable because draw is const: making geometry does not change the graphic as its callers
    // see it.
    mutable int made = 0;
    void draw(engine::UiPainter& painter) const override {
        ++made;
        painter.fill(pixel_quad(painter, rect()), drawn_color());
    }
};

// Geometry is kept between frames and made anew after a change of colour, world matrix or
// rectangle. The counter in CountingGraphic tells a reused frame from a rebuilt one, and the
// pixels show that the reused geometry is not out of date.
TEST_F(UiCanvasTest, GeometryIsMadeAgainOnlyWhenSomethingChanged) {
    GameObject* canvas = make_canvas("Canvas");
    GameObject* parent = make_node("Parent", canvas, Rect(0, 0, 100, 100));
    auto* graphic = make_node("Box", parent, Rect(10, 10, 40, 40))->add_component<CountingGraphic>();
    graphic->set_color(Color::red());
    graphic->game_object()->add_component<engine::Shadow>();
    EXPECT_TRUE(near(pixel(draw(), 30, 30), kRed));
    draw();
    // One making serves two frames and the shadow too, whose copy does not call draw again.
    EXPECT_EQ(graphic->made, 1);

    graphic->set_color(Color::green());
    EXPECT_TRUE(near(pixel(draw(), 30, 30), kGreen));
    EXPECT_EQ(graphic->made, 2);
    // Setting the colour it already has, or a tint that leaves the drawn colour as it was, must
    // not count as a change.
    graphic->set_color(Color::green());
    graphic->set_tint(Color::white());
    draw();
    EXPECT_EQ(graphic->made, 2);

    // The parent moves, not the graphic, so the change has to be noticed through the hierarchy.
    // The box goes from 10..50 to 110..150 on both axes, which lights 130,130 and clears 30,30.
    parent->transform().set_anchored_position({100, 100});  // the world matrix changes
    const engine::FrameImage moved = draw();
    EXPECT_TRUE(near(pixel(moved, 130, 130), kGreen));
    EXPECT_TRUE(near(pixel(moved, 30, 30), kBlack));
    graphic->transform().set_size_delta({80, 80});  // the rectangle changes
    EXPECT_TRUE(near(pixel(draw(), 180, 180), kGreen));
    // Two makings before, one for the move and one for the new size. At 80 units the box reaches
    // from 110 to 190, so 180,180 is now inside.
    EXPECT_EQ(graphic->made, 4);
}

TEST(UiCanvasScalerTest, ScaleFactorMatchesWidthHeightOrBoth) {
    using Mode = engine::CanvasScaler::ScreenMatchMode;
    struct Case {
        Vec2 screen;
        Mode mode;
        float match;
        float expected;
    };
    const Vec2 reference{720, 1280};
    // A 1440x1280 screen is 2 times the reference width and 1 times its height. Match 0 takes the
    // 2, match 1 the 1, and 0.5 their geometric mean, the root of 2. At 1440x640 the ratios 2 and
    // 0.5 cancel out to 1. Expand takes the smaller ratio and Shrink the larger, and a screen
    // without size gives 1 instead of 0.
    for (const Case& c :
         {Case{{720, 1280}, Mode::MatchWidthOrHeight, 0, 1}, Case{{1440, 1280}, Mode::MatchWidthOrHeight, 0, 2},
          Case{{1440, 1280}, Mode::MatchWidthOrHeight, 1, 1},
          Case{{1440, 1280}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
          Case{{1440, 640}, Mode::MatchWidthOrHeight, 0.5f, 1}, Case{{1440, 1280}, Mode::Expand, 0, 1},
          Case{{1440, 1280}, Mode::Shrink, 0, 2}, Case{{0, 0}, Mode::MatchWidthOrHeight, 0, 1}})
        EXPECT_NEAR(engine::CanvasScaler::scale_factor_for(c.screen, reference, c.mode, c.match), c.expected, 1e-4)
            << c.screen.x << "x" << c.screen.y;
}

// A screen of exactly half the 720x1280 reference, so that one canvas unit is half a pixel and the
// expected positions stay whole numbers.
class UiHalfScreenTest : public UiScene {
protected:
    UiHalfScreenTest() : UiScene(360, 640) {}
};

TEST_F(UiHalfScreenTest, ScalerLaysTheCanvasOutAtTheReferenceResolution) {
    GameObject* canvas = make_canvas("Canvas");
    canvas->add_component<engine::CanvasScaler>();  // 720x1280, match width
    // The canvas reports its size in units, not pixels, and does so as soon as the scaler is
    // added, before anything is drawn.
    EXPECT_EQ(canvas->transform().rect().size(), Vec2(720, 1280));
    // 100x100 units in the top-right corner: 50x50 screen pixels there.
    GameObject* corner = engine::GameObject::create_ui("Corner", canvas);
    // Both anchors on the parent's top-right corner fix the node to that point, so size_delta is
    // its full size; the pivot in its own top-right corner makes it grow inwards.
    corner->transform().set_anchor_min({1, 1});
    corner->transform().set_anchor_max({1, 1});
    corner->transform().set_pivot({1, 1});
    corner->transform().set_size_delta({100, 100});
    corner->add_component<engine::Image>()->set_color(Color::red());
    const engine::FrameImage frame = draw();
    // The square covers x 310 to 360 and y 590 to 640 in pixels. 311,591 is just inside its
    // lower-left corner, and 307,614 just left of it.
    EXPECT_TRUE(near(pixel(frame, 359 - 48, 639 - 48), kRed));
    EXPECT_TRUE(near(pixel(frame, 359 - 52, 639 - 25), kBlack));
}

TEST_F(UiCanvasTest, FilledImagesDrawOnlyTheirFilledPart) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* image = make_image("Fill", canvas, Rect(0, 0, 100, 100), Color::white());
    image->set_type(engine::Image::Type::Filled);
    using Method = engine::Image::FillMethod;
    struct Case {
        const char* name;
        Method method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<Vec2, bool>> probes;  // point, lit
    };
    // What origin means depends on the method: 0 is the left and 1 the right for Horizontal, while
    // 1 is the top for Vertical. An amount of 0.3 from the left fills x 0 to 30, so 20 is lit and
    // 40 is not; from the right it fills 70 to 100. Radial rows probe the quadrants or both sides
    // of the dividing line.
    const Case cases[] = {
        {"horizontal from left", Method::Horizontal, 0, true, 0.3f, {{{20, 50}, true}, {{40, 50}, false}}},
        {"horizontal from right", Method::Horizontal, 1, true, 0.3f, {{{80, 50}, true}, {{60, 50}, false}}},
        {"vertical from top", Method::Vertical, 1, true, 0.5f, {{{50, 75}, true}, {{50, 25}, false}}},
        // Clockwise from the bottom: down, then left.
        {"radial360 quarter",
         Method::Radial360,
         0,
         true,
         0.25f,
         {{{25, 25}, true}, {{75, 25}, false}, {{25, 75}, false}, {{75, 75}, false}}},
        {"radial360 counter-clockwise", Method::Radial360, 0, false, 0.25f, {{{75, 25}, true}, {{25, 25}, false}}},
        {"radial360 three quarters",
         Method::Radial360,
         0,
         true,
         0.75f,
         {{{25, 25}, true}, {{25, 75}, true}, {{75, 75}, true}, {{75, 25}, false}}},
        // About the bottom-left corner, clockwise from the left edge (up) towards the bottom edge.
        {"radial90", Method::Radial90, 0, true, 0.5f, {{{20, 80}, true}, {{80, 20}, false}}},
        // About the bottom edge's middle, clockwise from the left.
        {"radial180", Method::Radial180, 0, true, 0.5f, {{{20, 40}, true}, {{80, 40}, false}}},
    };
    // One image serves all the rows, so every setting is written each time and nothing carries
    // over from the row before.
    for (const Case& c : cases) {
        image->set_fill_method(c.method);
        image->set_fill_origin(c.origin);
        image->set_fill_clockwise(c.clockwise);
        image->set_fill_amount(c.amount);
        const engine::FrameImage frame = draw();
        for (const auto& [at, lit] : c.probes)
            EXPECT_EQ(near(pixel(frame, int(at.x), int(at.y)), kWhite), lit) << c.name << " at " << at.x << "," << at.y;
    }
}

TEST_F(UiCanvasTest, SlicedImageKeepsItsBorderAtNativeSize) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* image = make_image("Panel", canvas, Rect(0, 0, 150, 100), Color::white());
    // The sprite is a 10x10 green middle inside a 10 pixel red frame. Sliced to 150x100 the frame
    // stays 10 wide and the middle stretches to x 10..140 and y 10..90, so 144,95 falls in the
    // top-right corner piece.
    image->set_sprite(bordered_sprite(30, 10));
    image->set_type(engine::Image::Type::Sliced);
    image->set_slice_border({10, 10, 10, 10});
    const engine::FrameImage sliced = draw();
    EXPECT_TRUE(near(pixel(sliced, 5, 50), kRed));
    EXPECT_TRUE(near(pixel(sliced, 15, 50), kGreen));  // stretched simple would still be red here (border 50 wide)
    EXPECT_TRUE(near(pixel(sliced, 144, 95), kRed));
    EXPECT_TRUE(near(pixel(sliced, 75, 50), kGreen));

    // The same point separates the two types: at x = 40 the sliced image is already green, but
    // plain stretching by 150 / 30 = 5 widens the frame to 50.
    image->set_type(engine::Image::Type::Simple);
    EXPECT_TRUE(near(pixel(draw(), 40, 50), kRed));  // a third of the width is border when stretched
}

TEST_F(UiCanvasTest, NativeSizeAndPreservedAspect) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* image = make_image("Icon", canvas, Rect(0, 0, 10, 10), Color::white());
    image->set_sprite(halves_sprite(60, 30));
    // Takes the size from the sprite's rectangle, replacing the 10x10 the node was made with.
    image->set_native_size();
    EXPECT_EQ(image->transform().rect().size(), Vec2(60, 30));
    EXPECT_FLOAT_EQ(image->preferred_width(), 60);

    image->transform().set_size_delta({100, 100});
    // The sprite is twice as wide as high, so in a 100x100 node the width is the limit and the
    // height becomes 50. The upper half stays empty, which the probe at y = 60 checks.
    image->set_preserve_aspect(true);
    // Drawn 100x50, kept at the pivot (bottom-left).
    const engine::FrameImage frame = draw();
    EXPECT_TRUE(near(pixel(frame, 10, 40), kRed));
    EXPECT_TRUE(near(pixel(frame, 10, 60), kBlack));
}

TEST_F(UiCanvasTest, RawImageShowsItsUvRectangle) {
    GameObject* canvas = make_canvas("Canvas");
    auto* raw = make_node("Raw", canvas, Rect(0, 0, 100, 50))->add_component<engine::RawImage>();
    raw->set_texture(halves_sprite(40, 20)->texture());
    // By default the whole texture is shown: 40 columns across 100 pixels put the colour change at
    // x = 50.
    EXPECT_TRUE(near(pixel(draw(), 25, 25), kRed));
    raw->set_uv_rect(Rect(0.5f, 0, 0.5f, 1));  // the green half, stretched over the whole rectangle
    const engine::FrameImage frame = draw();
    EXPECT_TRUE(near(pixel(frame, 5, 25), kGreen));
    EXPECT_TRUE(near(pixel(frame, 95, 25), kGreen));
}

TEST_F(UiCanvasTest, ShadowAndOutlineDrawOffsetCopiesUnderTheGraphic) {
    GameObject* canvas = make_canvas("Canvas");
    engine::Image* image = make_image("Box", canvas, Rect(50, 50, 40, 40), Color::red());
    auto* shadow = image->game_object()->add_component<engine::Shadow>();
    shadow->set_effect_color(Color::blue());
    // A negative y moves the copy down. It covers x 60 to 100 and y 40 to 80, so 95,45 shows it
    // alone, while 45,95 on the opposite side is left black.
    shadow->set_effect_distance({10, -10});
    engine::FrameImage frame = draw();
    EXPECT_TRUE(near(pixel(frame, 70, 70), kRed));   // the graphic stays on top
    EXPECT_TRUE(near(pixel(frame, 95, 45), kBlue));  // right of and below it
    EXPECT_TRUE(near(pixel(frame, 45, 95), kBlack));

    // Starts again with a new box so that the shadow does not mix with the outline. Both pointers
    // are assigned anew because the old objects are gone.
    GameObject::destroy_immediate(canvas);
    canvas = make_canvas("Canvas");
    image = make_image("Box", canvas, Rect(50, 50, 40, 40), Color::red());
    auto* outline = image->game_object()->add_component<engine::Outline>();
    outline->set_effect_color(Color::green());
    outline->set_effect_distance({5, 5});
    frame = draw();
    // The four diagonal copies together reach from 45 to 95 on both axes. The points lie in the
    // band on each side of the box, near the middle of the side, where two copies overlap.
    for (Vec2 at : {Vec2(47, 70), Vec2(92, 70), Vec2(70, 47), Vec2(70, 92)})
        EXPECT_TRUE(near(pixel(frame, int(at.x), int(at.y)), kGreen)) << at.x << "," << at.y;
    EXPECT_TRUE(near(pixel(frame, 70, 70), kRed));
}

// A frame drawn from the outlined graphics' pictures against the same frame
// drawn directly: at most two steps of rounding apart in any channel.
TEST_F(UiCanvasTest, OutlinedGraphicsDrawnFromTheirPicturesShowTheSamePixels) {
    GameObject* canvas = make_canvas("Canvas");
    make_image("Ground", canvas, Rect(0, 0, 240, 320), Color(0.2f, 0.6f, 0.3f, 1));
    engine::Image* bar = make_image("Bar", canvas, Rect(20, 40, 200, 60), Color(0.9f, 0.8f, 0.6f, 0.9f));
    bar->game_object()->add_component<engine::Outline>()->set_effect_color(Color(0.8f, 0.5f, 0.2f, 1));
    engine::Image* box = make_image("Box", canvas, Rect(60, 150, 50, 50), Color::red());
    auto* shadow = box->game_object()->add_component<engine::Shadow>();
    shadow->set_effect_distance({4, -4});
    auto* label = make_node("Label", canvas, Rect(20, 230, 200, 40))->add_component<engine::Text>();
    label->set_font_size(24);
    label->set_text("收获 Harvest 12");
    label->set_color(Color::white());
    auto* outline = label->game_object()->add_component<engine::Outline>();
    outline->set_effect_color(Color(0.3f, 0.1f, 0, 1));
    outline->set_effect_distance({2, 2});

    // Both frames must have the same size, since the loop runs over the first and indexes the
    // second. The bytes are widened to int before the subtraction, so a negative difference does
    // not wrap round.
    auto largest_difference = [](const engine::FrameImage& a, const engine::FrameImage& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
        return largest;
    };
    // The first frame after a change is drawn directly, the second makes the pictures, and the
    // third, inside the check, uses them as they stand. Comparing the first with the third
    // therefore sets one way of drawing against the other.
    const engine::FrameImage direct = draw();
    draw();  // the same again: drawn into pictures
    EXPECT_LE(largest_difference(direct, draw()), 2);

    // A change shows at once, and again once it has its new picture.
    bar->set_color(Color(0.2f, 0.3f, 0.9f, 1));
    label->transform().set_anchored_position({20, 260});
    // The bar's colour and the label's position changed, so this frame must not use the old
    // pictures. The bar is opaque now, and 0.2, 0.3 and 0.9 of 255 round to 51, 77 and 230.
    const engine::FrameImage changed = draw();
    EXPECT_TRUE(near(pixel(changed, 120, 70), {51, 77, 230, 255})) << show(pixel(changed, 120, 70));
    draw();
    EXPECT_LE(largest_difference(changed, draw()), 2);
    // Guards the comparisons themselves: if the changes had not reached the frame, both checks for
    // small differences could still pass.
    EXPECT_GT(largest_difference(direct, changed), 100);
}

// Records what a graphic with effects asks of the renderer, frame by frame.
class PictureRecorder : public engine::Renderer {
public:
    int width() const override { return 240; }
    int height() const override { return 320; }
    // Counts belong to one frame and start from zero here. What end_picture answers is left alone,
    // so a test can set it for several frames.
    void begin_frame(Color) override { fills = made = drawn = 0; }
    void end_frame() override {}
    bool save_png(const std::filesystem::path&) override { return false; }
    // Fills made while a picture is being recorded go into the picture, so just those aimed at the
    // screen count.
    void fill_rect(const Rect&, Color) override { fills += recording ? 0 : 1; }
    bool set_clip(std::optional<Rect>) override { return true; }
    std::shared_ptr<engine::RenderPicture> begin_picture(const Rect&) override {
        // Counted when recording begins, so an attempt that end_picture then turns down is counted
        // as well.
        ++made;
        recording = true;
        return std::make_shared<engine::RenderPicture>();
    }
    bool end_picture() override {
        recording = false;
        // With keeps at false this plays a backend that could not store the picture, and the
        // caller has to fall back to drawing directly.
        return keeps;
    }
    void draw_picture(const engine::RenderPicture&) override { ++drawn; }

    int fills = 0, made = 0, drawn = 0;
    bool keeps = true;  // what end_picture answers
    bool recording = false;
};

TEST_F(UiCanvasTest, AGraphicWithEffectsIsDrawnFromItsPictureWhileNothingChanges) {
    GameObject* canvas = make_canvas("Canvas");
    // Half transparent, so the outline's copies stay whole and each is one fill; under an opaque
    // box they would be cut down to their borders.
    engine::Image* image = make_image("Box", canvas, Rect(50, 50, 40, 40), Color(1, 0, 0, 0.5f));
    image->game_object()->add_component<engine::Outline>();
    PictureRecorder r;
    struct Frame {
        int fills, made, drawn;
    };
    // Clears the counters, draws the canvases once and hands back the counts as a copy, so each
    // call stands for one frame.
    auto frame = [&] {
        r.begin_frame(Color::black());
        engine::draw_canvases(runtime(), r);
        return Frame{r.fills, r.made, r.drawn};
    };
    auto expect = [](Frame f, int fills, int made, int drawn, const char* what) {
        EXPECT_EQ(f.fills, fills) << what;
        EXPECT_EQ(f.made, made) << what;
        EXPECT_EQ(f.drawn, drawn) << what;
    };
    // Four copies and the graphic: drawn directly, then into a picture, then from it.
    expect(frame(), 5, 0, 0, "first frame");
    // The five fills went into the picture and do not count; it is made and drawn within the same
    // frame, so nothing is missing from the screen.
    expect(frame(), 0, 1, 1, "second frame");
    expect(frame(), 0, 0, 1, "third frame");

    // A change puts the graphic back to direct drawing for a frame. A picture is made once a frame
    // passes without changes, so a graphic that is animated in every frame does not pay for
    // pictures it would throw away.
    image->set_color(Color(0, 0, 1, 0.5f));
    expect(frame(), 5, 0, 0, "after a new colour");
    expect(frame(), 0, 1, 1, "the new colour's picture");

    // The change is made to the effect and not to the graphic, and it must drop the picture just
    // the same, because the copies are part of it.
    image->game_object()->get_component<engine::Outline>()->set_effect_distance({3, 3});
    expect(frame(), 5, 0, 0, "after a new distance");

    // A mask that cuts the graphic leaves it to direct drawing, which cuts each part exactly.
    GameObject* window = make_node("Window", canvas, Rect(0, 0, 70, 200));
    window->add_component<engine::RectMask2D>();
    // The window ends at x = 70 and the box spans 50 to 90, so the mask really cuts it. Three
    // unchanged frames would otherwise be enough to make a picture and use it.
    image->game_object()->set_parent(window, false);
    for (int i = 0; i < 3; ++i) expect(frame(), 5, 0, 0, "cut by a mask");
    image->game_object()->set_parent(canvas, false);

    // A backend that could not keep all of it: drawn directly until something changes.
    r.keeps = false;
    // The new colour makes the graphic start over. The frame after it is drawn directly and not
    // checked; the one after that makes the attempt that fails.
    image->set_color(Color(1, 1, 0, 0.5f));
    frame();
    // One picture was begun but not kept, so the five fills are repeated on the screen and no
    // picture is drawn. The next frame shows that the failure is remembered and not paid for again
    // each time.
    expect(frame(), 5, 1, 0, "a picture that did not take");
    expect(frame(), 5, 0, 0, "not tried again");
    r.keeps = true;
    // The change is what clears the remembered failure; after one direct frame the picture is made
    // and drawn as usual.
    image->set_color(Color(0, 1, 0, 0.5f));
    frame();
    expect(frame(), 0, 1, 1, "tried again after a change");
}

// The shipped UI root scales so the whole 720 x 1280 reference stays on any
// screen: a landscape window must not cut off the panels' buttons.
TEST(UiCanvasScalerTest, TheShippedRootKeepsTheWholeReferenceVisible) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    const nlohmann::json root = nlohmann::json::parse(in);
    nlohmann::json scaler;
    // Picks the scaler's settings out of the shipped file, so that a change to them there is
    // tested here without being copied into the code.
    for (const auto& c : root["components"])
        if (c["type"] == "CanvasScaler") scaler = c;
    // Stops the test if the root has no scaler; the canvas built below would lack the component it
    // asks for.
    ASSERT_TRUE(scaler.is_object());
    for (Vec2 screen : {Vec2{720, 1280}, Vec2{1280, 720}, Vec2{1080, 2340}, Vec2{2560, 1080}, Vec2{800, 800}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // Declared before the runtime, so it is destroyed after it and the data directory exists
        // for as long as the runtime does.
        testing_support::TempDir dir;
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = dir.path();
        options.screen_width = static_cast<int>(screen.x);
        options.screen_height = static_cast<int>(screen.y);
        engine::Runtime runtime(std::move(options));
        // Has to come before the template is instantiated, because the template refers to its
        // components by their type names.
        engine::register_ui_components();
        // A bare root with a canvas and the shipped scaler is enough here; the panels and other
        // parts of the real root have no say in the scale.
        GameObject* canvas = engine::Template::instantiate(
            {{"name", "Root"}, {"ui", true}, {"components", nlohmann::json::array({{{"type", "Canvas"}}, scaler})}});
        ASSERT_NE(canvas, nullptr);
        const float f = canvas->get_component<engine::CanvasScaler>()->scale_factor();
        // On 1280x720 the ratios are about 1.78 and 0.5625. The smaller one gives a reference of
        // 405x720 pixels, which fits and fills the height; the larger one would make it 2276
        // pixels high and cut it off.
        EXPECT_LE(720 * f, screen.x + 0.01f);
        EXPECT_LE(1280 * f, screen.y + 0.01f);
        // Fitting alone would also hold for a scale that is far too small, so one side has to
        // match the screen as well. The margin of 0.01 allows for rounding in float.
        EXPECT_TRUE(std::abs(720 * f - screen.x) < 0.01f || std::abs(1280 * f - screen.y) < 0.01f)
            << "and fills one side";
    }
}

}  // namespace
