// The chat cell in each frame kind: text bubbles sized by the measured text,
// the fixed heights of the other kinds, the offer that runs out (across a
// restart), the gift, and the player's name as it is shown.
#include <cmath>

#include "engine/text/Utf8.h"
#include "engine/ui/paint/TextLayout.h"
#include "game/ui/chat/ChatText.h"
#include "tests/game/ui/chat/ChatTestSupport.h"

namespace {

using namespace chat_test;

class ChatItemCellTest : public ChatTest {
protected:
    // The chat of level 2: the offer (row 7) and then, as given, later rows.
    void StartLevelTwo(std::initializer_list<int> more = {}) {
        Orders()->targetOrderLevel = 2;
        Chat()->CheckFirstItem();
        for (int id : more) Chat()->AddChatItem(TDOrderChatInfoTable::GetData(id).get());
    }
    // The chat restarted with one word row of this text.
    void OnlyWord(const std::string& text) {
        TDOrderChatInfoTable::Clear();
        ParseChat("1\t1\t5\tWord\tOrderWordScheme\t" + text + "\n");
        Chat()->lstChatOrderDatas.clear();
        Chat()->CheckFirstItem();
    }
    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
    // A fresh load of the chat file, without writing it first.
    void ReloadWithoutSaving() {
        if (Panel()) Close();
        ChatDataMgr::Unload();
        ChatDataMgr::Load();
    }
};

TEST_F(ChatItemCellTest, TextBubblesGrowByWholeLinesOfTheMeasuredText) {
    // Without a renderer the text is measured on a fixed grid: a CJK
    // character is one em (26) wide, so the widths here are exact. 27
    // characters are under two widths but wrap to three lines of 13.
    struct Case {
        int chars;
        float width;
        int lines;
    };
    const float h = 32;  // the template's line height
    for (const Case& c :
         {Case{2, 52, 0}, Case{13, 338, 0}, Case{14, 364, 1}, Case{26, 676, 1}, Case{27, 702, 2}, Case{28, 728, 2}}) {
        SCOPED_TRACE(c.chars);
        OnlyWord(Repeat("好", c.chars));
        OrderGroupPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ChatItemCell* cell = Cell(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->wordWidth(), c.width);
        EXPECT_EQ(cell->worldLineSum(), c.lines);
        const float w = c.lines >= 1 ? 360 : c.width;
        const float l = static_cast<float>(c.lines);
        EXPECT_FLOAT_EQ(cell->m_ImgDialog->transform().rect().width, w + 28);
        EXPECT_NEAR(cell->m_ImgDialog->transform().rect().height, 56 + h * l, 1e-3);
        EXPECT_NEAR(cell->m_TxtDialog->transform().rect().height, h * (l + 1), 1e-3);
        EXPECT_NEAR(panel->m_LstView->GetItemSize(0).y, 56 + h * l + 60, 1e-3);
        EXPECT_NEAR(cell->transform().rect().height, 56 + h * l + 60, 1e-3);
        EXPECT_EQ(cell->m_TxtDialog->text(), Repeat("好", c.chars));
        EXPECT_EQ(cell->m_TxtDialog->line_count(), c.lines + 1) << "the text fits its box";
        Close();
    }
}

TEST_F(ChatItemCellTest, OtherKindsHaveTheirOwnHeightsAndFrames) {
    StartLevelTwo({8, 9, 10});
    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const struct {
        int index;
        float height;
    } cases[] = {{0, 234}, {1, 234}, {2, 200 + 60}, {3, 140}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(panel->m_LstView->GetItemSize(c.index).y, c.height) << c.index;

    ChatItemCell* image = Cell(2);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Shown(image->m_ObjChatImage));
    EXPECT_FALSE(Shown(image->m_NormalDialog));
    ASSERT_TRUE(image->m_ObjChatImage->sprite());
    EXPECT_EQ(image->m_ObjChatImage->sprite()->name(), "chat_image_market");
    EXPECT_FLOAT_EQ(image->m_ObjChatImage->transform().rect().height, 200);
    ChatItemCell* order = Cell(3);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_OrderDes->text(), "完成2级订单");
    EXPECT_TRUE(Shown(Cell(1)->m_ObjProp));
    EXPECT_TRUE(Shown(Cell(0)->m_ObjStole));
    EXPECT_EQ(Cell(0)->m_TxtStoleDes->text(), "邻居的菜熟了，快去看看！");
}

