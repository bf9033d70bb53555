// UI animations: the press wobble's length and its one finish call, rolling
// numbers (a short roll, a paused frame), the counter pop, the alpha along
// siblings (and alone), the progress position, the pop action's return, and
// a cloud that leaves its rectangle.
#include "engine/anim/TweenShortcuts.h"
#include "framework/ui/animation/UIAnimations.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec3;
using namespace ui_test;

// Each test starts with a fresh canvas, as gtest builds a new fixture object per test. Time is
// counted in frames of 1/60 s.
class UIAnimationsTest : public UiScene {
protected:
    UIAnimationsTest() { m_canvas = make_canvas("Canvas"); }
    GameObject* m_canvas = nullptr;
};

TEST_F(UIAnimationsTest, PressWobbleDiesOutAfterAmplitudeOverDecay) {
    GameObject* target = make_node("Target", m_canvas, Rect(0, 0, 10, 10));
    auto* wobble = make_node("Wobble", m_canvas, Rect(0, 0, 10, 10))->add_component<Morvik::CircleRotateAnim>();
    wobble->m_Target = engine::Ref<GameObject>(target);
    // Amplitude and decay keep the component's defaults, and the length checked below rests on
    // those two, not on this speed.
    wobble->m_RotateSpeed = 200;
    int finished = 0;
    wobble->OnFinish = Morvik::Run<>([&] { ++finished; });
    wobble->StartAction();
    step(60 * 4);  // 4 s: still turning
    EXPECT_TRUE(wobble->running());
    EXPECT_NE(target->transform().local_rotation(), 0.0f);
    // 240 frames have run and 4.5 s is 270, so 32 more end at frame 272, just past the end.
    step(32);  // past 45 / 10 = 4.5 s
    EXPECT_FALSE(wobble->running());
    // These frames would raise the count again if the finish call were repeated after the end.
    step(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationsTest, NumbersRollToTheTargetAndAPausedFrameMovesNothing) {
    GameObject* node = make_node("Number", m_canvas, Rect(0, 0, 100, 30));
    node->add_component<engine::Text>();
    auto* roll = node->add_component<Morvik::NumberUpdateAnim>();
    roll->InitLabel(Morvik::BigInteger(100), "¥");
    EXPECT_EQ(node->get_component<engine::Text>()->text(), "¥100");
    step();                                                 // the first frame starts it
    roll->SetTargetValue(Morvik::BigInteger(200), 0.001f);  // shorter than a frame
    // One frame lasts about 0.0167 s, far over 0.001 s, so the roll has to land exactly on 200 and
    // not overshoot.
    step();
    EXPECT_EQ(roll->number().ToString(), "200");
    EXPECT_FALSE(roll->isChanging());

    // Frames now have no length, so the 1 s roll stays pending at 200. With the scale back at 1,
    // 30 frames are half of it, which puts the number strictly between 200 and 500.
    runtime().clock().set_time_scale(0);
    roll->SetTargetValue(Morvik::BigInteger(500), 1.0f);
    step(5);
    EXPECT_EQ(roll->number().ToString(), "200") << "no time, no roll";
    runtime().clock().set_time_scale(1);
    step(30);
    EXPECT_GT(roll->number(), Morvik::BigInteger(200));
    EXPECT_LT(roll->number(), Morvik::BigInteger(500));
    roll->SetTargetValue(Morvik::BigInteger(900), 5.0f);  // while rolling: only the target moves
    // About 30 frames of the 1 s roll are left, so 40 finish it. If the new 5 s counted, 40 frames
    // (0.67 s) would leave the number well short of 900.
    step(40);
    EXPECT_EQ(roll->number().ToString(), "900");
}

TEST_F(UIAnimationsTest, CounterPopsOnlyAfterAPositiveCount) {
    GameObject* node = make_node("Count", m_canvas, Rect(0, 0, 30, 30));
    node->add_component<engine::Text>();
    auto* counter = node->add_component<Morvik::TextCountChanger>();
    counter->SetCount(0, true);  // from -1: no pop
    EXPECT_FALSE(counter->popping());
    counter->SetCount(3, true);  // from 0: no pop
    EXPECT_FALSE(counter->popping());
    counter->SetCount(4, true);
    EXPECT_TRUE(counter->popping());
    EXPECT_EQ(node->get_component<engine::Text>()->text(), "4");
    step(40);  // 0.3 + 0.2 s
    EXPECT_FALSE(counter->popping());
    EXPECT_NEAR(node->transform().local_scale().x, 1.0f, 1e-4);
}

TEST_F(UIAnimationsTest, AlphaFadesAlongSiblingsAndIsWholeAlone) {
    GameObject* row = make_node("Row", m_canvas, Rect(0, 0, 100, 10));
    std::vector<Morvik::AlphaGradient*> fades;
    for (int i = 0; i < 5; ++i) {
        GameObject* c = GameObject::create_ui(std::to_string(i).insert(0, 1, 'C'), row);
        c->add_component<engine::Image>();
        fades.push_back(c->add_component<Morvik::AlphaGradient>());
    }
    // The values equal index / count with the index held to at least 1: the first child gets 1/5 =
    // 0.2 instead of 0, the last 4/5 = 0.8.
    const float expected[] = {0.2f, 0.2f, 0.4f, 0.6f, 0.8f};
    step();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(fades[i]->m_Target->color().a, expected[i], 1e-5) << i;

    GameObject* alone = GameObject::create_ui("Alone");
    alone->add_component<engine::Image>()->set_color(engine::Color(1, 0, 0, 0.3f));
    auto* lone = alone->add_component<Morvik::AlphaGradient>();
    step();
    EXPECT_FLOAT_EQ(lone->m_Target->color().a, 1.0f);
}

TEST_F(UIAnimationsTest, ProgressPlacesBeyondTheEndAndThePopReturns) {
    GameObject* target = make_node("T", m_canvas, Rect(0, 0, 10, 10));
    auto* setter = m_canvas->add_component<Morvik::ProgressPositionSetter>();
    setter->m_Target = engine::Ref<GameObject>(target);
    setter->m_EndLocalPosition = {100, 0, 0};
    // Progress is not clamped: 1.5 times the end position of 100 gives 150.
    setter->set_progress(1.5f);
    EXPECT_NEAR(target->transform().local_position().x, 150, 1e-4);

    // A start scale other than 1 shows that the pop works relative to it: the top is 2 * 1.2 =
    // 2.4, and the end is 2 again, not 1.
    target->transform().set_local_scale({2, 2, 1});
    Morvik::BubbleAnim::PlayPopAction(target->transform(), 0.5f);
    step(18);  // 0.3 s: at the top
    EXPECT_NEAR(target->transform().local_scale().x, 2.4f, 0.05f);
    step(20);
    EXPECT_NEAR(target->transform().local_scale().x, 2.0f, 1e-4);
}

TEST_F(UIAnimationsTest, ACloudLeavingItsRectangleComesBackFromAnEdge) {
    GameObject* node = make_node("Cloud", m_canvas, Rect(0, 0, 40, 20));
    // The node stays inactive until the fields are set, so the cloud starts with its rectangle and
    // speed in place.
    node->set_active(false);
    auto* cloud = node->add_component<Morvik::CloudAnim>();
    cloud->m_Rect = Rect(-200, -50, 400, 100);
    cloud->m_SpeedX = 80;
    node->set_active(true);
    step();  // the first frame starts it
    const bool left = cloud->currentSpeed() < 0;
    // Put it at the edge it heads for, just outside after the next frame.
    node->transform().set_local_position({left ? -199.9f : 199.9f, 0, 0});
    // At 80 units a second a frame covers about 1.3 units, more than the 0.1 left to the edge.
    step();
    const float x = node->transform().local_position().x;
    EXPECT_TRUE(x == -200 || x == 200) << x;
    // The speed is read again instead of using left, so the check holds whichever way the cloud
    // heads after its return.
    EXPECT_EQ(x == 200, cloud->currentSpeed() < 0) << "moving left it starts from the right edge";
}

}  // namespace
