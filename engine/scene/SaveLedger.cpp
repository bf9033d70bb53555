/*
 * Keeps a mutex-guarded list of the stores whose latest save failed: not_kept adds or updates an
 * entry, kept takes it off, and summary turns a copy of the list into one line grouped by reason.
 */
#include "engine/scene/SaveLedger.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/GameObject.h"  // before Runtime.h, which needs the complete scene types
#include "engine/scene/Runtime.h"

namespace engine {

void SaveLedger::kept(std::string_view what) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_unkept, [what](const Unkept& entry) { return entry.what == what; });
}

void SaveLedger::not_kept(std::string_view what, std::string_view why) {
    std::lock_guard lock(m_mutex);
    auto it =
        std::find_if(m_unkept.begin(), m_unkept.end(), [what](const Unkept& entry) { return entry.what == what; });
    // Updated in place, so a store that keeps failing holds its first position.
    if (it != m_unkept.end())
        it->why = why;
    else
        m_unkept.push_back({std::string(what), std::string(why)});
}

std::vector<SaveLedger::Unkept> SaveLedger::unkept() const {
    std::lock_guard lock(m_mutex);
    return m_unkept;
}

std::string SaveLedger::summary() const {
    // Works on a copy taken under the lock; holding m_mutex here would deadlock, as unkept() locks
    // it too. Entries A (x), B (y), C (x) give "A, C (x); B (y)".
    const std::vector<Unkept> entries = unkept();
    std::vector<std::string> reasons;  // in the order first seen
    for (const Unkept& entry : entries)
        if (std::find(reasons.begin(), reasons.end(), entry.why) == reasons.end()) reasons.push_back(entry.why);
    std::string line;
    for (const std::string& why : reasons) {
        if (!line.empty()) line += "; ";
        bool first = true;
        for (const Unkept& entry : entries) {
            if (entry.why != why) continue;
            if (!first) line += ", ";
            first = false;
            line += entry.what;
        }
        line += " (" + why + ")";
    }
    return line;
}

std::string SaveLedger::folder_problem(const std::filesystem::path& folder, int code) {
    // Trailing slashes are stripped but a lone root is left: "/data//" becomes "/data" and "/"
    // stays.
    std::string name = folder.string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    return name + ": " + std::strerror(code);
}

SaveLedger* SaveLedger::current() {
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->service<SaveLedger>() : nullptr;
}

}  // namespace engine
