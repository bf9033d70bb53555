/*
 * Puts the player record, the records nested in it, the Lmmortals record and the record registry
 * through their life cycle under a clock the tests set. The fixture starts at 10:00 local time on
 * 30 December 2026, UTC+8. Most tests either let the managers make a fresh record or write a short
 * save file first, then change fields and check them, often after a save, unload and load. The
 * managers keep their data behind static calls, so the fixture unloads them before and after each
 * test. Analytics events land in a recording hub, where the tests count them.
 */
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/AndroidMobrainHelper.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/ports/OrderLevel.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;
using Morvik::DateTime;

namespace {

using game_test::RecordingHub;

// A save file of an older build: the top-level fields only.
struct OldPlayerFile {
    int playDay = 0;
    int passDay = 0;
    int dailyAdCount = 0;
    std::string strFirstStartTime;
    std::string lastPlayTime;
    // The serializer reaches the members through this table. The keys must be spelled as the
    // player record spells them, because the file is written from this type and read back as
    // PlayerInfoData.
    static const Morvik::FieldTable<OldPlayerFile>& Fields() {
        static const Morvik::FieldTable<OldPlayerFile> table{
            {"playDay", &OldPlayerFile::playDay},           {"passDay", &OldPlayerFile::passDay},
            {"dailyAdCount", &OldPlayerFile::dailyAdCount}, {"strFirstStartTime", &OldPlayerFile::strFirstStartTime},
            {"lastPlayTime", &OldPlayerFile::lastPlayTime},
        };
        return table;
    }
};

// In seconds: SetLocal multiplies it by 1000 for the millisecond clock, while the midnight values
// below are in seconds and subtract it as it is.
constexpr int kOffset = 8 * 3600;

// Each test gets a new fixture, but the managers, the record instance and the analytics slot are
// global. The constructor therefore replaces or unloads them, and the destructor unloads the
// managers and takes the hub out again.
class PlayerInfoTest : public testing_support::RuntimeTest {
protected:
    PlayerInfoTest() {
        clock().set_fixed_utc_offset(kOffset);
        SetLocal(2026, 12, 30, 10);
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        Morvik::AnalyticsHub::Install(m_Hub);
        PlayerInfoMgr::Unload();
        LmmortalsDataMgr::Unload();
    }
    ~PlayerInfoTest() override {
        PlayerInfoMgr::Unload();
        LmmortalsDataMgr::Unload();
        Morvik::AnalyticsHub::Uninstall(m_Hub.get());
    }

    // Takes wall time at UTC+8 and sets the clock to the matching UTC instant, so 10:00 on the
    // 30th becomes 02:00 UTC. ASSERT_TRUE can only stand in a function that returns void; on a
    // date that does not exist it leaves this helper early and the clock keeps its old time.
    void SetLocal(int y, int mo, int d, int h, int mi = 0) {
        auto local = DateTime::FromDate(y, mo, d, h, mi);
        ASSERT_TRUE(local);
        std::int64_t ms = (*local - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerMillisecond;
        clock().set_utc_now_ms(ms - std::int64_t{kOffset} * 1000);
    }
    // Dereferences the date without a check, so callers must pass one that exists.
    static std::string LocalStamp(int y, int mo, int d, int h) {
        return Morvik::CustomExtensions::GetTimeStamp(*DateTime::FromDate(y, mo, d, h));
    }
    // Writes the file, then loads it as the game does at start.
    PlayerInfoData* LoadFrom(const OldPlayerFile& file) {
        // Written with the manager's own path and ENCRY setting, so that the Load below finds the
        // file and can read it.
        EXPECT_TRUE(Morvik::SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &file, PlayerInfoMgr::ENCRY));
        // Without the Unload the record already in memory could hide the file. Pointers into the
        // old record are not to be used after this; callers take the one returned.
        PlayerInfoMgr::Unload();
        PlayerInfoMgr::Load();
        return PlayerInfoMgr::data();
    }
    // A round trip through the file: what a test sees afterwards was stored, not just left in
    // memory. As with LoadFrom, the caller has to replace its old data pointer with the result.
    PlayerInfoData* SaveAndReload() {
        EXPECT_TRUE(PlayerInfoMgr::Save(true));
        PlayerInfoMgr::Unload();
        PlayerInfoMgr::Load();
        return PlayerInfoMgr::data();
    }

