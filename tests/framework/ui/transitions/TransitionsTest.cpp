// Panel transitions: the instant road, the colour fade over a panel change,
// the stops of the road, and the shader fade without its effect.
#include <gtest/gtest.h>

#include "framework/ui/transitions/Transitions.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using Morvik::EngineUI;
using Morvik::TransitionHelper;
using namespace panel_test;

constexpr int kInstant = 40;  // a plain transition panel

class TransitionsTest : public PanelTest {
protected:
    TransitionsTest() {
        static std::once_flag once;
        // The constructor runs for every test, but the component and panel tables outlive it, so
        // they are filled once per process. The panel files are written again for each test.
        std::call_once(once, [] {
            Morvik::RegisterTransitionComponents();
            Morvik::UIDataTable::AddPanelData(kInstant, std::type_index(typeid(Morvik::TransitionPanel)),
                                              "Test/Instant", true, 0);
            Morvik::UIDataTable::AddPanelData(EngineUI::ColorFadeTransition,
                                              std::type_index(typeid(Morvik::ColorFadeTransition)), "Test/ColorFade",
                                              true, 0);
        });
        WritePanel("Test/Instant", PanelJson("Instant", 0, "", "TransitionPanel"));
        // The value of m_FadeImage is the name of the child that carries the Image, so the two
        // have to change together. The anchors from 0 to 1 stretch the cover over the whole panel.
        WritePanel("Test/ColorFade", R"({"name": "ColorFade", "ui": true, "layer": 5,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                           {"type": "ColorFadeTransition", "m_FadeImage": "Fade"}],
            "children": [{"name": "Fade", "ui": true, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                          "components": [{"type": "Image", "color": "#000000"}]}]})");
    }
    bool IsOpen(int uiID) { return mgr().FindPanel(uiID) != nullptr; }
    // Answers null when the panel is not open, because a dynamic_cast of null stays null. The
    // tests use that to tell whether the transition has closed itself.
    Morvik::ColorFadeTransition* Fade() {
        return dynamic_cast<Morvik::ColorFadeTransition*>(
            mgr().FindPanel(static_cast<int>(EngineUI::ColorFadeTransition)));
    }
};

TEST_F(TransitionsTest, WithoutActionOrNextPanelItClosesThePreviousPanelAndItself) {
    Open(kPanelA);
    step();
    auto builder = TransitionHelper::CreateBuilder();
    builder->SetPrePanel(Panel(kPanelA))->SetNeedClosePrePanel(true);
    // A builder starts with -1, meaning no next panel, so this transition just closes what is
    // there.
    EXPECT_EQ(builder->nextPanelUIID(), -1);
    mgr().OpenTopPanel(kInstant, Morvik::PanelOpenCallback(), EventParams{builder});
    step(2);
    EXPECT_FALSE(IsOpen(kPanelA));
    EXPECT_FALSE(IsOpen(kInstant));
}

TEST_F(TransitionsTest, AColourFadeCoversBeforeThePanelsChangeAndUncoversAfter) {
    Open(kPanelA);
    step();
    TransitionHelper::CreateBuilder()
        ->SetPrePanel(Panel(kPanelA))
        ->SetNeedClosePrePanel(true)
        ->SetNextPanelUIID(kPanelB)
        ->SetOpenParam({7})
        ->Open(EngineUI::ColorFadeTransition);
    step();
    ASSERT_NE(Fade(), nullptr);
    // The pointer is good just as long as the fade panel is open; its last use below comes before
    // the time step that closes the panel.
    engine::Image* cover = Fade()->fadeImage();
    // Covering takes about half a second: after 0.25 seconds the alpha is near 0.5, and after 0.45
    // near 0.9. The tolerance allows for whole frames. Until the cover is complete the old panel
    // must stay open and the new one closed, or the change would be visible.
    advance(0.25);
    EXPECT_NEAR(cover->color().a, 0.5f, 0.06f);
    advance(0.2);
    EXPECT_NEAR(cover->color().a, 0.9f, 0.06f);
    EXPECT_TRUE(IsOpen(kPanelA));
    EXPECT_FALSE(IsOpen(kPanelB));
    // The exact frame of the change is not fixed, so the loop waits for it, with a limit of 30
    // frames so that a change that never comes fails the test instead of hanging it.
    for (int i = 0; i < 30 && !IsOpen(kPanelB); ++i) step();
    ASSERT_TRUE(IsOpen(kPanelB));
    // Fully covered when the panels change.
    EXPECT_GT(cover->color().a, 0.95f);
    EXPECT_FALSE(IsOpen(kPanelA));
    EXPECT_EQ(CountOf("PanelB:OnPanelOpen:7"), 1);  // the builder's arguments reach the next panel
    // Uncovering takes longer than covering: half a second after the change the alpha is still
    // near 0.5. The further 0.6 seconds pass its end, and then the transition closes itself and
    // leaves the next panel open.
    advance(0.5);
    EXPECT_NEAR(cover->color().a, 0.5f, 0.08f);
    EXPECT_NE(Fade(), nullptr);
    advance(0.6);
    step(2);
    EXPECT_EQ(Fade(), nullptr);
    EXPECT_TRUE(IsOpen(kPanelB));
}

TEST_F(TransitionsTest, AnUnregisteredNextPanelLeavesTheCoverUp) {
    TransitionHelper::CreateBuilder()->SetNextPanelUIID(9999)->Open(EngineUI::ColorFadeTransition);
    step();
    // Three seconds are far more than a normal fade takes in both directions. Uncovering waits for
    // the next panel to open, and since none is registered under 9999 the cover stays at full
    // alpha.
    advance(3);
    step(2);
    ASSERT_NE(Fade(), nullptr);
    EXPECT_FLOAT_EQ(Fade()->fadeImage()->color().a, 1);
}

TEST_F(TransitionsTest, OpenedWithoutABuilderItClosesAtOnce) {
    mgr().OpenTopPanel(kInstant);
    step(2);
    EXPECT_FALSE(IsOpen(kInstant));
    // An argument is present but it is no builder, so the panel has to check the type of what it
    // gets and not just whether there is something.
    mgr().OpenTopPanel(kInstant, Morvik::PanelOpenCallback(), EventParams{42});
    step(2);
    EXPECT_FALSE(IsOpen(kInstant));
}

TEST_F(TransitionsTest, TheShaderFadeWithoutItsEffectIsInstantAndSaysSo) {
    testing_support::LogCapture log;
    Open(kPanelA);
    step();
    auto builder = TransitionHelper::CreateBuilder();
    builder->SetPrePanel(Panel(kPanelA))->SetNeedClosePrePanel(true)->SetNextPanelUIID(kPanelB);
    // The action replaces the plain change of panels, yet a missing effect must not stop the road:
    // the old panel closes, the next one opens and the transition panel goes away. The builder is
    // kept in a variable because it is handed to kInstant by hand.
    builder->SetTransitionAction(std::make_shared<Morvik::FadeInOutAction>());
    mgr().OpenTopPanel(kInstant, Morvik::PanelOpenCallback(), EventParams{builder});
    for (int i = 0; i < 10; ++i) step();
    EXPECT_GE(log.count("SwitchAnimShaderAnim"), 1);
    EXPECT_FALSE(IsOpen(kPanelA));
    EXPECT_TRUE(IsOpen(kPanelB));
    EXPECT_FALSE(IsOpen(kInstant));
}

}  // namespace
