// The order widgets: the tip before acceptance, the lines and their
// progress, the rebuild on a new order, the open animation, the OK button,
// the chat's copy, the spare line view, and the chat button of the main screen.
#include <gtest/gtest.h>

#include "tests/game/ui/main/MainTestSupport.h"

namespace {

using namespace main_test;

// Level 1: five wheat and five carrots; level 2 asks six crops; level 3 asks nothing.
constexpr std::string_view kOrders =
    "1\t5\t5\t0\t0\t0\t0\t0\t0\t0\t1\n"
    "2\t1\t1\t1\t1\t1\t1\t0\t0\t0\t3\n"
    "3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\n";

class OrderWidgetsTest : public MainTest {
protected:
    // The order matters: the test rows replace the shipped table, the level takes its lines from
    // them, and the panel opens on that state. A failed open leaves widget null, and Line and
    // ShownLines use it unchecked.
    OrderWidgetsTest() {
        ParseOrders(kOrders);
        SetLevel(1);
        main = OpenMain();
        widget = main ? Widget(main) : nullptr;
    }
    OrderItem* Line(int i) const { return widget->m_arrItems.at(static_cast<std::size_t>(i)).get(); }
    // Reads each line's own active flag, so lines are counted even while a parent hides them.
    int ShownLines() const {
        int n = 0;
        for (const auto& item : widget->m_arrItems) n += item && item->game_object()->active_self() ? 1 : 0;
        return n;
    }
    MainPanel* main = nullptr;
    OrdersRoot* widget = nullptr;
};

// No frame is stepped after the acceptance: the widget must swap the tip for the lines while the
// state change is being announced.
TEST_F(OrderWidgetsTest, TheTipShowsUntilTheOrderIsAcceptedThenTheLines) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(ShownRef(widget->m_ObjTips));
    EXPECT_FALSE(ShownRef(widget->m_ObjContent));
    AcceptOrder();
    EXPECT_FALSE(ShownRef(widget->m_ObjTips));
    EXPECT_TRUE(ShownRef(widget->m_ObjContent));
    EXPECT_EQ(TextOf(widget->m_TxtDesc), "完成1级订单");
    EXPECT_EQ(TextOf(widget->m_TxtBtn), "获得1元");
    EXPECT_EQ(ShownLines(), 2);
    EXPECT_EQ(Line(0)->CropId(), 1);
    EXPECT_EQ(Line(1)->CropId(), 2);
    EXPECT_EQ(Line(1)->m_ImgIcon->sprite()->name(), "sc_002");
}

TEST_F(OrderWidgetsTest, LinesShowTheUnspentHarvestUpToTheAskedAmount) {
    AcceptOrder();
    SetUnspent(1, 7);
    SetUnspent(2, 2);
    // The shown count is the smaller of unspent and asked, so 7 of 5 reads 5/5 with a full bar,
    // while 2 of 5 fills 0.4.
    EXPECT_EQ(TextOf(Line(0)->m_TmpProgress), "5/5");
    EXPECT_FLOAT_EQ(Line(0)->m_ImgProgress->fill_amount(), 1.0f);
    EXPECT_EQ(TextOf(Line(1)->m_TmpProgress), "2/5");
    EXPECT_FLOAT_EQ(Line(1)->m_ImgProgress->fill_amount(), 0.4f);

    // A harvest of another crop leaves the lines alone; the line's own crop refreshes it.
    FarmDataMgr::GetCropByKey(2)->surplusReapSum = 4;
    // The count was written directly because SetUnspent would also send the event for crop 2, and
    // the stale 2/5 could not be seen.
    Morvik::EventSystem::S()->Send(EventID::OnAddCropsSum, 3);
    EXPECT_EQ(TextOf(Line(1)->m_TmpProgress), "2/5");
    Morvik::EventSystem::S()->Send(EventID::OnAddCropsSum, 2);
    EXPECT_EQ(TextOf(Line(1)->m_TmpProgress), "4/5");
}