    // Shared with the hub slot, so the test can still read the events it receives. The destructor
    // passes the same address to Uninstall.
    std::shared_ptr<RecordingHub> m_Hub = std::make_shared<RecordingHub>();
};

TEST_F(PlayerInfoTest, FirstStartMakesAFullEmptyRecord) {
    // Constructing the manager is enough to load the record; this test does not call Load itself
    // before it reads data().
    PlayerInfoMgr mgr;
    PlayerInfoData* data = PlayerInfoMgr::data();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->passDay, 0);
    EXPECT_EQ(data->strFirstStartTime, "2026-12-30");
    EXPECT_TRUE(data->user_fisrt_enter);
    EXPECT_EQ(data->diamondData->diamondCount, 200);
    EXPECT_EQ(data->diamondData->surplusTimes, 8);
    EXPECT_EQ(data->speedUpData->surplusTimes, 15);
    EXPECT_EQ(data->treatureData->m_Count, 5);
    // The bucket is drawn at random, so the test checks its range and then builds the expected
    // report from the value drawn: bucket 2 must have sent inter_picture_point2 exactly once.
    const int bucket = data->interPicData->randomABSum;
    EXPECT_GE(bucket, 0);
    EXPECT_LE(bucket, 2);
    EXPECT_EQ(m_Hub->Count("inter_picture_point" + std::to_string(bucket), "inter_picture_point"), 1);
    EXPECT_TRUE(data->GetIsDataDirty());

    // A change inside a nested record marks the whole file dirty.
    ASSERT_TRUE(PlayerInfoMgr::Save(false));
    EXPECT_FALSE(data->GetIsDataDirty());
    // Takes one from the 8 the record started with, which is the 7 expected after the reload.
    data->diamondData->AddSurplusTimes(-1);
    EXPECT_TRUE(data->GetIsDataDirty());

    // And it comes back as saved, with the same bucket and no second report.
    data = SaveAndReload();
    EXPECT_EQ(data->diamondData->surplusTimes, 7);
    EXPECT_EQ(data->interPicData->randomABSum, bucket);
    // Counts all events, not just this bucket's, so a load that drew a new bucket and reported it
    // would show up here as a second event.
    EXPECT_EQ(m_Hub->events.size(), 1u);
    PlayerInfoMgr::DisableAutoSave();
}

TEST_F(PlayerInfoTest, MissingNestedRecordsAreCreatedInPlace) {
    OldPlayerFile file;
    file.playDay = 12;
    // Three days lie between the first start on the 27th and the clock's 30th, so the stored value
    // already fits and loading has nothing to advance.
    file.passDay = 3;
    file.strFirstStartTime = "2026-12-27";
    PlayerInfoData* data = LoadFrom(file);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->playDay, 12);  // the stored record is kept
    EXPECT_EQ(data->passDay, 3);
    ASSERT_TRUE(data->diamondData);
    EXPECT_EQ(data->diamondData->diamondCount, 200);
    ASSERT_TRUE(data->speedUpData);
    EXPECT_EQ(data->speedUpData->surplusTimes, 15);
    ASSERT_TRUE(data->treatureData && data->idleGoldData && data->addressData && data->interPicData);
    // The checks run from left to right and stop at the first null, so dailySignData is known to
    // be set before its phoneFeeSignData is read.
    ASSERT_TRUE(data->wheelData && data->dailySignData && data->dailySignData->phoneFeeSignData);
    EXPECT_EQ(data->wheelData->surplusTimes, WheelData::INIT_COUNT);

    // A nested record stored as null is made again as well.
    data->diamondData.reset();
    data = SaveAndReload();
    ASSERT_TRUE(data->diamondData);
    EXPECT_EQ(data->playDay, 12);
    data->diamondData->AddSurplusTimes(1);  // has the shared recorder
    EXPECT_TRUE(data->GetIsDataDirty());
    EXPECT_EQ(m_log.errors(), 0);
}

