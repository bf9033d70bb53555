#pragma once
// The credit store in one SQLite file: write-ahead log synced at every
// commit, kept small by checkpoints while the server runs, the schema version
// in the file (user_version). One connection writes, one unit of work at a
// time: each unit is a savepoint in a transaction that the last unit of a
// run of waiting ones commits, so one sync makes them all durable (group
// commit); after writes that met, the last waits up to a sync's time for
// more to join, until the group is as large as the largest lately. Reading
// units take connections of their own. Each credit family adds its tables as
// a further schema step; opening a file moves it up through the steps it
// lacks, and refuses a file from a newer server.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "servers/credit/store/CreditStore.h"

struct sqlite3;

namespace servers {

// How a start treats the file.
struct LedgerOpening {
    // Sets what the file holds aside (renamed, never deleted) and starts an empty ledger.
    bool startNew = false;
    // The caller knows that a ledger was kept here (its folder's signing key):
    // a missing or empty file is then refused, as with the marker.
    bool heldBefore = false;
};

class SqliteCreditStore final : public CreditStore {
public:
    // The store in that file, created when missing. None, with one line in
    // error naming the file, what is wrong and what to do, when it is damaged
    // (the integrity check at every start), missing or empty where a ledger
    // was kept (its marker beside it), from a newer server, read-only, or
    // cannot take a write; a refused file is left as it is.
    static std::unique_ptr<SqliteCreditStore> Open(const std::filesystem::path& file, std::string& error,
                                                   const LedgerOpening& opening = {});
    // "<file>.marker": written once the file holds a ledger.
    static std::filesystem::path MarkerFile(const std::filesystem::path& file);
    ~SqliteCreditStore() override;

    std::unique_ptr<CreditStoreWork> Begin(WorkMode mode = WorkMode::Write) override;
    int schemaVersion() const override { return m_Version; }
    // The version a file has once opened by this server.
    static int LatestSchemaVersion();

    // Writing units waiting for the connection, and commits made so far.
    int waitingWrites() const { return m_Waiting.load(); }
    std::uint64_t commits() const { return m_Commits.load(); }

private:
    class Work;
    struct StatementCache;
    struct Reader;
    struct Group;
    SqliteCreditStore(sqlite3* db, std::filesystem::path file);
    // After each commit: moves the log into the file once it has grown.
    static int AfterCommit(void* self, sqlite3* db, const char* name, int pages);
    // With m_Mutex: commits the open group (true when kept) and tells its units.
    bool EndGroup();
    // With m_Mutex, as a unit leaves the connection: ends the group unless another unit waits to join it.
    void Leave();
    std::unique_ptr<Reader> TakeReader();
    void GiveBack(std::unique_ptr<Reader> reader);

    sqlite3* m_Db = nullptr;
    std::filesystem::path m_File;
    std::unique_ptr<StatementCache> m_Statements;
    int m_Version = 0;
    std::mutex m_Mutex;  // the writing connection: held by the unit of work on it
    std::atomic<int> m_Waiting{0};
    std::shared_ptr<Group> m_Group;  // the open transaction's units (with m_Mutex)
    std::mutex m_GroupMutex;
    std::condition_variable m_GroupDone;
    std::atomic<std::uint64_t> m_Commits{0};
    std::chrono::steady_clock::duration m_LastSync{};  // the last commit's time (with m_Mutex)
    int m_LastMembers = 0;                             // and its units
    int m_Expected = 0;  // units a group may wait for: the largest lately, less one a group
    std::mutex m_ReadersMutex;
    std::vector<std::unique_ptr<Reader>> m_Readers;  // idle reading connections
    int m_SavesSincePrune = 0;
    int m_CheckpointsFailing = 0;
};

}  // namespace servers
