// The desktop share stand-in shows what a share would send: the sheet
// over the game with the subject and the text (or the picture's file),
// one sheet for shares that come while it is up, gone on "完成"; the
// address opener and the store page show nothing.
#include <memory>

#include <gtest/gtest.h>

#include "bridges/share/DesktopShareSheet.h"
#include "bridges/share/DesktopShareSheetView.h"
#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/TestSupport.h"

namespace {

using bridges::DesktopShareSheetView;

class ShareSheetViewTest : public testing_support::RuntimeTest {
protected:
    ShareSheetViewTest() {
        engine::register_engine_components();
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        m_Sheet.SetPresenter(DesktopShareSheetView::Presenter());
    }
    // Collects the sheets that are on screen. An object that is inactive in the hierarchy counts
    // as no sheet, so the tests hold whether a closed sheet is hidden or destroyed.
    static std::vector<DesktopShareSheetView*> Views() {
        std::vector<DesktopShareSheetView*> views;
        engine::SceneManager::for_each_loaded_object([&](engine::GameObject& object) {
            if (auto* view = object.active_in_hierarchy() ? object.get_component<DesktopShareSheetView>() : nullptr)
                views.push_back(view);
        });
        return views;
    }

    bridges::DesktopShareSheet m_Sheet;
};

TEST_F(ShareSheetViewTest, EachShareShowsInOneSheetUntilItsButtonCloses) {
    // These two calls are still recorded although they show nothing; they are the first two of the
    // five requests counted further down.
    m_Sheet.openMarket("com.tallowin.farm");
    m_Sheet.OpenURL("https://farm.example.com/agreement");
    step();
    EXPECT_TRUE(Views().empty()) << "only shares show";

    m_Sheet.StartShareChooser("晴禾小筑", "晴禾小筑", "一起来种地领红包\nhttps://farm.example.com/i/42");
    step();
    ASSERT_EQ(Views().size(), 1u);
    EXPECT_EQ(Views()[0]->subject(), "晴禾小筑");
    EXPECT_EQ(Views()[0]->text(), "一起来种地领红包\nhttps://farm.example.com/i/42");

    struct Case {
        bridges::DesktopShareSheet::Request request;
        std::string subject, text;
    };
    // The sheet of the chooser share is still up when these run, so each case checks that the one
    // sheet takes over the new content. A text share shows its subject and text but not the
    // package name; a picture share shows the file path behind a label.
    for (const Case& c : {Case{{"shareText", {"邀请", "邀请码【8K2M】", "com.tencent.mm"}}, "邀请", "邀请码【8K2M】"},
                          Case{{"sharePicture", {"收徒", "/data/shareimg.png"}}, "收徒", "图片：/data/shareimg.png"}}) {
        if (c.request.method == "shareText")
            m_Sheet.shareText(c.request.args[0], c.request.args[1], c.request.args[2]);
        else
            m_Sheet.sharePicture(c.request.args[0], c.request.args[1]);
        step();
        ASSERT_EQ(Views().size(), 1u) << c.request.method;
        EXPECT_EQ(Views()[0]->subject(), c.subject);
        EXPECT_EQ(Views()[0]->text(), c.text);
    }
    // Two calls that show nothing, one chooser share and the two cases make 5: sharing one sheet
    // on screen does not merge the records.
    EXPECT_EQ(m_Sheet.Requests().size(), 5u);

    engine::GameObject* done = Views()[0]->game_object()->find_child("Sheet/BtnClose");
    // Stops the test here if the button was renamed or moved, before the pointer is used.
    ASSERT_NE(done, nullptr);
    // Runs the button's click handler directly, so no pointer input has to be simulated; the step
    // after it lets the closing take effect.
    done->get_component<engine::Button>()->on_click().invoke();
    step();
    EXPECT_TRUE(Views().empty());
    // The next share brings the sheet back.
    m_Sheet.StartShareChooser("晴禾小筑", "晴禾小筑", "再分享一次");
    step();
    EXPECT_EQ(Views().size(), 1u);
}

// Uses plain TEST without the runtime fixture, so the presenter is called with no game set up by
// this test. The request must be recorded all the same.
TEST(ShareSheetWithoutAGameTest, RecordsAndShowsNothing) {
    bridges::DesktopShareSheet sheet;
    sheet.SetPresenter(DesktopShareSheetView::Presenter());
    sheet.StartShareChooser("晴禾小筑", "晴禾小筑", "无窗口");
    EXPECT_EQ(sheet.Requests().size(), 1u);
}

}  // namespace
