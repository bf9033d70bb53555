#pragma once
// The start-up's part of the credit tables: the eleven entries it adds to
// the preload list, and the server-id indexes it builds once every table
// has been read. The composition root fills the UI layer's door to the
// texts with the view below; the account's task records read the task rows.
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/tables/TDTableMetaData.h"
#include "framework/ui/ports/CreditLanguageRows.h"

namespace Morvik {

// A row of the credit achievement or daily-task table, as the account's task
// records bind their recorders to it.
struct CreditTaskRow {
    std::string id;
    std::string missionId;  // the server mission whose completion completes the row
    int goal = 0;
    int reward = 0;        // hundredths of a yuan, shown until the server reports one
    std::string title;     // a key of the credit language table
    std::string taskType;  // a CreditTaskType member name
};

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
    // The rows as loaded; none before the tables are read.
    static std::vector<CreditTaskRow> AchievementRows();
    static std::vector<CreditTaskRow> DailyTaskRows();
};

}  // namespace Morvik
