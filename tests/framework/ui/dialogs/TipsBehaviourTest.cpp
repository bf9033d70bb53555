// Tips that close on a tap outside: a press and a release both outside the
// white-listed nodes close the panel; a tap inside, a press inside released
// outside, the tap that opened it, a tap while another panel lies on top, or
// a closed (cached) tip do not; a listener replaces the closing; destroyed
// white-listed nodes are dropped.
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/dialogs/DialogPanels.h"
#include "framework/ui/dialogs/TipsBehaviour.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using namespace panel_test;
using engine::PointerPhase;
using engine::Vec2;

constexpr int kTip = 60;
constexpr int kTipCached = 61;

class TipsPanelTest : public PanelTest {
protected:
    TipsPanelTest() {
        Morvik::RegisterDialogPanels();
        static std::once_flag once;
        std::call_once(once, [] {
            const Morvik::UIClassType recording = std::type_index(typeid(RecordingPanel));
            Morvik::UIDataTable::AddPanelData(kTip, recording, "Test/Tip", true, 0);
            Morvik::UIDataTable::AddPanelData(kTipCached, recording, "Test/TipCached", false, 1);
        });
        // A full-screen panel that takes no hits itself, with a 200 x 100 bubble in the middle.
        const std::string tip = R"({"name": "Tip", "ui": true, "layer": 5,
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "RecordingPanel"}, {"type": "TipsPanel"}],
          "children": [{"name": "Bubble", "ui": true, "layer": 5,
             "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 100]},
             "components": [{"type": "Image", "color": "#FFFFFF"}]}]})";
        WritePanel("Test/Tip", tip);
        WritePanel("Test/TipCached", tip);
    }
    Vec2 centre() const { return {360, 640}; }  // the default 720 x 1280 screen
    void press(Vec2 at) {
        runtime().input().queue_pointer(PointerPhase::Down, at);
        step();
    }
    void release(Vec2 at) {
        runtime().input().queue_pointer(PointerPhase::Up, at);
        step();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    Morvik::TipsPanel* TipOf(int uiID) {
        auto* panel = mgr().FindPanel(uiID);
        return panel ? panel->game_object()->get_component<Morvik::TipsPanel>() : nullptr;
    }
};

TEST_F(TipsPanelTest, OnlyAPressAndReleaseBothOutsideClose) {
    Open(kTip);
    step();
    ASSERT_NE(Panel(kTip), nullptr);
    tap(centre());  // on the bubble
    press(centre());
    release({20, 20});  // pressed inside, released outside
    press({20, 20});
    release(centre());  // pressed outside, released inside
    step();
    ASSERT_NE(Panel(kTip), nullptr);
    tap({20, 20});
    step();
    EXPECT_EQ(Panel(kTip), nullptr);
}

TEST_F(TipsPanelTest, TheTapThatOpensTheTipDoesNotCloseIt) {
    press({20, 20});
    runtime().input().queue_pointer(PointerPhase::Up, {20, 20});
    Open(kTip);  // opened in the frame its release arrives
    step();
    step();
    EXPECT_NE(Panel(kTip), nullptr);
}

TEST_F(TipsPanelTest, ACoveringPanelKeepsItOpenUnlessTheCheckIsOff) {
    Open(kTip);
    step();
    Open(kPanelA);  // full screen on top, not white-listed: a tap on it counts as empty
    step();
    tap({20, 20});
    step();
    EXPECT_NE(Panel(kTip), nullptr) << "not the topmost panel";
    TipOf(kTip)->m_CheckOnlyTop = false;
    tap({20, 20});
    step();
    EXPECT_EQ(Panel(kTip), nullptr);
}

TEST_F(TipsPanelTest, AListenerReplacesTheClosingAndWhiteNodesCanGo) {
    Open(kTip);
    step();
    Morvik::TipsPanel* tips = TipOf(kTip);
    int heard = 0;
    tips->SetOnClickEmptyListener([&] { ++heard; });
    // A node outside the tip, white-listed with the ray caster above it.
    engine::GameObject* other = mgr().FindPanel(kTip)->game_object()->parent();
    auto* button = engine::GameObject::create_ui("Outside", other);
    button->transform().set_size_delta({100, 100});
    button->transform().set_anchored_position({-300, -600});  // near the bottom-left corner
    auto* canvas = button->add_component<engine::Canvas>();
    (void)canvas;
    button->add_component<engine::GraphicRaycaster>();
    button->add_component<engine::Image>();
    tips->AddWhiteObject(button, true);
    step();
    tap({60, 40});  // on the white-listed node
    EXPECT_EQ(heard, 0);
    engine::GameObject::destroy(button);
    step();
    tap({60, 40});
    EXPECT_EQ(heard, 1);
    EXPECT_NE(Panel(kTip), nullptr);
    EXPECT_EQ(tips->whiteObjects().size(), 2u);
    EXPECT_FALSE(tips->IsHitWhiteObject(static_cast<engine::GameObject*>(nullptr)));
    EXPECT_EQ(tips->whiteObjects().size(), 1u) << "the destroyed node is dropped at the next test";
}

TEST_F(TipsPanelTest, AClosedCachedTipIsDisabled) {
    Open(kTipCached);
    step();
    Morvik::TipsPanel* tips = TipOf(kTipCached);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->enabled());
    mgr().ClosePanelAsUIID(kTipCached);
    step();
    EXPECT_FALSE(tips->enabled());
    Open(kTipCached);
    step();
    EXPECT_EQ(TipOf(kTipCached), tips) << "the cached one came back";
    EXPECT_TRUE(tips->enabled());
}

}  // namespace
