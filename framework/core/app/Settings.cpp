#include "framework/core/app/Settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Runtime.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

std::string EnvironmentName(std::string_view name) {
    std::string out = "TALLOWIN_";
    for (char c : name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

}  // namespace

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;

    engine::Runtime* runtime = engine::Runtime::current();
    if (runtime) {
        std::filesystem::path file = runtime->application().persistent_data_path() / "settings.json";
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
            if (root.is_discarded() || !root.is_object()) {
                Log::e("Settings: settings.json is not a JSON object; using built-in values");
            } else {
                auto it = root.find(std::string(name));
                if (it != root.end()) {
                    if (it->is_string()) return it->get<std::string>();
                    Log::e("Settings: {0} in settings.json is not a text; using the built-in value", name);
                }
            }
        }
    }
    return std::string(fallback);
}

}  // namespace Morvik