// The wheel and the seven-day task record are made with the player, refill
// and keep what was stored in them across a save.
TEST_F(PlayerInfoTest, FeatureRecordsComeWithThePlayerAndKeepTheirValues) {
    PlayerInfoMgr::Load();
    PlayerInfoData* data = PlayerInfoMgr::data();
    ASSERT_TRUE(data && data->wheelData && data->dailySignData);
    // A new wheel refills at once; the next refill is the coming local midnight.
    const std::int64_t midnight =
        (*DateTime::FromDate(2026, 12, 31) - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerSecond - kOffset;
    EXPECT_EQ(data->wheelData->surplusTimes, WheelData::INIT_COUNT);
    // The stamp is UTC seconds kept as text. Local midnight on the 31st is 16:00 UTC on the 30th,
    // hence the offset subtracted above.
    EXPECT_EQ(data->wheelData->refreshTimeStamp, std::to_string(midnight));
    // Refers into the record now loaded, so it must not be read after the SaveAndReload below.
    const PhoneFeeSignData& phone = *data->dailySignData->phoneFeeSignData;
    EXPECT_EQ(phone.strFirstStartTime, "2026-12-30");
    // A new sign-in record starts at -1 passed days, while the player's own passDay starts at 0.
    EXPECT_EQ(phone.passDay, -1);
    EXPECT_EQ(phone.signId, 0);

    data->wheelData->rotAllCount = 7;
    data->wheelData->surplusTimes = 2;
    DailyTaskData task;
    task.index = 17;
    task.target = 5;
    // This entry is given no dirty recorder. The copy read back after the reload has one, which
    // the SetTaskState check below depends on.
    data->dailySignData->DailyTaskDatas.push_back(task);
    data->dailySignData->totalRedpackCount = 0.3;
    data->dailySignData->phoneFeeSignData->signId = 3;
    data = SaveAndReload();
    EXPECT_EQ(data->wheelData->rotAllCount, 7);
    EXPECT_EQ(data->wheelData->surplusTimes, 2) << "no refill before midnight";
    EXPECT_DOUBLE_EQ(data->dailySignData->totalRedpackCount, 0.3);
    EXPECT_EQ(data->dailySignData->phoneFeeSignData->signId, 3);
    EXPECT_EQ(data->dailySignData->phoneFeeSignData->strFirstStartTime, "2026-12-30");
    // The lookup goes by the entry's index field and not by its place in the list: 17 finds the
    // only entry, and 18 gives null.
    DailyTaskData* stored = data->dailySignData->GetTaskData(17);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->target, 5);
    EXPECT_EQ(data->dailySignData->GetTaskData(18), nullptr);
    // The entries share the player file's dirty flag.
    ASSERT_TRUE(PlayerInfoMgr::Save(false));
    // The save just before has cleared the flag, so it is this call that sets it again.
    stored->SetTaskState(true);
    EXPECT_TRUE(data->GetIsDataDirty());

    // The next start after midnight refills the spins to five, not by five.
    SetLocal(2026, 12, 31, 0, 1);
    // One minute past midnight the stored stamp is behind the clock. Two spins were left, so
    // adding to them would give seven.
    data = SaveAndReload();
    EXPECT_EQ(data->wheelData->surplusTimes, WheelData::INIT_COUNT);
    // The refill also moves the stamp one day on, by 86400 seconds, so that it happens once per
    // local day.
    EXPECT_EQ(data->wheelData->refreshTimeStamp, std::to_string(midnight + 86400));
    EXPECT_TRUE(data->dailySignData->GetTaskData(17)->rewarded);
    EXPECT_EQ(m_log.errors(), 0);
    PlayerInfoMgr::DisableAutoSave();
}

