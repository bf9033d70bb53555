// Shader effects: the wipe radius tween, the particle clip feed, mesh
// holders and the mesh updater, shader lookup by file name.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/render/scene/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/resources/model/ResHolder.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/effects/ShaderEffects.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::MeshHolder;
using Morvik::MeshUpdater;
using Morvik::SwitchAnimShaderEffect;

// Builds a single triangle. Shifting it by x lets a test tell apart two meshes of the same name.
std::shared_ptr<engine::Mesh> NamedMesh(const std::string& name, float x = 0) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->set_vertices({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
    mesh->set_triangles({0, 1, 2});
    return mesh;
}

class ShaderEffectsTest : public res_test::ResFixture {
protected:
    // The component types have to be registered before a template can create them by their type
    // name.
    ShaderEffectsTest() {
        engine::register_engine_components();
        Morvik::RegisterShaderEffectComponents();
    }
};

TEST_F(ShaderEffectsTest, FadesRestartFromTheirOwnEndsAndReportTheirEnd) {
    engine::GameObject* object = engine::GameObject::create_ui("Cover");
    auto* image = object->add_component<engine::RawImage>();
    auto* effect = object->add_component<SwitchAnimShaderEffect>();
    auto material = std::make_shared<engine::Material>("UI/Wipe");
    effect->set_material(material);
    // The first frame hands the material to the image and writes the starting radius of 0.5 into
    // it.
    step();
    EXPECT_EQ(image->material(), material);
    EXPECT_FLOAT_EQ(material->get_float("_Radium"), 0.5f);

    int done = 0;
    effect->FadeIn([&done] { ++done; });
    // The start value is set within the call, before any frame, and does not continue from the 0.5
    // shown so far.
    EXPECT_FLOAT_EQ(effect->radium(), 0.46f);
    // A fade lasts 1 s, so 1.1 s is past its end: the callback has run once and the radius rests
    // exactly on -0.1.
    advance(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(effect->radium(), -0.1f);
    EXPECT_FLOAT_EQ(material->get_float("_Radium"), -0.1f);

    effect->FadeOut([&done] { done += 10; });
    EXPECT_FLOAT_EQ(effect->radium(), -0.1f);
    // Half of the 1 s fade from -0.1 to 0.46, a span of 0.56. A quarter of that is 0.14, so the
    // radius should be near 0.04.
    advance(0.5);
    // Ease in-quad: a quarter of the way at half the time.
    EXPECT_NEAR(effect->radium(), -0.1f + 0.56f * 0.25f, 0.02f);
    // Interrupts the running fade-out near 0.04 and also shows that a null callback is accepted.
    effect->FadeIn(nullptr);  // restarts at 0.46 whatever the radius
    EXPECT_FLOAT_EQ(effect->radium(), 0.46f);
}

// A stand-in for a particle system's renderer.
class ParticleStandIn : public engine::Drawable {
public:
    // Makes this drawable count as a particle system. Its draw is empty because the test reads
    // only material values.
    bool is_particle_system() const override { return true; }
    void draw(engine::Renderer&, const engine::WorldView&) const override {}
};

TEST_F(ShaderEffectsTest, TheMaskClipTakesMaterialsOfParticlesOnly) {
    engine::GameObject* object = engine::GameObject::create_ui("Mask");
    object->add_component<Morvik::EffectMask>();
    auto* particles = engine::GameObject::create("Sparks", object)->add_component<ParticleStandIn>();
    particles->set_material(std::make_shared<engine::Material>("Particles/Clip"));
    particles->material()->set_float("_MinX", 0.5f);
    particles->material()->set_float("_MinY", 0.5f);
    particles->material()->set_float("_MaxX", 1.5f);
    particles->material()->set_float("_MaxY", 2.5f);
    // The clip values are in units of 100 pixels: the corner 0.5, 0.5 becomes 50, 50, the width is
    // (1.5 - 0.5) * 100 = 100 and the height (2.5 - 0.5) * 100 = 200.
    EXPECT_EQ(particles->material_clip(), engine::Rect(50, 50, 100, 200));
    step();  // no UI root: nothing is converted and the values stay
    EXPECT_FLOAT_EQ(particles->material()->get_float("_MaxY"), 2.5f);
}

TEST_F(ShaderEffectsTest, AHolderFindsMeshesByNameAndKeepsTheFirstOfAName) {
    MeshHolder holder("Holder");
    EXPECT_TRUE(holder.isEmpty());
    EXPECT_EQ(holder.Find("Leaf"), nullptr);
    auto first = NamedMesh("Leaf");
    holder.AddMesh(first);
    // A second mesh of a name already held is dropped and so is a null one, which leaves two
    // entries, "Leaf" and "Stem".
    holder.AddMesh(NamedMesh("Leaf", 5));
    holder.AddMesh(nullptr);
    holder.AddMesh(NamedMesh("Stem"));
    EXPECT_EQ(holder.meshList().size(), 2u);
    // Compares pointers, so the shifted duplicate could not pass for the first mesh.
    EXPECT_EQ(holder.Find("Leaf"), first);
    EXPECT_EQ(holder.Find(""), nullptr);
    holder.ClearAllMesh();
    EXPECT_TRUE(holder.isEmpty());

    // Loading from JSON follows the same rule as AddMesh. The two meshes named "A" differ in x, 0
    // and 1, which shows which one is found.
    auto stored = std::dynamic_pointer_cast<MeshHolder>(
        MeshHolder::FromJson("Stored", nlohmann::json::parse(R"({"meshes": [{"name": "A", "vertices": [[0,0,0]]},
                                                        {"name": "A", "vertices": [[1,0,0]]}]})")));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Find("A")->vertices()[0].x, 0);  // a repeated name finds its first mesh
}

TEST_F(ShaderEffectsTest, AnUpdaterLoadsAHolderOnceForMeshesOfTheSameHolder) {
    // Both holders contain a "Wheat", but its second vertex has x = 1 here and x = 9 in the other,
    // so the vertices reveal the holder a mesh came from.
    WriteResource("Meshes/Crops.json", R"({"asset": "MeshHolder", "meshes": [
        {"name": "Wheat", "vertices": [[0,0,0],[1,0,0],[0,2,0]], "triangles": [0,1,2]},
        {"name": "Corn", "vertices": [[0,0,0],[3,0,0],[0,1,0]], "triangles": [0,1,2]}]})");
    WriteResource("Meshes/Other.json", R"({"asset": "MeshHolder", "meshes": [
        {"name": "Wheat", "vertices": [[0,0,0],[9,0,0],[0,9,0]], "triangles": [0,1,2]}]})");
    engine::GameObject* object = engine::GameObject::create("Crop");
    auto* filter = object->add_component<engine::MeshFilter>();
    auto* updater = object->add_component<MeshUpdater>();

    // The mesh is in the filter as soon as the call returns; no frame has to pass.
    updater->SetMesh("Resources/Meshes/Crops", "Wheat");
    ASSERT_NE(filter->mesh(), nullptr);
    EXPECT_EQ(filter->mesh()->name(), "Wheat");
    // Kept for comparison: an unchanged loader and holder after the next call mean that only the
    // mesh name was looked up again.
    Morvik::ResLoader* loader = updater->loader();
    auto holder = updater->meshHolder();

    updater->SetMesh("Resources/Meshes/Crops", "Corn");
    EXPECT_EQ(updater->loader(), loader);  // no new load
    EXPECT_EQ(updater->meshHolder(), holder);
    EXPECT_EQ(filter->mesh()->name(), "Corn");

    // Another path with a mesh name used before: the updater must go by the path as well as the
    // name, or it would keep the old "Wheat".
    updater->SetMesh("Resources/Meshes/Other", "Wheat");
    EXPECT_NE(updater->meshHolder(), holder);
    EXPECT_EQ(filter->mesh()->vertices()[1].x, 9);
    EXPECT_EQ(updater->preLoader(), nullptr);  // the replaced loader went once the new holder arrived
}

