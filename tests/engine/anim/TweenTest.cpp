/*
 * Tests tweens, which carry a value or an object's property to an end value over a number of
 * seconds. The tests start them through the shortcut functions, let the engine run whole frames,
 * and compare the values with what the ease predicts at that time. Loops, sequences, callbacks,
 * killing, time scale and destroyed targets are covered as well. Most callbacks capture locals by
 * reference, so the tweens have to be finished or left unstepped once a test body returns.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SpinTween.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

// Spends the zero-length first frame in the constructor. Otherwise run(0.5) would be 30 steps but
// just 29 frames of time, and the checks at exact end times would fail.
class TweenTest : public testing_support::RuntimeTest {
protected:
    TweenTest() { step(); /* the first frame has no length */ }
    // Steps whole 1/60 s frames until that much time has passed.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
};

// Each kind of tween lands on its end value at its end time, not before.
TEST_F(TweenTest, EveryKindReachesItsEndValueAtItsEndTime) {
    engine::GameObject* go = engine::GameObject::create("Mover");
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // The offset makes world and local coordinates of the child differ, so mixing them up would
    // show.
    parent->transform().set_position({100, 0, 0});
    engine::GameObject* child = engine::GameObject::create("Child", parent);
    engine::GameObject* ui = engine::GameObject::create_ui("Ui");
    auto* image = ui->add_component<engine::Image>();
    engine::GameObject* label = engine::GameObject::create_ui("Label");
    auto* text = label->add_component<engine::Text>();
    auto* group = ui->add_component<engine::CanvasGroup>();
    float f = 0;
    int n = 0;

    // Both parts are functions because the cases share objects: a tween has to start when its turn
    // comes, from the value the earlier cases left, and the end can be judged only after it has
    // run.
    struct Case {
        std::string name;
        std::function<engine::TweenPtr()> start;
        std::function<bool()> at_end;
    };
    const std::vector<Case> cases = {
        {"move_local",
         [&] {
             return tween::move_local(go->transform(), {10, 20, 0}, 1);
         },
         [&] { return go->transform().local_position() == Vec3(10, 20, 0); }},
        {"move_local y", [&] { return tween::move_local(go->transform(), tween::Axis::Y, 5, 1); },
         [&] { return go->transform().local_position().y == 5; }},
        {"move world",
         [&] {
             // With the parent at x = 100, world (150, 50, 0) must become local (50, 50, 0).
             return tween::move(child->transform(), {150, 50, 0}, 1);
         },
         [&] {
             return child->transform().position() == Vec3(150, 50, 0) &&
                    child->transform().local_position() == Vec3(50, 50, 0);
         }},
        {"move world x", [&] { return tween::move(child->transform(), tween::Axis::X, 90, 1); },
         [&] { return child->transform().position().x == 90; }},
        {"scale", [&] { return tween::scale(go->transform(), 2.0f, 1); },
         [&] { return go->transform().local_scale() == Vec3(2, 2, 2); }},
        {"rotate_by", [&] { return tween::rotate_by(go->transform(), 450, 1); },
         [&] { return go->transform().local_rotation() == 450; }},
        {"colour",
         [&] {
             // This leaves alpha at 1, which gives the image fade that follows a way to go down to
             // 0.
             return tween::color(*image, {1, 0, 0, 1}, 1);
         },
         [&] { return image->color() == engine::Color(1, 0, 0, 1); }},
        {"image alpha", [&] { return tween::fade(*image, 0, 1); }, [&] { return image->color().a == 0; }},
        {"text alpha", [&] { return tween::fade(*text, 0.25f, 1); }, [&] { return text->color().a == 0.25f; }},
        {"group alpha", [&] { return tween::fade(*group, 0, 1); }, [&] { return group->alpha() == 0; }},
        {"float", [&] { return tween::value(0.0f, 3.0f, 1, [&](float v) { f = v; }); }, [&] { return f == 3.0f; }},
        {"int", [&] { return tween::value(0, 7, 1, [&](int v) { n = v; }); }, [&] { return n == 7; }},
    };
    for (const Case& c : cases) {
        engine::TweenPtr t = c.start();
        // In-out cubic is at exactly half its value at half time, so the end cannot be reached
        // early. The end checks compare with ==, so the last frame must set the end value itself
        // and not a sum of small steps.
        t->set_ease(Ease::InOutCubic);
        run(0.5);
        EXPECT_FALSE(t->is_complete()) << c.name;
        EXPECT_FALSE(c.at_end()) << c.name;
        run(0.5);
        EXPECT_TRUE(t->is_complete()) << c.name;
        EXPECT_TRUE(c.at_end()) << c.name;
    }
}