TEST_F(PlayerInfoTest, PassDaysResetTheDailyAdvertCount) {
    struct Case {
        std::string firstStart;
        int passDay, dailyAdCount;
        int passDayAfter, dailyAdCountAfter;
    };
    // Loading counts the days from the first start to today and compares them with the stored
    // passDay. If they differ, the new count is stored and the adverts go to 0; if not, both stay.
    // From the 29th to the 30th is 1 against a stored 0, so the 4 adverts are cleared. From the
    // 1st to the 30th is 29, equal to the stored 29, so they are kept.
    const Case cases[] = {
        {"2026-12-30", 0, 4, 0, 4},                   // same day
        {"2026-12-29", 0, 4, 1, 0},                   // a day later
        {"2025-12-30", 0, 4, 365, 0},                 // the same day of another year
        {"2026-12-01", 29, 4, 29, 4},                 // already reset today
        {"Wednesday, 30 December 2026", 2, 4, 2, 4},  // unreadable: left alone
        {"", 0, 4, 0, 4},                             // none yet: today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstStart);
        // Every case writes a complete file of its own, so nothing carries over from the case
        // before.
        OldPlayerFile file;
        file.strFirstStartTime = c.firstStart;
        file.passDay = c.passDay;
        file.dailyAdCount = c.dailyAdCount;
        PlayerInfoData* data = LoadFrom(file);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->passDay, c.passDayAfter);
        EXPECT_EQ(data->dailyAdCount, c.dailyAdCountAfter);
    }
    // Looks at the record left by the last case, whose start was empty, and shows that loading
    // filled in today's date. The empty case has to stay last for this to hold.
    EXPECT_EQ(PlayerInfoMgr::data()->strFirstStartTime, "2026-12-30");
}

TEST_F(PlayerInfoTest, NewDayComparesWholeLocalDates) {
    struct Case {
        std::string lastPlay;
        bool newDay;
    };
    // What counts is the date and not the hours between. 23:00 on the 29th is only eleven hours
    // before the fixture's 10:00 and is still a new day, while 01:00 on the 30th is not.
    const Case cases[] = {
        {LocalStamp(2026, 12, 30, 1), false},
        {LocalStamp(2026, 12, 29, 23), true},
        {LocalStamp(2025, 12, 30, 10), true},  // same day of the year, a year ago
        {"0", true},
    };
    PlayerInfoMgr::Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastPlay);
        // Set directly in memory; IsNewDay reads the current record, so no reload is needed
        // between the cases.
        PlayerInfoMgr::data()->lastPlayTime = c.lastPlay;
        EXPECT_EQ(PlayerInfoMgr::IsNewDay(), c.newDay);
    }
    // 23:30 local is still the same date although UTC has moved on.
    SetLocal(2026, 12, 30, 23, 30);
    // In UTC the two moments fall on different dates, 17:00 on the 29th and 15:30 on the 30th.
    // Comparing UTC dates would report a new day here.
    PlayerInfoMgr::data()->lastPlayTime = LocalStamp(2026, 12, 30, 1);
    EXPECT_FALSE(PlayerInfoMgr::IsNewDay());

    PlayerInfoMgr::RecordLastPlayTime();
    EXPECT_EQ(PlayerInfoMgr::data()->lastPlayTime, Morvik::CustomExtensions::GetTimeStamp());
    EXPECT_FALSE(PlayerInfoMgr::data()->GetIsDataDirty());  // written at once
}

TEST_F(PlayerInfoTest, DayRollOverResetsTheDailyCounters) {
    PlayerInfoMgr::Load();
    PlayerInfoData* data = PlayerInfoMgr::data();
    data->playDay = 4;
    data->withdrawCount = 3;
    data->seeAdsTimesDaily = 2;
    data->dailyAdCount = 6;
    data->speedUpData->surplusTimes = 1;
    data->diamondData->surplusTimes = 0;
    data->diamondData->diamondCount = 50;
    // The clock has not moved since the load, so the changes below come from this call alone. The
    // play day goes up by one, the two allowances return to their full 15 and 8, and the diamond
    // balance of 50 stays as it was.
    GameDataMgr::S()->NewDay();
    EXPECT_EQ(data->playDay, 5);
    EXPECT_EQ(data->withdrawCount, 0);
    EXPECT_EQ(data->seeAdsTimesDaily, 0);
    EXPECT_EQ(data->dailyAdCount, 6);  // reset by the pass days, not here
    EXPECT_EQ(data->speedUpData->surplusTimes, 15);
    EXPECT_EQ(data->diamondData->surplusTimes, 8);
    EXPECT_EQ(data->diamondData->diamondCount, 50);
}

