#include "servers/credit/store/SqliteCreditStore.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/log/Log.h"
#include "servers/credit/store/schema/CouponSchema.h"
#include "servers/credit/store/schema/InvitationSchema.h"
#include "servers/credit/store/schema/LadderSchema.h"
#include "servers/credit/store/schema/PrizeSchema.h"
#include "servers/credit/store/schema/RankingSchema.h"
#include "servers/credit/store/schema/TongSchema.h"

namespace servers {
namespace {

std::string ErrorOf(sqlite3* db) { return sqlite3_errmsg(db); }

}  // namespace

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) : m_Db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK) throw StoreError(ErrorOf(db));
    }
    ~SqliteStatement() { sqlite3_finalize(m_Stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Reset() {
        sqlite3_reset(m_Stmt);
        sqlite3_clear_bindings(m_Stmt);
        m_Next = 1;
        return *this;
    }
    // Lets go of the row it stands on: a statement left on a row keeps a
    // read snapshot open, and no checkpoint can pass it.
    void Release() { sqlite3_reset(m_Stmt); }
    SqliteStatement& Bind(const std::string& text) {
        Check(sqlite3_bind_text(m_Stmt, m_Next++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    SqliteStatement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(m_Stmt, m_Next++, value));
        return *this;
    }
    SqliteStatement& BindNull() {
        Check(sqlite3_bind_null(m_Stmt, m_Next++));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StoreError(ErrorOf(m_Db));
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_Stmt, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_Stmt, column); }
    int Columns() const { return sqlite3_column_count(m_Stmt); }
    bool IsText(int column) const {
        const int type = sqlite3_column_type(m_Stmt, column);
        return type == SQLITE_TEXT || type == SQLITE_BLOB;
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw StoreError(ErrorOf(m_Db));
    }
    sqlite3* m_Db;
    sqlite3_stmt* m_Stmt = nullptr;
    int m_Next = 1;
};

struct SqliteCreditStore::StatementCache {
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements;
};

namespace {

// One step per credit family, in order; a file's user_version counts the
// steps it has. A step is never changed once shipped: a change is a new step.
const std::vector<const char*>& SchemaSteps() {
    static const std::vector<const char*> steps = {
        // 1: accounts, their key/value data, and the answers kept for retries.
        R"sql(
        CREATE TABLE users (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            device_id TEXT NOT NULL UNIQUE,
            name TEXT NOT NULL DEFAULT '',
            avatar TEXT NOT NULL DEFAULT '',
            wechat_openid TEXT UNIQUE,
            wechat_appid TEXT NOT NULL DEFAULT '',
            wechat_bound_at TEXT NOT NULL DEFAULT '',
            coin INTEGER NOT NULL DEFAULT 0,
            cash INTEGER NOT NULL DEFAULT 0,
            has_withdrawn INTEGER NOT NULL DEFAULT 0,
            installed_at TEXT NOT NULL DEFAULT '',
            inviter_id TEXT NOT NULL DEFAULT '',
            invitation_code TEXT UNIQUE,
            enabled INTEGER NOT NULL DEFAULT 1,
            created_ms INTEGER NOT NULL
        );
        INSERT INTO sqlite_sequence (name, seq) VALUES ('users', 10000000);
        CREATE TABLE user_data (
            user_id INTEGER NOT NULL REFERENCES users (id),
            key TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY (user_id, key)
        ) WITHOUT ROWID;
        CREATE TABLE answers (
            sign TEXT PRIMARY KEY,
            path TEXT NOT NULL,
            answer TEXT NOT NULL,
            at_ms INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE INDEX answers_by_time ON answers (at_ms);
        )sql",
        // 2: mission completions.
        R"sql(
        CREATE TABLE mission_records (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users (id),
            mission_id TEXT NOT NULL,
            bonus_type TEXT NOT NULL,
            bonus INTEGER NOT NULL,
            multiply INTEGER NOT NULL,
            cost_type TEXT NOT NULL,
            cost INTEGER NOT NULL,
            executed_ms INTEGER NOT NULL,
            multiply_ms INTEGER NOT NULL DEFAULT 0
        );
        CREATE INDEX mission_records_by_user ON mission_records (user_id, mission_id, executed_ms);
        )sql",
        // 3: withdrawal requests (no payee's name, card or phone is kept).
        R"sql(
        CREATE TABLE withdraw_records (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users (id),
            mission_id TEXT NOT NULL,
            amount INTEGER NOT NULL,
            coin INTEGER NOT NULL,
            pay_remark TEXT NOT NULL,
            withdraw_channel TEXT NOT NULL,
            status INTEGER NOT NULL,
            requested_ms INTEGER NOT NULL
        );
        CREATE INDEX withdraw_records_by_user ON withdraw_records (user_id, mission_id, requested_ms);
        )sql",
        // 4 to 9: the apprentice network, invitations, ladders, coupons, prizes, rankings (store/schema/).
        kTongSchema,
        kInvitationSchema,
        kLadderSchema,
        kCouponSchema,
        kPrizeSchema,
        kRankingSchema,
        // 10: the ledger page newest first without a sort, and its total from a count per user, mission and hour.
        R"sql(
        CREATE INDEX mission_records_by_time ON mission_records (user_id, executed_ms);
        CREATE TABLE mission_record_hours (
            user_id INTEGER NOT NULL,
            mission_id TEXT NOT NULL,
            hour INTEGER NOT NULL,
            n INTEGER NOT NULL,
            PRIMARY KEY (user_id, mission_id, hour)
        ) WITHOUT ROWID;
        INSERT INTO mission_record_hours (user_id, mission_id, hour, n)
            SELECT user_id, mission_id, (executed_ms - (executed_ms % 3600000 + 3600000) % 3600000) / 3600000, COUNT(*)
            FROM mission_records GROUP BY 1, 2, 3;
        CREATE TRIGGER mission_record_added AFTER INSERT ON mission_records BEGIN
            INSERT INTO mission_record_hours (user_id, mission_id, hour, n) VALUES (NEW.user_id, NEW.mission_id,
                (NEW.executed_ms - (NEW.executed_ms % 3600000 + 3600000) % 3600000) / 3600000, 1)
                ON CONFLICT (user_id, mission_id, hour) DO UPDATE SET n = n + 1;
        END;
        CREATE TRIGGER mission_record_removed AFTER DELETE ON mission_records BEGIN
            UPDATE mission_record_hours SET n = n - 1 WHERE user_id = OLD.user_id AND mission_id = OLD.mission_id
                AND hour = (OLD.executed_ms - (OLD.executed_ms % 3600000 + 3600000) % 3600000) / 3600000;
        END;
        CREATE TRIGGER mission_record_moved AFTER UPDATE OF user_id, mission_id, executed_ms ON mission_records BEGIN
            UPDATE mission_record_hours SET n = n - 1 WHERE user_id = OLD.user_id AND mission_id = OLD.mission_id
                AND hour = (OLD.executed_ms - (OLD.executed_ms % 3600000 + 3600000) % 3600000) / 3600000;
            INSERT INTO mission_record_hours (user_id, mission_id, hour, n) VALUES (NEW.user_id, NEW.mission_id,
                (NEW.executed_ms - (NEW.executed_ms % 3600000 + 3600000) % 3600000) / 3600000, 1)
                ON CONFLICT (user_id, mission_id, hour) DO UPDATE SET n = n + 1;
        END;
        )sql",
    };
    return steps;
}

