// UI widgets built from templates through register_ui_components: field
// names, enumerations by name, sprite paths in the package, references
// inside the tree, and clones.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/Shadow.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using namespace ui_test;

// Builds UI trees from JSON and checks the widgets that come out. The fixture writes one picture
// into a temporary package folder, then the tests instantiate a tree and read its components back
// through getters. Two tests parse this same shop tree, the first for field values and references,
// the last for what a clone shares with its source. The remaining test moves the package folder
// and feeds in paths that lead out of it. Registration, package path and picture must all be in
// place before a tree is instantiated.
const char* kShop = R"({
  "name": "Shop", "ui": true, "layer": 5,
  "components": [
    {"type": "Canvas", "sortingOrder": 7, "overrideSorting": true},
    {"type": "GraphicRaycaster"},
    {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}
  ],
  "children": [
    {"name": "Icon", "ui": true, "rect": {"sizeDelta": [10, 10]},
     "components": [{"type": "Image", "sprite": "ui/icon.png", "color": "#FF000080", "imageType": "Filled",
                     "fillMethod": "Horizontal", "fillAmount": 0.25, "raycastTarget": false}]},
    {"name": "Lost", "ui": true, "components": [{"type": "Image", "sprite": "ui/none.png"}]},
    {"name": "Title", "ui": true,
     "components": [{"type": "Text", "text": "商店", "fontSize": 30, "alignment": "MiddleCenter",
                     "horizontalOverflow": "overflow"},
                    {"type": "Outline", "effectDistance": [2, 2]}]},
    {"name": "Buy", "ui": true,
     "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "Icon", "interactable": false,
                                        "pressedColor": "#102030"}]},
    {"name": "Tabs", "ui": true, "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
     "children": [{"name": "Tab", "ui": true, "components": [{"type": "Image"},
                   {"type": "Toggle", "isOn": true, "group": "Tabs", "graphic": "Icon"}]}]},
    {"name": "List", "ui": true, "components": [{"type": "ScrollRect", "content": "List/Content",
                                                 "movementType": "Clamped", "horizontal": false}],
     "children": [{"name": "Content", "ui": true}]},
    {"name": "Name", "ui": true,
     "components": [{"type": "InputField", "text": "12ab", "contentType": "IntegerNumber", "characterLimit": 8,
                     "textComponent": "Title"},
                    {"type": "Text", "alignment": "Middle"}]}
  ]
})";

// GoogleTest constructs a new fixture for each test, so the folder, log and runtime start fresh
// and a changed package path does not carry over. The base class constructor has already run,
// which is why runtime() and m_dir can be used in this constructor.
class UiTemplateTest : public UiScene {
protected:
    UiTemplateTest() {
        engine::register_ui_components();
        // The repeated call must add nothing and log nothing; the first test checks this through
        // the log captured since the base class was built.
        engine::register_ui_components();
        runtime().application().set_package_path(m_dir.path());
        std::filesystem::create_directories(m_dir.path() / "ui");
        // Width and height differ from each other and from Icon's 10 by 10 rectangle, so the
        // native size check can only pass with the picture's own dimensions in the right order.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        // EXPECT is needed here because GoogleTest's ASSERT macros return from the function, which
        // a constructor does not allow.
        EXPECT_EQ(IMG_SavePNG(surface, (m_dir.path() / "ui/icon.png").c_str()), 0);
        SDL_FreeSurface(surface);
    }
};

