/*
 * Drives a chain of SDK requests in which one successful answer starts the next step. Init or
 * SetUserId asks for the user, the user answer starts the modules and the strategy request, and
 * the strategy answer asks for assets and piggy banks. Missions, withdrawals and transforms go
 * through the strategy object obtained on the way, so they do nothing before it exists. Ask wraps
 * the caller's callback, often with a hook that updates the cached records and sends events.
 * Synchronous getters read those caches, and some call CheckRoxState to resume a chain that
 * stopped early.
 */
#include "framework/cash_reward/RichOXMgr.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/scene/Runtime.h"
#include "framework/cash_reward/ActivityMgr.h"
#include "framework/cash_reward/H5ShareCallback.h"
#include "framework/cash_reward/OXSceneHandlers.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/services/analytics/CorvaneEvtDefine.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/startup/HostActivityMgr.h"

namespace Morvik {
namespace {

// Holds no state: it forwards the start-up's calls to the two singletons, so several instances
// behave as one.
class RichOXStartup final : public IRewardSdkService {
public:
    void Init() override { RichOXMgr::S()->Init(); }
    void SetUserId(const std::string& userId) override { RichOXMgr::S()->SetUserId(userId); }
    void StartActivities() override { ActivityMgr::S()->Init(); }
};

// T cannot be deduced through OXCb<T>, so each call names it. With the defaults only the caller's
// callback is delivered; an operation with bookkeeping passes a hook and its order as well.
template <typename T>
std::shared_ptr<RichOXCallback<T>> Ask(std::string operation, OXCb<T> cb, OXCb<T> hook = {},
                                       OXHookOrder order = OXHookOrder::CallbackOnly) {
    return RichOXCallback<T>::Make(std::move(operation), std::move(cb), std::move(hook), order);
}

void SendEvent(OXEventID id) { EventSystem::S()->Send(id); }

// The result is fixed to Success because StoreUser is the one caller and its hooks reach it only
// after a successful answer. Without an analytics hub the login goes unreported.
void LoginEvent(const std::string& userId, const char* channel) {
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S())
        hub->CorvaneEvt_UserLogin(userId, channel, CorvaneEvtDefine::CommonResultType::Success, "");
}

}  // namespace

RichOXMgr::RichOXMgr() = default;
RichOXMgr::~RichOXMgr() = default;

std::shared_ptr<IRewardSdkService> RichOXMgr::Service() { return std::make_shared<RichOXStartup>(); }

// The slot is read on each call and may be empty, so callers test the pointer before using it.
std::shared_ptr<ICashRewardSdk> RichOXMgr::Sdk() { return CashRewardSdkSlot::Get(); }

const RichOXConfig& RichOXMgr::Config() { return SDKConfig::S()->richOXConfig; }

const std::string& RichOXMgr::storedUserId() const {
    // A static empty string lets the method return a reference even when there is no record to
    // refer to.
    static const std::string none;
    // Before Init the record is not loaded: no user is stored as far as this run knows.
    const RichOXSaveData* data = m_DataHandler ? RichOXSaveDataHandler::data() : nullptr;
    return data ? data->userId : none;
}

// start and user

void RichOXMgr::Init() {
    const RichOXConfig& config = Config();
    // A second call returns here. A run that stopped for want of an SDK leaves inited_ false, so
    // Init can be called again later.
    if (!config.isEnable || inited_) return;
    auto sdk = Sdk();
    if (!sdk) {
        Log::e("RichOXMgr.Init: no cash-reward SDK installed");
        return;
    }
    if (config.debug) sdk->SetTestMode(true);
    // Created before the first storedUserId call below, which reports no user while the handler is
    // missing.
    m_DataHandler = std::make_unique<RichOXSaveDataHandler>();
    // Subscribed ahead of Start so the listener is already in place when the SDK begins to run.
    // The lambda captures nothing and so cannot touch manager state from the other thread.
    sdk->SubscribeEvents([](const OXSdkEvent& event) {
        // On the SDK's thread: logging is all that is done with events.
        Log::i("onEvent name: " + event.name);
        Log::i("onEvent value: " + event.value);
        for (const auto& [key, value] : event.mapValue) Log::i("onEvent mapValue: " + key + ": " + value);
    });
    OXSdkParams params;
    params.appId = SDKConfig::S()->adsConfig.taurusXAdsConfig.appIDAndroid;
    // An empty setting leaves the default of OXSdkParams in place instead of overwriting it with
    // an empty string.
    if (!config.platformId.empty()) params.platformId = config.platformId;
    // The configuration chooses between the game's own device id and the SDK's. An empty result is
    // logged but does not stop the start.
    const std::string deviceId = config.customDeviceID ? DeviceID::Get() : sdk->DefaultDeviceId();
    if (deviceId.empty()) {
        Log::e("ox_deviceId is null");
    } else {
        params.deviceId = deviceId;
        // The device id identifies the player: it is not written to the log.
        Log::i("ox_deviceId: set");
    }
    sdk->Start(params);
    // Set before the user request below, because RefreshUserInfo writes the user id to the save
    // data only when this flag is true.
    inited_ = true;
    Log::i("ox_init:" + storedUserId());
    // Only a user known from an earlier run is fetched here. On a first run the chain waits for
    // SetUserId or one of the register calls.
    if (!storedUserId().empty())
        GetUserInfo([this](const OXRespond<OXUserInfo>& respond) { OnUserInfoFetched(respond); });
}

