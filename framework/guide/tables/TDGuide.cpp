/*
 * Loads the guide and guide step tables and answers lookups on their rows. Both Parse methods
 * share one template, which runs the table's own parse and then marks the rows with whether the
 * file had a CommonParam column. Lookups by id log a missing row, while lookups by guide scan the
 * rows in file order and report nothing.
 */
#include "framework/guide/tables/TDGuide.h"

#include <algorithm>

namespace Morvik {
namespace {

bool HasColumn(const TableBytes* fileData, std::string_view column) {
    if (!fileData) return false;
    // Looks at the column names alone, so a column whose cells are all empty still counts as
    // present.
    DataStreamReader reader(fileData);
    const auto& names = reader.GetSchemeName();
    return std::find(names.begin(), names.end(), column) != names.end();
}

// The table's own parse, then every row learns whether the file had common parameters.
template <typename Table>
TableParseResult ParseMarkingCommonColumn(const TableBytes* fileData) {
    TableParseResult result = Table::TDTable::Parse(fileData);
    const bool hasCommon = HasColumn(fileData, "CommonParam");
    // Must follow the parse, which fills the list. The flag starts as true in a new row, so a
    // table without the column needs this pass to turn it off.
    for (const auto& row : Table::dataList()) row->set_hasCommonParam(hasCommon);
    return result;
}

// A missing guide or step is an error: the tables lost a row the engine was told about.
template <typename Table>
typename Table::RowPtr GetOrLog(int id, std::string_view rowName) {
    if (typename Table::RowPtr row = Table::FindData(id)) return row;
    Log::e(std::string("Can't find key {0} in ").append(rowName), id);
    return nullptr;
}

}  // namespace

TableParseResult TDGuideTable::Parse(const TableBytes* fileData) {
    return ParseMarkingCommonColumn<TDGuideTable>(fileData);
}

TDGuideTable::RowPtr TDGuideTable::GetData(int id) { return GetOrLog<TDGuideTable>(id, TDGuide::NAME); }

TableParseResult TDGuideStepTable::Parse(const TableBytes* fileData) {
    return ParseMarkingCommonColumn<TDGuideStepTable>(fileData);
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetData(int id) { return GetOrLog<TDGuideStepTable>(id, TDGuideStep::NAME); }

std::vector<TDGuideStepTable::RowPtr> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    std::vector<RowPtr> steps;
    for (const RowPtr& row : dataList())
        if (row->guideID() == guideID) steps.push_back(row);
    return steps;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    // Relies on file order, not on ids: with rows of guides 1, 1, 2 the first step of guide 2 is
    // the third row. Null when the guide has no steps.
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
