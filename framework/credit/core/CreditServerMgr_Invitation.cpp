// The facade's invitation operations: a friend's code bound (paying the
// invitee), and the counts of the friends a user invited.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"

namespace Morvik {

void CreditServerMgr::ShowCommonPop(const std::string& text) {
    if (auto pop = CreditCommonPopSlot::Get())
        pop->Open(text);
    else
        ToastService::ShowToast(text);
}

void CreditServerMgr::BindInviteCode(const std::string& code) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->BindInviteCode(userId(), code,
                                  [this](const P::Bind_Invitation::DataReceive& data) { HandleBindInviteCode(data); });
}

void CreditServerMgr::GetInviteRecord() {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetInviteRecord(
        userId(), false, [this](const P::Get_Invitation_Record::DataReceive& data) { HandleGetInviteRecord(data); }, "",
        0, "");
}

void CreditServerMgr::HandleBindInviteCode(const P::Bind_Invitation::DataReceive& data) {
    if (data.code != 0) {
        HandleCommonError(data.code, data.msg);
    } else if (data.data) {
        StoreAnsweredBalance(data.data->current_coin);
        ToastService::ShowToast(Format("成功受邀,奖励{0}金币", data.data->award));
        EventSystem::S()->Send(CreditEventID::OnCreditInviteAward);
        return;
    }
    ShowCommonPop(data.msg);
}

void CreditServerMgr::HandleGetInviteRecord(const P::Get_Invitation_Record::DataReceive& data) {
    if (!IsResponeseCodeOk(data.code, data.msg) || !data.data) return;
    EventSystem::S()->Send(CreditEventID::OnCreditInviteInfoFetched, *data.data);
}

}  // namespace Morvik
