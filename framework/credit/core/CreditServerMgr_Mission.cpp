// The facade's mission operations: every credit coin is paid by the server
// for a named mission, and the balance is the one its answer reports.
#include "framework/credit/core/CreditServerMgr.h"

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditKeptSubmits.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

void StoreBalance(int currentCoin) { CreditServerMgr::S()->StoreAnsweredBalance(currentCoin); }

bool HasNetwork() {
    engine::Runtime* runtime = engine::Runtime::current();
    return !runtime || runtime->application().internet_reachability() != engine::NetworkReachability::NotReachable;
}

// The road of a submission that got no reply; the mission is kept and sent
// again from here only when nobody waits on its outcome.
std::function<void(const std::string&)> TimeoutRoad(const std::string& missionId) {
    return [missionId](const std::string& error) { CreditServerMgr::SubmitGotNoReply(missionId, error); };
}

}  // namespace

void CreditServerMgr::SubmitGotNoReply(const std::string& missionId, const std::string& error) {
    if (!CreditHttpHandler::IsTimeoutOrHost(error)) {
        Log::e("credit " + std::string(CreditHttpApiPath::MISSION_SUBMIT) + ": 0 >>> " +
               CreditHttpHandler::WithoutQuery(error));
        return;
    }
    EventSystem::S()->Send(CreditEventID::OnCreditRequestTimeout, missionId);
    AnalyticsHub::CustomEvent(
        "MissionsSubmitTimeOut",
        AnalyticsParams{{"netstate", AnalyticsValue(std::string(HasNetwork() ? "true" : "fasle"))},
                        {"missionID", AnalyticsValue(missionId)}});
    Log::e("missionID: " + missionId + CreditHttpHandler::WithoutQuery(error) + " missionsubmit");
}

void CreditServerMgr::SubmitKept(const std::string& missionId, int bonus, int cost, int multiple, bool raiseVerified,
                                 Run<const P::Mission_Submit::DataReceive*> callback) {
    Init();
    std::optional<CreditSignedRequest> request =
        m_HttpHandler->SignedMissionSubmit(userId(), missionId, bonus, cost, multiple);
    if (request)
        m_Kept->Submit(std::move(*request), missionId, raiseVerified, std::move(callback));
    else if (callback)
        callback(nullptr);  // nothing could be signed or sent
}

void CreditServerMgr::MissionSubmit(const std::string& missionId, int bonus, int cost, int multiple) {
    if (userId().empty()) return;
    SubmitKept(missionId, bonus, cost, multiple, true);
}

void CreditServerMgr::MissionSubmit(const std::string& missionId, int bonus,
                                    Run<const P::Mission_Submit::DataReceive*> callback, bool isHandleEnd,
                                    bool keepUntilAnswered) {
    if (userId().empty()) return;
    if (!callback || keepUntilAnswered) {
        SubmitKept(missionId, bonus, 0, 1, isHandleEnd, std::move(callback));
        return;
    }
    Init();
    m_HttpHandler->MissionSubmit(
        userId(), missionId,
        [callback, isHandleEnd](const P::Mission_Submit::DataReceive* answer) {
            // A non-zero code is the caller's to read; nothing is stored for it.
            if (answer && answer->code == 0 && answer->data) {
                StoreBalance(answer->data->current_coin);
                if (isHandleEnd) EventSystem::S()->Send(CreditEventID::OnCreditMissionVerified, *answer->data);
            }
            if (callback) callback(answer);
        },
        bonus, 0, 1, TimeoutRoad(missionId));
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId, bool /*isSingle*/) {
    if (userId().empty()) return;
    SubmitKept(missionId, 5, 0, 1, false);
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->MissionSubmit(userId(), missionId, nullptr, 0, 0, 0, TimeoutRoad(missionId));
}

void CreditServerMgr::MissionSubmitCost(int costSum, Run<bool> success) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->MissionSubmit(
        userId(), "bouns_cost",
        [this, success](const P::Mission_Submit::DataReceive* answer) {
            const bool paid = answer && answer->code == 0 && answer->data;
            if (answer && answer->code != 0) HandleCommonError(answer->code, answer->msg);
            if (paid) {
                StoreBalance(answer->data->current_coin);
                EventSystem::S()->Send(CreditEventID::OnCreditMissionVerified, *answer->data);
            }
            if (success) success(paid);
        },
        0, costSum, 1, TimeoutRoad("bouns_cost"));
}

void CreditServerMgr::MissionSubmitMultple(const std::string& missionId, const std::string& recordId) {
    MissionSubmitMultple(
        missionId, recordId,
        [](const P::Mission_Submit_Multi::SubData& data) {
            EventSystem::S()->Send(CreditEventID::OnCreditMissionDoubled, data);
        },
        2);
}

void CreditServerMgr::MissionSubmitMultple(const std::string& missionId, const std::string& recordId,
                                           Run<const P::Mission_Submit_Multi::SubData&> callback, int multiple) {
    if (userId().empty() || missionId.empty() || recordId.empty()) return;
    Init();
    m_HttpHandler->MissionSubmitMultiple(
        userId(), missionId, recordId,
        [this, callback](const P::Mission_Submit_Multi::DataReceive& answer) {
            if (!IsResponeseCodeOk(answer.code, answer.msg) || !answer.data) return;
            StoreBalance(answer.data->current_coin);
            if (callback) callback(*answer.data);
        },
        multiple);
}

void CreditServerMgr::GetMissionInfo() {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetMissioninfo(userId(), [this](const P::Get_Mission_Info::DataReceive* answer) {
        if (!answer || !IsResponeseCodeOk(answer->code, answer->msg) || !answer->data) return;
        EventSystem::S()->Send(CreditEventID::OnCreditMissionInfoFetched, *answer);
    });
}

void CreditServerMgr::QueryCompletionRecordCount(const std::string& missionId, int days) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->QueryMissionRecord(
        userId(),
        [this](const P::Mission_Query::DataReceive& answer) {
            if (!IsResponeseCodeOk(answer.code, answer.msg) || !answer.data) return;
            EventSystem::S()->Send(CreditEventID::OnCreditMissionCompletionQueried, answer.data->total);
        },
        missionId, days, 30, 1);
}

void CreditServerMgr::QueryGlobalMissionCompletion(int size, int index) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->QueryMissionRecord(
        userId(),
        [this](const P::Mission_Query::DataReceive& answer) {
            if (!IsResponeseCodeOk(answer.code, answer.msg) || !answer.data) return;
            std::vector<CreditCompletion> records;
            records.reserve(answer.data->records.size());
            for (const auto& record : answer.data->records) records.push_back({record.mission_id});
            CreditLocalInfoMgr::S()->localData().achievementData->UpdateNetData(records);
        },
        "", 0, size, index);
}

void CreditServerMgr::QueryMissionCompletion(Run<const P::Mission_Query::DataReceive&> handler,
                                             const std::string& missionId, int days, int size, int index,
                                             Run<> onNoAnswer) {
    if (userId().empty()) {
        if (onNoAnswer) onNoAnswer();
        return;
    }
    Init();
    m_HttpHandler->QueryMissionRecord(userId(), std::move(handler), missionId, days, size, index,
                                      std::move(onNoAnswer));
}

}  // namespace Morvik
