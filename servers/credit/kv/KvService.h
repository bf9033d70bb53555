#pragma once
// The remote key/value service the game reads its small settings from:
// GET /v1/kv/{app}/{ns}/{k}, answered from a fixture file
// ("credit_server/kv.json": {"app": name, "values": {ns: {k: v}}}, each v a
// text or a JSON value sent as its text). An unknown app, namespace or key
// is answered with "success" false. Safe from the serving threads.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace servers {

// How answers are sent: plain, packed with gzip, or plain but labelled gzip
// (as some deployments of the service do).
enum class KvEncoding { Plain, Gzip, PlainLabelledGzip };

class KvService {
public:
    static constexpr std::string_view PATH_PREFIX = "/v1/kv/";

    // None, with one line in error, when the file cannot be read as a fixture.
    static std::optional<KvService> Load(const std::filesystem::path& file, std::string& error);
    static std::filesystem::path DefaultFile();

    KvService() = default;
    KvService(const KvService& other);
    KvService& operator=(const KvService& other);

    static bool Handles(std::string_view path) { return path.substr(0, PATH_PREFIX.size()) == PATH_PREFIX; }
    // The JSON answer of a GET of that path (still escaped).
    std::string Answer(std::string_view path) const;

    void Set(const std::string& ns, const std::string& key, const std::string& value);
    void Remove(const std::string& ns, const std::string& key);
    const std::string& app() const { return m_App; }
    KvEncoding encoding() const;
    void set_encoding(KvEncoding encoding);

private:
    mutable std::mutex m_Mutex;
    std::string m_App;
    std::map<std::string, std::map<std::string, std::string>> m_Values;  // ns -> key -> value
    KvEncoding m_Encoding = KvEncoding::Plain;
};

}  // namespace servers
