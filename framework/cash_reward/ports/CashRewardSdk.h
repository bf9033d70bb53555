#pragma once
// The cash-reward activity SDK as the manager calls it: base, user,
// strategy, toolbox, share, apprentice network and the H5 scenes. The SDK
// answers each request once, on a thread of its own, through the request's
// IOXAnswer; the manager turns that into a main-thread delivery. A bridge
// fills the slot; with it empty the manager does nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

using OXParams = std::map<std::string, std::string>;

// answer shapes

struct OXUserInfo {
    std::string id;
    std::string name;
    std::string deviceId;
    std::string avatar;
    bool isNew = false;
    std::int64_t wechatBindTime = 0;  // ms; 0 while not bound
};

struct OXUserToken {
    std::string token;
    std::int64_t expires = 0;
};

struct OXStrategyAsset {
    std::string name;
    double exchangeRate = 1;
};

struct OXMissionTask {
    std::string id;
    std::string name;
    std::string prizeAsset;
    double prizeAmount = 0;
    int dailyLimit = 0;  // 0: no limit
    int totalLimit = 0;  // 0: no limit
};

struct OXWithdrawTask {
    std::string id;
    std::string assetName;
    double cost = 0;          // of the asset
    double rewardAmount = 0;  // yuan paid out
    int limit = 0;            // 0: no limit
};

struct OXMissionTaskInfo {
    std::vector<OXStrategyAsset> strategyAssets;
    std::vector<OXMissionTask> missionTasks;
};

struct OXStrategyConfig {
    int strategyId = 0;
    OXMissionTaskInfo missionTaskInfo;
    std::vector<OXWithdrawTask> withdrawTasks;
};

struct OXAssetStock {
    std::string assetName;
    double amount = 0;
    bool operator==(const OXAssetStock&) const = default;
};

struct OXWithdrawRecord {
    std::string withdrawTaskId;
    double amount = 0;
    std::int64_t time = 0;  // ms
};

struct OXAssetsInfo {
    std::vector<OXAssetStock> assetStocks;
    std::vector<OXWithdrawRecord> withdrawRecords;
};

struct OXMissionResult {
    std::string missionId;
    std::string assetName;  // of the prize
    double prizeDelta = 0;
    std::vector<OXAssetStock> assets;  // the stock after the mission
};

struct OXMissionsProgress {
    std::map<std::string, int> todayCount;  // mission id -> today's completions
    std::map<std::string, int> totalCount;
};

struct OXTransformResult {
    std::string exchangeId;
    std::vector<OXAssetStock> assets;
};

struct OXPiggyBank {
    int piggyBankId = 0;
    std::string appId;
    std::string name;
    std::string userId;
    std::string targetAssetName;
    int sourcePrizeAmount = 0;
    int targetPrizeAmount = 0;
    double prizeAmount = 0;
    std::int64_t updateTime = 0;        // ms
    std::int64_t lastWithdrawTime = 0;  // ms
};

struct OXInviteAwardSetting {
    int count = 0;      // invitations needed
    int awardType = 0;  // 0: contribution, 1: an asset
    double amount = 0;
};

struct OXSectSettings {
    std::vector<OXInviteAwardSetting> inviteAwards;
};

struct OXApprentice {
    std::string uid;
    int contribution = 0;
    std::int64_t joinTime = 0;
};

struct OXSectChief {
    int currentReward = 0;
    std::map<int, bool> inviteAwardMap;  // invitation count -> claimed
};

struct OXSectInfo {
    OXSectChief chief;
    std::map<int, std::vector<OXApprentice>> students;  // level -> apprentices
};

struct OXContribution {
    int total = 0;
    int current = 0;
};

struct OXInviteAward {
    int awardType = 0;
    OXContribution contribution;
    double amount = 0;
};

struct OXChatGroup {
    std::string groupId;
    std::string name;
};

struct OXChatMessage {
    std::string groupId;
    std::string nickName;
    std::string avatar;
    int type = 0;
    std::string content;
    std::int64_t time = 0;
};

