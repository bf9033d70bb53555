/*
 * Checks how records are loaded from and saved to files under the data folder: naming,
 * enciphering, dirty tracking, auto-save, and what happens to files that cannot be used. Small
 * record types stand in for the game's, each with a handler class that keeps its one loaded record
 * in static state. A test loads through the handler, changes the record, saves it, and then
 * unloads and loads again to act as a new process. Because that state outlives a test, the fixture
 * resets it around each one. The last test kills a saving child process many times to show that a
 * save replaces the file whole or not at all.
 */
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::DataClassFiles;
using Morvik::DataClassHandler;
using Morvik::DataDirtyHandler;
using Morvik::DataDirtyRecorder;
using Morvik::EngineEventID;
using Morvik::EventSystem;
using Morvik::FieldTable;
using Morvik::IDataClass;
using Morvik::SerializeHelper;
namespace fs = std::filesystem;

// A sub-record with a dirty recorder of its own. A change made through SetCrop marks the file only
// once the owning record has handed it that recorder.
struct PlotData : DataDirtyHandler {
    PlotData() = default;
    explicit PlotData(int id) : m_Id(id) {}
    int m_Id = 0;
    int m_Crop = 0;
    void SetCrop(int crop) {
        m_Crop = crop;
        SetDataDirty();
    }
    // The table names the members that are saved, and its order is their order in the JSON text.
    static const FieldTable<PlotData>& Fields() {
        static const FieldTable<PlotData> table{{"m_Id", &PlotData::m_Id}, {"m_Crop", &PlotData::m_Crop}};
        return table;
    }
};

struct FarmData : IDataClass {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.FarmData";
    // Each throw lowers the count, so a value of 1 fails one load and lets the next call through.
    static inline int s_FinishFailures = 0;  // OnDataLoadFinish throws this many times

    int m_Coin = 0;
    std::vector<PlotData> m_Plots;

    // Defined further down, because it needs FarmDataMgr's recorder and that class needs this one
    // to be complete.
    FarmData();
    void InitWithEmptyData() override {
        // The tests take 100 coins as the sign of a fresh record, so their saved records use other
        // amounts where the two must be told apart.
        m_Coin = 100;
        m_Plots = {PlotData(1), PlotData(2)};
    }
    void OnDataLoadFinish() override;
    void SetCoin(int coin) {
        m_Coin = coin;
        SetDataDirty();
    }
    static const FieldTable<FarmData>& Fields() {
        static const FieldTable<FarmData> table{{"m_Coin", &FarmData::m_Coin}, {"m_Plots", &FarmData::m_Plots}};
        return table;
    }
};

class FarmDataMgr : public DataClassHandler<FarmData> {
public:
    // One recorder serves the record and all its plots, so a change to any of them marks the whole
    // file.
    static inline DataDirtyRecorder s_Recorder;
};

FarmData::FarmData() { SetDirtyRecorder(&FarmDataMgr::s_Recorder); }

// Plots read from a file are new objects and the recorder is not among the saved fields, so it has
// to be handed out again after each load. Without this a change to a plot would go unnoticed and
// Save(false) would skip it.
void FarmData::OnDataLoadFinish() {
    if (s_FinishFailures > 0) {
        --s_FinishFailures;
        throw std::runtime_error("plot table missing");
    }
    SetDirtyRecorder(&FarmDataMgr::s_Recorder);
    for (PlotData& plot : m_Plots) plot.SetDirtyRecorder(&FarmDataMgr::s_Recorder);
}

// This record is never given a recorder, so the tests save it with Save(true), which does not ask
// whether it is dirty.
struct BagData : IDataClass {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.BagData";
    std::vector<int> m_Items;
    static const FieldTable<BagData>& Fields() {
        static const FieldTable<BagData> table{{"m_Items", &BagData::m_Items}};
        return table;
    }
};

class BagDataMgr : public DataClassHandler<BagData> {
public:
    static inline DataDirtyRecorder s_Recorder;
};

