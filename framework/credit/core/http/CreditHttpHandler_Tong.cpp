// The apprentice network's endpoints. Unlike the other families, a request
// that got no answer raises the server-error event, so the player hears of it.
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

CreditHttpHandler::RecordRoad TongRoad() {
    CreditHttpHandler::RecordRoad road;
    road.raiseServerError = true;
    return road;
}

}  // namespace

void CreditHttpHandler::GetTongInfo(const std::string& userId, Run<const P::Get_Tong_Info::DataReceive&> callback) {
    const P::Get_Tong_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendRecord(CreditHttpApiPath::GET_TONG_INFO, std::move(query), "gettonginfo", std::move(callback), TongRoad());
}

void CreditHttpHandler::GetTongStudents(const std::string& userId, int level,
                                        Run<const P::Get_Tong_Students::DataReceive&> callback, int pageSize,
                                        int pageId) {
    const P::Get_Tong_Students::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.level, std::to_string(level));
    query.emplace_back(send.page_size, std::to_string(pageSize));
    query.emplace_back(send.cur_page, std::to_string(pageId));
    SendRecord(CreditHttpApiPath::GET_TONG_STUDENTS, std::move(query), "gettongstudents", std::move(callback),
               TongRoad());
}

void CreditHttpHandler::GetTongStudentDetail(const std::string& userId, const std::string& stuId,
                                             Run<const P::Get_Tong_Student_Detail::DataReceive&> callback) {
    const P::Get_Tong_Student_Detail::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.student_uid, stuId);
    SendRecord(CreditHttpApiPath::GET_TONG_STUDENT_DETAIL, std::move(query), "gettongstudentdetail",
               std::move(callback), TongRoad());
}

void CreditHttpHandler::GenTongStar(const std::string& userId, Run<const P::Gen_Tong_Star::DataReceive&> callback,
                                    int actionId) {
    const P::Gen_Tong_Star::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.action, std::to_string(actionId));
    SendRecord(CreditHttpApiPath::GEN_TONG_STAR, std::move(query), "gentongstar", std::move(callback), TongRoad());
}

void CreditHttpHandler::GetTongStar(const std::string& userId, Run<const P::Get_Tong_Star::DataReceive&> callback,
                                    const std::string& stuId) {
    const P::Get_Tong_Star::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.master_uid, userId);
    if (!stuId.empty()) query.emplace_back(send.student_uid, stuId);
    SendRecord(CreditHttpApiPath::GET_TONG_STAR, std::move(query), "gettongstar", std::move(callback), TongRoad());
}

void CreditHttpHandler::GetTongInviteAward(const std::string& userId, int count,
                                           Run<const P::Get_Tong_Invite_Award::DataReceive&> callback) {
    const P::Get_Tong_Invite_Award::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.count, std::to_string(count));
    SendRecord(CreditHttpApiPath::GET_TONG_INVITE_REWARD, std::move(query), "gettonginviteaward", std::move(callback),
               TongRoad());
}

void CreditHttpHandler::GetTongStarRecord(const std::string& userId, int year, int month,
                                          Run<const P::Get_Tong_Star_Day_Record::DataReceive&> callback) {
    const P::Get_Tong_Star_Day_Record::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.year, std::to_string(year));
    query.emplace_back(send.month, std::to_string(month));
    SendRecord(CreditHttpApiPath::GET_TONG_STAR_DAY_RECORD, std::move(query), "gettongstarrecord", std::move(callback),
               TongRoad());
}

void CreditHttpHandler::GetTongSettings(Run<const P::Get_Tong_Settings::DataReceive&> callback) {
    SendRecord(CreditHttpApiPath::GET_TONG_SETTINGS, GetCommonQueryBody(), "gettongsettings", std::move(callback),
               TongRoad());
}

void CreditHttpHandler::BindTongInviter(const std::string& userId, const std::string& inviterId,
                                        Run<const P::Bind_Tong_Inviter::DataReceive&> callback) {
    const P::Bind_Tong_Inviter::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.inviter_uid, inviterId);
    SendRecord(CreditHttpApiPath::BIND_TONG_INVITER, std::move(query), "bindtonginviter", std::move(callback),
               TongRoad());
}

void CreditHttpHandler::TongStarTransform(const std::string& userId,
                                          Run<const P::Tong_Star_Transform::DataReceive&> callback) {
    const P::Tong_Star_Transform::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendRecord(CreditHttpApiPath::TONG_STAR_TRANSFORM, std::move(query), "transform", std::move(callback), TongRoad());
}

}  // namespace Morvik
