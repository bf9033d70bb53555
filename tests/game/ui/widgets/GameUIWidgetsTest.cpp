// The game's UI widgets: sprite lookup, button behaviours, tween presets,
// frame animations, effect lifetimes, pooled objects, colours and red points.
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "game/core/ports/GameplayControl.h"
#include "game/ui/widgets/Anim.h"
#include "game/ui/widgets/ButtonWidgets.h"
#include "game/ui/widgets/FrameAnims.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/ParticleCtrller.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/RedPointChecker.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// These tests build single widgets on bare objects, without a panel around them, and step or
// advance the runtime to watch what each one does over time. Most set the object inactive, add the
// component and fill in its fields, then activate it, because the widget reads those fields as it
// wakes. The effect tests add an object pool and a fake particle emitter, so that the end of an
// effect can be timed and its particles stopped by hand. Sprites come from the shipped atlas
// through a shared handler, which the fixture clears around each test. The colour and red-point
// tests need no runtime and stand alone.
class WidgetsTest : public testing_support::RuntimeTest {
protected:
    WidgetsTest() {
        RegisterGameUIComponents();
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        // The handler is a singleton that outlives the fixture, so it is cleared here and again in
        // the destructor to keep loaded atlases from passing between tests.
        SpriteHandler::S()->Clear();
        step();
    }
    ~WidgetsTest() override { SpriteHandler::S()->Clear(); }
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    engine::GameObject* Ui(const std::string& name) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().make_rect();
        return o;
    }
    // The tests compare shared pointers, so they rely on the handler giving the same sprite object
    // for the same name each time. The name is built from one digit, so i must be 0 to 9.
    std::shared_ptr<engine::Sprite> Wheel(int i) {
        std::string name = "wheel_light_";
        name += static_cast<char>('0' + i);
        return SpriteHandler::S()->GetSprite(ImagesAnim::ATLAS, name);
    }
};

TEST_F(WidgetsTest, SpriteHandlerSetsASpriteOnceAndLogsAMissingAtlasEachTime) {
    engine::Image* image = Ui("Icon")->add_component<engine::Image>();
    SpriteHandler::S()->SetImageSprite(image, ImagesAnim::ATLAS, "wheel_light_1", true);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "wheel_light_1");
    // The last argument of true asks for the sprite's native size, so the rectangle follows the
    // picture.
    EXPECT_FLOAT_EQ(image->transform().size_delta().x, image->native_size().x);
    // The same name again changes nothing, not even the size.
    image->transform().set_size_delta({10, 10});
    SpriteHandler::S()->SetImageSprite(image, ImagesAnim::ATLAS, "wheel_light_1", true);
    // A second assignment that did its work again would have reset the width from 10 to the native
    // size.
    EXPECT_FLOAT_EQ(image->transform().size_delta().x, 10);
    EXPECT_TRUE(SpriteHandler::S()->HasAtlas(ImagesAnim::ATLAS));

    auto* renderer = engine::GameObject::create("Crop")->add_component<engine::SpriteRenderer>();
    SpriteHandler::S()->SetSpriteRenderer(renderer, ImagesAnim::ATLAS, "wheel_light_2");
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), "wheel_light_2");
    EXPECT_EQ(SpriteHandler::S()->GetSprite(ImagesAnim::ATLAS, "no_such_sprite"), nullptr);

    // The failure is not remembered: two lookups give two error lines, and the missing name does
    // not count as a loaded atlas afterwards.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SpriteHandler::S()->GetSprite("sprite_atlas_gone", "x"), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find Atlas:sprite_atlas_gone"), 2);
    EXPECT_FALSE(SpriteHandler::S()->HasAtlas("sprite_atlas_gone"));
}

TEST_F(WidgetsTest, PopBtnShrinksOnlyAnInteractableButtonButAlwaysReturns) {
    engine::GameObject* o = Ui("Btn");
    engine::Button* button = o->add_component<engine::Button>();
    PopBtn* pop = o->add_component<PopBtn>();
    engine::PointerEventData data;
    button->set_interactable(false);
    pop->OnPointerDown(data);
    // The handlers are called directly and the scale is read 12 frames later, when the short tween
    // has settled.
    run(0.2);
    EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1.0f);
    button->set_interactable(true);
    pop->OnPointerDown(data);
    run(0.2);
    EXPECT_FLOAT_EQ(o->transform().local_scale().x, 0.95f);
    // The button is disabled while it is held down. If the release also asked for an interactable
    // button, it would stay stuck at 0.95.
    button->set_interactable(false);
    pop->OnPointerUp(data);
    run(0.2);
    EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1.0f);
}

