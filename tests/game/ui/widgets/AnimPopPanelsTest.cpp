// The game's pop-up bases: open and close states, the close without an
// animator, the red-packet pop-up's one answer per opening, and a screenshot.
#include <array>
#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "game/ui/widgets/AnimPopPanels.h"
#include "game/ui/widgets/ButtonWidgets.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/WorldUIPanel.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using Tallowin::Game::AbstractAnimPopPanel;
using Tallowin::Game::AbstractAnimPopSmallPanel;
using Tallowin::Game::AnimPopPanelBase;
using Tallowin::Game::RedPacketPanel;

// These tests open pop-up panels through the panel manager, press their buttons or call their
// close methods, and check frame by frame when each panel goes away. The fixture registers panel
// types and ids, writes small JSON templates into the test package and copies the shipped panels
// beside them. Each test then opens a panel by id, steps the runtime by a counted number of frames
// and asks the manager whether the panel is still there. The close state's length and end decide
// that moment, so the waits are chosen to fall on either side of it. The red-packet tests add a
// counter for the reward, and one of them also draws the panel and reads pixels.
class TestPop : public AbstractAnimPopPanel {};
class TestSmall : public AbstractAnimPopSmallPanel {};

// The fixture's own panels hold the low ids: the game's panels go under test ids.
enum : int {
    // These ids key the panel table filled by the fixture and are the handles the tests use to
    // open, find and close panels.
    kPop = 951,
    kPopBare = 952,
    kPopLoop = 953,
    kSmallBare = 954,
    kPopNoEvent = 955,
    kRedPacket = 956,
    kWorldUI = 957
};

// The animator text is spliced in straight after the last component, inside the array, so it must
// be empty or begin with a comma. An empty one gives a panel with just the canvas, the raycaster
// and the panel component.
std::string PopJson(const std::string& name, const std::string& type, const std::string& animator) {
    return R"({"name": ")" + name + R"(", "ui": true, "layer": 5,
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": ")" +
           type + "\"}" + animator + "]}";
}

