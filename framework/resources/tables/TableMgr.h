#pragma once
// Loads lists of tables off the main thread. PreReadAll and ReadAll are
// routines that the caller's actor resumes once per frame: they start a
// worker (TableReadThreadWork) and then only check its done flag each frame,
// calling the finish callback on the main thread once it is set.
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/tables/TDTableMetaData.h"
#include "framework/resources/tables/TableReadThreadWork.h"

namespace Morvik {

class TableMgr : public TSingleton<TableMgr> {
public:
    // The tables of TableConfig::preLoadTableArray.
    engine::Routine PreReadAll(Run<> onLoadFinish);
    engine::Routine ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish);
    // The pre-load and delay-load tables, blocking the calling thread.
    void ReloadAll();

    float tableReadProgress() const { return m_TableReadProgress; }
    bool isLoading() const { return m_IsLoading; }

private:
    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const std::vector<TDTableMetaData>* tableArrayA,
                                                                    const std::vector<TDTableMetaData>* tableArrayB);

    float m_TableReadProgress = 0;
    bool m_IsLoading = false;
};

}  // namespace Morvik
