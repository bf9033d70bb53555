/*
 * Fills one row of the order chat from a saved message: SetInfo looks the message up by index,
 * hides every block of the reused row, sizes it, then shows the speaker's side and the block of
 * the message's type. Sizing also measures the text and leaves the width and line count that
 * ShowText reads, so it has to come first. Button clicks and the countdown change the message
 * itself, which the chat record owns, and then refresh the row from it.
 */
#include "game/ui/chat/ChatItemCell.h"

#include <algorithm>
#include <functional>

#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EnumNames.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/DateFormatHelper.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/EventID.h"
#include "game/orders/OrdersData.h"
#include "game/ui/chat/ChatText.h"
#include "game/ui/chat/OrderGroupPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->set_active(on);
}
template <typename C>
void Show(const engine::Ref<C>& component, bool on) {
    if (C* c = component.get()) c->game_object()->set_active(on);
}
using Morvik::SetText;
// The cell is the listener's key. Its old listener is removed first because Reset binds again on
// every fill, and stacked listeners would run one click several times.
void Bind(const engine::Ref<engine::Button>& button, ChatItemCell* cell, std::function<void()> action) {
    engine::Button* b = button.get();
    if (!b) return;
    b->on_click().remove_listeners(cell);
    b->on_click().add_listener(std::move(action), cell);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->set_interactable(on);
}

// The row of a saved message, or null (the lookup logs).
TDOrderChatInfoTable::RowPtr RowOf(const ChatItemData& item) { return TDOrderChatInfoTable::GetData(item.chatId); }

// The pointer is borrowed from the chat record. Null covers both a missing record and an index
// outside the list.
ChatItemData* MessageAt(int index) {
    ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    if (!chat || index < 0 || index >= static_cast<int>(chat->lstChatOrderDatas.size())) return nullptr;
    return chat->lstChatOrderDatas[static_cast<std::size_t>(index)].get();
}

// Compares addresses only and does not look into the item, so it can be asked about a pointer
// whose message has since left the record.
bool InChat(const ChatItemData* item) {
    ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    if (!chat || !item) return false;
    return std::any_of(chat->lstChatOrderDatas.begin(), chat->lstChatOrderDatas.end(),
                       [item](const auto& p) { return p.get() == item; });
}

// The shown text of a script line: the player's name in place of "{0}".
std::string ShownText(const std::string& chatInfo, ChatGroup group) {
    // Text without the placeholder passes unchanged. With it, only the order chat has a name to
    // fill in, and other groups get an empty string. The name is escaped first, so markup in a
    // nickname is not taken for the label's own.
    if (chatInfo.find("{0}") == std::string::npos) return chatInfo;
    if (group != ChatGroup::Order) return {};
    const Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    return ReplacePlaceholder(chatInfo, EscapeRichText(ChatPlayerName(account.wxnickname, account.nickname)));
}

}  // namespace

// Copies the bound references and the layout settings only. The loader, the running timer and the
// current message are left out, so a copied row allocates its own loader and cannot cancel or
// recycle what belongs to the original. A new bound field has to be added here as well as in
// Fields().
ChatItemCell::ChatItemCell(const ChatItemCell& other)
    : Morvik::UListItemView(other),
      m_SysDialog(other.m_SysDialog),
      m_ImgRobotHead(other.m_ImgRobotHead),
      m_TxtRobotName(other.m_TxtRobotName),
      m_SelfDialog(other.m_SelfDialog),
      m_ImgSelfDialog(other.m_ImgSelfDialog),
      m_TxtSelfWord(other.m_TxtSelfWord),
      m_SelfName(other.m_SelfName),
      m_ImgDefaultPortrail(other.m_ImgDefaultPortrail),
      m_NetPortrail(other.m_NetPortrail),
      m_NormalDialog(other.m_NormalDialog),
      m_ImgDialog(other.m_ImgDialog),
      m_TxtDialog(other.m_TxtDialog),
      m_ObjPack(other.m_ObjPack),
      m_BtnPack(other.m_BtnPack),
      m_PackWord(other.m_PackWord),
      m_ObjStole(other.m_ObjStole),
      m_TxtStoleDes(other.m_TxtStoleDes),
      m_TxtStoleTime(other.m_TxtStoleTime),
      m_TxtStole(other.m_TxtStole),
      m_BtnStole(other.m_BtnStole),
      m_ObjProp(other.m_ObjProp),
      m_PropDes(other.m_PropDes),
      m_BtnProp(other.m_BtnProp),
      m_ObjOrder(other.m_ObjOrder),
      m_OrderDes(other.m_OrderDes),
      m_OrderState(other.m_OrderState),
      m_BtnClickOrder(other.m_BtnClickOrder),
      m_ObjChatImage(other.m_ObjChatImage),
      m_ChatGroup(other.m_ChatGroup),
      m_ChatMaxWidth(other.m_ChatMaxWidth),
      m_WorldDefaultHeight(other.m_WorldDefaultHeight) {}

