// A new player's first minutes with the shipped tutorial: the first planting
// on plot 0, the first harvest, progress kept over a relaunch, and steps
// that lose their object and come back.
#include "framework/guide/GuideConfigParamProcess.h"
#include "framework/guide/GuideFactory.h"
#include "game/tutorial/GuideGameCommands.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

namespace {

using namespace tutorial_test;

class TutorialFlowTest : public TutorialTest {
protected:
    // Plot 0's hole on the screen: (top-left, bottom-right) in pixels.
    std::pair<engine::Vec2, engine::Vec2> Hole() const {
        HighlightWorldMaskPanel* mask = Mask();
        EXPECT_NE(mask, nullptr);
        if (!mask) return {};
        return {{mask->m_V3LT.x, mask->m_V3LT.y}, {mask->m_V3RB.x, mask->m_V3RB.y}};
    }
    // The words bubble of an open words panel lies wholly on the 720x1280 screen.
    void ExpectBubbleOnScreen(UIID panel, int step) const {
        Morvik::AbstractPanel* words = Morvik::UIMgr::S()->FindPanel(panel);
        ASSERT_NE(words, nullptr);
        engine::GameObject* bubble = words->game_object()->find_child("Root/Bubble");
        ASSERT_NE(bubble, nullptr);
        for (const engine::Vec3& corner : bubble->transform().world_corners()) {
            EXPECT_GE(corner.x, 0) << "step " << step;
            EXPECT_LE(corner.x, 720) << "step " << step;
            EXPECT_GE(corner.y, 0) << "step " << step;
            EXPECT_LE(corner.y, 1280) << "step " << step;
        }
    }
    engine::Button* CropButton(int cropId) const {
        CropsPanel* panel = OpenCropsPanel();
        CropItem* item = panel ? farm_test::FarmTest::CropButton(panel, cropId) : nullptr;
        return item ? item->m_BtnSelf.get() : nullptr;
    }
    // Plays the first guide to its end: the hole, the seed bag, the wheat.
    void PlantFirstWheat() {
        ASSERT_EQ(ActiveStep(1), 101);
        Release(Hole().first);
        ASSERT_EQ(ActiveStep(1), 102);
        advance(0.6);
        ASSERT_EQ(ActiveStep(1), 103);
        advance(2.6);
        ASSERT_EQ(ActiveStep(1), 104);
        Click(CropButton(1));
        advance(0.6);
    }
};

TEST_F(TutorialFlowTest, FirstPlantingOpensTheCropsPanelThroughTheHoleOverPlotZero) {
    StartGuide();
    ASSERT_EQ(ActiveStep(1), 101);
    ASSERT_TRUE(IsOpen(UIID::HighlightWorldMaskPanel));
    EXPECT_TRUE(IsOpen(UIID::GuideWordWorldPanel));
    ExpectBubbleOnScreen(UIID::GuideWordWorldPanel, 101);
    // The hole sits on plot 0.
    const auto [lt, rb] = Hole();
    const engine::Vec2 plot = ScreenOf(Plot(0)->transform().position());
    EXPECT_NEAR((lt.x + rb.x) / 2, plot.x, 1.0f);
    EXPECT_NEAR((lt.y + rb.y) / 2, plot.y, 1.0f);
    EXPECT_GT(rb.x - lt.x, 150);
    EXPECT_GT(lt.y - rb.y, 100);

    // A release on plot 1 is outside the hole, and the mask keeps the farm's hands off.
    Release(ScreenOf(Plot(1)->transform().position()));
    EXPECT_EQ(ActiveStep(1), 101);
    EXPECT_EQ(OpenCropsPanel(), nullptr);

    // The hole's corner counts as inside: the step ends and clicks plot 0.
    Release(lt);
    EXPECT_FALSE(IsOpen(UIID::HighlightWorldMaskPanel));
    EXPECT_FALSE(IsOpen(UIID::GuideWordWorldPanel));
    ASSERT_NE(OpenCropsPanel(), nullptr);
    // Touches wait while the seed bag slides in.
    ASSERT_EQ(ActiveStep(1), 102);
    EXPECT_TRUE(IsOpen(UIID::WaitUIMaskPanel));
    advance(0.6);

    // The seed bag is explained with the dim behind the words, then the wheat is pointed at.
    ASSERT_EQ(ActiveStep(1), 103);
    EXPECT_FALSE(IsOpen(UIID::WaitUIMaskPanel));
    EXPECT_TRUE(IsOpen(UIID::GuideWordsPanel));
    ExpectBubbleOnScreen(UIID::GuideWordsPanel, 103);
    EXPECT_TRUE(IsOpen(Morvik::EngineUI::HighlightMaskPanel));
    advance(2.6);
    ASSERT_EQ(ActiveStep(1), 104);
    EXPECT_FALSE(IsOpen(UIID::GuideWordsPanel));
    EXPECT_TRUE(IsOpen(Morvik::EngineUI::GuideHandPanel));
    EXPECT_FALSE(Stored(1));

    // Picking the wheat plants plot 0, and the step's end closes the crops panel.
    Click(CropButton(1));
    advance(0.6);
    EXPECT_EQ(Land(0)->state(), eLandState::Grow);
    EXPECT_EQ(Land(0)->cropId, 1);
    EXPECT_EQ(OpenCropsPanel(), nullptr);
    EXPECT_FALSE(IsOpen(Morvik::EngineUI::GuideHandPanel));
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Stored(2));
    EXPECT_FALSE(GuideModule::GuideIsFinish());
}

