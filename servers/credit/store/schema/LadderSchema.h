#pragma once
// The ladders' tables: each user's packets with their progress (hundredths
// of a percent point) and withdrawal state, the mission completions that
// advanced them, and the packets withdrawn (each once).
namespace servers {

inline constexpr const char* kLadderSchema = R"sql(
CREATE TABLE ladder_packets (
    user_id INTEGER NOT NULL REFERENCES users (id),
    ladder_id TEXT NOT NULL,
    packet_id TEXT NOT NULL,
    percent INTEGER NOT NULL DEFAULT 0,
    completions INTEGER NOT NULL DEFAULT 0,
    withdraw_status INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, ladder_id, packet_id)
) WITHOUT ROWID;
CREATE TABLE ladder_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users (id),
    ladder_id TEXT NOT NULL,
    packet_id TEXT NOT NULL,
    mission_id TEXT NOT NULL,
    bonus INTEGER NOT NULL,
    executed_ms INTEGER NOT NULL
);
CREATE INDEX ladder_records_by_user ON ladder_records (user_id, mission_id, executed_ms);
CREATE TABLE ladder_withdrawals (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users (id),
    ladder_id TEXT NOT NULL,
    packet_id TEXT NOT NULL,
    amount INTEGER NOT NULL,
    user_degree INTEGER NOT NULL,
    requested_ms INTEGER NOT NULL,
    UNIQUE (user_id, ladder_id, packet_id)
);
)sql";

}  // namespace servers
