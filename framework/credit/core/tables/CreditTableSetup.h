#pragma once
// The start-up's part of the credit tables: the eleven entries it adds to
// the preload list, and the server-id indexes it builds once every table
// has been read. The composition root fills the lower layers' doors to the
// text and task rows with the views below.
#include <memory>
#include <vector>

#include "framework/credit/core/ports/CreditTaskTablePort.h"
#include "framework/resources/tables/TDTableMetaData.h"
#include "framework/ui/ports/CreditLanguageRows.h"

namespace Morvik {

class CreditTableSetup {
public:
    // Appends achievement, const, wheel, task, sign, draw item, jackpot task,
    // prize, the language entry of the current language, work and coupon.
    static void CombineMetaData(std::vector<TDTableMetaData>& preload);
    // Constants, achievements, tasks, jackpot tasks, draw items, work.
    static void OnTableLoaded();
    // Forgets the rows and the indexes (tests).
    static void Clear();

    static std::shared_ptr<ICreditLanguageRows> LanguageRows();
    static std::shared_ptr<ICreditTaskTables> TaskRows();
};

}  // namespace Morvik
