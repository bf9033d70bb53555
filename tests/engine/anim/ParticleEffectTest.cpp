/*
 * Checks a particle effect's emission timeline through its particle counts, and its drawing by
 * comparing pixels. Effects come from a JSON template or from add_component with the settings
 * edited in place, and time reaches them through advance() or through the engine's own steps. The
 * drawing test freezes the clock, so that the seed and a single advance decide the picture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

class ParticleEffectTest : public testing_support::RuntimeTest {
protected:
    // The template names its component by a type string, so the types must be registered before
    // instantiate() runs.
    ParticleEffectTest() { engine::register_engine_components(); }
};

TEST_F(ParticleEffectTest, BurstThenRateUntilDurationThenFinishesOnceWhenTheLastParticleDies) {
    engine::GameObject* object = engine::Template::instantiate(nlohmann::json::parse(R"({
      "name": "Burst", "components": [{"type": "ParticleEffect", "duration": 0.5, "burst": 6, "rate": 10,
        "lifetime": [0.3, 0.3], "speed": [1, 1], "play_on_awake": false}]})"));
    ASSERT_NE(object, nullptr);
    auto* effect = object->get_component<engine::ParticleEffect>();
    int finished = 0;
    effect->set_on_finished([&] { ++finished; });
    step();
    EXPECT_FALSE(effect->is_playing());

    effect->play();
    EXPECT_EQ(effect->particle_count(), 6);
    effect->advance(0.2f);  // two more born, none dead yet
    EXPECT_EQ(effect->particle_count(), 8);
    effect->advance(0.2f);  // the burst dies at 0.3 s
    EXPECT_EQ(effect->particle_count(), 4);
    // Now at 0.6 s: a particle born as late as 0.5 s lives until 0.8 s, so the effect still plays
    // without emitting. The next advance, to 1.1 s, passes that.
    effect->advance(0.2f);  // emission ends at 0.5 s
    EXPECT_FALSE(effect->is_emitting());
    EXPECT_TRUE(effect->is_playing());
    effect->advance(0.5f);
    EXPECT_FALSE(effect->is_playing());
    EXPECT_EQ(finished, 1);
    effect->advance(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleEffectTest, PlaysOnAwakeAndAdvancesWithTheEngineClock) {
    engine::GameObject* object = engine::GameObject::create("Sparks");
    auto* effect = object->add_component<engine::ParticleEffect>();
    effect->settings().burst = 3;
    // Settings edited before the first step still count, as the burst of 3 shows. The last
    // particle is gone by 0.1 + 0.5 = 0.6 s, inside the 1 s advance.
    effect->settings().duration = 0.1f;
    effect->settings().lifetime = {0.5f, 0.5f};
    step();
    EXPECT_EQ(effect->particle_count(), 3);
    advance(1.0);
    EXPECT_FALSE(effect->is_playing());
}

class ParticleDrawTest : public render_test::HeadlessScene {};

TEST_F(ParticleDrawTest, SameSeedDrawsTheSameFrame) {
    m_runtime->manual_clock()->set_frame_step(0);  // the frames only draw
    auto frame_of = [this](std::uint32_t seed) {
        engine::GameObject* object = engine::GameObject::create("Sparks");
        auto* effect = object->add_component<engine::ParticleEffect>();
        effect->settings().burst = 20;
        effect->settings().start_color = engine::Color(1, 1, 0, 1);
        // Equal start and end colours keep a particle yellow at whatever age it is drawn.
        effect->settings().end_color = engine::Color(1, 1, 0, 1);
        effect->set_seed(seed);
        effect->play();
        effect->advance(0.3f);
        auto frame = draw_frame();
        // Removed at once, so that the next call draws its own effect alone.
        engine::GameObject::destroy_immediate(object);
        return frame;
    };
    const auto a = frame_of(7), b = frame_of(7), c = frame_of(8);
    int yellow = 0, differ = 0, replay_differs = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) ++replay_differs;
            if (render_test::near(a.pixel(x, y), {255, 255, 0, 255})) ++yellow;
            if (a.pixel(x, y) != c.pixel(x, y)) ++differ;
        }
    EXPECT_EQ(replay_differs, 0);
    // Guards the replay check, which two empty frames would also pass.
    EXPECT_GT(yellow, 100);
    EXPECT_GT(differ, 0);
}

}  // namespace
