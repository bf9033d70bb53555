/*
 * Declares a singleton with two kinds of method: requests that take a typed callback and answer
 * later, and getters that return at once from the last cached answer. The caches fill in a fixed
 * order of user, strategy and assets, and each optional stays empty until its first successful
 * answer. Mission and withdrawal requests need the earlier steps and return without calling back
 * when these are missing. Callers therefore check the state getters or wait for the events instead
 * of relying on a callback for every call.
 */
#pragma once
// The game's one entry to the cash-reward activity SDK: it starts the SDK
// when the configuration allows, keeps the SDK user id across runs, loads
// the mission strategy and the user's assets, answers balance queries from
// its cache, and turns every SDK answer into a RichOXCallback delivered on
// the main thread with the manager's own bookkeeping and an OXEventID event.
// Share, apprentice network and chat live in RichOXMgr_Share.cpp, the scene
// registry in RichOXMgr_Scenes.cpp. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/cash_reward/OXEventID.h"
#include "framework/cash_reward/RichOXCallback.h"
#include "framework/cash_reward/RichOXSaveData.h"
#include "framework/cash_reward/ports/CashRewardSdk.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/ports/StartupServices.h"

namespace Morvik {

// Forward declarations are enough because this header uses these types only through pointers and
// references; code that calls into them includes their own headers.
class FloatSceneHandler;
class DialogSceneHandler;
class NativeSceneHandler;
class H5ShareCallback;
struct RichOXConfig;

// The callback type is nested in a template, so the compiler cannot deduce T from an argument of
// this type; generic helpers must be given T explicitly.
template <typename T>
using OXCb = typename RichOXCallback<T>::Callback;
template <typename T>
using OXRespond = typename RichOXCallback<T>::Respond;

// Hooks passed to the SDK capture a bare this, so the instance has to stay alive until the last
// pending answer has been delivered.
class RichOXMgr : public TSingleton<RichOXMgr> {
public:
    RichOXMgr();
    ~RichOXMgr() override;
    // Creating the singleton starts nothing. The work waits for Init, which needs the
    // configuration and an installed SDK.
    void OnSingletonInit() override {}

    // The start-up's door to Init.
    static std::shared_ptr<IRewardSdkService> Service();

    // start and user
    void Init();
    // Ignores an empty id, and does nothing when no SDK is installed.
    void SetUserId(const std::string& userId);
    void GetUserInfo(OXCb<OXUserInfo> cb);
    void CheckRoxState();
    // Not const, because reading a missing user can send a request. The same holds for
    // GetExchageRate, GetMoney, GetRewardMissionTasks and GetWithdrawTasks.
    OXUserInfo userInfo();
    void RegisterVisitor(const std::string& source, OXCb<OXUserInfo> cb, int loginType);
    void StartBindAccount(const std::string& type, const std::string& appid, const std::string& token,
                          OXCb<OXUserInfo> cb);
    void RegisterWithWechat(const std::string& wxAppId, const std::string& wxCode, const std::string& source,
                            OXCb<OXUserInfo> cb);
    void GetUserRanking(int count, int accountType, const std::string& rankingType, OXCb<std::vector<OXUserInfo>> cb);
    void GetSpecificUsersInfo(const std::vector<std::string>& ids, OXCb<std::vector<OXUserInfo>> cb);
    void GetUserToken(OXCb<OXUserToken> cb);
    void Logout(OXCb<bool> cb);
    void ReportAppEvent(const std::string& name);
    void ReportAppEvent(const std::string& name, const std::string& value);

    // strategy, assets and missions
    void FetchAppNormalStrategy(int strategyId, OXCb<OXStrategyConfig> cb);
    // Hands the answer to the callback only; the cached assets change when
    // OnNormalAssetInfoFetched is that callback, as in the manager's own calls.
    void QueryAssetInfo(OXCb<OXAssetsInfo> cb);
    double GetAssetCount(const std::string& assetType) const;
    // The literal is a lookup key compared with the asset names in the SDK's answer, not display
    // text. GetMoney uses the same key to find the rate, so the two must stay equal.
    double GetCoinCount() const { return GetAssetCount("金币"); }
    double GetCashCount() const { return GetAssetCount("现金"); }
    double GetExchageRate(const std::string& assetType);
    double GetMoney();
    std::vector<OXMissionTask> GetRewardMissionTasks();
    // Returns a copy, or nothing for an unknown id. Unlike GetRewardMissionTasks it does not
    // request a missing strategy, so an empty result can also mean that none is loaded.
    std::optional<OXMissionTask> GetMissionTask(const std::string& missionId) const;
    std::vector<OXWithdrawTask> GetWithdrawTasks();
    std::optional<OXWithdrawTask> GetWithdrawTask(const std::string& taskId) const;
    std::vector<OXWithdrawRecord> GetWithdrawRecords() const;
    void RefreshAssetStockInfo(const std::vector<OXAssetStock>& stocks);
    void DoMission(const std::string& taskId, OXCb<OXMissionResult> cb);
    void DoCustomRulesMission(const std::string& taskId, OXCb<OXMissionResult> cb);
    // The extra tid is passed on to the SDK; the overload without it sends an empty one. This
    // overload also sends OnCustomRuleMissionComplete.
    void DoCustomRulesMission(const std::string& taskId, const std::string& tid, OXCb<OXMissionResult> cb);
    void DoVariableMission(const std::string& taskId, double amount, OXCb<OXMissionResult> cb);
    void QueryMissionRecord(const std::string& missionId, OXCb<OXMissionsProgress> cb);
    void QueryAllMissionRecord(OXCb<OXMissionsProgress> cb);

