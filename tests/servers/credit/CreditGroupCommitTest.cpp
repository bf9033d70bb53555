// The ledger under writes that meet: they share one commit and each returns
// only once that commit is made; a failed shared commit keeps nothing and
// each of its writes is served again for its own answer; reads run while a
// write holds the connection; the ledger page's total counts what a plain
// count counts, from any time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

using credit_server_test::kKey;
using Morvik::CreditHttpApiPath;
using Morvik::CreditQuery;
using servers::Fault;
using servers::FaultKind;

// An upper limit only: a passing run waits no longer than it must, and a stuck one ends as a
// failure.
constexpr auto kPatience = std::chrono::seconds(20);

// The tests look at the ledger from two sides: through the server's own store, and through a
// separate SQLite connection that can't see changes still uncommitted.
class CreditGroupCommitTest : public credit_server_test::CreditServerFixture {
protected:
    // Asks m_Server afresh on each call, so it still works after a test has replaced the server.
    // The cast throws std::bad_cast if the server runs on another kind of store.
    servers::SqliteCreditStore& Store() { return dynamic_cast<servers::SqliteCreditStore&>(m_Server->store()); }

    // Waits (in real time) until n writing units wait for the connection.
    bool WaitForWriters(int n) {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        // Tests call this before they commit the unit in front; otherwise that unit could commit
        // before the others had queued, and nothing would be shared.
        while (Store().waitingWrites() < n) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Makes a commit of its own, so a test that counts commits takes its starting figure after
    // this call.
    std::int64_t NewUser(const std::string& device) {
        auto work = Store().Begin();
        servers::UserRow user;
        user.device_id = device;
        const std::int64_t id = work->CreateUser(user).id;
        work->Commit();
        return id;
    }

    // What a connection of its own reads from the file: what was committed.
    std::int64_t CommittedCount(const std::string& sql) {
        sqlite3* db = nullptr;
        // Stays -1 when the file can't be opened or the query fails, so a broken check is never
        // taken for a count of 0.
        std::int64_t count = -1;
        if (sqlite3_open_v2((data_dir() / "credit.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
                count = sqlite3_column_int64(s, 0);
            // Finalizing or closing a null handle does nothing in SQLite, so the failure paths
            // need no branches of their own.
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return count;
    }
    std::int64_t CommittedData(std::int64_t user, const std::string& key) {
        return CommittedCount("SELECT COUNT(*) FROM user_data WHERE user_id = " + std::to_string(user) + " AND key = '" +
                              key + "'");
    }
};

// The first unit holds the connection until three writers queue behind it, then commits; all four
// have to end up in a single commit.
TEST_F(CreditGroupCommitTest, WritesThatMeetShareOneCommitAndEachReturnsOnceItIsMade) {
    const std::int64_t user = NewUser("group-device");
    const std::uint64_t before = Store().commits();
    auto first = Store().Begin();
    first->PutData(user, "first", "1");

    constexpr int kWriters = 3;
    // Each thread writes only its own element, so no lock is needed, and the joins come before the
    // values are read.
    std::vector<std::int64_t> seenOnReturn(kWriters, -1);
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            auto work = Store().Begin();
            work->PutData(user, "k" + std::to_string(i), "v");
            work->Commit();
            // Read from outside the store straight after Commit returns: a 1 here shows that the
            // commit was made before the return.
            seenOnReturn[i] = CommittedData(user, "k" + std::to_string(i));
        });
    }
    ASSERT_TRUE(WaitForWriters(kWriters));
    first->Commit();  // hands the commit on to the units waiting, and returns once theirs is made
    EXPECT_EQ(CommittedData(user, "first"), 1);
    for (std::thread& t : writers) t.join();

    // Counted after the joins, when every unit is finished: the first and three writers raise the
    // counter by 1, not 4.
    EXPECT_EQ(Store().commits() - before, 1u) << "four units, one commit";
    for (int i = 0; i < kWriters; ++i) EXPECT_EQ(seenOnReturn[i], 1) << "writer " << i << " returned before its commit";

    // Alone, a unit commits at once.
    auto alone = Store().Begin();
    alone->PutData(user, "alone", "1");
    alone->Commit();
    EXPECT_EQ(Store().commits() - before, 2u);
    EXPECT_EQ(CommittedData(user, "alone"), 1);
}

// Both threads queue behind the first unit and neither commits, so the first unit's row has to be
// kept without theirs.
TEST_F(CreditGroupCommitTest, AUnitThatFailsOrIsDroppedTakesOnlyItsOwnChanges) {
    const std::int64_t user = NewUser("group-device");
    auto first = Store().Begin();
    first->PutData(user, "kept", "1");
    // The unit goes out of scope without a Commit, which has to discard its row.
    std::thread dropped([&] {
        auto work = Store().Begin();
        work->PutData(user, "dropped", "1");
    });
    std::thread failing([&] {
        auto work = Store().Begin();
        work->PutData(user, "failing", "1");
        // The row put just before belongs to the same unit, so it has to go too, although that
        // write itself succeeded.
        EXPECT_THROW(work->Run("INSERT INTO no_such_table VALUES (1)", {}), servers::StoreError);
    });
    ASSERT_TRUE(WaitForWriters(2));
    first->Commit();
    dropped.join();
    failing.join();
    EXPECT_EQ(CommittedData(user, "kept"), 1);
    EXPECT_EQ(CommittedData(user, "dropped"), 0);
    EXPECT_EQ(CommittedData(user, "failing"), 0);
}

// One planted failure brings down a commit shared by four units. The three that came as requests
// are served again, each alone; the unit opened directly on the store only gets an exception.
TEST_F(CreditGroupCommitTest, AFailedSharedCommitKeepsNothingAndEachWriteGetsItsOwnAnswer) {
    const nlohmann::json made = Body(m_Server->Serve(
        CreditHttpApiPath::REGISTER_GUEST, Query({{"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}})));
    const std::string id = made["data"].value("id", "");
    ASSERT_FALSE(id.empty()) << made.dump();
    const std::int64_t user = std::stoll(id);
    Advance(0.001);
    // Built once and kept as text: the retries further down send exactly the same query, and that
    // is how they count as repeats.
    const std::string storeA = Query({{"user_id", id}, {"key", "a"}, {"value", "1"}});
    const std::string storeB = Query({{"user_id", id}, {"key", "b"}, {"value", "2"}});
    const std::string mission = Query(
        {{"user_id", id}, {"mission_id", "shouhuo_red"}, {"multiple", "1"}, {"cost", "0"}, {"bonus", "5"}, {"channel", ""}});
    // Stays planted until ClearAll, so it strikes the shared commit and also the mission's second
    // run alone.
    m_Server->faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Of(FaultKind::FailCommit));
    const std::int64_t coinBefore = Store().Begin()->UserById(user)->coin;

    auto first = Store().Begin();
    first->PutData(user, "first", "1");
    auto serve = [&](const char* path, const std::string& query) {
        // The async policy forces a thread of its own; a deferred call would not start before
        // get() and would never queue. Path and query are captured by value because the task
        // outlives this call.
        return std::async(std::launch::async, [this, path, query] { return m_Server->Serve(path, query); });
    };
    auto a = serve(CreditHttpApiPath::STORE_DATA, storeA);
    auto b = serve(CreditHttpApiPath::STORE_DATA, storeB);
    auto paid = serve(CreditHttpApiPath::MISSION_SUBMIT, mission);
    ASSERT_TRUE(WaitForWriters(3));
    // Nothing repeats this unit's work for its caller, so the caller has to learn that its row is
    // gone.
    EXPECT_THROW(first->Commit(), servers::StoreGroupFailed) << "a failed commit is never a success";
    const servers::ServedAnswer answerA = a.get();
    const servers::ServedAnswer answerB = b.get();
    const servers::ServedAnswer answerPaid = paid.get();

    // Served again alone: the two stores pass, the planted failure fails only its own request.
    EXPECT_EQ(CodeOf(answerA), 0) << answerA.body;
    EXPECT_EQ(CodeOf(answerB), 0) << answerB.body;
    EXPECT_EQ(CodeOf(answerPaid), Morvik::ToInt(Morvik::CreditResponseDataCode::CODE_ERR_SERVER)) << answerPaid.body;
    EXPECT_EQ(CommittedData(user, "first"), 0) << "the unit that only shared the failed commit is not kept";
    EXPECT_EQ(CommittedData(user, "a"), 1);
    EXPECT_EQ(CommittedData(user, "b"), 1);
    EXPECT_EQ(CommittedData(user, "planted"), 0);
    // Counts the records of all users, so a row left over from either failed attempt would show.
    EXPECT_EQ(CommittedCount("SELECT COUNT(*) FROM mission_records"), 0);
    EXPECT_EQ(Store().Begin()->UserById(user)->coin, coinBefore);

    // A retry of a store is its kept answer, nothing applied twice.
    const servers::ServedAnswer again = m_Server->Serve(CreditHttpApiPath::STORE_DATA, storeA);
    EXPECT_EQ(again.body, answerA.body);
    // The default is true, so an answer that lacks the field fails as well.
    EXPECT_FALSE(Body(again).value("overwritten", true));
    // The failed mission kept nothing, so its retry pays, once.
    m_Server->faults().ClearAll();
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::MISSION_SUBMIT, mission)), 0);
    const std::int64_t coinPaid = Store().Begin()->UserById(user)->coin;
    EXPECT_GT(coinPaid, coinBefore);
    // Third sending of the same query: it is answered with success again, but the coins and the
    // single record stay as the second left them.
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::MISSION_SUBMIT, mission)), 0);
    EXPECT_EQ(Store().Begin()->UserById(user)->coin, coinPaid);
    EXPECT_EQ(CommittedCount("SELECT COUNT(*) FROM mission_records"), 1);
}

