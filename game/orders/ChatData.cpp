/*
 * Turns script rows into saved chat messages and keeps the chat in step with the current order
 * level. Parsing the script notes each level's first and last id; ChatOrderDate uses them to
 * start, restart or catch up the chat, and AddChatItem builds each new message. A skip scheme is
 * created by class name when a message is added, or for the last message after a load. The parts
 * report changes to one shared recorder. Script and orders data must be in place before the chat
 * loads, because the first message is looked up through both.
 */
#include "game/orders/ChatData.h"

#include <algorithm>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/tables/TableModule.h"
#include "game/orders/OrdersData.h"
#include "game/orders/SkipSchemes.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

namespace {

Morvik::DataDirtyRecorder* Recorder() { return &ChatDataMgr::dataDirtyRecorder; }

// Gives 0 while there is no orders data, and GetNextConfig then accepts only rows whose target
// level is 0.
int CurrentLevel() {
    const OrdersData* orders = OrdersDataMgr::data();
    return orders ? orders->targetOrderLevel : 0;
}

}  // namespace

std::unordered_map<int, int>& TDOrderChatInfoTable::FirstItems() {
    static std::unordered_map<int, int> first;
    return first;
}

std::unordered_map<int, int>& TDOrderChatInfoTable::LastItems() {
    static std::unordered_map<int, int> last;
    return last;
}

void TDOrderChatInfoTable::OnRowsInstalled() {
    // Each parse starts the maps afresh, so a reload never keeps a level's
    // ids from the script it replaced.
    auto& first = FirstItems();
    auto& last = LastItems();
    first.clear();
    last.clear();
    for (const auto& row : dataList()) {
        // try_emplace keeps the first id seen while the assignment below overwrites, so rows 5, 6,
        // 7 of one level leave first = 5 and last = 7.
        first.try_emplace(row->targetLevel(), row->iD());
        last[row->targetLevel()] = row->iD();
    }
}

// Looks up chatId itself, not its successor. The level test is what holds a chat at its level's
// end: if level 1 ends at id 7, id 8 gives null until the order level becomes 2.
TDOrderChatInfoTable::RowPtr TDOrderChatInfoTable::GetNextConfig(int chatId) {
    RowPtr row = FindData(chatId);
    if (!row || row->targetLevel() != CurrentLevel()) return nullptr;
    return row;
}

int TDOrderChatInfoTable::GetFirstTargetLevelId(int level) {
    auto it = FirstItems().find(level);
    return it == FirstItems().end() ? -1 : it->second;
}

int TDOrderChatInfoTable::GetLastTargetLevelId(int level) {
    auto it = LastItems().find(level);
    return it == LastItems().end() ? -1 : it->second;
}

// Needs consecutive ids, since a gap gives -1, and does not look at the level.
int TDOrderChatInfoTable::GetNextConfigId(int id) { return FindData(id + 1) ? id + 1 : -1; }

bool RegisterChatTables() {
    // Both results are stored before they are combined, so a failure of the first registration
    // does not skip the second.
    const bool chat = TableModule::RegisterReader(TDOrderChatInfoTable::metaData());
    const bool robots = TableModule::RegisterReader(TDRobotInfoTable::metaData());
    return chat && robots;
}

ChatItemData::ChatItemData() { SetDirtyRecorder(Recorder()); }

ChatItemData::ChatItemData(ChatItemData&& other) noexcept { *this = std::move(other); }

ChatItemData& ChatItemData::operator=(ChatItemData&& other) noexcept {
    if (this == &other) return *this;
    m_Recorder = other.m_Recorder;
    chatId = other.chatId;
    createTime = std::move(other.createTime);
    chatType = std::move(other.chatType);
    robotId = other.robotId;
    orderState = other.orderState;
    isAvalable = other.isAvalable;
    m_Scheme = std::move(other.m_Scheme);
    // The scheme holds a plain pointer to its message; without this it would still point at the
    // moved-from object.
    if (m_Scheme) m_Scheme->m_Data = this;
    return *this;
}

// Defined here because the header only forward-declares ISkipScheme, and unique_ptr needs the
// complete type to delete it.
ChatItemData::~ChatItemData() = default;

void ChatItemData::RegistSkipScheme(const std::string& className, bool isNew) {
    // The assignment destroys any earlier scheme, even when the new name turns out to be unknown.
    m_Scheme = Morvik::CustomExtensions::CreateHandler<ISkipScheme>("Tallowin.Game." + className);
    if (!m_Scheme) {
        Morvik::Log::e("ChatItemData: message {0} has no skip scheme {1}; the script stops there", chatId, className);
        return;
    }
    m_Scheme->SetSkipScheme(this, isNew);
}