// A record whose numbers can come out of a bad division.
struct MeadowData : IDataClass {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.MeadowData";
    // The initial values matter here: a null member must come back as 1.5 or 2, not as zero.
    float m_Growth = 1.5f;
    double m_Rate = 2;
    int m_Day = 0;
    std::vector<float> m_Rain;
    static const FieldTable<MeadowData>& Fields() {
        static const FieldTable<MeadowData> table{{"m_Growth", &MeadowData::m_Growth},
                                                  {"m_Rate", &MeadowData::m_Rate},
                                                  {"m_Day", &MeadowData::m_Day},
                                                  {"m_Rain", &MeadowData::m_Rain}};
        return table;
    }
};

class MeadowDataMgr : public DataClassHandler<MeadowData> {
public:
    static inline DataDirtyRecorder s_Recorder;
};

// Gives each test its own runtime and data folder and clears the static state of the three
// handlers.
class DataClassHandlerTest : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        // The recorder and the failure count are static, so a test that stopped halfway could
        // leave them set.
        FarmDataMgr::s_Recorder.SetIsDirty(false);
        FarmData::s_FinishFailures = 0;
    }
    void TearDown() override {
        // A record left loaded would make the next test's Load do nothing.
        FarmDataMgr::Unload();
        BagDataMgr::Unload();
        MeadowDataMgr::Unload();
        // One test turns enciphering off for bags; the others rely on it being on.
        BagDataMgr::ENCRY = true;
    }

    // The number is the string hash of FarmData's TYPE_NAME, pinned in the hash test below. The
    // expected path is spelled out rather than asked of the handler, so a change in naming makes
    // tests fail.
    fs::path FarmFile() const { return data_dir() / "cache" / "123532242"; }
    static std::string Read(const fs::path& path) { return engine::AtomicFile::read(path).value_or("<missing>"); }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A folder is listed in no fixed order, so the names are sorted. Their names begin with the
    // time, which makes this the order from oldest to newest that the tests below rely on.
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data_dir() / "cache")) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("123532242.damaged-")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Loads the file again, as a new process would.
    static FarmData* Reload() {
        // Unload has to come first, since Load keeps a record that is already there.
        FarmDataMgr::Unload();
        FarmDataMgr::Load();
        return FarmDataMgr::data();
    }
};

TEST(DataClassFilesTest, StringHashNamesTheFiles) {
    // These values must never change, because existing saves are found by them: another hash would
    // make every player's files seem missing. The result is signed, so a file name may begin with
    // a minus, as BagData's does.
    struct Case {
        const char* text;
        int hash;
    } cases[] = {{"abc", 1099313834},
                 {"", 371857150},
                 {"Tallowin.Game.FarmData", 123532242},
                 {"Tallowin.Game.BagData", -897048920},
                 {"农场", 1004184052},
                 {"a\xF0\x9F\x98\x80"
                  "b",
                  -909217562}};  // a surrogate pair
    for (const auto& c : cases) EXPECT_EQ(DataClassFiles::GetStringHash(c.text), c.hash) << c.text;
}

TEST_F(DataClassHandlerTest, NewRecordSavesToItsHashedFileAndLoadsBackEqual) {
    FarmDataMgr::Load();
    FarmData* farm = FarmDataMgr::data();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->m_Coin, 100);  // built by InitWithEmptyData
    EXPECT_TRUE(farm->GetIsDataDirty());
    EXPECT_EQ(fs::path(FarmDataMgr::dataFilePath()), FarmFile());
    // Loading alone creates no file; the new record is only marked dirty, so the first save writes
    // it.
    EXPECT_FALSE(fs::exists(FarmFile()));

    farm->m_Plots[1].SetCrop(7);
    ASSERT_TRUE(FarmDataMgr::Save(false));
    // The text is kept for comparison with the record read back, which shows that nothing was lost
    // on the way.
    const std::string saved = SerializeHelper::ToJsonText(*farm);
    EXPECT_FALSE(farm->GetIsDataDirty());
    std::string content = Read(FarmFile());
    EXPECT_EQ(content.find("m_Coin"), std::string::npos);  // enciphered
    EXPECT_EQ(SerializeHelper::DecodeContent(content, true),
              R"({"m_Coin":100,"m_Plots":[{"m_Id":1,"m_Crop":0},{"m_Id":2,"m_Crop":7}]})");

    FarmData* again = Reload();
    EXPECT_FALSE(again->GetIsDataDirty());
    EXPECT_EQ(SerializeHelper::ToJsonText(*again), saved);
    // The sub-records got the recorder back: a change marks the file again.
    again->m_Plots[0].SetCrop(3);
    EXPECT_TRUE(again->GetIsDataDirty());
}