TEST_F(OrderWidgetsTest, AlineByStateAndOrder) {
    SetUnspent(1, 3);
    OrderItem* line = Line(0);
    struct Case {
        OrderState state;
        int crop;
        const char* shown;
    };
    // Get reads the unspent count only while the current order asks for the crop.
    const Case cases[] = {{OrderState::UnGet, 1, "0/5"},
                          {OrderState::Get, 1, "3/5"},
                          {OrderState::Complete, 1, "5/5"},
                          {OrderState::Get, 4, "0/5"}};
    for (const Case& c : cases) {
        // The asked amount stays 5 and three of crop 1 are unspent, so state and crop alone decide
        // the text: not accepted gives 0, accepted gives 3, complete gives the full 5.
        line->OnInit({c.crop, 5}, nullptr, c.state);
        EXPECT_EQ(TextOf(line->m_TmpProgress), c.shown) << static_cast<int>(c.state) << " crop " << c.crop;
    }
}

TEST_F(OrderWidgetsTest, ANewOrderRebuildsTheLinesAndMoreLinesThanViewsAreLogged) {
    AcceptOrder();
    SetLevel(2);
    EXPECT_EQ(TextOf(widget->m_TxtDesc), "完成2级订单");
    EXPECT_EQ(TextOf(widget->m_TxtBtn), "获得3元");
    // Six crops meet five views: the first five crops are shown in column order and the sixth is
    // left out with a warning.
    EXPECT_EQ(ShownLines(), 5);
    EXPECT_EQ(Line(4)->CropId(), 5);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "has 6 lines for 5 line views"), 1);

    // A row without crops keeps the widget and its lines; no row hides it.
    SetLevel(3);
    EXPECT_TRUE(widget->game_object()->active_self());
    EXPECT_EQ(TextOf(widget->m_TxtDesc), "完成2级订单");
    // The test table ends at row 3, so level 4 finds no row.
    SetLevel(4);
    EXPECT_FALSE(widget->game_object()->active_self());
    m_log.clear();
}

TEST_F(OrderWidgetsTest, ClosingTheChatAfterAcceptancePlaysTheOpenStateOnlyWhileActive) {
    engine::Animator* animator = widget->m_Animator.get();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->is_playing());
    Morvik::EventSystem::S()->Send(EventID::OnPlayMainOrderAnim);
    // The state is set as soon as the event is sent; the 0.6 s that follow let it play to its end.
    EXPECT_EQ(animator->current_state(), OrdersRoot::OPEN_STATE);
    advance(0.6);
    EXPECT_FALSE(animator->is_playing());

    // Deactivated, the widget hears none of its four events.
    widget->game_object()->set_active(false);
    AcceptOrder();
    SetLevel(2);
    Morvik::EventSystem::S()->Send(EventID::OnPlayMainOrderAnim);
    EXPECT_FALSE(animator->is_playing());
    EXPECT_EQ(TextOf(widget->m_TxtDesc), "完成1级订单");
    // Reads the tip's own flag, because with the widget inactive a check through the hierarchy
    // would be false either way.
    EXPECT_TRUE(widget->m_ObjTips->active_self()) << "the acceptance was not heard";
    widget->game_object()->set_active(true);
    // Sent by hand to show that the widget listens again once active; the caption then jumps from
    // level 1 to the level 2 reached meanwhile.
    Morvik::EventSystem::S()->Send(EventID::OnAddOrder);
    EXPECT_EQ(TextOf(widget->m_TxtDesc), "完成2级订单");
    m_log.clear();
}

TEST_F(OrderWidgetsTest, TheButtonAndEveryLineOpenTheOrderInformation) {
    AcceptOrder();
    Click(widget->m_BtnOk.get());
    step(2);
    EXPECT_TRUE(IsOpen(UIID::OrderInfoPanel));
    // Closed and checked between the two presses, so that the second result can't be a panel left
    // open by the first.
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::OrderInfoPanel);
    step(2);
    ASSERT_FALSE(IsOpen(UIID::OrderInfoPanel));
    Click(Line(1)->m_BtnSelf.get());
    step(2);
    EXPECT_TRUE(IsOpen(UIID::OrderInfoPanel));
}

