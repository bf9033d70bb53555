#pragma once
// The apprentice network's tables: each member with its master, its stars
// (collected, made for its master, made for its master's master), its
// conversions, the stars it made by day, and the invite awards it claimed.
namespace servers {

inline constexpr const char* kTongSchema = R"sql(
CREATE TABLE tong_members (
    user_id INTEGER PRIMARY KEY REFERENCES users (id),
    teacher_id INTEGER NOT NULL DEFAULT 0,
    star INTEGER NOT NULL DEFAULT 0,
    transform_count INTEGER NOT NULL DEFAULT 0,
    pending_star INTEGER NOT NULL DEFAULT 0,
    pending_grand_star INTEGER NOT NULL DEFAULT 0,
    total_star INTEGER NOT NULL DEFAULT 0,
    bound_ms INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tong_members_by_teacher ON tong_members (teacher_id);
CREATE TABLE tong_daily_stars (
    user_id INTEGER NOT NULL REFERENCES users (id),
    day TEXT NOT NULL,
    star INTEGER NOT NULL,
    actions INTEGER NOT NULL,
    PRIMARY KEY (user_id, day)
) WITHOUT ROWID;
CREATE TABLE tong_awards (
    user_id INTEGER NOT NULL REFERENCES users (id),
    award_id TEXT NOT NULL,
    at_ms INTEGER NOT NULL,
    PRIMARY KEY (user_id, award_id)
) WITHOUT ROWID;
)sql";

}  // namespace servers
