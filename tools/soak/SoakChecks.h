#pragma once
// What the soak judges, apart from the game that it plays: its lines, the
// table they print as, the measures that must stay flat, the balances, and
// how long an advert unit stays not ready after its last refused load.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tallowin::Soak {

// One line: the ten minutes of game time up to minute (the counts), and the
// state at its end.
struct SoakLine {
    int minute = 0;
    int asked = 0;     // videos the player asked for
    int shown = 0;     // of them, shown
    int rewarded = 0;  // of them, paid
    int interstitials = 0;
    int orders = 0;  // their red packets claimed
    int coins = 0;   // floating rewards, the hub's coins and online red packets taken
    int refusedLoads = 0;
    double longestWait = 0;      // seconds a unit stayed not ready after its last refused load, at most
    std::string balanceShown;    // the main panel's text, "1.23元"
    std::string balanceServer;   // the server's balance written as the panel writes it ("-": none)
    std::string balanceProblem;  // why the two differ; empty when they agree
    long memoryKb = 0;
    std::uint64_t logBytes = 0;
    int panels = 0;
    int timers = 0;
    int listeners = 0;
};

std::string SoakTable(const std::vector<SoakLine>& lines);

// The lines after the one at fromMinute whose memory, timers or listeners
// lie more than tolerance (a fraction) away from that line's; one problem
// each. No line at fromMinute: nothing to compare, no problem.
std::vector<std::string> FlatProblems(const std::vector<SoakLine>& lines, int fromMinute, double tolerance);

// The lines whose balance shown is not the server's.
std::vector<std::string> BalanceProblems(const std::vector<SoakLine>& lines);

// How long each advert unit stays not ready after its last refused load
// (or since it stopped being ready, when that came later): a unit that the
// fill let load is ready within limit seconds. Fed with samples in time order.
class ReadyWatch {
public:
    explicit ReadyWatch(double limitSeconds) : m_Limit(limitSeconds) {}

    // refused: the unit's loads refused so far.
    void Sample(const std::string& unit, double now, bool ready, int refused);
    // The longest wait seen since the last call.
    double TakeLongest();
    // One per wait beyond the limit, naming the unit and when it began.
    const std::vector<std::string>& problems() const { return m_Problems; }

private:
    struct Unit {
        int refused = 0;
        std::optional<double> since;
        bool reported = false;
    };
    double m_Limit;
    std::map<std::string, Unit> m_Units;
    double m_Longest = 0;
    std::vector<std::string> m_Problems;
};

}  // namespace Tallowin::Soak
