#include "framework/credit/core/CreditLadderCache.h"

namespace Morvik {

CreditLadderProgressRecord LadderRecordOf(const CreditHttpPortData::Get_Ladder_Packet_Progress::DataItem& item) {
    CreditLadderProgressRecord record;
    record.seq = item.seq;
    record.id = item.id;
    record.name = item.name;
    record.withdraw_type = item.withdraw_type;
    record.precondition = item.precondition;
    record.target_degree = item.target_degree;
    record.detail = item.detail;
    record.percent = item.percent;
    record.withdraw_status = item.withdraw_status;
    return record;
}

bool CacheLadderProgress(CreditLadderData& ladder, const std::optional<CreditLadderItems>& items) {
    if (!items || items->empty()) return false;
    // The lookup is built from the saved list first, so clearing it clears what was loaded too.
    ladder.GetProgressMap();
    ladder.CleanRecords();
    for (const auto& item : *items) ladder.AddRecord(LadderRecordOf(item));
    ladder.SortProgress();
    return true;
}

}  // namespace Morvik
