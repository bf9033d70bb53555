/*
 * Drives toast messages from the request to the items on screen. A request goes through the
 * FloatMessage singleton, and after a stepped frame the panel is open with an item under its Root
 * node, where the helpers read the texts back. Toasts that come too close together wait in the
 * panel, and the tests count frames of 1/60 s against the 0.1 s spacing. Once its last item has
 * faded the panel closes, so a test that needs it open has to look before that.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/ui/dialogs/DialogTestSupport.h"

namespace {

using Morvik::EngineUI;
using Morvik::FloatMessage;
using Morvik::FloatMessagePanel;

class FloatMessageTest : public dialog_test::DialogTest {
protected:
    // Null while the panel is not open, which Showing() turns into an empty list.
    FloatMessagePanel* Toasts() { return Panel<FloatMessagePanel>(static_cast<int>(EngineUI::FloatMessagePanel)); }
    // The texts of the toast items showing now.
    std::vector<std::string> Showing() {
        std::vector<std::string> out;
        FloatMessagePanel* panel = Toasts();
        if (!panel) return out;
        engine::GameObject* root = panel->game_object()->find_child("Root");
        // Items no longer in use may still hang under Root, so a child counts only if it is active
        // and on the UI layer.
        for (int i = 0; i < root->child_count(); ++i)
            if (engine::GameObject* item = root->child(i); item->active_self() && item->layer() == engine::kUiLayer) {
                // An item without a view or text adds a marker, so the list comparison fails
                // readably instead of dereferencing null.
                auto* view = item->get_component<Morvik::FloatMessageItem>();
                out.push_back(view && view->text() ? view->text()->text() : "<no text>");
            }
        return out;
    }
    // Steps frames, noting each toast the first time it shows.
    void Watch(double seconds, std::vector<std::string>& order) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            step();
            for (const std::string& text : Showing())
                if (std::find(order.begin(), order.end(), text) == order.end()) order.push_back(text);
        }
    }
    void Show(const std::string& text) { FloatMessage::S()->ShowMsg(text); }
    // Gives null once the panel has closed, even though the object is kept for reuse: null here
    // means closed, not destroyed.
    Morvik::AbstractPanel* FindPanelOrNull() { return mgr().FindPanel(EngineUI::FloatMessagePanel); }
};

TEST_F(FloatMessageTest, TheFirstToastOpensThePanelAndPlaysAtOnce) {
    Show("欢迎回到开心农场！");
    step();
    ASSERT_NE(Toasts(), nullptr);
    EXPECT_TRUE(Toasts()->isOpen());
    EXPECT_EQ(Showing(), (std::vector<std::string>{"欢迎回到开心农场！"}));
    EXPECT_EQ(SortIndexOf(static_cast<int>(EngineUI::FloatMessagePanel)), Morvik::UIRoot::FLOAT_PANEL_INDEX);
    EXPECT_EQ(Toasts()->pool()->currentCount(), 4);  // five made in advance, one in use
}

TEST_F(FloatMessageTest, ToastsGlideThenFadeAndThePanelClosesItself) {
    Show("收获成功");
    step();
    FloatMessagePanel* panel = Toasts();
    engine::GameObject* item = panel->game_object()->find_child("Root")->child(0);
    auto* image = item->get_component<engine::Image>();
    auto* text = item->get_component_in_children<engine::Text>();
    // Taken before any fade, as the later alpha checks are fractions of this value.
    const engine::Color text_colour = text->color();
    EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 0.6f));
    run(0.5);
    // The middle of -60 and 160 is 50. A frame moves the item 220 / 60, about 3.7, so the
    // tolerance of 6 forgives one frame but not two.
    EXPECT_NEAR(item->transform().local_position().y, (-60 + 160) / 2.0f, 6);  // halfway, linear
    run(0.5);
    EXPECT_NEAR(item->transform().local_position().y, 160, 0.5f);
    EXPECT_GT(text->color().a, 0.9f * text_colour.a);
    run(0.5);
    // The fades take the library's out-quad ease: a quarter left at half time.
    EXPECT_NEAR(text->color().a, text_colour.a / 4, 0.05f);
    EXPECT_NEAR(image->color().a, 0.6f / 4, 0.05f);
    EXPECT_TRUE(panel->isOpen());
    // Glide and fade take 1 s each. This brings the total to about 2.05 s, which leaves a few
    // frames for the panel to close.
    run(0.55);
    EXPECT_EQ(panel->animItemCount(), 0);
    EXPECT_EQ(FindPanelOrNull(), nullptr);  // closed
    // Parked, not destroyed: the next toast opens the same panel.
    Show("再来一条");
    step();
    EXPECT_EQ(Toasts(), panel);
    EXPECT_EQ(Showing(), (std::vector<std::string>{"再来一条"}));
}

TEST_F(FloatMessageTest, ToastsOfOneFrameShowASpacingApartTheMostRecentFirst) {
    Show("first");
    step();
    Show("A");
    Show("B");
    Show("C");
    std::vector<std::string> order{"first"};
    // "first" showed a frame ago, so the three have to wait. At 0.1 s apart they all appear well
    // within 0.5 s.
    Watch(0.5, order);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "C", "B", "A"}));
}

TEST_F(FloatMessageTest, AToastTooSoonWaitsForTheSpacing) {
    Show("one");
    step();
    run(0.05);
    Show("two");
    step();
    // Three frames from run(0.05) and one more make about 0.067 s since "one" showed, still under
    // 0.1 s.
    EXPECT_EQ(Toasts()->waitingCount(), 1);
    std::vector<std::string> order;
    int frames = 0;
    // Six frames are just 0.1 s and the seventh is the first past it, so three more are needed
    // after the four above. The limit of 60 turns a toast that never shows into a failed check
    // instead of an endless loop.
    while (Toasts()->waitingCount() > 0 && frames < 60) {
        step();
        ++frames;
    }
    // 0.05 s have passed; it shows in the first frame past 0.1 s.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Showing(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(FloatMessageTest, TheSpacingIsRealTime) {
    runtime().clock().set_time_scale(0);
    Show("paused one");
    step();
    Show("paused two");
    // 12 frames, twice the spacing, pass in real time while scaled time stands still.
    run(0.2);
    EXPECT_EQ(Showing(), (std::vector<std::string>{"paused one", "paused two"}));
    runtime().clock().set_time_scale(1);
}

TEST_F(FloatMessageTest, NoTextOpensThePanelThatThenClosesAndQuittingDropsToasts) {
    FloatMessage::S()->ShowMsg(nullptr);
    step();
    EXPECT_NE(Toasts(), nullptr);
    EXPECT_TRUE(Showing().empty());
    step(2);
    EXPECT_EQ(FindPanelOrNull(), nullptr);

    Show("before");
    step();
    Morvik::MonoSingleton::set_isApplicationQuit(true);
    // Called on the panel directly while the flag is set. The flag is cleared before the frames
    // run, so a toast that had been queued would show within the 0.3 s.
    Toasts()->PlayFloatMessage("during quit");
    Morvik::MonoSingleton::set_isApplicationQuit(false);
    run(0.3);
    EXPECT_EQ(Showing(), (std::vector<std::string>{"before"}));
}

TEST_F(FloatMessageTest, TheCoresToastSlotShowsThroughThePanel) {
    auto toasts = std::make_shared<Morvik::FloatMessageToasts>();
    Morvik::ToastService::Install(toasts);
    Morvik::ToastService::ShowToast("视频加载中");
    step();
    EXPECT_EQ(Showing(), (std::vector<std::string>{"视频加载中"}));
    // The slot is static and outlives the test, so it is emptied with the same pointer that was
    // installed.
    Morvik::ToastService::Uninstall(toasts.get());
}

}  // namespace
