/*
 * Reads the fill target out of a welfare packet's JSON detail, marks changed progress for saving,
 * and lists the fields by their stored names.
 */
#include "framework/credit/rewards/ladder/WelfareWithdrawRecord.h"

#include <nlohmann/json.hpp>

namespace Morvik {

int WelfareWithdrawRecord::GetTargetSum() const {
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(detail, nullptr, false);
    if (!json.is_object()) return 0;
    const auto it = json.find("targetSum");
    // Only a whole number counts: {"targetSum": 30} gives 30, while "30" in quotes or 30.5 gives
    // 0.
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void WelfareWithdrawRecord::SetPercent(double val) {
    // Assigning percent directly would skip the dirty mark, so changes that must be saved go
    // through here.
    percent = val;
    SetDataDirty();
}

const FieldTable<WelfareWithdrawRecord>& WelfareWithdrawRecord::Fields() {
    using T = WelfareWithdrawRecord;
    // The table is built once, on the first call, and shared by reference. The strings are the
    // stored names, so renaming one changes how saved data is matched.
    static const FieldTable<T> table{
        {"seq", &T::seq},
        {"id", &T::id},
        {"name", &T::name},
        {"withdraw_type", &T::withdraw_type},
        {"precondition", &T::precondition},
        {"target_degree", &T::target_degree},
        {"detail", &T::detail},
        {"percent", &T::percent},
        {"withdraw_status", &T::withdraw_status},
    };
    return table;
}

}  // namespace Morvik
