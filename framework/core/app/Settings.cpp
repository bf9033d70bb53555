#include "framework/core/app/Settings.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

std::string EnvironmentName(std::string_view name) {
    std::string out = "TALLOWIN_";
    for (char c : name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

// The parsed file, parsed again only when its bytes change.
struct SettingsFile {
    std::mutex lock;
    std::filesystem::path explicit_file;
    std::filesystem::path path;
    std::string bytes;
    nlohmann::json root;
    bool valid = false;
    bool parsed = false;  // bytes were read and parsed
    std::string problem;  // why the file at path cannot be used; empty when it can
};

SettingsFile& Cache() {
    static SettingsFile cache;
    return cache;
}

std::filesystem::path CurrentFile(const SettingsFile& cache) {
    if (!cache.explicit_file.empty()) return cache.explicit_file;
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return {};
    return runtime->application().persistent_data_path() / "settings.json";
}

// Reads the current file into the cache (under its lock); says a new problem
// once when say is set (a caller that reports the problem itself passes false).
void Refresh(SettingsFile& cache, bool say) {
    const std::filesystem::path file = CurrentFile(cache);
    auto fail = [&](std::string problem) {
        if (say && (cache.path != file || cache.problem != problem))
            Log::e("Settings: {0}; using built-in values", problem);
        cache.path = file;
        cache.parsed = false;
        cache.valid = false;
        cache.problem = std::move(problem);
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (file.empty() || status.type() == std::filesystem::file_type::not_found) {
        if (!cache.explicit_file.empty() && file == cache.explicit_file)
            return fail("cannot read " + file.string() + " (no such file)");
        cache.path = file;
        cache.parsed = false;
        cache.valid = false;
        cache.problem.clear();
        return;
    }
    if (status.type() != std::filesystem::file_type::regular)
        return fail("cannot read " + file.string() + " (not a file)");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) return fail("cannot read " + file.string());
    std::string bytes = std::move(text).str();
    if (file == cache.path && cache.parsed && bytes == cache.bytes) return;
    cache.path = file;
    cache.parsed = true;
    cache.root = nlohmann::json::parse(bytes, nullptr, false);
    cache.valid = !cache.root.is_discarded() && cache.root.is_object();
    if (!cache.valid) {
        std::string problem = file.string() + " is not a JSON object";
        if (say) Log::e("Settings: {0}; using built-in values", problem);
        cache.problem = std::move(problem);
    } else {
        cache.problem.clear();
    }
    cache.bytes = std::move(bytes);
}

}  // namespace

void Settings::SetFile(std::filesystem::path file) {
    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    cache.explicit_file = std::move(file);
    cache.path.clear();
    cache.parsed = false;
    cache.valid = false;
    cache.problem.clear();
}

std::string Settings::FileProblem() {
    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    Refresh(cache, false);
    return cache.problem;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;

    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    Refresh(cache, true);
    if (!cache.valid) return std::string(fallback);
    auto it = cache.root.find(std::string(name));
    if (it == cache.root.end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    Log::e("Settings: {0} in the settings file is not a text; using the built-in value", name);
    return std::string(fallback);
}

}  // namespace Morvik
