// Screen and layout adapters: the camera size for design and screen sizes,
// a rectangle spanned by locating points, an icon centred with its text, a
// palette read from its asset.
#include <nlohmann/json.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/widgets/ScreenAdapters.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Morvik::MatchMode;

// Checks the adapters one by one: each test builds its own objects, sets the inputs, triggers the
// adapter and compares plain numbers. The triggers differ: the camera adjuster works on
// activation, the size adjuster on a frame step, and the others when their method is called.
// Nothing is shared between the tests beyond the runtime that the base class provides.
class ScreenAdaptersTest : public testing_support::RuntimeTest {};

TEST_F(ScreenAdaptersTest, CameraSizeKeepsTheDesignAreaVisible) {
    struct Case {
        int width, height;
        MatchMode mode;
        bool fit;
        float size;
    };
    // An orthographic size is half the visible height. In the third row the 10.8-unit width needs
    // 5.4 * 2340 / 1080 = 11.7, while in the second row 9.6 already shows 2 * 9.6 * 0.75 = 14.4
    // units across, so nothing is raised. In the Width rows 1600 pixels give 1600 / 200 = 8.0.
    const Case cases[] = {
        {1080, 1920, MatchMode::Height, true, 9.6f},
        {1536, 2048, MatchMode::Height, true, 9.6f},
        {1080, 2340, MatchMode::Height, true, 11.7f},  // raised so the 10.8-unit width fits
        {1080, 2340, MatchMode::Height, false, 9.6f},
        {1080, 1920, MatchMode::Width, true, 9.6f},  // one unit per 100 screen pixels
        {1080, 1600, MatchMode::Width, false, 8.0f},
        {1080, 1600, MatchMode::Width, true, 9.6f},  // raised so the 19.2-unit height fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
        // The screen size is set before the adjuster is activated, since the result is read
        // straight after activation without a frame in between.
        runtime().application().set_screen(c.width, c.height);
        engine::GameObject* go = engine::GameObject::create("Camera");
        auto* camera = go->add_component<engine::Camera>();
        // The object is switched off before the adjuster is added, so that mode and fit flag are
        // set by the time it becomes active.
        go->set_active(false);
        auto* adjuster = go->add_component<Morvik::CameraSizeAdjuster>();
        adjuster->m_MatchMode = c.mode;
        adjuster->m_NeedFit = c.fit;
        go->set_active(true);
        EXPECT_NEAR(camera->orthographic_size(), c.size, 1e-3);
        // Each case removes its camera, so the next one starts without an earlier camera in the
        // scene.
        engine::GameObject::destroy_immediate(go);
    }
}

TEST_F(ScreenAdaptersTest, LocatingPointsSpanTheRectangle) {
    engine::GameObject* go = engine::GameObject::create("Frame");
    auto* modify = go->add_component<Morvik::RectTransformModify>();
    ASSERT_TRUE(go->transform().is_rect());
    go->transform().set_size({10, 10});
    modify->SetLocatingPoints({{0, 0, 0}, {0, 4, 0}, {6, 4, 0}});  // three points: unchanged
    EXPECT_EQ(go->transform().rect().width, 10);

    // The points span x from -2 to 4 and y from -2 to 6. The first pair enlarges the size, 6 + 1 =
    // 7 and 8 + 2 = 10, and the second shifts the centre (1, 2) to (11, 22).
    modify->SetLocatingPoints({{-2, 6, 0}, {0, 0, 0}, {4, -2, 0}, {0, 0, 0}}, Vec2{1, 2}, Vec2{10, 20});
    EXPECT_EQ(go->transform().local_position().x, 11);
    EXPECT_EQ(go->transform().local_position().y, 22);
    EXPECT_EQ(go->transform().rect().width, 7);
    EXPECT_EQ(go->transform().rect().height, 10);
}

// A graphic with a fixed preferred width.
class Fixed : public engine::Graphic {
public:
    explicit Fixed(float width) : m_width(width) {}
    // A known width keeps the centring sums free of fonts and sprites.
    float preferred_width() const override { return m_width; }

private:
    float m_width;
};

TEST_F(ScreenAdaptersTest, IconAndTextAreCentredTogether) {
    engine::GameObject* root = engine::GameObject::create_ui("Row");
    engine::GameObject* icon = engine::GameObject::create_ui("Icon", root);
    engine::GameObject* label = engine::GameObject::create_ui("Label", root);
    icon->transform().set_local_position({0, 7, 0});
    auto* image = icon->add_component<Fixed>(40.0f);
    auto* text = label->add_component<Fixed>(100.0f);
    // The row is 40 + 10 + 100 = 150 wide and so begins at -75. The icon is placed by its middle,
    // -75 + 20 = -55, and the label where the text begins, -75 + 40 + 10 = -25. The icon's height
    // of 7 must survive, as only x is laid out.
    Morvik::UICenterHelper::CenterImageWithText(*image, *text, 10);
    EXPECT_EQ(icon->transform().local_position().x, -55);
    EXPECT_EQ(icon->transform().local_position().y, 7);
    EXPECT_EQ(label->transform().local_position().x, -25);
}

TEST_F(ScreenAdaptersTest, SizeAdjusterCopiesTheTargetSize) {
    engine::GameObject* target = engine::GameObject::create_ui("Target");
    target->transform().set_size({200, 80});
    engine::GameObject* frame = engine::GameObject::create_ui("Frame");
    auto* adjuster = frame->add_component<Morvik::SizeAdjuster>();
    adjuster->m_Target = target;
    adjuster->m_Offset = {20, 10};
    // The target's size is taken over during a frame, with the offset added on each axis: 200 + 20
    // and 80 + 10.
    step();
    EXPECT_EQ(frame->transform().rect().width, 220);
    EXPECT_EQ(frame->transform().rect().height, 90);
}

TEST_F(ScreenAdaptersTest, PaletteReadsHexAndChannelColours) {
    Morvik::ColorConfig palette;
    ASSERT_TRUE(palette.LoadFromJson(nlohmann::json::parse(R"({"colors": ["#FF8000", [0, 0.5, 1, 0.25]]})")));
    ASSERT_EQ(palette.colors.size(), 2u);
    // The hex pair 80 is 128, hence 128 / 255. In the array form the channels are already
    // fractions and the fourth one is the alpha.
    EXPECT_NEAR(palette.colors[0].g, 128 / 255.0f, 1e-4);
    EXPECT_EQ(palette.colors[1].a, 0.25f);
    // G is not a hex digit, so the load fails. The two colours read before must still be there,
    // which means a new list may replace the old one only after all of it has been read.
    EXPECT_FALSE(palette.LoadFromJson(nlohmann::json::parse(R"({"colors": ["#GG0000"]})")));
    EXPECT_EQ(palette.colors.size(), 2u);  // a bad asset changes nothing
}

}  // namespace
