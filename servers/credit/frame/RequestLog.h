#pragma once
// The requests the credit server received, for tests to read back: the path,
// the decoded pairs in wire order, and how it answered. Kept in memory only
// (queries carry codes and personal values; no log line or file holds them),
// the newest kMaxEntries.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace servers {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

struct ReceivedRequest {
    std::string path;
    QueryPairs pairs;       // decoded; empty when the query could not be decoded
    int status = 200;       // HTTP status answered (0: connection closed)
    int code = 0;           // the answer's code, when it had one
    bool replayed = false;  // answered from the kept answer of an earlier request
};

class RequestLog {
public:
    static constexpr std::size_t kMaxEntries = 10000;

    void Add(ReceivedRequest request);
    std::vector<ReceivedRequest> Requests() const;
    std::vector<ReceivedRequest> Requests(const std::string& path) const;
    int Count(const std::string& path) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::deque<ReceivedRequest> m_Requests;
};

}  // namespace servers