// The opening lasts 0.3 s and the closing 0.5 s. The OnCloseSelf event on the close state is the
// signal that the panel may go, and the waits in the tests are measured against these two lengths.
const char* kStates = R"(, {"type": "Animator", "states": [
    {"name": "PanelOpen", "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.5], [0.3, 1]]}]},
    {"name": "PanelClose", "event": "OnCloseSelf", "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.5, 0]]}]}]})";

class AnimPopPanelsTest : public panel_test::PanelTest {
protected:
    AnimPopPanelsTest() {
        // A static initialiser runs once per process, so the types and table rows are added by the
        // first fixture only, while the templates further down are written again for every test.
        static bool registered = [] {
            Tallowin::Game::RegisterGameUIComponents();
            engine::ComponentRegistry::register_type<TestPop>("TestPop", AbstractAnimPopPanel::PopPanelFields());
            engine::ComponentRegistry::register_type<TestSmall>("TestSmall", Morvik::AbstractPanel::PanelFields());
            using Morvik::UIDataTable;
            UIDataTable::AddPanelData(kPop, std::nullopt, "Test/Pop", true, 1);
            UIDataTable::AddPanelData(kPopBare, std::nullopt, "Test/PopBare", true, 0);
            UIDataTable::AddPanelData(kPopLoop, std::nullopt, "Test/PopLoop", true, 0);
            UIDataTable::AddPanelData(kSmallBare, std::nullopt, "Test/SmallBare", true, 0);
            UIDataTable::AddPanelData(kPopNoEvent, std::nullopt, "Test/PopNoEvent", true, 0);
            UIDataTable::AddPanelData(kRedPacket, std::nullopt, RedPacketPanel::PANEL_NAME, true, 1);
            UIDataTable::AddPanelData(kWorldUI, std::nullopt, Tallowin::Game::WorldUIPanel::PANEL_NAME, true, 0);
            return true;
        }();
        (void)registered;
        WritePanel("Test/Pop", PopJson("Pop", "TestPop", kStates));
        WritePanel("Test/PopBare", PopJson("PopBare", "TestPop", ""));
        // A looping state has no end and this one names no event, so a panel waiting for it would
        // stay open for good. It is the case that must fall back to closing at once.
        WritePanel("Test/PopLoop", PopJson("PopLoop", "TestPop", R"(, {"type": "Animator", "states": [
            {"name": "PanelClose", "loop": true, "length": 0.5}]})"));
        WritePanel("Test/SmallBare", PopJson("SmallBare", "TestSmall", ""));
        // A close state without an end event still ends after its length.
        WritePanel("Test/PopNoEvent", PopJson("PopNoEvent", "TestPop", R"(, {"type": "Animator", "states": [
            {"name": "PanelClose", "length": 0.4}]})"));
        const auto shipped = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels";
        // The shipped red-packet and world UI panels are opened by their own names, so their
        // folders have to be in the test package. Without overwrite_existing the copy would throw
        // on a file that is already there.
        for (const char* folder : {"RedPacketPanel", "Framework", "GamePanel"})
            std::filesystem::copy(
                shipped / folder, m_Package / "Resources/UI/Panels" / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        step();
    }
    // Turns seconds into 60 frames each, rounded to the nearest frame: 0.42 s is 25.2 frames and
    // steps 25.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    // The manager is given one frame after the request before the panel is looked up. Callers
    // check the result for null before relying on it.
    AnimPopPanelBase* OpenPop(int id, Morvik::PanelOpenCallback callback = {}) {
        mgr().OpenTopPanel(id, std::move(callback));
        step();
        return Panel<AnimPopPanelBase>(id);
    }
    bool IsOpen(int id) { return mgr().FindPanel(id) != nullptr; }

    // Goes through the input queue at the widget's centre, not through the click event, so a
    // covered or misplaced button would fail too. The assertion leaves only this helper on a null
    // widget; the calling test carries on.
    void Tap(engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        runtime().input().queue_tap(CentreOf(widget));
        step(2);
    }
};

TEST_F(AnimPopPanelsTest, OpensWithTheOpenStateAndClosesWhenTheCloseStateEnds) {
    AnimPopPanelBase* pop = OpenPop(kPop);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->animator(), nullptr);
    EXPECT_EQ(pop->animator()->current_state(), "PanelOpen");
    run(0.5);
    EXPECT_FLOAT_EQ(pop->transform().local_scale().x, 1.0f);

    pop->OnCloseWithAnim();
    run(0.3);
    EXPECT_TRUE(IsOpen(kPop));  // the close state is still playing
    pop->OnCloseWithAnim();     // a second press restarts it
    run(0.3);
    // 0.6 s have passed since the first press, longer than the 0.5 s close state, so the panel can
    // still be here only because the second press started it over at 0.3 s.
    EXPECT_TRUE(IsOpen(kPop));
    run(0.3);
    EXPECT_FALSE(IsOpen(kPop));
    // No fallback warning means that the panel left by way of its close state.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "closing at once"), 0);

    // The cached panel opens again with its open state and no close pending.
    pop = OpenPop(kPop);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->isClosing());
    EXPECT_EQ(pop->animator()->current_state(), "PanelOpen");
}

TEST_F(AnimPopPanelsTest, ClosedByTheManagerMidCloseDoesNotCloseItsNextOpening) {
    AnimPopPanelBase* pop = OpenPop(kPop);
    pop->OnCloseWithAnim();
    // The close state is cut off at 0.1 of its 0.5 s, which leaves an end that has not been
    // reported yet.
    run(0.1);
    mgr().ClosePanelAsUIID(kPop);
    step();
    ASSERT_FALSE(IsOpen(kPop));
    pop = OpenPop(kPop);
    ASSERT_NE(pop, nullptr);
    // One second is twice the close state's length, so an end left over from the earlier opening
    // would have closed this one by now.
    run(1.0);
    EXPECT_TRUE(IsOpen(kPop));
}

