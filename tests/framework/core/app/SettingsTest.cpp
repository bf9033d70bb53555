/*
 * Checks how settings are looked up by key in a JSON file, with the caller's default as the
 * fallback and an environment variable able to supply a value. Lookups follow changes to the file,
 * and SetFile() swaps the data folder's settings.json for another file. Problems with a file, a
 * key or a value are logged once however often the setting is asked for, so many tests repeat a
 * lookup and then count the lines.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "framework/core/app/Settings.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::Settings;

class SettingsTest : public testing_support::RuntimeTest {
protected:
    // The chosen file is static state; an empty path returns to the data folder's settings.json
    // for the next test.
    ~SettingsTest() override { Settings::SetFile({}); }
    void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, AGivenFileReplacesTheDataFoldersAndFollowsItsChanges) {
    write(data_dir() / "settings.json", R"({"game_resource_host": "http://127.0.0.1:1"})");
    EXPECT_EQ(Settings::Get("game_resource_host", "default"), "http://127.0.0.1:1");

    const auto own = data_dir() / "deploy.json";
    write(own, R"({"game_resource_host": "http://127.0.0.1:2"})");
    Settings::SetFile(own);
    EXPECT_EQ(Settings::Get("game_resource_host", "default"), "http://127.0.0.1:2");
    EXPECT_EQ(Settings::Get("game_image_host", "default"), "default");

    // Rewritten without another SetFile(), so the next Get must notice the change by itself. The
    // new text has the same length as the old, so the file's size alone would not reveal it.
    write(own, R"({"game_resource_host": "http://127.0.0.1:3"})");
    EXPECT_EQ(Settings::Get("game_resource_host", "default"), "http://127.0.0.1:3");

    Settings::SetFile({});
    EXPECT_EQ(Settings::Get("game_resource_host", "default"), "http://127.0.0.1:1");
}

TEST_F(SettingsTest, AMissingOrBrokenFileFallsBackWithOneErrorLine) {
    Settings::SetFile(data_dir() / "nowhere.json");
    EXPECT_EQ(Settings::Get("assets_dir", "x"), "x");
    // Another key in the same missing file: the error belongs to the file and not to the lookup,
    // so one line covers both calls.
    EXPECT_EQ(Settings::Get("tls_ca_file", "y"), "y");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "cannot read"), 1);

    write(data_dir() / "broken.json", "{ nope");
    // A file that exists but does not parse is treated like a missing one for the caller, with a
    // different message.
    Settings::SetFile(data_dir() / "broken.json");
    EXPECT_EQ(Settings::Get("assets_dir", "x"), "x");
    EXPECT_EQ(Settings::Get("assets_dir", "x"), "x");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "is not a JSON object"), 1);
}

// A typo in a key's name would silently use the default (for the cipher key:
// the shipped key); each is said once, with the known name it is near.
TEST_F(SettingsTest, UnknownKeysAreSaidOnceWithTheKnownKeyTheyAreNear) {
    // Holds five unknown keys and one known one, mail_sender. The last name contains a control
    // character, which the log must show as the visible text \x07.
    write(data_dir() / "settings.json",
          R"({"save_cipher_kee": "abcdefghijk", "remote_conf_timeout": "5", "tls_ca_fiel": "/ca.pem",)"
          R"( "mail_sender": "farm@example.com", "volume": 3, "bad\u0007key": 1})");
    // The misspelled key is not taken for the real one, so the caller's default is returned.
    EXPECT_EQ(Settings::Get("save_cipher_key", "default"), "default");
    EXPECT_EQ(Settings::Get("mail_sender", ""), "farm@example.com");
    EXPECT_EQ(Settings::Get("mail_sender", ""), "farm@example.com");
    const std::string file = (data_dir() / "settings.json").string();
    // Pairs each unknown key with the end of its warning; a known key is suggested just for the
    // near misses.
    const std::pair<std::string, std::string> said[] = {
        {"save_cipher_kee", " (did you mean \"save_cipher_key\"?); it is not used"},
        {"tls_ca_fiel", " (did you mean \"tls_ca_file\"?); it is not used"},  // two letters swapped: one edit
        {"remote_conf_timeout", "; it is not used"},                          // eight letters short
        {"volume", "; it is not used"},
        {"bad\\x07key", "; it is not used"},
    };
    for (const auto& [name, rest] : said)
        EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Settings: unknown key \"" + name + "\" in " + file + rest), 1)
            << name;
    // Five in total proves that mail_sender drew no warning and that the repeated lookups added
    // none.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Settings: "), 5);
    EXPECT_EQ(m_log.count("abcdefghijk"), 0) << "no value is logged";
}

TEST_F(SettingsTest, AWronglyTypedValueKeepsTheDefaultAndSaysSo) {
    // Two values have the wrong type: "abc" for a number and 7 for a text. The unquoted 12.5 is
    // valid and comes back as the text "12.5".
    write(data_dir() / "settings.json", R"({"remote_conf_timeout_seconds": "abc", "mobid_fetch_timeout_seconds": 12.5,)"
                                        R"( "assets_dir": 7, "game_image_host": "http://127.0.0.1:9"})");
    EXPECT_EQ(Settings::Get("remote_conf_timeout_seconds", "15"), "15");
    EXPECT_EQ(Settings::Get("mobid_fetch_timeout_seconds", "30"), "12.5");  // a JSON number is a number
    EXPECT_EQ(Settings::Get("assets_dir", "none"), "none");
    EXPECT_EQ(Settings::Get("game_image_host", ""), "http://127.0.0.1:9");
    EXPECT_EQ(Settings::Get("remote_conf_timeout_seconds", "15"), "15");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Settings: remote_conf_timeout_seconds in " +
                                                        (data_dir() / "settings.json").string() +
                                                        " is not a number; keeping the built-in value"),
              1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Settings: assets_dir in"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "is not a text; keeping the built-in value"), 1);
    // Two warnings for two bad values, although the timeout was read twice.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Settings: "), 2);
    EXPECT_EQ(m_log.errors(), 0);

    // The environment's value is held to the same type.
    ::setenv("TALLOWIN_REMOTE_CONF_TIMEOUT_SECONDS", "soon", 1);
    // The variable's name is the key in upper case behind a TALLOWIN_ prefix. "soon" is no number,
    // so the default stands, and the second call must not log again.
    EXPECT_EQ(Settings::Get("remote_conf_timeout_seconds", "15"), "15");
    EXPECT_EQ(Settings::Get("remote_conf_timeout_seconds", "15"), "15");
    ::setenv("TALLOWIN_REMOTE_CONF_TIMEOUT_SECONDS", " 4.5", 1);
    // A leading space does not stop the text from counting as a number, and it is returned
    // unchanged, space included.
    EXPECT_EQ(Settings::Get("remote_conf_timeout_seconds", "15"), " 4.5");
    ::unsetenv("TALLOWIN_REMOTE_CONF_TIMEOUT_SECONDS");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "TALLOWIN_REMOTE_CONF_TIMEOUT_SECONDS is not a number"), 1);
}

}  // namespace
