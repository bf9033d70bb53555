// The facade's start, the login, the account operations and the handling of
// the result codes every family shares.
#include "framework/credit/core/CreditServerMgr.h"

#include <chrono>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditKeptSubmits.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "framework/services/startup/HostActivityMgr.h"

namespace Morvik {
namespace {

using Code = CreditResponseDataCode;

void OpenCommonPop(const std::string& text) {
    if (auto pop = CreditCommonPopSlot::Get())
        pop->Open(text);
    else
        ToastService::ShowToast(text);
}

std::string UtcSecondsText() {
    if (engine::Runtime* runtime = engine::Runtime::current())
        return std::to_string(runtime->clock().utc_now_ms() / 1000);
    using namespace std::chrono;
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// One listener for the process, whichever facade is current.
void OnServerErrorEvent(int key, const EventParams& args) { CreditServerMgr::S()->OnCreditServerError(key, args); }

}  // namespace

CreditServerMgr::CreditServerMgr() : m_Self(std::make_shared<CreditServerMgr*>(this)) {}
CreditServerMgr::~CreditServerMgr() { *m_Self = nullptr; }

const std::string& CreditServerMgr::userId() const { return CreditLocalInfoMgr::S()->localData().userId; }

void CreditServerMgr::set_userId(std::string userId) {
    CreditLocalData& account = CreditLocalInfoMgr::S()->localData();
    account.userId = std::move(userId);
    account.SetDataDirty();
}

void CreditServerMgr::Init() {
    if (m_HttpHandler) return;
    m_UUID = DeviceID::Get();
    m_ServerTimestamp = UtcSecondsText();
    Log::i(">>>>>>" + m_UUID);
    m_HttpHandler = std::make_unique<CreditHttpHandler>(m_UUID);
    std::weak_ptr<CreditServerMgr*> self = m_Self;
    m_HttpHandler->set_reach([self](const engine::WebResponse* response) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->NoteReach(response);
    });
    m_HttpHandler->answerOrder().set_reread([self] {
        if (auto alive = self.lock(); alive && *alive) (*alive)->RereadBalance();
    });
    EventSystem::S()->Register(CreditEventID::OnCreditServerError, OnEvent(&OnServerErrorEvent));
    // What an earlier run could not deliver goes again.
    m_Kept = std::make_unique<CreditKeptSubmits>();
}

void CreditServerMgr::NoteReach(const engine::WebResponse* response) {
    if (response && response->has_reply()) {
        m_OfflineTold = false;
        return;
    }
    if (m_OfflineTold) return;
    m_OfflineTold = true;
    const bool timedOut = response && (response->error.find("imeout") != std::string::npos ||
                                       response->error.find("timed out") != std::string::npos);
    ToastService::ShowToast(timedOut ? TIMEOUT_TEXT : OFFLINE_TEXT);
}

void CreditServerMgr::StoreAnsweredBalance(int currentCoin) {
    if (m_HttpHandler && !m_HttpHandler->answerOrder().MayApply()) return;
    CreditLocalInfoMgr::S()->localData().SetPtCount(currentCoin);
}

void CreditServerMgr::RereadBalance() {
    if (userId().empty() || !m_HttpHandler) return;
    m_HttpHandler->GetUserInfo(userId(), [](const P::UserDataReceive& data) {
        if (data.code != 0 || !data.data || !data.data->is_enabled) return;
        CreditServerMgr* facade = CreditServerMgr::S();
        if (facade->m_HttpHandler && !facade->m_HttpHandler->answerOrder().MayApply()) return;
        // Most re-reads confirm what is shown: nothing to tell then.
        if (data.data->coin != CreditLocalInfoMgr::S()->ServerCoin())
            CreditLocalInfoMgr::S()->localData().SetPtCount(data.data->coin);
    });
}

void CreditServerMgr::InitUserInfo(const std::optional<std::string>& wechatCode) {
    if (!userId().empty()) {
        GetUserInfo();
        return;
    }
    if (!wechatCode || wechatCode->empty()) {
        RegisterGuest();
        return;
    }
    const CreditHttpConfig* config = CreditHttpConfig::S();
    RegisterWechat(config ? config->wxAppid() : std::string(), *wechatCode);
}

void CreditServerMgr::RegisterGuest() {
    Init();
    m_HttpHandler->RegisterGuest([this](const P::UserDataReceive& data) { HandleUserData(data); });
}

void CreditServerMgr::RegisterWechat(const std::string& appId, const std::string& code) {
    Init();
    m_HttpHandler->RegisterGuest(appId, code, [this](const P::UserDataReceive& data) {
        if (data.code != 0) HandleCommonError(data.code, data.msg);
        if (data.code != 0 || !data.data) {
            ToastService::ShowToast("微信绑定失败");
            RegisterGuest();
            return;
        }
        HandleUserData(data);
    });
}

void CreditServerMgr::GetUserInfo() {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetUserInfo(userId(), [this](const P::UserDataReceive& data) { HandleUserData(data); });
}

void CreditServerMgr::BindUserWechat(const std::string& appId, const std::string& code) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->BindSocial(appId, userId(), code, "wechat",
                              [this](const P::UserDataReceive& data) { HandleUserData(data); });
}

