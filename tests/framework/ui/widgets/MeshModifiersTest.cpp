// The UI mesh modifiers: mirrored images, letter spacing, a quad over four
// points, the grid test mesh and the invisible hit area.
#include <gtest/gtest.h>

#include "engine/render/scene/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/widgets/MeshModifiers.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::UIVertex;
using engine::Vec3;

class MeshModifiersTest : public testing_support::RuntimeTest {
protected:
    // A UI object of the size with its pivot at the bottom-left, so local x runs from 0.
    engine::GameObject* Node(engine::Vec2 size) {
        engine::GameObject* object = engine::GameObject::create_ui("Node");
        object->transform().set_pivot({0, 0});
        object->transform().set_size_delta(size);
        return object;
    }
    // Runs the graphic's whole mesh step, modifiers included, and unrolls the indices into a plain
    // triangle list. A quad of four vertices therefore counts as six in the tests that use this.
    static std::vector<UIVertex> Stream(const engine::Graphic& graphic) {
        engine::VertexHelper vh;
        graphic.mesh(vh);
        std::vector<UIVertex> stream;
        vh.get_ui_vertex_stream(stream);
        return stream;
    }
};

// Each x is halved and the copy is placed at 100 minus that: the corner at 0 gives 0 and 100, and
// the corner at 100 gives 50 and 50. The two halves so meet in the middle without a gap, and the
// quad's 6 stream vertices become 12.
TEST_F(MeshModifiersTest, AHorizontalMirrorSqueezesIntoTheLeftHalfAndCopiesItOver) {
    engine::GameObject* object = Node({100, 50});
    auto* image = object->add_component<engine::Image>();
    object->add_component<MirrorImage>();
    const std::vector<UIVertex> stream = Stream(*image);
    ASSERT_EQ(stream.size(), 12u);
    // Stream 0 is the lower-left corner, 2 the upper-right one; 6 and 8 their copies.
    EXPECT_FLOAT_EQ(stream[0].position.x, 0);
    EXPECT_FLOAT_EQ(stream[6].position.x, 100);
    EXPECT_FLOAT_EQ(stream[2].position.x, 50);
    EXPECT_FLOAT_EQ(stream[8].position.x, 50);
    EXPECT_FLOAT_EQ(stream[2].position.y, 50);  // a horizontal mirror keeps the height
}

TEST_F(MeshModifiersTest, MirrorTypesGiveTheirVertexCountsAndASlicedImageStaysAsItIs) {
    struct Case {
        MirrorType type;
        engine::Image::Type image;
        std::size_t count;
        float top;  // y of the first quad's upper corner
    };
    // One mirrored axis doubles the 6 vertices of a quad and two make 24. Squeezing the height of
    // 50 puts the upper corner at 25. The sliced image keeps its 6 vertices and its full height
    // although a mirror type is set.
    for (const Case& c : {Case{MirrorType::Vertical, engine::Image::Type::Simple, 12, 25},
                          Case{MirrorType::Quarter, engine::Image::Type::Simple, 24, 25},
                          Case{MirrorType::Quarter, engine::Image::Type::Sliced, 6, 50}}) {
        engine::GameObject* object = Node({100, 50});
        auto* image = object->add_component<engine::Image>();
        image->set_type(c.image);
        object->add_component<MirrorImage>()->set_mirrorType(c.type);
        const std::vector<UIVertex> stream = Stream(*image);
        EXPECT_EQ(stream.size(), c.count) << static_cast<int>(c.type);
        // Stops the test before index 1 is read from a stream that came out too short.
        ASSERT_GE(stream.size(), 3u);
        EXPECT_FLOAT_EQ(stream[1].position.y, c.top);
    }
}

TEST_F(MeshModifiersTest, MirrorNativeSizeDoublesTheMirroredAxes) {
    engine::GameObject* object = Node({10, 10});
    auto* image = object->add_component<engine::Image>();
    image->set_sprite(engine::Sprite::missing("art", {30, 20}));
    auto* mirror = object->add_component<MirrorImage>();
    mirror->set_mirrorType(MirrorType::Quarter);
    mirror->SetNativeSize();
    // A quarter image is mirrored on both axes, so the 30 x 20 sprite gives 60 x 40 and the node's
    // earlier 10 x 10 is overwritten.
    EXPECT_NEAR(object->transform().size_delta().x, 60, 1e-3);
    EXPECT_NEAR(object->transform().size_delta().y, 40, 1e-3);
}

TEST_F(MeshModifiersTest, TextSpacingMovesEachCharacterByItsPlaceInItsLine) {
    struct Case {
        std::string text;
        std::vector<float> shifts;  // per character quad, the line feed's included
    };
    // The shift is the spacing times the place in the line. The line feed has a quad too and takes
    // place 2 of the first line, so it moves by 4, and the "c" after it starts again at 0.
    for (const Case& c : {Case{"abc", {0, 2, 4}}, Case{"ab\ncd", {0, 2, 4, 0, 2}}}) {
        engine::GameObject* object = Node({400, 100});
        auto* text = object->add_component<engine::Text>();
        text->set_text(c.text);
        engine::VertexHelper plain;
        // This is the mesh without modifiers, while the call to mesh further down runs them as
        // well. Subtracting the two leaves the pure shift, whatever the font's own positions are.
        text->populate_mesh(plain);
        object->add_component<TextSpacing>()->set_textSpacing(2);
        engine::VertexHelper spaced;
        text->mesh(spaced);
        ASSERT_EQ(spaced.current_vertex_count(), static_cast<int>(c.shifts.size()) * 4) << c.text;
        for (std::size_t q = 0; q < c.shifts.size(); ++q)
            for (int k = 0; k < 4; ++k) {
                // Characters come as four vertices in a row, so quad 3, corner 2 is vertex 14. All
                // four corners must move alike, or the letter would be distorted.
                const int i = static_cast<int>(q) * 4 + k;
                EXPECT_FLOAT_EQ(spaced.vertices()[i].position.x - plain.vertices()[i].position.x, c.shifts[q])
                    << c.text << " quad " << q << " corner " << k;
            }
    }
}