TEST_F(DataClassHandlerTest, PlainFilesUseTheTypeNameAndTwoClassesKeepTwoFiles) {
    // Without enciphering the file carries the type name itself instead of its hash, and its
    // content is plain JSON.
    BagDataMgr::ENCRY = false;
    BagDataMgr::Load();
    BagDataMgr::data()->m_Items = {4, 5};
    ASSERT_TRUE(BagDataMgr::Save(true));
    EXPECT_EQ(Read(data_dir() / "cache" / "Tallowin.Game.BagData"), R"({"m_Items":[4,5]})");
    EXPECT_EQ(BagDataMgr::GetDataFilePathByType("X.Y"), (data_dir() / "cache").string() + "/X.Y");

    FarmDataMgr::Load();
    ASSERT_TRUE(FarmDataMgr::Save(false));
    EXPECT_TRUE(fs::exists(FarmFile()));
    EXPECT_TRUE(fs::exists(data_dir() / "cache" / "Tallowin.Game.BagData"));
}

TEST_F(DataClassHandlerTest, FileNameKeyCountsOnlyBeforeFirstUse) {
    FarmDataMgr::SetFileNameKey("_user7");
    EXPECT_EQ(fs::path(FarmDataMgr::dataFilePath()), data_dir() / "cache" / "123532242_user7");
    // The first request for the path above fixed it, so the second key comes too late.
    FarmDataMgr::SetFileNameKey("_other");
    EXPECT_EQ(fs::path(FarmDataMgr::dataFilePath()), data_dir() / "cache" / "123532242_user7");
}

TEST_F(DataClassHandlerTest, CleanRecordsWriteNothingUnlessForced) {
    EXPECT_TRUE(FarmDataMgr::Save(true));  // no record yet: nothing to write
    EXPECT_FALSE(fs::exists(FarmFile()));

    FarmDataMgr::Load();
    ASSERT_TRUE(FarmDataMgr::Save(false));
    // With the file gone, a save that writes would show at once: the clean record's save succeeds
    // without bringing the file back, and the forced one brings it back.
    fs::remove(FarmFile());
    EXPECT_TRUE(FarmDataMgr::Save(false));
    EXPECT_FALSE(fs::exists(FarmFile()));
    EXPECT_TRUE(FarmDataMgr::Save(true));
    EXPECT_TRUE(fs::exists(FarmFile()));
}

TEST_F(DataClassHandlerTest, LoadReadsTheFileOnce) {
    FarmDataMgr::Load();
    FarmDataMgr::data()->SetCoin(5);
    ASSERT_TRUE(FarmDataMgr::Save(false));
    // Changes the file behind the handler's back. The second Load keeps the 5 in memory, and only
    // a reload sees the 9. The text has no m_Plots, which also shows that a missing member is no
    // damage.
    Write(FarmFile(), *SerializeHelper::EncodeContent(R"({"m_Coin":9})", true));
    FarmDataMgr::Load();
    EXPECT_EQ(FarmDataMgr::data()->m_Coin, 5);
    EXPECT_EQ(Reload()->m_Coin, 9);
}

