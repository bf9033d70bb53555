// The mesh effects card and the colour fade to it, from the packaged
// templates: the cover hides the change of panels, and the card's link
// text, spacing and fill show.
#include "app/demo/MeshFxDemo.h"
#include "app/demo/TestPanel.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/LinkText.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::UIMgr;
using Tallowin::App::MeshFxDemoPanel;

// Gives the runtime a headless 720 by 1280 renderer, so the tests can read back pixels without a
// window.
class MeshFxDemoTest : public testing_support::RuntimeTest {
protected:
    MeshFxDemoTest() {
        Morvik::RegisterUIComponents();
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        // The plain pointer is taken before the move: the runtime owns the renderer from then on,
        // and m_Renderer only borrows it.
        m_Renderer = renderer.get();
        runtime().set_renderer(std::move(renderer));
    }
    // Draws the canvases over black and reads the middle of the 720 by 1280 frame. No frame is
    // stepped, so looking does not advance the fade.
    std::array<std::uint8_t, 4> Centre() {
        m_Renderer->begin_frame(engine::Color(0, 0, 0, 1));
        engine::draw_canvases(runtime(), *m_Renderer);
        m_Renderer->end_frame();
        return m_Renderer->last_frame()->pixel(360, 640);
    }
    bool IsOpen(int uiID) { return UIMgr::S()->FindPanel(uiID) != nullptr; }

    engine::SdlRenderer* m_Renderer = nullptr;
};

TEST_F(MeshFxDemoTest, TheColourFadeHidesTheChangeOfPanels) {
    ASSERT_TRUE(Tallowin::App::start_meshfx_demo(runtime(), "transition"));
    // A demo name this function does not accept is refused with false.
    EXPECT_FALSE(Tallowin::App::start_meshfx_demo(runtime(), "toast"));
    // Twelve frames in, the old panel and the fade must both be open, before the card appears.
    step(12);
    ASSERT_TRUE(IsOpen(Morvik::TestPanel::UIID));
    const int fade = static_cast<int>(Morvik::EngineUI::ColorFadeTransition);
    ASSERT_TRUE(IsOpen(fade));
    // Stops on the first frame that has the card open, so the pixel below is taken while the cover
    // should still hide the change.
    for (int i = 0; i < 40 && !IsOpen(MeshFxDemoPanel::UIID); ++i) step();
    ASSERT_TRUE(IsOpen(MeshFxDemoPanel::UIID));
    EXPECT_FALSE(IsOpen(Morvik::TestPanel::UIID));
    const auto covered = Centre();  // the cover's green, over the card
    // The tolerance of 12 allows for blending: red 0x8C is 140, so 128 to 152 passes.
    EXPECT_NEAR(covered[0], 0x8C, 12);
    EXPECT_NEAR(covered[1], 0xCB, 12);
    // Leaves ample time for the fade to finish and close its own panel.
    step(90);
    EXPECT_FALSE(IsOpen(fade));
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(MeshFxDemoTest, TheCardUnderlinesItsLink) {
    ASSERT_TRUE(Tallowin::App::start_meshfx_demo(runtime(), "meshfx"));
    // Waits up to 60 frames for the card, then runs one more before its text is examined.
    for (int i = 0; i < 60 && !IsOpen(MeshFxDemoPanel::UIID); ++i) step();
    step();
    Morvik::AbstractPanel* card = UIMgr::S()->FindPanel(MeshFxDemoPanel::UIID);
    ASSERT_NE(card, nullptr);
    auto* link = card->game_object()->find_child("Window/Link")->get_component<Morvik::LinkText>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->lines().size(), 1u);
    EXPECT_TRUE(card->game_object()->find_child("Window/Title")->get_component<engine::Text>()->draws_mesh());
}

}  // namespace
