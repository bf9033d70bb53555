// The facade's apprentice-network operations. Stars and conversions are the
// server's; the callers store what they show.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/http/CreditRecordRequest.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

static_assert(kCreditServerErrorEvent == static_cast<int>(CreditEventID::OnCreditServerError));

// The completion every operation shares: data on code 0, else the failure road.
template <typename Answer, typename OnData, typename OnFail>
auto Complete(CreditServerMgr* mgr, const char* operation, OnData onData, OnFail onFail) {
    return [mgr, operation, onData, onFail](const Answer& answer) {
        if (answer.code != 0) {
            mgr->HandleCommonError(answer.code, answer.msg);
            onFail(answer.msg);
            return;
        }
        if (!answer.data) {
            Log::w(std::string("credit ") + operation + ": a success without data");
            onFail(answer.msg);
            return;
        }
        onData(*answer.data);
    };
}

// The failure callbacks that take no text.
auto Plain(const Run<>& onFail) {
    return [onFail](const std::string&) {
        if (onFail) onFail();
    };
}
auto WithText(const Run<std::string>& onFail) {
    return [onFail](const std::string& msg) {
        if (onFail) onFail(msg);
    };
}
template <typename Data>
auto Pass(const Run<const Data&>& onSucc) {
    return [onSucc](const Data& data) {
        if (onSucc) onSucc(data);
    };
}

}  // namespace

void CreditServerMgr::GetTongInfo(Run<const TongInfoData&> onSucc, Run<> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongInfo(userId(), Complete<P::Get_Tong_Info::DataReceive>(
                                             this, "gettonginfo",
                                             [onSucc](const TongInfoData& data) {
                                                 EventSystem::S()->Send(CreditEventID::OnCreditTongInfoFetched);
                                                 if (onSucc) onSucc(data);
                                             },
                                             Plain(onFail)));
}

void CreditServerMgr::GetTongStudents(int level, Run<const P::Get_Tong_Students::SubData&> onSucc, Run<> onFail,
                                      int pageSize, int pageIndex) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongStudents(
        userId(), level,
        Complete<P::Get_Tong_Students::DataReceive>(this, "gettongstudents", Pass(onSucc), Plain(onFail)), pageSize,
        pageIndex);
}

void CreditServerMgr::GetTongStudentDetail(const std::string& stuId,
                                           Run<const P::Get_Tong_Student_Detail::SubData&> onSucc, Run<> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongStudentDetail(
        userId(), stuId,
        Complete<P::Get_Tong_Student_Detail::DataReceive>(this, "gettongstudentdetail", Pass(onSucc), Plain(onFail)));
}

void CreditServerMgr::GenTongStar(Run<int> onStarGen, Run<> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GenTongStar(userId(),
                               Complete<P::Gen_Tong_Star::DataReceive>(
                                   this, "gentongstar",
                                   [onStarGen](const P::Gen_Tong_Star::SubData& data) {
                                       if (onStarGen) onStarGen(data.star);
                                   },
                                   Plain(onFail)),
                               0);
}

void CreditServerMgr::GetTongStar(Run<int, int> onStarGet, Run<> onFail, const std::string& stuId) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongStar(userId(),
                               Complete<P::Get_Tong_Star::DataReceive>(
                                   this, "gettongstar",
                                   [onStarGet](const P::Get_Tong_Star::SubData& data) {
                                       if (onStarGet) onStarGet(data.star, data.star_delta);
                                   },
                                   Plain(onFail)),
                               stuId);
}

void CreditServerMgr::GetTongInviteAward(int inviteCount, Run<const P::Get_Tong_Invite_Award::SubData&> onSucc,
                                         Run<std::string> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongInviteAward(
        userId(), inviteCount,
        Complete<P::Get_Tong_Invite_Award::DataReceive>(this, "gettonginviteaward", Pass(onSucc), WithText(onFail)));
}

void CreditServerMgr::GetTongStarRecord(int year, int month, Run<const P::Get_Tong_Star_Day_Record::SubData&> onSucc,
                                        Run<> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetTongStarRecord(
        userId(), year, month,
        Complete<P::Get_Tong_Star_Day_Record::DataReceive>(this, "gettongstarrecord", Pass(onSucc), Plain(onFail)));
}

void CreditServerMgr::GetTongSettings(Run<const P::Get_Tong_Settings::SubData&> onSucc, Run<> onFail) {
    Init();
    m_HttpHandler->GetTongSettings(
        Complete<P::Get_Tong_Settings::DataReceive>(this, "gettongsettings", Pass(onSucc), Plain(onFail)));
}

void CreditServerMgr::BindTongInviter(const std::string& inviterId, Run<> onSucc, Run<std::string> onFail) {
    if (userId().empty() || inviterId.empty()) return;
    Init();
    m_HttpHandler->BindTongInviter(userId(), inviterId,
                                   [this, onSucc, onFail](const P::Bind_Tong_Inviter::DataReceive& answer) {
                                       if (answer.code == 0) {
                                           if (onSucc) onSucc();
                                           return;
                                       }
                                       HandleCommonError(answer.code, answer.msg);
                                       Log::e("master bind failed");
                                       if (onFail) onFail(answer.msg);
                                   });
}

void CreditServerMgr::TongStarTransform(Run<const P::Tong_Star_Transform::SubData&> onSucc, Run<std::string> onFail) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->TongStarTransform(
        userId(), Complete<P::Tong_Star_Transform::DataReceive>(this, "transform", Pass(onSucc), WithText(onFail)));
}

}  // namespace Morvik