TEST_F(TweenTest, RotateByPastAFullTurnGoesTheLongWay) {
    engine::GameObject* go = engine::GameObject::create("Wheel");
    // 720 degrees ends in the same direction as 0, so a tween that took the shortest way would not
    // move at all. The rotation is also read back unwrapped, as 540.
    tween::rotate_by(go->transform(), 720, 1)->set_ease(Ease::Linear);
    run(0.25);
    EXPECT_NEAR(go->transform().local_rotation(), 180, 1);
    run(0.5);
    EXPECT_NEAR(go->transform().local_rotation(), 540, 1);
}

// An absolute angle past a full turn is reached through every degree from
// the current one, eased in and out, with the completion called once at the end.
TEST_F(TweenTest, RotateToAnAbsoluteAngleEasesInAndOutAndCompletesOnce) {
    engine::GameObject* go = engine::GameObject::create("Disc");
    go->transform().set_local_rotation(90);
    int completed = 0;
    // The way is 1665 - 90 = 1575 degrees, more than four turns.
    tween::rotate_to(go->transform(), 1665, 3.5f)->set_ease(Ease::InOutCubic).on_complete([&] { ++completed; });
    run(0.35);  // a tenth of the way: cubic in-out has covered 0.4 % of the turn
    // Cubic in-out gives 4 * 0.1^3 = 0.004 at a tenth of the time, about 6.3 degrees.
    EXPECT_NEAR(go->transform().local_rotation(), 90 + 0.004 * 1575, 2);
    run(1.4);  // half way in time is half way in angle
    EXPECT_NEAR(go->transform().local_rotation(), 90 + 0.5 * 1575, 2);
    EXPECT_EQ(completed, 0);
    run(1.75);
    EXPECT_FLOAT_EQ(go->transform().local_rotation(), 1665);
    EXPECT_EQ(completed, 1);
    // Extra frames after the end would expose a second completion call.
    run(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndReadByName) {
    // Covers the eases by number from 0 to InOutBounce, so one placed after it in the enum would
    // not be tested here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::evaluate_ease(ease, 0), 0) << engine::ease_name(ease);
        EXPECT_EQ(engine::evaluate_ease(ease, 1), 1) << engine::ease_name(ease);
        // Name and value must convert both ways, since eases can be read from text.
        EXPECT_EQ(engine::ease_from_name(engine::ease_name(ease)), ease);
    }
    EXPECT_FALSE(engine::ease_from_name("Wobbly"));
    // In-quad is t squared, so 0.25 at one half; out-quad is its mirror, 1 - 0.25 = 0.75. In-sine
    // is 1 - cos(45 degrees), about 0.2929.
    EXPECT_FLOAT_EQ(engine::evaluate_ease(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::evaluate_ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(engine::evaluate_ease(Ease::InSine, 0.5f), 0.2929f, 1e-3);
    // Out-elastic overshoots, more with a larger amplitude, and settles at 1.
    float peak_small = 0, peak_large = 0;
    // Samples the curve in steps of 0.01 to find its peak; the two runs differ in amplitude alone,
    // 1 against 2.
    for (float t = 0; t < 1; t += 0.01f) {
        peak_small = std::max(peak_small, engine::evaluate_ease(Ease::OutElastic, t, 1, 0.3f));
        peak_large = std::max(peak_large, engine::evaluate_ease(Ease::OutElastic, t, 2, 0.3f));
    }
    EXPECT_GT(peak_small, 1.1f);
    EXPECT_GT(peak_large, peak_small);
    EXPECT_GT(engine::evaluate_ease(Ease::OutBack, 0.7f), 1.0f);
}

// The manager's default ease reaches the tweens made after it changes,
// and never one that chose its own ease.
TEST_F(TweenTest, DefaultEaseAppliesToTweensThatSetNone) {
    engine::TweenManager& tweens = runtime().service<engine::TweenManager>();
    EXPECT_EQ(tweens.default_ease(), Ease::OutQuad);
    float before = 0, plain = 0, own = 0;
    tween::value(0.0f, 1.0f, 1.0f, [&](float v) { before = v; });
    tweens.set_default_ease(Ease::Linear);
    tween::value(0.0f, 1.0f, 1.0f, [&](float v) { plain = v; });
    tween::value(0.0f, 1.0f, 1.0f, [&](float v) { own = v; })->set_ease(Ease::InQuad);
    run(0.5);
    // At half time the three eases are told apart by value: out-quad 0.75, linear 0.5, in-quad
    // 0.25. The first tween keeps out-quad because it was made before the default changed.
    EXPECT_NEAR(before, 0.75f, 0.02f);
    EXPECT_NEAR(plain, 0.5f, 0.02f);
    EXPECT_NEAR(own, 0.25f, 0.02f);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheFirstStartAndYoyoComesBack) {
    float restart = 0, yoyo = 0;
    int steps = 0, completes = 0;
    tween::value(0.0f, 1.0f, 1, [&](float v) { restart = v; })
        ->set_ease(Ease::Linear)
        .set_loops(3, engine::LoopType::Restart)
        .on_step_complete([&] { ++steps; })
        .on_complete([&] { ++completes; });
    auto y = tween::value(0.0f, 1.0f, 1, [&](float v) { yoyo = v; });
    y->set_ease(Ease::Linear).set_loops(2, engine::LoopType::Yoyo);
    // At 1.5 s both are halfway through their second pass, one going up again and the other coming
    // down, and one pass has been finished.
    run(1.5);
    EXPECT_NEAR(restart, 0.5f, 0.02f);
    EXPECT_NEAR(yoyo, 0.5f, 0.02f);
    EXPECT_EQ(steps, 1);
    run(0.25);
    EXPECT_NEAR(yoyo, 0.25f, 0.02f);  // on its way back
    // Now at 3 s. The last pass counts as a step too, which makes three steps but one completion.
    // The yoyo ended at 2 s, on its start value, because an even number of passes brings it back.
    run(1.25);
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    engine::GameObject* go = engine::GameObject::create("Pulse");
    auto t = tween::scale(go->transform(), 2.0f, 0.5f);
    // A count of -1 loops without end; the 10 s below cover twenty passes of 0.5 s.
    t->set_loops(-1, engine::LoopType::Yoyo);
    run(10);
    EXPECT_TRUE(t->is_active());
    // The tween was started on the transform but is found by its game object. Killing it does not
    // count as completing it.
    EXPECT_EQ(tween::kill(go), 1);
    EXPECT_TRUE(t->is_killed());
    EXPECT_FALSE(t->is_complete());
    EXPECT_EQ(tween::playing_count(), 0);
}

TEST_F(TweenTest, SequencePlaysAppendJoinIntervalAndDelayInOrder) {
    std::vector<std::string> order;
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* b = engine::GameObject::create("B");
    auto s = tween::sequence();
    // The chained setters return a reference, while append() takes a shared pointer;
    // shared_from_this() gets one that shares the existing ownership.
    s->append(tween::move_local(a->transform(), {10, 0, 0}, 0.5f)
                  ->on_complete([&] { order.push_back("a moved"); })
                  .shared_from_this());
    // join() starts this tween together with the one appended before it. At 0.25 s it ends first,
    // so it does not lengthen the sequence.
    s->join(tween::scale(a->transform(), 3.0f, 0.25f)
                ->on_complete([&] { order.push_back("a scaled"); })
                .shared_from_this());
    s->append_interval(0.5f);
    s->append_callback([&] { order.push_back("callback"); });
    auto late = tween::move_local(b->transform(), {0, 10, 0}, 0.5f);
    // The delay is part of the sequence's time: b's slot opens at 1 s, but it starts moving, and
    // calls on_start, at 1.25 s.
    late->set_delay(0.25f).on_start([&] { order.push_back("b started"); }).on_complete([&] {
        order.push_back("b moved");
    });
    s->append(late);
    s->on_complete([&] { order.push_back("done"); });
    // 0.5 for the move, 0.5 for the interval, 0.25 for the delay and 0.5 for the second move; the
    // joined scale and the callback add nothing.
    EXPECT_FLOAT_EQ(s->duration(), 1.75f);
    run(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"a scaled"}));
    run(0.9);  // 1.2 s: past the interval and the callback, inside b's delay
    EXPECT_EQ(order, (std::vector<std::string>{"a scaled", "a moved", "callback"}));
    EXPECT_EQ(b->transform().local_position(), Vec3(0, 0, 0));
    // Reaches 1.8 s, just past the end, so the sequence's own completion comes last.
    run(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"a scaled", "a moved", "callback", "b started", "b moved", "done"}));
    EXPECT_EQ(a->transform().local_position(), Vec3(10, 0, 0));
    EXPECT_EQ(b->transform().local_position(), Vec3(0, 10, 0));
    EXPECT_EQ(tween::playing_count(), 0);
}

