// UI graphics drawn through their meshes: modifiers, built-in material
// effects, and texts as one quad per character.
#include <gtest/gtest.h>

#include "engine/render/scene/Material.h"
#include "engine/render/scene/Mesh.h"
#include "engine/ui/canvas/MeshEffect.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::Rect;
using ui_test::kBlack;
using ui_test::kRed;
using ui_test::near;
using ui_test::show;

// Moves every vertex right by a fixed distance.
class Shift : public engine::BaseMeshEffect {
public:
    float by = 0;
    // Counts how often the mesh is built, which shows whether a draw used the kept mesh.
    int calls = 0;
    void ModifyMesh(engine::VertexHelper& vh) override {
        ++calls;
        engine::UIVertex v;
        for (int i = 0; i < vh.current_vertex_count(); ++i) {
            // The vertex is copied out, changed and written back at the same index, so the number
            // of vertices stays the same while the loop runs.
            vh.populate_ui_vertex(v, i);
            v.position.x += by;
            vh.set_ui_vertex(v, i);
        }
    }
};

class UiMeshTest : public ui_test::UiScene {
protected:
    // With a scene of 200 by 100, fractions turn into pixels easily: 0.25 of the width is x 50.
    // Where nothing is drawn, pixels read black.
    UiMeshTest() : UiScene(200, 100) { m_canvas = make_canvas("Canvas"); }
    engine::GameObject* m_canvas;
};

TEST_F(UiMeshTest, AModifierMovesWhatIsDrawnAndDisablingItRestoresThePlainDrawing) {
    engine::Image* image = make_image("Box", m_canvas, Rect(10, 10, 40, 40), Color::red());
    auto* shift = image->game_object()->add_component<Shift>();
    // The box spans x 10..50 and moves to 110..150, so the pixel at 30 turns black and the one at
    // 130 red.
    shift->by = 100;
    // An enabled modifier is enough to make the image draw through a mesh; once it is disabled,
    // the image goes back to drawing without one.
    EXPECT_TRUE(image->draws_mesh());
    auto frame = draw();
    EXPECT_TRUE(near(pixel(frame, 30, 30), kBlack)) << show(pixel(frame, 30, 30));
    EXPECT_TRUE(near(pixel(frame, 130, 30), kRed)) << show(pixel(frame, 130, 30));
    draw();
    EXPECT_EQ(shift->calls, 1);  // the mesh is kept until something changes

    shift->set_enabled(false);
    EXPECT_FALSE(image->draws_mesh());
    frame = draw();
    EXPECT_TRUE(near(pixel(frame, 30, 30), kRed));
    EXPECT_TRUE(near(pixel(frame, 130, 30), kBlack));
}

TEST_F(UiMeshTest, AGradientBlendsFromBottomToTop) {
    engine::Image* image = make_image("Bar", m_canvas, Rect(0, 0, 200, 100), Color::white());
    auto* gradient = image->game_object()->add_component<engine::Gradient>();
    gradient->set_bottom(Color::blue());
    gradient->set_top(Color::red());
    auto frame = draw();
    // Rows count from the bottom here: row 2 is near the lower edge and shows blue, row 97 is near
    // the top and shows red. Index 0 is the red channel and 2 the blue one.
    const auto low = pixel(frame, 100, 2), high = pixel(frame, 100, 97), mid = pixel(frame, 100, 50);
    EXPECT_GT(low[2], 240) << show(low);
    EXPECT_GT(high[0], 240) << show(high);
    // Halfway, both channels are near 255 / 2; the tolerance allows for row 50 not being exactly
    // the middle of the blend.
    EXPECT_NEAR(mid[0], 128, 12) << show(mid);
    EXPECT_NEAR(mid[2], 128, 12) << show(mid);
}

TEST_F(UiMeshTest, ATextMeshHasOneQuadPerCharacterLineFeedsIncluded) {
    auto* text = make_node("Label", m_canvas, Rect(0, 0, 200, 100))->add_component<engine::Text>();
    text->set_text("ab\ncd");
    engine::VertexHelper vh;
    // Fills the helper directly, so the vertices can be checked without drawing a frame.
    text->mesh(vh);
    // Four characters and one line feed make five quads, each with four vertices and six indices
    // for its two triangles.
    EXPECT_EQ(vh.current_vertex_count(), 5 * 4);
    EXPECT_EQ(vh.current_index_count(), 5 * 6);
    // The line feed's quad sits at the end of the first line, as wide as nothing.
    EXPECT_FLOAT_EQ(vh.vertices()[8].position.x, vh.vertices()[11].position.x);
    // Quads follow the order of the text, so vertices 4..7 belong to the b and 8..11 to the line
    // feed.
    EXPECT_FLOAT_EQ(vh.vertices()[8].position.x, vh.vertices()[7].position.x);
}