// The unit holds an uncommitted row while a request reads the same key. The read has to finish
// meanwhile and answer as if the row weren't there.
TEST_F(CreditGroupCommitTest, AReadRunsWhileAWriteHoldsTheConnectionAndSeesOnlyWhatIsCommitted) {
    const nlohmann::json made = Body(m_Server->Serve(
        CreditHttpApiPath::REGISTER_GUEST, Query({{"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}})));
    const std::string id = made["data"].value("id", "");
    Advance(0.001);
    const std::string read = Query({{"user_id", id}, {"key", "pending"}});

    auto writing = Store().Begin();
    writing->PutData(std::stoll(id), "pending", "x");
    // Runs on another thread so that the wait can be timed while this one keeps the writing unit
    // open.
    auto answer = std::async(std::launch::async, [&] { return m_Server->Serve(CreditHttpApiPath::RETRIEVE_DATA, read); });
    ASSERT_EQ(answer.wait_for(kPatience), std::future_status::ready) << "the read waited for the write";
    const nlohmann::json body = Body(answer.get());
    EXPECT_EQ(body.value("code", 999), 0);
    // A key with nothing committed is answered with code 0 and an empty value; the "?" default
    // tells that apart from a missing field.
    EXPECT_EQ(body["data"].value("value", "?"), "");
    writing->Commit();

    Advance(0.001);
    const nlohmann::json after =
        Body(m_Server->Serve(CreditHttpApiPath::RETRIEVE_DATA, Query({{"user_id", id}, {"key", "pending"}})));
    EXPECT_EQ(after["data"].value("value", "?"), "x");
}

// Compares the store's count with a plain COUNT(*) over the same rows, first on a ledger just
// written, then on one upgraded from the schema before.
TEST_F(CreditGroupCommitTest, TheLedgerTotalCountsWhatAPlainCountCounts) {
    constexpr std::int64_t kHour = 3600000;
    const std::int64_t user = NewUser("ledger-device");
    const std::int64_t other = NewUser("other-device");
    const std::int64_t base = 1767225600000;  // a whole hour
    // The times sit on the edges of hours: the last millisecond before `base`, both ends of its
    // hour, the start of the next, and one after several empty hours.
    const std::int64_t times[] = {base - 1, base, base + 1, base + kHour - 1, base + kHour, base + 5 * kHour + 7};
    std::int64_t removed = 0;
    {
        auto work = Store().Begin();
        for (std::int64_t at : times) {
            for (const char* mission : {"a", "b"}) {
                servers::MissionRecordRow r;
                r.user_id = user;
                r.mission_id = mission;
                r.bonus_type = "coin";
                r.bonus = 5;
                r.cost_type = "coin";
                r.executed_ms = at;
                // Taken before the row is given to the other user, so after the loops it is the id
                // of this user's latest "b" record.
                removed = work->AddMissionRecord(r).id;
                r.user_id = other;
                work->AddMissionRecord(r);
            }
        }
        // Counts have to go down as well as up: 12 records of this user become 11, six of "a" and
        // five of "b".
        work->Run("DELETE FROM mission_records WHERE id = ?", {removed});  // the user's last of "b"
        work->Commit();
    }
    auto check = [&](const char* when) {
        auto work = Store().Begin(servers::WorkMode::Read);
        // The starts fall before, on and between the records. From base + 1, for example, four "a"
        // and three "b" remain, 7 in all; from base + 6 hours, none.
        for (std::int64_t since : {std::int64_t{0}, base - kHour, base - 1, base, base + 1, base + kHour - 1,
                                   base + kHour, base + 2 * kHour, base + 5 * kHour + 7, base + 6 * kHour}) {
            // The empty mission stands for all missions, so the plain query then leaves out its
            // mission condition.
            for (const std::string mission : {"", "a", "b"}) {
                std::string sql = "SELECT COUNT(*) FROM mission_records WHERE user_id = ? AND executed_ms >= ?";
                std::vector<servers::StoreValue> values = {user, since};
                if (!mission.empty()) {
                    sql += " AND mission_id = ?";
                    values.emplace_back(mission);
                }
                EXPECT_EQ(work->CountMissionRecords(user, mission, since), servers::IntAt(work->Rows(sql, values)[0], 0))
                    << when << ": since " << since << ", mission '" << mission << "'";
            }
        }
    };
    check("as written");

    // A ledger from before the hourly counts gets them from its records when it is opened.
    m_Server->Stop();
    // The server has to be gone before the test changes the schema through its own connection.
    m_Server.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data_dir() / "credit.db").c_str(), &db), SQLITE_OK);
        // Takes the ledger one schema version back: the hourly counts, their triggers and the
        // index go, the records stay. The lowered user_version makes the next opening run the last
        // upgrade, so these drops have to match what that upgrade creates.
        const std::string earlier =
            "DROP TRIGGER mission_record_added; DROP TRIGGER mission_record_removed; DROP TRIGGER "
            "mission_record_moved; DROP TABLE mission_record_hours; DROP INDEX mission_records_by_time; "
            "PRAGMA user_version = " +
            std::to_string(servers::SqliteCreditStore::LatestSchemaVersion() - 1);
        ASSERT_EQ(sqlite3_exec(db, earlier.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    StartServer();
    // The same thirty comparisons again, now on counts rebuilt from the records; the deleted one
    // must not come back.
    check("after the upgrade");
}

}  // namespace