void RichOXMgr::SetUserId(const std::string& userId) {
    if (userId.empty()) return;
    auto sdk = Sdk();
    if (!sdk) return;
    sdk->SetUserId(userId);
    // Tests the saved id, not the argument: with a saved user, Init has its own request for the
    // record, so none is made here.
    if (storedUserId().empty())
        GetUserInfo([this](const OXRespond<OXUserInfo>& respond) { OnUserInfoFetched(respond); });
}

void RichOXMgr::GetUserInfo(OXCb<OXUserInfo> cb) {
    if (auto sdk = Sdk()) sdk->GetUserInfo(Ask<OXUserInfo>("GetUserInfo", std::move(cb)));
}

// Continues the chain after a user request. A failure shows a toast and leaves the cached user as
// it was; on success the user is stored before the modules start, so they can read it.
void RichOXMgr::OnUserInfoFetched(const OXRespond<OXUserInfo>& respond) {
    if (!respond.success) {
        ToastService::ShowToast("获取用户信息失败");
        return;
    }
    RefreshUserInfo(respond.result);
    InitModule();
}

void RichOXMgr::RefreshUserInfo(const OXUserInfo& record) {
    Log::i("ox_refresh_userInfo");
    m_UserInfo = record;
    // Before Init there is no save record to write to, so the user is then kept in memory only.
    if (inited_ && m_DataHandler) {
        if (RichOXSaveData* data = RichOXSaveDataHandler::data()) {
            data->userId = record.id;
            data->SetDataDirty();
        }
    }
    // The record carries the player's name, device and avatar: debug mode says only that it came.
    if (Config().debug) Log::i("ox_userInfo: stored");
    SendEvent(OXEventID::OnUserInfoRefresh);
}

// Resumes the chain at its first missing link: without a user it asks for the user, whose answer
// leads on to the strategy; with a user but no strategy it asks for the strategy alone. It does
// nothing before Init or while no user id is saved.
void RichOXMgr::CheckRoxState() {
    if (!inited_ || storedUserId().empty()) return;
    if (!m_UserInfo) {
        GetUserInfo([this](const OXRespond<OXUserInfo>& respond) { OnUserInfoFetched(respond); });
    } else if (!m_NormalStrategy) {
        FetchAppNormalStrategy(Config().strategyId,
                               [this](const OXRespond<OXStrategyConfig>& r) { OnNormalStrategyFetched(r); });
    }
}

// Returns an empty record while the user is unknown and asks for the real one, so a caller should
// read again after OnUserInfoRefresh.
OXUserInfo RichOXMgr::userInfo() {
    if (m_UserInfo) return *m_UserInfo;
    CheckRoxState();
    return {};
}

// Shared ending of the register and bind hooks. The user is stored first, so the modules and the
// login event work with the new record; a null channel means no login event.
void RichOXMgr::StoreUser(const OXUserInfo& user, bool initModule, const char* channel) {
    RefreshUserInfo(user);
    if (initModule) InitModule();
    if (channel) LoginEvent(user.id, channel);
}

void RichOXMgr::RegisterVisitor(const std::string& source, OXCb<OXUserInfo> cb, int loginType) {
    auto sdk = Sdk();
    if (!sdk) return;
    // Only loginType 0 reports a "visitor" login. With 1, for example, the user is stored and the
    // modules start, but the channel is null and no event is sent.
    auto hook = [this, loginType](const OXRespond<OXUserInfo>& r) {
        if (r.success) StoreUser(r.result, true, loginType == 0 ? "visitor" : nullptr);
    };
    sdk->RegisterVisitor(source, Ask<OXUserInfo>("RegisterVisitor", std::move(cb), hook, OXHookOrder::HookFirst));
}