    // withdrawals, transforms and piggy banks
    void ExtremeWithdraw(const std::string& taskId, OXCb<bool> cb);
    void Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                  const std::string& phoneNumber, OXCb<bool> cb);
    void VariableTransform(const std::string& exchangeId, double amounts, OXCb<OXTransformResult> cb);
    void Transform(const std::string& exchangeId, OXCb<OXTransformResult> cb);
    void QueryPiggyBankList(OXCb<std::vector<OXPiggyBank>> cb);
    // Points into the cached list and is null for an unknown id. Use it at once and do not store
    // it: the next successful list query replaces the elements.
    const OXPiggyBank* GetPiggyBankById(int id) const;
    bool CheckPiggyBankCanDraw(int id) const;
    void PiggyBankWithdraw(int piggyId, OXCb<bool> cb);

    // share (RichOXMgr_Share.cpp)
    void GetInstallParams(OXCb<OXParams> cb);
    std::optional<std::string> GetRestoreParamValue(const std::string& key) const;
    void GenShareUrl(const std::string& shareUrl, const OXParams& urlParams, OXCb<std::string> cb);
    std::optional<std::vector<std::uint8_t>> GetQRCodeBytes(const std::string& shareUrl, int width, int height);
    void ReportBindEvent();
    void ReportShowShare();
    void ReportOpenShare();
    void ReportStartShare();
    void ReportShareSuccess();

    // apprentice network
    void GetSectSettings(OXCb<OXSectSettings> cb);
    void GetSectInfo(OXCb<OXSectInfo> cb);
    void BindInviter(const std::string& inviterUid, OXCb<bool> cb);
    void GetUserSectStatus(OXCb<int> cb);
    void GetApprenticeList(int level, OXCb<std::vector<OXApprentice>> cb);
    void GetApprenticeList(int level, int pageSize, int currentPage, OXCb<std::vector<OXApprentice>> cb);
    void GetApprenticeInfo(const std::string& apprenticeId, OXCb<OXApprentice> cb);
    void GenContribution(int action, OXCb<OXContribution> cb);
    void GetContribution(const std::string& studentUid, OXCb<OXContribution> cb);
    void GetAllContribution(OXCb<OXContribution> cb);
    void GetInviteAward(int count, OXCb<OXInviteAward> cb);
    void GetInviteAwardList(OXCb<std::vector<OXInviteAwardSetting>> cb);
    void GetContributionRecordByDay(int year, int month, OXCb<OXParams> cb);
    void GetSectRedPacketRecord(OXCb<nlohmann::json> cb);
    void GetSectRedPacketRecord(int pageSize, int currentPage, OXCb<nlohmann::json> cb);
    void SectTransform(OXCb<OXContribution> cb);
    void RefreshSectInfoReward(int contribution);
    OXSectChief chiefInfo() const;
    OXSectSettings sectSettings() const;
    std::vector<OXInviteAwardSetting> GetInviteValidAwardsSetting() const;
    std::vector<OXApprentice> GetSectApprenticeList(int level) const;

