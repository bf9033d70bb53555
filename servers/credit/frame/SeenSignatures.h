#pragma once
// The signatures of the signed queries this server run has taken, each with
// the path it first came on, so that a query overheard on one path (user
// information, say) is not taken on another (the account's deletion).
//
// A query outside the time stamp window is refused by the frame, so an entry
// goes once its time stamp leaves the window. Queries stamped before the
// run's first request, or before an entry pushed out when the list was full,
// are not known: they answer TooOld.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace servers {

class SeenSignatures {
public:
    static constexpr std::size_t kMaxEntries = 250000;

    enum class Seen {
        New,        // first time
        SamePath,   // again on its own path (a client's retry)
        OtherPath,  // taken before on another path
        TooOld,     // stamped before what the list knows
    };

    explicit SeenSignatures(std::int64_t windowMs, std::size_t maxEntries = kMaxEntries)
        : m_WindowMs(windowMs), m_MaxEntries(maxEntries) {}

    // Notes the query (a new one is kept) and answers what was known of it.
    Seen Note(const std::string& sign, const std::string& path, std::int64_t timestampMs, std::int64_t nowMs);
    std::size_t size() const;

private:
    struct Entry {
        std::string path;
        std::int64_t timestampMs = 0;
    };
    void Drop(std::set<std::pair<std::int64_t, std::string>>::iterator oldest);

    const std::int64_t m_WindowMs;
    const std::size_t m_MaxEntries;
    mutable std::mutex m_Mutex;
    bool m_Started = false;
    std::int64_t m_KnownFromMs = 0;  // queries stamped before this are not known
    std::unordered_map<std::string, Entry> m_Entries;
    std::set<std::pair<std::int64_t, std::string>> m_ByTime;
};

}  // namespace servers
