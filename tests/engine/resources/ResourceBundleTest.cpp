/*
 * Builds a small zip bundle on disk and drives it through loading, name lookup, decoding,
 * unloading and scene opening. The fixture's constructor writes the archive before a test body
 * runs, and the tests open it through AssetBundle, then ask the bundle for typed assets or
 * SceneList for the scene it carries. Asynchronous requests make progress when step() runs a
 * frame, so their results are read after it. Where input is damaged, the tests also count entries
 * in the inherited m_log.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/image/Sprite.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/SceneList.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AssetBundle;

class ResourceBundleTest : public testing_support::RuntimeTest {
protected:
    ResourceBundleTest() {
        path = data_dir() / "Assets/ui/main";
        // A constructor cannot use the ASSERT_ macros, because they return from the function, so a
        // failed write is recorded here and the test body still runs.
        EXPECT_TRUE(resource_test::write_zip(
            path, {{"bundle.json", R"({"dependencies": ["ui/common", "font/cn"]})"},
                   {"panels/MainPanel.json", R"({"name": "MainPanel"})"},
                   {"config/Tune.json", R"({"asset": "Tune", "speed": 2})"},
                   {"icons/icons.json", R"({"asset": "SpriteAtlas", "name": "icons", "image": "icons.svg",
                                           "sprites": [{"name": "coin", "rect": [0, 0, 16, 16], "pivot": [0.5, 0]},
                                                       {"name": "gem", "rect": [16, 0, 16, 16]},
                                                       {"name": "bad", "rect": [0, 0]},
                                                       {"rect": [0, 0, 4, 4]}]})"},
                   {"icons/icons.svg", resource_test::svg(32, 16)},
                   {"Farm.scene", R"({"roots": [{"name": "Field"}, {"name": "House"}]})"}}));
    }
    std::filesystem::path path;
};

TEST_F(ResourceBundleTest, ManifestNamesAndScenes) {
    auto bundle = AssetBundle::load_from_file(path);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->dependencies(), (std::vector<std::string>{"ui/common", "font/cn"}));
    // Names are entry paths without their extension, in archive order. icons.json and icons.svg
    // therefore both become icons/icons, while bundle.json and Farm.scene are left out.
    EXPECT_EQ(bundle->asset_names(),
              (std::vector<std::string>{"panels/MainPanel", "config/Tune", "icons/icons", "icons/icons"}));
    EXPECT_EQ(bundle->scene_names(), std::vector<std::string>{"Farm"});
    // A lookup accepts either the last path part or the whole path, and letter case does not
    // matter. The manifest and a bare folder name are not assets.
    for (const char* name : {"mainpanel", "MainPanel", "panels/mainpanel", "PANELS/MAINPANEL"})
        EXPECT_TRUE(bundle->contains(name)) << name;
    EXPECT_FALSE(bundle->contains("bundle"));
    EXPECT_FALSE(bundle->contains("panels"));
    // Loading the bundle is enough to make its scene known to the runtime; nothing here registers
    // Farm by hand.
    EXPECT_TRUE(runtime().scenes().has_scene("Farm"));
}

TEST_F(ResourceBundleTest, AssetsDecodeByKindIncludingAtlases) {
    auto bundle = AssetBundle::load_from_file(path);
    ASSERT_TRUE(bundle);
    auto tune = bundle->load_asset<engine::ConfigAsset>("tune");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->data()["speed"], 2);
    EXPECT_EQ(bundle->load_asset("Tune"), tune);  // the same while held
    // The asset exists but is a config, so asking for another kind gives null rather than a
    // wrongly typed pointer.
    EXPECT_FALSE(bundle->load_asset<engine::TemplateAsset>("tune"));
    EXPECT_FALSE(bundle->load_asset("nothing"));

    // Two entries answer to this name, the JSON and the SVG, and the typed load must return the
    // atlas.
    auto atlas = bundle->load_asset<engine::SpriteAtlas>("icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->atlas_name(), "icons");
    // Of the four listed entries, bad has two rect numbers instead of four and the last has no
    // name, which leaves coin and gem.
    ASSERT_EQ(atlas->sprites().size(), 2u);  // the two malformed entries are skipped
    auto gem = atlas->find("gem");
    ASSERT_TRUE(gem);
    EXPECT_FALSE(gem->is_missing());
    EXPECT_FLOAT_EQ(gem->rect().x, 16);
    EXPECT_FLOAT_EQ(atlas->find("coin")->pivot().y, 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "malformed"), 2);
}

TEST_F(ResourceBundleTest, AtlasWithoutItsImageGivesPlaceholders) {
    const auto other = data_dir() / "lonely";
    ASSERT_TRUE(resource_test::write_zip(
        other,
        {{"a.json",
          R"({"asset": "SpriteAtlas", "image": "gone.png", "sprites": [{"name": "x", "rect": [0, 0, 5, 6]}]})"}}));
    auto atlas = AssetBundle::load_from_file(other)->load_asset<engine::SpriteAtlas>("a");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->find("x"));
    // A lost image does not cost the atlas its sprites: x is still found, but reports itself as
    // missing, and the image is logged as one error.
    EXPECT_TRUE(atlas->find("x")->is_missing());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "gone.png"), 1);
}

TEST_F(ResourceBundleTest, UnloadWithAndWithoutItsLoadedAssets) {
    for (bool with_assets : {true, false}) {
        auto bundle = AssetBundle::load_from_file(path);
        ASSERT_TRUE(bundle);
        // Counted after the load, so the check below measures this unload alone, whatever else is
        // open.
        const int open = AssetBundle::open_count();
        auto panel = bundle->load_asset<engine::TemplateAsset>("MainPanel");
        ASSERT_TRUE(panel);
        bundle->unload(with_assets);
        EXPECT_EQ(AssetBundle::open_count(), open - 1);
        EXPECT_FALSE(bundle->is_loaded());
        // unload(true) takes the held panel down too, so instantiate() gives null. After
        // unload(false) the panel still works, though the bundle refuses new loads either way.
        EXPECT_EQ(panel->is_loaded(), !with_assets) << with_assets;
        EXPECT_EQ(panel->instantiate() != nullptr, !with_assets) << with_assets;
        EXPECT_FALSE(bundle->load_asset("MainPanel"));
    }
}

TEST_F(ResourceBundleTest, AsynchronousBundleAndAssetLoads) {
    auto request = AssetBundle::load_from_file_async(path);
    auto missing = AssetBundle::load_from_file_async(data_dir() / "Assets/none");
    EXPECT_FALSE(request->is_done());
    step();
    ASSERT_TRUE(request->is_done());
    ASSERT_TRUE(request->bundle());
    EXPECT_TRUE(missing->is_done());
    // A failed load still finishes; the null bundle is what tells it from a success.
    EXPECT_FALSE(missing->bundle());

    auto asset = request->bundle()->load_asset_async("MainPanel");
    auto dropped = request->bundle()->load_asset_async("Tune");
    // Both asset requests are still waiting at this point. They must end with a null asset instead
    // of reaching into the closed bundle.
    request->bundle()->unload(true);  // before the asset requests run
    step();
    EXPECT_TRUE(asset->is_done());
    EXPECT_FALSE(asset->asset());
    EXPECT_FALSE(dropped->asset());
}

TEST_F(ResourceBundleTest, NotABundle) {
    resource_test::write_file(data_dir() / "plain.txt", "hello");
    EXPECT_FALSE(AssetBundle::load_from_file(data_dir() / "plain.txt"));
    // These bytes begin with the letters of a zip signature but hold no archive, so a look at the
    // first two bytes would not be enough to reject them.
    EXPECT_FALSE(AssetBundle::load_from_memory("junk", resource_test::bytes_of("PK junk")));
    EXPECT_GE(m_log.errors(), 2);
}

TEST_F(ResourceBundleTest, ScenesOpenAloneOrAdded) {
    auto bundle = AssetBundle::load_from_file(path);
    ASSERT_TRUE(bundle);
    auto& scenes = engine::SceneList::current();
    engine::GameObject::create("Before");

    ASSERT_TRUE(scenes.open("Farm", engine::SceneOpenMode::Additive));
    // Additive keeps what is there: Before plus Field and House makes three roots.
    EXPECT_EQ(runtime().scenes().active_scene().root_count(), 3);

    // What a routine waiting for the request would see, after the routines of each frame.
    auto request = scenes.open_async("Farm", engine::SceneOpenMode::Single);
    std::vector<std::string> seen_when_done;
    runtime().add_hook(engine::Runtime::Phase::PostLateUpdate, [&] {
        if (request->is_done()) seen_when_done.push_back(runtime().scenes().active_scene().name());
    });
    step(3);
    ASSERT_FALSE(seen_when_done.empty());
    // The first entry comes from the earliest frame in which the request reads as done, so the
    // scene must already have been switched by then.
    EXPECT_EQ(seen_when_done.front(), "Farm");
    // Single drops Before and the roots added earlier, leaving one fresh Field and House.
    EXPECT_EQ(runtime().scenes().active_scene().root_count(), 2);
    EXPECT_FALSE(request->failed());

    auto unknown = scenes.open_async("Nowhere", engine::SceneOpenMode::Single);
    // An unknown scene fails at once, without a frame having to run.
    EXPECT_TRUE(unknown->is_done());
    EXPECT_TRUE(unknown->failed());
    EXPECT_FALSE(scenes.open("Nowhere", engine::SceneOpenMode::Additive));
}

}  // namespace
