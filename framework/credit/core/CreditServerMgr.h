#pragma once
// The one entry to the credit server: the protocol client, the device id
// and the server's time stamp, and one operation per endpoint.
//
// An operation that concerns the user does nothing (and calls back nothing)
// while the account has no user id; otherwise it sends the account's id. A
// result code other than 0 goes to HandleCommonError, which shows what the
// player must know; the codes it does not name are silent. A request that got
// no answer reaches no callback unless the operation says so.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/http/CreditHttpPortData.h"

namespace Morvik {

class CreditHttpHandler;

class CreditServerMgr : public TSingleton<CreditServerMgr> {
public:
    CreditServerMgr();
    ~CreditServerMgr() override;
    void OnSingletonInit() override {}

    // ---- Start, login and the account (CreditServerMgr_Account.cpp) ----
    using P = CreditHttpPortData;

    // Once, before the login: the device id, the local time stamp, the client,
    // and the listener of the server-error event.
    void Init();
    bool initialised() const { return m_HttpHandler != nullptr; }
    const std::string& uuId() const { return m_UUID; }
    const std::string& ServerTimestamp() const { return m_ServerTimestamp; }
    CreditHttpHandler* httpHandler() const { return m_HttpHandler.get(); }

    // The stored account when there is one, else a WeChat registration with
    // the code, else a guest's.
    void InitUserInfo(const std::optional<std::string>& wechatCode);
    void RegisterGuest();
    // A failed registration toasts "微信绑定失败" and registers a guest instead.
    void RegisterWechat(const std::string& appId, const std::string& code);
    void GetUserInfo();
    void BindUserWechat(const std::string& appId, const std::string& code);
    // The answer of a registration, the user info and a bind.
    void HandleUserData(const P::UserDataReceive& data);
    void GetServerTime(Run<> callback, Run<> callbackfail);
    void RequestUserCancel(Run<> callback, Run<> failCallback);
    void StoreUserData(const std::string& key, const std::string& value,
                       Run<const P::Store_Data::DataReceive&> handler);
    void RetrieveUserData(const std::string& key, Run<const P::Retrieve_Data::DataReceive&> handler);
    void GetUserBasicInfo(const std::string& targetIds,
                          Run<const std::vector<P::Get_User_Basic_Info::ItemsItem>&> onSucc, Run<> onFail);

    // true for 0; else HandleCommonError.
    bool IsResponeseCodeOk(int code, const std::string& msg);
    // msg as the answer was read (its escapes already undone).
    void HandleCommonError(int code, const std::string& msg);
    // The server-error event: args[0] the HTTP status.
    void OnCreditServerError(int key, const EventParams& args);

    // ---- Missions (CreditServerMgr_Mission.cpp) ----
    // A paying answer (code 0 with data) stores current_coin as the balance
    // and raises OnCreditMissionVerified with its data; other codes are
    // dropped. A request that timed out or found no host raises
    // OnCreditRequestTimeout with the mission id (every submission form).
    void MissionSubmit(const std::string& missionId, int bonus, int cost, int multiple);
    // The same with cost 0 and multiple 1. A paying answer (code 0 with data)
    // stores current_coin, and with isHandleEnd raises OnCreditMissionVerified
    // with its data; then the callback gets the answer, or null when none came.
    void MissionSubmit(const std::string& missionId, int bonus, Run<const P::Mission_Submit::DataReceive*> callback,
                       bool isHandleEnd);
    // "bouns_cost" with the cost; success(true) after a paying answer, else
    // success(false) (also without an answer), after HandleCommonError.
    void MissionSubmitCost(int costSum, Run<bool> success);
    // Multiplies a completion by 2; raises OnCreditMissionDoubled with the data.
    void MissionSubmitMultple(const std::string& missionId, const std::string& recordId);
    void MissionSubmitMultple(const std::string& missionId, const std::string& recordId,
                              Run<const P::Mission_Submit_Multi::SubData&> callback, int multiple);
    // Raises OnCreditMissionInfoFetched with the whole answer.
    void GetMissionInfo();
    // Raises OnCreditMissionCompletionQueried with the total.
    void QueryCompletionRecordCount(const std::string& missionId, int days);
    // Hands the completion records to the achievements.
    void QueryGlobalMissionCompletion(int size, int index);
    void QueryMissionCompletion(Run<const P::Mission_Query::DataReceive&> handler, const std::string& missionId,
                                int days, int size, int index);

    // Submits missionId with bonus 5, cost 0 and multiple 1 when a credit user
    // exists; an answer with code 0 and data stores the balance, any other
    // outcome changes nothing. isSingle is not used.
    void MissionSingleSubmit(const std::string& missionId, bool isSingle);
    // The same with bonus, cost and multiple 0; the reply is ignored.
    void MissionSingleSubmit(const std::string& missionId);

    // The credit account's user id; empty: no credit user.
    const std::string& userId() const;
    void set_userId(std::string userId);
    // The server-coin balance (hundredths of a yuan) last stored from an answer,
    // kept by the credit account.
    int serverCoin() const;

private:
    std::string m_UUID;
    std::string m_ServerTimestamp;
    std::unique_ptr<CreditHttpHandler> m_HttpHandler;
};

}  // namespace Morvik