TEST_F(WidgetsTest, ButtonToggleReplacesTheListenersAndShowsOneState) {
    engine::GameObject* o = Ui("Toggle");
    ButtonToggle* toggle = o->add_component<ButtonToggle>();
    toggle->m_BtnSelf = o->add_component<engine::Button>();
    toggle->m_oBjOpen = Ui("On");
    toggle->m_oBjClose = Ui("Off");
    int old = 0, now = 0;
    toggle->m_BtnSelf->on_click().add_listener([&] { ++old; });
    toggle->SetAction([&] { ++now; });
    // The second action must replace the first as well as the listener added by hand. If they were
    // added up, the click would leave now at 11 and old at 1.
    toggle->SetAction([&] { now += 10; });
    toggle->m_BtnSelf->on_click().invoke();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(now, 10);
    for (bool on : {true, false}) {
        toggle->SetIsOn(on);
        EXPECT_EQ(toggle->m_oBjOpen->active_self(), on);
        EXPECT_EQ(toggle->m_oBjClose->active_self(), !on);
    }
}

TEST_F(WidgetsTest, RedPacketEntryShowsItselfAndAgainAfterAMinute) {
    engine::GameObject* host = Ui("Entry");
    // The host is kept inactive so that its button is assigned before the component is enabled.
    // The button starts hidden, which lets the next check see the component show it.
    host->set_active(false);
    engine::GameObject* buttonObject = Ui("Btn");
    buttonObject->set_parent(host);
    auto* button = buttonObject->add_component<engine::Button>();
    int clicks = 0;
    button->on_click().add_listener([&] { ++clicks; });
    buttonObject->set_active(false);
    host->add_component<RedPacketCtrl>()->m_BtnSelf = button;
    host->set_active(true);
    EXPECT_TRUE(buttonObject->active_self());
    button->on_click().invoke();
    EXPECT_EQ(clicks, 0);  // the run-time listeners are gone
    buttonObject->set_active(false);
    // The two advances stop at 59.5 s and 60.5 s, on either side of the minute after which the
    // entry shows itself again.
    advance(59.5);
    EXPECT_FALSE(buttonObject->active_self());
    advance(1);
    EXPECT_TRUE(buttonObject->active_self());
}

TEST_F(WidgetsTest, ControlHideShowsItsObjectOnlyWithoutControl) {
    struct Steered final : IGameplayControl {
        bool control = false;
        bool IsControl() override { return control; }
    };
    auto steered = std::make_shared<Steered>();
    GameplayControlSlot::Install(steered);
    for (bool control : {false, true}) {
        steered->control = control;
        // Each case gets a new object, since the flag is read from a component that has just
        // started.
        engine::GameObject* o = Ui("Hint");
        o->add_component<ControlHide>();
        step();
        EXPECT_EQ(o->active_self(), !control);
    }
    // The slot is shared by the whole process, so the stub has to be taken out before later tests
    // run; the check below then uses the empty slot.
    GameplayControlSlot::Uninstall(steered.get());
    engine::GameObject* o = Ui("Hint");
    o->add_component<ControlHide>();
    step();
    EXPECT_TRUE(o->active_self()) << "with the slot empty the flag reads off";
}

TEST_F(WidgetsTest, ImagesAnimCyclesTheWheelSpritesOverTheImages) {
    engine::GameObject* o = Ui("Lights");
    o->set_active(false);
    ImagesAnim* anim = o->add_component<ImagesAnim>();
    std::vector<engine::Image*> images;
    for (const char* name : {"L0", "L1"}) {
        engine::GameObject* child = Ui(name);
        child->set_parent(o);
        images.push_back(child->add_component<engine::Image>());
        anim->m_ArrImages.emplace_back(images.back());
    }
    // Image i shows the name at (i + ticks) modulo 3. At the start that is 0 and 1, after one
    // second 1 and 2, and after two seconds 2 and 0, where the second image wraps round.
    anim->m_Names = {"wheel_light_0", "wheel_light_1", "wheel_light_2"};
    o->set_active(true);
    EXPECT_EQ(images[0]->sprite(), Wheel(0));
    EXPECT_EQ(images[1]->sprite(), Wheel(1));
    // The extra hundredth carries the clock just past the first one-second tick.
    advance(1.01);
    EXPECT_EQ(images[0]->sprite(), Wheel(1));
    EXPECT_EQ(images[1]->sprite(), Wheel(2));
    advance(1.0);
    EXPECT_EQ(images[0]->sprite(), Wheel(2));
    EXPECT_EQ(images[1]->sprite(), Wheel(0));
    engine::GameObject::destroy(o);
    step();
    advance(2);  // the timer went with it
}

