#pragma once
// The coupon tickets users took: the record id is the ticket's id in the
// answers; a period's stock is what its offered ticket has less these rows.
namespace servers {

inline constexpr const char* kCouponSchema = R"sql(
CREATE TABLE coupon_tickets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users (id),
    activity_id TEXT NOT NULL,
    period_id TEXT NOT NULL,
    ticket_id TEXT NOT NULL,
    value INTEGER NOT NULL,
    valid_from_ms INTEGER NOT NULL,
    valid_to_ms INTEGER NOT NULL,
    got_day TEXT NOT NULL,
    used_ms INTEGER NOT NULL DEFAULT 0,
    withdraw_record_id TEXT NOT NULL DEFAULT ''
);
CREATE INDEX coupon_tickets_by_user ON coupon_tickets (user_id, activity_id, period_id, got_day);
CREATE INDEX coupon_tickets_by_ticket ON coupon_tickets (activity_id, period_id, ticket_id);
)sql";

}  // namespace servers
