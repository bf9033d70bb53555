/*
 * Defines row and table classes in pairs, giving the framework's table templates what they need to
 * bind a file's columns to members. A row class lists its columns as name and member-pointer pairs
 * in Columns() and exposes the values through read-only getters. Its table class adds the file
 * name and passes one getter as the key that identifies a row. TableModule picks tables from here
 * by FILE_NAME when it builds the start-up list, and the number formatter later looks up unit rows
 * by id. Rows have no setters, so outside code can fill the private fields only through the member
 * pointers.
 */
#pragma once
// The game's small tables: notification texts, number units, cash-reward
// scenes, part-time activities, and four tables the game keeps but never loads.
#include <memory>
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

// The row passes itself to TableRow as a template argument, so the base can reach NAME and
// Columns() at compile time, without virtual calls.
class TDNotificator : public Morvik::TableRow<TDNotificator> {
public:
    static constexpr std::string_view NAME = "TDNotificator";
    // The table class below takes the address of this getter as its key, so renaming it or
    // changing its return type also changes that template argument.
    int id() const { return m_Id; }
    // The text getters return references into the row, so a result lasts only as long as the row
    // it came from. Copy the string to keep it longer.
    const std::string& title() const { return m_Title; }
    const std::string& msg() const { return m_Msg; }
    static const Morvik::TableColumns<TDNotificator>& Columns() {
        // Built once, on the first call, and shared by later callers. The member addresses are
        // taken inside the class because the access check applies where the pointer is formed, not
        // where it is used; that lets outside code fill private fields.
        static const Morvik::TableColumns<TDNotificator> columns{
            {"Id", &TDNotificator::m_Id}, {"Title", &TDNotificator::m_Title}, {"Msg", &TDNotificator::m_Msg}};
        return columns;
    }

private:
    // Starts at 0 so that a row whose id was not filled in reads as 0 and not as an indeterminate
    // value; the strings start empty by themselves.
    int m_Id = 0;
    std::string m_Title;
    std::string m_Msg;
};

// The key getter is a template argument, so the row class has to be complete before this line.
// Keep a row above its table.
class TDNotificatorTable : public Morvik::TDTable<TDNotificatorTable, TDNotificator, &TDNotificator::id> {
public:
    // TableModule compares this name with the entries of PRELOAD_TABLES character by character,
    // including case. If the two spellings drift apart and no reader is registered under the
    // listed name, the table is left out of the load and only a log line tells.
    static constexpr std::string_view FILE_NAME = "notificator";
    // A row drawn at random; null (logged) while the table is empty.
    static RowPtr GetRandomData();
};