TEST_F(TutorialFlowTest, ProgressOutlivesARelaunchAndTheHarvestFollows) {
    StartGuide();
    // Quitting in the first step brings the same step back.
    Relaunch();
    ASSERT_EQ(ActiveStep(1), 101);
    ASSERT_TRUE(IsOpen(UIID::HighlightWorldMaskPanel));

    PlantFirstWheat();
    ASSERT_TRUE(Stored(1));
    Relaunch();
    EXPECT_EQ(guides().FindTrackingGuide(1), nullptr) << "a finished guide stays finished";
    ASSERT_NE(guides().FindTrackingGuide(2), nullptr);
    EXPECT_EQ(ActiveStep(2), 0) << "the wheat is not ripe yet";
    EXPECT_EQ(Land(0)->state(), eLandState::Grow);

    advance(31);
    ASSERT_EQ(Land(0)->state(), eLandState::Ripe);
    ASSERT_EQ(ActiveStep(2), 201);
    ExpectBubbleOnScreen(UIID::GuideWordWorldPanel, 201);
    const int wheatBefore = FarmDataMgr::GetCropByKey(1)->reapSum;
    Release(Hole().second);  // the bottom-right corner is inside too
    EXPECT_EQ(Land(0)->state(), eLandState::Idle) << "harvested by the step's click on plot 0";
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->reapSum, wheatBefore + 1);
    ASSERT_EQ(ActiveStep(2), 202);
    EXPECT_TRUE(IsOpen(UIID::WaitUIMaskPanel));
    EXPECT_TRUE(IsOpen(UIID::GuideWordWorldPanel));
    ExpectBubbleOnScreen(UIID::GuideWordWorldPanel, 202);
    advance(2.6);
    EXPECT_FALSE(IsOpen(UIID::WaitUIMaskPanel));
    EXPECT_FALSE(IsOpen(UIID::GuideWordWorldPanel));
    EXPECT_TRUE(Stored(2));
    EXPECT_NE(guides().FindTrackingGuide(3), nullptr) << "the first order's chat came with the planting";
    EXPECT_FALSE(GuideModule::GuideIsFinish()) << "until its red packet is opened";
}

TEST_F(TutorialFlowTest, TheShippedTablesNameOnlyRegisteredClasses) {
    GuideModule::RegisterGuideClasses();
    using Process = Morvik::GuideConfigParamProcess;
    std::vector<std::string> unknown;
    auto check = [&](const std::string& column, auto& factory) {
        for (const auto& entry : Process::ParseEntries(column))
            if (!factory.Has(entry.name)) unknown.push_back(entry.name);
    };
    auto checkCommon = [&](const std::string& column) {
        for (const std::string& piece : Process::Split(column, ';'))
            if (piece.find(':') != std::string::npos) check(piece, *Morvik::RuntimeParamFactory::S());
    };
    ASSERT_FALSE(Morvik::TDGuideStepTable::dataList().empty());
    for (const auto& row : Morvik::TDGuideTable::dataList()) {
        check(row->trigger(), *Morvik::GuideTriggerFactory::S());
        check(row->jumpTrigger(), *Morvik::GuideTriggerFactory::S());
        checkCommon(row->commonParam());
    }
    for (const auto& row : Morvik::TDGuideStepTable::dataList()) {
        check(row->trigger(), *Morvik::GuideTriggerFactory::S());
        check(row->command(), *Morvik::GuideCommandFactory::S());
        checkCommon(row->commonParam());
    }
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    EXPECT_FALSE(Morvik::GuideCommandFactory::S()->Has("ClickPassCommand")) << "no row may use it";
}

