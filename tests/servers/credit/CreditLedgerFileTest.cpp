// The ledger's file: its log kept small while the server runs, the file alone
// holding the ledger, and a damaged, emptied or missing file refused with one
// line and left as it is unless an empty ledger is asked for.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/store/SqliteCreditStore.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using credit_server_test::kKey;
using Morvik::CreditHttpApiPath;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Rows of a table in a file opened alone, read-only (its log, if any, not read); -1 when it cannot be read.
std::int64_t RowsIn(const fs::path& file, const char* table) {
    sqlite3* db = nullptr;
    std::int64_t rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            rows = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

class CreditLedgerFileTest : public credit_server_test::CreditServerFixture {
protected:
    fs::path File() const { return data_dir() / "credit.db"; }

    std::string Register(const std::string& device) {
        const auto answer = m_Server->Serve(
            CreditHttpApiPath::REGISTER_GUEST,
            Query({{"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}}, kKey, device));
        return Body(answer)["data"].value("id", "");
    }
    int Harvest(const std::string& device, const std::string& id) {
        Advance(0.001);
        return CodeOf(m_Server->Serve(CreditHttpApiPath::MISSION_SUBMIT,
                                      Query({{"user_id", id},
                                             {"mission_id", "shouhuo_red"},
                                             {"multiple", "1"},
                                             {"cost", "0"},
                                             {"bonus", "5"},
                                             {"channel", ""}},
                                            kKey, device)));
    }
    // Opens the file as the server does; the line when it is refused.
    std::string Refusal(const servers::LedgerOpening& opening = {}) {
        std::string error;
        auto store = servers::SqliteCreditStore::Open(File(), error, opening);
        return store ? std::string() : error;
    }
};

TEST_F(CreditLedgerFileTest, ThousandsOfPaymentsKeepTheLogSmallAndTheFileAloneHoldsTheLedger) {
    constexpr int kPlayers = 10;
    constexpr int kEach = 200;  // a day's harvests
    for (int p = 0; p < kPlayers; ++p) {
        const std::string device = "device-" + std::to_string(p);
        const std::string id = Register(device);
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(Harvest(device, id), 0);
    }
    // While it runs the log stays near its checkpoint size, and a copy of the file alone is most of the ledger.
    const fs::path log = File().string() + "-wal";
    EXPECT_LT(fs::file_size(log), 8u * 1024 * 1024);
    const fs::path copy = data_dir() / "copy.db";
    fs::copy_file(File(), copy);
    EXPECT_GT(RowsIn(copy, "mission_records"), kPlayers * kEach / 2);
    // Stopped, the file alone is all of it.
    m_Server.reset();
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(RowsIn(File(), "mission_records"), kPlayers * kEach);
    EXPECT_EQ(RowsIn(File(), "users"), kPlayers);
}

TEST_F(CreditLedgerFileTest, ADamagedEmptiedOrMissingLedgerIsRefusedWithOneLineAndLeftAsItIs) {
    for (int p = 0; p < 40; ++p) Register("device-" + std::to_string(p));
    m_Server.reset();
    ASSERT_TRUE(fs::exists(servers::SqliteCreditStore::MarkerFile(File())));
    const std::string good = Bytes(File());
    ASSERT_GT(good.size(), 8u * 4096);

    std::string flipped = good;
    for (int i = 0; i < 50; ++i) flipped[4096 + (i * 7919) % (good.size() - 4096)] ^= 0x5a;
    struct Case {
        const char* what;
        std::string bytes;  // of the file; none: it is missing
        bool present = true;
        const char* says;
    };
    const Case cases[] = {
        {"fifty flipped bytes", flipped, true, "damaged"},
        {"an emptied file", "", true, "it is empty"},
        {"a missing file", "", false, "it is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(File());
        if (c.present) std::ofstream(File(), std::ios::binary) << c.bytes;
        const std::string line = Refusal();
        EXPECT_NE(line.find(File().string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find("--new-ledger"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(fs::exists(File()), c.present);
        if (c.present) {
            EXPECT_EQ(Bytes(File()), c.bytes) << "the refused file is left as it is";
        }
        // The server says the same and does not start.
        std::string error;
        EXPECT_FALSE(servers::CreditServer::Start(Options(), error));
        EXPECT_EQ(error, line);
    }

    // Without the marker, the caller's word that a ledger was kept here (its key) counts the same.
    fs::remove(File());
    fs::remove(servers::SqliteCreditStore::MarkerFile(File()));
    EXPECT_NE(Refusal({.heldBefore = true}).find("it is missing"), std::string::npos);
    // A folder that never kept one starts a ledger.
    EXPECT_EQ(Refusal(), "");
}

TEST_F(CreditLedgerFileTest, ANewLedgerOnPurposeSetsTheOldOneAsideAndStartsEmpty) {
    const std::string first = Register("device-a");
    Register("device-b");
    m_Server.reset();
    std::ofstream(File(), std::ios::binary | std::ios::in | std::ios::out).write("garbage!", 8);
    const std::string old = Bytes(File());
    ASSERT_NE(Refusal(), "");

    servers::CreditServerOptions options = Options();
    options.ledger.startNew = true;
    std::string error;
    m_Server = servers::CreditServer::Start(options, error);
    ASSERT_TRUE(m_Server) << error;
    m_Server->clock().set_now_ms(clock().utc_now_ms());
    // Empty: the first account takes the first id again.
    EXPECT_EQ(Register("device-c"), first);
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(data_dir()))
        if (entry.path().filename().string().rfind("credit.db.set-aside-", 0) == 0) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), old);
}

}  // namespace
