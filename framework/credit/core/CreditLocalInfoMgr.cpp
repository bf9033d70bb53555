#include "framework/credit/core/CreditLocalInfoMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditEventID.h"

namespace Morvik {

std::string CreditLocalInfoMgr::GetFormatServerCoin(int sum) {
    // Whole numbers of hundredths: no float rounding on the way.
    const std::int64_t value = sum;
    const std::int64_t magnitude = value < 0 ? -value : value;
    const std::string whole = std::to_string(magnitude / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const int cents = static_cast<int>(magnitude % 100);
    std::string text = value < 0 ? "-" : "";
    text += grouped;
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

void CreditLocalInfoMgr::SetPtCount(int count) {
    m_Data.ServerCoin = std::max(0, count);
    EventSystem::S()->Send(CreditEventID::OnCreditPtUpdate);
}

}  // namespace Morvik
