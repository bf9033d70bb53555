/*
 * Binds the columns of the credit tables to row members and implements the lookups that go beyond
 * a row's own id. The constants and the server-id indexes are filled by explicit Init calls after
 * loading, while the jackpot lists and a draw item's shot times are worked out on first use and
 * then kept. Texts take another path: the language table picks its file when its metadata is
 * requested, and its getters read the rows directly. All the indexes are function-local statics
 * shared by every caller, and each ClearIndex empties those of its table.
 */
#include "framework/credit/core/tables/CreditTables.h"

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/ui/localisation/I18Mgr.h"

namespace Morvik {
namespace {

// Adds the rows of a table to an index by a text column; a key already there stays.
template <typename Table, typename Getter>
void AddToIndex(std::map<std::string, typename Table::RowPtr, std::less<>>& index, Getter getter) {
    // If two rows share a server id, the one that comes first in dataList() wins: with ids 5 and 9
    // both on "m1", looking up "m1" gives row 5. Rows with an empty column all compete for the key
    // "", so just one of them is indexed. Running this twice changes nothing for keys already
    // present.
    for (const typename Table::RowPtr& row : Table::dataList()) index.try_emplace(std::invoke(getter, *row), row);
}

// Gives null for an unknown key and, unlike operator[], adds nothing to the map. The transparent
// std::less<> lets the search take a string_view without building a std::string; with plain
// std::less<std::string> the call would not compile.
template <typename RowPtr>
RowPtr Find(const std::map<std::string, RowPtr, std::less<>>& index, std::string_view key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

// Each Columns() pairs a column name with the member that stores it, in a list built on the first
// call and shared after that. A new column needs both a member and an entry here; a member without
// an entry keeps its default.
const TableColumns<TDCreditConst>& TDCreditConst::Columns() {
    static const TableColumns<TDCreditConst> columns{
        {"Id", &TDCreditConst::m_Id}, {"Key", &TDCreditConst::m_Key}, {"Value", &TDCreditConst::m_Value}};
    return columns;
}

const TableColumns<TDCreditAchievement>& TDCreditAchievement::Columns() {
    static const TableColumns<TDCreditAchievement> columns{
        {"Id", &TDCreditAchievement::m_Id},
        {"ServerId", &TDCreditAchievement::m_ServerId},
        {"Title", &TDCreditAchievement::m_Title},
        {"Des", &TDCreditAchievement::m_Des},
        {"TypeId", &TDCreditAchievement::m_TypeId},
        {"QuestGoal", &TDCreditAchievement::m_QuestGoal},
        {"Difficulty", &TDCreditAchievement::m_Difficulty},
        {"PtNum", &TDCreditAchievement::m_PtNum},
    };
    return columns;
}

const TableColumns<TDCreditTask>& TDCreditTask::Columns() {
    static const TableColumns<TDCreditTask> columns{
        {"Id", &TDCreditTask::m_Id},
        {"ServerId", &TDCreditTask::m_ServerId},
        {"Title", &TDCreditTask::m_Title},
        {"Des", &TDCreditTask::m_Des},
        {"Handler", &TDCreditTask::m_Handler},
        {"NeedNew", &TDCreditTask::m_NeedNew},
        {"QuestGoal", &TDCreditTask::m_QuestGoal},
        {"CanDouble", &TDCreditTask::m_CanDouble},
        {"PtNum", &TDCreditTask::m_PtNum},
    };
    return columns;
}

const TableColumns<TDCreditJPTask>& TDCreditJPTask::Columns() {
    static const TableColumns<TDCreditJPTask> columns{
        {"Id", &TDCreditJPTask::m_Id},
        {"Order", &TDCreditJPTask::m_Order},
        {"ServerId", &TDCreditJPTask::m_ServerId},
        {"Title", &TDCreditJPTask::m_Title},
        {"Des", &TDCreditJPTask::m_Des},
        {"LimitType", &TDCreditJPTask::m_LimitType},
        {"LimitValue", &TDCreditJPTask::m_LimitValue},
        {"NeedNew", &TDCreditJPTask::m_NeedNew},
        {"QuestGoal", &TDCreditJPTask::m_QuestGoal},
        {"CanDouble", &TDCreditJPTask::m_CanDouble},
        {"PtNum", &TDCreditJPTask::m_PtNum},
        {"Handler", &TDCreditJPTask::m_Handler},
        {"Data", &TDCreditJPTask::m_Data},
    };
    return columns;
}

// ShotTime is bound as raw text. The parsed list has no entry because GetShotTimeList derives it
// from that text.
const TableColumns<TDCreditDrawItem>& TDCreditDrawItem::Columns() {
    static const TableColumns<TDCreditDrawItem> columns{
        {"Id", &TDCreditDrawItem::m_Id},
        {"PortId", &TDCreditDrawItem::m_PortId},
        {"Des", &TDCreditDrawItem::m_Des},
        {"Type", &TDCreditDrawItem::m_Type},
        {"RwdIcon", &TDCreditDrawItem::m_RwdIcon},
        {"Amount", &TDCreditDrawItem::m_Amount},
        {"CanDouble", &TDCreditDrawItem::m_CanDouble},
        {"Weight", &TDCreditDrawItem::m_Weight},
        {"MaxAmount", &TDCreditDrawItem::m_MaxAmount},
        {"ShotTime", &TDCreditDrawItem::m_ShotTime},
    };
    return columns;
}

const TableColumns<TDCreditWork>& TDCreditWork::Columns() {
    static const TableColumns<TDCreditWork> columns{
        {"Id", &TDCreditWork::m_Id},
        {"ServerId", &TDCreditWork::m_ServerId},
        {"Title", &TDCreditWork::m_Title},
        {"Des", &TDCreditWork::m_Des},
        {"Handler", &TDCreditWork::m_Handler},
        {"RewardType", &TDCreditWork::m_RewardType},
        {"WorkTime", &TDCreditWork::m_WorkTime},
        {"CanDouble", &TDCreditWork::m_CanDouble},
        {"PtNum", &TDCreditWork::m_PtNum},
        {"Icon", &TDCreditWork::m_Icon},
    };
    return columns;
}

const TableColumns<TDCreditPrize>& TDCreditPrize::Columns() {
    static const TableColumns<TDCreditPrize> columns{
        {"Id", &TDCreditPrize::m_Id}, {"ServerId", &TDCreditPrize::m_ServerId}, {"Title", &TDCreditPrize::m_Title}};
    return columns;
}

const TableColumns<TDCreditWheel>& TDCreditWheel::Columns() {
    static const TableColumns<TDCreditWheel> columns{
        {"Id", &TDCreditWheel::m_Id},
        {"Tips", &TDCreditWheel::m_Tips},
        {"Type", &TDCreditWheel::m_Type},
        {"DesIcon", &TDCreditWheel::m_DesIcon},
        {"HandlerName", &TDCreditWheel::m_HandlerName},
        {"Amount", &TDCreditWheel::m_Amount},
        {"Weight", &TDCreditWheel::m_Weight},
        {"CheckMethod", &TDCreditWheel::m_CheckMethod},
        {"WheelCount", &TDCreditWheel::m_WheelCount},
        {"RewardCount", &TDCreditWheel::m_RewardCount},
    };
    return columns;
}

const TableColumns<TDCreditCoupon>& TDCreditCoupon::Columns() {
    static const TableColumns<TDCreditCoupon> columns{
        {"Id", &TDCreditCoupon::m_Id},
        {"ServerId", &TDCreditCoupon::m_ServerId},
        {"MissionNum", &TDCreditCoupon::m_MissionNum},
        {"Money", &TDCreditCoupon::m_Money},
        {"Type", &TDCreditCoupon::m_Type},
        {"Open", &TDCreditCoupon::m_Open},
    };
    return columns;
}

const TableColumns<TDCreditSign>& TDCreditSign::Columns() {
    static const TableColumns<TDCreditSign> columns{{"Id", &TDCreditSign::m_Id},
                                                    {"CoinsCount", &TDCreditSign::m_CoinsCount}};
    return columns;
}

const TableColumns<TDCreditLanguage>& TDCreditLanguage::Columns() {
    static const TableColumns<TDCreditLanguage> columns{{"Id", &TDCreditLanguage::m_Id},
                                                        {"Value", &TDCreditLanguage::m_Value}};
    return columns;
}

const TableColumns<TDCreditLanguageZh>& TDCreditLanguageZh::Columns() {
    static const TableColumns<TDCreditLanguageZh> columns{{"Id", &TDCreditLanguageZh::m_Id},
                                                          {"Value", &TDCreditLanguageZh::m_Value}};
    return columns;
}

// The map is created on first use, so it does not depend on the order in which static objects of
// different source files are initialised. The other index accessors below work the same way.
std::map<std::string, std::string, std::less<>>& TDCreditConstTable::m_CreditConsts() {
    static std::map<std::string, std::string, std::less<>> consts;
    return consts;
}

// The table itself is keyed by the numeric id, so this second map is what makes lookup by name
// possible. It copies names and values, which means the constants stay readable after the rows are
// cleared, until ClearIndex runs. Before this call every name counts as absent.
void TDCreditConstTable::InitConst() {
    for (const RowPtr& row : dataList()) m_CreditConsts().try_emplace(row->key(), row->value());
}

std::optional<std::string> TDCreditConstTable::GetKeyStr(std::string_view key) {
    auto it = m_CreditConsts().find(key);
    if (it == m_CreditConsts().end()) return std::nullopt;
    return it->second;
}

// A stored "0" and a missing constant give the same result; a caller that must tell them apart
// needs GetKeyStr.
int TDCreditConstTable::GetKeyInt(std::string_view key) {
    std::optional<std::string> value = GetKeyStr(key);
    return value ? Helper::String2Int(*value) : 0;
}

bool TDCreditConstTable::GetKeyBool(std::string_view key) {
    std::optional<std::string> value = GetKeyStr(key);
    int number = 0;
    // The checks run left to right, so the value is parsed only when it exists. "2" gives true,
    // while "0", "-1" and the word "true" all give false, the last because it is not an integer.
    return value && Helper::TryParseInt(*value, number) && number > 0;
}

void TDCreditConstTable::ClearIndex() { m_CreditConsts().clear(); }

// server-id indexes

std::map<std::string, TDCreditAchievementTable::RowPtr, std::less<>>&
TDCreditAchievementTable::m_DictServerAchievements() {
    static std::map<std::string, RowPtr, std::less<>> index;
    return index;
}
void TDCreditAchievementTable::InitAchievementServerDict() {
    AddToIndex<TDCreditAchievementTable>(m_DictServerAchievements(), &TDCreditAchievement::serverId);
}
// Depends on InitAchievementServerDict having run: until then the index is empty and every server
// id gives null, even if the rows are loaded. The same holds for the lookups of the task, work,
// draw-item and jackpot tables.
TDCreditAchievementTable::RowPtr TDCreditAchievementTable::GetAchievementConf(std::string_view serverId) {
    return Find(m_DictServerAchievements(), serverId);
}
void TDCreditAchievementTable::ClearIndex() { m_DictServerAchievements().clear(); }

std::map<std::string, TDCreditTaskTable::RowPtr, std::less<>>& TDCreditTaskTable::m_DictServerTasks() {
    static std::map<std::string, RowPtr, std::less<>> index;
    return index;
}
void TDCreditTaskTable::InitTaskServerDict() {
    AddToIndex<TDCreditTaskTable>(m_DictServerTasks(), &TDCreditTask::serverId);
}
TDCreditTaskTable::RowPtr TDCreditTaskTable::GetTaskConf(std::string_view serverId) {
    return Find(m_DictServerTasks(), serverId);
}
void TDCreditTaskTable::ClearIndex() { m_DictServerTasks().clear(); }

std::map<std::string, TDCreditWorkTable::RowPtr, std::less<>>& TDCreditWorkTable::m_DictServerWork() {
    static std::map<std::string, RowPtr, std::less<>> index;
    return index;
}
// Despite the method's name, the rows indexed here are work rows, found again through GetWorkConf.
void TDCreditWorkTable::InitAchievementServerDict() {
    AddToIndex<TDCreditWorkTable>(m_DictServerWork(), &TDCreditWork::serverId);
}
TDCreditWorkTable::RowPtr TDCreditWorkTable::GetWorkConf(std::string_view serverId) {
    return Find(m_DictServerWork(), serverId);
}
void TDCreditWorkTable::ClearIndex() { m_DictServerWork().clear(); }

std::map<std::string, TDCreditDrawItemTable::RowPtr, std::less<>>& TDCreditDrawItemTable::m_DictServerDrawItem() {
    static std::map<std::string, RowPtr, std::less<>> index;
    return index;
}
// Draw items have no server id column; portId takes its place as the key, so GetAchievementConf of
// this table expects a port id.
void TDCreditDrawItemTable::InitServerDict() {
    AddToIndex<TDCreditDrawItemTable>(m_DictServerDrawItem(), &TDCreditDrawItem::portId);
}
TDCreditDrawItemTable::RowPtr TDCreditDrawItemTable::GetAchievementConf(std::string_view portId) {
    return Find(m_DictServerDrawItem(), portId);
}
void TDCreditDrawItemTable::ClearIndex() { m_DictServerDrawItem().clear(); }

const std::vector<int>& TDCreditDrawItem::GetShotTimeList() const {
    // The optional separates "not parsed yet" from "parsed and empty", so an empty result is not
    // parsed again. For "3|5|x" the list is 3, 5, 0. Once it is built, a later change to
    // m_ShotTime has no effect on it. The returned reference points into the row and is valid only
    // as long as the row is.
    if (!m_ShotTimeList) m_ShotTimeList = Helper::String2ListInt(m_ShotTime, "|");
    return *m_ShotTimeList;
}

// jackpot tasks

std::map<std::string, TDCreditJPTaskTable::RowPtr, std::less<>>& TDCreditJPTaskTable::m_DictServerJPTask() {
    static std::map<std::string, RowPtr, std::less<>> index;
    return index;
}
std::map<int, std::vector<TDCreditJPTaskTable::RowPtr>>& TDCreditJPTaskTable::m_DicJPTask() {
    static std::map<int, std::vector<RowPtr>> lists;
    return lists;
}
std::vector<TDCreditJPTaskTable::RowPtr>& TDCreditJPTaskTable::m_LstJPTask() {
    static std::vector<RowPtr> list;
    return list;
}

void TDCreditJPTaskTable::InitAchievementServerDict() {
    AddToIndex<TDCreditJPTaskTable>(m_DictServerJPTask(), &TDCreditJPTask::serverId);
}
TDCreditJPTaskTable::RowPtr TDCreditJPTaskTable::GetAchievementConf(std::string_view serverId) {
    return Find(m_DictServerJPTask(), serverId);
}

const std::vector<TDCreditJPTaskTable::RowPtr>& TDCreditJPTaskTable::GetJpTasksByType(int type) {
    // try_emplace inserts an empty list and reports added only the first time a type is asked for,
    // so the table is scanned once per type, even for a type with no rows. Call it after loading:
    // a list built from an empty table stays empty until ClearIndex. Adding other types does not
    // move existing map entries, so references returned earlier stay valid.
    auto [it, added] = m_DicJPTask().try_emplace(type);
    if (added)
        for (const RowPtr& row : dataList())
            if (row->limitType() == type) it->second.push_back(row);
    return it->second;
}

TDCreditJPTaskTable::RowPtr TDCreditJPTaskTable::GetJPTaskShowByLevel(int level) {
    // Scans the table on each call without keeping a result. The level must match exactly: with
    // rows for levels 3 and 5, level 4 gives null, not the row for 3.
    for (const RowPtr& row : dataList())
        if (row->limitType() == 0 && row->limitValue() == level) return row;
    return nullptr;
}

const std::vector<TDCreditJPTaskTable::RowPtr>& TDCreditJPTaskTable::GetGlobalJpTask() {
    // With limit types 0, 2, 0, 3 in the table, the list holds the second and fourth rows.
    // Emptiness is the sign that it still has to be built, so a call made before loading does no
    // lasting harm, unlike in GetJpTasksByType, where the first answer is kept.
    std::vector<RowPtr>& list = m_LstJPTask();
    if (list.empty())
        for (const RowPtr& row : dataList())
            if (row->limitType() != 0) list.push_back(row);
    return list;
}

// All three structures hold pointers to the same rows, so they have to be emptied together. This
// also ends the use of lists handed out earlier: references from GetJpTasksByType dangle, and the
// one from GetGlobalJpTask sees an empty list.
void TDCreditJPTaskTable::ClearIndex() {
    m_DictServerJPTask().clear();
    m_DicJPTask().clear();
    m_LstJPTask().clear();
}

std::string TDCreditLanguageTable::Get(std::string_view key) {
    // An invalid key stops here, before the lookup, so it gives an empty text without the warning
    // that an unknown key causes.
    if (!Helper::IsConfigStringValid(key)) return "";
    if (RowPtr row = FindData(key)) return row->value();
    Log::w("Can't find key {0} in TDLanguage", key);
    return std::string(key);
}

std::string TDCreditLanguageTable::GetFormat(std::string_view key, const std::vector<FormatArg>* args) {
    std::string text = Get(key);
    // Null args means the text is returned as it stands, with any placeholders still in it; a
    // non-null but empty list still goes through FormatText. An unknown key is formatted too,
    // since Get returns the key as the text.
    return args ? FormatText(text, *args) : text;
}

std::string TDCreditLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return std::string(rawName) + "_" + std::string(key);
}

TDTableMetaData TDCreditLanguageTable::GetLanguageMetaData() {
    // The language is read when this runs, so the language prefix must be set before the preload
    // list is put together; a later change of language does not alter an entry already made. For
    // the prefix "zh" the file looked for is config/creditLanguage_zh.txt.
    const std::string name = FormatTableName(FILE_NAME, I18Mgr::S()->langugePrefix());
    if (FileMgr::S()->FileExists("config/" + name + ".txt"))
        return TDTableMetaData([](const TableBytes* data) { return Parse(data); }, name);
    return metaData();
}

void TDCreditLanguageTable::DumpAllKey() {
    const std::vector<RowPtr>& rows = dataList();
    // Walks the rows with reverse iterators and writes one info line per key.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) Log::i("{0}", (*it)->id());
}

}  // namespace Morvik
