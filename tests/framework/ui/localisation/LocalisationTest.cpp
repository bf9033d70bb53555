/*
 * Checks how the game picks its language, how the language table answers a key, and how labels on
 * screen follow a switch. A language number chooses a prefix, the prefix chooses a table file, and
 * the parsed rows feed both direct lookups and the translated labels. The manager, the table, the
 * stored preferences and the event system are shared by the whole process, so the fixture resets
 * what it uses and each test unregisters its own handlers. Tests that only need rows parse text
 * built in memory; the label test writes files and goes through the table module and its thread.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/core/ports/LanguageTexts.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/AbstractTableModule.h"
#include "framework/ui/localisation/AutoTranslation.h"
#include "framework/ui/localisation/CreditLanguageTexts.h"
#include "framework/ui/localisation/I18Mgr.h"
#include "framework/ui/localisation/Localisation.h"
#include "framework/ui/localisation/TDLanguageTable.h"
#include "framework/ui/ports/CreditLanguageRows.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using engine::LogKind;
using Morvik::EventParams;
using Morvik::I18Mgr;
using Morvik::TDLanguageTable;

std::string Table(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text = "键\t文本\nstring\tstring\nid\tvalue\n";
    for (const auto& [key, value] : rows) {
        text.append(key);
        if (value != "<none>") text.append("\t").append(value);
        text.append("\n");
    }
    return text;
}

Morvik::TableBytes Bytes(const std::string& text) { return Morvik::TableBytes(text.begin(), text.end()); }

// Parses and then adopts, so the rows are current when the test goes on. The bytes are a local
// that lives until both calls have returned.
void Load(const std::string& text) {
    const Morvik::TableBytes bytes = Bytes(text);
    (void)TDLanguageTable::Parse(&bytes);
    TDLanguageTable::AdoptLoaded();
}

class LocalisationTest : public panel_test::PanelTest {
protected:
    // Installs the localisation parts first, then drops what an earlier test left in the shared
    // objects. Without the resets a test could start with another test's language or rows.
    LocalisationTest() {
        Morvik::RegisterLocalisationComponents();
        Morvik::InstallLocalisation();
        I18Mgr::ResetInstance();
        Morvik::FileMgr::ResetInstance();  // it keeps the package folder of the test that made it
        TDLanguageTable::Clear();
    }
    // The table is static and outlives the fixture, so its rows are cleared here as well as in the
    // constructor.
    ~LocalisationTest() override {
        Morvik::UninstallLocalisation();
        TDLanguageTable::Clear();
    }
    // Real time, not a frame count: the table thread may be slow on a loaded machine.
    void StepUntil(const std::function<bool()>& done) { ASSERT_TRUE(pump_until(done, 30)); }
    // A fresh manager that starts on this device with this stored choice.
    I18Mgr* Start(int device, std::optional<int> stored) {
        // The device language and the stored choice are put in place before Init, because the
        // tests expect Init to decide from them. With no stored value nothing is written, so a
        // choice saved earlier in the same test stays in force unless the caller deletes it.
        runtime().application().set_system_language(device);
        if (stored) engine::Preferences::set_int(I18Mgr::LAN_KEY, *stored);
        I18Mgr* mgr = I18Mgr::ResetInstance();
        mgr->Init();
        return mgr;
    }
};

TEST_F(LocalisationTest, TheLanguageComesFromTheStoredChoiceOrTheDevice) {
    struct Case {
        int device;
        std::optional<int> stored;
        int language;
        std::string prefix;
    };
    // The stored number counts only if it is in range: with device 13 and 99 stored, 99 is refused
    // and 13 is used. Device 7 with 42 stored ends at 10, the same answer as a device that reports
    // 42 with nothing stored.
    const std::vector<Case> cases = {
        {42, std::nullopt, 10, "en"},  // no language reported
        {10, 6, 6, "zh"},              // the stored choice wins
        {40, std::nullopt, 40, "zh"},
        {41, -1, 41, "tw"},
        {13, 99, 13, "fu"},  // a stored number out of range is no choice
        {22, 43, 22, "ja"},
        {7, 42, 10, "en"},
    };
    for (const Case& c : cases) {
        // Start writes the key only when a case has a stored value. Without this delete, the 6
        // stored by the second case would still decide the third, which expects 40.
        engine::Preferences::delete_key(I18Mgr::LAN_KEY);
        I18Mgr* mgr = Start(c.device, c.stored);
        EXPECT_EQ(mgr->language(), c.language) << c.device;
        EXPECT_EQ(mgr->langugePrefix(), c.prefix) << c.device;
    }
    // One start logs one Init line, so the seven cases must give exactly seven.
    EXPECT_EQ(m_log.count(LogKind::Info, "Init[I18Mgr]"), static_cast<int>(cases.size()));
}

TEST_F(LocalisationTest, TheDeviceLanguageReadsTheLocaleOrTheSetting) {
    // For Chinese the region decides: CN gives 40, TW gives 41 and no region gives 6. The encoding
    // and the part after "@" do not matter, and "-" separates as well as "_".
    EXPECT_EQ(engine::system_language_from_locale("zh_CN.UTF-8"), 40);
    EXPECT_EQ(engine::system_language_from_locale("zh_TW"), 41);
    EXPECT_EQ(engine::system_language_from_locale("zh"), 6);
    EXPECT_EQ(engine::system_language_from_locale("en_GB.UTF-8@euro"), 10);
    EXPECT_EQ(engine::system_language_from_locale("pt-BR"), 28);
    // A locale that names no known language gives 42, the number the first test treats as no
    // language reported.
    EXPECT_EQ(engine::system_language_from_locale("C.UTF-8"), 42);
    EXPECT_EQ(engine::system_language_from_locale("xx_YY"), 42);
    // The environment variable goes before the application's setting: fr_FR gives 14 although the
    // application says 10. The variable belongs to the process, so it has to be removed before the
    // second check and before other tests. EXPECT_EQ does not leave the test on failure, so the
    // removal still runs.
    setenv("TALLOWIN_DEVICE_LANGUAGE", "fr_FR", 1);
    runtime().application().set_system_language(10);
    EXPECT_EQ(I18Mgr::DeviceLanguage(), 14);
    unsetenv("TALLOWIN_DEVICE_LANGUAGE");
    EXPECT_EQ(I18Mgr::DeviceLanguage(), 10);
}

TEST_F(LocalisationTest, SetLangTakesOnlyCodesOfTheTable) {
    I18Mgr* mgr = Start(10, std::nullopt);
    mgr->SetLang("zh_Hans");
    EXPECT_EQ(mgr->langugePrefix(), "zh");
    mgr->SetLang("tw_Hant");
    EXPECT_EQ(mgr->langugePrefix(), "tw");
    // Each refused code leaves "tw" in place and logs one warning, five in all. "ZH" shows that
    // case matters, and "en_US" that the whole code must match, not just a known first part.
    for (const char* bad : {"", "_x", "klingon", "ZH", "en_US"}) {
        mgr->SetLang(bad);
        EXPECT_EQ(mgr->langugePrefix(), "tw") << bad;
    }
    EXPECT_EQ(m_log.count(LogKind::Warning, "not a language code"), 5);
}

TEST_F(LocalisationTest, SwitchingStoresTheChoiceAndAnnouncesIt) {
    int changes = 0;
    // The address of the counter serves as the token of this handler. The handler holds a
    // reference to a local, so it must be unregistered before the test returns.
    Morvik::OnEvent on_change(Morvik::CallableToken(&changes), [&](int, const EventParams&) { ++changes; });
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnLanguageChange, on_change);
    I18Mgr* mgr = Start(10, std::nullopt);
    // Switching to the language already in use is no change: no event is sent and nothing is
    // stored, so the device can still decide at the next start.
    mgr->SwitchLanguage(10);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(engine::Preferences::has_key(I18Mgr::LAN_KEY));
    mgr->SwitchLanguage(40);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Preferences::get_int(I18Mgr::LAN_KEY, -1), 40);
    EXPECT_EQ(mgr->langugePrefix(), "zh");
    // An unknown number is ignored: the event count stays at 1 and the language stays at 40.
    mgr->SwitchLanguage(77);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(mgr->language(), 40);
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnLanguageChange, on_change);
}

TEST_F(LocalisationTest, LookupsAnswerTheTextTheKeyOrNothing) {
    // Six rows with "Day" twice: the second is logged and dropped, so the count is 5 and the first
    // text stays. In "Two" the table holds a backslash and an n as two characters, and the lookup
    // must return a real line break.
    Load(Table({{"Day", "天"},
                {"Two", "第一行\\n第二行"},
                {"Empty", ""},
                {"Bare", "<none>"},
                {"Gold", "{0} 金币，{1:F1} 倍"},
                {"Day", "日"}}));
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDLanguageTable Id already exists Day"), 1);
    EXPECT_EQ(TDLanguageTable::count(), 5);
    EXPECT_EQ(TDLanguageTable::Get("Day"), "天");
    EXPECT_EQ(TDLanguageTable::Get("Two"), "第一行\n第二行");
    EXPECT_EQ(TDLanguageTable::Get("Bare"), "");
    // These keys mean no text: they answer an empty string without a warning. A real key that is
    // missing answers itself and warns, which is why the count of zero is checked before "Missing"
    // is looked up.
    for (const char* invalid : {"", "-1", "null", "Null", "NULL"})
        EXPECT_EQ(TDLanguageTable::Get(invalid), "") << invalid;
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key"), 0);
    EXPECT_EQ(TDLanguageTable::Get("Missing"), "Missing");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key Missing in TDLanguage"), 1);
    // {1:F1} prints one decimal, so 1.5f becomes "1.5". With only one argument the second
    // placeholder stays in the text as written.
    EXPECT_EQ(TDLanguageTable::GetFormat("Gold", 12, 1.5f), "12 金币，1.5 倍");
    EXPECT_EQ(TDLanguageTable::GetFormat("Gold", 12), "12 金币，{1:F1} 倍");  // never throws
    // The key is not in the table, so the key itself becomes the format: "Lost {0}" with 3 gives
    // "Lost 3".
    EXPECT_EQ(TDLanguageTable::GetFormat("Lost {0}", 3), "Lost 3");
    EXPECT_EQ(TDLanguageTable::GetFormat("Empty", 3), "");
    // Starts as "x" so that the check below proves a failed TryGet empties its output instead of
    // leaving it alone.
    std::string value = "x";
    EXPECT_FALSE(TDLanguageTable::TryGet("Missing", value));
    EXPECT_EQ(value, "");
    // The core's formatters read the same table.
    EXPECT_EQ(Morvik::LanguageTexts::Get("Day"), "天");
}

TEST_F(LocalisationTest, TheTableOfTheCurrentPrefixIsUsedWhenItExists) {
    // Only the base table and the "en" table exist. Language 10 therefore finds language_en, while
    // 14 has no table of its own and falls back to the base name.
    WriteFile("config/language.txt", Table({{"Hello", "你好"}}));
    WriteFile("config/language_en.txt", Table({{"Hello", "Hello"}}));
    Start(10, std::nullopt);
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName(), "language_en");
    Start(14, std::nullopt);
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName(), "language");
}

TEST_F(LocalisationTest, AReloadOnAWorkerNeverMeetsTheMainThreadsLookups) {
    Load(Table({{"Hello", "你好"}}));
    std::string big = "键\t文本\nstring\tstring\nid\tvalue\n";
    for (int i = 0; i < 5000; ++i)
        big.append("K").append(std::to_string(i)).append("\tV").append(std::to_string(i)).append("\n");
    big += "Hello\tHi\n";
    // The worker parses from this buffer through a pointer, so it has to outlive the thread; the
    // join below ensures that.
    const Morvik::TableBytes bytes = Bytes(big);
    std::atomic<bool> reading{false}, done{false};
    std::thread worker([&] {
        // The parse starts once the main thread reads, so the two overlap however the threads are scheduled.
        while (!reading) std::this_thread::yield();
        (void)TDLanguageTable::Parse(&bytes);
        done = true;
    });
    // The body runs before the condition is tested, so at least one lookup is made and the flag
    // the worker waits for gets set.
    do {
        const std::string text = TDLanguageTable::Get("Hello");
        // Both the old and the new text are valid while the parse runs. A missing key would answer
        // "Hello", so a lookup that met a half-filled table would fail here.
        EXPECT_TRUE(text == "你好" || text == "Hi");
        reading = true;
    } while (!done);
    worker.join();
    // After the join the new rows must be seen without an explicit adopt from the test: K0 to
    // K4999 plus "Hello" make 5001.
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "Hi");
    EXPECT_EQ(TDLanguageTable::count(), 5001);
}

TEST_F(LocalisationTest, TranslatedLabelsRefreshAfterASwitch) {
    WriteFile("config/language.txt", Table({{"Title", "开心农场"}, {"Coins", "{0} 金币"}}));
    WriteFile("config/language_en.txt", Table({{"Title", "Happy Farm"}, {"Coins", "{0} coins"}}));
    Start(40, std::nullopt);
    // No table module exists yet, so the Chinese rows are loaded by hand to give the labels their
    // first texts.
    Load(Table({{"Title", "开心农场"}, {"Coins", "{0} 金币"}}));

    engine::GameObject* panel = engine::GameObject::create_ui("Labels", root().panelRoot());
    // The Text component is added before the translation, which writes into it; a label without
    // one logs errors, as the last test shows.
    auto make = [&](const std::string& name, const std::string& key) {
        engine::GameObject* label = engine::GameObject::create_ui(name, panel);
        label->add_component<engine::Text>();
        auto* t = label->add_component<Morvik::AutoTranslation>();
        t->SetKey(key);
        return label;
    };
    engine::GameObject* title = make("Title", "Title");
    engine::GameObject* coins = make("Coins", "Coins");
    // The argument has to be kept with the key, since the refresh after the switch must fill the
    // new format with the same 25.
    coins->get_component<Morvik::AutoTranslation>()->SetKeyValue("Coins", {25});
    engine::GameObject* hidden = make("Hidden", "Title");
    // Switched off only after it has received its Chinese text, so the later check can tell an
    // untouched label from one never filled.
    hidden->set_active(false);
    EXPECT_EQ(title->get_component<engine::Text>()->text(), "开心农场");
    EXPECT_EQ(coins->get_component<engine::Text>()->text(), "25 金币");

    auto* mgr = engine::GameObject::create("GameMgr")->add_component<Morvik::AbstractModuleMgr>();
    struct Module : Morvik::AbstractTableModule {
        // Empties the shared preload list, so this module asks for no listed tables that the test
        // has not written.
        void InitPreLoadTableMetaData() override { Morvik::TableConfig::preLoadTableArray.clear(); }
    };
    auto* module = mgr->AddCom<Module>();
    // The first load has to be over before the switch, so that the finish event counted below
    // belongs to the switch.
    StepUntil([&] { return module->isTableLoadFinish(); });
    int finished = 0;
    Morvik::OnEvent on_finish(Morvik::CallableToken(&finished), [&](int, const EventParams&) {
        ++finished;
        EXPECT_EQ(title->get_component<engine::Text>()->text(), "Happy Farm");  // refreshed before the event
    });
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnLanguageTableSwitchFinish, on_finish);

    // The switch only starts the reload. The labels change once the new table has arrived, so the
    // test steps frames until the finish event comes.
    I18Mgr::S()->SwitchLanguage(10);
    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(title->get_component<engine::Text>()->text(), "Happy Farm");
    EXPECT_EQ(coins->get_component<engine::Text>()->text(), "25 coins");
    EXPECT_EQ(hidden->get_component<engine::Text>()->text(), "开心农场");  // inactive: left for its next start
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnLanguageTableSwitchFinish, on_finish);
}

TEST_F(LocalisationTest, ALabelWithoutTextLogsAndTheCreditLabelReadsTheCreditTexts) {
    engine::GameObject* bare = engine::GameObject::create_ui("Bare", root().panelRoot());
    bare->add_component<Morvik::AutoTranslation>()->SetKey("Title");
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Text Componment On:Bare"), 2);  // on creation and on SetKey

    engine::GameObject* credit = engine::GameObject::create_ui("Credit", root().panelRoot());
    auto* text = credit->add_component<engine::Text>();
    auto* label = credit->add_component<Morvik::AutoTranslation_Creditest>();
    // No credit rows are installed yet, so the key goes on to the main table, which lacks it: the
    // label shows the key and one warning is logged.
    label->SetKey("spin_unit");
    EXPECT_EQ(text->text(), "spin_unit");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key spin_unit in TDLanguage"), 1);
    struct Rows final : Morvik::ICreditLanguageRows {
        // An empty optional means that this source has no row for the key.
        std::optional<std::string> Row(std::string_view key) override {
            if (key == "spin_unit") return "元";
            if (key == "goal") return "目标 {0}";
            return std::nullopt;
        }
    };
    auto rows = std::make_shared<Rows>();
    Morvik::CreditLanguageRowsSlot::Install(rows);
    // Setting the same key again must read the texts anew, or the label would keep showing
    // "spin_unit".
    label->SetKey("spin_unit");
    EXPECT_EQ(text->text(), "元");
    label->SetKeyValue("goal", {3});
    EXPECT_EQ(text->text(), "目标 3");
    label->SetKey("null");
    EXPECT_EQ(text->text(), "");
    // The slot is shared by the process, so the rows of this test are taken out again before it
    // ends.
    Morvik::CreditLanguageRowsSlot::Uninstall(rows.get());
}

}  // namespace
