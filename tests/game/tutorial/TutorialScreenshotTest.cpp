// Pictures of the tutorial over the farm, written next to
// tutorial_screenshot.png in the working folder (or
// $TALLOWIN_TUTORIAL_SCREENSHOT): the world mask with its hole and hand over
// plot 0 while the words type in, the character over the seed bag, and the
// hand on the wheat.
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

namespace {

using namespace tutorial_test;

class TutorialScreenshotTest : public TutorialTest {
protected:
    std::string PathOf(const std::string& suffix) const {
        const char* env = std::getenv("TALLOWIN_TUTORIAL_SCREENSHOT");
        const std::filesystem::path base = env && *env ? env : "tutorial_screenshot.png";
        return (base.parent_path() / (base.stem().string() + suffix + ".png")).string();
    }
    static int Brightness(const engine::FrameImage& frame, engine::Vec2 at) {
        const auto px = frame.pixel(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
        return px[0] + px[1] + px[2];
    }
};

TEST_F(TutorialScreenshotTest, MaskHandAndWordsOverTheFarm) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));

    step();
    auto before = target->last_frame();
    ASSERT_TRUE(before.has_value());
    StartGuide();
    advance(0.5);
    auto* words = dynamic_cast<GuideWordWorldPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::GuideWordWorldPanel));
    ASSERT_NE(words, nullptr);
    const std::string typed = words->m_TmpDesc->text();
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), std::string("欢迎来到晴禾小筑！点一下这块空地，种下第一颗种子吧~").size())
        << "half way through the typing";
    ASSERT_TRUE(target->save_png(PathOf("_mask")));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // Plot 0 shows through the hole; a plot outside it is dimmed.
    HighlightWorldMaskPanel* mask = Mask();
    ASSERT_NE(mask, nullptr);
    const engine::Vec2 inside{(mask->m_V3LT.x + mask->m_V3RB.x) / 2 - 40, (mask->m_V3LT.y + mask->m_V3RB.y) / 2};
    const engine::Vec2 outside = inside + engine::Vec2{0, -260};  // plot 3
    EXPECT_NEAR(Brightness(*frame, inside), Brightness(*before, inside), 12);
    for (engine::Vec2 p : {outside, engine::Vec2{600, 300}, engine::Vec2{600, 1000}})
        EXPECT_LT(Brightness(*frame, p), Brightness(*before, p) * 6 / 10) << p.x << "," << p.y;

    // The seed bag, with the character's words over the dimmed crops panel.
    Release({mask->m_V3LT.x + 10, mask->m_V3LT.y - 10});
    advance(0.6);
    ASSERT_EQ(ActiveStep(1), 103);
    advance(0.5);
    ASSERT_TRUE(target->save_png(PathOf("_words")));

    // The hand on the wheat.
    advance(2.2);
    ASSERT_EQ(ActiveStep(1), 104);
    advance(0.3);
    ASSERT_TRUE(target->save_png(PathOf("_hand")));
}

}  // namespace
