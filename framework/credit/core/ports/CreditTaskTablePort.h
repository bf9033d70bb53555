#pragma once
// The rows of the credit achievement and daily-task tables, as the account's
// task records bind their recorders to them. The tables live above the
// account; the composition root fills the slot once they load. While it is
// empty the records keep the recorders they saved and add none.
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

struct CreditTaskRow {
    std::string id;
    std::string missionId;  // the server mission whose completion completes the row
    int goal = 0;
    int reward = 0;        // hundredths of a yuan, shown until the server reports one
    std::string title;     // a key of the credit language table
    std::string taskType;  // a CreditTaskType member name
};

class ICreditTaskTables {
public:
    virtual ~ICreditTaskTables() = default;
    virtual std::vector<CreditTaskRow> AchievementRows() const = 0;
    virtual std::vector<CreditTaskRow> DailyTaskRows() const = 0;
};

using CreditTaskTablesSlot = ServiceSlot<ICreditTaskTables>;

}  // namespace Morvik
