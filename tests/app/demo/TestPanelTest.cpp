// The test panel from the packaged templates, end to end: the manager loads
// the UI root, the panel draws where its rectangles say, and taps on its
// buttons reach their listeners.
#include "app/demo/TestPanel.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIRoot.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::TestPanel;
using Morvik::UIMgr;
using Rgba = std::array<std::uint8_t, 4>;

bool Near(Rgba actual, Rgba expected, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) return false;
    return true;
}

class TestPanelTest : public testing_support::RuntimeTest {
protected:
    TestPanelTest() {
        Morvik::RegisterUIComponents();
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        m_Renderer = renderer.get();
        runtime().set_renderer(std::move(renderer));
        TestPanel::ShowDemo();
        step(3);
    }
    engine::FrameImage Draw() {
        m_Renderer->begin_frame(engine::Color(0, 0, 0, 1));
        engine::draw_canvases(runtime(), *m_Renderer);
        m_Renderer->end_frame();
        auto frame = m_Renderer->last_frame();
        return frame ? *frame : engine::FrameImage{};
    }
    // Screen coordinates, origin bottom-left.
    static Rgba Pixel(const engine::FrameImage& frame, int x, int y) { return frame.pixel(x, 1279 - y); }
    TestPanel* Panel() { return dynamic_cast<TestPanel*>(UIMgr::S()->FindPanel(TestPanel::UIID)); }
    void Tap(engine::Vec2 at) {
        runtime().input().queue_tap(at);
        step(3);
    }

    engine::SdlRenderer* m_Renderer = nullptr;
};

TEST_F(TestPanelTest, DrawsWhereItsRectanglesSay) {
    ASSERT_NE(UIMgr::S()->uiRoot(), nullptr);
    TestPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m_log.errors(), 0);
    const engine::FrameImage frame = Draw();

    struct Spot {
        const char* what;
        int x, y;
        Rgba color;
    };
    const Spot spots[] = {
        {"window body", 110, 500, {0xFF, 0xF4, 0xD6, 255}},
        {"title bar", 100, 975, {0xE9, 0xA9, 0x4B, 255}},
        {"water button", 125, 355, {0x5D, 0xAE, 0x4B, 255}},
        {"close button", 595, 355, {0xD9, 0x76, 0x3A, 255}},
        {"backdrop", 20, 20, {0, 0, 0, 255}},
    };
    for (const Spot& s : spots) EXPECT_TRUE(Near(Pixel(frame, s.x, s.y), s.color)) << s.what;

    // The title's glyphs are drawn in its dark brown over the title bar.
    int titleInk = 0;
    for (int y = 900; y < 960; y += 2)
        for (int x = 100; x < 620; x += 2)
            if (Near(Pixel(frame, x, y), {0x5A, 0x33, 0x12, 255}, 40)) ++titleInk;
    EXPECT_GT(titleInk, 50);
    // The sprout image is a real picture: green leaves in its rectangle, not a placeholder.
    int leaf = 0;
    for (int y = 590; y < 810; y += 2)
        for (int x = 250; x < 470; x += 2)
            if (Near(Pixel(frame, x, y), {0x5D, 0xBB, 0x46, 255}, 30)) ++leaf;
    EXPECT_GT(leaf, 100);
}

TEST_F(TestPanelTest, TapsReachTheButtons) {
    TestPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Tap({230, 392});
    Tap({230, 392});
    EXPECT_EQ(panel->clickCount(), 2);
    EXPECT_EQ(panel->statusText()->text(), "浇了 2 次水，小苗长高了");

    Tap({490, 392});
    EXPECT_EQ(UIMgr::S()->FindPanel(TestPanel::UIID), nullptr);
}

}  // namespace
