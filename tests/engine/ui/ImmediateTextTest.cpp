// The immediate text pass: drawn last in the frame, over the canvases, top
// left down in source order, wrapped to the screen and gone with its source.
#include <string>

#include "engine/render/scene/ImmediateText.h"
#include "engine/render/backend/Renderer.h"
#include "engine/ui/UiRegistration.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ImmediateText;
using namespace ui_test;

class ImmediateTextTest : public UiScene {
protected:
    ImmediateTextTest() {
        GameObject* canvas = make_canvas("Cover", 100);
        make_image("White", canvas, engine::Rect(0, 0, 240, 320), Color::white());
        m_row = m_renderer->line_height(12);  // the pass's size on a screen this small
    }

    engine::FrameImage frame() {
        step();
        auto last = m_renderer->last_frame();
        EXPECT_TRUE(last.has_value());
        return last ? *last : engine::FrameImage{};
    }
    // Whether the dark band covers the left edge of row i (from the top).
    bool band_at(const engine::FrameImage& image, int row) const {
        const Rgba p = image.pixel(1, static_cast<int>(3 + m_row * (static_cast<float>(row) + 0.5f)));
        return p[0] < 160 && p[1] < 160 && p[2] < 160;
    }

    float m_row = 0;
};

TEST_F(ImmediateTextTest, LabelsGoOverTheCanvasesInSourceOrderAndLeaveWithTheirSource) {
    ImmediateText& pass = runtime().service<ImmediateText>();
    EXPECT_FALSE(band_at(frame(), 0));  // nothing asked for: the canvas alone

    const int first = pass.add_source([](std::vector<ImmediateText::Label>& labels) {
        labels.push_back({"Reserved: 120M", Color::red()});
    });
    pass.add_source([](std::vector<ImmediateText::Label>& labels) {
        labels.push_back({"second", Color::white()});
        labels.push_back({std::string(400, 'x'), Color::white()});  // wraps, at most three rows
    });
    ASSERT_EQ(pass.labels().size(), 3u);
    EXPECT_EQ(pass.labels()[0].text, "Reserved: 120M");
    engine::FrameImage shown = frame();
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(band_at(shown, row)) << row;
    EXPECT_FALSE(band_at(shown, 5));
    EXPECT_EQ(shown.pixel(200, 300), (Rgba{255, 255, 255, 255}));  // the canvas below stays

    pass.remove_source(first);
    shown = frame();
    EXPECT_TRUE(band_at(shown, 3));
    EXPECT_FALSE(band_at(shown, 4));
}

}  // namespace