TEST_F(AnimPopPanelsTest, WithoutACloseStateThatEndsThePanelClosesAtOnce) {
    struct Case {
        int id;
        bool errorLogged;  // a missing animator is a template error for this variant
    };
    for (const Case c : {Case{kPopBare, false}, Case{kPopLoop, false}, Case{kSmallBare, true}}) {
        SCOPED_TRACE(c.id);
        // The log is emptied for each case so that the error counted below belongs to this panel
        // alone.
        m_log.clear();
        AnimPopPanelBase* pop = OpenPop(c.id);
        ASSERT_NE(pop, nullptr);
        // Both bare templates lack an animator, but only the small variant reports it. The looping
        // one has an animator and so has nothing to report.
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "the pop-up has no animator") > 0, c.errorLogged);
        pop->OnCloseWithAnim();
        // A single frame is enough here, as no state is being waited for.
        step();
        EXPECT_FALSE(IsOpen(c.id));
    }
    // With no event in the template the length alone ends the state: at 0.3 s the panel is still
    // open, and at 0.5 s the 0.4 s are over.
    AnimPopPanelBase* pop = OpenPop(kPopNoEvent);
    pop->OnCloseWithAnim();
    run(0.3);
    EXPECT_TRUE(IsOpen(kPopNoEvent));
    run(0.2);
    EXPECT_FALSE(IsOpen(kPopNoEvent));
}

class RedPacketPanelTest : public AnimPopPanelsTest {
protected:
    // The reward is set in the open callback, so it belongs to this opening. It keeps the raw
    // counter pointer, which must outlive the panel's use of it; a null pointer opens the packet
    // with no reward set.
    RedPacketPanel* OpenPacket(int* paid) {
        mgr().OpenTopPanel(kRedPacket, Morvik::PanelOpenCallback([paid](Morvik::AbstractPanel* p) {
                               if (auto* packet = dynamic_cast<RedPacketPanel*>(p); packet && paid)
                                   packet->SetCloseCallBack(Morvik::Run<>([paid] { ++*paid; }));
                           }));
        step();
        run(0.4);  // the open state
        return Panel<RedPacketPanel>(kRedPacket);
    }
};

TEST_F(RedPacketPanelTest, GetPaysTheOpenersRewardOnceAndClosesWithTheCloseState) {
    int paid = 0;
    RedPacketPanel* packet = OpenPacket(&paid);
    ASSERT_NE(packet, nullptr);
    Tap(packet->m_BtnGet.get());
    // The reward is paid at the press itself, while the close state is only starting.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(packet->animator()->current_state(), "PanelClose");
    // Further presses while it closes do nothing, on either button.
    Tap(packet->m_BtnGet.get());
    // Calling the handler directly skips the button, so this shows that the panel itself refuses a
    // second answer.
    packet->OnClickGet();
    Tap(packet->m_BtnClose.get());
    EXPECT_EQ(paid, 1);
    run(0.4);
    EXPECT_FALSE(IsOpen(kRedPacket));
    EXPECT_EQ(paid, 1);

    // An opening without a reward set pays nothing: the last one is not paid twice.
    packet = OpenPacket(nullptr);
    ASSERT_NE(packet, nullptr);
    // The answer flag must be reset by each opening, or the buttons of a reused panel would stay
    // dead.
    EXPECT_FALSE(packet->answered());
    Tap(packet->m_BtnGet.get());
    run(0.4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(IsOpen(kRedPacket));
}

TEST_F(RedPacketPanelTest, CloseRunsNoRewardAndStopsTheGetButton) {
    int paid = 0;
    RedPacketPanel* packet = OpenPacket(&paid);
    ASSERT_NE(packet, nullptr);
    Tap(packet->m_BtnClose.get());
    // The close button counts as the one answer, so a press on the other button during the closing
    // must not pay.
    Tap(packet->m_BtnGet.get());
    run(0.4);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(IsOpen(kRedPacket));
    // The next opening answers again and pays its own reward.
    packet = OpenPacket(&paid);
    Tap(packet->m_BtnGet.get());
    EXPECT_EQ(paid, 1);
}

TEST_F(RedPacketPanelTest, ScreenshotOfTheRedPacket) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // Ownership moves to the runtime on the next line, so the raw pointer is taken first and stays
    // usable while the runtime keeps this renderer.
    engine::SdlRenderer* screen = renderer.get();
    runtime().set_renderer(std::move(renderer));
    int paid = 0;
    ASSERT_NE(OpenPacket(&paid), nullptr);
    step(3);
    // Only the canvases are drawn over this green clear colour, about 140 red and 199 green in
    // bytes. A missing panel would therefore fail the checks below, which ask for more than 200
    // red.
    screen->begin_frame(engine::Color(0.55f, 0.78f, 0.42f, 1));
    engine::draw_canvases(runtime(), *screen);
    screen->end_frame();
    const std::filesystem::path file = std::filesystem::current_path() / "red_packet_panel.png";
    EXPECT_TRUE(screen->save_png(file)) << file;
    ASSERT_TRUE(screen->last_frame());
    const engine::FrameImage frame = *screen->last_frame();
    // Red body above and below the gold button, gold at the centre.
    const std::array<std::uint8_t, 4> body = frame.pixel(200, 900);
    EXPECT_GT(body[0], 200);
    EXPECT_LT(body[1], 120);
    const std::array<std::uint8_t, 4> coin = frame.pixel(330, 600);
    EXPECT_GT(coin[0], 200);
    EXPECT_GT(coin[1], 150);
}

