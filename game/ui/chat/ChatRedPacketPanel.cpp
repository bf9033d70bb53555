/*
 * Carries a red packet from the press of its button to the paid result. The pop-up remembers the
 * robot's row, hands its id to the static claim and closes at once, so the reply lands in OnReply
 * with no pop-up to rely on. OnReply checks the claim number, then the level, then the reply code,
 * and only after all three does it close the chat, complete the order and perhaps open the bonus
 * panel. The order record is fetched anew for the reply rather than kept from the request.
 */
#include "game/ui/chat/ChatRedPacketPanel.h"

#include <any>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/orders/OrdersData.h"
#include "game/ui/chat/ChatRedBonusPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

using Morvik::CreditServerMgr;
using Morvik::Log;

// the claim

bool ChatRedPacketClaim::Claim(int robotId) {
    CreditServerMgr* credit = CreditServerMgr::S();
    if (!credit || credit->userId().empty()) {
        // The facade would send nothing and never answer.
        Log::w("red packet: no credit user, nothing claimed");
        Morvik::ToastService::ShowToast(TOAST_NO_USER);
        return false;
    }
    const OrdersData* orders = OrdersDataMgr::data();
    if (!orders) {
        Log::e("red packet: claimed before the order record is loaded");
        return false;
    }
    const int level = orders->targetOrderLevel;
    // Blocks just a second claim of the same level. If the target has moved from 4 to 5 while 4
    // still waits, 5 may be claimed, and its new number makes the reply for 4 stale.
    if (s_InFlightLevel == level) {
        Log::w("red packet: the claim of level " + std::to_string(level) + " is still waiting for its reply");
        Morvik::ToastService::ShowToast(TOAST_BUSY);
        return false;
    }
    // Both marks are set before the request goes out, so a reply that arrived during the call
    // itself would already match them and could clear the level again.
    s_InFlightLevel = level;
    const int claim = ++s_Claim;
    credit->MissionSubmit(
        Morvik::Format(MISSION_FORMAT, level), 0,
        [claim, level, robotId](const Morvik::CreditHttpPortData::Mission_Submit::DataReceive* reply) {
            OnReply(claim, level, robotId, reply);
        },
        false);
    return true;
}

void ChatRedPacketClaim::OnReply(int claim, int level, int robotId,
                                 const Morvik::CreditHttpPortData::Mission_Submit::DataReceive* reply) {
    // Must come before the in-flight level is cleared. Say level 4 went out as claim 1 and level 5
    // as claim 2: when reply 1 arrives it is dropped here, and level 5 stays marked as waiting.
    // Clearing first would let level 5 be submitted twice.
    if (claim != s_Claim) {
        Log::w("red packet: a stale reply for level " + std::to_string(level) + " ignored");
        return;
    }
    // Cleared for refused and lost replies too, so that the same level can be claimed again after
    // the failure toast.
    s_InFlightLevel = 0;
    OrdersData* orders = OrdersDataMgr::data();
    if (!orders || orders->targetOrderLevel != level) {
        // The level moved on meanwhile: this reply must not complete the next one.
        Log::w("red packet: the reply for level " + std::to_string(level) + " came after the level changed");
        return;
    }
    // Codes 0, -7 and -8 all complete the order, but just 0 goes on to show cash. A null reply, or
    // one with another code, leaves the order as it is.
    const bool counted = reply && (reply->code == 0 || reply->code == -7 || reply->code == -8);
    if (!counted) {
        Log::w("red packet: level " + std::to_string(level) + " not paid, code " +
               (reply ? std::to_string(reply->code) : std::string("none")));
        Morvik::ToastService::ShowToast(TOAST_FAILED);
        return;
    }
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (ui) ui->ClosePanelAsUIID(ChatUIID::MainPanel);
    // Runs before the checks on what to show, so the order is completed even when no bonus panel
    // follows.
    orders->CheckOrderReward();
    if (reply->code != 0) return;  // the mission's count is used up: no cash to show
    if (!reply->data) {
        Log::w("red packet: a paying reply without data, no result shown");
        return;
    }
    // The order of the two values is a contract with ChatRedBonusPanel::OnPanelOpen, which reads
    // them by position: robot id, then amount.
    if (ui) ui->OpenTopPanel(ChatUIID::Reward, {}, Morvik::EventParams{robotId, reply->data->coin_delta});
}

