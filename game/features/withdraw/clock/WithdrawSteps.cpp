/*
 * Takes a withdrawal through its checks and then sends the request or opens the commit form. The
 * checks run in a fixed order and the first that fails ends the call with its own message or the
 * login, so the order decides what the player is told. Whether the offer's conditions are met is
 * left to the caller.
 */
#include "game/features/withdraw/clock/WithdrawSteps.h"

#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/services/social/WeShareMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/Define.h"
#include "game/core/base/TipsType.h"
#include "game/core/ports/TipsService.h"

namespace Tallowin::Game {

std::string WithdrawSteps::CashText(double cash) { return Morvik::Format("{0}元", cash); }

void WithdrawSteps::BindWechat() {
    if (!Morvik::CreditLocalInfoMgr::S()->localData().wechatId.empty()) return;
    Morvik::WeShareMgr::S()->Login(Morvik::LoginType::Wechat);
}

bool WithdrawSteps::Withdraw(const Morvik::CreditWithdrawItemData& item, int rank, Morvik::eWithdrawDescType group) {
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    // A free offer skips the balance; otherwise a balance equal to needPt is enough.
    if (!item.isfree && account.ServerCoin < item.needPt) {
        Morvik::ToastService::ShowToast(Morvik::Format("余额不足{0}元", item.cash));
        return false;
    }
    if (account.wechatId.empty()) {
        // The login is only started here, so the player has to tap again once WeChat is bound.
        BindWechat();
        return false;
    }
    if (rank >= 1) {
        Morvik::ToastService::ShowToast("请先完成上一档位提现");
        return false;
    }
    if (account.withdrawData && account.withdrawData->IsWithdrawToday(group)) {
        GameTips::ShowTipsMsg({TipsType::WithdrawWarning});
        return false;
    }
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    // The limit is inclusive: 100 coins are paid directly, 101 go to the form.
    if (item.needPt <= WX_PAY_MAX_PT) {
        if (ui) ui->OpenTopPanel(Morvik::CreditUI::CreditServerConnectPanel);
        Morvik::CreditServerMgr::S()->WithdrawRequest_WXPay(item.missionId, Define::PRODUCT_NAME(),
                                                            "提现_" + account.userId, item.cash);
        return true;
    }
    // Without withdrawal data the form gets an empty channel and no phone request.
    const std::string channel = account.withdrawData ? account.withdrawData->withdrawChannel : std::string();
    const bool needPhone = account.withdrawData && account.withdrawData->needPhone;
    if (ui) ui->OpenTopPanel(Morvik::CreditUI::CreditWithdrawCommitPanel, {}, {item.missionId, needPhone, channel});
    return true;
}

}  // namespace Tallowin::Game