void RichOXMgr::StartBindAccount(const std::string& type, const std::string& appid, const std::string& token,
                                 OXCb<OXUserInfo> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXUserInfo>& r) {
        // Binding passes false: the user record is refreshed, but the strategy request and the
        // module start-ups are not run again.
        if (r.success) StoreUser(r.result, false, "wehcat");
    };
    sdk->StartBindAccount(type, appid, token,
                          Ask<OXUserInfo>("StartBindAccount", std::move(cb), hook, OXHookOrder::HookFirst));
}

void RichOXMgr::RegisterWithWechat(const std::string& wxAppId, const std::string& wxCode, const std::string& source,
                                   OXCb<OXUserInfo> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXUserInfo>& r) {
        if (r.success) StoreUser(r.result, true, "wechat");
    };
    sdk->RegisterWithWechat(wxAppId, wxCode, source,
                            Ask<OXUserInfo>("RegisterWithWechat", std::move(cb), hook, OXHookOrder::HookFirst));
}

void RichOXMgr::GetUserRanking(int count, int accountType, const std::string& rankingType,
                               OXCb<std::vector<OXUserInfo>> cb) {
    if (auto sdk = Sdk())
        sdk->GetUserRanking(count, accountType, rankingType,
                            Ask<std::vector<OXUserInfo>>("GetUserRanking", std::move(cb)));
}

void RichOXMgr::GetSpecificUsersInfo(const std::vector<std::string>& ids, OXCb<std::vector<OXUserInfo>> cb) {
    if (auto sdk = Sdk())
        sdk->GetSpecificUsersInfo(ids, Ask<std::vector<OXUserInfo>>("GetSpecificUsersInfo", std::move(cb)));
}

void RichOXMgr::GetUserToken(OXCb<OXUserToken> cb) {
    if (auto sdk = Sdk()) sdk->GetUserToken(Ask<OXUserToken>("GetUserToken", std::move(cb)));
}

void RichOXMgr::Logout(OXCb<bool> cb) {
    if (auto sdk = Sdk()) sdk->Logout(Ask<bool>("Logout", std::move(cb)));
}

void RichOXMgr::ReportAppEvent(const std::string& name) { ReportAppEvent(name, {}); }

void RichOXMgr::ReportAppEvent(const std::string& name, const std::string& value) {
    if (auto sdk = Sdk()) sdk->ReportAppEvent(name, value);
}

// Runs after each successful user fetch, visitor registration or WeChat registration, so it can
// run more than once in a session. The start-ups after the strategy request are called whether or
// not a strategy was found.
void RichOXMgr::InitModule() {
    FetchAppNormalStrategy(Config().strategyId,
                           [this](const OXRespond<OXStrategyConfig>& r) { OnNormalStrategyFetched(r); });
    InitH5();
    InitShare();
    InitSect();
    InitChat();
}

// strategy, assets and missions

void RichOXMgr::FetchAppNormalStrategy(int strategyId, OXCb<OXStrategyConfig> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    // The handle is replaced at once, before its configuration arrives in m_NormalStrategy. An
    // unknown id leaves it null, and the mission methods then return without calling back.
    m_RoxNormalStrategy = sdk->GetStrategy(strategyId);
    if (!m_RoxNormalStrategy) {
        Log::e("ox_strategy " + std::to_string(strategyId) + " is unknown to the SDK");
        return;
    }
    m_RoxNormalStrategy->SyncInit(Ask<OXStrategyConfig>("FetchAppNormalStrategy", std::move(cb)));
}

void RichOXMgr::OnNormalStrategyFetched(const OXRespond<OXStrategyConfig>& respond) {
    Log::i(std::string("ox_strategy_fetch: ") + (respond.success ? "True" : "False"));
    if (!respond.success) return;
    m_NormalStrategy = respond.result;
    // Sent before the assets are requested, so on a first load a listener can read tasks and rates
    // but should not count on balances yet.
    SendEvent(OXEventID::OnNormalStrategyFetched);
    QueryAssetInfo([this](const OXRespond<OXAssetsInfo>& r) { OnNormalAssetInfoFetched(r); });
    QueryPiggyBankList(nullptr);
}

