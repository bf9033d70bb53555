#pragma once
// The credit server's one list of endpoints: each a path, the keys it needs
// beyond the common ones, and the function that answers it from the decoded
// request and the store. Families add theirs with their Register function.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "servers/credit/frame/CreditAnswer.h"
#include "servers/credit/frame/RequestFrame.h"
#include "servers/credit/frame/ServerSeed.h"
#include "servers/credit/store/CreditStore.h"

namespace servers {

// What a handler works with. The unit of work commits after the handler,
// together with the kept answer; a handler that throws keeps nothing.
struct EndpointContext {
    const CreditRequest& request;
    CreditStoreWork* work;  // null for an unsigned endpoint
    const ServerSeed& seed;
    std::int64_t nowMs;

    CreditStoreWork& store() const { return *work; }
};

using EndpointHandler = CreditAnswer (*)(EndpointContext& context);

struct Endpoint {
    std::string path;
    std::vector<KeySpec> keys;
    EndpointHandler handler = nullptr;
    // An unsigned endpoint takes no query and has no store.
    bool isSigned = true;
    // A read changes nothing, so its retry is simply served again; a write's
    // answer is kept for its retry.
    bool writes = true;
    // The key that names the requesting account, which must be its device's;
    // null: "user_id" when the endpoint takes one, else none.
    const char* account = nullptr;
    // Set by the table: a signed query answered on another path is refused
    // here (a write whose keys another endpoint's query also carries).
    bool refusesOtherPathsQueries = false;
};

class EndpointTable {
public:
    void Add(Endpoint endpoint);
    const Endpoint* Find(const std::string& path) const;
    std::vector<std::string> Paths() const;
    // Marks the writes that another endpoint's query could be replayed on:
    // the account's deletion, and every write whose keys all stand in
    // another signed endpoint's keys (its query passes this one's key check).
    void MarkReplayTargets();

private:
    std::unordered_map<std::string, Endpoint> m_Endpoints;
};

}  // namespace servers
