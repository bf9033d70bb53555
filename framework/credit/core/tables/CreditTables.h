/*
 * Declares the credit data as pairs of classes: a row class with the fields of one line, and a
 * static table class that names its file and the getter whose result is the key. Passing the row
 * class and that getter to TDTable gives each table its parsing, its row list and its lookup by
 * key. Tables that are also searched by another column add an Init method, a getter and ClearIndex
 * around a private map. Data therefore flows from file to rows to index, and a getter that uses an
 * index finds nothing until the Init step has run.
 */
#pragma once
// The credit layer's data tables: missions, achievements, jackpot tasks,
// draw items, prizes, the prize wheel, work for coins, coupons, sign-in
// coins, constants and texts. Each row class lists its columns once; each
// table keeps its rows by key, and the tables the reward features look up by
// server id keep a second index, built once all tables have loaded
// (CreditTableSetup). Those indexes only grow: a reload keeps what they hold.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"
#include "framework/resources/tables/TDTable.h"

namespace Morvik {

// A named setting whose value is kept as text. The type is decided by the reader, through
// GetKeyStr, GetKeyInt or GetKeyBool of the table, so one column can hold numbers, switches and
// strings alike.
class TDCreditConst : public TableRow<TDCreditConst> {
public:
    static constexpr std::string_view NAME = "TDCreditConst";
    int id() const { return m_Id; }
    const std::string& key() const { return m_Key; }
    const std::string& value() const { return m_Value; }
    static const TableColumns<TDCreditConst>& Columns();

    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
};

// Rows are keyed by the numeric id, but the code asks for constants by name, which is why the
// getters here read a separate map and not the rows. InitConst has to run before any of them.
class TDCreditConstTable : public TDTable<TDCreditConstTable, TDCreditConst, &TDCreditConst::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditConst";
    // The constants by name, first row of a name first.
    static void InitConst();
    // Returns a copy, so the result stays usable after ClearIndex. An absent name gives nullopt,
    // which keeps it apart from a constant whose value is empty.
    static std::optional<std::string> GetKeyStr(std::string_view key);
    // 0 when absent or not an integer.
    static int GetKeyInt(std::string_view key);
    // Present and an integer above 0.
    static bool GetKeyBool(std::string_view key);
    static void ClearIndex();

private:
    // Holds copied strings, not row pointers like the indexes of the other tables, so clearing the
    // rows alone does not make the constants disappear.
    static std::map<std::string, std::string, std::less<>>& m_CreditConsts();
};

// Achievement rows have the same role as daily-task rows for the account's task records:
// CreditTableSetup turns both into CreditTaskRow.
class TDCreditAchievement : public TableRow<TDCreditAchievement> {
public:
    static constexpr std::string_view NAME = "TDCreditAchievement";
    int id() const { return m_Id; }
    const std::string& serverId() const { return m_ServerId; }
    const std::string& title() const { return m_Title; }
    const std::string& des() const { return m_Des; }
    // Becomes CreditTaskRow::taskType, so it has to be the name of a CreditTaskType member.
    const std::string& typeId() const { return m_TypeId; }
    // Kept as text in the row and turned into a number only when CreditTableSetup builds the
    // CreditTaskRow goal.
    const std::string& questGoal() const { return m_QuestGoal; }
    int difficulty() const { return m_Difficulty; }
    // Passed on as the reward of a CreditTaskRow, in hundredths of a yuan: 150 stands for 1.50
    // yuan.
    int ptNum() const { return m_PtNum; }
    static const TableColumns<TDCreditAchievement>& Columns();

    int m_Id = 0;
    std::string m_ServerId, m_Title, m_Des, m_TypeId, m_QuestGoal;
    int m_Difficulty = 0;
    int m_PtNum = 0;
};

// Offers two ways to a row: by numeric id through the base class, as soon as the rows are loaded,
// and by server id through GetAchievementConf, once the index is built.
class TDCreditAchievementTable
    : public TDTable<TDCreditAchievementTable, TDCreditAchievement, &TDCreditAchievement::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditAchievement";
    static void InitAchievementServerDict();
    // Null, without a log, for an unknown server id.
    static RowPtr GetAchievementConf(std::string_view serverId);
    static void ClearIndex();

private:
    // Holds RowPtr values taken from the table's list, so a lookup by server id and one by id lead
    // to the same row object.
    static std::map<std::string, RowPtr, std::less<>>& m_DictServerAchievements();
};

