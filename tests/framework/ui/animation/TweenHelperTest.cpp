#include <string>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/ui/animation/TweenBehaviour.h"
#include "framework/ui/animation/TweenHelper.h"
#include "framework/ui/animation/UIAnimations.h"
#include "framework/ui/panels/UIComponents.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vec3;
using Morvik::TweenHelper;

class TweenHelperTest : public testing_support::RuntimeTest {
protected:
    TweenHelperTest() {
        Morvik::RegisterUIComponents();
        step();
    }
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(TweenHelperTest, DoTextTypesOneCharacterPerStep) {
    auto* text = engine::GameObject::create_ui("Line")->add_component<engine::Text>();
    text->set_text("old");
    const std::string line = "开心农场欢迎你!!";  // ten characters, most of them three bytes
    auto tween = TweenHelper::DoText(text, line, 0.05f);
    ASSERT_TRUE(tween);
    EXPECT_EQ(text->text(), "");
    run(0.05);
    EXPECT_EQ(text->text(), "开");
    run(0.1);
    EXPECT_EQ(text->text(), "开心农");
    run(0.35);
    EXPECT_EQ(text->text(), line);
    EXPECT_TRUE(tween->is_complete());
    EXPECT_FALSE(TweenHelper::DoText(nullptr, line, 0.05f));
    EXPECT_FALSE(TweenHelper::DoText(text, "", 0.05f));
}

TEST_F(TweenHelperTest, DoCustomRotateTurnsTheNodeThroughItsHandler) {
    engine::GameObject* wheel = engine::GameObject::create("Wheel");
    auto handler = std::make_shared<Morvik::TransformHandler>(wheel->transform());
    handler->set_degreeValue(30);
    auto turn = Morvik::TweenExtend::DoCustomRotate(handler, 390, 1);
    ASSERT_TRUE(turn);
    run(0.5);
    EXPECT_GT(handler->degreeValue(), 30);
    EXPECT_LT(handler->degreeValue(), 390);
    run(0.5);
    EXPECT_TRUE(turn->is_complete());
    EXPECT_FLOAT_EQ(handler->degreeValue(), 390);  // past 360, not folded back
    EXPECT_FLOAT_EQ(wheel->transform().local_rotation(), 390);
    EXPECT_FALSE(Morvik::TweenExtend::DoCustomRotate(nullptr, 90, 1));
}

TEST_F(TweenHelperTest, DoScalePulsesUntilKilled) {
    engine::GameObject* badge = engine::GameObject::create("Badge");
    auto pulse = TweenHelper::DoScale(badge->transform(), 1.2f, 1, -1);
    for (int second = 0; second < 3; ++second) {
        run(0.5);
        EXPECT_NEAR(badge->transform().local_scale().x, 1.2f, 0.01f) << second;
        run(0.5);
        EXPECT_NEAR(badge->transform().local_scale().x, 1.0f, 0.01f) << second;
    }
    EXPECT_EQ(engine::tween::kill(badge), 1);
    EXPECT_TRUE(pulse->is_killed());
}

TEST_F(TweenHelperTest, DoSpriteScaleCallsBackAfterThreePointSixSeconds) {
    auto* image = engine::GameObject::create_ui("Prize")->add_component<engine::Image>();
    image->transform().set_local_scale({0, 0, 0});
    int calls = 0;
    bool won = false;
    TweenHelper::DoSpriteScale(
        image, [&](bool win) { ++calls, won = win; }, true);
    run(0.8);
    EXPECT_EQ(image->transform().local_scale(), Vec3(1, 1, 1));
    run(2.7);
    EXPECT_EQ(calls, 0);
    run(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(won);
    EXPECT_EQ(image->transform().local_scale(), Vec3(0, 0, 0));
    EXPECT_FALSE(TweenHelper::DoSpriteScale(nullptr, nullptr, false));
}

TEST_F(TweenHelperTest, DoDelayAndScrollTweens) {
    int done = 0;
    TweenHelper::DoDelay(0.5f)->on_complete([&] { ++done; });
    run(0.45);
    EXPECT_EQ(done, 0);
    run(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Morvik::TweenExtend::DoScrollHorizontal(nullptr, 1, 1));
}

TEST_F(TweenHelperTest, PositionTweenMovesFromItsStartAfterItsDelayAndStops) {
    engine::GameObject* go = engine::Template::instantiate(nlohmann::json::parse(R"({"name": "Arrow",
        "components": [{"type": "PositionTweenBehaviour", "m_StartPos": [0, -50, 0], "m_EndPosition": [0, 0, 0],
                        "m_Duration": 0.6, "m_DelayTime": 0.2, "m_EaseMode": "OutQuad", "m_AutoPlayOnStart": true}]})"));
    auto* mover = go->get_component<Morvik::PositionTweenBehaviour>();
    ASSERT_NE(mover, nullptr);
    step();  // Start plays it
    EXPECT_EQ(go->transform().local_position(), Vec3(0, -50, 0));
    run(0.15);
    EXPECT_EQ(go->transform().local_position(), Vec3(0, -50, 0));  // waiting out its delay
    run(0.7);
    EXPECT_EQ(go->transform().local_position(), Vec3(0, 0, 0));
    EXPECT_FALSE(mover->tweener());
    mover->StartAnim(1);  // a given delay wins over its own
    run(0.9);
    EXPECT_EQ(go->transform().local_position(), Vec3(0, -50, 0));
    run(0.3);
    mover->StopAnim();
    const Vec3 stopped = go->transform().local_position();
    run(0.5);
    EXPECT_EQ(go->transform().local_position(), stopped);
    EXPECT_GT(stopped.y, -50);
    EXPECT_LT(stopped.y, 0);
}

TEST_F(TweenHelperTest, PositionTweenCanTakeItsStartFromTheNode) {
    engine::GameObject* go = engine::Template::instantiate(nlohmann::json::parse(R"({"name": "Coin",
        "components": [{"type": "PositionTweenBehaviour", "m_AutoSyncStartPosition": true, "m_EndPosition": [10, 0, 0]}]})"));
    go->transform().set_local_position({3, 4, 0});
    auto* mover = go->get_component<Morvik::PositionTweenBehaviour>();
    // Taken once at creation, before the move above.
    EXPECT_EQ(mover->startPos(), Vec3(0, 0, 0));
    mover->StartAnim(0);
    EXPECT_EQ(go->transform().local_position(), Vec3(0, 0, 0));
    run(0.7);
    EXPECT_EQ(go->transform().local_position(), Vec3(10, 0, 0));
}

}  // namespace