TEST_F(WidgetsTest, FrameAnimationEndsOnceEachWayWithoutLoop) {
    engine::GameObject* o = engine::GameObject::create("Frames");
    o->set_active(false);
    o->add_component<engine::SpriteRenderer>();
    auto* anim = o->add_component<SpriteRenderFrameAnim>();
    anim->mSprites = {Wheel(0), Wheel(1), Wheel(2)};
    // Three sprites at 10 frames a second take 0.3 s, so the 0.5 s waits below run past the end of
    // one pass.
    anim->mFrameRate = 10;
    std::vector<bool> ends;
    // The flag tells the direction of the finished pass, and the list keeps one entry for each
    // call, so a repeated report would show up as an extra element.
    anim->cbOnSinglePlayFinished = [&](bool reversed) { ends.push_back(reversed); };
    o->set_active(true);
    advance(0.5);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(o->get_component<engine::SpriteRenderer>()->sprite(), Wheel(2));
    anim->Play(true);
    advance(0.5);
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    // Played in reverse, the animation comes to rest on the first sprite, as the forward pass did
    // on the last.
    EXPECT_EQ(o->get_component<engine::SpriteRenderer>()->sprite(), Wheel(0));

    anim->mLoop = true;
    anim->Play(false);
    advance(1.0);
    EXPECT_TRUE(anim->isPlaying());
    // One second covers about three passes, yet the list keeps its two earlier entries: a looping
    // animation does not report its ends.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WidgetsTest, SequenceAnimRestartsItsLoopsOnEveryEnable) {
    engine::GameObject* o = Ui("Bob");
    o->set_active(false);
    auto* anim = o->add_component<SequenceAnim>();
    anim->m_TrsPlay = o;
    o->set_active(true);
    // Holding the pointer keeps the first sequence readable after the component has replaced it.
    engine::SequencePtr first = anim->moveSequence();
    ASSERT_NE(first, nullptr);
    advance(0.1);  // a quarter of the bob: at the top
    EXPECT_NEAR(o->transform().local_position().y, 3.5f, 0.2f);
    o->set_active(false);
    o->set_active(true);
    // Enabling again must kill the old loop, or two sequences would move the same object at once.
    EXPECT_TRUE(first->is_killed());
    EXPECT_TRUE(anim->moveSequence()->is_active());
    EXPECT_TRUE(anim->swaySequence()->is_active());
}

// A particle system as the controller sees it.
class FakeEmitter : public engine::Component, public IParticleEmitter {
public:
    // The controller's life comes out as this delay plus the duration, 0.5 + 2 = 2.5 s. The
    // lifetime of 1 s is not part of that sum.
    float startDelay() const override { return 0.5f; }
    float startLifetime() const override { return 1; }
    float duration() const override { return 2; }
    bool loop() const override { return m_Loop; }
    void set_loop(bool loop) override { m_Loop = loop; }
    bool prewarm() const override { return false; }
    void set_emission(bool on) override { m_Emission = on; }
    bool isPlaying() const override { return m_Playing; }
    // Nothing but this method or a test clears the playing flag, so an effect seems to have live
    // particles for as long as a test wants.
    void Stop() override { m_Playing = false; }
    int sortingOrder() const override { return m_Order; }
    void set_sortingOrder(int order) override { m_Order = order; }
    void SetMaterialFloat(const std::string& name, float value) override { m_Floats[name] = value; }

    bool m_Loop = true, m_Emission = false, m_Playing = true;
    int m_Order = 3;
    std::map<std::string, float> m_Floats;
};

