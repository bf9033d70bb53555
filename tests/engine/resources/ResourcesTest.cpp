/*
 * Loads assets by name through Resources from a package that the fixture writes to disk, and
 * checks what comes back for good, missing, refused and damaged entries. The constructor points
 * the application at a package folder and fills it; one test later switches the same setting to a
 * zip file. Loads find files below the package's Resources folder, named by relative path without
 * extension. Asynchronous loads need a step() before their result can be read, and shaders take a
 * further step through ShaderRegistry before they are found by name.
 */
#include <gtest/gtest.h>

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Shader.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Resources;
using resource_test::write_file;

class ResourcesTest : public testing_support::RuntimeTest {
protected:
    ResourcesTest() {
        package = data_dir() / "package";
        // The path is set while the folder is still empty, and one test adds a shader file later,
        // so loads have to find files written after this call.
        runtime().application().set_package_path(package);
        write_file(package / "Resources/Config/AppConfig.json", R"({"asset": "AppConfig", "m_LogLevel": 3})");
        write_file(package / "Resources/UI/Panel.json", R"({"name": "Panel", "children": [{"name": "Title"}]})");
        write_file(package / "Resources/Sprites/coin.svg", resource_test::svg(32, 16));
        write_file(package / "Resources/Texts/hello.txt", "你好");
        write_file(package / "Resources/Broken.json", "{ not json");
        // Lies beside Resources, not in it, so that a path climbing out with ../outside would
        // reach a real file if it were followed.
        write_file(package / "outside.json", R"({"asset": "Secret"})");
    }
    std::filesystem::path package;
};

TEST_F(ResourcesTest, LoadsEachKindByPathWithoutExtension) {
    auto config = Resources::load<engine::ConfigAsset>("Config/AppConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->type(), "AppConfig");
    EXPECT_EQ(config->data()["m_LogLevel"], 3);

    auto panel = Resources::load<engine::TemplateAsset>("UI/Panel");
    ASSERT_TRUE(panel);
    engine::GameObject* made = panel->instantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->find_child("Title"), nullptr);

    auto image = Resources::load<engine::ImageAsset>("Sprites/coin");
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width(), 32);
    ASSERT_TRUE(image->sprite());
    // The sprite is named after the last path part, coin, whereas an asset's own name() is the
    // whole path, as in Config/AppConfig.
    EXPECT_EQ(image->sprite()->name(), "coin");

    auto text = Resources::load<engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "你好");
}

TEST_F(ResourcesTest, MissingWrongKindUnsafeAndDamagedGiveNull) {
    EXPECT_FALSE(Resources::load("Config/Nothing"));
    EXPECT_FALSE(Resources::load<engine::TemplateAsset>("Config/AppConfig"));  // a config, not a template
    EXPECT_FALSE(Resources::load("Config/AppConfig.json"));                    // names carry no extension
    // Covers parent steps, an absolute path, a doubled slash and a backslash. UI//Panel is refused
    // even though UI/Panel exists, so paths are not tidied up before the lookup.
    for (const char* unsafe : {"../outside", "/etc/passwd", "UI/../../outside", "UI//Panel", "UI\\Panel", ""})
        EXPECT_FALSE(Resources::load(unsafe)) << unsafe;
    // Text that does not parse gives null and an error in the log; no exception reaches the
    // caller.
    EXPECT_FALSE(Resources::load("Broken"));
    EXPECT_GE(m_log.errors(), 1);
}

TEST_F(ResourcesTest, SameAssetWhileHeldFreshAfterUnload) {
    auto first = Resources::load("Config/AppConfig");
    auto second = Resources::load("Config/AppConfig");
    EXPECT_EQ(first, second);
    // The caller's pointer stays valid and keeps its name, but the asset behind it now reads as
    // unloaded.
    Resources::unload_asset(first);
    EXPECT_FALSE(first->is_loaded());
    EXPECT_TRUE(first->name() == "Config/AppConfig");
    auto again = Resources::load<engine::ConfigAsset>("Config/AppConfig");
    ASSERT_TRUE(again);
    // first is still held, so the new asset cannot have been given the same address and the
    // comparison is meaningful.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->data()["m_LogLevel"], 3);
}

TEST_F(ResourcesTest, AsynchronousLoadIsDoneInTheNextFrame) {
    auto found = Resources::load_async("UI/Panel");
    auto missing = Resources::load_async("UI/Nothing");
    EXPECT_FALSE(found->is_done());
    EXPECT_FLOAT_EQ(found->progress(), 0);
    step();
    ASSERT_TRUE(found->is_done());
    EXPECT_FLOAT_EQ(found->progress(), 1);
    // The request hands out an untyped asset, so the kind is checked with asset_cast.
    EXPECT_TRUE(engine::asset_cast<engine::TemplateAsset>(found->asset()));
    EXPECT_TRUE(missing->is_done());
    EXPECT_FALSE(missing->asset());
}

TEST_F(ResourcesTest, ReadsAZippedPackage) {
    const auto zipped = data_dir() / "package.zip";
    // In the zip the entries sit under assets/Resources/, while the folder package has Resources/
    // at its top; the names passed to load are the same for both.
    ASSERT_TRUE(resource_test::write_zip(
        zipped, {{"assets/Resources/Config/AppConfig.json", R"({"asset": "AppConfig", "m_LogLevel": 1})"},
                 {"assets/Resources/Atlas/farm.json",
                  R"({"asset": "SpriteAtlas", "image": "farm.svg", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})"},
                 {"assets/Resources/Atlas/farm.svg", resource_test::svg(16, 16)}}));
    runtime().application().set_package_path(zipped);
    auto config = Resources::load<engine::ConfigAsset>("Config/AppConfig");
    ASSERT_TRUE(config);
    // The folder's AppConfig holds 3 and the zip's holds 1, so this value shows which package
    // answered.
    EXPECT_EQ(config->data()["m_LogLevel"], 1);
    EXPECT_TRUE(Resources::exists("Atlas/farm"));
    EXPECT_FALSE(Resources::exists("UI/Panel"));  // the folder package is no longer the package
}

TEST_F(ResourcesTest, ShadersByNameAddedOnesFirst) {
    // This shader is found without the test adding it.
    EXPECT_TRUE(engine::Shader::find("UI/Default"));
    EXPECT_FALSE(engine::Shader::find("Custom/Glow"));
    write_file(package / "Resources/Shaders/Glow.json",
               R"({"asset": "Shader", "name": "Custom/Glow", "properties": {"strength": 2}})");
    // The load uses the file path Shaders/Glow, but the registry goes by the name inside the file,
    // Custom/Glow.
    auto glow = Resources::load<engine::Shader>("Shaders/Glow");
    ASSERT_TRUE(glow);
    auto& registry = runtime().service<engine::ShaderRegistry>();
    EXPECT_TRUE(registry.add(glow));
    // A second shader with a taken name is refused and does not replace the first, which find
    // still returns afterwards.
    EXPECT_FALSE(registry.add(std::make_shared<engine::Shader>("other", "Custom/Glow")));
    EXPECT_EQ(engine::Shader::find("Custom/Glow"), glow);
}

}  // namespace
