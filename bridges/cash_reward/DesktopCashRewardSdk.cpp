/*
 * Plays the reward service inside the process: accounts, missions, withdrawals, piggy bank, chat
 * and invitations. A request goes through Answer, which logs its name and posts a job; the job
 * either takes a planned fault or runs the work under m_Mutex, then calls the callback with the
 * lock released. The work finds the user through CurrentAccount, and work that moves money calls
 * Save before it reports. DesktopStrategy reaches the same accounts by the same path through a
 * weak pointer. Without an own thread, jobs run inside the calling function.
 */
#include "bridges/cash_reward/DesktopCashRewardSdk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bridges/cash_reward/DesktopOXScene.h"
#include "bridges/thread/BridgeThread.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/services/device/QRCodeHelper.h"

namespace bridges {

using namespace Morvik;
using Json = nlohmann::json;

// All that is kept about one user. The maps hold entries just for what was touched, so a missing
// asset or count means zero. A new field must also go into ToJson and FromJson, or it is lost on
// restart.
struct DesktopCashRewardSdk::Account {
    std::string id;
    // Stays true until a user record has been reported once; the requests that report it clear it
    // afterwards.
    bool isNew = true;
    // UTC milliseconds; 0 means not bound.
    std::int64_t wechatBindTime = 0;
    std::map<std::string, double> assets;
    std::vector<OXWithdrawRecord> withdrawRecords;
    // Missions done per task id over the account's life; unlike todayCount, RollDay leaves it
    // alone.
    std::map<std::string, int> totalCount;
    std::map<std::string, int> todayCount;
    std::string countDay;  // the local date todayCount belongs to
    // Just the amount and the two times are saved. Load restores the bank id, and
    // QueryPiggyBankList fills in the descriptive fields.
    OXPiggyBank piggy;
    // Empty means no inviter. This is the one stored side of the relation; ApprenticesOf works out
    // the other side by searching the accounts.
    std::string inviter;
    // Lifetime sum, which SectTransform leaves as it is.
    int contributionTotal = 0;
    // The part not yet turned into cash; SectTransform sets it back to 0.
    int contributionCurrent = 0;
    std::map<int, bool> inviteAwards;  // invitation count -> claimed
};

namespace {

constexpr int kPiggyBankId = 1030;
constexpr double kPiggyShare = 0.01;  // yuan put in the piggy bank per mission

struct Exchange {
    const char* id;
    const char* from;
    double rate;  // of from per yuan
};
// Transform divides by the rate: 5000 gold coins at 10000 per yuan give 0.5 yuan, and 250 red
// packet coins at 100 per yuan give 2.5.
constexpr Exchange kExchanges[] = {{"coin2cash", "金币", 10000}, {"hongbao2cash", "红包币", 100}};

// Friends needed, award type, amount. Type 0 pays contribution and other types pay cash, so one
// friend earns 10 contribution, three friends 1 yuan and five friends 2 yuan.
const std::vector<OXInviteAwardSetting> kInviteAwards = {{1, 0, 10}, {3, 1, 1.0}, {5, 1, 2.0}};

// Builds the fixed offer that missions and withdrawals are checked against. The task ids are also
// the keys of the saved counts and withdrawal records, so renaming one makes an account's earlier
// use of it count no longer.
OXStrategyConfig MakeStrategy(int id) {
    OXStrategyConfig s;
    s.strategyId = id;
    s.missionTaskInfo.strategyAssets = {{"金币", 10000}, {"现金", 1}, {"话费", 1}, {"任务现金", 1}, {"红包币", 100}};
    // The last two figures are the daily and the total limit, where 0 means no limit. The "huafei"
    // task pays 0.5 once a day and eight times in all, so 4 at most at its listed prize; "hongbao"
    // pays up to ten times a day without an end.
    s.missionTaskInfo.missionTasks = {
        {"huafei0", "话费签到开启", "话费", 0, 0, 0},
        {"huafei", "话费签到", "话费", 0.5, 1, 8},
        {"hongbao", "每日红包", "红包币", 0.3, 10, 0},
        {"jinbi", "金币奖励", "金币", 100, 0, 0},
    };
    static const double kSevenDay[] = {1.5, 1.5, 1.5, 2, 2, 1.5, 2};
    for (int day = 1; day <= 7; ++day)
        s.missionTaskInfo.missionTasks.push_back({"xinshou_day" + std::to_string(day),
                                                  "新手第" + std::to_string(day) + "天", "任务现金", kSevenDay[day - 1],
                                                  0, 1});
    // The seven-day tasks, one mission each, paid once: four a day, the
    // days' sums those above.
    static const double kSevenDayTask[] = {0.3, 0.3, 0.4, 0.5, 0.3, 0.4, 0.3, 0.5, 0.3, 0.4, 0.3, 0.5, 0.5, 0.5,
                                           0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.3, 0.4, 0.3, 0.5, 0.5, 0.5, 0.5, 0.5};
    // The loop bound must match the length of the table above, since task - 1 is used as its
    // index.
    for (int task = 1; task <= 28; ++task)
        s.missionTaskInfo.missionTasks.push_back({"xinshou_task" + std::to_string(task),
                                                  "新手任务" + std::to_string(task), "任务现金",
                                                  kSevenDayTask[task - 1], 0, 1});
    // The last figure limits how often a task pays out: "tx_1" three times and "tx_huafei_10"
    // once, while the 0 of "tx_0.3" sets no limit.
    s.withdrawTasks = {
        {"tx_0.3", "现金", 0.3, 0.3, 0},
        {"tx_1", "现金", 1, 1, 3},
        {"tx_huafei_10", "话费", 10, 10, 1},
    };
    return s;
}

// Gives the local calendar date as text, so that two times can be compared by day. The change
// comes at local midnight and not after 24 hours: 23:50 and 00:10 are different days.
std::string LocalDay(std::int64_t ms) {
    const engine::DateTime d = engine::to_local_date_time(ms);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// Percent-encodes a text for use in a query string. Letters, digits and - _ . ~ stay, and other
// bytes become % and two hex digits. A space, 0x20, gives %20 from hex[2] and hex[0].
std::string Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: with a signed char, a UTF-8 byte such as 0xE9 would be negative,
    // which isalnum does not accept and which would index before the start of hex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The key names must match those FromJson reads, because a key missing there makes the load fail.
Json ToJson(const DesktopCashRewardSdk::Account& a) {
    Json records = Json::array();
    for (const auto& r : a.withdrawRecords)
        records.push_back({{"task", r.withdrawTaskId}, {"amount", r.amount}, {"time", r.time}});
    Json awards = Json::object();
    // JSON object keys are strings, so the invitation count is written as text and parsed back in
    // FromJson.
    for (const auto& [count, claimed] : a.inviteAwards) awards[std::to_string(count)] = claimed;
    return {{"id", a.id},
            {"isNew", a.isNew},
            {"wechatBindTime", a.wechatBindTime},
            {"assets", a.assets},
            {"withdrawRecords", records},
            {"totalCount", a.totalCount},
            {"todayCount", a.todayCount},
            {"countDay", a.countDay},
            {"piggy",
             {{"prize", a.piggy.prizeAmount}, {"update", a.piggy.updateTime}, {"withdraw", a.piggy.lastWithdrawTime}}},
            {"inviter", a.inviter},
            {"contributionTotal", a.contributionTotal},
            {"contributionCurrent", a.contributionCurrent},
            {"inviteAwards", awards}};
}

// Throws on a text of another shape; the caller sets the file aside.
DesktopCashRewardSdk::Account FromJson(const Json& j) {
    DesktopCashRewardSdk::Account a;
    a.id = j.at("id").get<std::string>();
    a.isNew = j.at("isNew").get<bool>();
    a.wechatBindTime = j.at("wechatBindTime").get<std::int64_t>();
    a.assets = j.at("assets").get<std::map<std::string, double>>();
    for (const Json& r : j.at("withdrawRecords"))
        a.withdrawRecords.push_back(
            {r.at("task").get<std::string>(), r.at("amount").get<double>(), r.at("time").get<std::int64_t>()});
    a.totalCount = j.at("totalCount").get<std::map<std::string, int>>();
    a.todayCount = j.at("todayCount").get<std::map<std::string, int>>();
    a.countDay = j.at("countDay").get<std::string>();
    const Json& piggy = j.at("piggy");
    a.piggy.prizeAmount = piggy.at("prize").get<double>();
    a.piggy.updateTime = piggy.at("update").get<std::int64_t>();
    a.piggy.lastWithdrawTime = piggy.at("withdraw").get<std::int64_t>();
    a.inviter = j.at("inviter").get<std::string>();
    a.contributionTotal = j.at("contributionTotal").get<int>();
    a.contributionCurrent = j.at("contributionCurrent").get<int>();
    for (const auto& [count, claimed] : j.at("inviteAwards").items()) {
        int friends = 0;
        // A key that is not a number is skipped; it does not fail the whole load.
        if (engine::parse_number(count, friends)) a.inviteAwards[friends] = claimed.get<bool>();
    }
    return a;
}

// Starts a new day's counts when the local date differs from the stored one. It must run before
// todayCount is read, or yesterday's missions would use up today's limit. A new account has an
// empty countDay, so its first call just sets the date.
void RollDay(DesktopCashRewardSdk::Account& a, std::int64_t now) {
    const std::string today = LocalDay(now);
    if (a.countDay == today) return;
    a.countDay = today;
    a.todayCount.clear();
}

}  // namespace

// the strategy handle

class DesktopStrategy final : public IOXStrategy {
public:
    // The SDK keeps this handle in m_StrategyHandle, so a shared pointer back to it would form a
    // cycle and neither would be freed.
    DesktopStrategy(std::weak_ptr<DesktopCashRewardSdk> sdk) : m_Sdk(std::move(sdk)) {}