// A request older than the time stamp window is refused before its
// signature is looked up, so its kept answer can go after twice the window.
constexpr std::int64_t kAnswerKeepMs = 20 * 60 * 1000;
constexpr int kSavesPerPrune = 200;

// The log is moved into the file once it holds this many pages (about 4 MB),
// and is cut back to kWalSizeLimitBytes after a checkpoint.
constexpr int kCheckpointPages = 1000;
constexpr std::int64_t kWalSizeLimitBytes = 4 * 1024 * 1024;
// A group is committed once this many units wait in it, so none waits long behind a crowd.
constexpr int kMostInGroup = 64;
// The longest the last unit of a group waits for more units to join.
constexpr std::chrono::steady_clock::duration kMostLinger = std::chrono::milliseconds(2);
// Reading connections kept open between reads.
constexpr std::size_t kIdleReaders = 32;
constexpr const char* kFreeSpace = "free space on its disk and check that this user may write it";

// "YYYYMMDD-HHMMSS" of the system's UTC time, for the names of set-aside files.
std::string AsideStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Renames the ledger and its log files to "<file>.set-aside-<time>" (with
// their "-wal" and "-shm"), never deleting one.
bool SetLedgerAside(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::string base = file.string();
    const char* parts[] = {"", "-wal", "-shm"};
    if (!std::filesystem::exists(file, ec) && !std::filesystem::exists(base + "-wal", ec)) return true;
    std::string aside = base + ".set-aside-" + AsideStamp();
    for (int n = 1; std::filesystem::exists(aside, ec); ++n)
        aside = base + ".set-aside-" + AsideStamp() + "-" + std::to_string(n);
    for (const char* part : parts) {
        const std::filesystem::path from = base + part;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, aside + part, ec);
        if (ec) {
            error = "the credit ledger " + base + " cannot be set aside: " + ec.message() +
                    "; move it away by hand and start again";
            return false;
        }
    }
    Morvik::Log::w("the credit ledger " + base + " was set aside as " + aside + "; an empty ledger starts");
    return true;
}