void RichOXMgr::QueryAssetInfo(OXCb<OXAssetsInfo> cb) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryAssetInfo(Ask<OXAssetsInfo>("QueryAssetInfo", std::move(cb)));
}

void RichOXMgr::OnNormalAssetInfoFetched(const OXRespond<OXAssetsInfo>& respond) {
    Log::i(std::string("ox_assetInfo_fetch: ") + (respond.success ? "True" : "False"));
    if (!respond.success) return;
    m_NormalAssetsInfo = respond.result;
    // OnRichOXReady goes out once, with the first successful asset answer, and ahead of the update
    // event. Later answers send only OnUserAssetInfoUpdate.
    if (!ready_) {
        ready_ = true;
        SendEvent(OXEventID::OnRichOXReady);
    }
    SendEvent(OXEventID::OnUserAssetInfoUpdate);
    if (Config().debug)
        Log::i("ox_assetInfo: " + std::to_string(m_NormalAssetsInfo->assetStocks.size()) + " assets, " +
               std::to_string(m_NormalAssetsInfo->withdrawRecords.size()) + " withdraw records");
}

// Returns 0 both when assets are not loaded and when the name is not listed; hasAssetsInfo tells
// the two apart. The name must match exactly, and the first match wins.
double RichOXMgr::GetAssetCount(const std::string& assetType) const {
    if (!m_NormalAssetsInfo) return 0;
    for (const OXAssetStock& stock : m_NormalAssetsInfo->assetStocks)
        if (stock.assetName == assetType) return stock.amount;
    return 0;
}

// Falls back to 1 when the strategy is missing or does not list the asset, so a division by the
// result leaves the amount unchanged. A missing strategy also triggers CheckRoxState.
double RichOXMgr::GetExchageRate(const std::string& assetType) {
    if (!m_NormalStrategy) {
        CheckRoxState();
        return 1;
    }
    for (const OXStrategyAsset& asset : m_NormalStrategy->missionTaskInfo.strategyAssets)
        if (asset.name == assetType) return asset.exchangeRate;
    return 1;
}

// Converts the coin balance with the strategy's rate: 25000 coins at a rate of 10000 give 2.5.
// While the rate is unknown it is 1, and the result equals the coin count.
double RichOXMgr::GetMoney() {
    const double rate = GetExchageRate("金币");
    // A rate of 0 in the strategy would make every balance infinite.
    return rate == 0 ? 0 : GetCoinCount() / rate;
}

std::vector<OXMissionTask> RichOXMgr::GetRewardMissionTasks() {
    if (!m_NormalStrategy) {
        CheckRoxState();
        return {};
    }
    return m_NormalStrategy->missionTaskInfo.missionTasks;
}

std::optional<OXMissionTask> RichOXMgr::GetMissionTask(const std::string& missionId) const {
    if (m_NormalStrategy)
        for (const OXMissionTask& task : m_NormalStrategy->missionTaskInfo.missionTasks)
            if (task.id == missionId) return task;
    return std::nullopt;
}

std::vector<OXWithdrawTask> RichOXMgr::GetWithdrawTasks() {
    if (!m_NormalStrategy) {
        CheckRoxState();
        return {};
    }
    return m_NormalStrategy->withdrawTasks;
}

std::optional<OXWithdrawTask> RichOXMgr::GetWithdrawTask(const std::string& taskId) const {
    if (m_NormalStrategy)
        for (const OXWithdrawTask& task : m_NormalStrategy->withdrawTasks)
            if (task.id == taskId) return task;
    return std::nullopt;
}

std::vector<OXWithdrawRecord> RichOXMgr::GetWithdrawRecords() const {
    return m_NormalAssetsInfo ? m_NormalAssetsInfo->withdrawRecords : std::vector<OXWithdrawRecord>{};
}

// Replaces the whole stock list and keeps the withdraw records. Before the first asset answer
// there is no cache to update, so the stocks are dropped and no event is sent.
void RichOXMgr::RefreshAssetStockInfo(const std::vector<OXAssetStock>& stocks) {
    if (!m_NormalAssetsInfo) return;
    m_NormalAssetsInfo->assetStocks = stocks;
    QueryPiggyBankList(nullptr);
    SendEvent(OXEventID::OnUserAssetInfoUpdate);
}

// Balances are refreshed before OnMissionComplete, so its listeners read the amounts after the
// reward. A failed mission changes nothing and sends no event.
OXCb<OXMissionResult> RichOXMgr::MissionHook() {
    return [this](const OXRespond<OXMissionResult>& r) {
        if (!r.success) return;
        RefreshAssetStockInfo(r.result.assets);
        EventSystem::S()->Send(OXEventID::OnMissionComplete, r);
    };
}

