#pragma once
// The ladder record filled from a fetched progress list: the stored packets
// are replaced by the list's, in seq order (the first of two items with one
// id wins); an empty or missing list keeps the stored packets.
#include <optional>
#include <vector>

#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

using CreditLadderItems = std::vector<CreditHttpPortData::Get_Ladder_Packet_Progress::DataItem>;

CreditLadderProgressRecord LadderRecordOf(const CreditHttpPortData::Get_Ladder_Packet_Progress::DataItem& item);
// True when the record's packets were replaced.
bool CacheLadderProgress(CreditLadderData& ladder, const std::optional<CreditLadderItems>& items);

}  // namespace Morvik
