#pragma once
// The answer of the remote key/value configuration service, one JSON
// object: {"success": bool, "msg": text, "data": {"app", "ns", "k", "v"}}.
#include <optional>
#include <string>
#include <string_view>

namespace Morvik {

class RemoteConfData {
public:
    const std::string& app() const { return m_app; }
    void set_app(std::string value) { m_app = std::move(value); }
    const std::string& ns() const { return m_ns; }  // the name space: the channel
    void set_ns(std::string value) { m_ns = std::move(value); }
    const std::string& k() const { return m_k; }
    void set_k(std::string value) { m_k = std::move(value); }
    const std::string& v() const { return m_v; }
    void set_v(std::string value) { m_v = std::move(value); }

private:
    std::string m_app;
    std::string m_ns;
    std::string m_k;
    std::string m_v;
};

class RemoteConfResponse {
public:
    bool success() const { return m_success; }
    void set_success(bool value) { m_success = value; }
    const std::string& msg() const { return m_msg; }
    void set_msg(std::string value) { m_msg = std::move(value); }
    // Absent when the answer had no "data" object.
    const std::optional<RemoteConfData>& data() const { return m_data; }
    void set_data(std::optional<RemoteConfData> value) { m_data = std::move(value); }

    // None when the text is not a JSON object. Members that are absent keep
    // their defaults; numbers and flags given for text members read as their
    // JSON text.
    static std::optional<RemoteConfResponse> FromJson(std::string_view text);
    std::string ToJson() const;

private:
    bool m_success = false;
    std::string m_msg;
    std::optional<RemoteConfData> m_data;
};

}  // namespace Morvik