void RichOXMgr::DoMission(const std::string& taskId, OXCb<OXMissionResult> cb) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoMission(
        taskId, Ask<OXMissionResult>("DoMission", std::move(cb), MissionHook(), OXHookOrder::CallbackFirst));
}

void RichOXMgr::DoCustomRulesMission(const std::string& taskId, OXCb<OXMissionResult> cb) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoCustomRulesMission(
        taskId, {},
        Ask<OXMissionResult>("DoCustomRulesMission", std::move(cb), MissionHook(), OXHookOrder::CallbackFirst));
}

void RichOXMgr::DoCustomRulesMission(const std::string& taskId, const std::string& tid, OXCb<OXMissionResult> cb) {
    if (!m_RoxNormalStrategy) return;
    // Differs from MissionHook by one more event, which carries the prize delta and goes out
    // before OnMissionComplete. The balances are already refreshed for both.
    auto hook = [this](const OXRespond<OXMissionResult>& r) {
        if (!r.success) return;
        RefreshAssetStockInfo(r.result.assets);
        EventSystem::S()->Send(OXEventID::OnCustomRuleMissionComplete, r.result.prizeDelta);
        EventSystem::S()->Send(OXEventID::OnMissionComplete, r);
    };
    m_RoxNormalStrategy->DoCustomRulesMission(
        taskId, tid, Ask<OXMissionResult>("DoCustomRulesMissionEcpm", std::move(cb), hook, OXHookOrder::CallbackFirst));
}

void RichOXMgr::DoVariableMission(const std::string& taskId, double amount, OXCb<OXMissionResult> cb) {
    if (!m_RoxNormalStrategy) return;
    // HookFirst here, unlike the other mission calls: the caller's callback finds the new balance
    // in GetAssetCount, while in DoMission it still finds the old one.
    m_RoxNormalStrategy->DoVariableMission(
        taskId, amount,
        Ask<OXMissionResult>("DoVariableMission", std::move(cb), MissionHook(), OXHookOrder::HookFirst));
}

void RichOXMgr::QueryMissionRecord(const std::string& missionId, OXCb<OXMissionsProgress> cb) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryMissionRecord({missionId}, Ask<OXMissionsProgress>("QueryMissionRecord", std::move(cb)));
}

void RichOXMgr::QueryAllMissionRecord(OXCb<OXMissionsProgress> cb) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryAllMissionRecord(Ask<OXMissionsProgress>("QueryAllMissionRecord", std::move(cb)));
}

// withdrawals, transforms and piggy banks

bool RichOXMgr::CanWithdraw() const { return m_RoxNormalStrategy && m_NormalAssetsInfo; }

// Builds the bookkeeping for both kinds of withdrawal. The lambda copies taskId and kind because
// it runs after this call has returned; kind appears only in the failure report.
OXCb<bool> RichOXMgr::WithdrawHook(const std::string& taskId, const std::string& kind, bool eventFirst) {
    return [this, taskId, kind, eventFirst](const OXRespond<bool>& r) {
        const std::optional<OXWithdrawTask> task = GetWithdrawTask(taskId);
        // A task the strategy does not list reports an amount of 0.
        const double amount = task ? task->rewardAmount : 0;
        DataAnalysisMgr* hub = DataAnalysisMgr::S();
        if (!r.success) {
            if (hub) hub->CorvaneEvt_WithdrawFail(taskId, kind, amount, r.msg);
            return;
        }
        const std::vector<OXWithdrawRecord> records = GetWithdrawRecords();
        // The cached records come from the last asset query, so one is added for the withdrawal
        // just made: with two cached records for task "a", the reported id is "a_3".
        const auto n = std::count_if(records.begin(), records.end(),
                                     [&](const OXWithdrawRecord& record) { return record.withdrawTaskId == taskId; });
        if (hub) hub->CorvaneEvt_WithdrawSuccess(taskId + "_" + std::to_string(n + 1), amount);
        auto refresh = [this] {
            QueryAssetInfo([this](const OXRespond<OXAssetsInfo>& a) { OnNormalAssetInfoFetched(a); });
        };
        // Decides whether listeners hear of the success before or after the new asset query is
        // issued. Either way, fresh balances are announced by OnUserAssetInfoUpdate.
        if (eventFirst) {
            EventSystem::S()->Send(OXEventID::OnWithdrawSuccess, taskId);
            refresh();
        } else {
            refresh();
            EventSystem::S()->Send(OXEventID::OnWithdrawSuccess, taskId);
        }
    };
}

