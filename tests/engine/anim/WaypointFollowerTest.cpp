#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/anim/CameraShaker.h"
#include "engine/anim/WaypointFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vec3;
using engine::WaypointFollower;

class WaypointFollowerTest : public testing_support::RuntimeTest {
protected:
    WaypointFollowerTest() {
        engine::register_engine_components();
        step();  // the first frame has no length
    }
    // A follower under a moved parent, on an L-shaped path of 60 + 30 units.
    WaypointFollower* MakeFollower(float speed = 60) {
        engine::GameObject* parent = engine::GameObject::create("Path");
        parent->transform().set_position({1000, 1000, 0});
        engine::GameObject* go = engine::GameObject::create("Mover", parent);
        auto* follower = go->add_component<WaypointFollower>();
        follower->set_points({{0, 0, 0}, {60, 0, 0}, {60, 30, 0}});
        follower->set_speed(speed);
        follower->point_reached().add_listener([this](int i) { events.push_back("point " + std::to_string(i)); });
        follower->finished().add_listener([this] { events.push_back("finished"); });
        return follower;
    }
    static Vec3 At(WaypointFollower* f) { return f->transform().local_position(); }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
    std::vector<std::string> events;
};

// One way along the path: every point is reached when its distance has been
// covered, the end raises finished once and leaves the follower paused there.
TEST_F(WaypointFollowerTest, OneWayTripReachesEachPointInTimeAndPausesAtTheEnd) {
    WaypointFollower* f = MakeFollower();
    f->restart();
    EXPECT_EQ(At(f), Vec3(0, 0, 0)) << "local to the parent";
    EXPECT_EQ(f->transform().position(), Vec3(1000, 1000, 0));
    advance(0.5);
    ExpectNear(At(f), {30, 0, 0});
    EXPECT_TRUE(events.empty());
    advance(0.5);
    ExpectNear(At(f), {60, 0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"point 1"});
    advance(0.25);
    ExpectNear(At(f), {60, 15, 0});
    EXPECT_FALSE(f->is_paused());
    advance(0.3);
    EXPECT_EQ(At(f), Vec3(60, 30, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"point 1", "point 2", "finished"}));
    EXPECT_TRUE(f->is_paused());
    EXPECT_EQ(f->target_index(), 3);
    f->resume();
    advance(1);
    EXPECT_EQ(At(f), Vec3(60, 30, 0)) << "a finished one-way trip stays at its end";
    EXPECT_EQ(events.size(), 3u);
}

// Pause holds the object where it is, resume goes on from there, restart
// goes back to the path's start and keeps the paused flag.
TEST_F(WaypointFollowerTest, PauseResumeAndRestart) {
    WaypointFollower* f = MakeFollower();
    f->restart();
    advance(0.5);
    f->pause();
    EXPECT_TRUE(f->is_paused());
    advance(2);
    ExpectNear(At(f), {30, 0, 0});
    f->resume();
    advance(0.5);
    ExpectNear(At(f), {60, 0, 0});

    f->pause();
    f->restart();
    EXPECT_EQ(At(f), Vec3(0, 0, 0));
    EXPECT_TRUE(f->is_paused());
    EXPECT_EQ(f->target_index(), 1);
    advance(1);
    EXPECT_EQ(At(f), Vec3(0, 0, 0));
    f->resume();
    advance(0.5);
    ExpectNear(At(f), {30, 0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"point 1"}) << "restart raises nothing itself";
}

// A fast step passes several points in one frame and raises each; a
// listener that pauses stops the follower on that point, in that frame.
TEST_F(WaypointFollowerTest, SeveralPointsInOneStepAndAListenerThatPauses) {
    WaypointFollower* f = MakeFollower(60 * 100);
    f->restart();
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"point 1", "point 2", "finished"}));
    EXPECT_EQ(At(f), Vec3(60, 30, 0));

    events.clear();
    f->point_reached().add_listener([f](int i) {
        if (i == 1) f->pause();
    });
    f->restart();
    f->resume();
    step();
    EXPECT_EQ(events, std::vector<std::string>{"point 1"});
    EXPECT_EQ(At(f), Vec3(60, 0, 0));
    EXPECT_TRUE(f->is_paused());
}