// Six letters and digits, one code per id below 36^6.
std::string InvitationCode(std::int64_t id) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::int64_t kRange = 2176782336;  // 36^6
    std::int64_t n = (id % kRange) * 1580030173 % kRange;
    std::string code(6, '0');
    for (int i = 5; i >= 0; --i) {
        code[i] = kDigits[n % 36];
        n /= 36;
    }
    return code;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : ErrorOf(db);
    sqlite3_free(message);
    return false;
}

constexpr const char* kUserColumns =
    "id, device_id, name, avatar, COALESCE(wechat_openid, ''), wechat_appid, wechat_bound_at, coin, cash, "
    "has_withdrawn, installed_at, inviter_id, COALESCE(invitation_code, ''), enabled, created_ms";

UserRow ReadUser(const SqliteStatement& s) {
    UserRow u;
    u.id = s.Int(0);
    u.device_id = s.Text(1);
    u.name = s.Text(2);
    u.avatar = s.Text(3);
    u.wechat_openid = s.Text(4);
    u.wechat_appid = s.Text(5);
    u.wechat_bound_at = s.Text(6);
    u.coin = s.Int(7);
    u.cash = s.Int(8);
    u.has_withdrawn = s.Int(9) != 0;
    u.installed_at = s.Text(10);
    u.inviter_id = s.Text(11);
    u.invitation_code = s.Text(12);
    u.enabled = s.Int(13) != 0;
    u.created_ms = s.Int(14);
    return u;
}

}  // namespace

struct SqliteCreditStore::Reader {
    sqlite3* db = nullptr;
    StatementCache cache;
    ~Reader() {
        cache.statements.clear();
        sqlite3_close(db);
    }
};

struct SqliteCreditStore::Group {
    int members = 0;  // units committed into it, waiting for it to reach the disk
    bool done = false;
    bool kept = false;
    // Begun, and the latest its last unit waits for more to join.
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lingerUntil = opened;
};

class SqliteCreditStore::Work final : public CreditStoreWork {
public:
    Work(SqliteCreditStore& store, WorkMode mode) : m_Store(store), m_Mode(mode) {
        std::string error;
        if (mode == WorkMode::Read) {
            m_Reader = store.TakeReader();
            m_Db = m_Reader->db;
            m_Cache = &m_Reader->cache;
            if (!Exec(m_Db, "BEGIN", error)) {
                store.GiveBack(std::move(m_Reader));
                throw StoreError(error);
            }
            m_Open = true;
            return;
        }
        m_Db = store.m_Db;
        m_Cache = store.m_Statements.get();
        ++store.m_Waiting;
        m_Lock = std::unique_lock(store.m_Mutex);
        --store.m_Waiting;
        try {
            // What waits in the open group is committed first, with its units told.
            if (mode == WorkMode::WriteAlone) store.EndGroup();
            if (!store.m_Group) {
                if (!Exec(m_Db, "BEGIN IMMEDIATE", error)) throw StoreError(error);
                store.m_Group = std::make_shared<Group>();
                // Only after writes that met, and never longer than a sync takes.
                if (store.m_LastMembers > 1) store.m_Group->lingerUntil += std::min(store.m_LastSync, kMostLinger);
            }
            if (!Exec(m_Db, "SAVEPOINT unit", error)) throw StoreError(error);
        } catch (...) {
            store.Leave();
            throw;
        }
        m_Open = true;
    }
    ~Work() override {
        if (m_Mode == WorkMode::Read) {
            if (m_Open) {
                ReleaseStatements();
                std::string ignored;
                Exec(m_Db, "ROLLBACK", ignored);
            }
            if (m_Reader) m_Store.GiveBack(std::move(m_Reader));
            return;
        }
        if (!m_Lock.owns_lock()) return;  // committed
        if (m_Open) {
            ReleaseStatements();
            std::string ignored;
            // Only this unit's changes go; those before it in the group stay for its commit.
            if (!sqlite3_get_autocommit(m_Db)) Exec(m_Db, "ROLLBACK TO unit; RELEASE unit", ignored);
        }
        m_Store.Leave();
    }

    std::optional<std::string> FindAnswer(const std::string& sign) override {
        SqliteStatement& s = Prepare("SELECT answer FROM answers WHERE sign = ?").Bind(sign);
        if (!s.Step()) return std::nullopt;
        return s.Text(0);
    }

    void SaveAnswer(const std::string& sign, const std::string& path, const std::string& answer,
                    std::int64_t now_ms) override {
        Prepare("INSERT OR REPLACE INTO answers (sign, path, answer, at_ms) VALUES (?, ?, ?, ?)")
            .Bind(sign)
            .Bind(path)
            .Bind(answer)
            .Bind(now_ms)
            .Step();
        if (++m_Store.m_SavesSincePrune >= kSavesPerPrune) {
            m_Store.m_SavesSincePrune = 0;
            Prepare("DELETE FROM answers WHERE at_ms < ?").Bind(now_ms - kAnswerKeepMs).Step();
        }
    }

