/*
 * Reads table files and feeds them to their parse entries, one load at a time across the whole
 * process. AddJob fills the queue, Start takes a ticket and launches the worker, and Work drains
 * the queue once its ticket comes up, then passes the turn on and sets the done flag. ReadSync
 * joins the same ticket order without a worker. A table that throws while being read or parsed is
 * logged and the load goes on.
 */
#include "framework/resources/tables/TableReadThreadWork.h"

#include <condition_variable>
#include <exception>
#include <mutex>

#include "engine/platform/WorkerJobs.h"
#include "framework/core/log/Log.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/TableHelper.h"

namespace Morvik {
namespace {

// With both numbers at 0, the first load gets ticket 0 and runs at once; a second gets 1 and waits
// until EndTurn raises now_serving to 1.
struct LoadOrder {
    std::mutex lock;
    std::condition_variable turn;
    std::uint64_t next_ticket = 0;
    std::uint64_t now_serving = 0;
};

LoadOrder& load_order() {
    static LoadOrder order;
    return order;
}

}  // namespace

std::uint64_t TableReadThreadWork::TakeTicket() {
    LoadOrder& order = load_order();
    std::lock_guard guard(order.lock);
    return order.next_ticket++;
}

void TableReadThreadWork::WaitForTurn(std::uint64_t ticket) {
    LoadOrder& order = load_order();
    std::unique_lock guard(order.lock);
    order.turn.wait(guard, [&] { return order.now_serving == ticket; });
}

void TableReadThreadWork::EndTurn() {
    LoadOrder& order = load_order();
    {
        std::lock_guard guard(order.lock);
        ++order.now_serving;
    }
    // Each waiter wants a different number, so all are woken; waking just one could pick a load
    // whose turn has not come and leave the right one asleep.
    order.turn.notify_all();
}

TableReadThreadWork::~TableReadThreadWork() { Join(); }

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse) {
    if (!onParse) return;
    m_RequestFilePathQueue.push(CreateReadParams(std::move(onParse), tableName));
}

TableReadThreadWork::ReadParams TableReadThreadWork::CreateReadParams(DTableOnParse onParse,
                                                                      const std::string& tableName) {
    ReadParams params;
    params.tableInfo.parseRun = std::move(onParse);
    params.tableInfo.fileName = tableName;
    params.filePath = TableHelper::GetTableFilePath(tableName);
    return params;
}

void TableReadThreadWork::Start() {
    if (m_Thread.joinable()) return;  // one load per object
    FileMgr::S()->InitStreamingAssetPath();
    m_FinishedCount.store(0, std::memory_order_relaxed);
    m_IsDone.store(false, std::memory_order_relaxed);
    m_ReadMaxCount.store(static_cast<int>(m_RequestFilePathQueue.size()), std::memory_order_relaxed);
    // Taken on the calling thread, before the worker exists, so the order follows the Start calls
    // and not how threads get scheduled.
    m_Ticket = TakeTicket();
    engine::worker_jobs::begin();  // ends with Work()
    try {
        m_Thread = std::thread([this] { Work(); });
    } catch (const std::exception& failure) {
        // The ticket must still be served, or every later load would wait forever.
        Log::e("Table load thread could not start ({0}); loading on this thread", failure.what());
        Work();
    }
}

void TableReadThreadWork::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

void TableReadThreadWork::Work() {
    WaitForTurn(m_Ticket);
    while (!m_RequestFilePathQueue.empty()) {
        ReadParams params = std::move(m_RequestFilePathQueue.front());
        m_RequestFilePathQueue.pop();
        // A table whose parse entry fails still counts; one whose file read throws does not, so
        // the count may end below the maximum.
        if (ParseTable(params)) m_FinishedCount.fetch_add(1, std::memory_order_relaxed);
    }
    EndTurn();
    m_IsDone.store(true, std::memory_order_release);
    engine::worker_jobs::end();
}

// Must not be called from inside a parse entry: the new ticket would wait for the turn that the
// entry's own load still holds.
void TableReadThreadWork::ReadSync(const DTableOnParse& onParse, const std::string& fileName) {
    if (!onParse) return;
    std::uint64_t ticket = TakeTicket();
    WaitForTurn(ticket);
    ReadParams params = CreateReadParams(onParse, fileName);
    (void)ParseTable(params);
    EndTurn();
}

bool TableReadThreadWork::ParseTable(ReadParams& params) {
    try {
        params.fileData = FileMgr::S()->ReadSync(params.filePath);
    } catch (const std::exception& failure) {
        Log::e("{0}: {1}", params.filePath, failure.what());
        return false;
    } catch (...) {
        Log::e("{0}: the file could not be read", params.filePath);
        return false;
    }
    ReadTable(params.tableInfo, params.fileData ? &*params.fileData : nullptr);
    params.fileData.reset();  // the rows hold their own copies
    return true;
}

// Exceptions become failures here because one that left the worker's function would end the
// process.
void TableReadThreadWork::ReadTable(const TableInfo& info, const TableBytes* data) {
    TableParseResult result;
    try {
        result = info.parseRun(data);
    } catch (const std::exception& failure) {
        result = TableParseResult::Failure(failure.what());
    } catch (...) {
        result = TableParseResult::Failure("unknown failure");
    }
    if (!result.ok) {
        Log::e("Parse table error TD" + info.fileName);
        Log::e("{0}: {1}", TableHelper::GetTableFilePath(info.fileName), result.error);
    }
}

}  // namespace Morvik
