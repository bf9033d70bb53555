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

}  // namespace

void Settings::SetFile(std::filesystem::path file) {
    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    cache.explicit_file = std::move(file);
    cache.path.clear();
    cache.valid = false;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;

    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    const std::filesystem::path file = CurrentFile(cache);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        if (!cache.explicit_file.empty() && file == cache.explicit_file && cache.path != file) {
            Log::e("Settings: cannot read {0}; using built-in values", file.string());
            cache.path = file;  // say it once
            cache.valid = false;
        }
        return std::string(fallback);
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = std::move(text).str();
    if (file != cache.path || bytes != cache.bytes) {
        cache.path = file;
        cache.bytes = std::move(bytes);
        cache.root = nlohmann::json::parse(cache.bytes, nullptr, false);
        cache.valid = !cache.root.is_discarded() && cache.root.is_object();
        if (!cache.valid) Log::e("Settings: {0} is not a JSON object; using built-in values", file.filename().string());
    }
    if (!cache.valid) return std::string(fallback);
    auto it = cache.root.find(std::string(name));
    if (it == cache.root.end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    Log::e("Settings: {0} in the settings file is not a text; using the built-in value", name);
    return std::string(fallback);
}

}  // namespace Morvik
