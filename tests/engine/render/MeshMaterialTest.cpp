// Vertex buffers, meshes, materials, writable textures and off-screen targets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/scene/Material.h"
#include "engine/render/scene/Mesh.h"
#include "engine/render/backend/RenderTexture.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/AssetDecoder.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using engine::UIVertex;
using engine::Vec2;
using engine::Vec3;

// Sets only the position, with z at 0, and leaves the other vertex members at their defaults, so
// the tests below compare positions alone.
UIVertex at(float x, float y) {
    UIVertex v;
    v.position = {x, y, 0};
    return v;
}

TEST(VertexHelperTest, QuadsStreamAsTwoTrianglesAndComeBackWhole) {
    engine::VertexHelper vh;
    // The corners go round the edge of the square, not row by row. Both triangles share the
    // corners 0 and 2, which is why four vertices need six indices.
    vh.add_ui_vertex_quad({at(0, 0), at(0, 10), at(10, 10), at(10, 0)});
    EXPECT_EQ(vh.current_vertex_count(), 4);
    EXPECT_EQ(vh.current_index_count(), 6);
    std::vector<UIVertex> stream;
    // The stream holds one vertex for each index, so the shared corners appear twice and the size
    // is 6, not 4.
    vh.get_ui_vertex_stream(stream);
    ASSERT_EQ(stream.size(), 6u);
    // Corners 0, 1, 2 then 2, 3, 0.
    EXPECT_EQ(stream[3].position, Vec3(10, 10, 0));
    EXPECT_EQ(stream[4].position, Vec3(10, 0, 0));
    EXPECT_EQ(stream[5].position, Vec3(0, 0, 0));

    engine::VertexHelper again;
    // A stream carries no indices, so nothing is merged on the way back: each of the six entries
    // becomes a vertex of its own, and the repeated corners stay repeated.
    again.add_ui_vertex_triangle_stream(stream);
    EXPECT_EQ(again.current_vertex_count(), 6);
    EXPECT_EQ(again.current_index_count(), 6);
}

TEST(VertexHelperTest, VerticesOutsideTheBufferAreNeitherReadNorWritten) {
    engine::VertexHelper vh;
    // With one vertex in the buffer, index 0 is the only valid one.
    vh.add_vert(at(1, 2));
    // The values 7, 7 differ from the stored 1, 2, so a read that wrongly succeeded would show in
    // v.
    UIVertex v = at(7, 7);
    vh.populate_ui_vertex(v, 5);
    EXPECT_EQ(v.position, Vec3(7, 7, 0));
    vh.set_ui_vertex(at(9, 9), -1);
    // Index 1 equals the vertex count, the first position past the end. Setting there must not
    // append, which the count of 1 below confirms.
    vh.set_ui_vertex(at(9, 9), 1);
    EXPECT_EQ(vh.current_vertex_count(), 1);
    EXPECT_EQ(vh.vertices()[0].position, Vec3(1, 2, 0));
}

TEST(MeshTest, ReadsItsDescriptionAndRefusesTrianglesOutsideIt) {
    // Declared before the meshes are built, so that the message about the refused one is captured
    // and can be counted.
    testing_support::LogCapture log;
    auto mesh = engine::Mesh::from_json(
        nlohmann::json::parse(R"({"name": "Leaf", "vertices": [[0,0,0],[2,0,0],[0,4,1]], "triangles": [0,1,2]})"),
        "test");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Leaf");
    // The vertices span 0 to 2, 0 to 4 and 0 to 1, so the centre is (1, 2, 0.5). The size is the
    // full extent on each axis, not half of it.
    EXPECT_EQ(mesh->bounds().center, Vec3(1, 2, 0.5f));
    EXPECT_EQ(mesh->bounds().size, Vec3(2, 4, 1));
    // Indices 1 and 2 have no vertex here. The whole mesh is refused with a null result, rather
    // than being built without the triangle.
    EXPECT_EQ(engine::Mesh::from_json(
                  nlohmann::json::parse(R"({"name": "Bad", "vertices": [[0,0,0]], "triangles": [0,1,2]})"), "test"),
              nullptr);
    EXPECT_GT(log.count("triangles do not fit"), 0);
}

