#pragma once
// One table load: a queue of (table, parse entry) jobs run in order on a new
// worker thread of its own, and a done flag the main thread polls.
//
// The done flag is stored with release order after the last parse entry, so
// a thread that reads it set (acquire) sees every table the load wrote.
//
// Loads never overlap: each takes a ticket when it starts and its worker
// waits until every earlier load has finished, so two loads that name the
// same table parse it one after the other, in the order they were started.
#include <atomic>
#include <optional>
#include <queue>
#include <string>
#include <thread>

#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class TableReadThreadWork {
public:
    struct TableInfo {
        DTableOnParse parseRun;
        std::string fileName;
    };
    struct ReadParams {
        TableInfo tableInfo;
        std::optional<TableBytes> fileData;  // filled on the worker
        std::string filePath;
    };

    TableReadThreadWork() = default;
    // Waits for the worker: parse entries may still be writing tables.
    ~TableReadThreadWork();
    TableReadThreadWork(const TableReadThreadWork&) = delete;
    TableReadThreadWork& operator=(const TableReadThreadWork&) = delete;

    // A job without parse entry is not queued. Only before Start.
    void AddJob(const std::string& tableName, DTableOnParse onParse);
    void Start();
    // Blocks until the worker has set the done flag and ended.
    void Join();

    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    int finishedCount() const { return m_FinishedCount.load(std::memory_order_relaxed); }
    int readMaxCount() const { return m_ReadMaxCount.load(std::memory_order_relaxed); }

    // Reads and parses one table on the calling thread (after any running load).
    static void ReadSync(const DTableOnParse& onParse, const std::string& fileName);

private:
    static ReadParams CreateReadParams(DTableOnParse onParse, const std::string& tableName);
    void Work();
    // Reads the file and runs its parse entry; false when reading failed.
    static bool ParseTable(ReadParams& params);
    static void ReadTable(const TableInfo& info, const TableBytes* data);

    // Serialises loads in the order they started.
    static std::uint64_t TakeTicket();
    static void WaitForTurn(std::uint64_t ticket);
    static void EndTurn();

    std::queue<ReadParams> m_RequestFilePathQueue;
    std::thread m_Thread;
    std::uint64_t m_Ticket = 0;
    std::atomic<bool> m_IsDone{false};
    std::atomic<int> m_FinishedCount{0};
    std::atomic<int> m_ReadMaxCount{0};
};

}  // namespace Morvik