// These rows supply the suffixes for large coin amounts. DoubleFormater looks up id = exponent / 3
// - 1 in whole numbers, so id 0 serves thousands and id 1 millions: 12345 has exponent 4, and 4 /
// 3 - 1 gives row 0.
class TDUnit : public Morvik::TableRow<TDUnit> {
public:
    static constexpr std::string_view NAME = "TDUnit";
    int id() const { return m_Id; }
    const std::string& first_part() const { return m_First_part; }
    // This is the part DoubleFormater::GetUnit appends to the shortened number. Changing its text
    // changes the displayed coin amounts.
    const std::string& second_part() const { return m_Second_part; }
    static const Morvik::TableColumns<TDUnit>& Columns() {
        // The column names are plain strings with their own spelling, here a capital first letter
        // and an underscore. The compiler cannot check them, so a typo in one still compiles.
        static const Morvik::TableColumns<TDUnit> columns{
            {"Id", &TDUnit::m_Id}, {"First_part", &TDUnit::m_First_part}, {"Second_part", &TDUnit::m_Second_part}};
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_First_part;
    std::string m_Second_part;
};

class TDUnitTable : public Morvik::TDTable<TDUnitTable, TDUnit, &TDUnit::id> {
public:
    static constexpr std::string_view FILE_NAME = "unit";
};

// This row is identified by a text key and has no integer id, unlike the other rows here, so
// TDOxSceneTable is keyed by string.
class TDOxScene : public Morvik::TableRow<TDOxScene> {
public:
    static constexpr std::string_view NAME = "TDOxScene";
    const std::string& key() const { return m_Key; }
    const std::string& name() const { return m_Name; }
    // A plain string, not an enum. Nothing here checks it against a list of known types, so code
    // that branches on it needs an answer for unexpected text.
    const std::string& oXSceneType() const { return m_OXSceneType; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // The Android and iOS ids sit side by side in the same row, and both can be read on either
    // platform. Choosing the right one is left to the caller.
    const std::string& iDAndroid() const { return m_IDAndroid; }
    const std::string& iDIos() const { return m_IDIos; }
    static const Morvik::TableColumns<TDOxScene>& Columns() {
        // Width and Height are both int members and the other five are strings, so swapping two
        // member pointers of the same type still compiles and puts values in the wrong fields.
        static const Morvik::TableColumns<TDOxScene> columns{{"Key", &TDOxScene::m_Key},
                                                             {"Name", &TDOxScene::m_Name},
                                                             {"OXSceneType", &TDOxScene::m_OXSceneType},
                                                             {"Width", &TDOxScene::m_Width},
                                                             {"Height", &TDOxScene::m_Height},
                                                             {"IDAndroid", &TDOxScene::m_IDAndroid},
                                                             {"IDIos", &TDOxScene::m_IDIos}};
        return columns;
    }

private:
    std::string m_Key;
    std::string m_Name;
    std::string m_OXSceneType;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_IDAndroid;
    std::string m_IDIos;
};

class TDOxSceneTable : public Morvik::TDTable<TDOxSceneTable, TDOxScene, &TDOxScene::key> {
public:
    static constexpr std::string_view FILE_NAME = "ox_scene";
};

// Time, Power, TypeReward and Reward are kept as plain numbers. No unit, range or list of codes is
// fixed here, so their meaning is settled by the code that reads them.
class TDPartTimeActivity : public Morvik::TableRow<TDPartTimeActivity> {
public:
    static constexpr std::string_view NAME = "TDPartTimeActivity";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    int time() const { return m_Time; }
    const std::string& desc1() const { return m_Desc1; }
    const std::string& desc2() const { return m_Desc2; }
    int power() const { return m_Power; }
    int typeReward() const { return m_TypeReward; }
    int reward() const { return m_Reward; }
    const std::string& iconName() const { return m_IconName; }
    static const Morvik::TableColumns<TDPartTimeActivity>& Columns() {
        // Nine columns for nine fields. A new field needs its entry here as well, since a member
        // without one has no pointer through which it could be filled and keeps its initial value.
        static const Morvik::TableColumns<TDPartTimeActivity> columns{{"Id", &TDPartTimeActivity::m_Id},
                                                                      {"Name", &TDPartTimeActivity::m_Name},
                                                                      {"Time", &TDPartTimeActivity::m_Time},
                                                                      {"Desc1", &TDPartTimeActivity::m_Desc1},
                                                                      {"Desc2", &TDPartTimeActivity::m_Desc2},
                                                                      {"Power", &TDPartTimeActivity::m_Power},
                                                                      {"TypeReward", &TDPartTimeActivity::m_TypeReward},
                                                                      {"Reward", &TDPartTimeActivity::m_Reward},
                                                                      {"IconName", &TDPartTimeActivity::m_IconName}};
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Time = 0;
    std::string m_Desc1;
    std::string m_Desc2;
    int m_Power = 0;
    int m_TypeReward = 0;
    int m_Reward = 0;
    std::string m_IconName;
};

class TDPartTimeActivityTable
    : public Morvik::TDTable<TDPartTimeActivityTable, TDPartTimeActivity, &TDPartTimeActivity::id> {
public:
    // Spelled with capitals, unlike the lower-case names of the tables above, because the entry in
    // PRELOAD_TABLES is written this way and the match is exact.
    static constexpr std::string_view FILE_NAME = "PartTimeActivity";
};

// This table's name is not in PRELOAD_TABLES, and RegisterReader refuses names outside that list.
// Loading it at start would take an entry there plus either a line in OwnMeta or a registered
// reader.
class TDAchievement : public Morvik::TableRow<TDAchievement> {
public:
    static constexpr std::string_view NAME = "TDAchievement";
    int id() const { return m_Id; }
    int group() const { return m_Group; }
    int rewardGold() const { return m_RewardGold; }
    const std::string& describe() const { return m_Describe; }
    int condition1() const { return m_Condition1; }
    // An int here, unlike the text title of TDNotificator. The only string in this row is the one
    // behind describe().
    int title() const { return m_Title; }
    int condition2() const { return m_Condition2; }
    static const Morvik::TableColumns<TDAchievement>& Columns() {
        static const Morvik::TableColumns<TDAchievement> columns{{"Id", &TDAchievement::m_Id},
                                                                 {"Group", &TDAchievement::m_Group},
                                                                 {"RewardGold", &TDAchievement::m_RewardGold},
                                                                 {"Describe", &TDAchievement::m_Describe},
                                                                 {"Condition1", &TDAchievement::m_Condition1},
                                                                 {"Title", &TDAchievement::m_Title},
                                                                 {"Condition2", &TDAchievement::m_Condition2}};
        return columns;
    }

private:
    int m_Id = 0;
    int m_Group = 0;
    int m_RewardGold = 0;
    std::string m_Describe;
    int m_Condition1 = 0;
    int m_Title = 0;
    int m_Condition2 = 0;
};

class TDAchievementTable : public Morvik::TDTable<TDAchievementTable, TDAchievement, &TDAchievement::id> {
public:
    static constexpr std::string_view FILE_NAME = "achievement";
};

// Process is stored as text, and no parsing is done on it here.
class TDAchievementType : public Morvik::TableRow<TDAchievementType> {
public:
    static constexpr std::string_view NAME = "TDAchievementType";
    int id() const { return m_Id; }
    const std::string& process() const { return m_Process; }
    static const Morvik::TableColumns<TDAchievementType>& Columns() {
        static const Morvik::TableColumns<TDAchievementType> columns{{"Id", &TDAchievementType::m_Id},
                                                                     {"Process", &TDAchievementType::m_Process}};
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Process;
};

class TDAchievementTypeTable
    : public Morvik::TDTable<TDAchievementTypeTable, TDAchievementType, &TDAchievementType::id> {
public:
    static constexpr std::string_view FILE_NAME = "achievement_type";
};

// The icon and image columns hold strings, not loaded assets, so reading a row does not bring in
// any picture.
class TDChatitem : public Morvik::TableRow<TDChatitem> {
public:
    static constexpr std::string_view NAME = "TDChatitem";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    const std::string& iconName() const { return m_IconName; }
    const std::string& chatWord() const { return m_ChatWord; }
    const std::string& chatImg() const { return m_ChatImg; }
    static const Morvik::TableColumns<TDChatitem>& Columns() {
        static const Morvik::TableColumns<TDChatitem> columns{{"Id", &TDChatitem::m_Id},
                                                              {"Name", &TDChatitem::m_Name},
                                                              {"IconName", &TDChatitem::m_IconName},
                                                              {"ChatWord", &TDChatitem::m_ChatWord},
                                                              {"ChatImg", &TDChatitem::m_ChatImg}};
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_IconName;
    std::string m_ChatWord;
    std::string m_ChatImg;
};

class TDChatitemTable : public Morvik::TDTable<TDChatitemTable, TDChatitem, &TDChatitem::id> {
public:
    static constexpr std::string_view FILE_NAME = "chatitem";
};

// The field types do not always follow from the names: canDouble() is an int and shotTime() a
// string, while amount() is the only floating-point value. Storing amount() in an int would drop
// its fraction.
class TDDrawItem : public Morvik::TableRow<TDDrawItem> {
public:
    static constexpr std::string_view NAME = "TDDrawItem";
    int id() const { return m_Id; }
    const std::string& type() const { return m_Type; }
    const std::string& rwdIcon() const { return m_RwdIcon; }
    float amount() const { return m_Amount; }
    int canDouble() const { return m_CanDouble; }
    int weight() const { return m_Weight; }
    int maxDrawTime() const { return m_MaxDrawTime; }
    const std::string& shotTime() const { return m_ShotTime; }
    static const Morvik::TableColumns<TDDrawItem>& Columns() {
        static const Morvik::TableColumns<TDDrawItem> columns{{"Id", &TDDrawItem::m_Id},
                                                              {"Type", &TDDrawItem::m_Type},
                                                              {"RwdIcon", &TDDrawItem::m_RwdIcon},
                                                              {"Amount", &TDDrawItem::m_Amount},
                                                              {"CanDouble", &TDDrawItem::m_CanDouble},
                                                              {"Weight", &TDDrawItem::m_Weight},
                                                              {"MaxDrawTime", &TDDrawItem::m_MaxDrawTime},
                                                              {"ShotTime", &TDDrawItem::m_ShotTime}};
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Type;
    std::string m_RwdIcon;
    float m_Amount = 0;
    int m_CanDouble = 0;
    int m_Weight = 0;
    int m_MaxDrawTime = 0;
    std::string m_ShotTime;
};

class TDDrawItemTable : public Morvik::TDTable<TDDrawItemTable, TDDrawItem, &TDDrawItem::id> {
public:
    static constexpr std::string_view FILE_NAME = "drawItem";
};

}  // namespace Tallowin::Game