void ChatItemData::UnRegistSkipScheme() { m_Scheme.reset(); }

void ChatItemData::StartSkipScheme() {
    if (m_Scheme) m_Scheme->StartSkipScheme();
}

void ChatItemData::CancleSkipScheme() {
    if (m_Scheme) m_Scheme->CancelSkipScheme();
}

void ChatItemData::SetOrderState(int state) {
    // Stored before the event goes out, so a listener reads the new state. Equal states are not
    // filtered: setting Get twice sends two events.
    orderState = state;
    Morvik::EventSystem::S()->Send(EventID::OnOrderStateChange);
    SetDataDirty();
}

const FieldTable<ChatItemData>& ChatItemData::Fields() {
    // The scheme is not listed, so it is not saved and has to be created again after a load.
    static const FieldTable<ChatItemData> table{
        {"chatId", &ChatItemData::chatId},         {"createTime", &ChatItemData::createTime},
        {"chatType", &ChatItemData::chatType},     {"robotId", &ChatItemData::robotId},
        {"orderState", &ChatItemData::orderState}, {"isAvalable", &ChatItemData::isAvalable},
    };
    return table;
}

void ChatOrderDate::OnDataLoadFinish() {
    // Null entries go first, because the other methods dereference the items without a check.
    std::erase_if(lstChatOrderDatas, [](const auto& item) { return !item; });
    if (lstChatOrderDatas.empty()) {
        CheckFirstItem();
        return;
    }
    for (auto& item : lstChatOrderDatas) item->SetDirtyRecorder(Recorder());
    ChatItemData& last = *lstChatOrderDatas.back();
    // Older messages stay without a scheme after a load, which makes their start and cancel calls
    // do nothing. The false marks a message that was restored, not newly added.
    if (auto row = TDOrderChatInfoTable::GetData(last.chatId)) last.RegistSkipScheme(row->skipScheme(), false);
}

void ChatOrderDate::CheckFirstItem() {
    const int level = CurrentLevel();
    if (!lstChatOrderDatas.empty()) {
        const int first = TDOrderChatInfoTable::GetFirstTargetLevelId(level);
        // If the level starts at id 12, a chat ending at 14 is kept, while one ending at 9 belongs
        // to an earlier level and is replaced by message 12. A level without rows gives -1, so the
        // old chat stays.
        if (lstChatOrderDatas.back()->chatId >= first) return;
        lstChatOrderDatas.clear();
        AddChatItem(TDOrderChatInfoTable::GetNextConfig(first).get());
        return;
    }
    if (level <= 1) {
        // Row 1 must carry the current level; at level 0 a row meant for level 1 is refused,
        // AddChatItem gets null and the chat stays empty.
        AddChatItem(TDOrderChatInfoTable::GetNextConfig(1).get());
    } else {
        // An empty chat past the first level restarts at the level's first row.
        AddChatItem(TDOrderChatInfoTable::GetNextConfig(TDOrderChatInfoTable::GetFirstTargetLevelId(level)).get());
    }
}

// Adds the rows after the last message up to and including the next order. With last id 5, level
// end 9 and the order at 7, it adds 6 and 7. A missing id or a row of another level ends the run
// early, and a chat that already holds an order message gets nothing new.
void ChatOrderDate::HandleReceiveOrder() {
    if (lstChatOrderDatas.size() < 2) return;
    for (auto& item : lstChatOrderDatas) {
        if (item->chatType.empty()) {
            // Messages saved by an earlier build lack their kind.
            if (auto row = TDOrderChatInfoTable::GetData(item->chatId)) {
                item->chatType = row->chatType();
                SetDataDirty();
            }
        }
        if (item->chatType == "Order") return;
    }
    const int lastId = lstChatOrderDatas.back()->chatId;
    const int end = TDOrderChatInfoTable::GetLastTargetLevelId(CurrentLevel());
    if (end < lastId) Morvik::Log::e("startOrderId: {0} lastOrderId: {1}", lastId, end);
    for (int id = lastId + 1; id <= end; ++id) {
        auto row = TDOrderChatInfoTable::GetNextConfig(id);
        if (!row) return;
        AddChatItem(row.get());
        if (row->chatType() == "Order") return;
    }
}

