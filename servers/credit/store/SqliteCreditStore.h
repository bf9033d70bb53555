#pragma once
// The credit store in one SQLite file: write-ahead log synced at every
// commit, kept small by checkpoints while the server runs, the schema version
// in the file (user_version), one connection that serves one unit of work
// at a time. Each credit family adds its tables as a further schema step;
// opening a file moves it up through the steps it lacks, and refuses a file
// from a newer server.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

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

    std::unique_ptr<CreditStoreWork> Begin() override;
    int schemaVersion() const override { return m_Version; }
    // The version a file has once opened by this server.
    static int LatestSchemaVersion();

private:
    class Work;
    struct StatementCache;
    explicit SqliteCreditStore(sqlite3* db);
    // After each commit: moves the log into the file once it has grown.
    static int AfterCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* m_Db = nullptr;
    std::unique_ptr<StatementCache> m_Statements;
    int m_Version = 0;
    std::mutex m_Mutex;  // held by the unit of work in progress
    int m_SavesSincePrune = 0;
    int m_CheckpointsFailing = 0;
};

}  // namespace servers
