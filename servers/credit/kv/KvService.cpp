#include "servers/credit/kv/KvService.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/UrlEncode.h"

namespace servers {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMostFixtureBytes = 1u << 20;

std::vector<std::string> Segments(std::string_view rest) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = rest.find('/', start);
        out.emplace_back(rest.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

std::string Found(const std::string& app, const std::string& ns, const std::string& key, const std::string& value) {
    return Json{{"success", true}, {"msg", "ok"}, {"data", {{"app", app}, {"ns", ns}, {"k", key}, {"v", value}}}}
        .dump();
}

std::string NotFound() { return Json{{"success", false}, {"msg", "key not found"}, {"data", nullptr}}.dump(); }

}  // namespace

KvService::KvService(const KvService& other) { *this = other; }

KvService& KvService::operator=(const KvService& other) {
    if (this == &other) return *this;
    std::scoped_lock lock(m_Mutex, other.m_Mutex);
    m_App = other.m_App;
    m_Values = other.m_Values;
    m_Encoding = other.m_Encoding;
    return *this;
}

std::filesystem::path KvService::DefaultFile() {
    return std::filesystem::path(TALLOWIN_ASSETS_DIR) / "credit_server" / "kv.json";
}

std::optional<KvService> KvService::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the key/value fixture " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMostFixtureBytes) {
        error = "the key/value fixture " + file.string() + " is too large";
        return std::nullopt;
    }
    const Json json = Json::parse(text.str(), nullptr, false);
    if (!json.is_object() || !json.contains("app") || !json["app"].is_string() || !json.contains("values") ||
        !json["values"].is_object()) {
        error = "the key/value fixture " + file.string() + " is not {\"app\": text, \"values\": {...}}";
        return std::nullopt;
    }
    KvService service;
    service.m_App = json["app"].get<std::string>();
    for (const auto& [ns, keys] : json["values"].items()) {
        if (!keys.is_object()) {
            error = "the key/value fixture's namespace " + ns + " is not an object";
            return std::nullopt;
        }
        for (const auto& [key, value] : keys.items())
            service.m_Values[ns][key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return service;
}

std::string KvService::Answer(std::string_view path) const {
    if (!Handles(path)) return NotFound();
    const std::vector<std::string> segments = Segments(path.substr(PATH_PREFIX.size()));
    if (segments.size() != 3) return NotFound();
    const std::optional<std::string> app = engine::percent_decode(segments[0]);
    const std::optional<std::string> ns = engine::percent_decode(segments[1]);
    const std::optional<std::string> key = engine::percent_decode(segments[2]);
    if (!app || !ns || !key) return NotFound();
    std::lock_guard lock(m_Mutex);
    if (*app != m_App) return NotFound();
    auto space = m_Values.find(*ns);
    if (space == m_Values.end()) return NotFound();
    auto value = space->second.find(*key);
    if (value == space->second.end()) return NotFound();
    return Found(*app, *ns, *key, value->second);
}

void KvService::Set(const std::string& ns, const std::string& key, const std::string& value) {
    std::lock_guard lock(m_Mutex);
    m_Values[ns][key] = value;
}

void KvService::Remove(const std::string& ns, const std::string& key) {
    std::lock_guard lock(m_Mutex);
    auto space = m_Values.find(ns);
    if (space != m_Values.end()) space->second.erase(key);
}

KvEncoding KvService::encoding() const {
    std::lock_guard lock(m_Mutex);
    return m_Encoding;
}

void KvService::set_encoding(KvEncoding encoding) {
    std::lock_guard lock(m_Mutex);
    m_Encoding = encoding;
}

}  // namespace servers
