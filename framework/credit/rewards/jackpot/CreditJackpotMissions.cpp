#include "framework/credit/rewards/jackpot/CreditJackpotMissions.h"

#include <cmath>
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditServerMgr.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

// Calls the wrapped callback at most once, whichever road gets there first.
std::shared_ptr<CreditJackpotMissions::Done> Once(CreditJackpotMissions::Done done) {
    return std::make_shared<CreditJackpotMissions::Done>(std::move(done));
}

void Tell(const std::shared_ptr<CreditJackpotMissions::Done>& done, CreditJackpotMissions::Outcome outcome) {
    if (!done || !*done) return;
    auto call = std::move(*done);
    *done = nullptr;
    call(outcome);
}

bool IsJackpotMission(const std::string& missionId) { return missionId.starts_with(CreditDefine::MISSION_JACKPOT); }

}  // namespace

void CreditJackpotMissions::Submit(const std::string& missionId, Done done) {
    CreditServerMgr* server = CreditServerMgr::S();
    if (missionId.empty() || server->userId().empty()) {
        if (done) done(Outcome::Refused);
        return;
    }
    auto once = Once(std::move(done));
    // How often it was paid so far, to tell later whether a lost answer was a payment.
    const Run<> unread([missionId, once] {
        Log::w("The jackpot mission {0} was not sent: its count could not be read", missionId);
        Tell(once, Outcome::Refused);
    });
    server->QueryMissionCompletion(
        [this, missionId, once, unread](const P::Mission_Query::DataReceive& answer) {
            if (answer.code != 0 || !answer.data) {
                unread();
                return;
            }
            Send(missionId, answer.data->total, [once](Outcome outcome) { Tell(once, outcome); });
        },
        missionId, 0, 1, 1, unread);
}

void CreditJackpotMissions::Send(const std::string& missionId, int totalBefore, Done done) {
    CreditServerMgr::S()->MissionSubmit(
        missionId, 0,
        [this, missionId, totalBefore, done](const P::Mission_Submit::DataReceive* answer) {
            if (!answer) {
                Settle(missionId, totalBefore, done);
                return;
            }
            if (answer->code == 0 && answer->data) {
                EventSystem::S()->Send(CreditEventID::OnJackPotActDone, missionId, answer->data->coin_delta);
                if (done) done(Outcome::Paid);
                return;
            }
            CreditServerMgr::S()->HandleCommonError(answer->code, answer->msg);
            if (IsJackpotMission(missionId)) EventSystem::S()->Send(CreditEventID::OnCreditLockChance, missionId);
            if (done) done(Outcome::Refused);
        },
        false);
}

void CreditJackpotMissions::Settle(const std::string& missionId, int totalBefore, Done done) {
    CreditServerMgr::S()->QueryMissionCompletion(
        [missionId, totalBefore, done](const P::Mission_Query::DataReceive& answer) {
            if (answer.code == 0 && answer.data && answer.data->total > totalBefore) {
                const int coins = answer.data->records.empty()
                                      ? 0
                                      : static_cast<int>(std::lround(answer.data->records.front().bonus));
                EventSystem::S()->Send(CreditEventID::OnJackPotActDone, missionId, coins);
                if (done) done(Outcome::Paid);
                return;
            }
            if (done) done(Outcome::Refused);
        },
        missionId, 0, 1, 1,
        [this, missionId, totalBefore, done] {
            // Whether it was paid is not known yet: giving back what it took could pay it twice.
            Log::w("The jackpot mission {0} is not settled yet: its count could not be read", missionId);
            Timer* timer = Timer::S();
            if (!timer) return;
            timer->Post2Really(
                Run<int>([this, missionId, totalBefore, done](int) { Settle(missionId, totalBefore, done); }),
                SETTLE_RETRY_SECONDS, 1);
        });
}

}  // namespace Morvik
