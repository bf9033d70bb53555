#pragma once
// The invitation bindings: one per invitee, with the award it paid.
namespace servers {

inline constexpr const char* kInvitationSchema = R"sql(
CREATE TABLE invitations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    inviter_id INTEGER NOT NULL REFERENCES users (id),
    invitee_id INTEGER NOT NULL UNIQUE REFERENCES users (id),
    activity_id TEXT NOT NULL DEFAULT '',
    invited_ms INTEGER NOT NULL,
    invited_day TEXT NOT NULL,
    award_type TEXT NOT NULL,
    award INTEGER NOT NULL
);
CREATE INDEX invitations_by_inviter ON invitations (inviter_id, invited_ms);
)sql";

}  // namespace servers