TEST_F(UiTemplateTest, BuildsWidgetsWithTheirFields) {
    GameObject* shop = engine::Template::instantiate(nlohmann::json::parse(kShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(m_log.count("Component Already Registered"), 0);

    auto* canvas = shop->get_component<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sorting_order(), 7);
    EXPECT_TRUE(canvas->override_sorting());
    EXPECT_FALSE(shop->get_component<engine::CanvasGroup>()->blocks_raycasts());

    auto* icon = shop->find_child("Icon")->get_component<engine::Image>();
    ASSERT_TRUE(icon->sprite());
    EXPECT_FALSE(icon->sprite()->is_missing());
    EXPECT_EQ(icon->native_size(), engine::Vec2(24, 12));
    EXPECT_EQ(icon->type(), engine::Image::Type::Filled);
    EXPECT_EQ(icon->fill_method(), engine::Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(icon->fill_amount(), 0.25f);
    EXPECT_FALSE(icon->raycast_target());
    // The last hex pair is alpha: 80 is 128 of 255, about 0.502. The parent group's alpha of 0.5
    // is not multiplied into this value, which would give about 0.251.
    EXPECT_NEAR(icon->color().a, 128 / 255.0f, 1e-6);
    auto* lost = shop->find_child("Lost")->get_component<engine::Image>();
    ASSERT_TRUE(lost->sprite());
    EXPECT_TRUE(lost->sprite()->is_missing());  // drawn as the placeholder

    auto* title = shop->find_child("Title")->get_component<engine::Text>();
    EXPECT_EQ(title->font_size(), 30);
    EXPECT_EQ(title->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->horizontal_overflow(), engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(shop->find_child("Title")->get_component<engine::Outline>()->effect_distance(), engine::Vec2(2, 2));

    auto* buy = shop->find_child("Buy")->get_component<engine::Button>();
    // Icon is a sibling of Buy, not its child, so the reference is looked up from the root of the
    // template. "List/Content" works the same way, though the component naming it sits on List
    // itself.
    EXPECT_EQ(buy->target_graphic(), icon);
    EXPECT_FALSE(buy->interactable());
    EXPECT_NEAR(buy->colors().pressed.g, 0x20 / 255.0f, 1e-6);

    auto* tab = shop->find_child("Tabs/Tab")->get_component<engine::Toggle>();
    EXPECT_TRUE(tab->is_on());
    EXPECT_EQ(tab->group(), shop->find_child("Tabs")->get_component<engine::ToggleGroup>());
    EXPECT_TRUE(tab->group()->allow_switch_off());

    auto* list = shop->find_child("List")->get_component<engine::ScrollRect>();
    EXPECT_EQ(list->content(), shop->find_child("List/Content"));
    EXPECT_EQ(list->movement_type(), engine::ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(list->horizontal());

    // The template's text passes the field's filter when it wakes.
    auto* name = shop->find_child("Name")->get_component<engine::InputField>();
    // "12ab" loses its letters under IntegerNumber, and the two digits left are within the limit
    // of 8.
    EXPECT_EQ(name->text(), "12");
    // The field's textComponent is Title, so the filtered text replaces the title's own from the
    // template.
    EXPECT_EQ(title->text(), "12");
    // "Middle" is not an accepted alignment name and costs one warning, while the tree is still
    // built. The lower-case "overflow" on Title was accepted above.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "alignment: expected one of"), 1);
}

// Templates come from downloaded bundles: their image paths stay in the package.
TEST_F(UiTemplateTest, ImagePathsOutsideThePackageAreRefused) {
    // A readable image outside the package, reachable by both forms.
    const std::filesystem::path outside = m_dir.path() / "ui" / "icon.png";
    // The package root moves one level down, which leaves the picture written by the fixture
    // outside it.
    runtime().application().set_package_path(m_dir.path() / "package");
    std::filesystem::create_directories(m_dir.path() / "package");
    // The third path starts inside the package: "ui/.." cancels out, then the second ".." climbs
    // above the root. Looking only at how a path begins would miss it.
    const std::string paths[] = {outside.string(), "../ui/icon.png", "ui/../../ui/icon.png"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The warning count below is exact for each path, so earlier messages must go first.
        m_log.clear();
        nlohmann::json tree = {
            {"name", "A"},
            {"ui", true},
            {"components", {{{"type", "Image"}, {"sprite", path}}, {{"type", "RawImage"}, {"texture", path}}}}};
        GameObject* built = engine::Template::instantiate(tree);
        ASSERT_NE(built, nullptr);
        // A refused path leaves the sprite empty, unlike Lost in the shop tree, whose absent file
        // inside the package still gives a sprite marked missing.
        EXPECT_FALSE(built->get_component<engine::Image>()->sprite());
        EXPECT_FALSE(built->get_component<engine::RawImage>()->texture());
        // One warning comes from the Image and one from the RawImage.
        EXPECT_EQ(m_log.count(engine::LogKind::Warning, "the path is not inside the assets folder"), 2);
    }
}

TEST_F(UiTemplateTest, ClonesPointIntoTheCopyAndStartWithoutListeners) {
    GameObject* shop = engine::Template::instantiate(nlohmann::json::parse(kShop));
    auto* buy = shop->find_child("Buy")->get_component<engine::Button>();
    // Added before cloning, so that a count of zero on the copy shows listeners are not carried
    // over.
    buy->on_click().add_listener([] {});
    GameObject* copy = GameObject::instantiate(*shop);
    auto* copied = copy->find_child("Buy")->get_component<engine::Button>();
    // Had the reference been copied as it stood, it would still point at the original's Icon.
    EXPECT_EQ(copied->target_graphic(), copy->find_child("Icon")->get_component<engine::Image>());
    EXPECT_EQ(copied->on_click().listener_count(), 0);
    EXPECT_EQ(copy->find_child("List")->get_component<engine::ScrollRect>()->content(),
              copy->find_child("List/Content"));
    // Sprites, unlike references inside the tree, compare equal between original and copy.
    EXPECT_EQ(copy->find_child("Icon")->get_component<engine::Image>()->sprite(),
              shop->find_child("Icon")->get_component<engine::Image>()->sprite());
}

}  // namespace