// Differs from an achievement row mainly in where the task type is kept: here it is handler, and
// there is no typeId column.
class TDCreditTask : public TableRow<TDCreditTask> {
public:
    static constexpr std::string_view NAME = "TDCreditTask";
    int id() const { return m_Id; }
    const std::string& serverId() const { return m_ServerId; }
    const std::string& title() const { return m_Title; }
    const std::string& des() const { return m_Des; }
    // Supplies CreditTaskRow::taskType for daily tasks, as typeId does for achievements.
    const std::string& handler() const { return m_Handler; }
    int needNew() const { return m_NeedNew; }
    const std::string& questGoal() const { return m_QuestGoal; }
    int canDouble() const { return m_CanDouble; }
    int ptNum() const { return m_PtNum; }
    static const TableColumns<TDCreditTask>& Columns();

    int m_Id = 0;
    std::string m_ServerId, m_Title, m_Des, m_Handler;
    int m_NeedNew = 0;
    std::string m_QuestGoal;
    int m_CanDouble = 0;
    int m_PtNum = 0;
};

class TDCreditTaskTable : public TDTable<TDCreditTaskTable, TDCreditTask, &TDCreditTask::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditTask";
    static void InitTaskServerDict();
    // Null for an unknown server id, and for every id until InitTaskServerDict has filled the
    // index.
    static RowPtr GetTaskConf(std::string_view serverId);
    static void ClearIndex();

private:
    static std::map<std::string, RowPtr, std::less<>>& m_DictServerTasks();
};

// limitType decides how a jackpot task is found. A row with type 0 is reached through
// GetJPTaskShowByLevel, and a row with another type is part of GetGlobalJpTask; GetJpTasksByType
// serves both kinds.
class TDCreditJPTask : public TableRow<TDCreditJPTask> {
public:
    static constexpr std::string_view NAME = "TDCreditJPTask";
    int id() const { return m_Id; }
    int order() const { return m_Order; }
    const std::string& serverId() const { return m_ServerId; }
    const std::string& title() const { return m_Title; }
    const std::string& des() const { return m_Des; }
    // 0: shown for the level LimitValue; else a global task of that type.
    int limitType() const { return m_LimitType; }
    // Compared with the level only when limitType is 0. For the other types this table's lookups
    // do not read it.
    int limitValue() const { return m_LimitValue; }
    int needNew() const { return m_NeedNew; }
    const std::string& questGoal() const { return m_QuestGoal; }
    int canDouble() const { return m_CanDouble; }
    int ptNum() const { return m_PtNum; }
    const std::string& handler() const { return m_Handler; }
    const std::string& data() const { return m_Data; }
    static const TableColumns<TDCreditJPTask>& Columns();

    int m_Id = 0;
    int m_Order = 0;
    std::string m_ServerId, m_Title, m_Des;
    int m_LimitType = 0;
    int m_LimitValue = 0;
    int m_NeedNew = 0;
    std::string m_QuestGoal;
    int m_CanDouble = 0;
    int m_PtNum = 0;
    std::string m_Handler, m_Data;
};

// Keeps three views of the same rows: by server id, by limit type, and all rows whose type is not
// 0. Only the first is filled by the Init method; the other two are filled by the getters when
// first needed. All three are dropped by ClearIndex, which must go with clearing the rows, or the
// views would still lead to the old ones.
class TDCreditJPTaskTable : public TDTable<TDCreditJPTaskTable, TDCreditJPTask, &TDCreditJPTask::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditJPTask";
    static void InitAchievementServerDict();
    static RowPtr GetAchievementConf(std::string_view serverId);
    // The rows of a limit type in file order; kept from the first call for that type.
    static const std::vector<RowPtr>& GetJpTasksByType(int type);
    // The first row shown for the level, or null.
    static RowPtr GetJPTaskShowByLevel(int level);
    // The rows of a type other than 0; built again only while empty.
    static const std::vector<RowPtr>& GetGlobalJpTask();
    static void ClearIndex();

private:
    static std::map<std::string, RowPtr, std::less<>>& m_DictServerJPTask();
    // One list per limit type that has been asked for. An entry with an empty list means that the
    // type was looked up and had no rows.
    static std::map<int, std::vector<RowPtr>>& m_DicJPTask();
    // Filled by GetGlobalJpTask. There is no separate flag for "built", so an empty list is simply
    // built again on the next call.
    static std::vector<RowPtr>& m_LstJPTask();
};

