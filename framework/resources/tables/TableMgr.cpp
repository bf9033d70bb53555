/*
 * Turns lists of table descriptions into one background load and waits for it, either frame by
 * frame or by blocking. Each call owns its work object, whose destructor joins the worker, so
 * destroying a suspended routine still waits for the running load. Progress and the loading flag
 * are members that ReadAll alone updates here.
 */
#include "framework/resources/tables/TableMgr.h"

namespace Morvik {

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(const std::vector<TDTableMetaData>* tableArrayA,
                                                                   const std::vector<TDTableMetaData>* tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const auto* tables : {tableArrayA, tableArrayB}) {
        if (!tables) continue;
        for (const TDTableMetaData& table : *tables) work->AddJob(table.tableName(), table.onParse());
    }
    return work;
}

engine::Routine TableMgr::PreReadAll(Run<> onLoadFinish) {
    std::unique_ptr<TableReadThreadWork> work = CreateTableReadJobs(&TableConfig::preLoadTableArray, nullptr);
    work->Start();
    while (!work->IsDone()) co_await engine::NextFrame{};
    if (onLoadFinish) onLoadFinish();
    co_await engine::NextFrame{};
}

// The list is taken by value so that it lives in the routine's own frame across suspensions.
engine::Routine TableMgr::ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish) {
    m_IsLoading = true;
    std::unique_ptr<TableReadThreadWork> work = CreateTableReadJobs(&dataArray, nullptr);
    work->Start();
    while (!work->IsDone()) {
        int max = work->readMaxCount();
        // With 3 of 4 jobs finished this gives 0.75; an empty list gives 0 instead of dividing by
        // zero.
        m_TableReadProgress = max > 0 ? static_cast<float>(work->finishedCount()) / static_cast<float>(max) : 0.0f;
        co_await engine::NextFrame{};
    }
    m_IsLoading = false;
    if (onLoadFinish) onLoadFinish();
    co_await engine::NextFrame{};
}

void TableMgr::ReloadAll() {
    std::unique_ptr<TableReadThreadWork> work =
        CreateTableReadJobs(&TableConfig::preLoadTableArray, &TableConfig::delayLoadTableArray);
    work->Start();
    work->Join();
}

}  // namespace Morvik