TEST_F(ShaderEffectsTest, SetMaterialKeepsOneLoaderAndLetsThePreviousMaterialGo) {
    WriteResource("Materials/Red.json",
                  R"({"asset": "Material", "shader": "Unlit/Color", "properties": {"_Color": "#FF0000"}})");
    WriteResource("Materials/Blue.json",
                  R"({"asset": "Material", "shader": "Unlit/Color", "properties": {"_Color": "#0000FF"}})");
    const std::string tmpl = R"({"name": "Crop", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "MeshUpdater", "m_Render": ""}]})";
    // The template puts filter, renderer and updater on one object, so the material set through
    // the updater can be read from the renderer.
    engine::GameObject* object = engine::Template::instantiate(nlohmann::json::parse(tmpl));
    ASSERT_NE(object, nullptr);
    auto* updater = object->get_component<MeshUpdater>();
    auto* renderer = object->get_component<engine::MeshRenderer>();

    updater->SetMaterial("Resources/Materials/Red");
    ASSERT_NE(renderer->material(), nullptr);
    EXPECT_EQ(renderer->material()->get_color("_Color"), engine::Color(1, 0, 0, 1));
    // Unlike a change of mesh holder, a change of material reuses this loader, so the old material
    // has to be released from it one by one.
    Morvik::ResLoader* loader = updater->materialLoader();
    updater->SetMaterial("Resources/Materials/Blue");
    EXPECT_EQ(updater->materialLoader(), loader);
    EXPECT_EQ(loader->resArray().size(), 1u);  // the red one was released
    EXPECT_EQ(renderer->material()->get_color("_Color"), engine::Color(0, 0, 1, 1));
    // A material that cannot be found clears the renderer instead of leaving the blue one in
    // place.
    updater->SetMaterial("Resources/Materials/None");
    EXPECT_EQ(renderer->material(), nullptr);
    // Other loaders may be alive, so the test compares the count before and after instead of
    // expecting a fixed number.
    const int before = Morvik::ResLoader::activeResLoaderCount();
    engine::GameObject::destroy(object);
    // The count is read after a frame, by which time the destroyed updater has given back its
    // material loader.
    step();
    EXPECT_EQ(Morvik::ResLoader::activeResLoaderCount(), before - 1);
}

TEST_F(ShaderEffectsTest, FindingAShaderByFileNameNeedsAShaderResource) {
    // Has to exist before the lookups, as the messages they log are counted below.
    testing_support::LogCapture log;
    WriteResource("Shaders/Glow.json", R"({"asset": "Shader", "name": "FX/Glow"})");
    WriteResource("Shaders/Old.json", R"({"asset": "Shader", "name": "FX/Old", "properties": {"supported": false}})");
    Morvik::ResLoader* loader = Morvik::ResLoader::Allocate("Shaders");
    loader->Add2Load("Resources/Shaders/Glow");
    loader->Add2Load("Resources/Shaders/Old");
    // Both shader resources are loaded before the lookups, which take a path but no loader.
    loader->LoadSync();
    ASSERT_NE(Morvik::ShaderFinder::FindShaderByFileName("Resources/Shaders/Glow"), nullptr);
    // An unsupported shader is still returned and only logged, so a caller can't take a non-null
    // result as proof of support.
    EXPECT_NE(Morvik::ShaderFinder::FindShaderByFileName("Resources/Shaders/Old"), nullptr);
    EXPECT_EQ(log.count("Shader Not Support:Resources/Shaders/Old"), 1);
    // A path without a resource gives null and one log line of its own.
    EXPECT_EQ(Morvik::ShaderFinder::FindShaderByFileName("Resources/Shaders/None"), nullptr);
    EXPECT_EQ(log.count("Not Find Shader:Resources/Shaders/None"), 1);
    // Given back last, so the loader holds both shaders throughout the lookups.
    loader->Recycle2Cache();
}

}  // namespace
