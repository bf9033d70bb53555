/*
 * Sums and groups the server's records into a list of complaints or a printable table, keeping
 * nothing between calls. LedgerProblems takes the totals over every record it is given, then
 * groups payments by mission and day, and last counts one day's records against that day's toasts.
 * LedgerTable groups the same records by day and carries a running balance from row to row. Days
 * are compared as plain text throughout, so records, toasts and balances match only when their
 * days are written alike, in the form DayOf cuts.
 */
#include "tools/tour/Ledger.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace Tallowin::Tour {
namespace {

// A negative number brings its own minus from to_string, so only the plus is added: 5 gives "+5",
// -5 gives "-5", 0 gives "0".
std::string Signed(std::int64_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace

// Without a space find returns npos and substr keeps the whole text, so a bare day passes through
// unchanged.
std::string DayOf(const std::string& serverTime) { return serverTime.substr(0, serverTime.find(' ')); }

std::vector<std::string> LedgerProblems(const Ledger& ledger, const DayEnd& end) {
    std::vector<std::string> problems;
    std::int64_t paid = 0, withdrawn = 0;
    for (const LedgerPayment& p : ledger.payments) paid += p.coinDelta;
    for (const LedgerWithdrawal& w : ledger.withdrawals) withdrawn += w.coins;
    // A missing balance is one problem of its own; the checks of limits and toasts below still
    // run.
    if (!end.balance) {
        problems.push_back("the server gave no balance");
    } else if (*end.balance != paid - withdrawn) {
        // With 500 paid, 300 withdrawn and a balance of 150 the difference reads "-50": the server
        // holds 50 coins less than its records give.
        problems.push_back("the server's balance " + std::to_string(*end.balance) + " is not the " +
                           std::to_string(paid) + " its missions paid less the " + std::to_string(withdrawn) +
                           " withdrawn (" + Signed(*end.balance - (paid - withdrawn)) + " coins)");
    }

    // Payments per mission, and per mission and day, against its limit.
    std::map<std::string, std::vector<const LedgerPayment*>> byMission;
    // The pointers lead into the caller's ledger, which stays unchanged for the length of the
    // call.
    for (const LedgerPayment& p : ledger.payments) byMission[p.missionId].push_back(&p);
    for (const auto& [mission, payments] : byMission) {
        const auto limit = ledger.limits.find(mission);
        if (limit == ledger.limits.end() || limit->second.limit <= 0) continue;
        std::map<std::string, std::vector<std::string>> counted;  // by day, or all under ""
        // With a daily limit of 1, payments on two days make two groups of one and pass; when the
        // limit is not daily both land under "" and are reported.
        for (const LedgerPayment* p : payments) counted[limit->second.daily ? p->day : ""].push_back(p->recordId);
        for (const auto& [day, records] : counted) {
            if (static_cast<int>(records.size()) <= limit->second.limit) continue;
            std::string ids;
            for (const std::string& id : records) ids += (ids.empty() ? "" : ", ") + id;
            const std::string allowed =
                limit->second.limit == 1 ? "once" : std::to_string(limit->second.limit) + " times";
            problems.push_back("mission " + mission + " paid " + std::to_string(records.size()) + " times" +
                               (day.empty() ? "" : " on " + day) + " where its limit says " + allowed +
                               (limit->second.daily ? " a day" : "") + " (records " + ids + ")");
        }
    }

    // Only a surplus of toasts is a problem: a payment that showed no toast passes.
    if (!end.successToasts.empty()) {
        std::size_t paidToday = 0;
        for (const LedgerPayment& p : ledger.payments) paidToday += p.day == end.day;
        for (const LedgerWithdrawal& w : ledger.withdrawals) paidToday += w.day == end.day;
        if (end.successToasts.size() > paidToday) {
            std::string texts;
            for (const std::string& t : end.successToasts) texts += (texts.empty() ? "\"" : ", \"") + t + "\"";
            problems.push_back(std::to_string(end.successToasts.size()) + " toasts of success on " + end.day +
                               " but the server paid " + std::to_string(paidToday) + " times that day: " + texts);
        }
    }
    return problems;
}

std::string LedgerTable(const Ledger& ledger, const std::map<std::string, std::int64_t>& balances) {
    struct Row {
        int missions = 0;
        std::int64_t in = 0;
        int withdrawals = 0;
        std::int64_t out = 0;
    };
    std::map<std::string, Row> rows;
    for (const LedgerPayment& p : ledger.payments) {
        ++rows[p.day].missions;
        rows[p.day].in += p.coinDelta;
    }
    for (const LedgerWithdrawal& w : ledger.withdrawals) {
        ++rows[w.day].withdrawals;
        rows[w.day].out += w.coins;
    }
    // Adds an empty row for a day with a balance but no records, and leaves existing rows as they
    // are.
    for (const auto& [day, balance] : balances) rows.try_emplace(day);
    std::ostringstream out;
    char line[160];
    std::snprintf(line, sizeof line, "%-10s  %8s  %10s  %11s  %10s  %10s\n", "day", "missions", "coins in",
                  "withdrawals", "coins out", "balance");
    out << line;
    std::int64_t running = 0;
    // The map hands out the days in text order, which is date order for year-first days, so the
    // running sum is right at each row.
    for (const auto& [day, row] : rows) {
        running += row.in - row.out;
        const auto balance = balances.find(day);
        const std::string shown = balance != balances.end() ? std::to_string(balance->second) : "-";
        // A day whose balance is not what the records add up to says so on its line.
        const std::string differs = balance != balances.end() && balance->second != running
                                        ? "  (the records add up to " + std::to_string(running) + ")"
                                        : "";
        std::snprintf(line, sizeof line, "%-10s  %8d  %10lld  %11d  %10lld  %10s", day.c_str(), row.missions,
                      static_cast<long long>(row.in), row.withdrawals, static_cast<long long>(row.out), shown.c_str());
        // The note is streamed after the buffer, so the fixed line length cannot cut it.
        out << line << differs << "\n";
    }
    return out.str();
}

}  // namespace Tallowin::Tour