// One answer of one request: exactly one of the two, once, on any thread.
template <typename T>
class IOXAnswer {
public:
    virtual ~IOXAnswer() = default;
    virtual void OnSuccess(T result) = 0;
    virtual void OnFailed(int code, std::string msg) = 0;
};
template <typename T>
using OXAnswer = std::shared_ptr<IOXAnswer<T>>;

// An entry of the SDK's event stream.
struct OXSdkEvent {
    std::string name;
    std::string value;
    std::map<std::string, std::string> mapValue;
};

struct OXSdkParams {
    std::string appId;
    std::string platformId;  // empty: not set
    std::string deviceId;    // empty: the SDK's own
};

// The events of one scene, raised on the main thread. failed carries the error text.
struct OXSceneListener {
    std::function<void()> loaded;
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(const std::string&)> failedToLoad;
    std::function<void()> renderSuccess;
    std::function<void(const std::string&)> failedToRender;
    std::function<void()> update;
};

class IOXScene {
public:
    virtual ~IOXScene() = default;
    virtual void SetListener(OXSceneListener listener) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsReady() = 0;
    // Native scenes: the entrance was clicked, the scene is on screen, what it shows.
    virtual void HandleClick() {}
    virtual void ReportShown() {}
    virtual std::string NativeInfo() { return {}; }
    // Floats: size and place, in density-independent units.
    virtual void SetSize(int /*width*/, int /*height*/) {}
    virtual void SetPositionRelative(int /*rel*/, int /*x*/, int /*y*/) {}
};

// The H5 page's requests for a share link or for sharing content.
class IOXH5ShareCallback {
public:
    virtual ~IOXH5ShareCallback() = default;
    virtual void GenShareUrl(const std::string& host, const OXParams& params) = 0;
    virtual void ShareContent(const std::string& title, const std::string& content,
                              const std::vector<std::uint8_t>& bitmap) = 0;
};

// A strategy of the SDK: every mission, asset and withdrawal call goes through it.
class IOXStrategy {
public:
    virtual ~IOXStrategy() = default;
    virtual void SyncInit(OXAnswer<OXStrategyConfig> answer) = 0;
    virtual void QueryAssetInfo(OXAnswer<OXAssetsInfo> answer) = 0;
    virtual void DoMission(const std::string& taskId, OXAnswer<OXMissionResult> answer) = 0;
    virtual void DoCustomRulesMission(const std::string& taskId, const std::string& tid,
                                      OXAnswer<OXMissionResult> answer) = 0;
    virtual void DoVariableMission(const std::string& taskId, double amount, OXAnswer<OXMissionResult> answer) = 0;
    virtual void QueryMissionRecord(const std::vector<std::string>& ids, OXAnswer<OXMissionsProgress> answer) = 0;
    virtual void QueryAllMissionRecord(OXAnswer<OXMissionsProgress> answer) = 0;
    virtual void ExtremeWithdraw(const std::string& taskId, OXAnswer<bool> answer) = 0;
    virtual void Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                          const std::string& phoneNumber, OXAnswer<bool> answer) = 0;
    virtual void Transform(const std::string& exchangeId, double amount, OXAnswer<OXTransformResult> answer) = 0;
};

class ICashRewardSdk {
public:
    virtual ~ICashRewardSdk() = default;

    // Base.
    virtual void SetTestMode(bool on) = 0;
    virtual std::string DefaultDeviceId() = 0;
    virtual void Start(const OXSdkParams& params) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ReportAppEvent(const std::string& name, const std::string& value) = 0;
    // Events arrive on the SDK's thread.
    virtual void SubscribeEvents(std::function<void(const OXSdkEvent&)> listener) = 0;

