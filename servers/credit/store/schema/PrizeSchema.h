#pragma once
// Each user's collections and claims of each prize.
namespace servers {

inline constexpr const char* kPrizeSchema = R"sql(
CREATE TABLE prize_counters (
    user_id INTEGER NOT NULL REFERENCES users (id),
    prize_id TEXT NOT NULL,
    collected INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, prize_id)
) WITHOUT ROWID;
)sql";

}  // namespace servers
