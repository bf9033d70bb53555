// The winnings marquee in the main panel's template: its scroll timing, the
// lines taking turns, and the notices drawn from the rows of the table
// between its first and its last.
#include <map>
#include <set>
#include <string>

#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/TextLayout.h"
#include "tests/game/ui/rewards/RewardsTestSupport.h"

namespace {

using namespace rewards_test;

class WinningTipsTest : public RewardsTest {
protected:
    void ParseRows(const std::string& rows) {
        Morvik::TableBytes bytes = TableText(rows);
        ASSERT_TRUE(TDFloatRewardTable::Parse(&bytes).ok);
    }
    void Start() {
        LoadMainPanel();
        step();
    }
    bool BgShown() const { return marquee->m_bg->game_object()->active_in_hierarchy(); }
    float X(int line) const { return marquee->m_Item[static_cast<std::size_t>(line)]->transform().local_position().x; }
    float TopX() const { return marquee->m_TopTrans->transform().local_position().x; }
    float BottomX() const { return marquee->m_BottomTrans->transform().local_position().x; }
    std::string Shown(int line) const {
        return engine::strip_rich_text(marquee->m_Item[static_cast<std::size_t>(line)]->TxtDesc()->text());
    }
};

TEST_F(WinningTipsTest, TheShippedTableAndTemplateFitTogether) {
    Morvik::TableBytes bytes = farm_test::ShippedTable("FloatReward");
    ASSERT_TRUE(TDFloatRewardTable::Parse(&bytes).ok);
    EXPECT_GE(TDFloatRewardTable::count(), 10);
    Start();
    EXPECT_EQ(marquee->game_object()->parent()->name(), "Root");
    EXPECT_EQ(marquee->m_Item.size(), 2u);
    EXPECT_EQ(marquee->m_MoveTime, 8);
    EXPECT_GT(BottomX(), TopX()) << "scrolls right to left";
    advance(2);
    EXPECT_TRUE(BgShown());
    const std::string text = marquee->m_Item[0]->TxtDesc()->text();
    EXPECT_EQ(text.rfind("<color=#FFFF00>恭喜玩家</color><color=#FF0000>", 0), 0u) << text;
    EXPECT_NE(text.find("</color><color=#FFFF00>成功提现</color><color=#FF0000>"), std::string::npos);
}

// One scroll as soon as it starts, 8 s long, the background only while its
// words are inside the mask, never an empty pill; the next after the drawn
// 30-60 s pause, the lines taking turns, each put back at the start mark when
// the other's scroll ends.
TEST_F(WinningTipsTest, ScrollTimingAndTurns) {
    ParseRows("1\t甲\t1元\n2\t乙\t2元\n3\t丙\t3元\n");
    Start();
    engine::GameObject* line0 = marquee->m_Item[0]->game_object();
    engine::GameObject* line1 = marquee->m_Item[1]->game_object();
    EXPECT_TRUE(line0->active_self());
    EXPECT_FALSE(line1->active_self());
    EXPECT_EQ(X(1), BottomX());
    EXPECT_FALSE(BgShown()) << "the words have not come into the mask yet";
    EXPECT_FALSE(Shown(0).empty());
    advance(4);
    EXPECT_LT(X(0), (TopX() + BottomX()) / 2) << "mid-scroll, past the middle with the default ease";
    EXPECT_GT(X(0), TopX());
    EXPECT_TRUE(BgShown());
    advance(3.9);
    EXPECT_GT(X(0), TopX());
    EXPECT_FALSE(BgShown()) << "the words have left the mask: no empty pill";
    advance(0.2);
    EXPECT_EQ(X(0), TopX());
    EXPECT_FALSE(BgShown());
    EXPECT_EQ(marquee->curIndex(), 1);

    for (int scroll = 1; scroll <= 4; ++scroll) {
        SCOPED_TRACE(scroll);
        const float pause = marquee->intervalTime();
        EXPECT_GE(pause, 30);
        EXPECT_LE(pause, 60);
        const double began = marquee->lastTime();
        const int moving = scroll % 2;  // the line whose turn it is
        advance(began + pause - runtime().clock().time() - 0.05);
        EXPECT_FALSE(BgShown());
        EXPECT_EQ(X(moving), BottomX());
        EXPECT_EQ(X(1 - moving), TopX()) << "the last line stays at the end mark";
        advance(0.1);
        EXPECT_TRUE(marquee->m_Item[static_cast<std::size_t>(moving)]->game_object()->active_self());
        EXPECT_EQ(marquee->moveItems()[0], marquee->m_Item[static_cast<std::size_t>(moving)].get());
        advance(4);
        EXPECT_TRUE(BgShown());
        advance(4.1);
        EXPECT_EQ(X(moving), TopX());
        EXPECT_EQ(X(1 - moving), BottomX()) << "back to the start mark for its next turn";
        EXPECT_EQ(marquee->curIndex(), scroll + 1);
    }
}

// The first and the last row of the table are never shown, every row
// between them is; the amount text is shown as it stands. A table of two
// rows or fewer has nothing to tell.
TEST_F(WinningTipsTest, NoticesAreDrawnFromTheRowsBetweenTheFirstAndTheLast) {
    struct Case {
        const char* rows;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"1\t甲\t1元\n2\t开心农夫\t0.3元\n3\t丙\t30元\n", {"恭喜玩家开心农夫成功提现0.3元"}},
        {"1\t甲\t1元\n2\t乙\t2元\n3\t丙\t30元\n4\t丁\t4元\n", {"恭喜玩家乙成功提现2元", "恭喜玩家丙成功提现30元"}},
        {"1\t甲\t1元\n2\t乙\t2元\n", {""}},
        {"1\t甲\t1元\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        ParseRows(c.rows);
        if (!marquee) Start();
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) seen.insert(engine::strip_rich_text(marquee->GetRandomTipsShow()));
        EXPECT_EQ(seen, c.expected);
    }
}