    // User.
    virtual void GetUserInfo(OXAnswer<OXUserInfo> answer) = 0;
    virtual void RegisterVisitor(const std::string& source, OXAnswer<OXUserInfo> answer) = 0;
    virtual void StartBindAccount(const std::string& type, const std::string& appId, const std::string& token,
                                  OXAnswer<OXUserInfo> answer) = 0;
    virtual void RegisterWithWechat(const std::string& wxAppId, const std::string& wxCode, const std::string& source,
                                    OXAnswer<OXUserInfo> answer) = 0;
    virtual void GetUserRanking(int count, int accountType, const std::string& rankingType,
                                OXAnswer<std::vector<OXUserInfo>> answer) = 0;
    virtual void GetSpecificUsersInfo(const std::vector<std::string>& ids,
                                      OXAnswer<std::vector<OXUserInfo>> answer) = 0;
    virtual void GetUserToken(OXAnswer<OXUserToken> answer) = 0;
    virtual void Logout(OXAnswer<bool> answer) = 0;

    // Strategy: one handle per strategy id.
    virtual std::shared_ptr<IOXStrategy> GetStrategy(int strategyId) = 0;

    // Toolbox.
    virtual void QueryPiggyBankList(OXAnswer<std::vector<OXPiggyBank>> answer) = 0;
    virtual void PiggyBankWithdraw(int piggyId, OXAnswer<bool> answer) = 0;
    virtual void SetChatInterval(int seconds) = 0;
    virtual void GetGroupInfo(OXAnswer<std::vector<OXChatGroup>> answer) = 0;
    virtual void GetMessageList(const std::string& groupId, int size, OXAnswer<std::vector<OXChatMessage>> answer) = 0;
    virtual void PostChatMessage(const OXChatMessage& message, OXAnswer<bool> answer) = 0;

    // Share.
    virtual void StartShare() = 0;
    virtual void GetInstallParams(OXAnswer<OXParams> answer) = 0;
    virtual void GenShareUrl(const std::string& shareUrl, const OXParams& params, OXAnswer<std::string> answer) = 0;
    virtual std::vector<std::uint8_t> GetQRCodeBytes(const std::string& shareUrl, int width, int height) = 0;
    // "bind", "show", "open", "start", "success".
    virtual void ReportShareStep(const std::string& step) = 0;

    // Apprentice network.
    virtual void GetSectSettings(OXAnswer<OXSectSettings> answer) = 0;
    virtual void GetSectInfo(OXAnswer<OXSectInfo> answer) = 0;
    virtual void BindInviter(const std::string& inviterUid, OXAnswer<bool> answer) = 0;
    virtual void GetUserSectStatus(OXAnswer<int> answer) = 0;
    // pageSize 0: every apprentice of the level.
    virtual void GetApprenticeList(int level, int pageSize, int currentPage,
                                   OXAnswer<std::vector<OXApprentice>> answer) = 0;
    virtual void GetApprenticeInfo(const std::string& apprenticeId, OXAnswer<OXApprentice> answer) = 0;
    virtual void GenContribution(int action, OXAnswer<OXContribution> answer) = 0;
    // Empty student: every apprentice's.
    virtual void GetContribution(const std::string& studentUid, OXAnswer<OXContribution> answer) = 0;
    virtual void GetInviteAward(int count, OXAnswer<OXInviteAward> answer) = 0;
    virtual void GetInviteAwardList(OXAnswer<std::vector<OXInviteAwardSetting>> answer) = 0;
    virtual void GetContributionRecordByDay(int year, int month, OXAnswer<OXParams> answer) = 0;
    // pageSize 0: every record.
    virtual void GetSectRedPacketRecord(int pageSize, int currentPage, OXAnswer<nlohmann::json> answer) = 0;
    virtual void SectTransform(OXAnswer<OXContribution> answer) = 0;

    // H5.
    virtual void StartH5() = 0;
    virtual void SetH5ShareCallback(std::shared_ptr<IOXH5ShareCallback> callback) = 0;
    // The answer to a GenShareUrl request of the H5 page.
    virtual void H5ShareResult(const std::string& url, int code, const std::string& msg) = 0;
    virtual std::shared_ptr<IOXScene> CreateFloatScene(const std::string& sceneId) = 0;
    virtual std::shared_ptr<IOXScene> CreateDialogScene(const std::string& sceneId) = 0;
    virtual std::shared_ptr<IOXScene> CreateNativeScene(const std::string& sceneId) = 0;
};

using CashRewardSdkSlot = ServiceSlot<ICashRewardSdk>;

}  // namespace Morvik