TEST_F(DataClassHandlerTest, DamagedFilesAreSetAsideBeforeAnEmptyRecordStarts) {
    // The first three cases do not decipher to valid JSON. The others decipher well but hold a
    // list instead of a record, a value of the wrong type at the top or inside a plot, or nesting
    // far too deep to follow by plain recursion.
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"another key", *Morvik::EncryptUtil::AesStr(R"({"m_Coin":5})", "anotherkeytext", "pmrtqhlvbgo")},
        {"plain JSON", R"({"m_Coin":5})"},
        {"cut short", SerializeHelper::EncodeContent(R"({"m_Coin":5})", true)->substr(0, 10)},
        {"not a record", *SerializeHelper::EncodeContent(R"([{"m_Coin":5}])", true)},
        {"a member of another type", *SerializeHelper::EncodeContent(R"({"m_Coin":"many"})", true)},
        {"an item of another type",
         *SerializeHelper::EncodeContent(R"({"m_Coin":5,"m_Plots":[{"m_Id":3,"m_Crop":[1]}]})", true)},
        {"nested 100,000 deep",
         *SerializeHelper::EncodeContent(
             R"({"m_Coin":5,"m_Old":)" + std::string(100000, '[') + std::string(100000, ']') + "}", true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the copy left by the one before, so exactly one is expected.
        fs::remove_all(data_dir() / "cache");
        Write(FarmFile(), c.content);
        testing_support::LogCapture log;
        FarmData* farm = Reload();
        // The coins are 100 and not 5: nothing of a damaged file reaches the new record, even
        // where one member was readable.
        EXPECT_EQ(farm->m_Coin, 100);
        EXPECT_TRUE(farm->GetIsDataDirty());
        EXPECT_GE(log.count(engine::LogKind::Error, "kept it as"), 1);
        EXPECT_FALSE(fs::exists(FarmFile()));
        auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        // The name carries the clock's time down to the millisecond, and the manual clock stands
        // still between the cases, so each case gives the same name.
        EXPECT_EQ(copies[0], "123532242.damaged-20260101-000000-000");
        // The copy must hold the same bytes as the damaged file, so that the save can still be
        // recovered from it.
        EXPECT_EQ(Read(data_dir() / "cache" / copies[0]), c.content);
    }
}

// JSON has no NaN or infinities: they are written as null, and a null
// member reads as its default; the rest of the save stays.
TEST_F(DataClassHandlerTest, NonFiniteNumbersSaveAsNullAndLoadAsTheMembersDefault) {
    MeadowDataMgr::Load();
    MeadowData* meadow = MeadowDataMgr::data();
    // Not a number, infinity and negative infinity are spread over a float, a double and a list,
    // as each has its own way through the writer.
    meadow->m_Growth = std::numeric_limits<float>::quiet_NaN();
    meadow->m_Rate = -std::numeric_limits<double>::infinity();
    meadow->m_Day = 4;
    meadow->m_Rain = {0.5f, std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(MeadowDataMgr::Save(true));
    const fs::path file = MeadowDataMgr::dataFilePath();
    EXPECT_EQ(SerializeHelper::DecodeContent(Read(file), true),
              R"({"m_Growth":null,"m_Rate":null,"m_Day":4,"m_Rain":[0.5,null]})");

    testing_support::LogCapture log;
    MeadowDataMgr::Unload();
    MeadowDataMgr::Load();
    meadow = MeadowDataMgr::data();
    // A null number is worth a warning but is not damage: the file stays in place and no copy is
    // made.
    EXPECT_EQ(log.errors(), 0);
    EXPECT_TRUE(fs::exists(file));
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(meadow->m_Growth, 1.5f);
    EXPECT_EQ(meadow->m_Rate, 2);
    EXPECT_EQ(meadow->m_Day, 4);
    // A list item has no initial value of its own, so its null becomes 0, while the null members
    // above go back to 1.5 and 2.
    EXPECT_EQ(meadow->m_Rain, (std::vector<float>{0.5f, 0}));
    EXPECT_EQ(log.count(engine::LogKind::Warning, "m_Growth"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "m_Rate"), 1);
    // The warning gives the path down to the item, with its index.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "m_Rain[1]"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "m_Day"), 0);
}

// After many changes of key the player's first save must still be there.
TEST_F(DataClassHandlerTest, TheOldestAndTheLastThreeDamagedCopiesAreKept) {
    std::vector<std::string> contents;
    for (int i = 0; i < 5; ++i) {
        contents.push_back("damaged " + std::to_string(i));
        Write(FarmFile(), contents.back());
        Reload();
        // Moves the clock so that each copy gets a name with its own time.
        clock().advance(1.5);
    }
    auto copies = DamagedCopies();
    // Four copies is the limit. The fifth damaged file pushes out number 1, the oldest after the
    // very first, so 0, 2, 3 and 4 remain.
    ASSERT_EQ(copies.size(), 4u);
    const std::string kept[] = {contents[0], contents[2], contents[3], contents[4]};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Read(data_dir() / "cache" / copies[i]), kept[i]);
}