ChatItemCell::~ChatItemCell() = default;

void ChatItemCell::OnDestroy() {
    // The timer's callback captures this cell, so it is cancelled before anything else is torn
    // down.
    CancelStoleTimer();
    if (m_Loader) {
        // The member is cleared before the loader is handed back, so the cell no longer refers to
        // a loader that has returned to the cache.
        Morvik::ResLoader* loader = m_Loader;
        m_Loader = nullptr;
        loader->Recycle2Cache();
    }
}

// The panel may be null, and each use of it below is guarded. The message pointer is set anew on
// every fill, since the row is reused for different indexes.
void ChatItemCell::SetInfo(int index, OrderGroupPanel* panel) {
    m_Panel = panel;
    const Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    SetText(m_SelfName, EscapeRichText(ChatPlayerName(account.wxnickname, account.nickname)));

    m_ChatData = nullptr;
    TDOrderChatInfoTable::RowPtr row;
    if (m_ChatGroup == ChatGroup::Order) {
        m_ChatData = MessageAt(index);
        row = m_ChatData ? RowOf(*m_ChatData) : nullptr;
        // Reached when the message or its table row is missing. The row is left with every block
        // hidden and no message, so the order, stole and prop handlers find nothing to act on.
        // Only the missing message is logged here, as the table lookup logs its own failure.
        if (!row) {
            if (!m_ChatData) Morvik::Log::w("ChatItemCell: no message " + std::to_string(index));
            m_ChatData = nullptr;
            Reset();
            return;
        }
        m_RobotId = m_ChatData->robotId;
        m_ChatInfo = row->chatInfo();
        // A type name that does not parse is shown as plain words; GetItemSize makes the same
        // choice, so height and content agree.
        m_ChatType = Morvik::EnumParse<ChatType>(row->chatType()).value_or(ChatType::Word);
    }
    // Clears the previous message's blocks and countdown before the new ones are shown. The size
    // call that follows also measures the text for ShowText.
    Reset();
    transform().set_size(GetItemSize(index));

    const std::string text = ShownText(m_ChatInfo, m_ChatGroup);
    // A negative robot id marks the player's own line. The default portrait shows only when the
    // account has no portrait URL.
    if (m_RobotId < 0) {
        if (Morvik::NetImageView* net = m_NetPortrail.get()) net->set_imageUrl(account.headImgurl);
        Show(m_ImgDefaultPortrail, account.headImgurl.empty());
        Show(m_SelfDialog, true);
        ShowText(m_ImgSelfDialog.get(), m_TxtSelfWord.get(), text);
    } else {
        Show(m_SysDialog, true);
        if (auto robot = TDRobotInfoTable::GetData(m_RobotId)) {
            if (SpriteHandler* sprites = SpriteHandler::S())
                sprites->SetImageSprite(m_ImgRobotHead.get(), ROBOT_ATLAS, robot->robotPortrail(), false);
            SetText(m_TxtRobotName, robot->robotName());
            // The panel's name label follows the robot line that was filled last.
            if (m_Panel && m_Panel->TmpName()) m_Panel->TmpName()->set_text(robot->robotName());
        }
    }

    switch (m_ChatType) {
        case ChatType::Word:
            Show(m_NormalDialog, true);
            ShowText(m_ImgDialog.get(), m_TxtDialog.get(), text);
            break;
        case ChatType::Pack:
            // The panel receives this row's transform before the event goes out, and the block is
            // already visible by then, so a listener finds both ready.
            if (m_Panel) m_Panel->SetGuidePackBtnTrs(&transform());
            SetText(m_PackWord, text);
            Show(m_ObjPack, true);
            Morvik::EventSystem::S()->Send(EventID::OnGuideChatPackShow);
            break;
        case ChatType::Stole:
            SetText(m_TxtStoleDes, text);
            Show(m_ObjStole, true);
            ShowStole();
            break;
        case ChatType::Prop: {
            const bool available = m_ChatData && m_ChatData->isAvalable;
            SetInteractable(m_BtnProp, available);
            Show(m_PropDes, available);
            Show(m_ObjProp, true);
            break;
        }
        case ChatType::Order: {
            if (m_Panel) m_Panel->SetGuideOrderBtnTrs(&transform());
            Show(m_ObjOrder, true);
            const OrdersData* orders = OrdersDataMgr::data();
            SetText(m_OrderDes,
                    ReplacePlaceholder("完成{0}级订单", std::to_string(orders ? orders->targetOrderLevel : 0)));
            // An order not yet taken is taken as soon as its row is shown, through the same path
            // as a click, which also refreshes the button. In the other states the button and its
            // text are only brought up to date.
            if (m_ChatData && m_ChatData->orderState == static_cast<int>(OrderState::UnGet))
                ClickOrder();
            else
                HandleOrderShow();
            Morvik::EventSystem::S()->Send(EventID::OnGuideChatOrderShow);
            break;
        }
        case ChatType::Image:
            if (engine::Image* image = m_ObjChatImage.get()) {
                image->set_sprite(FindChatSprite(m_ChatInfo));
                // The native size comes from the sprite, so it is set after the sprite.
                image->set_native_size();
                image->game_object()->set_active(true);
            }
            break;
    }
}

