/*
 * Paces the order chat: a text message posts a timer, and when it fires EndScheme adds the next
 * row and gives up the scheme. The order message uses the same timer but starts it only if its
 * conditions hold. An m_Timer of -1 means that no step is pending.
 */
#include "game/orders/SkipSchemes.h"

#include "engine/scene/Runtime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/time/Timer.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

void ISkipScheme::SetSkipScheme(ChatItemData* data, bool isNew) {
    m_Data = data;
    m_IsNew = isNew;
}

void ISkipScheme::EndScheme() {
    // A local copy, since the last call destroys this object; no member may be touched after it.
    ChatItemData* data = m_Data;
    if (!data) return;
    if (ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate())
        chat->AddChatItem(TDOrderChatInfoTable::GetNextConfig(data->chatId + 1).get());
    data->UnRegistSkipScheme();  // destroys this
}

OrderWordScheme::~OrderWordScheme() {
    // A pending step must not outlive its message (the chat was cleared).
    CancelSkipScheme();
}

void OrderWordScheme::PostEnd() {
    const float delay = Morvik::RandomHelper::Range(SKIP_DELAY_MIN, SKIP_DELAY_MAX);
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_Timer = timer->Post2Scale(Morvik::Run<int>([this](int) {
                                        // Cleared before EndScheme, which destroys this scheme:
                                        // the destructor would otherwise cancel the timer that is
                                        // just firing.
                                        m_Timer = -1;
                                        EndScheme();
                                    }),
                                    delay, 1);
}

// Dropping a pending step first means a repeated start can't add two messages.
void OrderWordScheme::StartSkipScheme() {
    CancelSkipScheme();
    PostEnd();
}

void OrderWordScheme::CancelSkipScheme() {
    if (m_Timer < 0) return;
    // With no current runtime the timer manager is left alone and only the id is forgotten.
    if (engine::Runtime::current())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_Timer);
    m_Timer = -1;
}

// The conditions are tested at this call only. If one fails nothing is posted, so the chat moves
// on only after a later call.
void OrderFormScheme::StartSkipScheme() {
    CancelSkipScheme();
    const OrdersData* orders = OrdersDataMgr::data();
    const ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    if (orders && chat && orders->IsCompleteCurOrder() && chat->IsHasOrder()) PostEnd();
}

void RegisterSkipSchemes() {
    using Morvik::CustomExtensions;
    CustomExtensions::RegisterHandlerClass<ISkipScheme>("Tallowin.Game.ISkipScheme");
    CustomExtensions::RegisterHandlerClass<OrderWordScheme>("Tallowin.Game.OrderWordScheme");
    CustomExtensions::RegisterHandlerClass<OrderFormScheme>("Tallowin.Game.OrderFormScheme");
    CustomExtensions::RegisterHandlerClass<OrderPackScheme>("Tallowin.Game.OrderPackScheme");
}

}  // namespace Tallowin::Game
