// The hand and the highlight mask: placement, the bounce, the mask's shader
// feed, and how both look over the test panel (a screenshot in the build folder).
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/guide/panels/GuideHandPanel.h"
#include "framework/guide/panels/GuideHighlightMask.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using Morvik::EngineUI;
using Morvik::GuideHandPanel;
using Rgba = std::array<std::uint8_t, 4>;

// Compares red, green and blue and leaves alpha out. The tolerance is inclusive and applies per
// channel: with 16, a red of 239 matches 255 and 238 does not.
bool Near(Rgba actual, Rgba expected, int tolerance = 16) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) return false;
    return true;
}

class GuidePanelsTest : public GuideTest {
protected:
    // Looked up afresh on each call, so it gives null once the panel has closed.
    GuideHandPanel* Hand() { return dynamic_cast<GuideHandPanel*>(ui().FindPanel(EngineUI::GuideHandPanel)); }
    // The target and the offset travel as the panel's open parameters, in that order. The two
    // steps let the panel open and place its hand before the lookup; a panel that failed to open
    // comes back as null.
    GuideHandPanel* OpenHand(engine::GameObject* target, engine::Vec3 offset = {}) {
        ui().OpenTopPanel(EngineUI::GuideHandPanel, Morvik::PanelOpenCallback(),
                          EventParams{engine::Ref<engine::GameObject>(target), offset});
        step(2);
        return Hand();
    }
    // A UI node of the given size at a screen position, on a canvas of its own.
    engine::GameObject* Node(engine::Vec2 at, engine::Vec2 size, engine::GameObject* parent = nullptr) {
        if (!parent) {
            parent = engine::GameObject::create_ui("Stage");
            parent->add_component<engine::Canvas>();
        }
        engine::GameObject* node = engine::GameObject::create_ui("Node", parent);
        auto* rect = node->rect_transform();
        // Both anchors sit in the parent's lower left corner and the pivot is the node's centre,
        // so the given position is where the centre lands, measured from that corner. A 100 by 60
        // node at (300, 500) covers x 250 to 350 and y 470 to 530.
        rect->set_anchor_min({0, 0});
        rect->set_anchor_max({0, 0});
        rect->set_pivot({0.5f, 0.5f});
        rect->set_size_delta(size);
        rect->set_anchored_position(at);
        step();
        return node;
    }
    // Needs the hand panel to be open, as the lookup is used without a null check.
    engine::Vec3 HandAt() { return Hand()->handImage()->transform().position(); }
};

TEST_F(GuidePanelsTest, TheHandSitsOnItsTargetBouncesAndFollowsItInTheScreenPlane) {
    engine::GameObject* target = Node({300, 500}, {100, 60});
    GuideHandPanel* hand = OpenHand(target, {10, -5, 0});
    ASSERT_NE(hand, nullptr);
    // The target's centre plus the offset: 300 + 10 = 310 and 500 - 5 = 495. The bounce runs along
    // y here, so x can be compared exactly.
    EXPECT_EQ(HandAt().x, 310);
    EXPECT_NEAR(HandAt().y, 495, 0.6);  // bounced for a frame at most
    EXPECT_TRUE(hand->isBouncing());

    // Measured from the current height instead of 495, because the bounce may already have moved
    // the hand a little.
    const float start = HandAt().y;
    advance(0.5);
    EXPECT_NEAR(HandAt().y, start + 7.5, 0.6);  // half of the 15-unit bounce after half a second
    advance(0.5);
    EXPECT_NEAR(HandAt().y, start, 0.6);  // each loop starts again from the placed point

    engine::Vec3 before = HandAt();
    target->transform().set_position(target->transform().position() + engine::Vec3(0, 0, 40));
    step();
    EXPECT_NEAR(HandAt().x, before.x, 0.01);  // a move along z only is no move
    // The offset is kept while following: (400, 200) plus (10, -5) gives (410, 195). The wider y
    // tolerance leaves room for the bounce.
    target->rect_transform()->set_anchored_position({400, 200});
    step();
    EXPECT_NEAR(HandAt().x, 410, 0.01) << HandAt().x << "," << HandAt().y;
    EXPECT_NEAR(HandAt().y, 195, 1.0);
}

