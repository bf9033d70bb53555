#pragma once
// What the credit server keeps, behind one interface: the handlers see
// units of work (Begin), never the database, so a deployment that outgrows
// one file can move the store without touching them.
//
// A unit of work commits with Commit() and rolls back when dropped without.
// Writing units run one at a time; the commits of units that meet may reach
// the disk together, and Commit() returns only once its own has. Reading
// units run beside them on the state last committed. Calls throw StoreError
// when the database fails; the request frame answers such a request as a
// server error, and nothing of it is kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace servers {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The common commit of the units this one was made durable with failed:
// nothing of any of them was kept. Done again alone, the unit gets its own
// outcome.
class StoreGroupFailed : public StoreError {
public:
    using StoreError::StoreError;
};

enum class WorkMode {
    Write,       // may share its commit with the units beside it
    WriteAlone,  // a transaction of its own (after its group failed)
    Read,        // beside the writes, on the state last committed; a write fails
};

// One account. Money is in hundredths of a yuan.
struct UserRow {
    std::int64_t id = 0;
    std::string device_id;  // as decoded from the request
    std::string name;
    std::string avatar;
    std::string wechat_openid;  // empty: none bound
    std::string wechat_appid;
    std::string wechat_bound_at;
    std::int64_t coin = 0;
    std::int64_t cash = 0;
    bool has_withdrawn = false;
    std::string installed_at;
    std::string inviter_id;
    std::string invitation_code;
    bool enabled = true;  // false once cancelled
    std::int64_t created_ms = 0;
};

// One completion of a mission.
struct MissionRecordRow {
    std::int64_t id = 0;
    std::int64_t user_id = 0;
    std::string mission_id;
    std::string bonus_type;
    std::int64_t bonus = 0;  // per completion, before multiplying
    int multiply = 1;
    std::string cost_type;
    std::int64_t cost = 0;
    std::int64_t executed_ms = 0;
    std::int64_t multiply_ms = 0;  // 0: not multiplied afterwards
};

// A value of a family table's column: an integer or a text (NULL reads as 0).
using StoreValue = std::variant<std::int64_t, std::string>;
using StoreRow = std::vector<StoreValue>;
// One withdrawal request: what it cost and paid, never who was paid.
struct WithdrawRecordRow {
    std::int64_t id = 0;
    std::int64_t user_id = 0;
    std::string mission_id;   // the offer
    std::int64_t amount = 0;  // hundredths of a yuan paid
    std::int64_t coin = 0;    // coins spent
    std::string pay_remark;
    std::string withdraw_channel;
    int status = 0;
    std::int64_t requested_ms = 0;
};

class CreditStoreWork {
public:
    virtual ~CreditStoreWork() = default;

    // The answer kept for a request with this signature.
    virtual std::optional<std::string> FindAnswer(const std::string& sign) = 0;
    virtual void SaveAnswer(const std::string& sign, const std::string& path, const std::string& answer,
                            std::int64_t now_ms) = 0;

    virtual std::optional<UserRow> UserById(std::int64_t id) = 0;
    virtual std::optional<UserRow> UserByDevice(const std::string& deviceId) = 0;
    virtual std::optional<UserRow> UserByOpenId(const std::string& openId) = 0;
    // Stores a new account and answers it with its id and invitation code.
    virtual UserRow CreateUser(UserRow user) = 0;
    virtual void UpdateUser(const UserRow& user) = 0;
    // Accounts of these ids that exist, in the order asked.
    virtual std::vector<UserRow> UsersByIds(const std::vector<std::int64_t>& ids) = 0;

    virtual std::optional<std::string> GetData(std::int64_t userId, const std::string& key) = 0;
    // True when an earlier value was replaced.
    virtual bool PutData(std::int64_t userId, const std::string& key, const std::string& value) = 0;

    // Stores a completion and answers it with its id.
    virtual MissionRecordRow AddMissionRecord(MissionRecordRow record) = 0;
    virtual std::optional<MissionRecordRow> MissionRecordById(std::int64_t id) = 0;
    virtual void UpdateMissionRecord(const MissionRecordRow& record) = 0;
    // The completions of a user since a time (0: all), of one mission or of
    // all when missionId is empty: their number, their bonus (multiplied),
    // the latest time, and a page of them, newest first.
    virtual int CountMissionRecords(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) = 0;
    virtual std::int64_t SumMissionBonus(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) = 0;
    virtual std::int64_t LastMissionRecordMs(std::int64_t userId, const std::string& missionId) = 0;
    virtual std::vector<MissionRecordRow> MissionRecords(std::int64_t userId, const std::string& missionId,
                                                         std::int64_t sinceMs, int limit, int offset) = 0;

    // The families' own tables
    // Each family keeps the statements over its tables in its own store file
    // (servers/credit/<family>/), in plain SQL with "?" for the values, which
    // are always bound, never written into the text.
    virtual std::vector<StoreRow> Rows(const std::string& sql, const std::vector<StoreValue>& values) = 0;
    // Runs a statement; answers the row id it inserted (0 when it inserted none).
    virtual std::int64_t Run(const std::string& sql, const std::vector<StoreValue>& values) = 0;
    // Stores a withdrawal request and answers it with its id.
    virtual WithdrawRecordRow AddWithdrawRecord(WithdrawRecordRow record) = 0;
    // A user's requests, oldest first, at most limit of the newest.
    virtual std::vector<WithdrawRecordRow> WithdrawRecords(std::int64_t userId, int limit) = 0;
    // A user's requests of one offer (all offers when empty) since a time (0: all).
    virtual int CountWithdrawRecords(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) = 0;

    virtual void Commit() = 0;
};

// The parts of a family's row.
inline std::int64_t IntAt(const StoreRow& row, std::size_t column) {
    const auto* value = std::get_if<std::int64_t>(&row.at(column));
    return value ? *value : 0;
}
inline std::string TextAt(const StoreRow& row, std::size_t column) {
    const auto* value = std::get_if<std::string>(&row.at(column));
    return value ? *value : std::string();
}

class CreditStore {
public:
    virtual ~CreditStore() = default;
    // A writing unit waits for the writing units before it.
    virtual std::unique_ptr<CreditStoreWork> Begin(WorkMode mode = WorkMode::Write) = 0;
    virtual int schemaVersion() const = 0;
};

}  // namespace servers
