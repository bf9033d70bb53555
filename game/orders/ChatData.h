#pragma once
// The scripted order chat: the "OrderChatInfo" script (one row per message,
// grouped by order level), the "RobotInfo" speakers, and the saved chat of
// the current level. Messages are added in id order within the level only;
// the skip scheme of the last message decides when the next one comes.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/events/EnumNames.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/resources/tables/TDTable.h"

enum class ChatType { Word = 0, Pack = 1, Stole = 2, Prop = 3, Order = 4, Image = 5 };
inline constexpr std::array<Morvik::EnumMember<ChatType>, 6> kChatTypeMembers{{
    {ChatType::Word, "Word"},
    {ChatType::Pack, "Pack"},
    {ChatType::Stole, "Stole"},
    {ChatType::Prop, "Prop"},
    {ChatType::Order, "Order"},
    {ChatType::Image, "Image"},
}};
constexpr std::span<const Morvik::EnumMember<ChatType>> EnumMembers(ChatType) { return kChatTypeMembers; }

enum class OrderState { UnGet = 0, Get = 1, Complete = 2 };

namespace Tallowin::Game {

class ISkipScheme;

class TDOrderChatInfo : public Morvik::TableRow<TDOrderChatInfo> {
public:
    static constexpr std::string_view NAME = "TDOrderChatInfo";
    int iD() const { return m_ID; }
    int targetLevel() const { return m_TargetLevel; }
    // Negative: the player's own message.
    int robotId() const { return m_RobotId; }
    const std::string& chatType() const { return m_ChatType; }
    // A scheme class name without namespace.
    const std::string& skipScheme() const { return m_SkipScheme; }
    // The text (may hold "{0}" for the player's name), or an image's sprite name.
    const std::string& chatInfo() const { return m_ChatInfo; }
    static const Morvik::TableColumns<TDOrderChatInfo>& Columns() {
        static const Morvik::TableColumns<TDOrderChatInfo> columns{
            {"ID", &TDOrderChatInfo::m_ID},
            {"TargetLevel", &TDOrderChatInfo::m_TargetLevel},
            {"RobotId", &TDOrderChatInfo::m_RobotId},
            {"ChatType", &TDOrderChatInfo::m_ChatType},
            {"SkipScheme", &TDOrderChatInfo::m_SkipScheme},
            {"ChatInfo", &TDOrderChatInfo::m_ChatInfo},
        };
        return columns;
    }

private:
    int m_ID = 0;
    int m_TargetLevel = 0;
    int m_RobotId = 0;
    std::string m_ChatType;
    std::string m_SkipScheme;
    std::string m_ChatInfo;
};

class TDOrderChatInfoTable : public Morvik::TDTable<TDOrderChatInfoTable, TDOrderChatInfo, &TDOrderChatInfo::iD> {
public:
    static constexpr std::string_view FILE_NAME = "OrderChatInfo";

    // The row of that id while it belongs to the current order level; else null.
    static RowPtr GetNextConfig(int chatId);
    // By file order; -1 for a level without rows.
    static int GetFirstTargetLevelId(int level);
    static int GetLastTargetLevelId(int level);
    static int GetNextConfigId(int id);

    // Rebuilds the first/last maps from the rows of each parse.
    static void OnRowsInstalled();

private:
    static std::unordered_map<int, int>& FirstItems();
    static std::unordered_map<int, int>& LastItems();
};

class TDRobotInfo : public Morvik::TableRow<TDRobotInfo> {
public:
    static constexpr std::string_view NAME = "TDRobotInfo";
    int iD() const { return m_ID; }
    const std::string& robotName() const { return m_RobotName; }
    // Sprite of the portrait in "robot_sprites_altas".
    const std::string& robotPortrail() const { return m_RobotPortrail; }
    static const Morvik::TableColumns<TDRobotInfo>& Columns() {
        static const Morvik::TableColumns<TDRobotInfo> columns{
            {"ID", &TDRobotInfo::m_ID},
            {"RobotName", &TDRobotInfo::m_RobotName},
            {"RobotPortrail", &TDRobotInfo::m_RobotPortrail},
        };
        return columns;
    }

private:
    int m_ID = 0;
    std::string m_RobotName;
    std::string m_RobotPortrail;
};

class TDRobotInfoTable : public Morvik::TDTable<TDRobotInfoTable, TDRobotInfo, &TDRobotInfo::iD> {
public:
    static constexpr std::string_view FILE_NAME = "RobotInfo";
};

class ChatItemData : public Morvik::DataDirtyHandler {
public:
    int chatId = 0;
    std::string createTime;  // local milliseconds since 1970, as text
    std::string chatType;
    int robotId = 0;
    int orderState = static_cast<int>(OrderState::UnGet);
    bool isAvalable = true;

    ChatItemData();
    // The save-file reader moves new items into place; a moved scheme follows its message.
    ChatItemData(ChatItemData&& other) noexcept;
    ChatItemData& operator=(ChatItemData&& other) noexcept;
    ~ChatItemData() override;

    // Makes the scheme "Tallowin.Game." + className and binds it; an unknown
    // name leaves the message without one (logged).
    void RegistSkipScheme(const std::string& className, bool isNew);
    void UnRegistSkipScheme();
    void StartSkipScheme();
    void CancleSkipScheme();
    void SetOrderState(int state);
    void SetOrderState(OrderState state) { SetOrderState(static_cast<int>(state)); }
    ISkipScheme* scheme() const { return m_Scheme.get(); }

    static const Morvik::FieldTable<ChatItemData>& Fields();

private:
    std::unique_ptr<ISkipScheme> m_Scheme;
};

class ChatOrderDate : public Morvik::DataDirtyHandler {
public:
    std::vector<std::unique_ptr<ChatItemData>> lstChatOrderDatas;  // oldest first

    void InitWithEmptyData() { lstChatOrderDatas.clear(); }
    void OnDataLoadFinish();
    // Starts or restarts the current level's chat.
    void CheckFirstItem();
    // Catches up to the order message when the chat opens.
    void HandleReceiveOrder();
    void AddChatItem(const TDOrderChatInfo* info);
    // The order message has been accepted.
    bool IsHasOrder() const;
    void StartSkipScheme();
    void CancleSkipScheme();

    static const Morvik::FieldTable<ChatOrderDate>& Fields();
};

class ChatRedPacketDate : public Morvik::DataDirtyHandler {
public:
    static const Morvik::FieldTable<ChatRedPacketDate>& Fields();
};

class ChatData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.ChatData";

    std::unique_ptr<ChatOrderDate> m_ChatOrderDate;
    std::unique_ptr<ChatRedPacketDate> m_ChatRedPacketDate;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    void NewDay() {}

    static const Morvik::FieldTable<ChatData>& Fields();
};

class ChatDataMgr : public Morvik::DataClassHandler<ChatData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    // Loads the record (the load hook starts a new player's chat) and switches auto-save on.
    ChatDataMgr();

    // Null before the record is loaded.
    static ChatOrderDate* GetChatOrderDate();

    // Fills the chat slot of the game's data module.
    static bool RegisterRecord();
};

// Registers the parse entries of "OrderChatInfo" and "RobotInfo" with the game's table module.
bool RegisterChatTables();

}  // namespace Tallowin::Game