TEST_F(TutorialFlowTest, TheGuideSwitchOffTracksNothing) {
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    ASSERT_NE(config, nullptr);
    const bool was = config->m_IsGuideActive;
    config->m_IsGuideActive = false;
    StartGuide();
    config->m_IsGuideActive = was;
    EXPECT_FALSE(guides().isStartTracked());
    EXPECT_FALSE(IsOpen(UIID::HighlightWorldMaskPanel));
    // The finished flag is still answered from the stored flags, by the last guide.
    EXPECT_FALSE(GuideModule::GuideIsFinish());
    Morvik::DataRecord::S()->SetBool(Morvik::GuideMgr::GetGuideKey(3), true);
    EXPECT_TRUE(GuideModule::GuideIsFinish());
    Morvik::TDGuideTable::Clear();
    Morvik::DataRecord::S()->SetBool(Morvik::GuideMgr::GetGuideKey(3), false);
    EXPECT_TRUE(GuideModule::GuideIsFinish()) << "no guide rows: nothing to do";
}

// One step guarded by an object the test shows and hides: its waits, its
// click on plot 0, and a class no table may name.
class TutorialStepTest : public TutorialTest {
protected:
    TutorialStepTest() {
        LoadTables(
            "1\tEmptyTrigger\t\t0\t\n",
            "11\t1\tSceneObjectTrigger:#0\tWaitCommand:2;ClickPassCommand;WaitUIMaskCommand:3;ClickLandCommand;"
            "NoSuchCommand\tSceneObjectFinder:Gate\t0\t0\n"
            "12\t1\tEmptyTrigger\tWaitCommand:0.5\t\t11\t0\n"
            // Words whose node is missing end their step at once; world words wait for the others.
            "13\t1\tEmptyTrigger\tCharaWordsWorldCommand:#1,0|0|0,0|0|0,这里;CharaWordsCommand:#0,0|0|0,0|0|0,看\t"
            "UINodeFinder:CropsPanel,Bar/Nope;SceneObjectFinder:Nothing\t12\t0\n");
    }
    // The wait commands of step 11 whose timer is still posted.
    int PendingWaits() {
        auto guide = guides().FindTrackingGuide(1);
        int n = 0;
        for (const auto& s : guide ? guide->steps() : std::vector<std::shared_ptr<Morvik::GuideStep>>{})
            if (s->stepID() == 11)
                for (const auto& command : s->commands())
                    if (auto* wait = dynamic_cast<WaitCommand*>(command.get())) n += wait->isWaiting() ? 1 : 0;
        return n;
    }
    engine::GameObject* gate = nullptr;
};

TEST_F(TutorialStepTest, WaitsForgetTheirTimersWhenTheStepEndsAndComesBack) {
    StartGuide();
    step(3);
    EXPECT_EQ(ActiveStep(1), 0) << "no object, no step";

    gate = engine::GameObject::create("Gate");
    step();
    ASSERT_EQ(ActiveStep(1), 11);
    // Only registered names are made: the rest of the row runs without them.
    EXPECT_EQ(m_log.count("Create Command Failed:ClickPassCommand"), 1);
    EXPECT_EQ(m_log.count("Create Command Failed:NoSuchCommand"), 1);
    EXPECT_TRUE(IsOpen(UIID::WaitUIMaskPanel));
    advance(1);

    // The object goes: the step is finished by force, and still clicks plot 0.
    gate->set_active(false);
    step();
    EXPECT_EQ(ActiveStep(1), 0);
    EXPECT_FALSE(IsOpen(UIID::WaitUIMaskPanel));
    EXPECT_NE(OpenCropsPanel(), nullptr);
    EXPECT_EQ(PendingWaits(), 0) << "a finished wait cancels its timer";
    // Past the first start's two seconds: its timer is gone and ends nothing.
    advance(1.5);
    EXPECT_EQ(ActiveStep(1), 0);
    EXPECT_FALSE(Stored(1));

    // It comes back: the same step starts again, on timers of its own.
    gate->set_active(true);
    step();
    ASSERT_EQ(ActiveStep(1), 11);
    EXPECT_EQ(PendingWaits(), 2);
    advance(1.9);
    EXPECT_EQ(ActiveStep(1), 11);
    EXPECT_TRUE(IsOpen(UIID::WaitUIMaskPanel));
    advance(0.2);
    EXPECT_EQ(ActiveStep(1), 12);
    EXPECT_FALSE(IsOpen(UIID::WaitUIMaskPanel));
    advance(0.6);
    EXPECT_TRUE(Stored(1)) << "step 12 ran its own half second, step 13 found no node";
    EXPECT_FALSE(IsOpen(UIID::GuideWordsPanel));
    EXPECT_FALSE(IsOpen(UIID::GuideWordWorldPanel));
}

TEST_F(TutorialStepTest, APausedGameHoldsTheWaits) {
    StartGuide();
    gate = engine::GameObject::create("Gate");
    step();
    ASSERT_EQ(ActiveStep(1), 11);
    clock().set_time_scale(0);
    advance(5);
    EXPECT_EQ(ActiveStep(1), 11);
    clock().set_time_scale(1);
    advance(2.1);
    EXPECT_EQ(ActiveStep(1), 12);
}

}  // namespace
