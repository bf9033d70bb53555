#pragma once
// The signatures of the signed queries this server run has taken, each with
// the path it first came on, so that a query overheard on one path (user
// information, say) is not taken on another (the account's deletion).
//
// A query outside the time stamp window is refused by the frame, so an entry
// goes once its time stamp leaves the window. The list is kept across an
// orderly stop (Saved, Restore). Without it, queries stamped more than
// kStartSlackMs before the run's first request are not known, nor those
// stamped before an entry pushed out when the list was full: they answer
// TooOld. (The slack lets a client whose clock is a little behind, or whose
// request took its time, write at once after a start.)
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace servers {

class SeenSignatures {
public:
    static constexpr std::size_t kMaxEntries = 250000;
    static constexpr std::int64_t kStartSlackMs = 60 * 1000;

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

    // The list as text, to be restored by the next run.
    std::string Saved() const;
    // The list an earlier run saved; false (nothing taken) when the text is not one.
    bool Restore(std::string_view text);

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