TEST_F(UiMeshTest, ColorFadeMultipliesTheVertexColours) {
    engine::Image* image = make_image("Cover", m_canvas, Rect(0, 0, 200, 100), Color::white());
    auto material = std::make_shared<engine::Material>("UI/ColorFade");
    // The image is white, so multiplying by the material's colour gives exactly that colour.
    material->set_color("_Color", Color(1, 0, 0, 1));
    image->set_material(material);
    auto frame = draw();
    EXPECT_TRUE(near(pixel(frame, 100, 50), kRed)) << show(pixel(frame, 100, 50));
    material->set_color("_Color", Color(0, 1, 0, 1));  // a property change is seen without a setter on the image
    frame = draw();
    EXPECT_TRUE(near(pixel(frame, 100, 50), ui_test::kGreen)) << show(pixel(frame, 100, 50));
}

TEST_F(UiMeshTest, ProgressShowsOnlyTheLeftPart) {
    engine::Image* image = make_image("Fill", m_canvas, Rect(0, 0, 200, 100), Color::red());
    auto material = std::make_shared<engine::Material>("UI/Progress");
    // A quarter of 200 pixels is 50, so x 40 is still filled and x 60 is not.
    material->set_float("_Progress", 0.25f);
    image->set_material(material);
    auto frame = draw();
    EXPECT_TRUE(near(pixel(frame, 40, 50), kRed));
    EXPECT_TRUE(near(pixel(frame, 60, 50), kBlack));
}

TEST_F(UiMeshTest, AProgressTintBlendsTheColourTowardItsTint) {
    engine::Image* image = make_image("Card", m_canvas, Rect(0, 0, 200, 100), Color::white());
    auto material = std::make_shared<engine::Material>("UI/ProgressTint");
    material->set_color("_Color", Color{0, 0, 1, 1});
    image->set_material(material);
    struct Case {
        float progress;
        ui_test::Rgba expected;
    };
    // The blend runs from the image's white to the material's blue. At 0.5 red and green are
    // halfway down, about 128, while blue stays at 255. A progress of 3 gives the same result as
    // 1, so values above the range are clamped.
    for (const Case& c : {Case{0, {255, 255, 255, 255}}, Case{0.5f, {128, 128, 255, 255}}, Case{1, {0, 0, 255, 255}},
                          Case{3, {0, 0, 255, 255}}}) {
        material->set_float("_Progress", c.progress);
        auto frame = draw();
        EXPECT_TRUE(near(pixel(frame, 100, 50), c.expected)) << c.progress << " " << show(pixel(frame, 100, 50));
    }
}

TEST_F(UiMeshTest, AWipeOpensARoundHoleThatGrowsWithItsRadius) {
    auto* cover = make_node("Cover", m_canvas, Rect(0, 0, 200, 100))->add_component<engine::RawImage>();
    // No texture is set, so the cover draws as plain red.
    cover->set_color(Color::red());
    auto material = std::make_shared<engine::Material>("UI/Wipe");
    cover->set_material(material);
    struct Case {
        float radius;
        ui_test::Rgba centre, corner;
    };
    // A negative radius leaves the cover closed, 0.2 opens the centre but not the corner, and 0.46
    // has already cleared the corner too.
    for (const Case& c : {Case{-0.1f, kRed, kRed}, Case{0.2f, kBlack, kRed}, Case{0.46f, kBlack, kBlack}}) {
        material->set_float("_Radium", c.radius);
        auto frame = draw();
        EXPECT_TRUE(near(pixel(frame, 100, 50), c.centre)) << c.radius << " " << show(pixel(frame, 100, 50));
        EXPECT_TRUE(near(pixel(frame, 2, 2), c.corner)) << c.radius << " " << show(pixel(frame, 2, 2));
    }
}

TEST_F(UiMeshTest, AHoleOverlayCoversAllButItsHole) {
    engine::Image* overlay = make_image("Dim", m_canvas, Rect(0, 0, 200, 100), Color::red());
    auto material = std::make_shared<engine::Material>("UI/HoleOverlay");
    // The hole's place is given in fractions of the overlay: 0.75 of 200 and 0.5 of 100 put its
    // centre at pixel (150, 50).
    material->set_float("_CenterX", 0.75f);
    material->set_float("_CenterY", 0.5f);
    material->set_float("_Width", 0.1f);
    material->set_float("_Height", 0.2f);
    overlay->set_material(material);
    auto frame = draw();
    EXPECT_TRUE(near(pixel(frame, 150, 50), kBlack));
    EXPECT_TRUE(near(pixel(frame, 50, 50), kRed));
    // This pixel shares the hole's column but lies 40 rows from its centre, so it checks that the
    // height is limited too and the hole is not a full-height strip.
    EXPECT_TRUE(near(pixel(frame, 150, 90), kRed));
}

}  // namespace