TEST_F(AnimPopPanelsTest, OpenPanelBtnOpensItsPanelOnTheTopLayer) {
    engine::GameObject* o = engine::GameObject::create("ShopBtn");
    // The object stays inactive until the button and the panel id are in place, so the component
    // wakes up fully set.
    o->set_active(false);
    auto* button = o->add_component<engine::Button>();
    o->add_component<Tallowin::Game::OpenPanelBtn>()->uIID = kPop;
    o->set_active(true);
    button->on_click().invoke();
    step();
    ASSERT_TRUE(IsOpen(kPop));
    // A normal panel opened later still sorts below it.
    mgr().OpenPanel(kPopBare);
    step();
    EXPECT_GT(SortIndexOf(kPop), SortIndexOf(kPopBare));
}

TEST_F(AnimPopPanelsTest, WorldUIPanelPopsPooledNumbersThatRiseAndGoBack) {
    using Tallowin::Game::WorldUIPanel;
    mgr().OpenTopPanel(kWorldUI);
    step();
    WorldUIPanel* world = WorldUIPanel::S();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world, Panel<WorldUIPanel>(kWorldUI));
    engine::GameObject* pop = world->PopDamage(world->transform().position(), 25);
    ASSERT_NE(pop, nullptr);
    auto* text = pop->get_component<engine::Text>();
    EXPECT_EQ(text->text(), "-25");
    EXPECT_EQ(text->color().r, 1.0f);
    EXPECT_EQ(text->color().g, 0.0f);
    // Position and scale are read before any frame has run, so these are the starting values of
    // the animation: 200 up and scaled to nothing.
    EXPECT_FLOAT_EQ(pop->transform().local_position().y, 200);
    EXPECT_FLOAT_EQ(pop->transform().local_scale().x, 0);
    EXPECT_TRUE(pop->active_in_hierarchy());
    run(0.42);
    EXPECT_FLOAT_EQ(pop->transform().local_scale().x, 1);
    // Together with the 0.42 s above this makes 40 frames, about 0.67 s, by which time the number
    // has finished and been handed back.
    run(0.25);
    EXPECT_FALSE(pop->active_in_hierarchy());  // back in the pool
    // The next number reuses it, whole again and not caught by the old fade.
    engine::GameObject* next = world->PopDamage(world->transform().position(), 7);
    EXPECT_EQ(next, pop);
    run(0.42);
    EXPECT_EQ(next->get_component<engine::Text>()->text(), "-7");
    // An animation left from the first use would still be lowering the alpha of the shared text,
    // so full alpha at the same 0.42 s shows that it was stopped.
    EXPECT_FLOAT_EQ(next->get_component<engine::Text>()->color().a, 1);

    mgr().ClosePanelAsUIID(kWorldUI);
    step(2);
    // The static accessor must not keep pointing at a panel that has been closed.
    EXPECT_EQ(WorldUIPanel::S(), nullptr);
}

}  // namespace
