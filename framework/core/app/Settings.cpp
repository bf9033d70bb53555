#include "framework/core/app/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "engine/text/Printable.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

enum class Kind { Text, Number };

struct KnownSetting {
    std::string_view name;
    Kind kind;
};

// Every setting the program reads. A name in the file that is not here is a
// typo or a leftover, and is said at start.
constexpr KnownSetting kKnown[] = {
    {"save_cipher_key", Kind::Text},
    {"save_cipher_iv", Kind::Text},
    {"assets_dir", Kind::Text},
    {"device_language", Kind::Text},
    {"remote_conf_timeout_seconds", Kind::Number},
    {"ads_fill", Kind::Text},
    {"host_custom_mark", Kind::Text},
    {"mobid_fetch_timeout_seconds", Kind::Number},
    {"remote_config_file_url", Kind::Text},
    {"credit_base_url", Kind::Text},
    {"credit_sign_key", Kind::Text},
    {"credit_kv_url", Kind::Text},
    {"credit_timeout_seconds", Kind::Number},
    {"credit_retry_delay_seconds", Kind::Number},
    {"credit_resend_window_seconds", Kind::Number},
    {"credit_initial_coin_max", Kind::Number},
    {"fission_post_url", Kind::Text},
    {"fission_post_token", Kind::Text},
    {"appsflyer_app_key", Kind::Text},
    {"embed_af_app_key", Kind::Text},
    {"gdt_app_secret_key", Kind::Text},
    {"traffic_secure_key", Kind::Text},
    {"traffic_post_host", Kind::Text},
    {"traffic_time_host", Kind::Text},
    {"traffic_ip_host", Kind::Text},
    {"tls_ca_file", Kind::Text},
    {"udesk_app_key", Kind::Text},
    {"mail_sender", Kind::Text},
    {"mail_password", Kind::Text},
    {"mail_hotmail_smtp", Kind::Text},
    {"mail_gmail_smtp", Kind::Text},
    {"game_server_sign_key", Kind::Text},
    {"game_image_host", Kind::Text},
    {"game_social_host", Kind::Text},
    {"game_resource_host", Kind::Text},
};

const KnownSetting* FindKnown(std::string_view name) {
    for (const KnownSetting& known : kKnown)
        if (known.name == name) return &known;
    return nullptr;
}

// Edits (insert, delete, replace, swap two neighbours) from a to b, or
// limit + 1 when there are more than limit.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return std::min(d[a.size()][b.size()], limit + 1);
}

// The known setting one or two letters from name, the nearest first.
std::string_view NearestKnown(std::string_view name) {
    constexpr std::size_t kLimit = 2;
    std::string_view nearest;
    std::size_t best = kLimit + 1;
    if (name.size() > 200) return nearest;  // no setting is that long
    for (const KnownSetting& known : kKnown)
        if (std::size_t distance = EditDistance(name, known.name, kLimit); distance < best) {
            best = distance;
            nearest = known.name;
        }
    return nearest;
}

// A name from the file as it may be shown in the log.
std::string Shown(std::string_view name) { return engine::printable_text(name, 64); }

bool ReadsAsNumber(std::string_view text) {
    double value = 0;
    return engine::parse_number(engine::trim_blanks(text), value) && std::isfinite(value);
}

// The value of a known setting as text, or null when it is of the wrong type.
std::optional<std::string> ValueText(const KnownSetting& known, const nlohmann::json& value) {
    if (known.kind == Kind::Number) {
        if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
        if (value.is_number_float() && std::isfinite(value.get<double>())) return value.dump();
        if (value.is_string() && ReadsAsNumber(value.get_ref<const std::string&>())) return value.get<std::string>();
        return std::nullopt;
    }
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

const char* KindText(Kind kind) { return kind == Kind::Number ? "a number" : "a text"; }

// One warning per member that is no known setting or not of its type.
void WarnOfMembers(const nlohmann::json& root, const std::filesystem::path& file) {
    for (const auto& [name, value] : root.items()) {
        const KnownSetting* known = FindKnown(name);
        if (!known) {
            const std::string_view nearest = NearestKnown(name);
            if (nearest.empty())
                Log::w("Settings: unknown key \"{0}\" in {1}; it is not used", Shown(name), file.string());
            else
                Log::w("Settings: unknown key \"{0}\" in {1} (did you mean \"{2}\"?); it is not used", Shown(name),
                       file.string(), nearest);
        } else if (!ValueText(*known, value)) {
            Log::w("Settings: {0} in {1} is not {2}; keeping the built-in value", known->name, file.string(),
                   KindText(known->kind));
        }
    }
}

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
    bool parsed = false;                      // bytes were read and parsed
    std::string problem;                      // why the file at path cannot be used; empty when it can
    std::set<std::string, std::less<>> said;  // names whose misuse was said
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
        WarnOfMembers(cache.root, file);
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
    const KnownSetting* known = FindKnown(name);
    SettingsFile& cache = Cache();
    std::lock_guard guard(cache.lock);
    // Said once per name: a reader may ask every frame.
    auto say_once = [&cache, name](auto&&... line) {
        if (cache.said.insert(std::string(name)).second) Log::w(line...);
    };
    if (!known) say_once("Settings: {0} is read but is no known setting", name);

    if (const char* value = std::getenv(EnvironmentName(name).c_str())) {
        if (!known || known->kind != Kind::Number || ReadsAsNumber(value)) return value;
        say_once("Settings: {0} is not a number; keeping the built-in value", EnvironmentName(name));
        return std::string(fallback);
    }

    Refresh(cache, true);
    if (!cache.valid) return std::string(fallback);
    auto it = cache.root.find(std::string(name));
    if (it == cache.root.end()) return std::string(fallback);
    if (!known) return it->is_string() ? it->get<std::string>() : std::string(fallback);
    // A value of the wrong type was said when the file was read.
    return ValueText(*known, *it).value_or(std::string(fallback));
}

}  // namespace Morvik