// Without rows nothing scrolls: no background, no line, and no empty notice.
TEST_F(WinningTipsTest, WithoutRowsItDoesNotScroll) {
    ParseRows("");
    Start();
    EXPECT_FALSE(BgShown());
    EXPECT_FALSE(marquee->m_Item[0]->game_object()->active_self());
    EXPECT_FALSE(marquee->m_Item[1]->game_object()->active_self());
    EXPECT_EQ(marquee->GetRandomTipsShow(), "");
    advance(70);
    EXPECT_FALSE(BgShown());
    EXPECT_EQ(marquee->curIndex(), 0);
    // Rows that arrive later (a table reload) are shown at the next check.
    ParseRows("1\t甲\t1元\n2\t乙\t2元\n3\t丙\t3元\n");
    advance(25);  // the check 30 s after the last one, mid-scroll
    EXPECT_TRUE(BgShown());
    EXPECT_EQ(Shown(0), "恭喜玩家乙成功提现2元");
}

TEST_F(WinningTipsTest, ADuplicateIdKeepsTheFirstRow) {
    ParseRows("1\t甲\t1元\n1\t乙\t2元\n2\t丙\t3元\n");
    EXPECT_EQ(m_log.count("Invaild,  TDFloatRewardTable Id already exists 1"), 1);
    ASSERT_EQ(TDFloatRewardTable::count(), 2);
    ASSERT_EQ(TDFloatRewardTable::dataList().size(), 2u);
    EXPECT_EQ(TDFloatRewardTable::GetData(1)->name(), "甲");
    EXPECT_EQ(TDFloatRewardTable::dataList()[1]->cash(), "3元");
    EXPECT_EQ(TDFloatRewardTable::GetData(9), nullptr);
    EXPECT_EQ(m_log.count("Can't find key 9 in TDFloatReward"), 1);
}

}  // namespace
