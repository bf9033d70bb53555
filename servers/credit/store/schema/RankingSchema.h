#pragma once
// The values reported for each ranking, one per user and day (the best of the day).
namespace servers {

inline constexpr const char* kRankingSchema = R"sql(
CREATE TABLE ranking_values (
    ranking_id TEXT NOT NULL,
    day TEXT NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users (id),
    value INTEGER NOT NULL,
    at_ms INTEGER NOT NULL,
    PRIMARY KEY (ranking_id, day, user_id)
) WITHOUT ROWID;
CREATE INDEX ranking_values_by_place ON ranking_values (ranking_id, day, value DESC, at_ms);
)sql";

}  // namespace servers
