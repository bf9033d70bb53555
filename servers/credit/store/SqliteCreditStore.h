#pragma once
// The credit store in one SQLite file: write-ahead log, the schema version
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

class SqliteCreditStore final : public CreditStore {
public:
    // The store in that file, created when missing; none, with one line in
    // error saying why, when it cannot be opened, brought up to date or written.
    static std::unique_ptr<SqliteCreditStore> Open(const std::filesystem::path& file, std::string& error);
    ~SqliteCreditStore() override;

    std::unique_ptr<CreditStoreWork> Begin() override;
    int schemaVersion() const override { return m_Version; }
    // The version a file has once opened by this server.
    static int LatestSchemaVersion();

private:
    class Work;
    struct StatementCache;
    explicit SqliteCreditStore(sqlite3* db);

    sqlite3* m_Db = nullptr;
    std::unique_ptr<StatementCache> m_Statements;
    int m_Version = 0;
    std::mutex m_Mutex;  // held by the unit of work in progress
    int m_SavesSincePrune = 0;
};

}  // namespace servers