    std::optional<UserRow> UserById(std::int64_t id) override {
        return OneUser(Prepare(Select("WHERE id = ?")).Bind(id));
    }
    std::optional<UserRow> UserByDevice(const std::string& deviceId) override {
        return OneUser(Prepare(Select("WHERE device_id = ?")).Bind(deviceId));
    }
    std::optional<UserRow> UserByOpenId(const std::string& openId) override {
        if (openId.empty()) return std::nullopt;
        return OneUser(Prepare(Select("WHERE wechat_openid = ?")).Bind(openId));
    }

    UserRow CreateUser(UserRow user) override {
        Prepare("INSERT INTO users (device_id, created_ms) VALUES (?, ?)")
            .Bind(user.device_id)
            .Bind(user.created_ms)
            .Step();
        user.id = sqlite3_last_insert_rowid(m_Db);
        user.invitation_code = InvitationCode(user.id);
        UpdateUser(user);
        return user;
    }

    void UpdateUser(const UserRow& u) override {
        SqliteStatement& s = Prepare(
            "UPDATE users SET device_id = ?, name = ?, avatar = ?, wechat_openid = ?, wechat_appid = ?, "
            "wechat_bound_at = ?, coin = ?, cash = ?, has_withdrawn = ?, installed_at = ?, inviter_id = ?, "
            "invitation_code = ?, enabled = ? WHERE id = ?");
        s.Bind(u.device_id).Bind(u.name).Bind(u.avatar);
        if (u.wechat_openid.empty()) {
            s.BindNull();
        } else {
            s.Bind(u.wechat_openid);
        }
        s.Bind(u.wechat_appid).Bind(u.wechat_bound_at).Bind(u.coin).Bind(u.cash);
        s.Bind(static_cast<std::int64_t>(u.has_withdrawn)).Bind(u.installed_at).Bind(u.inviter_id);
        s.Bind(u.invitation_code).Bind(static_cast<std::int64_t>(u.enabled)).Bind(u.id);
        s.Step();
    }

    std::vector<UserRow> UsersByIds(const std::vector<std::int64_t>& ids) override {
        std::vector<UserRow> users;
        for (std::int64_t id : ids)
            if (auto user = UserById(id)) users.push_back(std::move(*user));
        return users;
    }

    std::optional<std::string> GetData(std::int64_t userId, const std::string& key) override {
        SqliteStatement& s =
            Prepare("SELECT value FROM user_data WHERE user_id = ? AND key = ?").Bind(userId).Bind(key);
        if (!s.Step()) return std::nullopt;
        return s.Text(0);
    }

    bool PutData(std::int64_t userId, const std::string& key, const std::string& value) override {
        const bool existed = GetData(userId, key).has_value();
        Prepare("INSERT OR REPLACE INTO user_data (user_id, key, value) VALUES (?, ?, ?)")
            .Bind(userId)
            .Bind(key)
            .Bind(value)
            .Step();
        return existed;
    }