// A looping follower heads for the first point again after the last one,
// raising finished at each lap and never pausing; an unstarted follower
// first walks to point 0 from where it stands.
TEST_F(WaypointFollowerTest, LoopAndFirstHeadingForPointZero) {
    WaypointFollower* f = MakeFollower();
    f->set_loop(true);
    f->transform().set_local_position({-60, 0, 0});
    advance(1);
    ExpectNear(At(f), {0, 0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"point 0"});
    advance(1.5);  // 90 units to the end
    advance(0.5);  // 30 of the 67 units back to the start
    EXPECT_FALSE(f->is_paused());
    EXPECT_EQ(events, (std::vector<std::string>{"point 0", "point 1", "point 2", "finished"}));
    EXPECT_EQ(f->target_index(), 0);
    EXPECT_LT(At(f).y, 30.0f);

    // A path of equal points that loops cannot hold the frame.
    f->set_points({{5, 5, 0}, {5, 5, 0}});
    f->transform().set_local_position({5, 5, 0});
    step();
    EXPECT_EQ(At(f).x, 5);
}

TEST_F(WaypointFollowerTest, TemplateFieldsAndEdgeInputs) {
    engine::GameObject* go = engine::Template::instantiate(nlohmann::json::parse(R"({
        "name": "Boat", "components": [{"type": "WaypointFollower", "points": [[0, 0], [10, 0]],
        "speed": 5, "loop": true, "startPaused": true}]})"));
    ASSERT_NE(go, nullptr);
    auto* f = go->get_component<WaypointFollower>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->points().size(), 2u);
    EXPECT_EQ(f->speed(), 5);
    EXPECT_TRUE(f->loop());
    EXPECT_TRUE(f->is_paused());

    // No points, a zero speed, a one-point path: nothing moves, nothing is raised.
    auto* empty = engine::GameObject::create("Empty")->add_component<WaypointFollower>();
    empty->set_points({});
    empty->restart();
    WaypointFollower* still = MakeFollower(0);
    WaypointFollower* single = MakeFollower();
    single->set_points({{7, 7, 0}});
    single->restart();
    advance(1);
    EXPECT_EQ(At(empty), Vec3(0, 0, 0));
    EXPECT_EQ(At(still), Vec3(0, 0, 0));
    EXPECT_EQ(At(single), Vec3(7, 7, 0));
    EXPECT_TRUE(events.empty());
}

class CameraShakerTest : public WaypointFollowerTest {};

// Found below a camera rig; idle it leaves the object alone, a one-off shake
// moves it and puts it back at rest when it has faded out, and a sustained
// shake runs until told to fade out.
TEST_F(CameraShakerTest, FoundBelowTheRigAndRestoresItsRestingPlace) {
    engine::GameObject* rig = engine::Template::instantiate(nlohmann::json::parse(R"({
        "name": "Rig", "children": [{"name": "Cam", "position": [0, 0, -10],
        "components": [{"type": "CameraShaker", "defaultPosInfluence": [0.5, 0.5, 0]}]}]})"));
    ASSERT_NE(rig, nullptr);
    auto* shaker = rig->get_component_in_children<engine::CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    engine::Transform& cam = shaker->transform();

    step(5);
    cam.set_local_position({1, 2, -10});  // someone else moves it: an idle shaker keeps out of the way
    step(5);
    EXPECT_EQ(cam.local_position(), Vec3(1, 2, -10));

    engine::CameraShakeInstance* once = shaker->shake_once(2, 10, 0.2f, 0.3f);
    EXPECT_EQ(once->position_influence, Vec3(0.5f, 0.5f, 0));
    float farthest = 0;
    for (int i = 0; i < 20; ++i) {
        step();
        const Vec3 d = cam.local_position() - Vec3(1, 2, -10);
        farthest = std::max(farthest, std::hypot(d.x, d.y));
        EXPECT_LE(std::abs(d.x), 1.0f + 1e-4f) << "magnitude 2 x influence 0.5";
    }
    EXPECT_GT(farthest, 0.01f);
    advance(1);
    EXPECT_TRUE(shaker->shakes().empty()) << "a one-off shake goes when it has faded out";
    EXPECT_EQ(cam.local_position(), Vec3(1, 2, -10));

    engine::CameraShakeInstance* held = shaker->start_shake(1, 5, 0.1f);
    advance(2);
    EXPECT_EQ(held->state(), engine::CameraShakeInstance::State::Sustained);
    EXPECT_EQ(held->fade(), 1);
    held->start_fade_out(0.2f);
    advance(0.5);
    EXPECT_EQ(held->state(), engine::CameraShakeInstance::State::Inactive);
    EXPECT_EQ(shaker->shakes().size(), 1u) << "a sustained shake is kept for a later fade-in";
    EXPECT_EQ(cam.local_position(), Vec3(1, 2, -10));
    held->start_fade_in(0);
    step(2);
    EXPECT_NE(held->state(), engine::CameraShakeInstance::State::Inactive);
}

}  // namespace