void ChatItemCell::ShowText(engine::Image* bubble, engine::Text* label, const std::string& text) {
    const float h = m_WorldDefaultHeight;
    const float lines = static_cast<float>(m_WorldLineSum);
    const float w = m_WorldLineSum >= 1 ? m_ChatMaxWidth : m_WordWidth;
    if (bubble) bubble->transform().set_size({w + 28, 56 + h * lines});
    if (label) {
        label->transform().set_size({w, h * (lines + 1)});
        label->set_text(text);
    }
}

void ChatItemCell::Reset() {
    // A countdown still running for the previous message would otherwise go on writing its time
    // into this row.
    CancelStoleTimer();
    for (const auto* object :
         {&m_SysDialog, &m_SelfDialog, &m_NormalDialog, &m_ObjPack, &m_ObjStole, &m_ObjProp, &m_ObjOrder})
        Show(*object, false);
    Show(m_ObjChatImage, false);
    Bind(m_BtnClickOrder, this, [this] { ClickOrder(); });
    Bind(m_BtnPack, this, [this] { ClickRedPacket(); });
    Bind(m_BtnStole, this, [this] { ClickStole(); });
    Bind(m_BtnProp, this, [this] { TakeProp(); });
}

// Reads the message by index and not from the cell's current one, so the size can be asked for
// before the row is filled. Although const, it allocates the loader on first use and stores the
// text measurements. These heights have to fit the blocks that SetInfo shows for the same message.
engine::Vec2 ChatItemCell::GetItemSize(int index) const {
    const float width = Morvik::UListItemView::GetItemSize(index).x;
    if (!m_Loader) m_Loader = Morvik::ResLoader::Allocate(std::to_string(std::hash<const void*>{}(this)));
    if (m_ChatGroup != ChatGroup::Order) return {width, TextHeight(std::string())};
    const ChatItemData* item = MessageAt(index);
    const TDOrderChatInfoTable::RowPtr row = item ? RowOf(*item) : nullptr;
    if (!row) return {width, 60};
    const ChatType type = Morvik::EnumParse<ChatType>(row->chatType()).value_or(ChatType::Word);
    // The player's own lines are sized as text whatever their type, since SetInfo shows them
    // through ShowText.
    if (row->robotId() < 0 || type == ChatType::Word)
        return {width, TextHeight(ShownText(row->chatInfo(), m_ChatGroup))};
    switch (type) {
        case ChatType::Pack: return {width, 190};
        case ChatType::Stole:
        case ChatType::Prop: return {width, 234};
        case ChatType::Order: return {width, 140};
        case ChatType::Image: {
            auto sprite = FindChatSprite(row->chatInfo());
            // A picture that cannot be found leaves just the 60 of spacing.
            return {width, (sprite ? sprite->rect().height : 0) + 60};
        }
        default: return {width, 60};
    }
}