    void GetGroupInfo(OXCb<std::vector<OXChatGroup>> cb);
    void GetMessageList(const std::string& groupId, int size, OXCb<std::vector<OXChatMessage>> cb);
    void PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar, int type,
                         const std::string& content, OXCb<bool> cb);

    // scene registry (RichOXMgr_Scenes.cpp)
    void AddSceneHandler(const std::string& key, const std::string& id, const std::string& oxSceneType, int width,
                         int height);
    std::shared_ptr<FloatSceneHandler> GetFloatSceneHandler(const std::string& sceneId) const;
    std::shared_ptr<DialogSceneHandler> GetDialogSceneHandler(const std::string& sceneId) const;
    std::shared_ptr<NativeSceneHandler> GetNativeSceneHandler(const std::string& sceneId) const;
    std::vector<std::shared_ptr<FloatSceneHandler>> GetAllFloatSceneHandler() const;
    std::vector<std::shared_ptr<DialogSceneHandler>> GetAllDialogSceneHandlers() const;
    std::vector<std::shared_ptr<NativeSceneHandler>> GetAllNativeSceneHandlers() const;

    // state, for panels and tests
    bool inited() const { return inited_; }
    bool roxH5Inited() const { return roxH5Inited_; }
    // Turns true with the first asset answer, much later than inited, which says only that Init
    // has started the SDK.
    bool ready() const { return ready_; }
    bool roxShareInited() const { return roxShareInited_; }
    // Empty until Init has loaded the save record, even if an earlier run stored a user.
    const std::string& storedUserId() const;
    bool hasUserInfo() const { return m_UserInfo.has_value(); }
    bool hasStrategy() const { return m_NormalStrategy.has_value(); }
    bool hasAssetsInfo() const { return m_NormalAssetsInfo.has_value(); }
    // A live view of the cache, whose contents change with each successful query; copy it to keep
    // a snapshot.
    const std::vector<OXPiggyBank>& piggyBanks() const { return m_PiggyBanks; }
    // Null while no parameters are held. The pointer refers to the member's own value, so it must
    // not outlive a change to it.
    const OXParams* restoreParam() const { return m_RestoreParam ? &*m_RestoreParam : nullptr; }
    // The manager keeps ownership; the caller gets a plain pointer that may be null.
    H5ShareCallback* h5ShareCallback() const { return m_H5ShareCallBack.get(); }

private:
    static std::shared_ptr<ICashRewardSdk> Sdk();
    static const RichOXConfig& Config();
    void OnUserInfoFetched(const OXRespond<OXUserInfo>& respond);
    void RefreshUserInfo(const OXUserInfo& record);
    void InitModule();
    void OnNormalStrategyFetched(const OXRespond<OXStrategyConfig>& respond);
    void OnNormalAssetInfoFetched(const OXRespond<OXAssetsInfo>& respond);
    // initModule chooses whether the module start-ups run after storing; channel names the login
    // in analytics, or is null for none.
    void StoreUser(const OXUserInfo& user, bool initModule, const char* channel);
    OXCb<OXMissionResult> MissionHook();
    OXCb<bool> WithdrawHook(const std::string& taskId, const std::string& kind, bool eventFirst);
    // Also guards VariableTransform, and through it Transform, not just the withdrawals.
    bool CanWithdraw() const;
    void LogSdkEvent(const OXSdkEvent& event);
    // The module start-ups (RichOXMgr_Share.cpp).
    void InitH5();
    void InitShare();
    void InitSect();
    void InitChat();
    void BindMaster();
    void OnShareRestoreParam(int key, const EventParams& args);
    void GenH5ShareLink(const std::string& url, const OXParams& params);
    bool ShareReady(const char* function) const;

    bool inited_ = false;
    bool roxH5Inited_ = false;
    bool ready_ = false;
    bool roxShareInited_ = false;
    bool m_MasterBound = false;
    bool m_WaitingForRestoreParam = false;
    // Null until Init passes its checks, so code that reads or writes the saved user id tests it
    // first.
    std::unique_ptr<RichOXSaveDataHandler> m_DataHandler;
    std::optional<OXUserInfo> m_UserInfo;
    // The live SDK object that carries out missions and withdrawals. It is set as soon as the
    // strategy is requested, so it can exist while m_NormalStrategy is still empty.
    std::shared_ptr<IOXStrategy> m_RoxNormalStrategy;
    // The configuration data fetched through that object: tasks, rates and withdraw amounts. A
    // later failed fetch leaves the old data in place.
    std::optional<OXStrategyConfig> m_NormalStrategy;
    // Filled as a whole by an asset query; mission and transform answers then replace only its
    // stocks, so withdraw records are as old as the last query.
    std::optional<OXAssetsInfo> m_NormalAssetsInfo;
    std::vector<OXPiggyBank> m_PiggyBanks;
    std::map<std::string, std::shared_ptr<FloatSceneHandler>> m_FloatSceneHandlers;
    std::map<std::string, std::shared_ptr<DialogSceneHandler>> m_DialogSceneHandlers;
    std::map<std::string, std::shared_ptr<NativeSceneHandler>> m_NativeSceneHandlers;
    std::shared_ptr<H5ShareCallback> m_H5ShareCallBack;
    std::optional<OXParams> m_RestoreParam;
    std::optional<OXSectSettings> m_SectSetting;
    std::optional<OXSectInfo> m_SectInfo;
};

}  // namespace Morvik
