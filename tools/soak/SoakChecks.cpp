/*
 * Turns the soak's sampled lines into a text table and into lists of problems, where an empty list
 * means nothing was found. The table, the flatness check and the balance check work on lines
 * already gathered and keep no state. The ready watch instead remembers each ad unit between
 * samples, so its samples must come in time order for the waits to be right.
 */
#include "tools/soak/SoakChecks.h"

#include <cmath>
#include <cstdio>

namespace Tallowin::Soak {

std::string SoakTable(const std::vector<SoakLine>& lines) {
    std::string table =
        " min  asked shown  paid inter orders coins refused  wait s      shown bal     server bal   memory KB   log KB "
        "panels timers "
        "listeners\n";
    for (const SoakLine& l : lines) {
        char row[256];
        // The balances are UTF-8 ("元" is three bytes, one column): padded by hand.
        auto pad = [](const std::string& text, int width) {
            int columns = 0;
            // Counts every byte but UTF-8 continuation bytes (10xxxxxx). "12元" is five bytes but
            // three columns, so width 14 adds 11 spaces, where a printf width would add 9.
            for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
            return std::string(columns < width ? width - columns : 0, ' ') + text;
        };
        std::snprintf(row, sizeof row, "%4d %6d %5d %5d %5d %6d %5d %7d %7.1f %s %s %11ld %8llu %6d %6d %9d\n",
                      l.minute, l.asked, l.shown, l.rewarded, l.interstitials, l.orders, l.coins, l.refusedLoads,
                      l.longestWait, pad(l.balanceShown.empty() ? "-" : l.balanceShown, 14).c_str(),
                      pad(l.balanceServer.empty() ? "-" : l.balanceServer, 14).c_str(), l.memoryKb,
                      static_cast<unsigned long long>(l.logBytes / 1024), l.panels, l.timers, l.listeners);
        table += row;
    }
    return table;
}

std::vector<std::string> FlatProblems(const std::vector<SoakLine>& lines, int fromMinute, double tolerance) {
    const SoakLine* base = nullptr;
    for (const SoakLine& l : lines)
        if (l.minute == fromMinute) base = &l;
    std::vector<std::string> problems;
    // With no line at fromMinute there is nothing to compare against, and the list stays empty.
    if (!base) return problems;
    auto check = [&](const SoakLine& l, const char* what, double value, double reference) {
        // The tolerance is a share of the reference and works both ways: 0.25 around 200 timers
        // accepts 150 to 250. A reference of 0 accepts only 0.
        if (std::fabs(value - reference) <= tolerance * std::fabs(reference)) return;
        char text[200];
        std::snprintf(text, sizeof text, "minute %d: %s %.0f, at minute %d %.0f (more than %.0f %% apart)", l.minute,
                      what, value, fromMinute, reference, tolerance * 100);
        problems.emplace_back(text);
    };
    for (const SoakLine& l : lines) {
        if (l.minute <= fromMinute) continue;
        check(l, "memory (KB)", static_cast<double>(l.memoryKb), static_cast<double>(base->memoryKb));
        check(l, "timers", l.timers, base->timers);
        check(l, "bus listeners", l.listeners, base->listeners);
    }
    return problems;
}

std::vector<std::string> BalanceProblems(const std::vector<SoakLine>& lines) {
    std::vector<std::string> problems;
    for (const SoakLine& l : lines)
        if (!l.balanceProblem.empty())
            problems.push_back("minute " + std::to_string(l.minute) + ": " + l.balanceProblem);
    return problems;
}

void ReadyWatch::Sample(const std::string& unit, double now, bool ready, int refused) {
    Unit& u = m_Units[unit];
    const bool newRefusal = refused != u.refused;
    // Stored even when the unit is ready, so an old refusal does not look new once it stops being
    // ready.
    u.refused = refused;
    if (ready) {
        u.since.reset();
        u.reported = false;
        return;
    }
    // A new refusal restarts the wait. With a limit of 60, a unit unready from 100 s and refused
    // again at 150 s is reported at the first sample after 210 s.
    if (newRefusal || !u.since) {
        u.since = now;
        u.reported = false;
    }
    const double wait = now - *u.since;
    if (wait > m_Longest) m_Longest = wait;
    // One report per wait, however many samples follow; becoming ready or another refusal arms it
    // again.
    if (wait > m_Limit && !u.reported) {
        u.reported = true;
        char text[200];
        std::snprintf(text, sizeof text,
                      "unit %s was not ready for more than %.0f s after its last refused load (from %.0f s)",
                      unit.c_str(), m_Limit, *u.since);
        m_Problems.emplace_back(text);
    }
}

double ReadyWatch::TakeLongest() {
    const double longest = m_Longest;
    // Only the maximum is cleared. A wait still running keeps its start, so the next sample counts
    // its full length again.
    m_Longest = 0;
    return longest;
}

}  // namespace Tallowin::Soak
