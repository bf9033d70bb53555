// The events of fixed name and parameters: each clears the one reused map,
// fills it in the order the data platform lists them, and sends it.
#include "framework/services/analytics/DataAnalysisMgr.h"

#include "framework/core/events/EnumNames.h"
#include "framework/core/log/TextFormat.h"
#include "framework/services/analytics/DataAnalysisDefine.h"

namespace Morvik {

namespace {

std::string ResultNumber(CorvaneEvtDefine::CommonResultType result) {
    return result == CorvaneEvtDefine::CommonResultType::Success ? "1" : "0";
}

}  // namespace

void DataAnalysisMgr::CorvaneEvt_Guide(int guideId, const std::string& type) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", static_cast<std::int64_t>(guideId));
    m_EvtParamDict.Set("type", type);
    SendEvtParams(DataAnalysisDefine::W_GUIDE);
}

void DataAnalysisMgr::CorvaneEvt_CheckIn(int day, const std::string& scene) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", static_cast<std::int64_t>(day));
    m_EvtParamDict.Set("source", scene);
    SendEvtParams(DataAnalysisDefine::W_CHECK_IN);
}

void DataAnalysisMgr::CorvaneEvt_SignUp(const std::string& type, CorvaneEvtDefine::CommonResultType result,
                                        const std::string& description) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("type", type);
    m_EvtParamDict.Set("result", ResultNumber(result));
    m_EvtParamDict.Set("description", description);
    SendEvtParams(DataAnalysisDefine::W_SIGNUP);
}

void DataAnalysisMgr::CorvaneEvt_CoinAquired(const std::string& type, double value, const std::string& source) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    m_EvtParamDict.Set("source", source);
    SendEvtParams(DataAnalysisDefine::W_COIN_ACQUIRED);
}

void DataAnalysisMgr::CorvaneEvt_CoinUsed(const std::string& type, double value) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    SendEvtParams(DataAnalysisDefine::W_COIN_USED);
}

void DataAnalysisMgr::CorvaneEvt_LevelUp(int value, const std::string& source) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", std::to_string(value));
    m_EvtParamDict.Set("source", source);
    SendEvtParams(DataAnalysisDefine::W_LEVEL_UP);
}

void DataAnalysisMgr::CorvaneEvt_ToolAcquire(const std::string& type, const std::string& value,
                                             const std::string& source) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    m_EvtParamDict.Set("source", source);
    SendEvtParams(DataAnalysisDefine::W_TOOL_ACQUIRED);
}

void DataAnalysisMgr::CorvaneEvt_ToolUpdate(const std::string& type, const std::string& value) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    SendEvtParams(DataAnalysisDefine::W_TOOL_UPDATE);
}

void DataAnalysisMgr::CorvaneEvt_ToolUse(const std::string& type, const std::string& value) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    SendEvtParams(DataAnalysisDefine::W_TOOL_USED);
}

void DataAnalysisMgr::CorvaneEvt_ToolSold(const std::string& type, const std::string& value) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_type", type);
    m_EvtParamDict.Set("value", value);
    SendEvtParams(DataAnalysisDefine::W_TOOL_SOLD);
}

void DataAnalysisMgr::CorvaneEvt_FinishGameMatch() { CustomEvent(DataAnalysisDefine::W_GAME_MATCH, nullptr); }

void DataAnalysisMgr::CorvaneEvt_StartPlay(const std::string& stageId) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", stageId);
    SendEvtParams(DataAnalysisDefine::W_START_PLAY);
}

void DataAnalysisMgr::CorvaneEvt_EndPlay(const std::string& stageId, CorvaneEvtDefine::GameResultType result,
                                         int time) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", stageId);
    m_EvtParamDict.Set("result", std::string(EnumName(result)));
    m_EvtParamDict.Set("time", static_cast<std::int64_t>(time));
    SendEvtParams(DataAnalysisDefine::W_END_PLAY);
}

void DataAnalysisMgr::CorvaneEvt_Task(int taskId, CorvaneEvtDefine::GameResultType result, const std::string& des) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", std::to_string(taskId));
    m_EvtParamDict.Set("result", std::string(EnumName(result)));
    m_EvtParamDict.Set("description", des);
    SendEvtParams(DataAnalysisDefine::W_TASK);
}

void DataAnalysisMgr::CorvaneEvt_ADRewardSceneShow(const std::string& scene) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", scene);
    SendEvtParams(DataAnalysisDefine::W_ADSCENE_SHOW);
}

