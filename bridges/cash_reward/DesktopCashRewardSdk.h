#pragma once
// Desktop stand-in for the cash-reward activity SDK. It keeps one strategy
// (assets "金币", "现金", "话费", "任务现金" and "红包币" with their exchange
// rates, mission tasks, withdraw tasks and exchanges), the accounts with
// their asset stock, mission counts, withdraw records, piggy banks and
// apprentice network, and install parameters. The accounts are kept in one
// JSON file in the data folder, written atomically after each change, so
// balances survive a restart; a damaged file is set aside with one warning
// and the stand-in starts empty.
//
// Requests answer from the stand-in's own thread, as the SDK does, or at
// once on the caller's thread in the synchronous mode of unit tests. A test
// can make the next request of an operation fail (code, msg) or stay
// unanswered, and raise the SDK's event stream. H5 scenes draw as panels of
// our own (OXScenePage, OXFloatEntrance); a scene loads after a set delay of
// real time, or fails when told to.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/cash_reward/ports/CashRewardSdk.h"

namespace bridges {

class BridgeThread;
class DesktopOXScene;

class DesktopCashRewardSdk final : public Morvik::ICashRewardSdk,
                                   public std::enable_shared_from_this<DesktopCashRewardSdk> {
public:
    enum class Answering { OwnThread, Synchronous };
    struct Options {
        std::filesystem::path stateFile;  // empty: nothing is kept
        Answering answering = Answering::OwnThread;
        int strategyId = 11;
        float sceneLoadSeconds = 0.5f;
    };
    static constexpr const char* kStateFileName = "cash_reward_sdk.json";

    explicit DesktopCashRewardSdk(Options options);
    ~DesktopCashRewardSdk() override;

    // for tests and the desktop wiring
    // The next request of that operation ("DoMission", "GetUserInfo", ...) fails.
    void FailNext(const std::string& operation, int code, std::string msg);
    // The next request of that operation is never answered.
    void DropNext(const std::string& operation);
    void RaiseEvent(Morvik::OXSdkEvent event);
    void SetInstallParams(Morvik::OXParams params);
    // Scenes of that id fail to load with the error text.
    void FailSceneLoad(const std::string& sceneId, std::string error);
    // The H5 page asks for a share link, as a page would.
    void RequestH5ShareLink(const std::string& host, const Morvik::OXParams& params);
    // Waits until every answer posted so far has been handed over.
    void Flush();

    bool started() const;
    bool testMode() const;
    Morvik::OXSdkParams startParams() const;
    std::string userId() const;
    int chatInterval() const;
    bool h5Started() const;
    bool shareStarted() const;
    std::vector<std::string> shareSteps() const;
    struct H5Answer {
        std::string url;
        int code = 0;
        std::string msg;
    };
    std::optional<H5Answer> lastH5Answer() const;
    std::string boundInviter() const;
    double AssetOf(const std::string& assetName) const;
    std::vector<std::string> requests() const;  // operation names, in order
    const Morvik::OXStrategyConfig& strategy() const { return m_Strategy; }

    void SetTestMode(bool on) override;
    std::string DefaultDeviceId() override;
    void Start(const Morvik::OXSdkParams& params) override;
    void SetUserId(const std::string& userId) override;
    void ReportAppEvent(const std::string& name, const std::string& value) override;
    void SubscribeEvents(std::function<void(const Morvik::OXSdkEvent&)> listener) override;
    void GetUserInfo(Morvik::OXAnswer<Morvik::OXUserInfo> answer) override;
    void RegisterVisitor(const std::string& source, Morvik::OXAnswer<Morvik::OXUserInfo> answer) override;
    void StartBindAccount(const std::string& type, const std::string& appId, const std::string& token,
                          Morvik::OXAnswer<Morvik::OXUserInfo> answer) override;
    void RegisterWithWechat(const std::string& wxAppId, const std::string& wxCode, const std::string& source,
                            Morvik::OXAnswer<Morvik::OXUserInfo> answer) override;
    void GetUserRanking(int count, int accountType, const std::string& rankingType,
                        Morvik::OXAnswer<std::vector<Morvik::OXUserInfo>> answer) override;
    void GetSpecificUsersInfo(const std::vector<std::string>& ids,
                              Morvik::OXAnswer<std::vector<Morvik::OXUserInfo>> answer) override;
    void GetUserToken(Morvik::OXAnswer<Morvik::OXUserToken> answer) override;
    void Logout(Morvik::OXAnswer<bool> answer) override;
    std::shared_ptr<Morvik::IOXStrategy> GetStrategy(int strategyId) override;
    void QueryPiggyBankList(Morvik::OXAnswer<std::vector<Morvik::OXPiggyBank>> answer) override;
    void PiggyBankWithdraw(int piggyId, Morvik::OXAnswer<bool> answer) override;
    void SetChatInterval(int seconds) override;
    void GetGroupInfo(Morvik::OXAnswer<std::vector<Morvik::OXChatGroup>> answer) override;
    void GetMessageList(const std::string& groupId, int size,
                        Morvik::OXAnswer<std::vector<Morvik::OXChatMessage>> answer) override;
    void PostChatMessage(const Morvik::OXChatMessage& message, Morvik::OXAnswer<bool> answer) override;
    void StartShare() override;
    void GetInstallParams(Morvik::OXAnswer<Morvik::OXParams> answer) override;
    void GenShareUrl(const std::string& shareUrl, const Morvik::OXParams& params,
                     Morvik::OXAnswer<std::string> answer) override;
    std::vector<std::uint8_t> GetQRCodeBytes(const std::string& shareUrl, int width, int height) override;
    void ReportShareStep(const std::string& step) override;
    void GetSectSettings(Morvik::OXAnswer<Morvik::OXSectSettings> answer) override;
    void GetSectInfo(Morvik::OXAnswer<Morvik::OXSectInfo> answer) override;
    void BindInviter(const std::string& inviterUid, Morvik::OXAnswer<bool> answer) override;
    void GetUserSectStatus(Morvik::OXAnswer<int> answer) override;
    void GetApprenticeList(int level, int pageSize, int currentPage,
                           Morvik::OXAnswer<std::vector<Morvik::OXApprentice>> answer) override;
    void GetApprenticeInfo(const std::string& apprenticeId, Morvik::OXAnswer<Morvik::OXApprentice> answer) override;
    void GenContribution(int action, Morvik::OXAnswer<Morvik::OXContribution> answer) override;
    void GetContribution(const std::string& studentUid, Morvik::OXAnswer<Morvik::OXContribution> answer) override;
    void GetInviteAward(int count, Morvik::OXAnswer<Morvik::OXInviteAward> answer) override;
    void GetInviteAwardList(Morvik::OXAnswer<std::vector<Morvik::OXInviteAwardSetting>> answer) override;
    void GetContributionRecordByDay(int year, int month, Morvik::OXAnswer<Morvik::OXParams> answer) override;
    void GetSectRedPacketRecord(int pageSize, int currentPage, Morvik::OXAnswer<nlohmann::json> answer) override;
    void SectTransform(Morvik::OXAnswer<Morvik::OXContribution> answer) override;
    void StartH5() override;
    void SetH5ShareCallback(std::shared_ptr<Morvik::IOXH5ShareCallback> callback) override;
    void H5ShareResult(const std::string& url, int code, const std::string& msg) override;
    std::shared_ptr<Morvik::IOXScene> CreateFloatScene(const std::string& sceneId) override;
    std::shared_ptr<Morvik::IOXScene> CreateDialogScene(const std::string& sceneId) override;
    std::shared_ptr<Morvik::IOXScene> CreateNativeScene(const std::string& sceneId) override;

    struct Account;
    struct Outcome {
        int code = 0;  // 0: success
        std::string msg;
        static Outcome Ok() { return {}; }
    };

private:
    friend class DesktopStrategy;
    friend class DesktopOXScene;

    // Runs work on the answering thread (or at once), under the state lock;
    // a scripted failure or drop of the operation comes first.
    template <typename T>
    void Answer(const std::string& operation, Morvik::OXAnswer<T> answer, std::function<Outcome(T&)> work);
    void Post(std::function<void()> job);
    struct Fault {
        bool drop = false;
        int code = 0;
        std::string msg;
    };
    std::optional<Fault> TakeFault(const std::string& operation);
    std::int64_t NowMs() const;
    Account* CurrentAccount();
    void Load();
    void Save();
    void EmitEvent(const Morvik::OXSdkEvent& event);
    std::optional<std::string> SceneFailure(const std::string& sceneId) const;
    std::string SceneTitle(const std::string& sceneId) const;

    Options m_Options;
    Morvik::OXStrategyConfig m_Strategy;
    std::unique_ptr<BridgeThread> m_Thread;
    mutable std::recursive_mutex m_Mutex;  // the state below
    std::map<std::string, std::unique_ptr<Account>> m_Accounts;
    std::string m_UserId;
    bool m_Started = false;
    bool m_TestMode = false;
    Morvik::OXSdkParams m_StartParams;
    int m_ChatInterval = 0;
    bool m_H5Started = false;
    bool m_ShareStarted = false;
    std::vector<std::string> m_ShareSteps;
    std::optional<H5Answer> m_LastH5Answer;
    Morvik::OXParams m_InstallParams;
    std::map<std::string, std::vector<Fault>> m_Faults;
    std::map<std::string, std::string> m_SceneFailures;
    std::vector<std::string> m_Requests;
    std::vector<Morvik::OXChatMessage> m_Messages;
    std::function<void(const Morvik::OXSdkEvent&)> m_EventListener;
    std::shared_ptr<Morvik::IOXH5ShareCallback> m_H5ShareCallback;
    std::shared_ptr<Morvik::IOXStrategy> m_StrategyHandle;
    int m_NextVisitor = 1;
};

}  // namespace bridges
