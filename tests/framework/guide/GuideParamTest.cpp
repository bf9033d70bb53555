// The guide parameter language: entries, items, "#" references and common
// parameters that are runtime objects.
#include "framework/guide/GuideConfigParamProcess.h"
#include "framework/guide/UINodeFinder.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using Morvik::GuideConfigParamProcess;

// Each item as text, "<empty>" or "<object>".
std::string Describe(const std::optional<EventParams>& params) {
    // Keeps "no list" apart from an empty list, which comes out as an empty string.
    if (!params) return "none";
    std::string out;
    for (const std::any& item : *params) {
        // The separator depends on the text so far, not on the position, so a leading empty item
        // leaves no trace: an empty text followed by "a" reads "a". In the middle it shows, as in
        // "a||b".
        if (!out.empty()) out += "|";
        if (!item.has_value())
            out += "<empty>";
        else if (const auto* text = std::any_cast<std::string>(&item))
            out += *text;
        else
            out += "<object>";
    }
    return out;
}

class GuideParamTest : public GuideTest {};

TEST_F(GuideParamTest, EntriesSplitAtSemicolonsAndNamesAtTheFirstColon) {
    // Five pieces lie between the semicolons, and the two empty ones are dropped, which leaves
    // three entries.
    auto entries = GuideConfigParamProcess::ParseEntries("A:1,2;;B; C:x:y;");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A");
    EXPECT_EQ(entries[0].paramList, "1,2");
    EXPECT_EQ(entries[1].name, "B");
    // No colon means no parameter list, which is different from an empty one.
    EXPECT_FALSE(entries[1].paramList);
    EXPECT_EQ(entries[2].name, " C");  // nothing is trimmed
    // The list ends at the second colon, so "y" is lost; a parameter can't contain a colon.
    EXPECT_EQ(entries[2].paramList, "x");
}

TEST_F(GuideParamTest, ItemsResolveAgainstTheCommonParameters) {
    const EventParams common{std::string("first"), std::string("second")};
    struct Case {
        const char* list;
        bool withCommon;
        const char* expected;
    };
    // A reference is a zero-based index into the common parameters: "#1,#0,x" gives second, first,
    // x. Without common parameters "#0" stays plain text, and an empty list gives no parameters at
    // all. An index that is out of range, negative or not a number keeps its place as an empty
    // item, so later items don't shift.
    for (Case c :
         {Case{"a,,b", true, "a||b"}, Case{"#1,#0,x", true, "second|first|x"}, Case{"#0", false, "#0"},
          Case{"", true, "none"}, Case{"#2", true, "<empty>"}, Case{"#x,#-1,#", true, "<empty>|<empty>|<empty>"}}) {
        EXPECT_EQ(Describe(GuideConfigParamProcess::ProcessParam(c.list, c.withCommon ? &common : nullptr)), c.expected)
            << c.list;
    }
    EXPECT_EQ(m_log.count(LogKind::Warning, "Invalid Param For Process:#2"), 1);
    // One warning per bad item, each quoting the whole list, hence three for this one.
    EXPECT_EQ(m_log.count(LogKind::Warning, "Invalid Param For Process:#x,#-1,#"), 3);
}

TEST_F(GuideParamTest, CommonParametersBuildRuntimeObjectsThatSeeOnlyEarlierPositions) {
    // Built from left to right: position 0 stays text, 1 becomes a finder that reads "MainPanel"
    // through #0, 2 points at position 3, which doesn't exist yet, and 3 has an unknown type. The
    // failure leaves an empty item and is logged with the prefix given as the last argument.
    auto common = GuideConfigParamProcess::BuildCommonParams("MainPanel;UINodeFinder:#0,Btn;UINodeFinder:#3,X;Nope:1",
                                                             true, "Failed:");
    EXPECT_EQ(Describe(common), "MainPanel|<object>|<object>|<empty>");
    auto finder = Morvik::guide_param::Object<Morvik::UINodeFinder>(*common, 1);
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->ToString(), "Panel:MainPanel,UI:Btn");
    auto forward = Morvik::guide_param::Object<Morvik::UINodeFinder>(*common, 2);
    EXPECT_EQ(forward->ToString(), "Panel:,UI:X");  // "#3" was not built yet
    EXPECT_EQ(m_log.count(LogKind::Error, "Failed:Nope"), 1);

    EXPECT_EQ(Describe(GuideConfigParamProcess::BuildCommonParams("", true, "")), "");
    // The size is checked as well, because the description is an empty string both for no items
    // and for this single empty text.
    EXPECT_EQ(GuideConfigParamProcess::BuildCommonParams("", true, "")->size(), 1u);
    // With the flag off nothing is built, not even plain text.
    EXPECT_FALSE(GuideConfigParamProcess::BuildCommonParams("x", false, ""));
}

TEST_F(GuideParamTest, AStepsTriggerAndCommandsTakeTheirNodeFindersFromItsCommonParameters) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tUINodeVisibleTrigger:#0\tButtonCommand:#0;GuideHandCommand:#0,1\tUINodeFinder:TestPanel,"
                    "Window\t0\t0\n");
    // The panel is open before tracking starts, so the visibility trigger can find its node
    // straight away.
    ui().OpenPanel(guide_fixture::TestPanel::UIID);
    step(2);
    mgr().StartGuideTrack();
    step(2);
    auto step10 = Step(1, 10);
    ASSERT_TRUE(step10);
    // An active step shows that the trigger's #0 was turned into a finder and that this finder
    // found the node.
    EXPECT_TRUE(step10->isActive());
    ASSERT_EQ(step10->commands().size(), 2u);
    ASSERT_EQ(step10->triggers().size(), 1u);
}

}  // namespace
}  // namespace guide_test
