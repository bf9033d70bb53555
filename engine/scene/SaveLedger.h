#pragma once
// What this run could not keep on disk. Each store that saves (a record's
// file, the preferences) reports the outcome of every save under its name;
// the latest outcome counts, so a save that failed and later went through is
// kept. A run that ends with anything unkept says so in one line and ends
// with a non-zero exit code, instead of ending as if all went well.
//
// One per runtime (Runtime::service). Saves may come from other threads
// (the preferences are shared), so it locks.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

class SaveLedger {
public:
    explicit SaveLedger(Runtime&) {}

    struct Unkept {
        std::string what;  // "Tallowin.Game.FarmData", "the preferences"
        std::string why;   // "/data/cache: No space left on device"
    };

    void kept(std::string_view what);
    void not_kept(std::string_view what, std::string_view why);

    // What the latest save did not keep, in the order first reported.
    std::vector<Unkept> unkept() const;
    // One line: what was not kept, grouped by why ("A, B (why); C (other
    // why)"); empty when everything was kept.
    std::string summary() const;

    // The why of a write the system refused in folder: "<folder>: <reason>".
    static std::string folder_problem(const std::filesystem::path& folder, int code);

    // The current runtime's ledger; null without a runtime.
    static SaveLedger* current();

private:
    mutable std::mutex m_mutex;
    std::vector<Unkept> m_unkept;
};

}  // namespace engine