// Uses the player's label as the ruler for both sides of the chat. The result is the number of
// extra lines: 900 wide against a maximum of 400 gives 2, so three lines in all. Without a label
// both results are 0.
void ChatItemCell::CalculateWordLineSum(const std::string& chatInfo) const {
    engine::Text* label = m_TxtSelfWord.get();
    if (!label) {
        m_WordWidth = 0;
        m_WorldLineSum = 0;
        return;
    }
    label->set_text(chatInfo);
    m_WordWidth = label->preferred_width();
    m_WorldLineSum = m_ChatMaxWidth > 0 ? static_cast<int>(m_WordWidth / m_ChatMaxWidth) : 0;
    if (m_WorldLineSum >= 1) {
        // Wrapping breaks between whole characters, so a long text can need
        // one line more than its width alone says; the bubble takes them all.
        const engine::Vec2 size = label->transform().rect().size();
        label->transform().set_size({m_ChatMaxWidth, size.y});
        // At a width of 790 and a maximum of 400 the division says 1, but if wrapping needs three
        // lines the label reports 3 and the sum becomes 2. The label has to be at the maximum
        // width for this count, and its old size is put back afterwards.
        m_WorldLineSum = std::max(m_WorldLineSum, label->line_count() - 1);
        label->transform().set_size(size);
    }
    label->set_text(std::string());
}

// The first two terms repeat the bubble height of ShowText, so a change there has to be made here
// too; the last 60 is the row's room beyond the bubble. A line height of 30 and 2 extra lines give
// 176.
float ChatItemCell::TextHeight(const std::string& text) const {
    CalculateWordLineSum(text);
    return 56 + m_WorldDefaultHeight * static_cast<float>(m_WorldLineSum) + 60;
}

std::shared_ptr<engine::Sprite> ChatItemCell::FindChatSprite(const std::string& name) const {
    OrderGroupPanel* panel = m_Panel;
    // While the row is being measured it may not have been given its panel yet, so the parents are
    // searched instead.
    if (!panel && game_object()) panel = game_object()->get_component_in_parent<OrderGroupPanel>();
    if (panel)
        if (auto sprite = panel->FindSprite(name, false)) return sprite;
    // Tried only when the panel has no such sprite. The load is synchronous, so the picture's
    // height is known within the same sizing call.
    if (m_Loader)
        if (auto image = engine::asset_cast<engine::ImageAsset>(m_Loader->LoadSync(name))) return image->sprite();
    return nullptr;
}

// What a click does depends on the stored state. A taken order closes the main chat panel, an
// untaken one becomes taken, and a completed one ignores the click.
void ChatItemCell::ClickOrder() {
    if (!m_ChatData) return;
    switch (static_cast<OrderState>(m_ChatData->orderState)) {
        case OrderState::Get:
            if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->ClosePanelAsUIID(ChatUIID::MainPanel);
            Morvik::EventSystem::S()->Send(EventID::OnGuideChatOrderPanelClose);
            Morvik::AnalyticsHub::CustomEvent("story_quwancheng", "0");
            break;
        case OrderState::UnGet:
            // The state changes before the refresh, which reads it. If the current order is
            // already finished, that refresh moves it straight on to complete.
            m_ChatData->SetOrderState(OrderState::Get);
            HandleOrderShow();
            m_ChatData->StartSkipScheme();
            if (m_Panel) m_Panel->SetIsClickGetOrder();
            break;
        case OrderState::Complete: break;
    }
}

