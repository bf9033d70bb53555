// The endpoint methods callers know by name, each the generic send of its
// declaration (CreditEndpoints.h) with the arguments as its request record.
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/core/http/CreditEndpoints.h"
#include "framework/credit/core/http/CreditRecordRequest.h"

namespace Morvik {
namespace {

namespace E = credit_endpoints;
using P = CreditHttpPortData;

bool HasNetwork() {
    engine::Runtime* runtime = engine::Runtime::current();
    return !runtime || runtime->application().internet_reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void CreditHttpHandler::ReportCustomRankingParam(const std::string& userId, const std::string& rankingId, int val,
                                                 Run<const P::Ranking_Report::DataReceive&> callback) {
    Call(E::kRankingReport, {userId, rankingId, val}, std::move(callback));
}

void CreditHttpHandler::GetCustomRankingList(const std::string& userId, const std::string& rankingId, bool history,
                                             Run<const P::Ranking_Get::DataReceive&> callback) {
    Call(E::kRankingGet, {userId, rankingId, history}, std::move(callback));
}

void CreditHttpHandler::RequstUserRanking(int count, Run<const P::User_Ranking::DataReceive&> callback, int ensure_sns,
                                          const std::string& condition) {
    Call(E::kUserRanking, {count, ensure_sns, condition}, std::move(callback));
}

void CreditHttpHandler::GetCouponActInfo(const std::string& activityId,
                                         Run<const P::Get_Coupon_Act_Info::DataReceive&> callback) {
    Call(E::kCouponActInfo, {activityId}, std::move(callback));
}

void CreditHttpHandler::GetCouponActTickets(const std::string& activityId, const std::string& periodId,
                                            Run<const P::Get_Coupon_Act_Tickets::DataReceive&> callback) {
    Call(E::kCouponActTickets, {activityId, periodId}, std::move(callback));
}

void CreditHttpHandler::RequestCouponTicket(const std::string& activityId, const std::string& periodId,
                                            const std::string& userId, const std::string& ticketId,
                                            Run<const P::Request_Coupon_Ticket::DataReceive&> callback) {
    Call(E::kRequestCouponTicket, {activityId, periodId, userId, ticketId}, std::move(callback));
}

void CreditHttpHandler::GetUserCouponTickets(const std::string& userId,
                                             Run<const P::Get_User_Coupon_Tickets::DataReceive&> callback,
                                             const std::string& showUsed) {
    Call(E::kUserCouponTickets, {userId, CreditIfGiven(showUsed)}, std::move(callback));
}

void CreditHttpHandler::CouponTicketWithdraw(const std::string& userId, const std::string& missionId,
                                             const std::string& name, const std::string& idCard,
                                             const std::string& payRemark, int ticketRecordId,
                                             Run<const P::Coupon_Ticket_Withdraw::DataReceive&> callback) {
    Call(E::kCouponTicketWithdraw, {userId, name, idCard, payRemark, missionId, ticketRecordId}, std::move(callback));
}

void CreditHttpHandler::BindInviteCode(const std::string& userId, const std::string& code,
                                       Run<const P::Bind_Invitation::DataReceive&> callback) {
    Call(E::kBindInvite, {userId, code}, std::move(callback));
}

void CreditHttpHandler::GetInviteRecord(const std::string& userId, bool withDetail,
                                        Run<const P::Get_Invitation_Record::DataReceive&> callback,
                                        const std::string& date, int pageSize, const std::string& aId) {
    std::optional<int> size;
    if (pageSize >= 1) size = pageSize;
    Call(E::kInviteRecords, {userId, withDetail, CreditIfGiven(date), CreditIfGiven(aId), size}, std::move(callback));
}

void CreditHttpHandler::GetActivityStatus(const std::string& prizeId,
                                          Run<const P::Get_Prize_Status::DataReceive*> callback) {
    Call(E::kPrizeStatus, {prizeId}, std::move(callback));
}

void CreditHttpHandler::GetActivitysStatus(const std::string& prizeIds,
                                           Run<const P::Get_Prizes_Status::DataReceive*> callback) {
    Call(E::kPrizesStatus, {prizeIds}, std::move(callback));
}

void CreditHttpHandler::ReportCollectPrize(const std::string& userId, const std::string& prizeId,
                                           Run<const P::Report_Collect_Prize::DataReceive*> callback) {
    Call(E::kReportCollectPrize, {userId, prizeId}, std::move(callback));
}

void CreditHttpHandler::ReportClaimPrize(const std::string& userId, const std::string& prizeId,
                                         Run<const P::Report_Claim_Prize::DataReceive*> callback) {
    Call(E::kReportClaimPrize, {userId, prizeId}, std::move(callback));
}

void CreditHttpHandler::GetTongInfo(const std::string& userId, Run<const P::Get_Tong_Info::DataReceive&> callback) {
    Call(E::kTongInfo, {userId}, std::move(callback));
}

void CreditHttpHandler::GetTongStudents(const std::string& userId, int level,
                                        Run<const P::Get_Tong_Students::DataReceive&> callback, int pageSize,
                                        int pageId) {
    Call(E::kTongStudents, {userId, level, pageSize, pageId}, std::move(callback));
}

void CreditHttpHandler::GetTongStudentDetail(const std::string& userId, const std::string& stuId,
                                             Run<const P::Get_Tong_Student_Detail::DataReceive&> callback) {
    Call(E::kTongStudentDetail, {userId, stuId}, std::move(callback));
}

void CreditHttpHandler::GenTongStar(const std::string& userId, Run<const P::Gen_Tong_Star::DataReceive&> callback,
                                    int actionId) {
    Call(E::kGenTongStar, {userId, actionId}, std::move(callback));
}

void CreditHttpHandler::GetTongStar(const std::string& userId, Run<const P::Get_Tong_Star::DataReceive&> callback,
                                    const std::string& stuId) {
    Call(E::kTongStar, {userId, CreditIfGiven(stuId)}, std::move(callback));
}

void CreditHttpHandler::GetTongInviteAward(const std::string& userId, int count,
                                           Run<const P::Get_Tong_Invite_Award::DataReceive&> callback) {
    Call(E::kTongInviteAward, {userId, count}, std::move(callback));
}

void CreditHttpHandler::GetTongStarRecord(const std::string& userId, int year, int month,
                                          Run<const P::Get_Tong_Star_Day_Record::DataReceive&> callback) {
    Call(E::kTongStarRecord, {userId, year, month}, std::move(callback));
}

void CreditHttpHandler::GetTongSettings(Run<const P::Get_Tong_Settings::DataReceive&> callback) {
    Call(E::kTongSettings, {}, std::move(callback));
}

void CreditHttpHandler::BindTongInviter(const std::string& userId, const std::string& inviterId,
                                        Run<const P::Bind_Tong_Inviter::DataReceive&> callback) {
    Call(E::kBindTongInviter, {userId, inviterId}, std::move(callback));
}

void CreditHttpHandler::TongStarTransform(const std::string& userId,
                                          Run<const P::Tong_Star_Transform::DataReceive&> callback) {
    Call(E::kTongStarTransform, {userId}, std::move(callback));
}

void CreditHttpHandler::GetLadderMissionInfo(const std::string& userId,
                                             Run<const P::Get_Ladder_Mission_Info::DataReceive&> callback) {
    Call(E::kLadderMissionInfo, {userId}, std::move(callback));
}

void CreditHttpHandler::LadderMissionSubmit(const std::string& userId, const std::string& missionId,
                                            const std::string& ladderId, const std::string& packetId,
                                            Run<const P::Ladder_Mission_Submit::DataReceive&> callback, float bonus) {
    RecordRoad road;
    road.onNoReply = [missionId](const std::string& error) {
        if (!IsTimeoutOrHost(error)) return;
        AnalyticsHub::CustomEvent(
            "LadderMissionsSubmitTimeOut",
            AnalyticsParams{{"netstate", AnalyticsValue(std::string(HasNetwork() ? "true" : "fasle"))},
                            {"missionID", AnalyticsValue(missionId)}});
        Log::e("missionID: " + missionId + WithoutQuery(error) + " Laddermissionsubmit");
    };
    Call(E::kLadderMissionSubmit, {userId, missionId, packetId, ladderId, bonus}, std::move(callback),
         std::move(road));
}

void CreditHttpHandler::GetLadderPacketProgress(const std::string& userId, const std::string& ladderId,
                                                Run<const P::Get_Ladder_Packet_Progress::DataReceive&> callback) {
    Call(E::kLadderPacketProgress, {userId, ladderId}, std::move(callback));
}

void CreditHttpHandler::CheckLadderUpdate(const std::string& ladderId, const std::string& checksum,
                                          Run<const P::Check_Ladder_Update::DataReceive&> callback) {
    Call(E::kCheckLadderUpdate, {ladderId, checksum}, std::move(callback));
}

void CreditHttpHandler::RequestLadderWithdraw(const std::string& userId, const std::string& packetId,
                                              const std::string& ladderId, int level, const std::string& payRemark,
                                              Run<const P::Request_Ladder_Withdraw::DataReceive&> callback,
                                              const std::string& name, const std::string& idCard,
                                              const std::string& phone, const std::string& channel,
                                              const std::string& comment, std::function<void()> onNoAnswer) {
    RecordRoad road;
    road.onFailure = std::move(onNoAnswer);
    Call(E::kLadderWithdraw,
         {userId, packetId, ladderId, level, payRemark, CreditIfGiven(name), CreditIfGiven(idCard),
          CreditIfGiven(comment), CreditIfGiven(phone), CreditIfGiven(channel)},
         std::move(callback), std::move(road));
}

void CreditHttpHandler::GetWithdrawInfo(const std::string& userId,
                                        Run<const P::Get_Withdraw_Info::DataReceive&> callback) {
    Call(E::kWithdrawInfo, {userId}, std::move(callback));
}

void CreditHttpHandler::WithdrawRequest(const std::string& userId, const std::string& missionId,
                                        const std::string& realName, const std::string& cardId,
                                        Run<const P::Withdraw_Request::DataReceive&> callback,
                                        const std::string& phoneNum, const std::string& wChannel,
                                        const std::string& payRemark, const std::string& comment, Run<> onNoAnswer) {
    RecordRoad road;
    if (onNoAnswer) road.onFailure = [onNoAnswer] { onNoAnswer(); };
    Call(E::kWithdraw,
         {userId, missionId, realName, cardId, payRemark, comment, CustomExtensions::GetSDKChannel(),
          CreditIfGiven(phoneNum), CreditIfGiven(wChannel)},
         std::move(callback), std::move(road));
}

void CreditHttpHandler::WithdrawRequest_WXPay(const std::string& userId, const std::string& missionId,
                                              Run<const P::Withdraw_WxPay_Request::DataReceive&> callback,
                                              const std::string& payRemark, const std::string& comment,
                                              Run<> onNoAnswer) {
    RecordRoad road;
    if (onNoAnswer) road.onFailure = [onNoAnswer] { onNoAnswer(); };
    Call(E::kWxPayWithdraw, {userId, missionId, payRemark, comment}, std::move(callback), std::move(road));
}

void CreditHttpHandler::RequestExchange(const std::string& userId, const std::string& giftId, const std::string& email,
                                        Run<const P::Exchange_Request::DataReceive&> callback,
                                        const std::string& contact, const std::string& comment) {
    Call(E::kExchange, {userId, giftId, email, CreditIfGiven(contact), CreditIfGiven(comment)}, std::move(callback));
}

}  // namespace Morvik