TEST_F(DataClassHandlerTest, CopiesSetAsideInOneMomentKeepTheirOrder) {
    // Twelve in the same millisecond: "-10" must neither sort before "-9" nor
    // take the name of a removed copy.
    for (int i = 0; i < 12; ++i) {
        // The clock is not moved here, so the time in the names is the same and only a counter
        // tells the copies apart.
        Write(FarmFile(), "damaged " + std::to_string(i));
        Reload();
    }
    std::vector<std::string> kept;
    for (const std::string& name : DamagedCopies()) kept.push_back(Read(data_dir() / "cache" / name));  // name order
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged 0", "damaged 9", "damaged 10", "damaged 11"}));
    // The first copy has no counter and the second gets 001, so the twelfth gets 011. The counter
    // goes on from the highest number in use although only four copies remain, and three digits
    // keep the name order equal to the age order.
    EXPECT_EQ(DamagedCopies().back(), "123532242.damaged-20260101-000000-000-011");
}

TEST_F(DataClassHandlerTest, AFileThatCannotBeReadStaysAndIsNotSavedOver) {
    fs::create_directories(FarmFile() / "inside");  // a folder in its place
    testing_support::LogCapture log;
    FarmData* farm = Reload();
    EXPECT_EQ(farm->m_Coin, 100);
    EXPECT_EQ(log.count(engine::LogKind::Error, "cannot be read; it stays as it is"), 1);
    EXPECT_TRUE(DamagedCopies().empty());
    // Even a forced save is refused, because it could replace content that was never read.
    EXPECT_FALSE(FarmDataMgr::Save(true));
    EXPECT_TRUE(fs::is_directory(FarmFile() / "inside"));
    EXPECT_EQ(engine::SaveLedger::current()->summary(),
              "Tallowin.Game.FarmData (" + FarmDataMgr::dataFilePath() + " could not be read)");
    // Once the folder is gone, a new run saves again.
    fs::remove_all(FarmFile());
    // The refusal belongs to the loaded state, so unloading and loading again lifts it.
    Reload();
    EXPECT_TRUE(FarmDataMgr::Save(true));
}