void ChatItemCell::HandleOrderShow() {
    if (!m_ChatData) return;
    const OrdersData* orders = OrdersDataMgr::data();
    const bool complete = orders && orders->IsCompleteCurOrder();
    // Only a taken order can become complete: one that was finished before being taken stays
    // claimable. Missing order data counts as not finished.
    if (m_ChatData->orderState == static_cast<int>(OrderState::Get) && complete)
        m_ChatData->SetOrderState(OrderState::Complete);
    const auto state = static_cast<OrderState>(m_ChatData->orderState);
    SetInteractable(m_BtnClickOrder, state != OrderState::Complete);
    SetText(m_OrderState, state == OrderState::UnGet ? "可领取" : complete ? "已完成" : "去完成");
}

void ChatItemCell::ClickRedPacket() {
    // The remote switch that would show a diamond tip instead is always on.
    Morvik::AnalyticsHub::CustomEvent("story_red", "0");
    // The robot's id is passed as the panel's single argument. The guide event below is sent even
    // when no UI manager is there to open the panel.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenTopPanel(ChatUIID::RedPacket, Morvik::PanelOpenCallback(), Morvik::EventParams{m_RobotId});
    Morvik::EventSystem::S()->Send(EventID::OnGuideClickRedPacket);
}

// A row without a message counts as unavailable.
void ChatItemCell::UpdateStoleState() {
    const bool available = m_ChatData && m_ChatData->isAvalable;
    SetInteractable(m_BtnStole, available);
    Show(m_TxtStole, available);
}

// The time left is worked out from the message's creation stamp, so closing and reopening the chat
// does not restart the countdown.
void ChatItemCell::ShowStole() {
    UpdateStoleState();
    if (!m_ChatData || !m_ChatData->isAvalable) {
        SetText(m_TxtStoleTime, Morvik::DateFormatHelper::FormatTime(0, false));
        return;
    }
    // An unreadable stamp counts as long past.
    const std::int64_t elapsed =
        Morvik::CustomExtensions::GetSecFromTimestamps(m_ChatData->createTime).value_or(STOLE_SECONDS);
    if (elapsed >= STOLE_SECONDS) {
        ExpireStole();
        return;
    }
    // A stamp ahead of the clock gives a negative elapsed time, which is taken as 0 so that the
    // countdown cannot exceed its full length.
    const int left = STOLE_SECONDS - static_cast<int>(std::max<std::int64_t>(elapsed, 0));
    SetText(m_TxtStoleTime, Morvik::DateFormatHelper::FormatTime(left, false));
    // The callback keeps its own copy of the starting value and subtracts the tick number from it,
    // so the display does not depend on a running total.
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_TimerStole = timer->Post2Really(
            Morvik::Run<int>(Morvik::CallableToken(this), [this, left](int tick) { OnStoleTick(tick, left); }), 1,
            left);
}

void ChatItemCell::OnStoleTick(int tick, int left) {
    // The message can leave the chat while the countdown runs, so this check comes before anything
    // reads it. With 90 left at the start, tick 30 then shows 60.
    if (!InChat(m_ChatData)) {
        CancelStoleTimer();
        return;
    }
    SetText(m_TxtStoleTime, Morvik::DateFormatHelper::FormatTime(std::max(left - tick, 0), false));
    if (tick >= left) {
        // The id is dropped without a cancel call at the final tick, and a later CancelStoleTimer
        // then does nothing.
        m_TimerStole = -1;
        ExpireStole();
    }
}

void ChatItemCell::ExpireStole() {
    SetText(m_TxtStoleTime, Morvik::DateFormatHelper::FormatTime(0, false));
    // The record is written only when the flag really changes. The flag is cleared before
    // UpdateStoleState reads it, which is what disables the button.
    if (m_ChatData && m_ChatData->isAvalable) {
        m_ChatData->isAvalable = false;
        SaveChat();
    }
    UpdateStoleState();
}