void RichOXMgr::ExtremeWithdraw(const std::string& taskId, OXCb<bool> cb) {
    if (!CanWithdraw()) return;
    m_RoxNormalStrategy->ExtremeWithdraw(
        taskId,
        Ask<bool>("ExtremeWithdraw", std::move(cb), WithdrawHook(taskId, "小额", false), OXHookOrder::HookFirst));
}

void RichOXMgr::Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                         const std::string& phoneNumber, OXCb<bool> cb) {
    if (!CanWithdraw()) return;
    m_RoxNormalStrategy->Withdraw(
        taskId, realName, cardId, phoneNumber,
        Ask<bool>("Withdraw", std::move(cb), WithdrawHook(taskId, "大额", true), OXHookOrder::HookFirst));
}

void RichOXMgr::VariableTransform(const std::string& exchangeId, double amounts, OXCb<OXTransformResult> cb) {
    if (!CanWithdraw()) return;
    // The answer carries the new stocks, so the cache is updated from it directly without another
    // asset query.
    auto hook = [this](const OXRespond<OXTransformResult>& r) {
        if (r.success) RefreshAssetStockInfo(r.result.assets);
    };
    m_RoxNormalStrategy->Transform(exchangeId, amounts,
                                   Ask<OXTransformResult>("Transform", std::move(cb), hook, OXHookOrder::HookFirst));
}

void RichOXMgr::Transform(const std::string& exchangeId, OXCb<OXTransformResult> cb) {
    // Takes the same path as VariableTransform with an amount of 0, including its check that
    // strategy and assets are present.
    VariableTransform(exchangeId, 0, std::move(cb));
}

void RichOXMgr::QueryPiggyBankList(OXCb<std::vector<OXPiggyBank>> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<std::vector<OXPiggyBank>>& r) {
        if (!r.success) return;
        // Replaces the whole list, which invalidates pointers handed out by GetPiggyBankById. A
        // failed answer keeps the old list.
        m_PiggyBanks = r.result;
        SendEvent(OXEventID::OnPiggyBankRefresh);
    };
    sdk->QueryPiggyBankList(
        Ask<std::vector<OXPiggyBank>>("QueryPiggyBankList", std::move(cb), hook, OXHookOrder::CallbackFirst));
}

const OXPiggyBank* RichOXMgr::GetPiggyBankById(int id) const {
    for (const OXPiggyBank& bank : m_PiggyBanks)
        if (bank.piggyBankId == id) return &bank;
    return nullptr;
}

// A bank can be drawn when its last update fell on an earlier or other local day and it holds a
// positive prize. An unknown bank, an update time of 0 or a missing runtime all answer false.
bool RichOXMgr::CheckPiggyBankCanDraw(int id) const {
    const OXPiggyBank* bank = GetPiggyBankById(id);
    if (!bank) {
        Log::e("piggy info is null");
        return false;
    }
    if (bank->updateTime == 0) return false;
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return false;
    // The whole local date: the same day of another month is another day.
    const engine::DateTime updated = engine::to_local_date_time(bank->updateTime);
    const engine::DateTime today = runtime->clock().local_now();
    // Calendar days are compared, not elapsed hours: an update at 23:50 allows a draw at 00:10,
    // but one at 00:10 blocks it until the next midnight.
    const bool sameDay = updated.year == today.year && updated.month == today.month && updated.day == today.day;
    return !sameDay && bank->prizeAmount > 0;
}

void RichOXMgr::PiggyBankWithdraw(int piggyId, OXCb<bool> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    // Runs after the caller's callback. Both lists are requested again before OnPiggyBankDraw is
    // sent, but their answers may come later, so listeners should wait for OnPiggyBankRefresh and
    // OnUserAssetInfoUpdate to read new values.
    auto hook = [this](const OXRespond<bool>& r) {
        if (!r.success) return;
        QueryPiggyBankList(nullptr);
        QueryAssetInfo([this](const OXRespond<OXAssetsInfo>& a) { OnNormalAssetInfoFetched(a); });
        SendEvent(OXEventID::OnPiggyBankDraw);
    };
    sdk->PiggyBankWithdraw(piggyId, Ask<bool>("PiggyBankWithdraw", std::move(cb), hook, OXHookOrder::CallbackFirst));
}

}  // namespace Morvik