TEST(MaterialTest, PropertiesReadBackByKindAndEachChangeCounts) {
    engine::Material m("UI/Wipe");
    // Only growth of the version is compared, never an exact number, so the test does not depend
    // on how much each setter adds.
    const auto v0 = m.version();
    m.set_float("_Radium", 0.25f);
    m.set_int("_Shape", 2);
    m.set_vector("_Pos", {1, 2, 3, 4});
    m.set_color("_Color", Color(1, 0, 0, 0.5f));
    auto texture = engine::Texture::create("t", 2, 2);
    m.set_texture("_MainTex", texture);
    EXPECT_FLOAT_EQ(m.get_float("_Radium"), 0.25f);
    EXPECT_EQ(m.get_int("_Shape"), 2);
    EXPECT_EQ(m.get_vector("_Pos"), engine::Vec4(1, 2, 3, 4));
    EXPECT_EQ(m.get_color("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m.get_texture("_MainTex"), texture);
    // The second argument is the fallback for a property that was never set. Reading it must not
    // create the property, as the next line checks.
    EXPECT_FLOAT_EQ(m.get_float("_Missing", 7), 7);
    EXPECT_FALSE(m.has_property("_Missing"));
    const auto v1 = m.version();
    EXPECT_GT(v1, v0);
    m.set_float("_Radium", 0.25f);  // the same value changes nothing
    EXPECT_EQ(m.version(), v1);
    // The shader name counts as part of the material's state, so changing it raises the version
    // just as a property does.
    m.set_shader_name("UI/ColorFade");
    EXPECT_GT(m.version(), v1);
}

TEST(MaterialTest, AssetsDecodeIntoMaterials) {
    testing_support::LogCapture log;
    // The properties carry no type of their own. A colour may be written as a hex string or as
    // four numbers, and a vector is also four numbers; the getter used below decides how the value
    // is read.
    const std::string text =
        R"({"asset": "Material", "shader": "UI/ColorFade", "properties": {"_Color": "#FF000080", "_Progress": 0.5,
           "_Pos": [1, 2, 3, 4], "_TintColor": [0, 1, 0, 1]}})";
    // The decoder takes the file's bytes, hence the copy from the string's range. It returns a
    // general asset, which must be cast before its material can be reached.
    auto asset = engine::AssetDecoder::decode("Fade", "Fade.json", {text.begin(), text.end()}, {});
    auto material = engine::asset_cast<engine::MaterialAsset>(asset);
    ASSERT_NE(material, nullptr);
    const engine::Material& m = *material->material();
    EXPECT_EQ(m.shader_name(), "UI/ColorFade");
    // The last hex pair is alpha: 80 is 128, and 128 / 255 is about 0.502, so comparing with
    // exactly 0.5 at this tolerance would fail.
    EXPECT_NEAR(m.get_color("_Color").a, 128 / 255.0f, 1e-3);
    EXPECT_FLOAT_EQ(m.get_float("_Progress"), 0.5f);
    EXPECT_EQ(m.get_vector("_Pos"), engine::Vec4(1, 2, 3, 4));
    EXPECT_EQ(m.get_color("_TintColor"), Color(0, 1, 0, 1));

    // The properties may be empty, but a missing shader name makes the decode return null and log
    // the reason.
    const std::string bad = R"({"asset": "Material", "properties": {}})";
    EXPECT_EQ(engine::AssetDecoder::decode("Bad", "Bad.json", {bad.begin(), bad.end()}, {}), nullptr);
    EXPECT_GT(log.count("no shader name"), 0);
}

