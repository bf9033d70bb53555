#include "framework/guide/tables/TDGuide.h"

#include <algorithm>

namespace Morvik {
namespace {

bool HasColumn(const TableBytes* fileData, std::string_view column) {
    if (!fileData) return false;
    DataStreamReader reader(fileData);
    const auto& names = reader.GetSchemeName();
    return std::find(names.begin(), names.end(), column) != names.end();
}

}  // namespace

TableParseResult TDGuideTable::Parse(const TableBytes* fileData) {
    TableParseResult result = TDTable::Parse(fileData);
    const bool hasCommon = HasColumn(fileData, "CommonParam");
    for (const RowPtr& row : dataList()) row->m_HasCommonParam = hasCommon;
    return result;
}

TDGuideTable::RowPtr TDGuideTable::GetData(int id) {
    if (RowPtr row = FindData(id)) return row;
    Log::e("Can't find key {0} in TDGuide", id);
    return nullptr;
}

TableParseResult TDGuideStepTable::Parse(const TableBytes* fileData) {
    TableParseResult result = TDTable::Parse(fileData);
    const bool hasCommon = HasColumn(fileData, "CommonParam");
    for (const RowPtr& row : dataList()) row->m_HasCommonParam = hasCommon;
    return result;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetData(int id) {
    if (RowPtr row = FindData(id)) return row;
    Log::e("Can't find key {0} in TDGuideStep", id);
    return nullptr;
}

std::vector<TDGuideStepTable::RowPtr> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    std::vector<RowPtr> steps;
    for (const RowPtr& row : dataList())
        if (row->guideID() == guideID) steps.push_back(row);
    return steps;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    for (const RowPtr& row : dataList())
        if (row->guideID() == guideID) return row;
    return nullptr;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideLastStep(int guideID) {
    const std::vector<RowPtr>& rows = dataList();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->guideID() == guideID) return *it;
    return nullptr;
}

}  // namespace Morvik
