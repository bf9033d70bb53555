/*
 * Remembers which signature came on which path and tells a new query from a repeat, a reuse on
 * another path or one too old to judge. m_Entries finds an entry by signature and m_ByTime orders
 * the same entries by time stamp, so the two must change together. Each drop can raise
 * m_KnownFromMs, the bound below which an unlisted query answers TooOld. Restore belongs before
 * the first Note, which otherwise sets that bound from nowMs.
 */
#include "servers/credit/frame/SeenSignatures.h"

#include <algorithm>
#include <vector>

namespace servers {

SeenSignatures::Seen SeenSignatures::Note(const std::string& sign, const std::string& path, std::int64_t timestampMs,
                                          std::int64_t nowMs) {
    std::lock_guard lock(m_Mutex);
    if (!m_Started) {
        // What an earlier run took is not known.
        m_Started = true;
        m_KnownFromMs = nowMs - kStartSlackMs;
    }
    while (!m_ByTime.empty() && m_ByTime.begin()->first < nowMs - m_WindowMs) Drop(m_ByTime.begin());
    if (auto it = m_Entries.find(sign); it != m_Entries.end())
        return it->second.path == path ? Seen::SamePath : Seen::OtherPath;
    // Judged before the trimming below, since a drop there may raise the bound past this query's
    // own stamp.
    const bool known = timestampMs >= m_KnownFromMs;
    m_Entries.emplace(sign, Entry{path, timestampMs});
    m_ByTime.emplace(timestampMs, sign);
    while (m_Entries.size() > m_MaxEntries) Drop(m_ByTime.begin());
    return known ? Seen::New : Seen::TooOld;
}

std::string SeenSignatures::Saved() const {
    std::lock_guard lock(m_Mutex);
    std::string text = "seen " + std::to_string(m_Started ? m_KnownFromMs : 0) + "\n";
    for (const auto& [sign, entry] : m_Entries)
        text += std::to_string(entry.timestampMs) + " " + entry.path + " " + sign + "\n";
    return text;
}

bool SeenSignatures::Restore(std::string_view text) {
    auto number = [](std::string_view digits, std::int64_t& out) {
        if (digits.empty() || digits.size() > 18) return false;
        out = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    // Lines are gathered here and the members touched only after the last one parsed, so a
    // malformed text changes nothing.
    std::vector<std::pair<std::int64_t, std::pair<std::string, std::string>>> entries;
    std::int64_t knownFrom = 0;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t a = line.find(' ');
        // A line is stamp, path, signature. The second space ends the path, so a path with a space
        // in it would be cut there.
        const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
        if (first) {
            if (line.substr(0, 5) != "seen " || !number(line.substr(5), knownFrom)) return false;
            first = false;
            continue;
        }
        std::int64_t stamp = 0;
        if (b == std::string_view::npos || !number(line.substr(0, a), stamp)) return false;
        entries.push_back({stamp, {std::string(line.substr(a + 1, b - a - 1)), std::string(line.substr(b + 1))}});
    }
    if (first) return false;
    std::lock_guard lock(m_Mutex);
    // Keeps the next Note from replacing the restored bound with its own.
    m_Started = true;
    m_KnownFromMs = knownFrom;
    for (auto& [stamp, pathAndSign] : entries) {
        // A signature already listed keeps its entry, and m_ByTime gets no second one.
        if (!m_Entries.emplace(pathAndSign.second, Entry{pathAndSign.first, stamp}).second) continue;
        m_ByTime.emplace(stamp, pathAndSign.second);
    }
    while (m_Entries.size() > m_MaxEntries) Drop(m_ByTime.begin());
    return true;
}

std::size_t SeenSignatures::size() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries.size();
}

// The caller holds the mutex. Dropping stamp 5000 moves a lower bound up to 5001. The m_ByTime
// entry goes last because its signature is needed to erase from m_Entries.
void SeenSignatures::Drop(std::set<std::pair<std::int64_t, std::string>>::iterator oldest) {
    // Nothing stamped up to the dropped one can be told apart from a new query any more.
    m_KnownFromMs = std::max(m_KnownFromMs, oldest->first + 1);
    m_Entries.erase(oldest->second);
    m_ByTime.erase(oldest);
}

}  // namespace servers