void ChatOrderDate::AddChatItem(const TDOrderChatInfo* info) {
    if (!info) return;
    auto item = std::make_unique<ChatItemData>();
    item->chatId = info->iD();
    item->createTime = Morvik::CustomExtensions::GetTimeStamp();
    item->isAvalable = true;
    item->robotId = info->robotId();
    item->orderState = static_cast<int>(OrderState::UnGet);
    item->chatType = info->chatType();
    // Taken before the move empties item; it stays valid when the vector grows, since the message
    // itself lives on the heap.
    ChatItemData* added = item.get();
    lstChatOrderDatas.push_back(std::move(item));
    // Bound once the message is in the list, so the scheme belongs to the chat's last message from
    // the start.
    added->RegistSkipScheme(info->skipScheme(), true);
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnOrderChatItemUpdate);
}

bool ChatOrderDate::IsHasOrder() const {
    return std::any_of(lstChatOrderDatas.begin(), lstChatOrderDatas.end(), [](const auto& item) {
        // Complete counts too, so a finished order still reads as accepted.
        return item->orderState == static_cast<int>(OrderState::Get) ||
               item->orderState == static_cast<int>(OrderState::Complete);
    });
}

void ChatOrderDate::StartSkipScheme() {
    if (!lstChatOrderDatas.empty()) lstChatOrderDatas.back()->StartSkipScheme();
}

void ChatOrderDate::CancleSkipScheme() {
    if (!lstChatOrderDatas.empty()) lstChatOrderDatas.back()->CancleSkipScheme();
}

const FieldTable<ChatOrderDate>& ChatOrderDate::Fields() {
    static const FieldTable<ChatOrderDate> table{{"lstChatOrderDatas", &ChatOrderDate::lstChatOrderDatas}};
    return table;
}

const FieldTable<ChatRedPacketDate>& ChatRedPacketDate::Fields() {
    static const FieldTable<ChatRedPacketDate> table{};
    return table;
}

// Leaves the chat without messages; the first one comes from CheckFirstItem.
void ChatData::InitWithEmptyData() {
    SetDirtyRecorder(Recorder());
    m_ChatOrderDate = std::make_unique<ChatOrderDate>();
    m_ChatOrderDate->SetDirtyRecorder(Recorder());
    m_ChatOrderDate->InitWithEmptyData();
    m_ChatRedPacketDate = std::make_unique<ChatRedPacketDate>();
    m_ChatRedPacketDate->SetDirtyRecorder(Recorder());
    SetDataDirty();
}

void ChatData::OnDataLoadFinish() {
    SetDirtyRecorder(Recorder());
    // A save may lack either part, so it is created here. Recorders are set before the order
    // part's own hook runs, because that hook can add the first message and mark the data dirty.
    if (!m_ChatOrderDate) m_ChatOrderDate = std::make_unique<ChatOrderDate>();
    if (!m_ChatRedPacketDate) m_ChatRedPacketDate = std::make_unique<ChatRedPacketDate>();
    m_ChatOrderDate->SetDirtyRecorder(Recorder());
    m_ChatRedPacketDate->SetDirtyRecorder(Recorder());
    m_ChatOrderDate->OnDataLoadFinish();
}

const FieldTable<ChatData>& ChatData::Fields() {
    static const FieldTable<ChatData> table{
        {"m_ChatOrderDate", &ChatData::m_ChatOrderDate},
        {"m_ChatRedPacketDate", &ChatData::m_ChatRedPacketDate},
    };
    return table;
}

ChatDataMgr::ChatDataMgr() {
    Load();
    EnableAutoSave();
}

ChatOrderDate* ChatDataMgr::GetChatOrderDate() {
    ChatData* chat = data();
    return chat ? chat->m_ChatOrderDate.get() : nullptr;
}

bool ChatDataMgr::RegisterRecord() {
    // Comes before the record slot, since loading a saved chat can already create a scheme by
    // name.
    RegisterSkipSchemes();
    return GameDataModule::S()->RegisterRecord("chat", GameRecordSlot{
                                                           [] {
                                                               ChatDataMgr::Load();
                                                               ChatDataMgr::EnableAutoSave();
                                                           },
                                                           [] { ChatDataMgr::Save(false); },
                                                           [] {
                                                               if (ChatData* chat = ChatDataMgr::data()) chat->NewDay();
                                                           },
                                                           [] { ChatDataMgr::ResetAsNew(); },
                                                       });
}

}  // namespace Tallowin::Game