    MissionRecordRow AddMissionRecord(MissionRecordRow r) override {
        Prepare(
            "INSERT INTO mission_records (user_id, mission_id, bonus_type, bonus, multiply, cost_type, cost, "
            "executed_ms, multiply_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(r.user_id)
            .Bind(r.mission_id)
            .Bind(r.bonus_type)
            .Bind(r.bonus)
            .Bind(static_cast<std::int64_t>(r.multiply))
            .Bind(r.cost_type)
            .Bind(r.cost)
            .Bind(r.executed_ms)
            .Bind(r.multiply_ms)
            .Step();
        r.id = sqlite3_last_insert_rowid(m_Db);
        return r;
    }

    std::optional<MissionRecordRow> MissionRecordById(std::int64_t id) override {
        SqliteStatement& s =
            Prepare(std::string("SELECT ") + kRecordColumns + " FROM mission_records WHERE id = ?").Bind(id);
        if (!s.Step()) return std::nullopt;
        return ReadRecord(s);
    }

    void UpdateMissionRecord(const MissionRecordRow& r) override {
        Prepare("UPDATE mission_records SET multiply = ?, multiply_ms = ? WHERE id = ?")
            .Bind(static_cast<std::int64_t>(r.multiply))
            .Bind(r.multiply_ms)
            .Bind(r.id)
            .Step();
    }

    int CountMissionRecords(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) override {
        // The whole hours from sinceMs on are counted in mission_record_hours; the rows before the first are read.
        const std::int64_t firstHour = sinceMs / kHourMs + (sinceMs % kHourMs > 0 ? 1 : 0);
        std::string sql = "SELECT COALESCE(SUM(n), 0) FROM mission_record_hours WHERE user_id = ? AND hour >= ?";
        if (!missionId.empty()) sql += " AND mission_id = ?";
        SqliteStatement& hours = Prepare(sql).Bind(userId).Bind(firstHour);
        if (!missionId.empty()) hours.Bind(missionId);
        std::int64_t count = hours.Step() ? hours.Int(0) : 0;
        if (firstHour * kHourMs > sinceMs) {
            SqliteStatement& s = Records("SELECT COUNT(*)", userId, missionId, sinceMs, " AND executed_ms < ?");
            s.Bind(firstHour * kHourMs);
            if (s.Step()) count += s.Int(0);
        }
        return static_cast<int>(count);
    }

    std::int64_t SumMissionBonus(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) override {
        SqliteStatement& s = Records("SELECT COALESCE(SUM(bonus * multiply), 0)", userId, missionId, sinceMs, "");
        return s.Step() ? s.Int(0) : 0;
    }

    std::int64_t LastMissionRecordMs(std::int64_t userId, const std::string& missionId) override {
        SqliteStatement& s = Records("SELECT COALESCE(MAX(executed_ms), 0)", userId, missionId, 0, "");
        return s.Step() ? s.Int(0) : 0;
    }

    std::vector<MissionRecordRow> MissionRecords(std::int64_t userId, const std::string& missionId,
                                                 std::int64_t sinceMs, int limit, int offset) override {
        SqliteStatement& s = Records(std::string("SELECT ") + kRecordColumns, userId, missionId, sinceMs,
                                     " ORDER BY executed_ms DESC, id DESC LIMIT ? OFFSET ?");
        s.Bind(static_cast<std::int64_t>(limit)).Bind(static_cast<std::int64_t>(offset));
        std::vector<MissionRecordRow> rows;
        while (s.Step()) rows.push_back(ReadRecord(s));
        return rows;
    }

    std::vector<StoreRow> Rows(const std::string& sql, const std::vector<StoreValue>& values) override {
        SqliteStatement& s = Bound(sql, values);
        std::vector<StoreRow> rows;
        while (s.Step()) {
            StoreRow row;
            row.reserve(static_cast<std::size_t>(s.Columns()));
            for (int column = 0; column < s.Columns(); ++column) {
                if (s.IsText(column))
                    row.emplace_back(s.Text(column));
                else
                    row.emplace_back(s.Int(column));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    std::int64_t Run(const std::string& sql, const std::vector<StoreValue>& values) override {
        const std::int64_t before = sqlite3_total_changes64(m_Db);
        Bound(sql, values).Step();
        if (sqlite3_total_changes64(m_Db) == before) return 0;
        return sql.rfind("INSERT", 0) == 0 ? sqlite3_last_insert_rowid(m_Db) : 0;
    }

    WithdrawRecordRow AddWithdrawRecord(WithdrawRecordRow r) override {
        Prepare(
            "INSERT INTO withdraw_records (user_id, mission_id, amount, coin, pay_remark, withdraw_channel, status, "
            "requested_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(r.user_id)
            .Bind(r.mission_id)
            .Bind(r.amount)
            .Bind(r.coin)
            .Bind(r.pay_remark)
            .Bind(r.withdraw_channel)
            .Bind(static_cast<std::int64_t>(r.status))
            .Bind(r.requested_ms)
            .Step();
        r.id = sqlite3_last_insert_rowid(m_Db);
        return r;
    }

    std::vector<WithdrawRecordRow> WithdrawRecords(std::int64_t userId, int limit) override {
        SqliteStatement& s = Prepare(
                                 "SELECT id, user_id, mission_id, amount, coin, pay_remark, withdraw_channel, status, "
                                 "requested_ms FROM (SELECT * FROM withdraw_records WHERE user_id = ? ORDER BY "
                                 "requested_ms DESC, id DESC LIMIT ?) ORDER BY requested_ms, id")
                                 .Bind(userId)
                                 .Bind(static_cast<std::int64_t>(limit));
        std::vector<WithdrawRecordRow> rows;
        while (s.Step()) {
            WithdrawRecordRow r;
            r.id = s.Int(0);
            r.user_id = s.Int(1);
            r.mission_id = s.Text(2);
            r.amount = s.Int(3);
            r.coin = s.Int(4);
            r.pay_remark = s.Text(5);
            r.withdraw_channel = s.Text(6);
            r.status = static_cast<int>(s.Int(7));
            r.requested_ms = s.Int(8);
            rows.push_back(std::move(r));
        }
        return rows;
    }

    int CountWithdrawRecords(std::int64_t userId, const std::string& missionId, std::int64_t sinceMs) override {
        std::string sql = "SELECT COUNT(*) FROM withdraw_records WHERE user_id = ? AND requested_ms >= ?";
        if (!missionId.empty()) sql += " AND mission_id = ?";
        SqliteStatement& s = Prepare(sql).Bind(userId).Bind(sinceMs);
        if (!missionId.empty()) s.Bind(missionId);
        return s.Step() ? static_cast<int>(s.Int(0)) : 0;
    }

    void Commit() override {
        ReleaseStatements();
        std::string error;
        if (m_Mode == WorkMode::Read) {
            if (!Exec(m_Db, "COMMIT", error)) throw StoreError(error);
            m_Open = false;
            m_Store.GiveBack(std::move(m_Reader));
            return;
        }
        if (!Exec(m_Db, "RELEASE unit", error)) throw StoreError(error);
        m_Open = false;
        std::shared_ptr<Group> group = m_Store.m_Group;
        ++group->members;
        if (m_Mode == WorkMode::Write && m_Store.m_Waiting.load() > 0 && group->members < kMostInGroup) {
            // Another unit waits to join: the last of them commits for all.
            m_Lock.unlock();
            std::unique_lock wait(m_Store.m_GroupMutex);
            m_Store.m_GroupDone.wait(wait, [&] { return group->done; });
            if (!group->kept) throw StoreGroupFailed("the commit of its group failed");
            return;
        }
        if (m_Mode == WorkMode::Write && group->members < m_Store.m_Expected &&
            std::chrono::steady_clock::now() < group->lingerUntil) {
            // Writes came together before: the ones answered by the last sync are
            // about to come back, and can share this one instead of the next.
            m_Lock.unlock();
            {
                std::unique_lock wait(m_Store.m_GroupMutex);
                m_Store.m_GroupDone.wait_until(wait, group->lingerUntil, [&] { return group->done; });
                if (group->done) {
                    if (!group->kept) throw StoreGroupFailed("the commit of its group failed");
                    return;
                }
            }
            m_Lock.lock();
            // Whoever finds it still open first commits it; the others find it done.
            if (!group->done && m_Store.m_Group == group) m_Store.EndGroup();
            m_Lock.unlock();
            if (!group->kept) throw StoreGroupFailed("the commit of its group failed");
            return;
        }
        const bool kept = m_Store.EndGroup();
        m_Lock.unlock();
        if (!kept) throw StoreGroupFailed("its commit failed");
    }

private:
    static constexpr std::int64_t kHourMs = 3600000;
    static constexpr const char* kRecordColumns =
        "id, user_id, mission_id, bonus_type, bonus, multiply, cost_type, cost, executed_ms, multiply_ms";

    static MissionRecordRow ReadRecord(const SqliteStatement& s) {
        MissionRecordRow r;
        r.id = s.Int(0);
        r.user_id = s.Int(1);
        r.mission_id = s.Text(2);
        r.bonus_type = s.Text(3);
        r.bonus = s.Int(4);
        r.multiply = static_cast<int>(s.Int(5));
        r.cost_type = s.Text(6);
        r.cost = s.Int(7);
        r.executed_ms = s.Int(8);
        r.multiply_ms = s.Int(9);
        return r;
    }

    // A statement over one user's records, bound up to its tail's own values.
    SqliteStatement& Records(const std::string& select, std::int64_t userId, const std::string& missionId,
                             std::int64_t sinceMs, const char* tail) {
        std::string sql = select + " FROM mission_records WHERE user_id = ? AND executed_ms >= ?";
        if (!missionId.empty()) sql += " AND mission_id = ?";
        sql += tail;
        SqliteStatement& s = Prepare(sql).Bind(userId).Bind(sinceMs);
        if (!missionId.empty()) s.Bind(missionId);
        return s;
    }

    static std::string Select(const char* where) {
        return std::string("SELECT ") + kUserColumns + " FROM users " + where;
    }

    static std::optional<UserRow> OneUser(SqliteStatement& s) {
        if (!s.Step()) return std::nullopt;
        return ReadUser(s);
    }

    SqliteStatement& Bound(const std::string& sql, const std::vector<StoreValue>& values) {
        SqliteStatement& s = Prepare(sql);
        for (const StoreValue& value : values) {
            if (const auto* number = std::get_if<std::int64_t>(&value))
                s.Bind(*number);
            else
                s.Bind(std::get<std::string>(value));
        }
        return s;
    }

    SqliteStatement& Prepare(const std::string& sql) {
        auto& cache = m_Cache->statements;
        auto it = cache.find(sql);
        if (it == cache.end())
            it = cache.emplace(sql, std::make_unique<SqliteStatement>(m_Db, sql.c_str())).first;
        SqliteStatement* statement = it->second.get();
        if (std::find(m_Used.begin(), m_Used.end(), statement) == m_Used.end()) m_Used.push_back(statement);
        return statement->Reset();
    }

    // Before the transaction ends, so that the cached statements hold no snapshot after it.
    void ReleaseStatements() {
        for (SqliteStatement* statement : m_Used) statement->Release();
        m_Used.clear();
    }

    SqliteCreditStore& m_Store;
    const WorkMode m_Mode;
    std::unique_lock<std::mutex> m_Lock;  // the writing connection
    std::unique_ptr<Reader> m_Reader;     // or a reading one
    sqlite3* m_Db = nullptr;
    StatementCache* m_Cache = nullptr;
    std::vector<SqliteStatement*> m_Used;
    bool m_Open = false;
};

SqliteCreditStore::SqliteCreditStore(sqlite3* db, std::filesystem::path file)
    : m_Db(db), m_File(std::move(file)), m_Statements(std::make_unique<StatementCache>()) {}

SqliteCreditStore::~SqliteCreditStore() {
    m_Readers.clear();
    m_Statements.reset();  // statements before the connection they belong to
    sqlite3_close(m_Db);
}

bool SqliteCreditStore::EndGroup() {
    std::shared_ptr<Group> group = std::move(m_Group);
    bool kept = false;
    std::string error;
    if (!group) return true;
    if (sqlite3_get_autocommit(m_Db)) {
        // SQLite rolled the transaction back under the group (a full disk, an I/O error).
        Morvik::Log::e("the credit ledger lost a transaction of " + std::to_string(group->members) + " requests");
    } else if (group->members == 0) {
        kept = Exec(m_Db, "ROLLBACK", error);
    } else if (const auto start = std::chrono::steady_clock::now(); Exec(m_Db, "COMMIT", error)) {
        kept = true;
        ++m_Commits;
        m_LastSync = std::chrono::steady_clock::now() - start;
    } else {
        Morvik::Log::e("the credit ledger cannot commit " + std::to_string(group->members) + " requests: " + error);
        std::string ignored;
        Exec(m_Db, "ROLLBACK", ignored);
    }
    m_LastMembers = group->members;
    m_Expected = std::max(group->members, m_Expected - 1);
    {
        std::lock_guard lock(m_GroupMutex);
        group->done = true;
        group->kept = kept;
    }
    m_GroupDone.notify_all();
    return kept;
}

void SqliteCreditStore::Leave() {
    if (!m_Group) return;
    if (sqlite3_get_autocommit(m_Db) || m_Waiting.load() == 0 || m_Group->members >= kMostInGroup) EndGroup();
}

std::unique_ptr<SqliteCreditStore::Reader> SqliteCreditStore::TakeReader() {
    {
        std::lock_guard lock(m_ReadersMutex);
        if (!m_Readers.empty()) {
            std::unique_ptr<Reader> reader = std::move(m_Readers.back());
            m_Readers.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Reader>();
    if (sqlite3_open_v2(m_File.c_str(), &reader->db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw StoreError(reader->db ? ErrorOf(reader->db) : "out of memory");
    sqlite3_busy_timeout(reader->db, 5000);
    sqlite3_extended_result_codes(reader->db, 1);
    return reader;
}

void SqliteCreditStore::GiveBack(std::unique_ptr<Reader> reader) {
    if (!reader) return;
    std::lock_guard lock(m_ReadersMutex);
    if (m_Readers.size() < kIdleReaders) m_Readers.push_back(std::move(reader));
}

int SqliteCreditStore::AfterCommit(void* self, sqlite3* db, const char* name, int pages) {
    if (pages < kCheckpointPages) return SQLITE_OK;
    auto* store = static_cast<SqliteCreditStore*>(self);
    int logged = 0;
    int moved = 0;
    // Passive: it never waits on an outside reader; a later commit tries again.
    const int rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &logged, &moved);
    if (rc == SQLITE_OK && moved == logged) {
        store->m_CheckpointsFailing = 0;
        return SQLITE_OK;
    }
    // Said once when the log starts to grow, and again every thousand tries.
    if (store->m_CheckpointsFailing++ % 1000 == 0)
        Morvik::Log::w("the credit ledger's log holds " + std::to_string(logged) + " pages, " +
                       std::to_string(moved) + " moved into the file: something keeps reading an old state of it");
    return SQLITE_OK;
}

int SqliteCreditStore::LatestSchemaVersion() { return static_cast<int>(SchemaSteps().size()); }

std::unique_ptr<CreditStoreWork> SqliteCreditStore::Begin(WorkMode mode) { return std::make_unique<Work>(*this, mode); }

std::filesystem::path SqliteCreditStore::MarkerFile(const std::filesystem::path& file) {
    return file.string() + ".marker";
}

std::unique_ptr<SqliteCreditStore> SqliteCreditStore::Open(const std::filesystem::path& file, std::string& error,
                                                           const LedgerOpening& opening) {
    const std::string name = file.string();
    // One line: the file, what is wrong with it, and what the operator can do. A refused file is left as it is.
    auto fail = [&](const std::string& why, const char* todo) {
        error = "the credit ledger " + name + " cannot be used: " + why + "; it is left as it is: " + todo;
        return nullptr;
    };
    constexpr const char* kRestore =
        "restore it from a copy, or run tallowin --credit-server-only --new-ledger once to set it aside and start an "
        "empty ledger";
    constexpr const char* kMakeWritable = "give this user write access to it and its folder";

    std::error_code ec;
    if (opening.startNew) {
        if (!SetLedgerAside(file, error)) return nullptr;
    }
    const bool exists = std::filesystem::exists(file, ec);
    if (exists && !std::filesystem::is_regular_file(file, ec)) return fail("it is not a file", kRestore);
    const bool empty = !exists || std::filesystem::file_size(file, ec) == 0;
    const bool held = std::filesystem::exists(MarkerFile(file), ec) || opening.heldBefore;
    if (empty && held && !opening.startNew)
        return fail(exists ? "it is empty, though this folder has kept a ledger"
                           : "it is missing, though this folder has kept a ledger",
                    kRestore);

    // A new file is the user's only; SQLite gives its log files the same permissions.
    if (!exists) {
        if (const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); fd >= 0) ::close(fd);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The store owns the connection from here, also when opening failed.
    std::unique_ptr<SqliteCreditStore> store(new SqliteCreditStore(db, file));
    if (rc != SQLITE_OK) return fail(db ? ErrorOf(db) : "out of memory", kRestore);
    // Closing moves the log into the file; a refused file keeps both as they are.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int latest = LatestSchemaVersion();
    try {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_extended_result_codes(db, 1);
        if (!empty) {
            // The whole file, before anything writes to it.
            std::string verdict;
            try {
                SqliteStatement check(db, "PRAGMA integrity_check(1)");
                if (check.Step()) verdict = check.Text(0);
            } catch (const StoreError& e) {
                verdict = e.what();
            }
            if (verdict != "ok") return fail("it is damaged (" + verdict + ")", kRestore);
        }
        if (sqlite3_db_readonly(db, "main") == 1) return fail("it is read-only", kMakeWritable);
        int version = 0;
        {
            SqliteStatement read(db, "PRAGMA user_version");
            if (read.Step()) version = static_cast<int>(read.Int(0));
        }
        if (version > latest)
            return fail("its schema version " + std::to_string(version) + " is newer than this server's " +
                            std::to_string(latest),
                        "run it with the newer server that wrote it");

        std::string why;
        {
            SqliteStatement wal(db, "PRAGMA journal_mode = WAL");
            if (!wal.Step() || wal.Text(0) != "wal")
                return fail("it does not take a write-ahead log", kMakeWritable);
        }
        // Each commit reaches the disk before it is answered, so an acknowledged write survives a power loss.
        if (!Exec(db, "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON", why)) return fail(why, kRestore);
        if (!Exec(db, ("PRAGMA journal_size_limit = " + std::to_string(kWalSizeLimitBytes)).c_str(), why))
            return fail(why, kRestore);
        // Each step in its own transaction, with the version that says it is there.
        for (int step = version; step < latest; ++step) {
            const std::string sql = std::string("BEGIN IMMEDIATE;") + SchemaSteps()[step] +
                                    "PRAGMA user_version = " + std::to_string(step + 1) + "; COMMIT;";
            if (!Exec(db, sql.c_str(), why)) {
                std::string ignored;
                Exec(db, "ROLLBACK", ignored);
                return fail("it cannot take a write (" + why + ")", kFreeSpace);
            }
        }
        // A file that opens but cannot take a write fails here, not at the first request.
        if (!Exec(db, "BEGIN IMMEDIATE; UPDATE sqlite_sequence SET seq = seq WHERE name = 'users'; COMMIT;", why)) {
            std::string ignored;
            Exec(db, "ROLLBACK", ignored);
            return fail("it cannot take a write (" + why + ")", kFreeSpace);
        }
    } catch (const StoreError& e) {
        return fail(e.what(), kRestore);
    }
    // From now on the folder says that it keeps a ledger, so the file's loss is seen.
    if (!std::filesystem::exists(MarkerFile(file), ec)) {
        const std::string text = "This folder keeps a credit ledger in " + file.filename().string() +
                                 ". If that file goes missing or empty the server refuses to start: restore it, or run "
                                 "tallowin --credit-server-only --new-ledger once to start an empty ledger.\n";
        if (engine::FileWriteResult written = engine::AtomicFile::write(MarkerFile(file), text); !written)
            return fail("its marker cannot be written (" + written.error + ")", kFreeSpace);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_wal_hook(db, &SqliteCreditStore::AfterCommit, store.get());
    store->m_Version = latest;
    return store;
}

}  // namespace servers
