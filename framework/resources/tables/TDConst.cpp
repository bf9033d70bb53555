/*
 * Looks up a const row by enumeration value; a position inside the index may still hold null.
 */
#include "framework/resources/tables/TDConst.h"

namespace Morvik {

std::shared_ptr<TDConst> TDConstTable::GetData(long long index) {
    if (index < 0 || index >= static_cast<long long>(m_DataArray.size())) {
        Log::e("Can't find key {0} in TDConst", index);
        return nullptr;
    }
    return m_DataArray[static_cast<std::size_t>(index)];
}

}  // namespace Morvik
