#pragma once
// Paid submissions that got no answer, kept and sent again.
//
// A mission submitted with nobody waiting on its outcome (a harvest, a
// floating coin, the wheel, a video's reward) that meets no answer (no reply,
// a time-out, a closed connection, a server error) would otherwise be lost
// without a word. It is kept, and the same signed request goes again: the
// server knows a request by its signature and answers a repeat with the
// answer it kept, so a repeat is never paid twice, and one it never saw is
// paid then. A resend goes 5 s after the failure, then after twice the wait
// before, up to a minute, while the request's time stamp lies inside the
// server's window (setting "credit_resend_window_seconds", 540: our server
// takes stamps up to ten minutes old). Past the window it could only be
// refused: the player is told once, and one error line names the mission,
// never the query.
//
// The kept requests are written, enciphered as the records are, to
// "credit_kept_submits" in the save folder each time the list changes, and
// read when the facade starts, so they survive a restart of the game.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/credit/core/http/CreditHttpHandler.h"

namespace Morvik {

class CreditKeptSubmits {
public:
    static constexpr const char* FILE_NAME = "credit_kept_submits";
    // Told once when payments are given up (the count fills {0}), a moment
    // after the first, so that those given up together are one word.
    static constexpr const char* LOST_TEXT = "网络异常，有{0}笔奖励未能送达服务器";
    static constexpr float TELL_AFTER_SECONDS = 1;

    // What became of the submissions of this run; the tour reports them.
    struct Counts {
        int sent = 0;                         // submissions sent with nobody waiting on them
        int kept = 0;                         // of them, left without an answer at least once
        int resent = 0;                       // resends sent (a submission may go several times)
        int paid = 0;                         // answered with a payment
        int refused = 0;                      // answered with a code (a limit reached): nothing was owed
        int lost = 0;                         // given up past the window
        std::map<std::string, int> missions;  // sent, by mission id
    };

    // Reads what an earlier run kept and sends it again soon.
    CreditKeptSubmits();
    ~CreditKeptSubmits();
    CreditKeptSubmits(const CreditKeptSubmits&) = delete;
    CreditKeptSubmits& operator=(const CreditKeptSubmits&) = delete;

    using Heard = Run<const CreditHttpPortData::Mission_Submit::DataReceive*>;
    // Sends a signed submission and keeps it until it is answered. A paying
    // answer stores the balance (and, with raiseVerified, raises
    // OnCreditMissionVerified with its data); a refusal is dropped. heard
    // (when given) hears the answer that comes at last, or null when none
    // will (given up, or a reply that is no answer); a kept submission read
    // back in a later run has none.
    void Submit(CreditSignedRequest request, const std::string& missionId, bool raiseVerified, Heard heard = {});

    // Submissions not yet answered, in flight or waiting for their resend.
    std::size_t waiting() const { return m_Entries.size(); }
    const Counts& counts() const { return m_Counts; }

private:
    struct Entry {
        std::int64_t id = 0;
        CreditSignedRequest request;
        std::string missionId;
        bool raiseVerified = false;
        Heard heard;
        std::int64_t signedMs = 0;  // the request's own time stamp
        int resends = 0;
        bool inFlight = false;
        bool stored = false;  // in the file
        int timer = -1;
        double wait = 0;  // seconds before the next resend
    };

    void Send(Entry& entry);
    void Delivered(std::int64_t id, CreditDelivery delivery,
                   const CreditHttpPortData::Mission_Submit::DataReceive* answer, const engine::WebResponse& response);
    void Answered(const Entry& entry, const CreditHttpPortData::Mission_Submit::DataReceive& answer);
    // The next resend, or the end when the window has passed.
    void Schedule(Entry& entry, double seconds);
    void Resend(std::int64_t id);
    // Gives up these, with one word to the player; their callers hear null.
    void Lose(const std::vector<Entry>& entries);
    void TellLost();
    Entry* Find(std::int64_t id);
    void Forget(std::int64_t id);
    void Save();
    void Load();

    std::vector<Entry> m_Entries;
    std::int64_t m_NextId = 1;
    Counts m_Counts;
    int m_Untold = 0;  // given up, not yet told
    // Answers and timers may come after this is gone: they hold it weakly.
    std::shared_ptr<CreditKeptSubmits*> m_Self;
};

}  // namespace Morvik
