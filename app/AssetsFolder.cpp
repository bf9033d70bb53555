/*
 * Chooses the assets folder and checks that it can be used. An explicit folder comes first, then
 * the "assets_dir" setting, and only without both are the built-in places searched. The result
 * carries the chosen path even when its error is set.
 */
#include "app/AssetsFolder.h"

#include <system_error>
#include <vector>

#include "framework/core/app/Settings.h"

namespace Tallowin::App {
namespace {

namespace fs = std::filesystem;

// Empty when the folder holds assets; else why not.
std::string problem_with(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // Tested before ec, so a missing folder gets this wording and not the system's.
    if (status.type() == fs::file_type::not_found) return "no such folder";
    if (ec) return ec.message();
    if (status.type() != fs::file_type::directory) return "not a folder";
    // Opened only to learn whether the folder can be listed; the iterator is not used further.
    fs::directory_iterator it(folder, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(folder / "Resources", ec)) return "no Resources folder in it";
    return {};
}

fs::path executable_folder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes find_assets_folder skip the two places beside the executable.
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path installed_assets_folder(const fs::path& exe) { return (exe / TALLOWIN_INSTALLED_ASSETS).lexically_normal(); }

AssetsFolder find_assets_folder(const fs::path& given) { return find_assets_folder(given, executable_folder()); }

AssetsFolder find_assets_folder(const fs::path& given, const fs::path& exe) {
    AssetsFolder found;
    fs::path chosen = given;
    if (chosen.empty()) chosen = Morvik::Settings::Get("assets_dir", "");
    if (chosen.empty()) {
        std::vector<fs::path> candidates;
        if (!exe.empty()) {
            candidates.push_back(installed_assets_folder(exe));
            candidates.push_back(exe / "assets");
        }
        candidates.push_back(TALLOWIN_ASSETS_DIR);
        // Stops at the first usable candidate. If none is, chosen stays at the last one,
        // TALLOWIN_ASSETS_DIR, and the error below names that.
        for (const fs::path& candidate : candidates) {
            chosen = candidate;
            if (problem_with(candidate).empty()) break;
        }
    }
    chosen = chosen.lexically_normal();
    found.path = chosen;
    // A given or configured folder that fails here is an error; the search is not tried in its
    // place.
    if (std::string problem = problem_with(chosen); !problem.empty())
        found.error = "cannot use the assets folder '" + chosen.string() + "': " + problem;
    return found;
}

}  // namespace Tallowin::App
