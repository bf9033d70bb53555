#pragma once
// Which answers may set the coin balance the player sees.
//
// Every answer that reports the account's coins carries the balance at its
// own commit, and the answers of requests in flight together arrive in the
// order their transfers end, which need not be the order the server
// committed them in. So an answer is taken as the newest only when no other
// coin request was in flight beside it, from its sending to its answer: the
// server committed everything answered before it was sent before it, and
// everything sent after its answer after it. An answer that overlapped
// another is held, and so is the answer to a request sent again (the server
// answers it with what it kept from the first time). So is a request that got
// no answer: it may have been committed all the same.
//
// Held answers leave a re-read owing: once no coin request is in flight,
// after one that was answered, the account is read again, and that read,
// when it is alone, gives the balance.
//
// Main thread only, like the answers.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Morvik {

class CreditAnswerOrder {
public:
    struct Flight {
        bool overlapped = false;
    };
    using Ticket = std::shared_ptr<Flight>;

    // The paths whose answers report the account's coins, or whose requests change them.
    static bool CarriesBalance(std::string_view path);

    // A coin request goes out; resent: its answer may be an older one kept by the server.
    Ticket Begin(bool resent = false);
    // The answer of ticket is being read: MayApply speaks for it until Done.
    void Arrived(const Ticket& ticket);
    // Its answer was read (answered: a whole answer came); may start the re-read.
    void Done(const Ticket& ticket, bool answered);

    // Whether the answer being read may set the balance; false leaves a
    // re-read owing. Outside an answer there is nothing to doubt: true.
    bool MayApply();

    bool rereadOwed() const { return m_RereadOwed; }
    std::size_t inFlight() const { return m_InFlight.size(); }
    // What reads the account again; without one a re-read stays owed.
    void set_reread(std::function<void()> reread) { m_Reread = std::move(reread); }

private:
    std::vector<Ticket> m_InFlight;
    Ticket m_Current;
    bool m_RereadOwed = false;
    std::function<void()> m_Reread;
};

}  // namespace Morvik
