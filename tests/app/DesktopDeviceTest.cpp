// The desktop's device id: one per install, kept in the data folder, and the
// id every install shared before kept where a credit account depends on it.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/DesktopDevice.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Tallowin::App::desktop_device_identifier;

// Checks how an install gets its device id: made at the first start, written to the data folder
// and read back from then on. The tests lay out folders with or without a saved credit account,
// ask for the id, and compare the answer with the device_id file. An account must be saved before
// the first call to affect the choice, because later calls go by the file.
class DesktopDeviceTest : public testing_support::RuntimeTest {
protected:
    fs::path Folder(const char* name) const {
        fs::create_directories(data_dir() / name);
        return data_dir() / name;
    }
    // A credit account record in the folder, as the game saves it.
    static void SaveAccount(const fs::path& folder, const std::string& userId) {
        // The cache folder has to exist before the record is written. The path comes from
        // credit_account_file, so the record lands where the program itself says it belongs.
        fs::create_directories(folder / "cache");
        Morvik::CreditLocalData account;
        account.userId = userId;
        ASSERT_TRUE(Morvik::SerializeHelper::WriteJsonFile(Tallowin::App::credit_account_file(folder).string(),
                                                           &account, true));
    }
    // The first line without its newline, or an empty string when no id was written.
    static std::string Kept(const fs::path& folder) {
        std::string line;
        std::getline(std::ifstream(folder / "device_id"), line);
        return line;
    }
};

TEST_F(DesktopDeviceTest, EachInstallMakesItsOwnIdOnceAndKeepsIt) {
    const fs::path one = Folder("one");
    const fs::path two = Folder("two");
    std::string error;
    const std::string first = desktop_device_identifier(one, error);
    EXPECT_EQ(error, "");
    // 32 lowercase hexadecimal digits, which also keeps a made id distinct from the shared
    // "desktop".
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(Kept(one), first);
    EXPECT_EQ(fs::status(one / "device_id").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(desktop_device_identifier(one, error), first) << "the next start keeps it";
    EXPECT_NE(desktop_device_identifier(two, error), first) << "another install is another device";
}

TEST_F(DesktopDeviceTest, AFolderWithACreditAccountFromBeforeKeepsTheSharedId) {
    struct Case {
        const char* what;
        // Null and empty differ: null writes no record at all, while an empty id writes a record
        // that names no account. Neither earns the shared id.
        const char* userId;  // of the saved account; null: none saved
        bool shared;
    };
    const Case cases[] = {
        {"an account", "10000001", true},
        {"a record without an account", "", false},
        {"no record", nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case (case1, case2, case3), since an id once written would
        // decide the next case too.
        const fs::path folder = data_dir() / ("case" + std::to_string(++n));
        fs::create_directories(folder);
        if (c.userId) SaveAccount(folder, c.userId);
        std::string error;
        const std::string id = desktop_device_identifier(folder, error);
        EXPECT_EQ(id == "desktop", c.shared) << id;
        EXPECT_EQ(Kept(folder), id);
        // Adds an account after the choice was made. In the last two cases this would now call for
        // "desktop" if the question were asked again, but the kept id must win.
        SaveAccount(folder, "10000002");
        EXPECT_EQ(desktop_device_identifier(folder, error), id) << "decided once";
    }
}

TEST_F(DesktopDeviceTest, AnUnreadableIdIsSaidAndTheRunPlaysAsANewDevice) {
    const fs::path folder = Folder("bad");
    std::ofstream(folder / "device_id") << "not an id\n";
    std::string error;
    // The bad file yields both an error that names it and a usable id of the made kind.
    const std::string id = desktop_device_identifier(folder, error);
    EXPECT_NE(error.find("device_id"), std::string::npos) << error;
    EXPECT_EQ(id.size(), 32u);
    // The file is not overwritten, so the new id is not the one kept there; getline drops the
    // newline written above.
    EXPECT_EQ(Kept(folder), "not an id") << "left for its owner to see";
}

}  // namespace