TEST_F(ChatItemCellTest, TheOfferCountsDownFromWhenItCameAndRunsOutOnce) {
    StartLevelTwo();
    advance(10);
    Open();
    ChatItemCell* cell = Cell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_TxtStoleTime->text(), "00:20");
    EXPECT_TRUE(cell->m_BtnStole->interactable());
    EXPECT_TRUE(Shown(cell->m_TxtStole));
    advance(5);
    EXPECT_EQ(Cell(0)->m_TxtStoleTime->text(), "00:15");
    advance(15.5);
    cell = Cell(0);
    EXPECT_FALSE(Message(0).isAvalable);
    EXPECT_EQ(cell->m_TxtStoleTime->text(), "00:00");
    EXPECT_FALSE(cell->m_BtnStole->interactable());
    EXPECT_FALSE(Shown(cell->m_TxtStole));
    EXPECT_LT(cell->timerStole(), 0);

    // The expiry is in the chat file at once.
    ReloadWithoutSaving();
    EXPECT_FALSE(Message(0).isAvalable);
}

TEST_F(ChatItemCellTest, TheOffersTimeAndExpirySurviveARestart) {
    StartLevelTwo();
    advance(12);
    Restart();
    ASSERT_EQ(ChatIds(), std::vector<int>{7});
    Open();
    EXPECT_EQ(Cell(0)->m_TxtStoleTime->text(), "00:18") << "counted from when the message came";
    advance(18.5);
    EXPECT_FALSE(Message(0).isAvalable);
    Restart();
    EXPECT_FALSE(Message(0).isAvalable);
    Open();
    EXPECT_FALSE(Cell(0)->m_BtnStole->interactable());
    EXPECT_EQ(Cell(0)->m_TxtStoleTime->text(), "00:00");

    // An offer older than its time runs out as soon as it is shown.
    Restart();
    Orders()->targetOrderLevel = 1;
    Chat()->lstChatOrderDatas.clear();
    Chat()->CheckFirstItem();
    StartLevelTwo();
    advance(31);
    Open();
    EXPECT_FALSE(Message(0).isAvalable);
    EXPECT_EQ(Cell(0)->m_TxtStoleTime->text(), "00:00");
    ReloadWithoutSaving();
    EXPECT_FALSE(Message(0).isAvalable);
}

TEST_F(ChatItemCellTest, TheGiftIsTakenOnceAndWrittenWithTheChat) {
    StartLevelTwo({8});
    Open();
    ChatItemCell* gift = Cell(1);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->m_BtnProp->interactable());
    EXPECT_TRUE(Shown(gift->m_PropDes));
    Click(gift->m_BtnProp.get());
    Click(gift->m_BtnProp.get());
    EXPECT_EQ(toasts->texts, std::vector<std::string>{"已获得水壶*2"});
    EXPECT_FALSE(gift->m_BtnProp->interactable());
    EXPECT_FALSE(Shown(gift->m_PropDes));
    ReloadWithoutSaving();
    EXPECT_FALSE(Message(1).isAvalable);
    Open();
    EXPECT_FALSE(Cell(1)->m_BtnProp->interactable()) << "a taken gift stays taken";
}

TEST_F(ChatItemCellTest, ThePlayersNameIsShownAsTextAndFillsOnlyTheLiteralHole) {
    struct Case {
        const char* wx;
        const char* nick;
        const char* script;
        const char* shown;
    };
    const Case cases[] = {
        {"", "游客1024", "你好{0}！", "你好1024！"},
        {"小明", "游客1", "{0}，早", "小明，早"},
        {"", "游客", "{0}来了", "来了"},
        {"阿{0}", "", "{1}{0}{{0}}", "{1}阿{0}{阿{0}}"},
        {"<color=#FF0000>坏</color>", "", "嗨{0}", "嗨<color=#FF0000>坏</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        SetNames(c.wx, c.nick);
        OnlyWord(c.script);
        Open();
        ChatItemCell* cell = Cell(0);
        ASSERT_NE(cell, nullptr);
        // What the player sees: the characters of the laid-out text.
        EXPECT_EQ(engine::strip_rich_text(cell->m_TxtDialog->text()), c.shown);
        std::u32string seen;
        for (const auto& ch : cell->m_TxtDialog->layout().characters) seen += ch.code;
        std::u32string want;
        for (const auto& ch : engine::parse_rich_text(c.shown, 26, false)) want += ch.code;
        EXPECT_EQ(seen, want);
        Close();
    }
}

TEST(ChatTextTest, MarkupInOutsideTextStaysText) {
    for (const char* raw : {"<b>粗</b>", "<color=red>x", "a<i>", "<<size=40>>", "</b>", "<", "普通"}) {
        const std::string escaped = Tallowin::Game::EscapeRichText(raw);
        std::string seen;
        for (const auto& ch : engine::parse_rich_text(escaped, 20, true)) {
            EXPECT_FALSE(ch.bold || ch.italic || ch.color || ch.size != 20) << raw;
            engine::append_utf8(seen, ch.code);
        }
        EXPECT_EQ(seen, raw);
    }
}

}  // namespace
