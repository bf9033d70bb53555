/*
 * Registers the credit tables for preloading, builds their lookup indexes after loading, and hands
 * their data to other layers in forms that hide the table classes. CombineMetaData comes first,
 * OnTableLoaded once the rows are parsed, and the row readers after that. The data lives in the
 * static table classes, so nothing here holds state.
 */
#include "framework/credit/core/tables/CreditTableSetup.h"

#include <string>

#include "framework/core/helpers/Helper.h"
#include "framework/credit/core/tables/CreditTables.h"

namespace Morvik {
namespace {

// Keeps no rows of its own: each lookup goes to the language table, so a view made before loading
// sees the rows once they are there. Unlike TDCreditLanguageTable::Get, a missing key gives
// nullopt, not the key.
class LanguageRowsView final : public ICreditLanguageRows {
public:
    std::optional<std::string> Row(std::string_view key) override {
        if (auto row = TDCreditLanguageTable::FindData(key)) return row->value();
        return std::nullopt;
    }
};

// These overloads let one template read both tables: achievements keep the task type in typeId,
// daily tasks in handler.
const std::string& TaskTypeOf(const TDCreditAchievement& row) { return row.typeId(); }
const std::string& TaskTypeOf(const TDCreditTask& row) { return row.handler(); }

template <typename Table>
std::vector<CreditTaskRow> TaskRowsOf() {
    std::vector<CreditTaskRow> rows;
    // The braces fill CreditTaskRow by position, so their order must follow its fields; swapping
    // two text values would still compile.
    for (const auto& row : Table::dataList())
        rows.push_back({std::to_string(row->id()), row->serverId(), Helper::String2Int(row->questGoal()), row->ptNum(),
                        row->title(), TaskTypeOf(*row)});
    return rows;
}

}  // namespace

void CreditTableSetup::CombineMetaData(std::vector<TDTableMetaData>& preload) {
    preload.push_back(TDCreditAchievementTable::metaData());
    preload.push_back(TDCreditConstTable::metaData());
    preload.push_back(TDCreditWheelTable::metaData());
    preload.push_back(TDCreditTaskTable::metaData());
    preload.push_back(TDCreditSignTable::metaData());
    preload.push_back(TDCreditDrawItemTable::metaData());
    preload.push_back(TDCreditJPTaskTable::metaData());
    preload.push_back(TDCreditPrizeTable::metaData());
    preload.push_back(TDCreditLanguageTable::GetLanguageMetaData());
    preload.push_back(TDCreditWorkTable::metaData());
    preload.push_back(TDCreditCouponTable::metaData());
}

void CreditTableSetup::OnTableLoaded() {
    TDCreditConstTable::InitConst();
    TDCreditAchievementTable::InitAchievementServerDict();
    TDCreditTaskTable::InitTaskServerDict();
    TDCreditJPTaskTable::InitAchievementServerDict();
    TDCreditDrawItemTable::InitServerDict();
    TDCreditWorkTable::InitAchievementServerDict();
}

void CreditTableSetup::Clear() {
    TDCreditConstTable::Clear();
    TDCreditAchievementTable::Clear();
    TDCreditWheelTable::Clear();
    TDCreditTaskTable::Clear();
    TDCreditSignTable::Clear();
    TDCreditDrawItemTable::Clear();
    TDCreditJPTaskTable::Clear();
    TDCreditPrizeTable::Clear();
    TDCreditLanguageTable::Clear();
    TDCreditWorkTable::Clear();
    TDCreditCouponTable::Clear();
    // The indexes hold row pointers or copied values, and filling them never replaces a key. Left
    // uncleared, they would go on serving the old data after the next load.
    TDCreditConstTable::ClearIndex();
    TDCreditAchievementTable::ClearIndex();
    TDCreditTaskTable::ClearIndex();
    TDCreditJPTaskTable::ClearIndex();
    TDCreditDrawItemTable::ClearIndex();
    TDCreditWorkTable::ClearIndex();
}

std::shared_ptr<ICreditLanguageRows> CreditTableSetup::LanguageRows() { return std::make_shared<LanguageRowsView>(); }
std::vector<CreditTaskRow> CreditTableSetup::AchievementRows() { return TaskRowsOf<TDCreditAchievementTable>(); }
std::vector<CreditTaskRow> CreditTableSetup::DailyTaskRows() { return TaskRowsOf<TDCreditTaskTable>(); }

}  // namespace Morvik
