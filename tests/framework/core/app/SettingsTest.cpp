#include "framework/core/app/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TestSupport.h"

namespace {

using Morvik::Settings;

class SettingsTest : public testing_support::RuntimeTest {
protected:
    ~SettingsTest() override { Settings::SetFile({}); }
    void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, AGivenFileReplacesTheDataFoldersAndFollowsItsChanges) {
    write(data_dir() / "settings.json", R"({"server_address": "http://127.0.0.1:1"})");
    EXPECT_EQ(Settings::Get("server_address", "default"), "http://127.0.0.1:1");

    const auto own = data_dir() / "deploy.json";
    write(own, R"({"server_address": "http://127.0.0.1:2"})");
    Settings::SetFile(own);
    EXPECT_EQ(Settings::Get("server_address", "default"), "http://127.0.0.1:2");
    EXPECT_EQ(Settings::Get("other", "default"), "default");

    write(own, R"({"server_address": "http://127.0.0.1:3"})");
    EXPECT_EQ(Settings::Get("server_address", "default"), "http://127.0.0.1:3");

    Settings::SetFile({});
    EXPECT_EQ(Settings::Get("server_address", "default"), "http://127.0.0.1:1");
}

TEST_F(SettingsTest, AMissingOrBrokenFileFallsBackWithOneErrorLine) {
    Settings::SetFile(data_dir() / "nowhere.json");
    EXPECT_EQ(Settings::Get("a", "x"), "x");
    EXPECT_EQ(Settings::Get("b", "y"), "y");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "cannot read"), 1);

    write(data_dir() / "broken.json", "{ nope");
    Settings::SetFile(data_dir() / "broken.json");
    EXPECT_EQ(Settings::Get("a", "x"), "x");
    EXPECT_EQ(Settings::Get("a", "x"), "x");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "is not a JSON object"), 1);
}

}  // namespace