// Each test takes its effect from a pool with a single template object, which is removed again at
// the end so that the name is free for the next test.
class EffectTest : public WidgetsTest {
protected:
    EffectTest() {
        static const bool registered = engine::ComponentRegistry::register_type<FakeEmitter>("FakeEmitter");
        (void)registered;
        engine::GameObject* burst = engine::GameObject::create("eff_test_burst");
        burst->add_component<FakeEmitter>();
        Morvik::SceneObjectPoolMgr::S()->AddPool("eff_test_burst", burst, 5, 1);
    }
    ~EffectTest() override { Morvik::SceneObjectPoolMgr::S()->RemovePool("eff_test_burst", true); }
    // Member initialisers run after the base constructor, so the runtime is already up when this
    // object is created.
    engine::GameObject* m_Farm = engine::GameObject::create("Farm");
    // Gives null when the pool has nothing to hand out. The controller is added on the first take
    // only, because an object that comes back from the pool still carries it.
    engine::GameObject* Take() {
        engine::GameObject* o = Morvik::SceneObjectPoolMgr::S()->Allocate("eff_test_burst");
        if (!o) return nullptr;
        o->set_parent(m_Farm);  // out of the idle container, as the effect shortcuts do
        if (!o->get_component<ParticleCtrller>()) o->add_component<ParticleCtrller>();
        return o;
    }
};

TEST_F(EffectTest, AnEffectEndsAfterItsLifeAndReturnsOnceItsParticlesStop) {
    engine::GameObject* o = Take();
    ASSERT_NE(o, nullptr);
    auto* ctrl = o->get_component<ParticleCtrller>();
    auto* emitter = o->get_component<FakeEmitter>();
    int over = 0;
    ctrl->overCallback = [&] { ++over; };
    step();
    EXPECT_FLOAT_EQ(ctrl->m_maxTime, 2.5f);
    EXPECT_TRUE(emitter->m_Emission);
    // At 2.6 s the 2.5 s life is over: emission and looping are both switched off, so the
    // particles already out can die away before the object is returned.
    advance(2.6);
    EXPECT_FALSE(emitter->m_Emission);
    EXPECT_FALSE(emitter->m_Loop);
    EXPECT_TRUE(o->active_in_hierarchy());  // still playing out
    emitter->m_Playing = false;
    step();
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(o->active_in_hierarchy());
    advance(1);
    // The callback belongs to one end of life and must not run again while the object lies idle in
    // the pool.
    EXPECT_EQ(over, 1);
}

TEST_F(EffectTest, AnEffectThatNeverStopsIsReturnedFiveSecondsAfterItsLife) {
    engine::GameObject* o = Take();
    auto* ctrl = o->get_component<ParticleCtrller>();
    step();
    // The emitter keeps saying that it plays, so only the time limit can end this effect. That
    // falls at 2.5 + 5 = 7.5 s, between the checks at 7.3 s and 7.7 s.
    advance(7.3);
    EXPECT_TRUE(o->active_in_hierarchy());
    EXPECT_TRUE(ctrl->isEnding());
    advance(0.4);
    EXPECT_FALSE(o->active_in_hierarchy());
    // Taken again it lives its full life again, looping.
    engine::GameObject* again = Take();
    ASSERT_EQ(again, o);
    step();
    // The first life ended by switching looping off, so a second take has to restore it or the
    // reused effect would play only once.
    EXPECT_TRUE(o->get_component<FakeEmitter>()->m_Loop);
    EXPECT_FALSE(ctrl->isEnding());
    ctrl->SetAllLayers(100);
    // The layer is added to the emitter's own order of 3, giving 103, which keeps the relative
    // order of systems within one effect.
    EXPECT_EQ(o->get_component<FakeEmitter>()->m_Order, 103);
}

TEST_F(EffectTest, AutoRecycleReturnsItsObjectAfterItsDelayOfGameTime) {
    engine::GameObject* o = Take();
    auto* recycle = o->add_component<AutoRecycleSceneObject>();
    recycle->set_delayTime(0.5f);
    o->get_component<ParticleCtrller>()->SetMaxTimeUseless(true);
    // The checks at 0.4 s and 0.6 s enclose the 0.5 s delay. Both lie well short of the effect's
    // own 2.5 s, so the return comes from the recycler.
    advance(0.4);
    EXPECT_TRUE(o->active_in_hierarchy());
    advance(0.2);
    EXPECT_FALSE(o->active_in_hierarchy());
}

