#pragma once
// A credit server that is not ours, on the loopback, written from the
// protocol alone (signed GETs checked by their lower-case MD5, JSON answers
// of code, msg and data) but with other content and other manners: it knows
// only a few missions, puts "data" before "code" and adds members of its
// own, answers its withdrawals with a code the client does not know, and
// serves a key/value value of its own under "/v1/kv/". It keeps a balance per
// account; what it committed is what the game must show.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace testing_support {

class OtherCreditServer {
public:
    static constexpr const char* kSignKey = "OtherKey20260101";
    // The code of every withdrawal: none of the client's.
    static constexpr int kWithdrawCode = -777;
    // The code of a mission it does not know.
    static constexpr int kUnknownMissionCode = -1;

    OtherCreditServer();

    std::string url() const { return m_Http.url(); }
    // The paths asked, in order (the key/value ones with their whole path).
    std::vector<std::string> Paths() const;
    // The balance it committed for the account, in hundredths of a yuan.
    int Balance(const std::string& userId) const;
    // The answers it gave that carried a code other than 0.
    int Refusals() const;

private:
    LoopbackReply Answer(const LoopbackRequest& request);

    LoopbackServer m_Http;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Accounts;  // device id to user id
    std::map<std::string, int> m_Balances;          // user id to coins
    std::vector<std::string> m_Paths;
    int m_Refusals = 0;
};

}  // namespace testing_support
