// The guide's analytics port, filled as the composition root does: the
// guide's reports become the hub's "w_guide" events.
#include <gtest/gtest.h>

#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/GuideAnalyticsAdapter.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

class GuideAnalyticsAdapterTest : public testing_support::RuntimeTest {
    // As a member it is built after the RuntimeTest base and destroyed before it, so the hub fill
    // works only while the runtime exists.
    testing_support::AnalyticsHubFill m_HubFill;
};

TEST_F(GuideAnalyticsAdapterTest, GuideReportsBecomeWGuideEventsWithTheStepAndTheType) {
    auto recorder = std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    ASSERT_TRUE(Morvik::DataAnalysisMgr::S()->RegisterAdapter(recorder));
    auto adapter = std::make_shared<Morvik::GuideAnalyticsAdapter>();
    Morvik::GuideAnalyticsSlot::Install(adapter);

    Morvik::ReportGuideEvent(102, "start");
    Morvik::ReportGuideEvent(102, "finish");
    Morvik::GuideAnalyticsSlot::Uninstall(adapter.get());
    Morvik::ReportGuideEvent(103, "start");  // an empty slot drops the report

    // The report for 103 came after Uninstall, so two events remain. ASSERT stops here on another
    // count, before the loop indexes past the end.
    ASSERT_EQ(recorder->events().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Morvik::RecordedAnalyticsEvent& event = recorder->events()[i];
        EXPECT_EQ(event.eventId, "w_guide");
        ASSERT_EQ(event.params.size(), 2u);
        // std::get throws when the variant holds another type, so this also pins the id as a
        // 64-bit integer and the type below as a string.
        EXPECT_EQ(std::get<std::int64_t>(event.params.at("item_id")), 102);
        EXPECT_EQ(std::get<std::string>(event.params.at("type")), i == 0 ? "start" : "finish");
    }
}

}  // namespace