TEST_F(TweenTest, RestartingSequencePutsItsChildrenBackAtTheStart) {
    engine::GameObject* go = engine::GameObject::create("Pulse");
    auto s = tween::sequence();
    s->append(tween::scale(go->transform(), 1.2f, 0.5f)->set_ease(Ease::InSine).shared_from_this());
    // This tween must read its start value when its turn comes. The scale is still 1 while the
    // sequence is being built, so a value taken here would give a tween from 1 to 1.
    s->append(tween::scale(go->transform(), 1.0f, 0.5f)->set_ease(Ease::OutSine).shared_from_this());
    s->set_loops(-1);
    run(0.5);
    EXPECT_NEAR(go->transform().local_scale().x, 1.2f, 0.01f);
    run(0.5);
    EXPECT_NEAR(go->transform().local_scale().x, 1.0f, 0.01f);
    // A quarter second into the second pass the first child is growing again, with in-sine at
    // about 1.06. A scale stuck at either end would mean that the children were not rewound.
    run(0.25);
    const float rising = go->transform().local_scale().x;
    EXPECT_GT(rising, 1.0f);
    EXPECT_LT(rising, 1.2f);
    run(0.25);
    EXPECT_NEAR(go->transform().local_scale().x, 1.2f, 0.01f);
    // The loop is endless, so it has to be stopped by hand.
    s->kill();
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    float a = 0, b = 0;
    int completes = 0, kills = 0;
    auto ta = tween::value(0.0f, 1.0f, 1, [&](float v) { a = v; });
    ta->set_ease(Ease::Linear).on_complete([&] { ++completes; }).on_kill([&] { ++kills; });
    auto tb = tween::value(0.0f, 1.0f, 1, [&](float v) { b = v; });
    tb->set_ease(Ease::Linear).on_complete([&] { ++completes; });
    run(0.5);
    ta->kill();
    // Passing true jumps to the end value and counts as a completion; the plain kill leaves the
    // value near 0.5 and calls only on_kill.
    tb->kill(true);
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(ta->is_complete());
    EXPECT_TRUE(tb->is_complete());
    // The killed tween must hold its value while time goes on.
    run(1);
    EXPECT_NEAR(a, 0.5f, 0.02f);
}