TEST_F(MeshModifiersTest, TextSpacingNeverWritesPastTheVertices) {
    // A buffer shorter than the text says (a graphic that draws fewer quads).
    engine::GameObject* object = Node({400, 100});
    auto* text = object->add_component<engine::Text>();
    // Seven characters with the line feed would need 28 vertices, but the buffer below holds 8, so
    // the modifier has to stop at the end of the buffer and not at the end of the text.
    text->set_text("abcd\nef");
    auto* spacing = object->add_component<TextSpacing>();
    engine::VertexHelper vh;
    for (int i = 0; i < 2; ++i) {
        UIVertex v;
        v.position = {static_cast<float>(i * 10), 0, 0};
        vh.add_ui_vertex_quad({v, v, v, v});
    }
    spacing->ModifyMesh(vh);
    EXPECT_EQ(vh.current_vertex_count(), 8);
    // No spacing is set in this test, so the default of 1 applies: the second character stands at
    // place 1 and moves from 10 to 11.
    EXPECT_FLOAT_EQ(vh.vertices()[4].position.x, 11);
}

TEST_F(MeshModifiersTest, TextSpacingWithoutATextLogsAndChangesNothing) {
    testing_support::LogCapture log;
    engine::GameObject* object = Node({100, 100});
    auto* image = object->add_component<engine::Image>();
    object->add_component<TextSpacing>();
    // The image's single quad passes through as it is, so an error in the setup costs the spacing
    // and not the picture.
    EXPECT_EQ(Stream(*image).size(), 6u);
    EXPECT_EQ(log.count("Missing Text component"), 1);
}

TEST_F(MeshModifiersTest, UIMeshModifyStretchesTheQuadOverFourPoints) {
    engine::GameObject* object = Node({100, 50});
    auto* image = object->add_component<engine::Image>();
    image->set_color(engine::Color(1, 0, 0, 1));
    auto* modify = object->add_component<Morvik::UIMeshModify>();
    // The modifier needs four points, one for each corner. With fewer it leaves the image's own
    // quad alone, whose upper-right corner is at 100, 50.
    modify->set_bindPos({{0, 0, 0}, {10, 60, 0}, {90, 40, 0}});
    EXPECT_EQ(Stream(*image)[2].position, Vec3(100, 50, 0));  // three points: unchanged

    modify->set_bindPos({{0, 0, 0}, {10, 60, 0}, {90, 40, 0}, {120, -5, 0}});
    // The helper is read directly, because a triangle stream would repeat the shared corners and
    // hide that there are four vertices and two triangles along the diagonal from 0 to 2.
    engine::VertexHelper vh;
    image->mesh(vh);
    ASSERT_EQ(vh.current_vertex_count(), 4);
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // The points are taken as they are, in the order lower-left, upper-left, upper-right,
    // lower-right, and are not held inside the 100 x 50 rectangle.
    EXPECT_EQ(vh.vertices()[3].position, Vec3(120, -5, 0));
    // The quad is built anew in white, so the red set on the image does not reach it.
    EXPECT_EQ(vh.vertices()[0].color, engine::Color::white());
    // Texture coordinates of lower-left, upper-left, upper-right, lower-right.
    EXPECT_EQ(vh.vertices()[1].uv0, engine::Vec2(0, 1));
    EXPECT_EQ(vh.vertices()[3].uv0, engine::Vec2(1, 0));
}

TEST_F(MeshModifiersTest, TestMeshEffectDrawsAGridOfCells) {
    engine::GameObject* object = Node({100, 50});
    auto* image = object->add_component<engine::Image>();
    auto* grid = object->add_component<Morvik::TestMeshEffect>();
    const std::vector<UIVertex> stream = Stream(*image);
    // At 6 stream vertices per cell, 600 make 100 cells. The last one begins at 594, so 596 is its
    // upper-right corner.
    ASSERT_EQ(stream.size(), 600u);
    // The last cell's far corner is the rectangle's upper-right corner.
    EXPECT_EQ(stream[596].position, Vec3(100, 50, 0));
    EXPECT_EQ(stream[596].uv0, engine::Vec2(1, 1));
    // Without rows there are no cells, and the mesh must then be empty and not fall back to the
    // image's plain quad.
    grid->m_CountY = 0;
    EXPECT_TRUE(Stream(*image).empty());
}

// Drawing and taking hits are separate: the graphic gives no vertices, so nothing shows, yet it
// remains a raycast target.
TEST_F(MeshModifiersTest, RaycastAreaDrawsNothingButTakesHits) {
    engine::GameObject* object = Node({100, 50});
    auto* area = object->add_component<Morvik::RaycastArea>();
    EXPECT_TRUE(Stream(*area).empty());
    EXPECT_EQ(object->layer(), 10);
    EXPECT_TRUE(area->raycast_target());
}

}  // namespace