TEST_F(OrderWidgetsTest, TheChatCopyBuildsWhenShownAndAnswersNoPress) {
    // The chat's copy is the widget's lines on their own.
    engine::GameObject* copy =
        engine::GameObject::instantiate(Line(0)->game_object()->transform().parent()->game_object());
    ASSERT_NE(copy, nullptr);
    // Kept inactive until the component has its line views, because it builds its lines when it is
    // shown. Activating it first would build from an empty list.
    copy->set_active(false);
    auto* ctrl = copy->add_component<ChatOrderCtrl>();
    // Takes the line views in child order, which the checks by index below depend on.
    for (int i = 0; i < copy->child_count(); ++i)
        ctrl->m_arrItems.emplace_back(copy->child(i)->get_component<OrderItem>());
    copy->set_active(true);
    step();
    // Level 1 has two lines, so the view at index 1 is shown and the one at index 2 is not.
    EXPECT_TRUE(ShownObj(ctrl->m_arrItems[1].get()));
    EXPECT_FALSE(ShownObj(ctrl->m_arrItems[2].get()));
    ctrl->OnClickBtnOk();
    step(2);
    EXPECT_FALSE(IsOpen(UIID::OrderInfoPanel));
    // The copy ignores presses but still follows the harvest events, like the widget on the main
    // screen.
    SetUnspent(2, 4);
    EXPECT_EQ(TextOf(ctrl->m_arrItems[1]->m_TmpProgress), "4/5");
}

TEST_F(OrderWidgetsTest, TheSpareLineViewShowsASavedLine) {
    engine::GameObject* copy = engine::GameObject::instantiate(*Line(0)->game_object());
    ASSERT_NE(copy, nullptr);
    OrderItem* source = copy->get_component<OrderItem>();
    auto* spare = copy->add_component<OrderItems>();
    // The spare view borrows the copied line's bar and text, so both components on this object
    // write to the same graphics.
    spare->m_ImgProgress = source->m_ImgProgress;
    spare->m_TmpProgress = source->m_TmpProgress;
    // Looked up by crop id, not by position: crop 2 is the order's second line and asks for five.
    CurOrderData* line = Orders()->GetOrderData(2);
    ASSERT_NE(line, nullptr);
    SetUnspent(2, 9);
    spare->OnInit(line, nullptr);
    EXPECT_EQ(TextOf(spare->m_TmpProgress), "5/5");
    EXPECT_TRUE(spare->IsComplete());
    // Completion follows the current stock and is not remembered: 9 unspent is capped to 5/5 and
    // complete, then 1 gives 1/5 and incomplete.
    SetUnspent(2, 1);
    spare->RefreshProgress();
    EXPECT_EQ(TextOf(spare->m_TmpProgress), "1/5");
    EXPECT_FALSE(spare->IsComplete());
}

TEST_F(OrderWidgetsTest, TheChatButtonPointsAtWhatWaitsAndHidesPastTheLastLevel) {
    MainChatCtrl* chat = ChatButton(main);
    ASSERT_NE(chat, nullptr);
    // Packs the finger and the two tips into three characters, with a dash for a hidden one, so
    // one comparison also catches a tip that should be gone.
    auto shown = [&] {
        return std::string(ShownRef(chat->m_ObjFinger) ? "F" : "-") + (ShownRef(chat->m_ObjTips0) ? "0" : "-") +
               (ShownRef(chat->m_ObjTips1) ? "1" : "-");
    };
    EXPECT_EQ(shown(), "F0-") << "an order waits";
    AcceptOrder();
    EXPECT_EQ(shown(), "---") << "accepted, not complete";
    SetUnspent(1, 5);
    SetUnspent(2, 5);
    // SetUnspent announces the crop change alone, so the order event is sent by hand to make the
    // button look again. Both lines need their five before it reads as ready.
    Morvik::EventSystem::S()->Send(EventID::OnOrderStateChange);
    EXPECT_EQ(shown(), "F-1") << "ready to hand in";

    Click(chat->m_BtnSelf.get());
    step(2);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "UIID:31600"), 1) << "the chat panel is asked for";

    // The level is set directly because the test table has just three rows. The limit is
    // inclusive: at LAST_CHAT_LEVEL the button stays, one above it hides.
    Orders()->targetOrderLevel = MainChatCtrl::LAST_CHAT_LEVEL;
    Morvik::EventSystem::S()->Send(EventID::OnOrderStateChange);
    EXPECT_TRUE(chat->game_object()->active_self());
    Orders()->targetOrderLevel = MainChatCtrl::LAST_CHAT_LEVEL + 1;
    Morvik::EventSystem::S()->Send(EventID::OnOrderStateChange);
    EXPECT_FALSE(chat->game_object()->active_self());
    m_log.clear();
}

}  // namespace