TEST_F(PlayerInfoTest, AdvertCountsRaiseTheirEvents) {
    PlayerInfoMgr::Load();
    PlayerInfoData* data = PlayerInfoMgr::data();
    // Loading a fresh record has already sent its bucket report, so the list is emptied to leave
    // just the advert events.
    m_Hub->events.clear();
    std::vector<std::pair<int, int>> creditTriggers;
    struct Listener {
        std::vector<std::pair<int, int>>* out;
        void On(int, const Morvik::EventParams& args) {
            // at() throws if an argument is missing and any_cast throws if it is not exactly an
            // int, so an event of another shape cannot pass unnoticed.
            out->emplace_back(std::any_cast<int>(args.at(0)), std::any_cast<int>(args.at(1)));
        }
    } listener{&creditTriggers};
    Morvik::EventSystem::S()->Register(4000006, Morvik::OnEvent(&listener, &Listener::On));
    for (int i = 0; i < 7; ++i) data->AddPlayAdCount();
    // The pair of object and method is built anew and must match the one registered. The listener
    // is a local object, so its registration may not outlive this test.
    Morvik::EventSystem::S()->UnRegister(4000006, Morvik::OnEvent(&listener, &Listener::On));

    ASSERT_EQ(creditTriggers.size(), 7u);
    EXPECT_EQ(creditTriggers.back(), std::make_pair(4500009, 7));
    // Seven adverts pass both marks, 5 and 7, and each mark is reported once when it is reached,
    // not on every advert after it.
    EXPECT_EQ(m_Hub->Count("w_key_behavior6", "5"), 1);
    EXPECT_EQ(m_Hub->Count("w_key_behavior7", "7"), 1);
    EXPECT_EQ(m_Hub->Count("w_key_behavior8", "5"), 1);

    // The daily count's events go once per install.
    data->dailyAdCount = 0;
    // Brings the daily count to 5 for the second time, yet w_key_behavior8 stays at one report.
    // The total is not reset and runs on from 7 to 12.
    for (int i = 0; i < 5; ++i) data->AddPlayAdCount();
    EXPECT_EQ(m_Hub->Count("w_key_behavior8", "5"), 1);
    EXPECT_EQ(data->seeAdsCount, 12);
}

