#pragma once
// One stored packet of the daily-welfare ladder, as the last progress answer
// gave it (the same nine fields as the level ladder's packets). The welfare
// save file holds these; the welfare ladder manager reads them.
#include <string>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

namespace Morvik {

class WelfareWithdrawRecord : public DataDirtyHandler {
public:
    int seq = 0;
    std::string id;
    std::string name;
    std::string withdraw_type;
    int precondition = 0;
    int target_degree = 0;
    std::string detail;  // a JSON object; its targetSum is the pieces that fill the packet
    double percent = 0;
    int withdraw_status = 0;

    // targetSum of the detail; 0 when the detail is not such an object.
    int GetTargetSum() const;
    void SetPercent(double val);

    static const FieldTable<WelfareWithdrawRecord>& Fields();
};

}  // namespace Morvik