// the pop-up

void SetRobotPortrait(engine::Image* image, const TDRobotInfo* robot) {
    if (!image || !robot) return;
    SpriteHandler* sprites = SpriteHandler::S();
    if (!sprites) return;
    sprites->SetImageSprite(image, ROBOT_ATLAS, robot->robotPortrail(), false);
    if (!image->sprite()) Log::w("red packet: no portrait " + robot->robotPortrail());
}

engine::FieldTable ChatRedPacketPanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnGet", &ChatRedPacketPanel::m_BtnGet));
    fields.push_back(engine::field("m_BtnClose", &ChatRedPacketPanel::m_BtnClose));
    fields.push_back(engine::field("m_LayoutGroup", &ChatRedPacketPanel::m_LayoutGroup));
    fields.push_back(engine::field("m_Avator", &ChatRedPacketPanel::m_Avator));
    fields.push_back(engine::field("m_TmpDesc", &ChatRedPacketPanel::m_TmpDesc));
    return fields;
}

void ChatRedPacketPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    if (engine::Button* get = m_BtnGet.get()) get->on_click().add_listener([this] { OnClickGet(); }, this);
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnCloseWithAnim(); }, this);
}

void ChatRedPacketPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPopPanel::OnPanelOpen(args);
    // Undoes what OnClickGet left behind, as the same panel object may be opened again; otherwise
    // its button would stay dead after one press.
    m_Pressed = false;
    if (engine::Button* get = m_BtnGet.get()) get->set_interactable(true);
    const int* robotId = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!robotId) {
        Log::e("ChatRedPacketPanel: opened without a robot id");
        // Drops the row of an earlier opening, so that the button cannot claim in the name of the
        // previous robot.
        m_Conf = nullptr;
        return;
    }
    m_Conf = TDRobotInfoTable::GetData(*robotId);
    if (!m_Conf) return;  // the table has logged the missing row
    SetRobotPortrait(m_Avator.get(), m_Conf.get());
    if (engine::Text* desc = m_TmpDesc.get()) desc->set_text(Morvik::Format(DESC_FORMAT, m_Conf->robotName()));
    if (engine::HorizontalLayoutGroup* row = m_LayoutGroup.get())
        if (row->game_object()) engine::rebuild_layout(*row->game_object());
}

void ChatRedPacketPanel::OnClickGet() {
    // A second press while the pop-up closes must not claim again: with a
    // quick reply the level has already moved on.
    if (m_Pressed) return;
    m_Pressed = true;
    if (engine::Button* get = m_BtnGet.get()) get->set_interactable(false);
    // Without a robot row the press claims nothing and simply closes the pop-up. The claim's
    // result is ignored here, because Claim shows its own toasts.
    if (m_Conf) ChatRedPacketClaim::Claim(m_Conf->iD());
    OnCloseWithAnim();
}

void RegisterChatRedPacketComponents() {
    // The initializer of a function-local static runs once, even with several threads calling, so
    // repeated calls register nothing more.
    static const bool registered = [] {
        engine::ComponentRegistry::register_type<ChatRedPacketPanel>("ChatRedPacketPanel",
                                                                     ChatRedPacketPanel::Fields());
        engine::ComponentRegistry::register_type<ChatRedBonusPanel>("ChatRedBonusPanel", ChatRedBonusPanel::Fields());
        engine::ComponentRegistry::register_type<ChatRedBonusItem>("ChatRedBonusItem", ChatRedBonusItem::Fields());
        return true;
    }();
    (void)registered;
}

}  // namespace Tallowin::Game
