#include "tools/tour/OutageDay.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/CreditServerStart.h"
#include "engine/net/WebClient.h"
#include "framework/credit/core/CreditKeptSubmits.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/Week.h"

namespace Tallowin::Tour {
namespace {

double RealNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// What the day's steps share.
struct Outages {
    std::vector<double> lengths;  // real seconds each lasted
    bool packetLeft = false;      // an order's red packet met the outage and waits in the chat
    int packetsReopened = 0;
};

std::string Seconds(double s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

// Payments sent today other than the harvests' (the red packets' and the like).
int Packets() {
    const Morvik::CreditServerMgr* facade = Morvik::CreditServerMgr::S();
    const Morvik::CreditKeptSubmits* kept = facade ? facade->keptSubmits() : nullptr;
    if (!kept) return 0;
    const auto harvests = kept->counts().missions.find("shouhuo_red");
    return kept->counts().sent - (harvests == kept->counts().missions.end() ? 0 : harvests->second);
}

// Ripe plots harvested (their tips answered as a player answers them, the
// tenth harvest's red packet among them): at most harvests of them, or with
// untilPacket round after round of wheat until a packet was opened.
bool Play(Tour& t, Outages& outages, int harvests, bool untilPacket) {
    if (!untilPacket) return HarvestRipe(t, harvests, &outages.packetLeft);
    const int before = Packets();
    for (int round = 0; round < 3; ++round) {
        if (!HarvestRipe(t, harvests, &outages.packetLeft)) return false;
        if (Packets() > before) return true;
        if (!PlantAll(t) || !Ripen(t, true)) return false;
    }
    return t.Fail("no red packet came in three rounds of harvests");
}

// Frames of a tenth of a second (the resends wait on the game's clock),
// each leaving the HTTP threads a moment, until nothing is kept or in
// flight; false after real_seconds.
bool UntilDelivered(Tour& t, const Morvik::CreditKeptSubmits& kept, double real_seconds) {
    const double start = RealNow();
    while (kept.waiting() > 0 || engine::WebClient::get().pending() > 0) {
        if (RealNow() - start > real_seconds)
            return t.Fail(std::to_string(kept.waiting()) + " payments still undelivered " + Seconds(real_seconds) +
                          " s after the outages");
        if (!t.Advance(0.1, 0.1)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The server killed, ripe plots harvested while it is away, and the outage
// played on at the pace of the real clock until it lasted seconds; then the
// server starts again over its database.
bool Outage(Tour& t, Outages& outages, double seconds, int harvests, bool untilPacket) {
    App::EmbeddedCreditServer* credit = t.credit();
    if (!credit) {
        t.Note("the outage day plays without outages: the settings' credit server cannot be stopped from here");
        return Play(t, outages, harvests, untilPacket);
    }
    const double start = RealNow();
    credit->Stop();
    bool played = Play(t, outages, harvests, untilPacket) &&
                  t.WaitReal(
                      "the outage's end", [&] { return RealNow() - start >= seconds; }, seconds + 5);
    const double length = RealNow() - start;
    std::string error;
    if (!credit->Resume(error)) return t.Fail("the credit server did not start again: " + error);
    if (!played) return false;
    outages.lengths.push_back(length);
    t.Note("day " + std::to_string(t.options().day) + ": the credit server was away for " + Seconds(length) + " s");
    // What was kept goes again; a red packet paid late shows its cash then, and the player closes it.
    const Morvik::CreditServerMgr* facade = Morvik::CreditServerMgr::S();
    const Morvik::CreditKeptSubmits* kept = facade ? facade->keptSubmits() : nullptr;
    if (!kept) return t.Fail("the credit facade has not started");
    return UntilDelivered(t, *kept, 120) && t.Frames(10) && AnswerTips(t);
}

TourStep OutageStep(const std::shared_ptr<Outages>& outages, int n, double seconds, int harvests, bool untilPacket) {
    return {"outage " + std::to_string(n) + ": the credit server killed while the player harvests " +
                (untilPacket ? std::string("until the tenth harvest's red packet is opened")
                             : std::to_string(harvests) + " ripe plots") +
                "; started again after " + Seconds(seconds) + " s at the least",
            [outages, seconds, harvests, untilPacket](Tour& t) {
                return Outage(t, *outages, seconds, harvests, untilPacket);
            }};
}

}  // namespace

std::vector<TourStep> OutageDaySteps() {
    auto outages = std::make_shared<Outages>();
    const auto ready = [](Tour& t) { return PlantAll(t) && Ripen(t, true); };
    return {
        {"before the outages: wheat in every empty plot, boosted ripe", ready},
        OutageStep(outages, 1, 1.0, 3, false),
        {"wheat again in every empty plot, boosted ripe", ready},
        OutageStep(outages, 2, 3.0, 9, true),
        {"after the outages: every payment delivered, a red packet left unpaid opened again, and the count",
         [outages](Tour& t) {
             Morvik::CreditServerMgr* facade = Morvik::CreditServerMgr::S();
             const Morvik::CreditKeptSubmits* kept = facade ? facade->keptSubmits() : nullptr;
             if (!kept) return t.Fail("the credit facade has not started");
             if (!UntilDelivered(t, *kept, 120)) return false;
             if (outages->packetLeft) {
                 bool paid = false;
                 if (!TapMain(t, "MainPanel/Root/Bottom/BtnRootChat") || !t.WaitOpen("OrderGroupPanel") ||
                     !t.Advance(1, 0.1) || !TapChatPacket(t, paid))
                     return false;
                 if (!paid) return t.Fail("the red packet left by the outage was not paid when opened again");
                 ++outages->packetsReopened;
                 if (!t.Frames(10) || !AnswerTips(t)) return false;
             }
             const Morvik::CreditKeptSubmits::Counts& c = kept->counts();
             std::string lengths, missions;
             for (double s : outages->lengths) lengths += (lengths.empty() ? "" : ", ") + Seconds(s) + " s";
             for (const auto& [id, n] : c.missions)
                 missions += (missions.empty() ? "" : ", ") + id + " x" + std::to_string(n);
             const std::string report =
                 "outages: " + std::to_string(outages->lengths.size()) + " (" + lengths +
                 "); payments nobody waits on: " + std::to_string(c.sent) + " sent (" + missions + "), " +
                 std::to_string(c.kept) + " kept without an answer, " + std::to_string(c.resent) + " resends, " +
                 std::to_string(c.paid) + " paid, " + std::to_string(c.refused) + " refused by a limit, " +
                 std::to_string(c.lost) +
                 " lost; order red packets opened again after an outage: " + std::to_string(outages->packetsReopened);
             t.Note("day " + std::to_string(t.options().day) + ": " + report);
             std::ofstream(t.options().out / "outages.txt") << report << "\n";
             if (c.lost > 0 || c.paid + c.refused != c.sent)
                 return t.Fail("payments were lost over the outages: " + report);
             if (t.credit() && c.kept == 0) return t.Fail("no payment met an outage: " + report);
             return true;
         }},
    };
}

std::vector<Allowance> OutageDayKnownErrors() {
    return {
        {"Couldn't connect to server", "the outage day: a request that met the credit server away"},
        {"Connection refused", "the outage day: a request that met the credit server away"},
    };
}

}  // namespace Tallowin::Tour