    // Logged and faulted under the name "FetchAppNormalStrategy"; that is the name FailNext and
    // DropNext need. No login is required.
    void SyncInit(OXAnswer<OXStrategyConfig> answer) override {
        With([&](DesktopCashRewardSdk& sdk) {
            sdk.Answer<OXStrategyConfig>("FetchAppNormalStrategy", answer, [&sdk](OXStrategyConfig& out) {
                out = sdk.m_Strategy;
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }
    void QueryAssetInfo(OXAnswer<OXAssetsInfo> answer) override {
        With([&](DesktopCashRewardSdk& sdk) {
            sdk.Answer<OXAssetsInfo>("QueryAssetInfo", answer, [&sdk](OXAssetsInfo& out) {
                DesktopCashRewardSdk::Account* a = sdk.CurrentAccount();
                if (!a) return DesktopCashRewardSdk::Outcome{1, "用户未登录"};
                // The balances come from Stocks, so assets the user has not earned yet are listed
                // with 0.
                out.assetStocks = Stocks(sdk, *a);
                out.withdrawRecords = a->withdrawRecords;
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }
    void DoMission(const std::string& taskId, OXAnswer<OXMissionResult> answer) override {
        Mission("DoMission", taskId, std::nullopt, std::move(answer));
    }
    void DoCustomRulesMission(const std::string& taskId, const std::string& tid,
                              OXAnswer<OXMissionResult> answer) override {
        // The tid just selects the operation name, and with it which planned faults apply; the
        // mission is carried out the same way in both cases.
        Mission(tid.empty() ? "DoCustomRulesMission" : "DoCustomRulesMissionEcpm", taskId, std::nullopt,
                std::move(answer));
    }
    void DoVariableMission(const std::string& taskId, double amount, OXAnswer<OXMissionResult> answer) override {
        // The given amount replaces the task's own prize, while the limits of the task still hold.
        Mission("DoVariableMission", taskId, amount, std::move(answer));
    }
    void QueryMissionRecord(const std::vector<std::string>& ids, OXAnswer<OXMissionsProgress> answer) override {
        Progress("QueryMissionRecord", ids, std::move(answer));
    }
    void QueryAllMissionRecord(OXAnswer<OXMissionsProgress> answer) override {
        // An empty id list asks Progress for all tasks.
        Progress("QueryAllMissionRecord", {}, std::move(answer));
    }
    void ExtremeWithdraw(const std::string& taskId, OXAnswer<bool> answer) override {
        // Needs no identity details, so they are passed on as complete.
        WithdrawTask("ExtremeWithdraw", taskId, true, std::move(answer));
    }
    void Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                  const std::string& phoneNumber, OXAnswer<bool> answer) override {
        // The player's legal name, card and phone go to the payout only; nothing here keeps them.
        WithdrawTask("Withdraw", taskId, !realName.empty() && !cardId.empty() && !phoneNumber.empty(),
                     std::move(answer));
    }
    // Turns one asset into cash at the rate in kExchanges. An amount of 0 or less means the whole
    // balance: with 25000 gold coins and amount 0, all 25000 are spent and 2.5 yuan are added.
    void Transform(const std::string& exchangeId, double amount, OXAnswer<OXTransformResult> answer) override {
        With([&](DesktopCashRewardSdk& sdk) {
            sdk.Answer<OXTransformResult>("Transform", answer, [&sdk, exchangeId, amount](OXTransformResult& out) {
                DesktopCashRewardSdk::Account* a = sdk.CurrentAccount();
                if (!a) return DesktopCashRewardSdk::Outcome{1, "用户未登录"};
                const Exchange* exchange = nullptr;
                for (const Exchange& e : kExchanges)
                    if (exchangeId == e.id) exchange = &e;
                if (!exchange) return DesktopCashRewardSdk::Outcome{2, "兑换不存在"};
                // This reference stays valid when the cash entry is inserted below, because
                // inserting into a std::map does not move its other elements.
                double& from = a->assets[exchange->from];
                const double spent = amount > 0 ? amount : from;
                // An empty balance is refused as well, since spent is then 0. Asking for more than
                // the balance fails as a whole; nothing is exchanged in part.
                if (spent <= 0 || spent > from) return DesktopCashRewardSdk::Outcome{6, "余额不足"};
                from -= spent;
                a->assets["现金"] += spent / exchange->rate;
                sdk.Save();
                out.exchangeId = exchangeId;
                out.assets = Stocks(sdk, *a);
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }

    // Lists the balances in the order of the strategy's assets. The lookup by [] adds missing
    // assets with 0, which is why the account is not const.
    static std::vector<OXAssetStock> Stocks(const DesktopCashRewardSdk& sdk, DesktopCashRewardSdk::Account& a) {
        std::vector<OXAssetStock> stocks;
        for (const OXStrategyAsset& asset : sdk.m_Strategy.missionTaskInfo.strategyAssets)
            stocks.push_back({asset.name, a.assets[asset.name]});
        return stocks;
    }

private:
    template <typename F>
    void With(F&& f) {
        // Once the SDK is gone the request is dropped without a call to its callback.
        if (auto sdk = m_Sdk.lock()) f(*sdk);
    }

    // Shared path of the three mission calls. Without an amount the task's own prize is paid; an
    // amount of 0 is still an amount and pays 0.
    void Mission(const std::string& operation, const std::string& taskId, std::optional<double> amount,
                 OXAnswer<OXMissionResult> answer) {
        With([&](DesktopCashRewardSdk& sdk) {
            // Read before the job is queued, so on an own thread the mission is dated by its
            // request and not by when its turn comes.
            const std::int64_t now = sdk.NowMs();
            sdk.Answer<OXMissionResult>(operation, answer, [&sdk, taskId, amount, now](OXMissionResult& out) {
                DesktopCashRewardSdk::Account* a = sdk.CurrentAccount();
                if (!a) return DesktopCashRewardSdk::Outcome{1, "用户未登录"};
                const OXMissionTask* task = nullptr;
                for (const OXMissionTask& t : sdk.m_Strategy.missionTaskInfo.missionTasks)
                    if (t.id == taskId) task = &t;
                if (!task) return DesktopCashRewardSdk::Outcome{2, "任务不存在"};
                // Has to come before the daily limit check, which relies on today's counts.
                RollDay(*a, now);
                // The limits are checked before anything is changed, so a refused mission pays
                // nothing. With a daily limit of 10, the tenth call sees 9 and pays, and the
                // eleventh sees 10 and gets code 5.
                if (task->dailyLimit > 0 && a->todayCount[taskId] >= task->dailyLimit)
                    return DesktopCashRewardSdk::Outcome{5, "今日任务次数已用完"};
                if (task->totalLimit > 0 && a->totalCount[taskId] >= task->totalLimit)
                    return DesktopCashRewardSdk::Outcome{5, "任务次数已用完"};
                const double prize = amount ? *amount : task->prizeAmount;
                a->assets[task->prizeAsset] += prize;
                ++a->todayCount[taskId];
                ++a->totalCount[taskId];
                // The piggy bank gets the same share whatever the prize: 100 missions put in 1
                // yuan.
                a->piggy.prizeAmount += kPiggyShare;
                a->piggy.updateTime = now;
                sdk.Save();
                out.missionId = taskId;
                out.assetName = task->prizeAsset;
                out.prizeDelta = prize;
                // Taken after the payment, so the answer shows the new balances.
                out.assets = Stocks(sdk, *a);
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }

    // Reports today's and total counts for the tasks asked for, or for all when ids is empty. Ids
    // that are not in the strategy are left out and cause no failure.
    void Progress(const std::string& operation, std::vector<std::string> ids, OXAnswer<OXMissionsProgress> answer) {
        With([&](DesktopCashRewardSdk& sdk) {
            const std::int64_t now = sdk.NowMs();
            sdk.Answer<OXMissionsProgress>(operation, answer, [&sdk, ids, now](OXMissionsProgress& out) {
                DesktopCashRewardSdk::Account* a = sdk.CurrentAccount();
                if (!a) return DesktopCashRewardSdk::Outcome{1, "用户未登录"};
                // The rolled date is not saved here. After a restart the old date is read back and
                // the next call rolls it again, with the same result.
                RollDay(*a, now);
                for (const OXMissionTask& t : sdk.m_Strategy.missionTaskInfo.missionTasks) {
                    if (!ids.empty() && std::find(ids.begin(), ids.end(), t.id) == ids.end()) continue;
                    out.todayCount[t.id] = a->todayCount[t.id];
                    out.totalCount[t.id] = a->totalCount[t.id];
                }
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }

    // Shared path of both withdrawals. The checks run in a fixed order: login, details, task,
    // number of times, balance. The first one that fails decides the code, and nothing has been
    // taken by then.
    void WithdrawTask(const std::string& operation, const std::string& taskId, bool detailsComplete,
                      OXAnswer<bool> answer) {
        With([&](DesktopCashRewardSdk& sdk) {
            const std::int64_t now = sdk.NowMs();
            sdk.Answer<bool>(operation, answer, [&sdk, taskId, detailsComplete, now](bool& out) {
                DesktopCashRewardSdk::Account* a = sdk.CurrentAccount();
                if (!a) return DesktopCashRewardSdk::Outcome{1, "用户未登录"};
                if (!detailsComplete) return DesktopCashRewardSdk::Outcome{8, "实名信息不完整"};
                const OXWithdrawTask* task = nullptr;
                for (const OXWithdrawTask& t : sdk.m_Strategy.withdrawTasks)
                    if (t.id == taskId) task = &t;
                if (!task) return DesktopCashRewardSdk::Outcome{2, "提现任务不存在"};
                // The saved records serve as the counter, so there is no separate count to keep in
                // step. Removing records would open the limit again.
                const auto done = std::count_if(a->withdrawRecords.begin(), a->withdrawRecords.end(),
                                                [&](const OXWithdrawRecord& r) { return r.withdrawTaskId == taskId; });
                if (task->limit > 0 && done >= task->limit) return DesktopCashRewardSdk::Outcome{5, "提现次数已用完"};
                double& balance = a->assets[task->assetName];
                // The small margin absorbs rounding in sums of doubles. Ten additions of 0.1 give
                // 0.9999999999999999, which still has to pay for a task costing 1.
                if (balance + 1e-9 < task->cost) return DesktopCashRewardSdk::Outcome{6, "余额不足"};
                balance -= task->cost;
                a->withdrawRecords.push_back({taskId, task->rewardAmount, now});
                sdk.Save();
                out = true;
                return DesktopCashRewardSdk::Outcome::Ok();
            });
        });
    }

    std::weak_ptr<DesktopCashRewardSdk> m_Sdk;
};

// the stand-in

DesktopCashRewardSdk::DesktopCashRewardSdk(Options options)
    : m_Options(std::move(options)), m_Strategy(MakeStrategy(m_Options.strategyId)) {
    // In the other mode m_Thread stays null and Post runs jobs on the spot, so callbacks come
    // before the request returns.
    if (m_Options.answering == Answering::OwnThread) m_Thread = std::make_unique<BridgeThread>("cash_reward");
    m_InstallParams = {{"channel", "desktop"}};
    // Comes last, since it needs the options and fills the accounts. It takes no lock because no
    // job has been posted yet.
    Load();
}

// Posted jobs hold a bare this, so the thread is let go here, while the members those jobs use
// still exist.
DesktopCashRewardSdk::~DesktopCashRewardSdk() { m_Thread.reset(); }

template <typename T>
void DesktopCashRewardSdk::Answer(const std::string& operation, OXAnswer<T> answer, std::function<Outcome(T&)> work) {
    // A request without a callback is ignored completely: it is not logged, uses up no fault and
    // changes no state.
    if (!answer) return;
    {
        // The lock ends with this block, before Post. Without an own thread the job runs inside
        // Post and locks m_Mutex itself.
        std::lock_guard lock(m_Mutex);
        m_Requests.push_back(operation);
    }
    Post([this, operation, answer, work = std::move(work)] {
        // The fault is looked up when the job runs. A faulted request skips its work, so no state
        // changes, and a dropped one gets no answer at all.
        if (std::optional<Fault> fault = TakeFault(operation)) {
            if (!fault->drop) answer->OnFailed(fault->code, fault->msg);
            return;
        }
        T result{};
        Outcome outcome;
        {
            std::lock_guard lock(m_Mutex);
            // Runs with m_Mutex held. The work therefore uses CurrentAccount and Save, which take
            // no lock, and not the public getters, which do.
            outcome = work(result);
        }
        // The callback runs after the lock is released, so it can make further calls on this
        // object. Code 0 means success, and any other code goes to OnFailed with its message.
        if (outcome.code == 0)
            answer->OnSuccess(std::move(result));
        else
            answer->OnFailed(outcome.code, outcome.msg);
    });
}

// Requests and events share this one way in, so on an own thread they are queued together.
void DesktopCashRewardSdk::Post(std::function<void()> job) {
    if (m_Thread)
        m_Thread->Post(std::move(job));
    else
        job();
}

void DesktopCashRewardSdk::Flush() {
    // Without an own thread there is nothing to wait for, as each job was done before its Post
    // returned.
    if (m_Thread) m_Thread->Flush();
}

// Takes the oldest fault planned for the operation. Faults are used once and in the order given:
// two FailNext calls make the next two requests of that name fail, and the third runs normally.
std::optional<DesktopCashRewardSdk::Fault> DesktopCashRewardSdk::TakeFault(const std::string& operation) {
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(operation);
    if (it == m_Faults.end() || it->second.empty()) return std::nullopt;
    Fault fault = it->second.front();
    it->second.erase(it->second.begin());
    return fault;
}

// The name must be exactly the one the request passes to Answer, which may differ from the
// method's name. A name that no request uses just stays in the map.
void DesktopCashRewardSdk::FailNext(const std::string& operation, int code, std::string msg) {
    std::lock_guard lock(m_Mutex);
    m_Faults[operation].push_back({false, code, std::move(msg)});
}

// Shares the queue of FailNext, so failures and drops for one operation take turns in the order
// they were planned.
void DesktopCashRewardSdk::DropNext(const std::string& operation) {
    std::lock_guard lock(m_Mutex);
    m_Faults[operation].push_back({true, 0, {}});
}

std::int64_t DesktopCashRewardSdk::NowMs() const {
    // The runtime's clock comes first, so that times here agree with the rest of the running
    // program; the system clock serves when no runtime exists.
    if (engine::Runtime* runtime = engine::Runtime::current()) return runtime->clock().utc_now_ms();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Finds the account of the current user and creates it on first use. It gives null exactly when no
// user id is set, so code that has just set an id needs no check. The caller must hold m_Mutex.
DesktopCashRewardSdk::Account* DesktopCashRewardSdk::CurrentAccount() {
    if (m_UserId.empty()) return nullptr;
    std::unique_ptr<Account>& account = m_Accounts[m_UserId];
    if (!account) {
        account = std::make_unique<Account>();
        account->id = m_UserId;
        account->piggy.piggyBankId = kPiggyBankId;
    }
    return account.get();
}

void DesktopCashRewardSdk::Load() {
    if (m_Options.stateFile.empty()) return;
    std::string error;
    std::optional<std::string> text = engine::AtomicFile::read(m_Options.stateFile, error);
    // No text and no error means there is nothing to load, and the accounts stay empty without a
    // warning.
    if (!text) {
        if (!error.empty()) Log::w("cash-reward stand-in: " + error);
        return;
    }
    try {
        const Json state = Json::parse(*text);
        for (const Json& entry : state.at("accounts")) {
            auto account = std::make_unique<Account>(FromJson(entry));
            // ToJson does not store the bank id, so it is set again here.
            account->piggy.piggyBankId = kPiggyBankId;
            const std::string id = account->id;
            m_Accounts[id] = std::move(account);
        }
        m_UserId = state.at("userId").get<std::string>();
        m_NextVisitor = state.at("nextVisitor").get<int>();
    } catch (const std::exception&) {
        // The failure may come after some accounts were read, so these are thrown away; a
        // half-loaded state would otherwise be saved over later. m_NextVisitor is read last and
        // still has its initial value.
        m_Accounts.clear();
        m_UserId.clear();
        std::string moveError;
        const std::filesystem::path aside =
            engine::AtomicFile::set_aside(m_Options.stateFile, "damaged", NowMs(), 3, moveError);
        Log::w("cash-reward stand-in: " + m_Options.stateFile.filename().string() + " is damaged; " +
               (aside.empty() ? "it could not be moved (" + moveError + ")"
                              : "set aside as " + aside.filename().string()) +
               ", starting empty");
    }
}

// Writes the whole state, all accounts included, at each call. The caller must hold m_Mutex. Chat
// messages, planned faults and the started flags are not part of it.
void DesktopCashRewardSdk::Save() {
    if (m_Options.stateFile.empty()) return;
    Json accounts = Json::array();
    for (const auto& [id, account] : m_Accounts) accounts.push_back(ToJson(*account));
    const Json state = {{"accounts", accounts}, {"userId", m_UserId}, {"nextVisitor", m_NextVisitor}};
    // A failed write is just logged: the request still succeeds and the change lives on in memory
    // until a later Save gets through.
    if (!engine::AtomicFile::write(m_Options.stateFile, state.dump(1)))
        Log::w("cash-reward stand-in: " + m_Options.stateFile.string() + " could not be written");
}

// test controls and readings

void DesktopCashRewardSdk::RaiseEvent(OXSdkEvent event) {
    // Goes through the same queue as requests, so on an own thread it waits its turn behind them.
    Post([this, event = std::move(event)] { EmitEvent(event); });
}

void DesktopCashRewardSdk::EmitEvent(const OXSdkEvent& event) {
    std::function<void(const OXSdkEvent&)> listener;
    {
        std::lock_guard lock(m_Mutex);
        // Copied so that the listener runs without the lock; it can then call back into this
        // object or replace itself. If none is set, the event is lost.
        listener = m_EventListener;
    }
    if (listener) listener(event);
}

void DesktopCashRewardSdk::SetInstallParams(OXParams params) {
    std::lock_guard lock(m_Mutex);
    m_InstallParams = std::move(params);
}

// Unlike the faults of FailNext, this stays set: SceneFailure reads it without removing it, and a
// second call for the same scene replaces the text.
void DesktopCashRewardSdk::FailSceneLoad(const std::string& sceneId, std::string error) {
    std::lock_guard lock(m_Mutex);
    m_SceneFailures[sceneId] = std::move(error);
}

std::optional<std::string> DesktopCashRewardSdk::SceneFailure(const std::string& sceneId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_SceneFailures.find(sceneId);
    if (it == m_SceneFailures.end()) return std::nullopt;
    return it->second;
}

void DesktopCashRewardSdk::RequestH5ShareLink(const std::string& host, const OXParams& params) {
    Post([this, host, params] {
        std::shared_ptr<IOXH5ShareCallback> callback;
        {
            std::lock_guard lock(m_Mutex);
            // Fetched when the job runs, so a callback set after the request still gets it. The
            // shared pointer keeps the callback alive during the call even if another one replaces
            // it meanwhile.
            callback = m_H5ShareCallback;
        }
        if (callback) callback->GenShareUrl(host, params);
    });
}

// The readings below take the lock and return copies, since jobs may change the same members on
// the own thread.
bool DesktopCashRewardSdk::started() const {
    std::lock_guard lock(m_Mutex);
    return m_Started;
}
bool DesktopCashRewardSdk::testMode() const {
    std::lock_guard lock(m_Mutex);
    return m_TestMode;
}
OXSdkParams DesktopCashRewardSdk::startParams() const {
    std::lock_guard lock(m_Mutex);
    return m_StartParams;
}
std::string DesktopCashRewardSdk::userId() const {
    std::lock_guard lock(m_Mutex);
    return m_UserId;
}
int DesktopCashRewardSdk::chatInterval() const {
    std::lock_guard lock(m_Mutex);
    return m_ChatInterval;
}
bool DesktopCashRewardSdk::h5Started() const {
    std::lock_guard lock(m_Mutex);
    return m_H5Started;
}
bool DesktopCashRewardSdk::shareStarted() const {
    std::lock_guard lock(m_Mutex);
    return m_ShareStarted;
}
std::vector<std::string> DesktopCashRewardSdk::shareSteps() const {
    std::lock_guard lock(m_Mutex);
    return m_ShareSteps;
}
std::optional<DesktopCashRewardSdk::H5Answer> DesktopCashRewardSdk::lastH5Answer() const {
    std::lock_guard lock(m_Mutex);
    return m_LastH5Answer;
}
std::string DesktopCashRewardSdk::boundInviter() const {
    std::lock_guard lock(m_Mutex);
    // Uses find and not CurrentAccount, so that a mere reading does not create an account.
    auto it = m_Accounts.find(m_UserId);
    return it == m_Accounts.end() ? std::string() : it->second->inviter;
}
double DesktopCashRewardSdk::AssetOf(const std::string& assetName) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Accounts.find(m_UserId);
    // No user and an asset not yet earned both read as 0.
    if (it == m_Accounts.end()) return 0;
    auto asset = it->second->assets.find(assetName);
    return asset == it->second->assets.end() ? 0 : asset->second;
}
std::vector<std::string> DesktopCashRewardSdk::requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void DesktopCashRewardSdk::SetTestMode(bool on) {
    std::lock_guard lock(m_Mutex);
    m_TestMode = on;
}

std::string DesktopCashRewardSdk::DefaultDeviceId() { return "desktop-device"; }

void DesktopCashRewardSdk::Start(const OXSdkParams& params) {
    std::lock_guard lock(m_Mutex);
    m_Started = true;
    // Kept because later answers use it: the device id goes into user records and the app id into
    // the piggy bank.
    m_StartParams = params;
}

// Takes effect at once, even for requests still in the queue, as these look up the user when they
// run. The account is created by the first request that needs it, and an empty id means logged
// out.
void DesktopCashRewardSdk::SetUserId(const std::string& userId) {
    std::lock_guard lock(m_Mutex);
    m_UserId = userId;
}

void DesktopCashRewardSdk::ReportAppEvent(const std::string& name, const std::string& value) {
    // The report comes back to the subscribed listener as an "app_event". Name "level" with value
    // "3" gives "level:3"; without a value it is just "level".
    RaiseEvent({"app_event", name + (value.empty() ? "" : ":" + value), {}});
}

void DesktopCashRewardSdk::SubscribeEvents(std::function<void(const OXSdkEvent&)> listener) {
    std::lock_guard lock(m_Mutex);
    // There is one listener at a time; a new one replaces the old, and an empty one ends the
    // subscription.
    m_EventListener = std::move(listener);
}

namespace {

OXUserInfo UserRecord(DesktopCashRewardSdk::Account& a, const std::string& deviceId) {
    OXUserInfo user;
    user.id = a.id;
    // The display name uses the last four characters of the id, so "ox_visitor_12" ends in "r_12".
    // Shorter ids are used whole, because size() - 4 would wrap around for them.
    user.name = "农场主" + (a.id.size() > 4 ? a.id.substr(a.id.size() - 4) : a.id);
    user.deviceId = deviceId;
    user.isNew = a.isNew;
    user.wechatBindTime = a.wechatBindTime;
    return user;
}

}  // namespace

void DesktopCashRewardSdk::GetUserInfo(OXAnswer<OXUserInfo> answer) {
    Answer<OXUserInfo>("GetUserInfo", answer, [this](OXUserInfo& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        // Built before the flag is cleared, so the first answer still says the user is new and
        // later ones do not.
        out = UserRecord(*a, m_StartParams.deviceId);
        if (a->isNew) {
            a->isNew = false;
            Save();
        }
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::RegisterVisitor(const std::string&, OXAnswer<OXUserInfo> answer) {
    Answer<OXUserInfo>("RegisterVisitor", answer, [this](OXUserInfo& out) {
        // The counter is saved with the accounts, so visitors after a restart get new numbers and
        // not an existing account.
        m_UserId = "ox_visitor_" + std::to_string(m_NextVisitor++);
        Account* a = CurrentAccount();
        // The record is filled before isNew is cleared, so the new visitor is reported as new.
        // CurrentAccount cannot be null here, as the id was just set.
        out = UserRecord(*a, m_StartParams.deviceId);
        a->isNew = false;
        Save();
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::StartBindAccount(const std::string&, const std::string&, const std::string& token,
                                            OXAnswer<OXUserInfo> answer) {
    const std::int64_t now = NowMs();
    Answer<OXUserInfo>("StartBindAccount", answer, [this, token, now](OXUserInfo& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        if (token.empty()) return Outcome{3, "授权无效"};
        // Binding again overwrites the time, whereas RegisterWithWechat keeps the first one.
        a->wechatBindTime = now;
        Save();
        out = UserRecord(*a, m_StartParams.deviceId);
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::RegisterWithWechat(const std::string&, const std::string& wxCode, const std::string&,
                                              OXAnswer<OXUserInfo> answer) {
    const std::int64_t now = NowMs();
    Answer<OXUserInfo>("RegisterWithWechat", answer, [this, wxCode, now](OXUserInfo& out) {
        if (wxCode.empty()) return Outcome{3, "授权无效"};
        // The id is derived from the code, so while the program runs the same code leads back to
        // the same account, which then is no longer new.
        m_UserId = "ox_wx_" + std::to_string(std::hash<std::string>{}(wxCode) % 1000000007);
        Account* a = CurrentAccount();
        if (a->wechatBindTime == 0) a->wechatBindTime = now;
        out = UserRecord(*a, m_StartParams.deviceId);
        a->isNew = false;
        Save();
        return Outcome::Ok();
    });
}

// Ranks all known accounts by cash, highest first; no login is needed. The device id is left empty
// in these records, since they describe other users too.
void DesktopCashRewardSdk::GetUserRanking(int count, int, const std::string&,
                                          OXAnswer<std::vector<OXUserInfo>> answer) {
    Answer<std::vector<OXUserInfo>>("GetUserRanking", answer, [this, count](std::vector<OXUserInfo>& out) {
        std::vector<Account*> all;
        for (auto& [id, account] : m_Accounts) all.push_back(account.get());
        // A stable sort keeps equal balances in the order of the map, by id, so the ranking does
        // not jump between calls.
        std::stable_sort(all.begin(), all.end(),
                         [](Account* x, Account* y) { return x->assets["现金"] > y->assets["现金"]; });
        for (Account* a : all)
            if (static_cast<int>(out.size()) < count) out.push_back(UserRecord(*a, {}));
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetSpecificUsersInfo(const std::vector<std::string>& ids,
                                                OXAnswer<std::vector<OXUserInfo>> answer) {
    Answer<std::vector<OXUserInfo>>("GetSpecificUsersInfo", answer, [this, ids](std::vector<OXUserInfo>& out) {
        // Answers in the order asked for. Unknown ids are skipped without a failure, so the result
        // can be shorter than the request.
        for (const std::string& id : ids)
            if (auto it = m_Accounts.find(id); it != m_Accounts.end()) out.push_back(UserRecord(*it->second, {}));
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetUserToken(OXAnswer<OXUserToken> answer) {
    const std::int64_t now = NowMs();
    Answer<OXUserToken>("GetUserToken", answer, [this, now](OXUserToken& out) {
        if (!CurrentAccount()) return Outcome{1, "用户未登录"};
        // The request time is part of the hashed text, so a later request normally gets a
        // different token. The token is not stored.
        out.token = "desk-" + std::to_string(std::hash<std::string>{}(m_UserId + std::to_string(now)));
        // In milliseconds: 2 * 3600 * 1000 is 7,200,000, two hours after the request.
        out.expires = now + 2 * 3600 * 1000;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::Logout(OXAnswer<bool> answer) {
    Answer<bool>("Logout", answer, [this](bool& out) {
        // Just the current id is cleared. The account stays and is found again when the same id is
        // set, and logging out without a user succeeds too.
        m_UserId.clear();
        Save();
        out = true;
        return Outcome::Ok();
    });
}

std::shared_ptr<IOXStrategy> DesktopCashRewardSdk::GetStrategy(int strategyId) {
    // This SDK knows one strategy, the one from its options; other ids give null.
    if (strategyId != m_Strategy.strategyId) return nullptr;
    std::lock_guard lock(m_Mutex);
    // Made on first use and then shared by all callers. weak_from_this needs this object to be
    // owned by a shared_ptr; otherwise the handle holds nothing and its requests do nothing.
    if (!m_StrategyHandle) m_StrategyHandle = std::make_shared<DesktopStrategy>(weak_from_this());
    return m_StrategyHandle;
}

void DesktopCashRewardSdk::QueryPiggyBankList(OXAnswer<std::vector<OXPiggyBank>> answer) {
    Answer<std::vector<OXPiggyBank>>("QueryPiggyBankList", answer, [this](std::vector<OXPiggyBank>& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        // The fixed fields are filled in on a copy, so the account keeps just the amount, the
        // times and the id.
        OXPiggyBank bank = a->piggy;
        bank.piggyBankId = kPiggyBankId;
        bank.appId = m_StartParams.appId;
        bank.name = "金猪存钱罐";
        bank.userId = a->id;
        bank.targetAssetName = "现金";
        bank.sourcePrizeAmount = 1;
        bank.targetPrizeAmount = 1;
        out.push_back(bank);
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::PiggyBankWithdraw(int piggyId, OXAnswer<bool> answer) {
    const std::int64_t now = NowMs();
    Answer<bool>("PiggyBankWithdraw", answer, [this, piggyId, now](bool& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        if (piggyId != kPiggyBankId) return Outcome{2, "存钱罐不存在"};
        // Checked before the day, so a second withdrawal on the same day gets code 3 if no mission
        // has refilled the bank, and code 4 if one has.
        if (a->piggy.prizeAmount <= 0) return Outcome{3, "存钱罐是空的"};
        // A time of 0 means nothing was withdrawn yet. The rule goes by calendar day: withdrawing
        // at 23:50 and again at 00:10 is allowed.
        if (a->piggy.lastWithdrawTime != 0 && LocalDay(a->piggy.lastWithdrawTime) == LocalDay(now))
            return Outcome{4, "今天已经取过了"};
        // The whole content is paid out as cash; there is no partial withdrawal, and no entry in
        // withdrawRecords.
        a->assets["现金"] += a->piggy.prizeAmount;
        a->piggy.prizeAmount = 0;
        a->piggy.lastWithdrawTime = now;
        Save();
        out = true;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::SetChatInterval(int seconds) {
    std::lock_guard lock(m_Mutex);
    m_ChatInterval = seconds;
}

// One fixed group, answered without a login.
void DesktopCashRewardSdk::GetGroupInfo(OXAnswer<std::vector<OXChatGroup>> answer) {
    Answer<std::vector<OXChatGroup>>("GetGroupInfo", answer, [](std::vector<OXChatGroup>& out) {
        out = {{"farm_tea", "农场茶话会"}};
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetMessageList(const std::string& groupId, int size,
                                          OXAnswer<std::vector<OXChatMessage>> answer) {
    Answer<std::vector<OXChatMessage>>("GetMessageList", answer,
                                       [this, groupId, size](std::vector<OXChatMessage>& out) {
                                           // Messages are kept in the order they were posted, so
                                           // the result runs from oldest to newest.
                                           for (const OXChatMessage& m : m_Messages)
                                               if (m.groupId == groupId) out.push_back(m);
                                           // Keeps the newest ones: of five matching messages with
                                           // size 2, the first three are erased. Size 0 leaves
                                           // none, and a negative size means no limit.
                                           if (size >= 0 && static_cast<int>(out.size()) > size)
                                               out.erase(out.begin(), out.end() - size);
                                           return Outcome::Ok();
                                       });
}

void DesktopCashRewardSdk::PostChatMessage(const OXChatMessage& message, OXAnswer<bool> answer) {
    const std::int64_t now = NowMs();
    Answer<bool>("PostChatMessage", answer, [this, message, now](bool& out) {
        if (message.content.empty()) return Outcome{3, "消息为空"};
        OXChatMessage kept = message;
        // The time of the request replaces whatever the sender put in.
        kept.time = now;
        // Kept in memory, so the chat is empty again after a restart.
        m_Messages.push_back(std::move(kept));
        out = true;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::StartShare() {
    std::lock_guard lock(m_Mutex);
    m_ShareStarted = true;
}

void DesktopCashRewardSdk::GetInstallParams(OXAnswer<OXParams> answer) {
    Answer<OXParams>("GetInstallParams", answer, [this](OXParams& out) {
        out = m_InstallParams;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GenShareUrl(const std::string& shareUrl, const OXParams& params,
                                       OXAnswer<std::string> answer) {
    Answer<std::string>("GenShareUrl", answer, [shareUrl, params](std::string& out) {
        if (shareUrl.empty()) return Outcome{3, "链接为空"};
        out = shareUrl;
        // A link that already has a query continues it with '&'. "page?a=1" with key b and value
        // "x y" becomes "page?a=1&b=x%20y".
        char separator = shareUrl.find('?') == std::string::npos ? '?' : '&';
        for (const auto& [key, value] : params) {
            out += separator + Encode(key) + "=" + Encode(value);
            separator = '&';
        }
        return Outcome::Ok();
    });
}

// Returns its result directly: the work is done on the calling thread, is not logged as a request
// and takes no planned fault.
std::vector<std::uint8_t> DesktopCashRewardSdk::GetQRCodeBytes(const std::string& shareUrl, int width, int height) {
    // A PNG of the code; phones read codes under 256 pixels badly, so none is smaller.
    const auto texture = QRCodeHelper::GenQRCodeTexture(shareUrl, std::max(width, QRCodeHelper::kMinSize),
                                                        std::max(height, QRCodeHelper::kMinSize));
    // An empty result tells the caller that no code could be made.
    if (!texture) return {};
    return engine::encode_image(*texture, engine::ImageFormat::Png);
}

void DesktopCashRewardSdk::ReportShareStep(const std::string& step) {
    std::lock_guard lock(m_Mutex);
    m_ShareSteps.push_back(step);
}

// apprentice network

void DesktopCashRewardSdk::GetSectSettings(OXAnswer<OXSectSettings> answer) {
    Answer<OXSectSettings>("GetSettings", answer, [](OXSectSettings& out) {
        out.inviteAwards = kInviteAwards;
        return Outcome::Ok();
    });
}

namespace {

// Finds a user's apprentices by going through all accounts for those that name the user as
// inviter. The result is in id order and covers just accounts known here. The caller must hold
// m_Mutex.
std::vector<OXApprentice> ApprenticesOf(
    const std::map<std::string, std::unique_ptr<DesktopCashRewardSdk::Account>>& all, const std::string& master) {
    std::vector<OXApprentice> list;
    for (const auto& [id, account] : all)
        if (account->inviter == master) list.push_back({id, account->contributionTotal, 0});
    return list;
}

}  // namespace

void DesktopCashRewardSdk::GetSectInfo(OXAnswer<OXSectInfo> answer) {
    Answer<OXSectInfo>("GetSectInfo", answer, [this](OXSectInfo& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        out.chief.currentReward = a->contributionCurrent;
        for (const OXInviteAwardSetting& setting : kInviteAwards)
            out.chief.inviteAwardMap[setting.count] = a->inviteAwards[setting.count];
        out.students[1] = ApprenticesOf(m_Accounts, a->id);
        // Just direct apprentices are tracked; the second level is present but empty.
        out.students[2] = {};
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::BindInviter(const std::string& inviterUid, OXAnswer<bool> answer) {
    Answer<bool>("BindInviter", answer, [this, inviterUid](bool& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        if (inviterUid.empty()) return Outcome{7, "邀请人无效"};
        // Without this a user would count among their own apprentices and could meet the first
        // invitation award alone.
        if (inviterUid == a->id) return Outcome{10, "不能绑定自己"};
        // The inviter can be set once. A second attempt fails with code 9, even with the same id.
        if (!a->inviter.empty()) return Outcome{9, "已绑定师傅"};
        a->inviter = inviterUid;
        Save();
        out = true;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetUserSectStatus(OXAnswer<int> answer) {
    Answer<int>("GetUserSectStatus", answer, [this](int& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        out = a->inviter.empty() ? 0 : 1;
        return Outcome::Ok();
    });
}

// A page size above 0 asks for one page, otherwise for the whole list; the operation name differs
// between the two. Levels other than 1 succeed with an empty list.
void DesktopCashRewardSdk::GetApprenticeList(int level, int pageSize, int currentPage,
                                             OXAnswer<std::vector<OXApprentice>> answer) {
    Answer<std::vector<OXApprentice>>(
        pageSize > 0 ? "GetApprenticeListPage" : "GetApprenticeListAll", answer,
        [this, level, pageSize, currentPage](std::vector<OXApprentice>& out) {
            Account* a = CurrentAccount();
            if (!a) return Outcome{1, "用户未登录"};
            if (level != 1) return Outcome::Ok();
            std::vector<OXApprentice> all = ApprenticesOf(m_Accounts, a->id);
            if (pageSize <= 0) {
                out = std::move(all);
            } else {
                // Pages count from 0, and a negative page is taken as the first. With 25
                // apprentices and pages of 10, page 2 starts at 20 and holds five; a page past the
                // end is empty.
                const std::size_t from = static_cast<std::size_t>(std::max(currentPage, 0) * pageSize);
                for (std::size_t i = from; i < all.size() && out.size() < static_cast<std::size_t>(pageSize); ++i)
                    out.push_back(all[i]);
            }
            return Outcome::Ok();
        });
}

void DesktopCashRewardSdk::GetApprenticeInfo(const std::string& apprenticeId, OXAnswer<OXApprentice> answer) {
    Answer<OXApprentice>("GetApprenticeInfo", answer, [this, apprenticeId](OXApprentice& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        // Searches the user's own apprentices, so somebody else's apprentice gets the same answer
        // as an unknown id.
        for (const OXApprentice& apprentice : ApprenticesOf(m_Accounts, a->id))
            if (apprentice.uid == apprenticeId) {
                out = apprentice;
                return Outcome::Ok();
            }
        return Outcome{2, "徒弟不存在"};
    });
}

void DesktopCashRewardSdk::GenContribution(int action, OXAnswer<OXContribution> answer) {
    Answer<OXContribution>("GenContribution", answer, [this, action](OXContribution& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        // The action number itself is the amount gained, with a minimum of 1: action 5 adds 5, and
        // actions 0 and -2 add 1.
        const int gained = std::max(action, 1);
        a->contributionTotal += gained;
        a->contributionCurrent += gained;
        Save();
        out = {a->contributionTotal, a->contributionCurrent};
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetContribution(const std::string& studentUid, OXAnswer<OXContribution> answer) {
    Answer<OXContribution>(studentUid.empty() ? "GetAllContribution" : "GetContribution", answer,
                           [this, studentUid](OXContribution& out) {
                               Account* a = CurrentAccount();
                               if (!a) return Outcome{1, "用户未登录"};
                               // An empty id asks for the user's own figures.
                               if (studentUid.empty()) {
                                   out = {a->contributionTotal, a->contributionCurrent};
                                   return Outcome::Ok();
                               }
                               auto it = m_Accounts.find(studentUid);
                               // An unknown account and one that is not the user's apprentice give
                               // the same code, so the answer does not reveal which it was.
                               if (it == m_Accounts.end() || it->second->inviter != a->id)
                                   return Outcome{2, "徒弟不存在"};
                               out = {it->second->contributionTotal, it->second->contributionCurrent};
                               return Outcome::Ok();
                           });
}

// Pays the award for reaching a number of invited friends, once per milestone. The count must be
// exactly one from kInviteAwards: with two apprentices, 1 pays, 3 gives code 12 for too few
// friends, and 2 gives code 2 because there is no such award.
void DesktopCashRewardSdk::GetInviteAward(int count, OXAnswer<OXInviteAward> answer) {
    Answer<OXInviteAward>("GetInviteAward", answer, [this, count](OXInviteAward& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        const OXInviteAwardSetting* setting = nullptr;
        for (const OXInviteAwardSetting& s : kInviteAwards)
            if (s.count == count) setting = &s;
        if (!setting) return Outcome{2, "奖励不存在"};
        if (a->inviteAwards[count]) return Outcome{11, "奖励已领取"};
        if (static_cast<int>(ApprenticesOf(m_Accounts, a->id).size()) < count) return Outcome{12, "邀请人数不足"};
        // Marked and paid under the same lock, so a second claim finds the flag set and cannot be
        // paid as well.
        a->inviteAwards[count] = true;
        if (setting->awardType == 0) {
            // Contribution is a whole number, so a fractional amount would lose its fraction here.
            a->contributionTotal += static_cast<int>(setting->amount);
            a->contributionCurrent += static_cast<int>(setting->amount);
        } else {
            a->assets["现金"] += setting->amount;
        }
        Save();
        out.awardType = setting->awardType;
        out.amount = setting->amount;
        out.contribution = {a->contributionTotal, a->contributionCurrent};
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetInviteAwardList(OXAnswer<std::vector<OXInviteAwardSetting>> answer) {
    Answer<std::vector<OXInviteAwardSetting>>("GetInviteAwardList", answer, [](std::vector<OXInviteAwardSetting>& out) {
        out = kInviteAwards;
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::GetContributionRecordByDay(int, int, OXAnswer<OXParams> answer) {
    Answer<OXParams>("GetContributionRecordByDay", answer, [this](OXParams&) {
        // No daily records are kept: a logged-in user gets an empty result.
        return CurrentAccount() ? Outcome::Ok() : Outcome{1, "用户未登录"};
    });
}

void DesktopCashRewardSdk::GetSectRedPacketRecord(int pageSize, int, OXAnswer<Json> answer) {
    Answer<Json>(pageSize > 0 ? "GetRedPacketRecordPage" : "GetRedPacketRecord", answer, [this](Json& out) {
        // Set explicitly because a default Json value is null, and a caller going through the
        // records should get an empty list.
        out = Json::array();
        return CurrentAccount() ? Outcome::Ok() : Outcome{1, "用户未登录"};
    });
}

void DesktopCashRewardSdk::SectTransform(OXAnswer<OXContribution> answer) {
    // Uses the same operation name as DesktopStrategy::Transform, so a fault planned for
    // "Transform" hits whichever of the two runs first.
    Answer<OXContribution>("Transform", answer, [this](OXContribution& out) {
        Account* a = CurrentAccount();
        if (!a) return Outcome{1, "用户未登录"};
        if (a->contributionCurrent <= 0) return Outcome{6, "贡献不足"};
        // 100 contribution make 1 yuan. Dividing by 100.0 keeps the fraction: 250 gives 2.5, where
        // integer division would give 2.
        a->assets["现金"] += a->contributionCurrent / 100.0;
        // All current contribution is used up at once, while the lifetime total stays.
        a->contributionCurrent = 0;
        Save();
        out = {a->contributionTotal, 0};
        return Outcome::Ok();
    });
}

void DesktopCashRewardSdk::StartH5() {
    std::lock_guard lock(m_Mutex);
    m_H5Started = true;
}

void DesktopCashRewardSdk::SetH5ShareCallback(std::shared_ptr<IOXH5ShareCallback> callback) {
    std::lock_guard lock(m_Mutex);
    m_H5ShareCallback = std::move(callback);
}

void DesktopCashRewardSdk::H5ShareResult(const std::string& url, int code, const std::string& msg) {
    std::lock_guard lock(m_Mutex);
    // Keeps the latest answer; an earlier one is overwritten.
    m_LastH5Answer = H5Answer{url, code, msg};
}

// The three scene makers differ just in the kind they pass on. Each call makes a new scene, and
// the weak pointer means that an open scene does not keep the SDK alive.
std::shared_ptr<IOXScene> DesktopCashRewardSdk::CreateFloatScene(const std::string& sceneId) {
    return std::make_shared<DesktopOXScene>(weak_from_this(), DesktopOXScene::Kind::Float, sceneId);
}

std::shared_ptr<IOXScene> DesktopCashRewardSdk::CreateDialogScene(const std::string& sceneId) {
    return std::make_shared<DesktopOXScene>(weak_from_this(), DesktopOXScene::Kind::Dialog, sceneId);
}

std::shared_ptr<IOXScene> DesktopCashRewardSdk::CreateNativeScene(const std::string& sceneId) {
    return std::make_shared<DesktopOXScene>(weak_from_this(), DesktopOXScene::Kind::Native, sceneId);
}

}  // namespace bridges