void DataAnalysisMgr::CorvaneEvt_ADRewardRequest(const std::string& clickDesc) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", clickDesc);
    SendEvtParams(DataAnalysisDefine::w_ADREWARD_CLICK);
}

void DataAnalysisMgr::CorvaneEvt_ADReward(const std::string& clickDesc) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", clickDesc);
    SendEvtParams(DataAnalysisDefine::w_AD_REWARD);
}

void DataAnalysisMgr::CorvaneEvt_PageView(const std::string& pageId) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("page", pageId);
    SendEvtParams(DataAnalysisDefine::W_PAGE_VIEW);
}

void DataAnalysisMgr::CorvaneEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                               CorvaneEvtDefine::PageClickType clickType, const std::string& target,
                                               const std::string& source) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("page", pageId);
    m_EvtParamDict.Set("description", description);
    m_EvtParamDict.Set("type", std::string(EnumName(clickType)));
    m_EvtParamDict.Set("target", target);
    m_EvtParamDict.Set("source", source);
    SendEvtParams(DataAnalysisDefine::W_PAGE_CLICK);
}

void DataAnalysisMgr::CorvaneEvt_UserLogin(const std::string& userId, const std::string& type,
                                           CorvaneEvtDefine::CommonResultType resultType, const std::string& des) {
    ShareUserId(userId);
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("type", type);
    m_EvtParamDict.Set("description", des);
    m_EvtParamDict.Set("result", ResultNumber(resultType));
    SendEvtParams(DataAnalysisDefine::W_LOG_IN);
}

void DataAnalysisMgr::CorvaneEvt_UserLogout(const std::string& userId) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", userId);
    SendEvtParams(DataAnalysisDefine::W_LOGOUT);
}

void DataAnalysisMgr::CorvaneEvt_OpenShare() { CustomEvent(DataAnalysisDefine::W_SHARE_OPEN, nullptr); }

void DataAnalysisMgr::CorvaneEvt_StartShare() { CustomEvent(DataAnalysisDefine::W_SHARE_START, nullptr); }

void DataAnalysisMgr::CorvaneEvt_WithdrawSuccess(const std::string& withdrawId, double value) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", withdrawId);
    m_EvtParamDict.Set("value", RealToText(value));
    SendEvtParams(DataAnalysisDefine::W_WITHDRAW);
}

void DataAnalysisMgr::CorvaneEvt_WithdrawFail(const std::string& withdrawId, const std::string& type, double value,
                                              const std::string& desc) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", withdrawId);
    m_EvtParamDict.Set("type", type);
    m_EvtParamDict.Set("description", desc);
    m_EvtParamDict.Set("value", RealToText(value));
    SendEvtParams(DataAnalysisDefine::W_WITHDRAW_FAIL);
}

void DataAnalysisMgr::SendPurchase(const char* eventId, const std::string& itemId, const std::string& orderId,
                                   const std::string& usdPrice) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", itemId);
    m_EvtParamDict.Set("target", orderId);
    m_EvtParamDict.Set("value", usdPrice);
    SendEvtParams(eventId);
}

void DataAnalysisMgr::CorvaneEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId,
                                                 const std::string& usdPrice) {
    SendPurchase(DataAnalysisDefine::W_PURCHASE_REQUEST, itemId, orderId, usdPrice);
}

void DataAnalysisMgr::CorvaneEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId,
                                                 const std::string& usdPrice) {
    SendPurchase(DataAnalysisDefine::W_PURCHASE_SUCCESS, itemId, orderId, usdPrice);
}

void DataAnalysisMgr::CorvaneEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId,
                                                const std::string& usdPrice) {
    SendPurchase(DataAnalysisDefine::W_PURCHASE_CANCEL, itemId, orderId, usdPrice);
}

void DataAnalysisMgr::CorvaneEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId,
                                                const std::string& usdPrice, const std::string& desc) {
    m_EvtParamDict.Clear();
    m_EvtParamDict.Set("item_id", itemId);
    m_EvtParamDict.Set("target", orderId);
    m_EvtParamDict.Set("value", usdPrice);
    m_EvtParamDict.Set("description", desc);
    SendEvtParams(DataAnalysisDefine::W_PURCHASE_FAILED);
}

void DataAnalysisMgr::CorvaneEvt_FirstGetCoin() { CustomEvent(DataAnalysisDefine::W_FIRST_GET_COINS, nullptr); }

}  // namespace Morvik