// The ad tracker's reports of the first two videos: the average of their
// eCPM values, the second one's from the server extras on network 48.
TEST_F(PlayerInfoTest, FirstEcpmValuesFromTheAdTrackerReportAHighAverage) {
    class PreEcpm final : public Morvik::IAndroidMobrainHelper {
    public:
        // Throws if the extras hold no "pre" entry. The report helper always adds one. The line
        // item with empty extras further down is used for the code id, and for its eCPM only once
        // this helper is uninstalled.
        float getPreEcpm(const std::map<std::string, std::string>& extras) override {
            return std::stof(extras.at("pre"));
        }
        std::optional<std::string> getAdNetworkRitId(const std::map<std::string, std::string>&) override {
            return "rit-7";
        }
    };
    auto helper = std::make_shared<PreEcpm>();
    Morvik::AndroidMobrainHelperSlot::Install(helper);
    auto report = [](int kind, int network, double ecpm, std::string pre = "0") {
        auto info = std::make_shared<Morvik::TrackerInfo>();
        info->lineItem = {1, network, ecpm, "unit-a", {{"pre", pre}}};
        // Event parameters travel as std::any, where a receiver must name the exact type. The
        // pointer is therefore converted to the const form before it is sent.
        Morvik::EventSystem::S()->Send(Morvik::SDKEventID::OnAdTrackerInfo, kind,
                                       std::shared_ptr<const Morvik::TrackerInfo>(info));
    };
    {
        // The manager listens for tracker events as long as it exists, so the inner block decides
        // when the listening ends.
        PlayerInfoMgr handler;
        PlayerInfoData* data = PlayerInfoMgr::data();
        m_Hub->events.clear();
        report(1, 0, 500);                                                       // another tracker report
        Morvik::EventSystem::S()->Send(Morvik::SDKEventID::OnAdTrackerInfo, 2);  // no line item
        report(2, 0, 70);
        EXPECT_DOUBLE_EQ(data->lastCPM, 70);
        // Set by hand to say that one video has been seen, which makes the next report count as
        // the second one.
        data->seeAdsCount = 1;
        // The line item's own value of 1 is passed over for the 95 from the extras: (70 + 95) / 2
        // = 82.5. With the 1 the average would be just 35.5.
        report(2, PlayerInfoMgr::kPreEcpmNetwork, 1, "95");  // average 82.5
        EXPECT_EQ(m_Hub->Count("w_key_behavior5", "1"), 1);
        EXPECT_EQ(m_Hub->Count("w_key_behavior6", "1"), 1);
        data->seeAdsCount = 2;
        // With two videos seen, even a high value sends nothing more and leaves lastCPM at the
        // first video's 70.
        report(2, 0, 500);
        EXPECT_EQ(m_Hub->events.size(), 2u);
        EXPECT_DOUBLE_EQ(data->lastCPM, 70);
    }
    report(2, 0, 90);  // the handler is gone, and so is its listener
    EXPECT_EQ(m_Hub->events.size(), 2u);

    Morvik::TrackerInfo info;
    info.lineItem = {1, PlayerInfoMgr::kPreEcpmNetwork, 3, "unit-a", {}};
    // On this network the code id comes from the helper. On another one, such as 5 below, it is
    // the line item's own unit, and without any info there is no value at all.
    EXPECT_EQ(PlayerInfoMgr::GetCodeId(&info), "rit-7");
    info.lineItem.networkId = 5;
    EXPECT_EQ(PlayerInfoMgr::GetCodeId(&info), "unit-a");
    EXPECT_EQ(PlayerInfoMgr::GetCodeId(nullptr), std::nullopt);
    EXPECT_EQ(PlayerInfoMgr::GetEcpmFromInfo(nullptr), 0);
    Morvik::AndroidMobrainHelperSlot::Uninstall(helper.get());
    info.lineItem.networkId = PlayerInfoMgr::kPreEcpmNetwork;
    // The network needs the helper, which is gone by now. The result is 0 rather than the line
    // item's 3, and the miss is logged once.
    EXPECT_EQ(PlayerInfoMgr::GetEcpmFromInfo(&info), 0);
    EXPECT_EQ(m_log.count(">>>>>>>>>>mobrain helper not found."), 1);
}

TEST_F(PlayerInfoTest, LinkLevelFollowsTheOrderLevel) {
    PlayerInfoMgr::Load();
    EXPECT_EQ(PlayerInfoMgr::data()->GetCurrentLinkLvl(), 0) << "no orders: level 1";
    struct Orders final : IOrderLevel {
        int level = 0;
        int TargetOrderLevel() override { return level; }
    };
    auto orders = std::make_shared<Orders>();
    OrderLevelSlot::Install(orders);
    // The link level is the order level minus one and never below zero: order 3 gives 2, and
    // orders 1 and 0 both give 0.
    for (auto [order, link] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{0, 0}, std::pair{3, 2}}) {
        // The slot holds this same object, so a new level takes effect without installing it
        // again.
        orders->level = order;
        EXPECT_EQ(PlayerInfoMgr::data()->GetCurrentLinkLvl(), link) << order;
    }
    OrderLevelSlot::Uninstall(orders.get());
}

