/*
 * Fills and runs the pop-up that shows what a red-packet claim paid. The opener passes two ints,
 * the robot id first and the paid amount second, and OnPanelOpen turns them into the portrait, the
 * name line and two differently formatted money texts. The player's name is read from the local
 * account and the time from the device clock at each opening, so neither comes from the server's
 * reply. Both buttons close the panel, and one then goes on to the withdraw panel.
 */
#include "game/ui/chat/ChatRedBonusPanel.h"

#include <any>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/time/DateTime.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/orders/ChatData.h"
#include "game/ui/chat/ChatRedPacketPanel.h"

namespace Tallowin::Game {

using Morvik::Log;

// Starts from the base panel's own fields and adds these; a reference left out here would not be
// filled from the template, which is why users of the references test them for null.
engine::FieldTable ChatRedBonusPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ImgPortrail", &ChatRedBonusPanel::m_ImgPortrail));
    fields.push_back(engine::field("m_TxtRobotName", &ChatRedBonusPanel::m_TxtRobotName));
    fields.push_back(engine::field("m_TmpUserName", &ChatRedBonusPanel::m_TmpUserName));
    fields.push_back(engine::field("m_TmpUserReward", &ChatRedBonusPanel::m_TmpUserReward));
    fields.push_back(engine::field("m_TmpTime", &ChatRedBonusPanel::m_TmpTime));
    fields.push_back(engine::field("m_TmpCash", &ChatRedBonusPanel::m_TmpCash));
    fields.push_back(engine::field("m_BtnClose", &ChatRedBonusPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnGo", &ChatRedBonusPanel::m_BtnGo));
    fields.push_back(engine::field("m_LayoutGroup", &ChatRedBonusPanel::m_LayoutGroup));
    return fields;
}

void ChatRedBonusPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnClickClose(); }, this);
    if (engine::Button* go = m_BtnGo.get()) go->on_click().add_listener([this] { OnClickGo(); }, this);
    // The player's name comes from outside: markup in it stays text.
    if (engine::Text* name = m_TmpUserName.get()) name->set_support_rich_text(false);
}

void ChatRedBonusPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // The pointer form of any_cast gives null instead of throwing when the type differs. It wants
    // exactly int: an amount passed as a long would count as missing and end the opening below.
    const int* robotId = args.size() > 0 ? std::any_cast<int>(&args[0]) : nullptr;
    const int* amount = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr;
    if (!robotId || !amount) {
        Log::e("ChatRedBonusPanel: opened without a robot id and an amount");
        return;
    }
    // A missing robot row skips just the portrait and the name; the amount, player name and time
    // below are still set.
    if (TDRobotInfoTable::RowPtr robot = TDRobotInfoTable::GetData(*robotId)) {
        SetRobotPortrait(m_ImgPortrail.get(), robot.get());
        if (engine::Text* t = m_TxtRobotName.get()) t->set_text(Morvik::Format(ROBOT_NAME_FORMAT, robot->robotName()));
    }
    // Formatted once so that both labels show the same figure. If it came out as "1.5", the cash
    // label would read "1.5元", while the reward label would wrap the unit in a smaller size tag.
    const std::string yuan = Morvik::CreditLocalInfoMgr::GetFormatServerCoin(*amount);
    if (engine::Text* t = m_TmpCash.get()) t->set_text(Morvik::Format(CASH_FORMAT, yuan));
    if (engine::Text* t = m_TmpUserReward.get()) t->set_text(Morvik::Format(USER_REWARD_FORMAT, yuan));
    if (engine::Text* t = m_TmpUserName.get()) t->set_text(UserName());
    if (engine::Text* t = m_TmpTime.get()) t->set_text(NowText());
    // Comes after the texts are set, because the row has to be laid out around their new widths.
    if (engine::HorizontalLayoutGroup* row = m_LayoutGroup.get())
        if (row->game_object()) engine::rebuild_layout(*row->game_object());
}

std::string ChatRedBonusPanel::UserName() {
    Morvik::CreditLocalInfoMgr* info = Morvik::CreditLocalInfoMgr::S();
    if (!info) return {};
    const Morvik::CreditLocalData& account = info->localData();
    std::string name = account.wxnickname.empty() ? account.nickname : account.wxnickname;
    const std::string guest = GUEST;
    // After a cut the search goes on from the same position, where the rest of the name now
    // begins: "游客88" becomes "88", and a name that is just "游客" ends up empty.
    for (auto at = name.find(guest); at != std::string::npos; at = name.find(guest, at)) name.erase(at, guest.size());
    return name;
}

std::string ChatRedBonusPanel::NowText() {
    const Morvik::DateTime now = Morvik::DateTime::LocalNow();
    char text[40];
    // Only minutes and seconds are padded, so 5 March 2024 at 9:04:07 reads "2024/3/5 9:04:07".
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

void ChatRedBonusPanel::OnClickClose() { CloseSelfPanel(); }

void ChatRedBonusPanel::OnClickGo() {
    CloseSelfPanel();
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::WithdrawPanel);
}

engine::FieldTable ChatRedBonusItem::Fields() {
    return {engine::field("m_ImgPortrail", &ChatRedBonusItem::m_ImgPortrail),
            engine::field("m_TxtName", &ChatRedBonusItem::m_TxtName),
            engine::field("m_TxtTime", &ChatRedBonusItem::m_TxtTime),
            engine::field("m_TxtBonusNum", &ChatRedBonusItem::m_TxtBonusNum)};
}

}  // namespace Tallowin::Game