// A configuration error must not look like a damaged save.
class SaveSettingsTest : public DataClassHandlerTest {
protected:
    // The variables belong to the process, so they must be cleared even when a test stops early,
    // before other tests read their settings.
    void TearDown() override {
        ::unsetenv("TALLOWIN_SAVE_CIPHER_KEY");
        ::unsetenv("TALLOWIN_SAVE_CIPHER_IV");
        DataClassHandlerTest::TearDown();
    }
    // A good save from a run with the shipped settings.
    void SaveGoodRecord() {
        FarmDataMgr::Load();
        FarmDataMgr::data()->SetCoin(42);
        ASSERT_TRUE(FarmDataMgr::Save(false));
        m_Good = Read(FarmFile());
        // Unloaded so that the runs that follow have to read the file again.
        FarmDataMgr::Unload();
    }
    // The next run, with the settings as they are now.
    void NewRun() {
        // The record goes before the runtime it was loaded under, and the old runtime goes before
        // the new one is built, so there are never two at once. The data folder stays the same,
        // which lets the save and settings.json carry over.
        FarmDataMgr::Unload();
        m_runtime.reset();
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = data_dir();
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    }
    // Four runs with the bad setting: the good save is never touched.
    void ExpectRecordsOffAndTheSaveUntouched(const std::string& said, const std::string& value) {
        // Several runs are needed because damaged copies are limited: if the good save were
        // mistaken for a damaged one, repeated runs could push it out.
        for (int run = 0; run < 4; ++run) {
            NewRun();
            testing_support::LogCapture log;
            FarmDataMgr::Load();
            EXPECT_EQ(FarmDataMgr::data()->m_Coin, 100);
            // Saving must fail as well, or the empty record would replace the good one.
            EXPECT_FALSE(FarmDataMgr::Save(true));
            // A second record type shows that the setting stops all records while the message
            // still comes once.
            BagDataMgr::Load();
            EXPECT_FALSE(BagDataMgr::Save(true));
            EXPECT_EQ(log.count(engine::LogKind::Error, said), 1) << "once per run, for every record";
            // One entry for all records, whether or not a save was tried.
            const auto unkept = engine::SaveLedger::current()->unkept();
            ASSERT_EQ(unkept.size(), 1u);
            EXPECT_EQ(unkept[0].what, "the records");
            EXPECT_EQ(unkept[0].why.find(value), std::string::npos);
            EXPECT_EQ(log.count("records are neither loaded nor saved in this run"), 1);
            EXPECT_EQ(log.count(value), 0) << "no value in the log";
        }
        EXPECT_TRUE(DamagedCopies().empty());
        EXPECT_EQ(Read(FarmFile()), m_Good);
        ::unsetenv("TALLOWIN_SAVE_CIPHER_KEY");
        ::unsetenv("TALLOWIN_SAVE_CIPHER_IV");
        // Removing the file does nothing when the bad setting came from a variable, so one cleanup
        // serves all callers.
        fs::remove(data_dir() / "settings.json");
        NewRun();
        FarmDataMgr::Load();
        // With the bad setting gone the old save loads as if nothing had happened.
        EXPECT_EQ(FarmDataMgr::data()->m_Coin, 42);
    }
    std::string m_Good;
};

TEST_F(SaveSettingsTest, AShortKeyTurnsRecordsOffForTheRun) {
    SaveGoodRecord();
    ::setenv("TALLOWIN_SAVE_CIPHER_KEY", "mykey", 1);
    // The key has 5 bytes where at least 10 are needed.
    ExpectRecordsOffAndTheSaveUntouched(
        "Settings: save_cipher_key is too short to use (10 bytes at least); records are neither", "mykey");
}

TEST_F(SaveSettingsTest, AShortIvTurnsRecordsOffForTheRun) {
    SaveGoodRecord();
    // This time the value comes from settings.json instead of a variable, so both sources are
    // covered.
    Write(data_dir() / "settings.json", R"({"save_cipher_iv": "tiny"})");
    ExpectRecordsOffAndTheSaveUntouched("Settings: save_cipher_iv is too short to use", "tiny");
}

TEST_F(SaveSettingsTest, ASettingsFileWithASyntaxErrorTurnsRecordsOffForTheRun) {
    SaveGoodRecord();
    // The comma before the closing brace makes the whole file invalid JSON. The key in it is long
    // enough, so the syntax alone must turn the records off.
    Write(data_dir() / "settings.json", R"({"save_cipher_key": "mynewsecretkey",})");
    ExpectRecordsOffAndTheSaveUntouched("settings.json is not a JSON object; records are neither", "mynewsecretkey");
}