TEST(TextureTest, PixelsAreWrittenReadAndAppliedAgain) {
    testing_support::LogCapture log;
    auto texture = engine::Texture::create("pixels", 3, 2, Color(0, 0, 1, 1));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->get_pixel(2, 1), Color(0, 0, 1, 1));
    EXPECT_TRUE(texture->opaque());
    texture->set_pixel(1, 0, Color(1, 0, 0, 0.5f));
    texture->set_pixel(5, 5, Color::white());  // outside: ignored
    std::vector<Color> pixels = texture->get_pixels();
    ASSERT_EQ(pixels.size(), 6u);
    // Pixels are listed row by row, so x 1, y 0 in a texture 3 wide is at 0 * 3 + 1 = 1.
    EXPECT_EQ(pixels[1].r, 1);
    // Half alpha falls between two 8-bit steps (0.5 * 255 = 127.5), so the value read back may be
    // off by up to one step.
    EXPECT_NEAR(pixels[1].a, 0.5f, 1 / 255.0f);
    const auto before = texture->revision();
    // Applying raises the revision. The texture was opaque when created, and the one
    // half-transparent pixel is enough to end that.
    texture->apply();
    EXPECT_GT(texture->revision(), before);
    EXPECT_FALSE(texture->opaque());
    // A 3x2 texture needs exactly six pixels. A list of any other length, here five, is refused
    // with false and a logged message.
    EXPECT_FALSE(texture->set_pixels(std::vector<Color>(5)));
    EXPECT_GT(log.count("5 pixels given for 3x2"), 0);
    EXPECT_EQ(engine::Texture::create("none", 0, 4), nullptr);
}

TEST(TextureTest, ARendererShowsPixelsWrittenAfterTheFirstUpload) {
    auto renderer = engine::SdlRenderer::create_headless(20, 20);
    auto texture = engine::Texture::create("swap", 4, 4, Color::red());
    // Draws one whole frame and returns its middle pixel. The 4x4 texture is stretched over all
    // 20x20 pixels, so the middle shows the texture and not the black background.
    auto frame_colour = [&] {
        renderer->begin_frame(Color::black());
        renderer->draw_texture(texture.get(), engine::Rect(0, 0, 4, 4), engine::Rect(0, 0, 20, 20));
        renderer->end_frame();
        return renderer->last_frame()->pixel(10, 10);
    };
    EXPECT_EQ(frame_colour()[0], 255);
    std::vector<Color> green(16, Color::green());
    texture->set_pixels(green);
    // The first frame has already drawn the red pixels, so the second turns green only if the
    // renderer notices the change and does not reuse what it uploaded.
    texture->apply();
    const auto c = frame_colour();
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 255);
}

TEST(RendererGeometryTest, TrianglesAreDrawnWithVertexColoursAndBadIndicesDropped) {
    auto renderer = engine::SdlRenderer::create_headless(40, 40);
    renderer->begin_frame(Color::black());
    const std::vector<engine::GeometryVertex> vertices = {{{0, 0}, Color::red(), {}},
                                                          {{40, 0}, Color::red(), {}},
                                                          {{40, 40}, Color::red(), {}},
                                                          {{0, 40}, Color::red(), {}}};
    renderer->draw_geometry(nullptr, vertices, {0, 1, 2, 0, 9, 3});  // the second triangle names a missing vertex
    renderer->end_frame();
    auto frame = renderer->last_frame();
    // Triangle 0, 1, 2 covers the half where x is greater than y: (35, 10) lies in it, while (5,
    // 35) lies in the other half and keeps the black background. One bad triangle does not stop
    // the good one.
    EXPECT_EQ(frame->pixel(35, 10)[0], 255);  // above the diagonal: drawn
    EXPECT_EQ(frame->pixel(5, 35)[0], 0);     // below it: the dropped triangle
}

TEST(RenderTextureTest, DrawingLandsInTheTextureAndTemporaryTargetsAreReused) {
    auto target = engine::RenderTexture::create(16, 8);
    ASSERT_NE(target, nullptr);
    // The renderer returned by begin() draws into the target until end(); the pixels are read back
    // only after that.
    engine::Renderer& r = target->begin(Color::clear());
    r.fill_rect(engine::Rect(0, 0, 8, 8), Color::green());
    target->end();
    EXPECT_EQ(target->texture()->get_pixel(2, 2), Color::green());
    // The fill covers x 0 to 8 of the 16, so x 12 still has the transparent clear colour.
    EXPECT_EQ(target->texture()->get_pixel(12, 2).a, 0);

    auto first = engine::RenderTexture::get_temporary(32, 32, 24, 2);
    // Releasing makes the target available again, so the next request with the same four arguments
    // returns the same object instead of a new one.
    engine::RenderTexture::release_temporary(first);
    EXPECT_EQ(engine::RenderTexture::get_temporary(32, 32, 24, 2), first);
    EXPECT_NE(engine::RenderTexture::get_temporary(32, 32, 0, 2), first);  // another depth is another target
}

}  // namespace
