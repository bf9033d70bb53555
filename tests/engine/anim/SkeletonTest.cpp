/*
 * Exercises skeletal animation from JSON data to pixels. SkeletonData holds the bones, slots and
 * timelines; AnimationState keeps the time and queue of each track, and apply() writes the
 * resulting pose into a Skeleton. update() moves time and raises completions, so a pose is current
 * only after apply() follows it. The last test runs the same data through the SkeletonAnimation
 * component, which is driven by engine frames and drawn.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/image/Sprite.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonData;
using engine::TrackEntry;

// Two animations with different traits: "sway" states its duration and returns to its first value,
// while "pop" states none and so lasts until its last key at 0.4 s. "pop" also swaps which of the
// two slots is visible, with a single key at time 0.
const char* kCrop = R"({
  "asset": "SkeletonData", "name": "carrot",
  "bones": [{"name": "root"}, {"name": "leaf", "parent": "root", "y": 0.5}],
  "slots": [{"name": "sprout", "bone": "leaf"}, {"name": "ripe", "bone": "leaf", "visible": false}],
  "animations": {
    "sway": {"duration": 1, "bones": {"leaf": {"rotate": [[0, 0], [0.5, 10], [1, 0]]}}},
    "pop": {"bones": {"leaf": {"scale": [[0, 1, 1], [0.4, 2, 1]], "translate": [[0, 0, 0.5], [0.4, 1, 0.5]]}},
            "slots": {"ripe": {"visible": [[0, 1]]}, "sprout": {"visible": [[0, 0]]}}}
  }
})";

// The empty last argument means no image loader, which is enough for tests that read poses and
// events.
std::shared_ptr<SkeletonData> crop() { return SkeletonData::from_json("carrot", nlohmann::json::parse(kCrop), {}); }

class SkeletonTest : public testing_support::RuntimeTest {};

TEST_F(SkeletonTest, AnimationPosesBonesAndSlotsOverTheSetUpPose) {
    auto data = crop();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    AnimationState state(data);
    ASSERT_NE(state.set_animation(0, "sway", true), nullptr);
    state.update(0.25f);
    state.apply(skeleton);
    // 0.25 s lies halfway between the keys at 0 s (0 degrees) and 0.5 s (10 degrees), hence 5.
    EXPECT_NEAR(skeleton.bones()[1].rotation, 5, 1e-4);
    // The child follows its parent's offset.
    EXPECT_NEAR(skeleton.bones()[1].world.ty, 0.5f, 1e-4);
    EXPECT_TRUE(skeleton.slots()[0].visible);
    EXPECT_FALSE(skeleton.slots()[1].visible);

    // A new animation starts from the set-up pose: sway's rotation is gone.
    state.set_animation(0, "pop", false);
    state.update(0.2f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.bones()[1].rotation, 0, 1e-4);
    // 0.2 s is half of pop's 0.4 s: scale goes from 1 to 2 and gives 1.5, and the x offset goes
    // from 0 to 1 and gives 0.5.
    EXPECT_NEAR(skeleton.bones()[1].scale.x, 1.5f, 1e-4);
    EXPECT_NEAR(skeleton.bones()[1].world.tx, 0.5f, 1e-4);
    EXPECT_FALSE(skeleton.slots()[0].visible);
    EXPECT_TRUE(skeleton.slots()[1].visible);
    // Past its end a non-looping animation holds its last pose.
    state.update(5);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.bones()[1].scale.x, 2, 1e-4);
}

TEST_F(SkeletonTest, CompletionFiresPerLoopOnceWithoutLoopAndQueuedEntriesFollow) {
    auto data = crop();
    AnimationState state(data);
    std::vector<std::string> heard;
    state.add_complete_listener([&](const TrackEntry& entry) { heard.push_back(entry.animation_name()); });

    state.set_animation(0, "sway", true);
    state.update(0.9f);
    EXPECT_TRUE(heard.empty());
    state.update(1.2f);  // crosses 1 s and 2 s in one step
    EXPECT_EQ(heard, (std::vector<std::string>{"sway", "sway"}));

    heard.clear();
    state.set_animation(0, "pop", false);
    // A delay of 0 queues sway right behind pop's end.
    state.add_animation(0, "sway", false, 0);
    state.update(0.3f);
    EXPECT_TRUE(heard.empty());
    state.update(0.2f);  // pop ends at 0.4 s; sway starts with the 0.1 s left over
    EXPECT_EQ(heard, (std::vector<std::string>{"pop"}));
    ASSERT_NE(state.current(0), nullptr);
    EXPECT_EQ(state.current(0)->animation_name(), "sway");
    EXPECT_NEAR(state.current(0)->track_time(), 0.1f, 1e-4);
    // Far beyond sway's 1 s, yet an entry without looping reports its end a single time.
    state.update(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"pop", "sway"}));

    // An empty track waits out a positive delay.
    heard.clear();
    state.clear_tracks();
    state.add_animation(0, "pop", false, 0.5f);
    state.update(0.3f);
    EXPECT_EQ(state.current(0), nullptr);
    // 0.6 s have passed since the entry was queued; the 0.5 s delay uses up most of it and the
    // rest becomes track time.
    state.update(0.3f);
    ASSERT_NE(state.current(0), nullptr);
    EXPECT_NEAR(state.current(0)->track_time(), 0.1f, 1e-4);
}

TEST_F(SkeletonTest, ListenerThatRemovesItselfOrReplacesTheEntryIsSafe) {
    auto data = crop();
    AnimationState state(data);
    int first = 0, second = 0;
    // Declared ahead of the lambda, which captures it by reference and reads the value that
    // add_complete_listener returns later.
    int id = 0;
    id = state.add_complete_listener([&](const TrackEntry&) {
        ++first;
        state.remove_complete_listener(id);
        state.set_animation(0, "pop", false);
    });
    state.add_complete_listener([&](const TrackEntry&) { ++second; });
    state.set_animation(0, "sway", true);
    state.update(3.5f);  // three loops due, but the first completion replaces the entry
    EXPECT_EQ(first, 1);
    // The second listener still hears the completion during which the first one left the list and
    // replaced the entry. The other two due loops of sway are dropped, and pop does not complete
    // within this update.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(state.complete_listener_count(), 1);
    EXPECT_EQ(state.current(0)->animation_name(), "pop");
}

TEST_F(SkeletonTest, MalformedDataAndUnknownNamesAreRefusedWithALog) {
    // Each text breaks one rule: no bones at all, a parent listed after its child, a slot on an
    // unknown bone, a timeline without keys, an unknown timeline kind, and key times that run
    // backwards.
    const char* bad[] = {
        R"({"bones": []})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": []}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"twist": [[0, 1]]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}}})",
    };
    for (const char* text : bad) {
        // Cleared for each text, so an error logged for one cannot satisfy the check of the next.
        m_log.clear();
        EXPECT_EQ(SkeletonData::from_json("bad", nlohmann::json::parse(text), {}), nullptr) << text;
        EXPECT_GE(m_log.errors(), 1) << text;
    }
    AnimationState state(crop());
    m_log.clear();
    // An unknown animation name gives a null entry, so callers must check before using the result.
    EXPECT_EQ(state.set_animation(0, "dance", true), nullptr);
    EXPECT_EQ(m_log.count("Animation not found: dance"), 1);
}

class SkeletonDrawTest : public render_test::HeadlessScene {};

TEST_F(SkeletonDrawTest, ComponentAdvancesOnTheClockAndDrawsItsVisibleSlots) {
    engine::register_engine_components();
    const auto png = m_dir.path() / "red.png";
    render_test::write_png(png, 20, 20, [](int, int) { return render_test::Rgba{255, 0, 0, 255}; });
    auto json = nlohmann::json::parse(kCrop);
    // The shared data has no images, so the sprout gets one here; "ripe" stays without.
    json["slots"][0]["image"] = "red.png";
    // The loader ignores the requested name and returns the red square at the scale it is given.
    auto data = SkeletonData::from_json("carrot", json,
                                        [&](const std::string&, float ppu) { return engine::Sprite::load(png, ppu); });
    ASSERT_NE(data, nullptr);

    engine::GameObject* object = engine::GameObject::create("Crop");
    auto* anim = object->add_component<engine::SkeletonAnimation>();
    anim->set_skeleton_data(data);
    ASSERT_NE(anim->state(), nullptr);
    anim->state()->set_animation(0, "pop", false);
    int done = 0;
    anim->state()->add_complete_listener([&](const TrackEntry&) { ++done; });

    // The sprout slot hangs 0.5 units above the origin, its image standing on it.
    auto frame = draw_frame();
    EXPECT_FALSE(render_test::near(frame.pixel(100, 45), render_test::Rgba{255, 0, 0, 255}));
    // pop hides the sprout at once; with the manual clock at rest nothing completes.
    EXPECT_EQ(done, 0);
    // The clock moves before the step, so that the frame sees the new time. Thirty frames make 0.5
    // s, past pop's end at 0.4 s.
    for (int i = 0; i < 30; ++i) m_runtime->manual_clock()->advance(1.0 / 60.0), m_runtime->step_frame();
    EXPECT_EQ(done, 1);

    // sway has no visibility keys, so the sprout shows again as in the set-up pose.
    anim->state()->set_animation(0, "sway", true);
    frame = draw_frame();
    EXPECT_TRUE(render_test::near(frame.pixel(100, 45), render_test::Rgba{255, 0, 0, 255}))
        << render_test::show(frame.pixel(100, 45));
    // A second sample off the image shows that the red is the slot's square and not a filled
    // frame.
    EXPECT_TRUE(render_test::near(frame.pixel(100, 70), render_test::kBackground));
}

}  // namespace