// The row of this layer that computes something: shotTime gives the text from the file,
// GetShotTimeList the numbers in it.
class TDCreditDrawItem : public TableRow<TDCreditDrawItem> {
public:
    static constexpr std::string_view NAME = "TDCreditDrawItem";
    int id() const { return m_Id; }
    const std::string& portId() const { return m_PortId; }
    const std::string& des() const { return m_Des; }
    const std::string& type() const { return m_Type; }
    const std::string& rwdIcon() const { return m_RwdIcon; }
    float amount() const { return m_Amount; }
    int canDouble() const { return m_CanDouble; }
    int weight() const { return m_Weight; }
    float maxAmount() const { return m_MaxAmount; }
    const std::string& shotTime() const { return m_ShotTime; }
    // ShotTime's "|"-separated integers (0 for a cell that is not one), read once.
    const std::vector<int>& GetShotTimeList() const;
    static const TableColumns<TDCreditDrawItem>& Columns();

    int m_Id = 0;
    std::string m_PortId, m_Des, m_Type, m_RwdIcon;
    float m_Amount = 0;
    int m_CanDouble = 0;
    int m_Weight = 0;
    float m_MaxAmount = 0;
    std::string m_ShotTime;

private:
    // Mutable because the const getter fills it on first use. It is private and has no column, so
    // nothing but GetShotTimeList sets it; code that reads it directly could meet an unset
    // optional.
    mutable std::optional<std::vector<int>> m_ShotTimeList;
};

class TDCreditDrawItemTable : public TDTable<TDCreditDrawItemTable, TDCreditDrawItem, &TDCreditDrawItem::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditDrawItem";
    static void InitServerDict();
    // Takes a port id, the column by which this table is indexed, and not the numeric id that
    // IsContainsKey expects.
    static RowPtr GetAchievementConf(std::string_view portId);
    // Asks the base table by numeric id, so it works before InitServerDict has run and is not
    // affected by ClearIndex.
    static bool IsContainsKey(int id) { return FindData(id) != nullptr; }
    static void ClearIndex();

private:
    static std::map<std::string, RowPtr, std::less<>>& m_DictServerDrawItem();
};

// Work rows are indexed by server id like achievements and tasks, but CreditTableSetup does not
// turn them into CreditTaskRow; callers get the row itself from GetWorkConf.
class TDCreditWork : public TableRow<TDCreditWork> {
public:
    static constexpr std::string_view NAME = "TDCreditWork";
    int id() const { return m_Id; }
    const std::string& serverId() const { return m_ServerId; }
    const std::string& title() const { return m_Title; }
    const std::string& des() const { return m_Des; }
    const std::string& handler() const { return m_Handler; }
    int rewardType() const { return m_RewardType; }
    int workTime() const { return m_WorkTime; }
    int canDouble() const { return m_CanDouble; }
    int ptNum() const { return m_PtNum; }
    const std::string& icon() const { return m_Icon; }
    static const TableColumns<TDCreditWork>& Columns();

    int m_Id = 0;
    std::string m_ServerId, m_Title, m_Des, m_Handler;
    int m_RewardType = 0;
    int m_WorkTime = 0;
    int m_CanDouble = 0;
    int m_PtNum = 0;
    std::string m_Icon;
};

class TDCreditWorkTable : public TDTable<TDCreditWorkTable, TDCreditWork, &TDCreditWork::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditWork";
    // Fills the index behind GetWorkConf. It belongs after loading, since rows that arrive later
    // are missing from the index until it is called again.
    static void InitAchievementServerDict();
    static RowPtr GetWorkConf(std::string_view serverId);
    static void ClearIndex();

private:
    static std::map<std::string, RowPtr, std::less<>>& m_DictServerWork();
};

// creditPrize, creditWheel, creditCoupon, creditSign

class TDCreditPrize : public TableRow<TDCreditPrize> {
public:
    static constexpr std::string_view NAME = "TDCreditPrize";
    int id() const { return m_Id; }
    const std::string& serverId() const { return m_ServerId; }
    const std::string& title() const { return m_Title; }
    static const TableColumns<TDCreditPrize>& Columns();

    int m_Id = 0;
    std::string m_ServerId, m_Title;
};

// Although its rows have a server id, this table builds no index on it, so rows are found by id or
// by walking the list. With no ClearIndex to call, Clear from the base class is all that
// CreditTableSetup uses to reset it. The wheel, coupon and sign tables follow the same pattern.
class TDCreditPrizeTable : public TDTable<TDCreditPrizeTable, TDCreditPrize, &TDCreditPrize::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditPrize";
};