TEST_F(PlayerInfoTest, LmmortalsRefillsAtTheNextLocalMidnight) {
    LmmortalsDataMgr::Load();
    LmmortalsData* data = LmmortalsDataMgr::data();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->surplusCount, 10);
    EXPECT_EQ(data->curLevel, 1);
    // 2026-12-31 00:00 at UTC+8.
    const std::int64_t midnight =
        (*DateTime::FromDate(2026, 12, 31) - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerSecond - kOffset;
    EXPECT_EQ(data->refreshTimeStamp, std::to_string(midnight));

    data->ReleaseSurplusCount();
    EXPECT_EQ(data->surplusCount, 9);
    // Still the 30th at 10:00, before the stamp, so the spent one is not given back yet.
    data->CheckTimeRefresh();
    EXPECT_EQ(data->surplusCount, 9);
    SetLocal(2026, 12, 31, 0, 1);
    data->CheckTimeRefresh();
    // The count is set back to 10 and not raised by 10, which would have made 19.
    EXPECT_EQ(data->surplusCount, 10);
    EXPECT_EQ(data->refreshTimeStamp, std::to_string(midnight + 86400));
}

TEST_F(PlayerInfoTest, RecordSlotsKeepTheirOrder) {
    // Both singletons are made anew so that no slots from elsewhere are registered in them.
    GameDataMgr* mgr = GameDataMgr::ResetInstance();
    GameDataModule* module = GameDataModule::ResetInstance();
    std::vector<std::string> calls;
    auto slot = [&](std::string name) {
        // The name is copied into each callback because the parameter is gone once slot returns.
        // The journal is held by reference and must outlive the registered slots.
        return GameRecordSlot{[&calls, name] { calls.push_back(name + ".load"); },
                              [&calls, name] { calls.push_back(name + ".save"); },
                              [&calls, name] { calls.push_back(name + ".newDay"); },
                              [&calls, name] { calls.push_back(name + ".reset"); }};
    };
    EXPECT_TRUE(mgr->RegisterRecord("orders", slot("orders")));
    EXPECT_TRUE(mgr->RegisterRecord("farm", slot("farm")));
    // A name can be taken once only. "player" and "crops" are turned down even on their first try.
    EXPECT_FALSE(mgr->RegisterRecord("farm", slot("farm")));
    EXPECT_FALSE(mgr->RegisterRecord("player", slot("player")));
    EXPECT_FALSE(mgr->RegisterRecord("crops", slot("crops")));
    EXPECT_TRUE(module->RegisterRecord("chat", slot("chat")));
    EXPECT_TRUE(module->RegisterRecord("online", slot("online")));
    EXPECT_TRUE(module->RegisterRecord("task", slot("task")));

    mgr->Init();
    EXPECT_TRUE(mgr->m_PlayerInfoMgr && PlayerInfoMgr::data());
    module->InitData();
    EXPECT_TRUE(LmmortalsDataMgr::data());
    // The managers decide the order, not the registration: orders was registered before farm and
    // chat before online, yet both pairs load the other way round.
    EXPECT_EQ(calls, (std::vector<std::string>{"farm.load", "orders.load", "online.load", "task.load", "chat.load"}));
    calls.clear();
    mgr->NewDay();
    // One call on the manager reaches the module's records too, after its own. Task now comes
    // before online, the reverse of the load order.
    EXPECT_EQ(calls, (std::vector<std::string>{"farm.newDay", "orders.newDay", "task.newDay", "online.newDay",
                                               "chat.newDay"}));
    calls.clear();
    mgr->ResetAsNew();
    // Orders is reset last, after the module's records, although it loads second. Each operation
    // has an order of its own.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"farm.reset", "online.reset", "task.reset", "chat.reset", "orders.reset"}));
    calls.clear();
    mgr->Save();
    // Save on the manager touches just its own two records; the module's slots are not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"farm.save", "orders.save"}));
    // Drops the slots while the journal they refer to is still alive.
    GameDataMgr::ResetInstance();
    GameDataModule::ResetInstance();
}

}  // namespace
