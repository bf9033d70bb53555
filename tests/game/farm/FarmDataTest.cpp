/*
 * Checks the farm's saved record through FarmDataMgr's static accessors: the plots, the harvest
 * counts per crop and the file that holds both. The manager's data is static, so the fixture
 * unloads it before and after a test and sets the clock to second 1000, from which the expected
 * ripe times follow. Tests act on a plot or crop, then read back its fields and the events, tips
 * and log lines that came out. An EventProbe counts from its creation on, so its place among the
 * calls decides the expected number.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/core/persistence/SerializeHelper.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/farm/FarmData.h"
#include "tests/game/GameTestFakes.h"

using namespace Tallowin::Game;
using game_test::EventProbe;

namespace {

class FarmDataTest : public game_test::GameRecordTest {
protected:
    // The clock is set before the data exists, and all nine plots are asked for at once because
    // tests index m_LstLandData directly. mgr ends with this constructor, yet the data stays
    // reachable through the static accessors.
    FarmDataTest() {
        FarmDataMgr::Unload();
        SetUtcSeconds(1000);
        FarmDataMgr mgr;
        // The scene asks for its nine plots in index order.
        for (int i = 0; i < 9; ++i) FarmDataMgr::GetLandByIndex(i);
    }
    ~FarmDataTest() override { FarmDataMgr::Unload(); }
    static LandData* Land(int i) { return FarmDataMgr::GetLandByIndex(i); }
    static LandsData* Lands() { return FarmDataMgr::GetLandsData(); }
    static CropsData* Crops() { return FarmDataMgr::GetCropsData(); }
    // A plot of crop growing and then ripe.
    static void Ripen(int land, int crop) {
        // The clock does not move here: the plot would ripen at second 1010, so SetLandState puts
        // it in Ripe directly. Planting comes first because the worm goes by the plot's crop.
        Land(land)->SetCropId(crop, 10);
        Land(land)->SetLandState(eLandState::Ripe);
    }
};

TEST_F(FarmDataTest, NewFarmHasFourIdleOneUnlockableAndTheRestLocked) {
    ASSERT_EQ(Lands()->m_LstLandData.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const LandData* land = Lands()->m_LstLandData[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(land->landIndex, i);
        EXPECT_EQ(land->state(), i < 4 ? eLandState::Idle : i == 4 ? eLandState::CanUnLock : eLandState::Lock);
        EXPECT_EQ(land->cropId, -1);
        EXPECT_EQ(land->m_ripeTimeStamp, "0");
    }
    EXPECT_EQ(Lands()->GetFirstIdleIndex(), 0);
    EXPECT_TRUE(Lands()->IsExistCanUnLock());
    EXPECT_FALSE(Lands()->IsExistGrowCrop());
    EXPECT_EQ(Land(3), Lands()->m_LstLandData[3].get()) << "asking again gives the same plot";
}

TEST_F(FarmDataTest, PlotsUnlockOneAtATimeInIndexOrder) {
    EventProbe changed(EventID::OnLandStateChange);
    // SetCropId(-1, 0) on an unlockable plot is the unlocking: the state goes from CanUnLock to
    // Idle. CheckCanUnLockIndex then puts the next locked plot on offer.
    Land(4)->SetCropId(-1, 0);
    EXPECT_EQ(Land(4)->state(), eLandState::Idle);
    Lands()->CheckCanUnLockIndex();
    EXPECT_EQ(Land(5)->state(), eLandState::CanUnLock);
    EXPECT_EQ(Land(6)->state(), eLandState::Lock);
    Lands()->CheckCanUnLockIndex();  // plot 5 still waits
    EXPECT_EQ(Land(6)->state(), eLandState::Lock);
    ASSERT_EQ(changed.count, 2);
    EXPECT_EQ(changed.FirstInt(0), 4);
    EXPECT_EQ(changed.FirstInt(1), 5);

    // Each round unlocks plot i and then offers i + 1; after plot 8 no locked plot is left, so
    // nothing is on offer.
    for (int i = 5; i < 9; ++i) {
        Land(i)->SetCropId(-1, 0);
        Lands()->CheckCanUnLockIndex();
    }
    EXPECT_FALSE(Lands()->IsExistCanUnLock());
}

TEST_F(FarmDataTest, PlantingStoresTheRipeSecondAndEmptyingKeepsIt) {
    EventProbe changed(EventID::OnLandStateChange);
    EXPECT_TRUE(Land(0)->SetCropId(2, 120));
    EXPECT_EQ(Land(0)->m_ripeTimeStamp, "1120");
    EXPECT_EQ(Land(0)->m_growTime, 120);
    EXPECT_EQ(Land(0)->state(), eLandState::Grow);
    EXPECT_EQ(Lands()->GetFirstIdleIndex(), 1);
    EXPECT_TRUE(Lands()->IsExistGrowCrop());
    SetUtcSeconds(1100);
    EXPECT_EQ(Land(0)->GetRipeSurplusTime(), 20);

    Land(0)->SetCropId(-1, 0);
    EXPECT_EQ(Land(0)->state(), eLandState::Idle);
    // Emptying turns the plot idle but leaves the ripe second and growth time, so neither of them
    // tells whether something is planted.
    EXPECT_EQ(Land(0)->m_ripeTimeStamp, "1120");
    EXPECT_EQ(Land(0)->m_growTime, 120);
    EXPECT_EQ(changed.count, 2);

    // Without a growth time nothing is planted.
    EXPECT_FALSE(Land(1)->SetCropId(3, -1));
    EXPECT_EQ(Land(1)->state(), eLandState::Idle);
    EXPECT_EQ(Land(1)->cropId, -1);
    EXPECT_EQ(m_log.count("has no growth time"), 1);
}

TEST_F(FarmDataTest, BoostMovesOnlyGrowingPlotsAndCanPassTheRipeSecond) {
    Land(0)->SetCropId(1, 300);
    EventProbe changed(EventID::OnLandStateChange);
    EventProbe boosted(EventID::OnLandBoost);
    EventProbe task(TaskEventId::AddDailyTimes);
    Land(0)->Boost(600);
    // Planted for second 1300 and boosted by 600: 1300 - 600 = 700, already 300 seconds before the
    // present 1000. The result is not clamped to the clock, and the plot keeps growing until its
    // state is set.
    EXPECT_EQ(Land(0)->m_ripeTimeStamp, "700");
    EXPECT_EQ(Land(0)->m_growTime, 300);
    EXPECT_LE(Land(0)->GetRipeSurplusTime(), 0);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(boosted.count, 1);

    Land(1)->Boost(600);  // idle: untouched, silent
    EXPECT_EQ(Land(1)->m_ripeTimeStamp, "0");
    EXPECT_EQ(boosted.count, 1);

    Land(2)->SetCropId(4, 900);
    Lands()->BoostAll(600);
    // Plot 0 still counts as growing although its ripe second has passed, so BoostAll moves it
    // again, 700 - 600 = 100; plot 2 goes from 1900 to 1300. Two boosts on top of the first make
    // 3.
    EXPECT_EQ(Land(0)->m_ripeTimeStamp, "100");
    EXPECT_EQ(Land(2)->m_ripeTimeStamp, "1300");
    EXPECT_EQ(boosted.count, 3);
    ASSERT_EQ(task.count, 1);
    EXPECT_EQ(task.FirstInt(0), 6);

    Land(0)->SetLandState(eLandState::Ripe);
    Land(2)->SetLandState(eLandState::Ripe);
    Lands()->BoostAll(600);  // nothing grows: only the task event
    EXPECT_EQ(task.count, 2);
    EXPECT_EQ(boosted.count, 3);
}

TEST_F(FarmDataTest, AWormComesAfterNineHarvestsAndOnlyOnOnePlotOfTheCrop) {
    for (int i = 0; i < 9; ++i) Crops()->AddReapSum(3, 1);
    CropData* crop = FarmDataMgr::GetCropByKey(3);
    EXPECT_EQ(crop->apearWormCropSum, 9);
    Ripen(0, 3);
    EXPECT_TRUE(Land(0)->isHasWorn);
    EXPECT_TRUE(crop->isAppearWorm);
    Ripen(1, 3);
    EXPECT_FALSE(Land(1)->isHasWorn) << "one worm per crop at a time";
    Ripen(2, 5);
    EXPECT_FALSE(Land(2)->isHasWorn) << "a crop without harvests gets none";

    crop->SetAppearWorm(false);
    // Clearing the worm restarts the count towards the next one, while the harvest total stays at
    // 9.
    EXPECT_EQ(crop->apearWormCropSum, 0);
    EXPECT_EQ(crop->reapSum, 9);
}

TEST_F(FarmDataTest, SpendingNeverGoesBelowTheUnspentHarvest) {
    Crops()->AddReapSum(2, 1);
    Crops()->AddReapSum(2, 1);
    EventProbe added(EventID::OnAddCropsSum);
    struct Case {
        int sum;
        bool accepted;
        int surplusAfter;
    };
    // The rows run in order on one crop and build on each other: 2 - 3 would fall below zero and
    // is refused, 2 - 2 = 0 is accepted, and after that even -1 is refused. Adding 0 counts as
    // accepted.
    const Case cases[] = {{-3, false, 2}, {-2, true, 0}, {-1, false, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        EXPECT_EQ(FarmDataMgr::GetCropByKey(2)->AddReapSum(c.sum), c.accepted);
        EXPECT_EQ(FarmDataMgr::GetCropByKey(2)->surplusReapSum, c.surplusAfter);
    }
    // Two of the four calls were accepted, which matches the two events. Spending lowers
    // surplusReapSum and leaves reapSum at the 2 harvested.
    EXPECT_EQ(added.count, 2);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(2)->reapSum, 2);

    Crops()->AddReapSum(2, -3);  // refused, and no harvest counted
    EXPECT_EQ(Crops()->m_RipeAddSum, 2);
}

TEST_F(FarmDataTest, HarvestMilestones) {
    struct SignPanels final : ISignPopups {
        void PopPhoneFeeSignPanel() override {}
        void PopDailyTaskSignPanel() override { ++daily; }
        int daily = 0;
    };
    auto sign = std::make_shared<SignPanels>();
    SignPopupsSlot::Install(sign);
    // The keys run through 1 to 9, so no crop gets more than 6 of the 50 harvests; the milestones
    // therefore go by the farm's total and not by a single crop.
    for (int i = 1; i <= 50; ++i) Crops()->AddReapSum(1 + i % 9, 1);
    SignPopupsSlot::Uninstall(sign.get());
    EXPECT_EQ(Crops()->m_RipeAddSum, 50);
    EXPECT_EQ(sign->daily, 1) << "at the fourth harvest";
    // That is one tip per ten harvests: 50 give 5, and the 40 on the new farm add 4, which makes
    // the 9 below.
    EXPECT_EQ(tips->shown, std::vector<TipsType>(5, TipsType::RipePack));
    EXPECT_EQ(hub->Count("w_key_behavior7", "40"), 1);

    // Once per install: a new farm reaching 40 again sends nothing.
    FarmDataMgr::ResetAsNew();
    for (int i = 1; i <= 40; ++i) Crops()->AddReapSum(1, 1);
    EXPECT_EQ(hub->Count("w_key_behavior7", "40"), 1);
    EXPECT_EQ(tips->shown.size(), 9u);
}

TEST_F(FarmDataTest, TheFileComesBackWithOneSharedDirtyFlag) {
    Land(0)->SetCropId(7, 60);
    Land(4)->SetCropId(-1, 0);
    Crops()->AddReapSum(7, 1);
    FarmDataMgr::data()->SetFreeKillWorm();
    ASSERT_TRUE(FarmDataMgr::Save(true));
    // Unload drops the data in memory, so what Load brings back has to come from the file.
    FarmDataMgr::Unload();
    FarmDataMgr::Load();

    FarmData* farm = FarmDataMgr::data();
    ASSERT_TRUE(farm);
    EXPECT_FALSE(farm->GetIsDataDirty());
    EXPECT_TRUE(farm->isFreeKillWormToday);
    EXPECT_EQ(Land(0)->cropId, 7);
    EXPECT_EQ(Land(0)->m_ripeTimeStamp, "1060");
    EXPECT_EQ(Land(4)->state(), eLandState::Idle);
    EXPECT_EQ(Lands()->m_LstLandData.size(), 9u);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(7)->reapSum, 1);

    // A loaded plot or crop marks the whole file dirty.
    Land(8)->SetHasWorn(false);
    EXPECT_TRUE(farm->GetIsDataDirty());
    ASSERT_TRUE(FarmDataMgr::Save(false));
    FarmDataMgr::GetCropByKey(7)->SetAppearWorm(false);
    EXPECT_TRUE(farm->GetIsDataDirty());

    FarmDataMgr::NewDay();
    EXPECT_FALSE(farm->isFreeKillWormToday);
}

// A save file of an older build without the lists.
struct BareFarmFile {
    bool isFreeKillWormToday = true;
    static const Morvik::FieldTable<BareFarmFile>& Fields() {
        static const Morvik::FieldTable<BareFarmFile> table{
            {"isFreeKillWormToday", &BareFarmFile::isFreeKillWormToday}};
        return table;
    }
};

TEST_F(FarmDataTest, AFileWithoutItsListsStartsThemEmpty) {
    FarmDataMgr::Unload();
    BareFarmFile file;
    ASSERT_TRUE(Morvik::SerializeHelper::SerializeJson(FarmDataMgr::dataFilePath(), &file, FarmDataMgr::ENCRY));
    FarmDataMgr::Load();
    ASSERT_TRUE(FarmDataMgr::data());
    EXPECT_TRUE(FarmDataMgr::data()->isFreeKillWormToday);
    // Plots and crops are made on request: asking for plot 4 alone gives it its usual starting
    // state, and crop 1 appears with no harvests.
    EXPECT_EQ(Land(4)->state(), eLandState::CanUnLock);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->reapSum, 0);
}

TEST_F(FarmDataTest, TheGameDataManagerOwnsTheFarmSlot) {
    FarmDataMgr::Unload();
    // The first registration takes the slot and a second is refused; Init then brings up the farm
    // through it, without a call to FarmDataMgr::Load here.
    ASSERT_TRUE(FarmDataMgr::RegisterRecord());
    EXPECT_FALSE(FarmDataMgr::RegisterRecord());
    GameDataMgr::S()->Init();
    ASSERT_TRUE(FarmDataMgr::data());
    EXPECT_TRUE(FarmDataMgr::autoSave());
    PlayerInfoMgr::Unload();
}

}  // namespace