TEST_F(EffectTest, MyMaskHandsItsClipRectangleToTheParticlesBelowIt) {
    engine::GameObject* canvas = Ui("Canvas");
    canvas->add_component<engine::Canvas>();
    canvas->transform().set_size_delta({720, 1280});
    engine::GameObject* maskObject = Ui("Mask");
    maskObject->set_parent(canvas, false);
    maskObject->transform().set_size_delta({300, 200});
    maskObject->set_active(false);
    maskObject->add_component<MyMask>();
    engine::GameObject* sparks = engine::GameObject::create("Sparks");
    sparks->set_parent(maskObject, false);
    auto* emitter = sparks->add_component<FakeEmitter>();
    // The mask is switched on only once the emitter is below it and has a canvas above, so that it
    // finds both when it wakes.
    maskObject->set_active(true);
    step();
    ASSERT_EQ(emitter->m_Floats.size(), 4u);
    // A 720 x 1280 screen is narrower than the reference, so the values shrink by its aspect.
    const float k = MyMask::REFERENCE_ASPECT / (720.0f / 1280.0f);
    // The 300 x 200 mask reaches the material as 3 by 2, a hundredth of its size, divided by k.
    // The differences are compared, so the check does not depend on where the mask sits.
    EXPECT_NEAR(emitter->m_Floats["_MaxX"] - emitter->m_Floats["_MinX"], 3.0f / k, 1e-4);
    EXPECT_NEAR(emitter->m_Floats["_MaxY"] - emitter->m_Floats["_MinY"], 2.0f / k, 1e-4);
}

TEST(ColorGradientHelperTest, MixesNeighbouringColours) {
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 0);
    const std::vector<engine::Color> three = {red, green, blue};
    struct Case {
        std::vector<engine::Color> colors;
        float at;
        engine::Color want;
    };
    // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway from green to blue and the alpha mixes
    // too, from 1 and 0 to 0.5. Positions outside 0 to 1 give the nearest end, and a single colour
    // is returned wherever it is asked for.
    for (const Case& c : {Case{three, 0.5f, green}, Case{three, 0.75f, engine::Color(0, 0.5f, 0.5f, 0.5f)},
                          Case{three, 0.25f, engine::Color(0.5f, 0.5f, 0, 1)}, Case{three, 1.0f, blue},
                          Case{three, 2.0f, blue}, Case{three, -1.0f, red}, Case{{green}, 0.3f, green}}) {
        const engine::Color got = ColorGradientHelper::CalcualteColor(c.colors, c.at);
        EXPECT_NEAR(got.r, c.want.r, 1e-5);
        EXPECT_NEAR(got.g, c.want.g, 1e-5);
        EXPECT_NEAR(got.b, c.want.b, 1e-5);
        EXPECT_NEAR(got.a, c.want.a, 1e-5);
    }
}

class BadgeChecker : public RedPointChecker {
public:
    int registered = 0;

protected:
    // The hook is counted to show that Create runs it once, on the finished object: a virtual call
    // made from the base constructor would not reach this override.
    void RegisterEvent() override { ++registered; }
};

TEST(RedPointCheckerTest, FollowersHearInOrderAndLeave) {
    auto checker = RedPointChecker::Create<BadgeChecker>();
    EXPECT_EQ(checker->registered, 1);
    checker->NotifyFollower(true);  // nobody listens
    std::vector<std::string> heard;
    RedPointChecker::Follower first([&](bool show) { heard.push_back(std::string("a") + (show ? "1" : "0")); });
    RedPointChecker::Follower second([&](bool show) { heard.push_back(std::string("b") + (show ? "1" : "0")); });
    checker->RegisterFollower(first);
    checker->RegisterFollower(second);
    checker->NotifyFollower(true);
    // The follower is removed by the same object that was registered, so only the second one hears
    // the last notice and the list ends in b0.
    checker->UnRegisterFollower(first);
    checker->NotifyFollower(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b0"}));

    // Followers come and go from several threads.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&checker] {
            for (int i = 0; i < 200; ++i) {
                // Every pass registers a follower of its own and takes the same one out again, so
                // the 800 pairs from four threads must cancel out whatever their order.
                RedPointChecker::Follower f([](bool) {});
                checker->RegisterFollower(f);
                checker->UnRegisterFollower(f);
            }
        });
    // The threads capture the checker by reference, so they have to finish before the count is
    // read and the checker goes. The one follower left is the second, which was never removed.
    for (auto& t : threads) t.join();
    EXPECT_EQ(checker->followerCount(), 1);
}

}  // namespace
