/*
 * Checks how sprites are found by name, how textures and sprites reach the components that show
 * them, and how render targets are allocated from a configuration. The first tests work on plain
 * data objects without a runtime. The component tests share a fixture that registers the component
 * types and writes two icons of different widths, so the width on screen tells which one arrived.
 * Asynchronous loads are followed by stepping frames, while synchronous ones are checked with no
 * step at all.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/scene/RenderComponents.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/sprites/AsyncSpriteRenderer.h"
#include "framework/resources/sprites/AsyncTexture.h"
#include "framework/resources/sprites/RenderTextureConfig.h"
#include "framework/resources/sprites/SpritesData.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::SpritesData;

// Gives a distinct placeholder sprite that carries a name, enough for lookups that compare names
// and pointers without any image file.
std::shared_ptr<engine::Sprite> Named(const std::string& name) { return engine::Sprite::missing(name); }

TEST(SpritesDataTest, HandlerPrefersTheListSetLast) {
    auto first = std::make_shared<SpritesData>("a", std::vector{Named("coin"), Named("gem")});
    auto second = std::make_shared<SpritesData>("b", std::vector{Named("coin")});
    Morvik::SpritesHandler handler;
    EXPECT_FALSE(handler.FindSprite("coin"));
    // The null entry in the middle must be skipped, both when the data is set and when it is
    // searched.
    handler.SetData({first, nullptr, second});
    // "coin" is in both lists and comes from the second, set last; "gem" is missing there, so the
    // search falls back to the first.
    EXPECT_EQ(handler.FindSprite("coin"), second->spritesList()[0]);
    EXPECT_EQ(handler.FindSprite("gem"), first->spritesList()[1]);
    EXPECT_FALSE(handler.FindSprite("none"));
}

TEST(SpritesDataTest, MapIsBuiltOnFirstFind) {
    SpritesData data("a", {Named("coin"), nullptr, Named("gem")});
    EXPECT_FALSE(data.hasMap());
    EXPECT_TRUE(data.Find("gem"));
    EXPECT_TRUE(data.hasMap());
    EXPECT_FALSE(data.Find(""));
    // The Find() calls above have already built the map, so this sprite is added to the stored
    // list instead of replacing it.
    data.AddSprite(Named("star"));
    data.AddSprite(Named("star"));  // a name already mapped is ignored
    // Three initial entries, the null included, plus one "star" make 4; the repeated name grows
    // neither the map nor the list.
    EXPECT_EQ(data.spritesList().size(), 4u);
    EXPECT_TRUE(data.Find("star"));

    SpritesData fresh("b", {Named("old")});
    fresh.AddSprite(Named("new"));  // before any map: the stored list is dropped
    EXPECT_EQ(fresh.spritesList().size(), 1u);
    EXPECT_FALSE(fresh.Find("old"));
}

class AsyncImagesTest : public res_test::ResFixture {
protected:
    AsyncImagesTest() {
        // Component types are registered before any object is built, since the template test below
        // names its components by type in JSON. The icons are written before InitRes() for the
        // same reason of order.
        engine::register_ui_components();
        engine::register_render_components();
        Morvik::RegisterResourceComponents();
        WriteResource("Icons/a.svg", resource_test::svg(8, 8));
        WriteResource("Icons/b.svg", resource_test::svg(16, 4));
        InitRes();
    }
    engine::RawImage* MakeImage(const std::string& path, bool autoHide) {
        engine::GameObject* object = engine::GameObject::create_ui("Icon");
        object->set_active(false);  // fields first, then wake
        auto* image = object->add_component<engine::RawImage>();
        auto* async = object->add_component<Morvik::AsyncTexture>();
        async->m_TexturePath = path;
        async->m_AutoHide = autoHide;
        object->set_active(true);
        return image;
    }
};

// The path changes before any frame is stepped, so the load of a is still pending when b is
// requested. Icon a is 8 wide and b is 16, so a width of 16 shows that the late result of a did
// not win.
TEST_F(AsyncImagesTest, TextureArrivesLaterOnlyForTheCurrentPath) {
    engine::RawImage* image = MakeImage("Resources/Icons/a", true);
    auto* async = image->game_object()->get_component<Morvik::AsyncTexture>();
    EXPECT_FALSE(image->enabled());               // hidden until its texture arrives
    async->set_texturePath("Resources/Icons/b");  // while a still loads
    step(3);
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width(), 16);
    EXPECT_TRUE(image->enabled());
    // With auto-hide on, taking the picture away hides the widget again, the same state as before
    // the first arrival.
    async->set_sprite(nullptr);
    EXPECT_FALSE(image->enabled());
}

TEST_F(AsyncImagesTest, WithoutAutoHideTheWidgetStaysVisible) {
    engine::RawImage* image = MakeImage("Resources/Icons/a", false);
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(image->texture());
    step(3);
    EXPECT_TRUE(image->texture());
}

TEST_F(AsyncImagesTest, SynchronousSpriteShowsInTheCreatingFrame) {
    auto tree = nlohmann::json::parse(R"({"name": "Coin", "components": [
        {"type": "SpriteRenderer"},
        {"type": "AsyncSpriteRenderer", "m_SpriteName": "Resources/Icons/b", "m_IsAsync": false}]})");
    engine::GameObject* object = engine::Template::instantiate(tree);
    ASSERT_TRUE(object);
    auto* renderer = object->get_component<engine::SpriteRenderer>();
    // No step() precedes this check: with m_IsAsync false the sprite must be in place when
    // instantiate() returns.
    ASSERT_TRUE(renderer && renderer->sprite());
    EXPECT_FLOAT_EQ(renderer->sprite()->rect().width, 16);

    auto* async = object->get_component<Morvik::AsyncSpriteRenderer>();
    async->Load("Resources/Icons/none");  // a failed load keeps what is shown
    EXPECT_TRUE(renderer->sprite());
    // The count is taken as a baseline after the failed load, because other loaders may be alive.
    // Destroying the object must give back exactly one, seen after the next frame.
    const int loaders = Morvik::ResLoader::activeResLoaderCount();
    engine::GameObject::destroy(object);
    step();
    EXPECT_EQ(Morvik::ResLoader::activeResLoaderCount(), loaders - 1);
}

}  // namespace

namespace {

TEST_F(AsyncImagesTest, RenderTextureConfigTakesAPooledTargetWithItsModes) {
    testing_support::LogCapture log;
    Morvik::RenderTextureConfig config;
    config.m_Size = {64, 32};
    config.m_Depth = 16;
    config.m_FilterMode = 1;
    config.m_WrapMode = 7;  // beyond the list: the last mode
    auto target = config.Allocate();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 64);
    EXPECT_EQ(target->depth(), 16);
    // No format is set on the config above, so 2 is what its default yields.
    EXPECT_EQ(target->format(), 2);
    EXPECT_EQ(target->texture()->filter_mode(), engine::Texture::FilterMode::Bilinear);
    EXPECT_EQ(target->texture()->wrap_mode(), engine::Texture::WrapMode::MirrorOnce);
    // Drawn into, the target's texture holds what was drawn.
    target->begin(engine::Color::blue());
    target->end();
    // Nothing is drawn between begin() and end(), so the blue at (10, 10), a point inside 64x32,
    // is the clear colour given to begin().
    EXPECT_EQ(target->texture()->get_pixel(10, 10), engine::Color::blue());
    engine::RenderTexture::release_temporary(target);
    // The same size and modes are asked for again after the release, so the pool must hand back
    // the very same target instead of creating another.
    EXPECT_EQ(config.Allocate(), target);

    // One zero side is enough to refuse the size: the result is null and the error names both
    // numbers.
    config.m_Size = {0, 32};
    EXPECT_EQ(config.Allocate(), nullptr);
    EXPECT_EQ(log.count("RenderTextureConfig: bad size 0x32"), 1);
}

}  // namespace