void CreditServerMgr::HandleUserData(const P::UserDataReceive& data) {
    if (data.code != 0) {
        HandleCommonError(data.code, data.msg);
        return;
    }
    if (!data.data) return;
    CreditLocalData& account = CreditLocalInfoMgr::S()->localData();
    if (m_HttpHandler && !m_HttpHandler->answerOrder().MayApply()) {
        // An account answer that may be older than the balance shown: all but its coins.
        P::UserData copy = *data.data;
        copy.coin = account.ServerCoin;
        account.UpdateNetData(copy);
    } else {
        account.UpdateNetData(*data.data);
    }
    EventSystem::S()->Send(CreditEventID::OnCreditUserInfoFetched);
    if (!data.data->id.empty()) AnalyticsHub::CustomEvent("user", AnalyticsValue(data.data->id));
}

void CreditServerMgr::GetServerTime(Run<> callback, Run<> callbackfail) {
    Init();
    m_HttpHandler->HealthCheck(
        [this, callback](std::string text) {
            m_ServerTimestamp = std::move(text);
            if (callback) callback();
        },
        std::move(callbackfail));
}

void CreditServerMgr::RequestUserCancel(Run<> callback, Run<> failCallback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->RequestUserCancel(userId(), [this, callback, failCallback](const P::User_Cancel::DataReceive& a) {
        if (a.code == 0) {
            if (callback) callback();
            return;
        }
        HandleCommonError(a.code, a.msg);
        if (failCallback) failCallback();
    });
}

void CreditServerMgr::StoreUserData(const std::string& key, const std::string& value,
                                    Run<const P::Store_Data::DataReceive&> handler) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->StoreUserData(userId(), key, value, std::move(handler));
}

void CreditServerMgr::RetrieveUserData(const std::string& key, Run<const P::Retrieve_Data::DataReceive&> handler) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->RetrieveUserData(userId(), key, std::move(handler));
}

void CreditServerMgr::GetUserBasicInfo(const std::string& targetIds,
                                       Run<const std::vector<P::Get_User_Basic_Info::ItemsItem>&> onSucc,
                                       Run<> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetUserBasicInfo(targetIds, [this, onSucc, onFail](const P::Get_User_Basic_Info::DataReceive& a) {
        if (a.code != 0) HandleCommonError(a.code, a.msg);
        if (a.code == 0 && a.data) {
            if (onSucc) onSucc(a.data->items);
        } else if (onFail) {
            onFail();
        }
    });
}

bool CreditServerMgr::IsResponeseCodeOk(int code, const std::string& msg) {
    if (code == 0) return true;
    HandleCommonError(code, msg);
    return false;
}

bool CreditServerMgr::HandleCommonError(int code, const std::string& msg) {
    switch (code) {
        case ToInt(Code::CODE_DEVICE_ID_IS_CANCELED): {
            CreditLocalInfoMgr::S()->localData().SetLogout();
            EventSystem::S()->Send(CreditEventID::OnCreditPtUpdate);
            OpenCommonPop(msg + "\nID:" + userId());
            return true;
        }
        case ToInt(Code::CODE_RANKING_LIST_NOT_EXISTS):
        case ToInt(Code::CODE_TICKET_MISMATCH_INVITE_CONDITION):
        case ToInt(Code::CODE_TICKET_WITHDRAW_FAILED):
        case ToInt(Code::CODE_TICKET_NO_STOCK):
        case ToInt(Code::CODE_TICKET_EXPIRED):
        case ToInt(Code::CODE_TICKET_NOT_STARTED):
        case ToInt(Code::CODE_TICKET_NOT_EXISTS):
        case ToInt(Code::CODE_INVITEE_NO_WECHAT):
        case ToInt(Code::CODE_CLIENT_OUTDATED): OpenCommonPop(msg); return true;
        case ToInt(Code::CODE_MISSION_MINUTES_INTERVAL):
            ToastService::ShowToast("长路漫漫，探索还未结束哦");
            return true;
        case ToInt(Code::CODE_MISSION_DAILY_COUNT):
            ToastService::ShowToast("这个奖励今天已超过领取次数上限");
            return true;
        case ToInt(Code::CODE_MISSION_GLOBAL_COUNT): ToastService::ShowToast("这个奖励已经领取过了哦"); return true;
        default: return false;
    }
}

void CreditServerMgr::ShowRefusal(int code, const std::string& msg) {
    if (code == 0 || HandleCommonError(code, msg)) return;
    ToastService::ShowToast(msg.empty() ? std::string(CreditDefine::CODE_ERR) : msg);
}

void CreditServerMgr::OnCreditServerError(int /*key*/, const EventParams& args) {
    if (args.empty()) return;
    const int* status = std::any_cast<int>(&args[0]);
    if (!status) return;
    if (*status == -1)
        ToastService::ShowToast("服务器拒绝访问，请联系客服");
    else if (*status == 502 || *status == 503)
        ToastService::ShowToast("服务器异常，请联系客服");
    else
        ToastService::ShowToast("服务器响应失败，请检查网络后重试");
}

}  // namespace Morvik