void ChatItemCell::TakeProp() {
    // A second tap, or a message no longer in the chat, stops here. The flag is saved before the
    // row is refreshed, so the used state also holds when the chat is opened again.
    if (!InChat(m_ChatData) || !m_ChatData->isAvalable) return;
    m_ChatData->isAvalable = false;
    SaveChat();
    SetInteractable(m_BtnProp, false);
    Show(m_PropDes, false);
    Morvik::ToastService::ShowToast("已获得水壶*2");
}

// Uses the message without a null check, so callers test it first, as ExpireStole and TakeProp do.
void ChatItemCell::SaveChat() {
    // The message belongs to the chat record, which is written at once.
    m_ChatData->SetDataDirty();
    ChatDataMgr::Save(true);
}

void ChatItemCell::CancelStoleTimer() {
    // A negative id means no timer is running, which makes repeated calls harmless.
    if (m_TimerStole < 0) return;
    // While the application quits the timer singleton is not asked for at all; the id is reset
    // either way.
    if (!Morvik::MonoSingleton::isApplicationQuit())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerStole);
    m_TimerStole = -1;
}

// Lists the same members as the copy constructor, and the two have to stay in step: a field
// missing here is not bound by name, and one missing there is lost in copies.
engine::FieldTable ChatItemCell::Fields() {
    return {
        engine::field("m_SysDialog", &ChatItemCell::m_SysDialog),
        engine::field("m_ImgRobotHead", &ChatItemCell::m_ImgRobotHead),
        engine::field("m_TxtRobotName", &ChatItemCell::m_TxtRobotName),
        engine::field("m_SelfDialog", &ChatItemCell::m_SelfDialog),
        engine::field("m_ImgSelfDialog", &ChatItemCell::m_ImgSelfDialog),
        engine::field("m_TxtSelfWord", &ChatItemCell::m_TxtSelfWord),
        engine::field("m_SelfName", &ChatItemCell::m_SelfName),
        engine::field("m_ImgDefaultPortrail", &ChatItemCell::m_ImgDefaultPortrail),
        engine::field("m_NetPortrail", &ChatItemCell::m_NetPortrail),
        engine::field("m_NormalDialog", &ChatItemCell::m_NormalDialog),
        engine::field("m_ImgDialog", &ChatItemCell::m_ImgDialog),
        engine::field("m_TxtDialog", &ChatItemCell::m_TxtDialog),
        engine::field("m_ObjPack", &ChatItemCell::m_ObjPack),
        engine::field("m_BtnPack", &ChatItemCell::m_BtnPack),
        engine::field("m_PackWord", &ChatItemCell::m_PackWord),
        engine::field("m_ObjStole", &ChatItemCell::m_ObjStole),
        engine::field("m_TxtStoleDes", &ChatItemCell::m_TxtStoleDes),
        engine::field("m_TxtStoleTime", &ChatItemCell::m_TxtStoleTime),
        engine::field("m_TxtStole", &ChatItemCell::m_TxtStole),
        engine::field("m_BtnStole", &ChatItemCell::m_BtnStole),
        engine::field("m_ObjProp", &ChatItemCell::m_ObjProp),
        engine::field("m_PropDes", &ChatItemCell::m_PropDes),
        engine::field("m_BtnProp", &ChatItemCell::m_BtnProp),
        engine::field("m_ObjOrder", &ChatItemCell::m_ObjOrder),
        engine::field("m_OrderDes", &ChatItemCell::m_OrderDes),
        engine::field("m_OrderState", &ChatItemCell::m_OrderState),
        engine::field("m_BtnClickOrder", &ChatItemCell::m_BtnClickOrder),
        engine::field("m_ObjChatImage", &ChatItemCell::m_ObjChatImage),
        engine::field("m_ChatGroup", &ChatItemCell::m_ChatGroup),
        engine::field("m_ChatMaxWidth", &ChatItemCell::m_ChatMaxWidth),
        engine::field("m_WorldDefaultHeight", &ChatItemCell::m_WorldDefaultHeight),
    };
}

}  // namespace Tallowin::Game