TEST_F(TweenTest, KillByTargetLeavesOtherObjectsRunning) {
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* b = engine::GameObject::create("B");
    tween::move_local(a->transform(), {1, 0, 0}, 1);
    tween::scale(a->transform(), 2.0f, 1);
    auto other = tween::move_local(b->transform(), {1, 0, 0}, 1);
    run(0.5);
    // Both tweens on A are counted and brought to their end values, while B's tween keeps running.
    EXPECT_EQ(tween::kill(a, true), 2);
    EXPECT_EQ(a->transform().local_position(), Vec3(1, 0, 0));
    EXPECT_EQ(a->transform().local_scale(), Vec3(2, 2, 2));
    EXPECT_TRUE(other->is_active());
    EXPECT_EQ(tween::playing_count(), 1);
}

TEST_F(TweenTest, ScaledTimeStopsWithTheGameAndRealTimeDoesNot) {
    float scaled = 0, real = 0;
    tween::value(0.0f, 1.0f, 1, [&](float v) { scaled = v; })->set_ease(Ease::Linear);
    tween::value(0.0f, 1.0f, 1, [&](float v) { real = v; })->set_ease(Ease::Linear).set_real_time(true);
    // A time scale of 0 stands for a paused game: frames still pass, but scaled tweens get no time
    // from them.
    runtime().clock().set_time_scale(0);
    run(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 0.02f);
    runtime().clock().set_time_scale(2);
    // At double speed 0.25 s moves the scaled tween by 0.5, while the real-time one goes from 0.5
    // to 0.75.
    run(0.25);
    EXPECT_NEAR(scaled, 0.5f, 0.02f);
    EXPECT_NEAR(real, 0.75f, 0.02f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    engine::GameObject* go = engine::GameObject::create("Gone");
    int calls = 0;
    auto t = tween::move_local(go->transform(), {5, 0, 0}, 1);
    // Both callbacks raise the same counter, so either one firing after the destruction would be
    // noticed.
    t->on_update([&] { ++calls; }).on_complete([&] { ++calls; });
    run(0.25);
    const int before = calls;
    engine::GameObject::destroy(go);
    run(1);
    EXPECT_EQ(calls, before);
    // A destroyed target ends the tween as killed, and the log must stay free of errors.
    EXPECT_TRUE(t->is_killed());
    EXPECT_EQ(tween::playing_count(), 0);
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float second = 0;
    // Lives outside the callback so that the tween made there can be examined afterwards.
    engine::TweenPtr chained;
    auto first = tween::delay(0.5f);
    first->on_complete([&] {
        chained = tween::value(0.0f, 1.0f, 0.5f, [&](float v) { second = v; });
        chained->set_ease(Ease::Linear);
    });
    auto self_killing = tween::value(0.0f, 1.0f, 1, [](float) {});
    // Captured by reference on purpose: a copy of the pointer held in the tween's own callback
    // would keep the tween alive through itself.
    self_killing->on_update([&] { self_killing->kill(); });
    run(0.5);
    ASSERT_TRUE(chained);
    EXPECT_EQ(second, 0.0f);  // starts advancing from the next step
    // These 30 frames are the chained tween's full 0.5 s, so it lands exactly on 1.
    run(0.5);
    EXPECT_EQ(second, 1.0f);
    EXPECT_TRUE(self_killing->is_killed());
}

// An endless turn adds up: it never jumps back to its start, whatever the frames.
TEST_F(TweenTest, ASpinAddsEveryTurnToTheLastAndNeverEnds) {
    engine::GameObject* glow = engine::GameObject::create("Glow");
    glow->transform().set_local_rotation(30);
    // One turn of -360 degrees takes 5 s, so 2.5 s gives -180 on top of the initial 30.
    auto spin = tween::spin_by(glow->transform(), -360, 5);
    run(2.5);
    EXPECT_NEAR(glow->transform().local_rotation(), 30 - 180, 1);
    run(5);
    // After 7.5 s it has made one and a half turns; turns() counts the whole ones.
    EXPECT_NEAR(glow->transform().local_rotation(), 30 - 540, 1);
    EXPECT_EQ(spin->turns(), 1);
    // The time counts from the start of the spin and not from now: 42.5 / 5 = 8.5 turns, or 30 -
    // 3060 = -3030 degrees.
    spin->goto_time(42.5);  // far ahead at once
    EXPECT_NEAR(glow->transform().local_rotation(), 30 - 360 * 8.5, 0.5);
    EXPECT_TRUE(spin->is_active());
    EXPECT_EQ(tween::kill(glow), 1);
    // Read after the kill, to show that later frames leave the angle where it stopped.
    const float stopped = glow->transform().local_rotation();
    run(1);
    EXPECT_FLOAT_EQ(glow->transform().local_rotation(), stopped);
}

}  // namespace