TEST_F(GuidePanelsTest, TheHandIsPlacedOnATargetAtTheOriginAndWithoutBounceWhenItsMoveIsZero) {
    // The origin is the edge case: a target there has the same position as a default vector, so
    // zero can't be read as "no position yet".
    engine::GameObject* corner = Node({0, 0}, {10, 10});
    GuideHandPanel* hand = OpenHand(corner);
    ASSERT_NE(hand, nullptr);
    // Set on the open panel and still in force after the two opens below, which are expected to
    // keep this same panel, as the pointer is used again at the end.
    hand->set_moveToPos({});
    engine::GameObject* other = Node({200, 300}, {10, 10});
    OpenHand(other);
    // The hand has been at (200, 300) in between, so it must be placed again even though this
    // target was used before.
    OpenHand(corner);  // a new open with the first target again
    EXPECT_EQ(HandAt(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(hand->isBouncing());
}

TEST_F(GuidePanelsTest, TheMaskFeedsItsMaterialTheTargetRectangleAndTheEnclosingScrollView) {
    // A screen of 1000 by 1000 makes the material's screen fractions easy to check: 500 pixels is
    // 0.5.
    runtime().application().set_screen(1000, 1000);
    engine::GameObject* stage = engine::GameObject::create_ui("Stage");
    stage->add_component<engine::Canvas>();
    engine::GameObject* scroll = Node({500, 500}, {600, 400}, stage);
    scroll->add_component<engine::ScrollRect>();
    // The position counts from the scroll view's lower left corner. That view is 600 by 400 around
    // (500, 500), so its corner is (200, 300) and this node's centre comes to (500, 500).
    engine::GameObject* inside = Node({300, 200}, {200, 100}, scroll);
    engine::GameObject* outside = Node({150, 850}, {200, 100}, stage);

    engine::GameObject* maskObject = engine::GameObject::create_ui("Mask", stage);
    auto* image = maskObject->add_component<Morvik::HighlightMaskImage>();
    auto* mask = maskObject->add_component<Morvik::GuideHighlightMask>();
    step();
    // The image has to draw with the very material the mask writes to, or the values fed below
    // would have no effect on the screen.
    ASSERT_EQ(image->material(), mask->material());

    struct Case {
        engine::GameObject* target;
        int checkEdge;
    };
    // The order matters, since the edge and centre checks after the loop read what the last
    // target, the one inside the scroll view, left in the material.
    for (Case c : {Case{outside, -1}, Case{inside, 1}}) {
        mask->set_target(c.target);
        step();
        const Morvik::GuideMaskMaterial& m = *mask->material();
        // Half of the node's size as a screen fraction, drawn in by 2%: 200 / 2 / 1000 = 0.1,
        // times 0.98 is 0.098. The height goes the same way, from 0.05 to 0.049.
        EXPECT_NEAR(m.GetFloat("_Width"), 0.098f, 1e-5);
        EXPECT_NEAR(m.GetFloat("_Height"), 0.049f, 1e-5);
        EXPECT_EQ(m.GetInt("_Shape"), 1);
        EXPECT_FLOAT_EQ(m.GetFloat("_Radio"), 1.0f);
        // -1 when no scroll view encloses the target, 1 when one does and the hole must be clipped
        // to it.
        EXPECT_EQ(m.GetInt("_CheckEdge"), c.checkEdge);
    }
    const auto edge = mask->material()->GetVector("_Edge");
    // The edges are left, bottom, right and top of the scroll view as screen fractions. It covers
    // x 200 to 800 and y 300 to 700, hence 0.2, 0.3, 0.8 and 0.7.
    EXPECT_NEAR(edge[0], 0.2f, 1e-5);
    EXPECT_NEAR(edge[1], 0.3f, 1e-5);
    EXPECT_NEAR(edge[2], 0.8f, 1e-5);
    EXPECT_NEAR(edge[3], 0.7f, 1e-5);
    const engine::Vec3 center = inside->transform().position();
    EXPECT_NEAR(mask->material()->GetFloat("_CenterX"), center.x / 1000, 1e-5);
    EXPECT_NEAR(image->color().r + image->color().g + image->color().b, 0.0f, 1e-6);  // black
}

TEST_F(GuidePanelsTest, TheOverlayCutsItsHoleInTheShapeAsked) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // The raw pointer is taken before the move, because the runtime owns the renderer from then on
    // and the local handle is empty.
    engine::SdlRenderer* screen = renderer.get();
    runtime().set_renderer(std::move(renderer));
    engine::GameObject* stage = engine::GameObject::create_ui("Stage");
    stage->add_component<engine::Canvas>();
    engine::GameObject* target = Node({360, 640}, {200, 100}, stage);
    engine::GameObject* maskObject = engine::GameObject::create_ui("Mask", stage);
    auto* rect = maskObject->rect_transform();
    // Anchors at opposite corners with no size delta stretch the mask over the whole stage, so the
    // area around the hole gets darkened too.
    rect->set_anchor_min({0, 0});
    rect->set_anchor_max({1, 1});
    rect->set_size_delta({0, 0});
    maskObject->add_component<Morvik::HighlightMaskImage>();
    auto* mask = maskObject->add_component<Morvik::GuideHighlightMask>();
    mask->set_target(target);

    using Shape = Morvik::GuideHighlightMask::Shape;
    struct Case {
        Shape shape;
        bool holeCorner;  // the hole reaches into the node's corner
    };
    for (Case c : {Case{Shape::Square, true}, Case{Shape::Circle, false}, Case{Shape::CircleSquare, false}}) {
        mask->set_shape(c.shape);
        step();
        // Cleared to white, so a pixel inside the hole shows white and one under the mask shows
        // dark.
        screen->begin_frame(engine::Color(1, 1, 1, 1));
        engine::draw_canvases(runtime(), *screen);
        screen->end_frame();
        ASSERT_TRUE(screen->last_frame());
        const engine::FrameImage frame = *screen->last_frame();
        // UI heights count up from the bottom and image rows down from the top, so y is flipped:
        // with 1280 rows, UI y 640 is row 639.
        auto pixel = [&](int x, int y) { return frame.pixel(x, 1279 - y); };
        const Rgba white{255, 255, 255, 255}, dark{0, 0, 0, 255};  // the mask makes its image black
        SCOPED_TRACE(static_cast<int>(c.shape));
        EXPECT_TRUE(Near(pixel(360, 640), white)) << "the centre of the hole";
        EXPECT_TRUE(Near(pixel(360, 682), white)) << "inside the top edge";
        EXPECT_TRUE(Near(pixel(100, 100), dark)) << "away from the node";
        EXPECT_TRUE(Near(pixel(360, 760), dark)) << "well above the node";
        // The node covers x 260 to 460 and y 590 to 690, and the hole, 2% smaller, x 262 to 458
        // and y 591 to 689. The point (266, 687) is just inside that corner, so the square hole
        // shows it while the two rounded shapes leave it dark.
        EXPECT_EQ(Near(pixel(266, 687), white), c.holeCorner) << "the node's corner";
    }
}

TEST_F(GuidePanelsTest, TheHandAndTheMaskOverThePanelLookRight) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* screen = renderer.get();
    runtime().set_renderer(std::move(renderer));
    // The three commands share one node finder, common parameter #0, so the mask's hole, the hand
    // and the awaited click refer to the same button.
    LoadGuideTables(
        "1\tEmptyTrigger\t\t0\t\n",
        "10\t1\tTopPanelTrigger:TestPanel\tHighlightUICommand:#0,1;GuideHandCommand:#0,1,0|20|0;ButtonCommand:#0\t"
        "UINodeFinder:TestPanel,Window/BtnConfirm\t0\t0\n");
    ui().OpenPanel(guide_fixture::TestPanel::UIID);
    mgr().StartGuideTrack();
    step(4);
    ASSERT_NE(Hand(), nullptr);
    ASSERT_NE(ui().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
    advance(0.25);

    screen->begin_frame(engine::Color(0.55f, 0.8f, 0.45f, 1));
    engine::draw_canvases(runtime(), *screen);
    screen->end_frame();
    const std::filesystem::path shot = std::filesystem::current_path() / "guide_hand_and_mask.png";
    // The picture is for looking at by eye; the pixel checks below decide whether the test passes.
    EXPECT_TRUE(screen->save_png(shot)) << shot;
    ASSERT_TRUE(screen->last_frame());
    const engine::FrameImage frame = *screen->last_frame();
    auto pixel = [&](int x, int y) { return frame.pixel(x, 1279 - y); };

    EXPECT_TRUE(Near(pixel(130, 372), {0x5D, 0xAE, 0x4B, 255})) << "the water button stays bright above the mask";
    // Bounded on both sides: below 0x80 the body is clearly dimmed, and above 0x10 it still shows
    // through, so the mask is not opaque.
    const Rgba body = pixel(110, 600);
    EXPECT_LT(body[0], 0x80) << "the window body lies under the dark mask";
    EXPECT_GT(body[0], 0x10);
    int skin = 0;  // the hand's skin colour right below the button's centre
    // Samples every second pixel of a 120 by 112 area, 60 times 56 or 3360 points. More than 200
    // must match, which leaves room for the hand's outline and its bounce.
    for (int y = 280; y < 392; y += 2)
        for (int x = 220; x < 340; x += 2)
            if (Near(pixel(x, y), {0xFF, 0xD9, 0xB3, 255}, 24)) ++skin;
    EXPECT_GT(skin, 200);

    // The click finishes the step, and the hand and the mask close with it.
    runtime().input().queue_tap({230, 392});
    step(3);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(ui().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    // The click that ends the step also reaches the panel's own listener, so the guide doesn't
    // swallow it. The test panel must outlive the guide's panels for this lookup to work.
    EXPECT_EQ(dynamic_cast<guide_fixture::TestPanel*>(ui().FindPanel(guide_fixture::TestPanel::UIID))->clickCount(), 1);
}

}  // namespace
}  // namespace guide_test
