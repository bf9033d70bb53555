/*
 * Opens message boxes through the shared MsgBox builder or a separate one and checks the panel
 * that results. Show takes the values, and the box is read after a stepped frame; a click likewise
 * needs a frame before the box counts as closed. The style decides which parts are visible, while
 * texts and listeners are set independently of it. Because the manager may close the box between
 * steps, the tests fetch it anew through Box() instead of keeping a pointer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/ui/dialogs/MsgBox.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/ui/dialogs/DialogTestSupport.h"

namespace {

using Morvik::EngineUI;
using Morvik::MsgBox;
using Morvik::MsgBoxPanel;
using Morvik::MsgBoxUIStyle;

// A part under an inactive parent counts as hidden, and so does a null component.
bool Shown(engine::Component* c) { return c && c->game_object()->active_in_hierarchy(); }
// Blocking a panel switches its ray caster off and leaves the node active, so visibility alone
// would not reveal it. The panel's own node must carry the ray caster.
bool Interactive(const Morvik::AbstractPanel* panel) {
    return panel->game_object()->get_component<engine::GraphicRaycaster>()->enabled();
}

class MsgBoxTest : public dialog_test::DialogTest {
protected:
    MsgBoxPanel* Box() { return Panel<MsgBoxPanel>(static_cast<int>(EngineUI::MsgBoxPanel)); }
};

TEST_F(MsgBoxTest, StylesShowTheirPartsAndNothingElse) {
    // One row per style with the parts it shows. The centre button stands in for the ok and cancel
    // pair in one-button styles, so the two kinds never appear together.
    struct Case {
        MsgBoxUIStyle style;
        bool title, context, ok, cancel, centre;
    };
    const std::vector<Case> cases = {
        {MsgBoxUIStyle::Default, true, true, true, true, false},
        {MsgBoxUIStyle::S_Title_Ok, true, false, false, false, true},
        {MsgBoxUIStyle::S_Context_OK, false, true, false, false, true},
        {MsgBoxUIStyle::S_Title_Context_OK, true, true, false, false, true},
        {MsgBoxUIStyle::S_Title_YesNo, true, false, true, true, false},
        {MsgBoxUIStyle::S_Context_YesNo, false, true, true, true, false},
        {MsgBoxUIStyle::NONE, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Title and context are passed for every style, so a hidden part is due to the style and
        // not to a missing text.
        MsgBox::S()->Show("提示", "确定要离开农场吗？", false, c.style);
        step();
        MsgBoxPanel* box = Box();
        ASSERT_NE(box, nullptr);
        const int style = static_cast<int>(c.style);
        EXPECT_EQ(Shown(box->titleText()), c.title) << style;
        EXPECT_EQ(Shown(box->contextText()), c.context) << style;
        EXPECT_EQ(Shown(box->okButton()), c.ok) << style;
        EXPECT_EQ(Shown(box->cancelButton()), c.cancel) << style;
        EXPECT_EQ(Shown(box->centerButton()), c.centre) << style;
        // Closed before the next row, so that each style is applied to a newly opened box.
        box->OnCloseButtonClick();
        step();
    }
    // In binary 11 is 1011 and 9 is 1001, so both bits of 9 are present in 11.
    EXPECT_TRUE(MsgBoxPanel::CheckBit(11, 9));
    EXPECT_FALSE(MsgBoxPanel::CheckBit(MsgBoxUIStyle::S_Title_Ok, MsgBoxUIStyle::ShowTwoButton));
}

TEST_F(MsgBoxTest, TextsAndButtonTitlesWithTheirDefaults) {
    // An empty ok title and an absent cancel title both fall back to the default words.
    MsgBox::S()->Show("提示", "作物会继续生长哦。", false, MsgBoxUIStyle::Default, {}, {}, "", std::nullopt);
    step();
    EXPECT_EQ(Box()->titleText()->text(), "提示");
    EXPECT_EQ(Box()->contextText()->text(), "作物会继续生长哦。");
    EXPECT_EQ(Box()->okButtonText()->text(), "OK");
    EXPECT_EQ(Box()->cancelButtonText()->text(), "Cancel");
    // The first box is still open, so this Show has to replace its texts; the absent title must
    // clear the old one.
    MsgBox::S()->Show(std::nullopt, "继续吗？", false, MsgBoxUIStyle::S_Context_OK, {}, {}, "好的", "算了");
    step();
    EXPECT_EQ(Box()->titleText()->text(), "");
    EXPECT_EQ(Box()->okButtonText()->text(), "好的");
    // The centre button takes the ok title, as it acts as the ok button of one-button styles.
    EXPECT_EQ(Box()->centerButtonText()->text(), "好的");
    EXPECT_EQ(Box()->cancelButtonText()->text(), "算了");
}

TEST_F(MsgBoxTest, ButtonsCallTheirListenerThenClose) {
    std::vector<std::string> calls;
    MsgBox::S()->Show(
        "提示", "离开？", false, MsgBoxUIStyle::Default, [&] { calls.push_back("ok"); },
        [&] { calls.push_back("cancel"); });
    step();
    // Invoking the button's own event also tests that the panel has connected it, which calling
    // the handler would not.
    Box()->okButton()->on_click().invoke();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(Box(), nullptr);
    MsgBox::S()->Show(
        "提示", "离开？", false, MsgBoxUIStyle::S_Title_YesNo, [&] { calls.push_back("ok"); },
        [&] { calls.push_back("cancel"); });
    step();
    Box()->cancelButton()->on_click().invoke();
    step();
    MsgBox::S()->Show("提示", std::nullopt, false, MsgBoxUIStyle::S_Title_Ok);
    step();
    Box()->centerButton()->on_click().invoke();  // no listener: only closes
    step();
    // Still two entries: the third box had no listener, and those of the earlier boxes were not
    // called again.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MsgBoxTest, AModalBoxDimsAndBlocksThePanelsBelow) {
    // Opened first, so that the box lies above it.
    auto* below = Open(panel_test::kPanelA);
    step();
    MsgBox::S()->Show("提示", "网络不给力", true, MsgBoxUIStyle::S_Context_OK);
    step(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Box()->modalMask()->active_self());
    EXPECT_TRUE(below->game_object()->active_in_hierarchy());
    EXPECT_FALSE(Interactive(below));
    Box()->OnOkButtonClick();
    step(2);
    EXPECT_TRUE(Interactive(below));

    // Same style as before with only the modal flag changed, so the mask and the blocking follow
    // from that flag.
    MsgBox::S()->Show("提示", "只是提示一下", false, MsgBoxUIStyle::S_Context_OK);
    step(2);
    EXPECT_FALSE(Box()->modalMask()->active_self());
    EXPECT_TRUE(Interactive(below));
}

TEST_F(MsgBoxTest, TheSharedBuilderIsCopiedAndResetAtShow) {
    int first_ok = 0, second_ok = 0;
    MsgBox::S()->Show("第一个", "一", true, MsgBoxUIStyle::Default, [&] { ++first_ok; });
    // Read before any frame has run, which shows that the reset happens within Show and does not
    // wait for the panel to open.
    const auto& shared = MsgBox::S()->tempBuilder();
    EXPECT_FALSE(shared.title());
    EXPECT_FALSE(shared.context());
    EXPECT_FALSE(shared.isModal());
    EXPECT_FALSE(shared.hasOkListener());
    EXPECT_EQ(shared.uiStyle(), MsgBoxUIStyle::Default);  // the style stays
    step();
    EXPECT_EQ(Box()->titleText()->text(), "第一个");  // not emptied by the reset
    Box()->OnOkButtonClick();
    step();
    // Two in one frame: the box ends with the second's values and listener.
    MsgBox::S()->Show("第一个", "一", false, MsgBoxUIStyle::Default, [&] { ++first_ok; });
    MsgBox::S()->Show("第二个", "二", false, MsgBoxUIStyle::S_Title_Ok, [&] { ++second_ok; });
    step();
    EXPECT_EQ(Box()->titleText()->text(), "第二个");
    EXPECT_EQ(Box()->uiStyle(), MsgBoxUIStyle::S_Title_Ok);
    // The handler works although this style shows the centre button and not the ok button.
    Box()->OnOkButtonClick();
    // The 1 comes from the first box's click. The later request with the same listener was
    // replaced before any click and adds nothing.
    EXPECT_EQ(first_ok, 1);
    EXPECT_EQ(second_ok, 1);
}

TEST_F(MsgBoxTest, AnOwnBuilderKeepsItsValuesAndAStyleNeverSetShowsNothing) {
    auto builder = MsgBox::CreateBuilder();
    builder.SetTitle("仓库").SetContext("这里存放着你收获的作物。");
    builder.Show();
    // Unlike the shared builder, this one is not reset by Show.
    EXPECT_EQ(builder.title(), "仓库");
    step();
    EXPECT_FALSE(Shown(Box()->titleText()));
    EXPECT_FALSE(Shown(Box()->okButton()));
    EXPECT_FALSE(Shown(Box()->centerButton()));
}

}  // namespace
