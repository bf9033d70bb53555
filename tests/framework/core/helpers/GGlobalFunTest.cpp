/*
 * Exercises a set of static helpers for text, geometry, textures, creation by name and scene
 * lookups. The pure helpers run as plain tests; those that need game objects, canvases or input
 * use a fixture with an engine runtime and advance it with step(). Texture helpers return a new
 * texture and leave their source alone, so the tests compare pixels of both. Input that cannot be
 * served is mostly answered with null or empty text, in several cases with a log entry that the
 * tests count.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/scene/Mesh.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/helpers/GGlobalFun.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Morvik::GGlobalFun;
using Morvik::RectInt;
using Morvik::Vector2Int;

TEST(GGlobalFunTest, TextCleanUp) {
    // The blank and both brackets each become an underscore, so the length stays the same.
    EXPECT_EQ(GGlobalFun::GetString("a (1)"), "a__1_");
    EXPECT_EQ(GGlobalFun::GetFirstUpper("farm"), "Farm");
    EXPECT_EQ(GGlobalFun::GetFirstUpper(""), "");
    // A first character of several bytes passes through whole.
    EXPECT_EQ(GGlobalFun::GetFirstUpper("农场"), "农场");
    EXPECT_TRUE(GGlobalFun::IsLengthZero(""));
    EXPECT_FALSE(GGlobalFun::IsLengthZero(" "));
}

TEST(GGlobalFunTest, StringListCutsWholeCharacters) {
    struct Case {
        const char* text;
        int max;
        std::vector<std::string> pieces;
    };
    // Every full piece gets a line break. A text that divides evenly leaves an empty last piece:
    // 10 characters by 5 give two full pieces and "". A maximum of 0 means no cutting, and the
    // limit counts characters, not bytes, as the Chinese text shows.
    const Case cases[] = {
        {"abcdefghij", 5, {"abcde\n", "fghij\n", ""}},
        {"abcdefg", 5, {"abcde\n", "fg"}},
        {"abc", 5, {"abc"}},
        {"abc", 0, {"abc"}},
        {"", 3, {""}},
        {"你好农场主", 2, {"你好\n", "农场\n", "主"}},
    };
    for (const Case& c : cases) EXPECT_EQ(GGlobalFun::GetStringList(c.text, c.max), c.pieces) << c.text;
}

TEST(GGlobalFunTest, GeometryAndLines) {
    EXPECT_FLOAT_EQ(GGlobalFun::Distance(-3, 5), -2);

    Morvik::Matrix4x4 base;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) base.m[r][c] = static_cast<float>(r * 4 + c);
    const Morvik::Matrix4x4 still = GGlobalFun::Rotate2D(base, 0);
    // At angle 0 the upper left 2x2 block becomes cosine 1 and sine 0 in place of 0, 1, 4 and 5;
    // cells outside it, such as 11 and 12, are kept.
    EXPECT_FLOAT_EQ(still.m[0][0], 1);
    EXPECT_FLOAT_EQ(still.m[0][1], 0);
    EXPECT_FLOAT_EQ(still.m[1][0], 0);
    EXPECT_FLOAT_EQ(still.m[1][1], 1);
    EXPECT_FLOAT_EQ(still.m[2][3], 11);
    EXPECT_FLOAT_EQ(still.m[3][0], 12);

    // A quarter turn moves (1, 0.5) to (0.5, 0) about the centre.
    const std::vector<Vec2> turned = GGlobalFun::RotateUV({{1, 0.5f}, {0.5f, 0.5f}}, 90);
    // Relative to the centre (0.5, 0.5), the offset (0.5, 0) turns clockwise into (0, -0.5).
    EXPECT_NEAR(turned[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(turned[0].y, 0.0f, 1e-5);
    // The centre itself does not move.
    EXPECT_NEAR(turned[1].x, 0.5f, 1e-5);

    // On a mesh: read from the first channel, written to the one asked for.
    engine::Mesh leaf("Leaf");
    leaf.set_uv({{1, 0.5f}, {0, 0}});
    EXPECT_EQ(GGlobalFun::RotateUV(&leaf, 90, 2), &leaf);
    // Stops the test here if the channel was not filled, since the lines below index into it.
    ASSERT_EQ(leaf.uv(2).size(), 2u);
    EXPECT_NEAR(leaf.uv(2)[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(leaf.uv(2)[0].y, 0.0f, 1e-5);
    EXPECT_NEAR(leaf.uv(2)[1].x, 0.0f, 1e-5);  // (0, 0) turns to (0, 1)
    EXPECT_NEAR(leaf.uv(2)[1].y, 1.0f, 1e-5);
    EXPECT_EQ(leaf.uv()[0], Vec2(1, 0.5f));  // the source channel is kept
    // Channel 0 is source and target at once; half a turn takes (1, 0.5) to (0, 0.5).
    GGlobalFun::RotateUV(&leaf, 180, 0);     // in place
    EXPECT_NEAR(leaf.uv()[0].x, 0.0f, 1e-5);
    {
        testing_support::LogCapture log;
        GGlobalFun::RotateUV(&leaf, 90, 8);
        EXPECT_EQ(log.count(engine::LogKind::Error, "no texture channel 8"), 1);
    }
    EXPECT_EQ(GGlobalFun::RotateUV(nullptr, 90, 1), nullptr);

    // Both end points are included, with one point per step along the longer axis: x runs from 0
    // to 3, which makes 4 points.
    const std::vector<Vector2Int> line = GGlobalFun::GetBLinePoints(0, 0, 3, 1);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line.front(), Vector2Int(0, 0));
    EXPECT_EQ(line.back(), Vector2Int(3, 1));
    EXPECT_EQ(GGlobalFun::GetBLinePoints(2, 2, 2, 2), std::vector<Vector2Int>{Vector2Int(2, 2)});
    EXPECT_EQ(GGlobalFun::GetBLinePoints(0, 3, 0, 0).size(), 4u);

    // Points off the pixel array are skipped.
    std::vector<Color> pixels(4 * 3, Color::black());
    // The array has 12 pixels at width 4, so 3 rows. This line runs from x = -2 to 5 along row 0
    // and paints the 4 that exist.
    GGlobalFun::DrawBLine(pixels, 4, Color::red(), {-2, 0}, {5, 0});
    // Down column 1 from y = 1 to 9, where rows 1 and 2 exist. It shares no pixel with the first
    // line, so the counts add up to 4 + 2.
    GGlobalFun::DrawBLine(pixels, 4, Color::red(), {1, 1}, {1, 9});
    int red = 0;
    for (const Color& c : pixels) red += c == Color::red();
    EXPECT_EQ(red, 4 + 2);
}

// Squares with an even x + y are half-transparent grey, the others opaque white. The different
// alpha values show whether a helper keeps or changes alpha.
std::shared_ptr<engine::Texture> Checker(int width, int height) {
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back((x + y) % 2 ? Color::white() : Color(0.5f, 0.5f, 0.5f, 0.5f));
    return GGlobalFun::MakeTexture("checker", width, height, pixels);
}

// Pixels are stored row by row. The index is not checked, so x and y must lie within the texture.
Color At(const engine::Texture& texture, int x, int y) {
    return GGlobalFun::GetPixels(&texture)[static_cast<std::size_t>(y * texture.width() + x)];
}

// The tolerance is wider than one step of an 8-bit channel, about 0.004, so a 0.5 that was rounded
// in storage still matches.
void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 0.01);
    EXPECT_NEAR(a.g, b.g, 0.01);
    EXPECT_NEAR(a.b, b.b, 0.01);
    EXPECT_NEAR(a.a, b.a, 0.01);
}

TEST(GGlobalFunTest, RectanglesAreCutToTheTextureAndLeaveItUnchanged) {
    testing_support::LogCapture log;
    auto texture = Checker(4, 4);
    ASSERT_NE(texture, nullptr);

    // The rectangle is x, y, width, height. From x = 2 a width of 5 runs past the edge at 4, so 2
    // columns remain.
    auto clipped = GGlobalFun::TextureClipRect(texture.get(), {2, 1, 5, 2});
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(clipped->width(), 2);
    EXPECT_EQ(clipped->height(), 2);
    ExpectNear(At(*clipped, 0, 0), At(*texture, 2, 1));
    ExpectNear(At(*clipped, 1, 1), At(*texture, 3, 2));
    // Nothing of this rectangle lies on the texture, so there is no result and one warning.
    EXPECT_EQ(GGlobalFun::TextureClipRect(texture.get(), {9, 9, 2, 2}), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "TextureClipRect"), 1);

    // Starting at -1 with size 2, the rectangle covers just pixel (0, 0) of the texture; its
    // neighbour stays white.
    auto filled = GGlobalFun::DrawRect(texture.get(), {-1, -1, 2, 2}, Color::blue());
    ExpectNear(At(*filled, 0, 0), Color::blue());
    ExpectNear(At(*filled, 1, 0), Color::white());
    ExpectNear(At(*texture, 0, 0), Color(0.5f, 0.5f, 0.5f, 0.5f));

    // With a number instead of a colour the channels are multiplied: 0.5 grey becomes 0.25, and
    // alpha keeps its value.
    auto darker = GGlobalFun::DrawRect(texture.get(), {0, 0, 4, 4}, 0.5f);
    ExpectNear(At(*darker, 1, 0), Color(0.5f, 0.5f, 0.5f, 1));
    ExpectNear(At(*darker, 0, 0), Color(0.25f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(GGlobalFun::DrawRect(nullptr, {0, 0, 1, 1}, Color::red()), nullptr);
}

TEST(GGlobalFunTest, RightTriangleFillsFromTheHypotenuseToTheLeg) {
    testing_support::LogCapture log;
    std::vector<Color> black(5 * 5, Color::black());
    auto texture = GGlobalFun::MakeTexture("black", 5, 5, black);
    // Right angle at (0, 4); legs along x = 0 and y = 4.
    auto drawn = GGlobalFun::DrawRightAngleTriangle(texture.get(), Color::green(), {4, 4}, {0, 0}, {0, 4});
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Info, "(4, 4) (0, 0) (0, 4)"), 1);
    int green = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // The hypotenuse is the diagonal x = y, and its pixels count as inside. Rows 0 to 4
            // therefore hold 1 + 2 + 3 + 4 + 5 = 15 green pixels.
            const bool inside = x <= y;
            green += At(*drawn, x, y) == Color::green();
            EXPECT_EQ(At(*drawn, x, y) == Color::green(), inside) << x << "," << y;
        }
    EXPECT_EQ(green, 15);
    // The corner (3, 4) shares no row or column with the other points, so there are no straight
    // legs and nothing is drawn.
    EXPECT_EQ(GGlobalFun::DrawRightAngleTriangle(texture.get(), Color::green(), {0, 0}, {1, 2}, {3, 4}), nullptr);
}

TEST(GGlobalFunTest, SpriteOverTheWholeTexture) {
    auto texture = Checker(6, 3);
    auto sprite = GGlobalFun::ToSprite(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 6, 3));
    // The pivot is the corner (0, 0), not the centre of the sprite.
    EXPECT_EQ(sprite->pivot(), Vec2(0, 0));
    EXPECT_EQ(GGlobalFun::ToSprite(nullptr), nullptr);
}

struct Marker : engine::Component {};

// The virtual destructor matters because instances are created as Hoe but held as Tool.
struct Tool {
    virtual ~Tool() = default;
    virtual std::string Kind() const = 0;
};
struct Hoe : Tool {
    std::string Kind() const override { return "hoe"; }
};

TEST(GGlobalFunTest, CreationByNameIsClosed) {
    testing_support::LogCapture log;
    // A class can be created by name after it has been registered for its base type; other names
    // give null and an error.
    EXPECT_TRUE(GGlobalFun::InstanceRegistry<Tool>().register_class<Hoe>());
    auto made = GGlobalFun::GetInstance<Tool>("Hoe");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Kind(), "hoe");
    EXPECT_EQ(GGlobalFun::GetInstance<Tool>("Rake"), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Error, "Not Registered:Rake"), 1);

    int a = 1, b = 2;
    GGlobalFun::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

class GGlobalFunSceneTest : public testing_support::RuntimeTest {};

TEST_F(GGlobalFunSceneTest, HierarchyPaths) {
    // Farm holds Field, with Plot (1) below it, and Barn; Other is a separate root.
    GameObject* farm = GameObject::create("Farm");
    GameObject* field = GameObject::create("Field", farm);
    GameObject* plot = GameObject::create("Plot (1)", field);
    GameObject* barn = GameObject::create("Barn", farm);
    GameObject* other = GameObject::create("Other");
    step();

    EXPECT_EQ(GGlobalFun::GetFind(&plot->transform()), "Farm/Field/Plot (1)");
    EXPECT_EQ(GGlobalFun::GetFind(nullptr), "");
    // The path starts below the given parent and has a leading slash. Without a parent it runs
    // from the root, and GetSceneObjectPath gives the same path without the slash.
    EXPECT_EQ(GGlobalFun::GetFindPath(&plot->transform(), &farm->transform()), "/Field/Plot (1)");
    EXPECT_EQ(GGlobalFun::GetFindPath(&plot->transform(), nullptr), "/Farm/Field/Plot (1)");
    EXPECT_EQ(GGlobalFun::GetFindPath(&farm->transform(), &farm->transform()), "");
    EXPECT_EQ(GGlobalFun::GetSceneObjectPath(&plot->transform(), &farm->transform()), "Field/Plot (1)");
    EXPECT_EQ(GGlobalFun::GetSceneObjectPath(&farm->transform(), &farm->transform()), "");

    // A parent that is not above the target.
    EXPECT_EQ(GGlobalFun::GetFindPath(&plot->transform(), &other->transform()), "");
    // One warning in total, so asking for the path from an object to itself, answered with ""
    // above, is not treated as a mistake.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "GetFindPath"), 1);

    // The last part of the path is cut off and the rest is looked up. "Farm" has nothing left to
    // look up, hence null and a warning.
    EXPECT_EQ(GGlobalFun::GetParent("/Farm/Field/Plot (1)"), &field->transform());
    EXPECT_EQ(GGlobalFun::GetParent("Farm"), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "GetParent"), 1);

    // Depth first, a child before its next sibling, and without the starting object itself.
    EXPECT_EQ(GGlobalFun::GetTransforms(&farm->transform()),
              (std::vector<engine::Transform*>{&field->transform(), &plot->transform(), &barn->transform()}));

    // Barn has no Marker yet, so this call adds one; the second call finds the same one and does
    // not add another.
    Marker* marker = GGlobalFun::IsComponent<Marker>(&barn->transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(GGlobalFun::IsComponent<Marker>(barn), marker);
    const std::vector<std::string> names = GGlobalFun::GetComponentsName(&barn->transform());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Transform");
    EXPECT_EQ(names[1], "GameObject");
    EXPECT_EQ(names[2], "Marker");
    EXPECT_TRUE(GGlobalFun::GetComponentsName(nullptr).empty());
}

TEST_F(GGlobalFunSceneTest, PointerOverLayerReadsTheTopmostHit) {
    GameObject* canvas = GameObject::create_ui("Canvas");
    canvas->add_component<engine::Canvas>();
    canvas->add_component<engine::GraphicRaycaster>();
    GameObject* button = GameObject::create_ui("Button", canvas);
    // The layer is what the query compares; the canvas is left on its own layer.
    button->set_layer(5);
    // Anchors and pivot at (0, 0) pin the button to the canvas origin, so it covers 0 to 200 both
    // ways: (100, 100) hits it and (500, 900) misses.
    engine::Transform& placement = button->transform();
    placement.set_anchor_min({0, 0});
    placement.set_anchor_max({0, 0});
    placement.set_pivot({0, 0});
    placement.set_anchored_position({0, 0});
    placement.set_size_delta({200, 200});
    // Gives the raycaster a graphic to hit; an empty object would not be found.
    button->add_component<engine::Image>();
    step();

    runtime().input().queue_pointer(engine::PointerPhase::Move, {100, 100});
    // The queued pointer move takes effect in this frame, so the query has to come after it.
    step();
    EXPECT_TRUE(GGlobalFun::IsPointerOverLayer(5));
    EXPECT_FALSE(GGlobalFun::IsPointerOverLayer(0));
    runtime().input().queue_pointer(engine::PointerPhase::Move, {500, 900});
    step();
    EXPECT_FALSE(GGlobalFun::IsPointerOverLayer(5));
}

}  // namespace