TEST_F(DataClassHandlerTest, EmptyFileIsLikeNoFile) {
    // A file of zero bytes holds nothing worth keeping, so it gives a new record without an error
    // or a copy.
    Write(FarmFile(), "");
    testing_support::LogCapture log;
    EXPECT_EQ(Reload()->m_Coin, 100);
    EXPECT_EQ(log.errors(), 0);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(DataClassHandlerTest, FailingLoadFinishStartsEmptyAndKeepsTheFile) {
    FarmDataMgr::Load();
    FarmDataMgr::data()->SetCoin(55);
    ASSERT_TRUE(FarmDataMgr::Save(false));
    // Only the first call throws: the loaded record is given up, and the empty one that takes its
    // place is not hit by the same failure.
    FarmData::s_FinishFailures = 1;
    testing_support::LogCapture log;
    FarmData* farm = Reload();
    EXPECT_EQ(log.count(engine::LogKind::Exception, "plot table missing"), 1);
    EXPECT_EQ(farm->m_Coin, 100);
    EXPECT_TRUE(farm->GetIsDataDirty());
    // The file itself was readable, but the new record will be saved under its name, so it is set
    // aside like a damaged one.
    ASSERT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(DataClassHandlerTest, FailedWriteKeepsTheRecordDirtyForTheNextSave) {
    FarmDataMgr::Load();
    // Made only after Load, so that the load finds no file and just the write fails. An existing
    // folder before Load would block saving in another way.
    fs::create_directories(FarmFile());  // a folder in the way: the rename cannot replace it
    testing_support::LogCapture log;
    EXPECT_FALSE(FarmDataMgr::Save(false));
    // The dirty mark may be cleared only after a successful write; otherwise the next Save(false)
    // would skip the record and the change would be lost.
    EXPECT_TRUE(FarmDataMgr::data()->GetIsDataDirty());
    EXPECT_GE(log.errors(), 1);
    // The run's ledger says which record was not kept, and where, until a save goes through.
    engine::SaveLedger& ledger = *engine::SaveLedger::current();
    EXPECT_EQ(ledger.summary(),
              "Tallowin.Game.FarmData (" + (data_dir() / "cache").string() + ": " + std::strerror(EISDIR) + ")");
    EXPECT_EQ(ledger.unkept()[0].why,
              engine::SaveLedger::folder_problem(FarmDataMgr::persistentDataPath4Recorder(), EISDIR));
    // The folder is empty, so a plain remove is enough to clear the way.
    fs::remove(FarmFile());
    EXPECT_TRUE(FarmDataMgr::Save(false));
    EXPECT_FALSE(FarmDataMgr::data()->GetIsDataDirty());
    // A successful save takes the record's entry out of the ledger.
    EXPECT_EQ(ledger.summary(), "");
}

TEST_F(DataClassHandlerTest, ResetAsNewReplacesTheRecordForTheNextSave) {
    FarmDataMgr::Load();
    FarmDataMgr::data()->SetCoin(3);
    ASSERT_TRUE(FarmDataMgr::Save(false));
    // The new record starts dirty, so an ordinary save is enough to replace the 3 coins on disk.
    FarmDataMgr::ResetAsNew();
    EXPECT_EQ(FarmDataMgr::data()->m_Coin, 100);
    EXPECT_TRUE(FarmDataMgr::data()->GetIsDataDirty());
    ASSERT_TRUE(FarmDataMgr::Save(false));
    EXPECT_EQ(Reload()->m_Coin, 100);
}

TEST_F(DataClassHandlerTest, AutoSaveOnPauseQuitAndTimer) {
    FarmDataMgr::Load();
    FarmDataMgr::EnableAutoSave();
    // The second call must not register again, or each event would save twice; the counts below
    // stay at 1.
    FarmDataMgr::EnableAutoSave();
    EventSystem* bus = EventSystem::S();
    EXPECT_EQ(bus->ListenerCount(EngineEventID::OnAfterApplicationPauseChange), 1);
    EXPECT_EQ(bus->ListenerCount(EngineEventID::OnApplicationQuit), 1);

    // Resuming writes nothing; going to the background writes the dirty record.
    bus->Send(EngineEventID::OnAfterApplicationPauseChange, false);
    EXPECT_FALSE(fs::exists(FarmFile()));
    bus->Send(EngineEventID::OnAfterApplicationPauseChange, true);
    EXPECT_EQ(Reload()->m_Coin, 100);

    // Reload unloaded the handler; turn auto-save on again for the loaded record.
    FarmDataMgr::EnableAutoSave();
    FarmDataMgr::data()->SetCoin(7);
    bus->Send(EngineEventID::OnApplicationQuit);
    EXPECT_FALSE(FarmDataMgr::data()->GetIsDataDirty());
    EXPECT_EQ(SerializeHelper::DecodeContent(Read(FarmFile()), true),
              R"({"m_Coin":7,"m_Plots":[{"m_Id":1,"m_Crop":0},{"m_Id":2,"m_Crop":0}]})");

    // The 180-second timer on the manual clock.
    FarmDataMgr::data()->SetCoin(8);
    // The timer has run for 170 of its 180 seconds here, so the record is still dirty; 12 more
    // bring it to 182, past the mark.
    advance(170, 1.0);
    EXPECT_TRUE(FarmDataMgr::data()->GetIsDataDirty());
    advance(12, 1.0);
    EXPECT_FALSE(FarmDataMgr::data()->GetIsDataDirty());

    // A clean record is not written by the timer.
    fs::remove(FarmFile());
    // Brings the total to 363 seconds, so the timer fires a second time at 360 and finds nothing
    // to write.
    advance(181, 1.0);
    EXPECT_FALSE(fs::exists(FarmFile()));

    FarmDataMgr::DisableAutoSave();
    EXPECT_EQ(bus->ListenerCount(EngineEventID::OnApplicationQuit), 0);
    // After disabling, neither the quit event nor another full timer period may save the change.
    FarmDataMgr::data()->SetCoin(9);
    bus->Send(EngineEventID::OnApplicationQuit);
    advance(181, 1.0);
    EXPECT_TRUE(FarmDataMgr::data()->GetIsDataDirty());
}

// A child process saves a changing record in a loop and is killed at random
// moments; every kill must leave the last complete record on disk.
TEST_F(DataClassHandlerTest, KilledSavesLeaveOldOrNewRecord) {
    FarmDataMgr::Load();
    FarmData* farm = FarmDataMgr::data();
    // A larger record makes each write take longer, which gives the kills more chance to land in
    // the middle of one.
    farm->m_Plots.resize(400);
    // Coins and crops both start at 0, so the rule checked below, every crop equal to the coins,
    // already holds for the first file.
    farm->SetCoin(0);
    ASSERT_TRUE(FarmDataMgr::Save(false));

    // The fixed seed repeats the same delays, from 0 to 20 ms, though where a kill lands still
    // depends on the machine.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    int last = 0;
    int advanced = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has its own copy of the loaded record and goes on from there. The time limit
        // ends it if the parent never kills it, and _exit keeps it from running the parent's
        // cleanup or further tests.
        if (child == 0) {
            // Each save moves the whole record to the next generation.
            auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int generation = last + 1; std::chrono::steady_clock::now() < stop; ++generation) {
                FarmData* data = FarmDataMgr::data();
                data->SetCoin(generation);
                // The crops are set directly because SetCoin has already marked the file; one mark
                // covers the whole record.
                for (PlotData& plot : data->m_Plots) plot.m_Crop = generation;
                FarmDataMgr::Save(false);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        // The child must be fully gone before the file is read, and waiting for it also keeps dead
        // processes from piling up over 200 rounds.
        int status = 0;
        ::waitpid(child, &status, 0);

        // Reads the file without the handler, whose record in this process still holds the state
        // of the round before.
        auto read = SerializeHelper::ReadJsonFile<FarmData>(FarmDataMgr::dataFilePath(), true);
        ASSERT_EQ(read.status, Morvik::JsonFileStatus::Loaded) << "round " << round;
        const FarmData& loaded = *read.object;
        ASSERT_EQ(loaded.m_Plots.size(), 400u);
        // A mix of two generations would show as a crop that differs from the coins.
        for (const PlotData& plot : loaded.m_Plots) ASSERT_EQ(plot.m_Crop, loaded.m_Coin) << "round " << round;
        // The number may stay the same when the kill came before the first save was complete, but
        // it must never go back.
        ASSERT_GE(loaded.m_Coin, last) << "round " << round;
        if (loaded.m_Coin > last) ++advanced;
        last = loaded.m_Coin;
        // The next child goes on from what is on disk.
        *FarmDataMgr::data() = loaded;
        // The copied plots came straight from the file reader, so they need the recorder handed
        // out again.
        FarmDataMgr::data()->OnDataLoadFinish();
    }
    // Most kills hit a child that had saved at least once.
    EXPECT_GT(advanced, 50);
}

}  // namespace