class TDCreditWheel : public TableRow<TDCreditWheel> {
public:
    static constexpr std::string_view NAME = "TDCreditWheel";
    int id() const { return m_Id; }
    const std::string& tips() const { return m_Tips; }
    const std::string& type() const { return m_Type; }
    const std::string& desIcon() const { return m_DesIcon; }
    const std::string& handlerName() const { return m_HandlerName; }
    int amount() const { return m_Amount; }
    int weight() const { return m_Weight; }
    const std::string& checkMethod() const { return m_CheckMethod; }
    // Text, unlike the integer rewardCount beside it, so a caller that needs a number has to parse
    // it.
    const std::string& wheelCount() const { return m_WheelCount; }
    int rewardCount() const { return m_RewardCount; }
    static const TableColumns<TDCreditWheel>& Columns();

    int m_Id = 0;
    std::string m_Tips, m_Type, m_DesIcon, m_HandlerName;
    int m_Amount = 0;
    int m_Weight = 0;
    std::string m_CheckMethod, m_WheelCount;
    int m_RewardCount = 0;
};

class TDCreditWheelTable : public TDTable<TDCreditWheelTable, TDCreditWheel, &TDCreditWheel::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditWheel";
};

class TDCreditCoupon : public TableRow<TDCreditCoupon> {
public:
    static constexpr std::string_view NAME = "TDCreditCoupon";
    int id() const { return m_Id; }
    const std::string& serverId() const { return m_ServerId; }
    int missionNum() const { return m_MissionNum; }
    // Also text, unlike the integer reward columns of the task tables; it must be parsed before
    // any arithmetic.
    const std::string& money() const { return m_Money; }
    const std::string& type() const { return m_Type; }
    int open() const { return m_Open; }
    static const TableColumns<TDCreditCoupon>& Columns();

    int m_Id = 0;
    std::string m_ServerId;
    int m_MissionNum = 0;
    std::string m_Money, m_Type;
    int m_Open = 0;
};

// The coupons' server id is a plain column here: there is no second index, so finding a coupon by
// it means walking dataList().
class TDCreditCouponTable : public TDTable<TDCreditCouponTable, TDCreditCoupon, &TDCreditCoupon::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditCoupon";
};

class TDCreditSign : public TableRow<TDCreditSign> {
public:
    static constexpr std::string_view NAME = "TDCreditSign";
    int id() const { return m_Id; }
    int coinsCount() const { return m_CoinsCount; }
    static const TableColumns<TDCreditSign>& Columns();

    int m_Id = 0;
    int m_CoinsCount = 0;
};

class TDCreditSignTable : public TDTable<TDCreditSignTable, TDCreditSign, &TDCreditSign::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditSign";
};

// creditLanguage (and creditLanguage_<prefix>)

class TDCreditLanguage : public TableRow<TDCreditLanguage> {
public:
    static constexpr std::string_view NAME = "TDCreditLanguage";
    // The text key. This id is a string, so the language table can be searched directly by name
    // and needs no second index like the one for the constants.
    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }
    static const TableColumns<TDCreditLanguage>& Columns();

    std::string m_Id;
    std::string m_Value;
};

// Can be filled from two sources: creditLanguage, or the file of the current language. Both end up
// in this one table, so the getters do not depend on which was read, and a key missing from a
// language file is not looked up in the general one.
class TDCreditLanguageTable : public TDTable<TDCreditLanguageTable, TDCreditLanguage, &TDCreditLanguage::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditLanguage";
    // "" for an invalid key; the text; or, logged, the key itself.
    static std::string Get(std::string_view key);
    // args may be null, which skips formatting; the pointer is only read during the call.
    static std::string GetFormat(std::string_view key, const std::vector<FormatArg>* args);
    // The current language's own file when the table folder has one, else this table's.
    static TDTableMetaData GetLanguageMetaData();
    // Joins the two parts with an underscore: "creditLanguage" and "zh" give "creditLanguage_zh".
    static std::string FormatTableName(std::string_view rawName, std::string_view key);
    // Every key, last row first.
    static void DumpAllKey();
};

// The Chinese texts' table; never loaded.
class TDCreditLanguageZh : public TableRow<TDCreditLanguageZh> {
public:
    static constexpr std::string_view NAME = "TDCreditLanguageZh";
    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }
    static const TableColumns<TDCreditLanguageZh>& Columns();

    std::string m_Id;
    std::string m_Value;
};

// Its file name equals what FormatTableName builds for the prefix "zh". Even then the rows go to
// TDCreditLanguageTable, because the metadata made by GetLanguageMetaData calls the Parse of that
// class, so texts must be read there and not here.
class TDCreditLanguageZhTable : public TDTable<TDCreditLanguageZhTable, TDCreditLanguageZh, &TDCreditLanguageZh::id> {
public:
    static constexpr std::string_view FILE_NAME = "creditLanguage_zh";
};

}  // namespace Morvik
