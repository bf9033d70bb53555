#include "tests/support/OtherCreditServer.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "tests/support/Md5Hex.h"

namespace testing_support {
namespace {

using Json = nlohmann::ordered_json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

Pairs QueryOf(const std::string& target) {
    Pairs pairs;
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return pairs;
    std::size_t start = mark + 1;
    while (start <= target.size()) {
        std::size_t end = target.find('&', start);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            pairs.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

std::string ValueOf(const Pairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return {};
}

// The signature as the protocol gives it: the key, the pairs but "sign" by key, lower-case MD5.
bool SignatureHolds(const Pairs& pairs) {
    Pairs sorted;
    for (const auto& pair : pairs)
        if (pair.first != "sign") sorted.push_back(pair);
    std::sort(sorted.begin(), sorted.end());
    std::string text = OtherCreditServer::kSignKey;
    for (const auto& [k, v] : sorted) text += k + "=" + v + "&";
    while (!text.empty() && text.back() == '&') text.pop_back();
    return md5_hex(text) == ValueOf(pairs, "sign");
}

// Its manners: the data first, then members of its own, the code last.
LoopbackReply Reply(int code, const std::string& msg, Json data = nullptr) {
    Json body = Json::object();
    if (!data.is_null()) body["data"] = std::move(data);
    body["trace"] = "other-7f3c";
    body["msg"] = msg;
    body["server_time"] = 1767225600;
    body["code"] = code;
    return loopback_reply(200, body.dump(), "application/json");
}

}  // namespace

OtherCreditServer::OtherCreditServer() {
    m_Http.set_handler([this](const LoopbackRequest& request) { return Answer(request); });
}

std::vector<std::string> OtherCreditServer::Paths() const {
    std::lock_guard lock(m_Mutex);
    return m_Paths;
}

int OtherCreditServer::Balance(const std::string& userId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Balances.find(userId);
    return it == m_Balances.end() ? 0 : it->second;
}

int OtherCreditServer::Refusals() const {
    std::lock_guard lock(m_Mutex);
    return m_Refusals;
}

LoopbackReply OtherCreditServer::Answer(const LoopbackRequest& request) {
    std::lock_guard lock(m_Mutex);
    m_Paths.push_back(request.path);
    if (request.path.starts_with("/v1/kv/")) {
        // One value of its own: a withdrawal needs 3 invitations and 300 coins here.
        if (request.path.ends_with("/invite_need"))
            return loopback_reply(
                200, R"({"success":true,"msg":"","data":{"app":"tallowin","ns":"all","k":"invite_need","v":"3|300"}})",
                "application/json");
        return loopback_reply(200, R"({"success":false,"msg":"no such key"})", "application/json");
    }
    if (request.path == "/common/api/v1/health_check") return loopback_reply(200, "1767225600", "text/plain");
    const Pairs query = QueryOf(request.target);
    if (!SignatureHolds(query)) {
        ++m_Refusals;
        return Reply(-3, "sign");
    }
    const std::string device = ValueOf(query, "device_id");
    const std::string user = ValueOf(query, "user_id");
    auto refuse = [this](int code, const std::string& msg) {
        ++m_Refusals;
        return Reply(code, msg);
    };
    if (request.path.starts_with("/app_login/api/v1/register") || request.path == "/app_login/api/v1/user_info") {
        std::string& id = m_Accounts[device];
        const bool isNew = id.empty();
        if (isNew) id = std::to_string(70000001 + static_cast<int>(m_Accounts.size()) - 1);
        Json data = {{"invitation_code", "OT" + id}, {"coin", m_Balances[id]}, {"is_new", isNew}, {"id", id},
                     {"name", "远方的农夫"},         {"level_of_other", 3}};
        return Reply(0, "", std::move(data));
    }
    if (request.path == "/mission/api/v1/submit") {
        const std::string mission = ValueOf(query, "mission_id");
        // It knows the floating coins and the server-coin steps; not the harvest.
        if (mission != "daily_popcoin" && !mission.starts_with("Red_"))
            return refuse(kUnknownMissionCode, "unknown mission");
        const int bonus = std::max(0, std::atoi(ValueOf(query, "bonus").c_str()));
        int& balance = m_Balances[user];
        balance += bonus;
        Json data = {{"rest_count", 9},
                     {"current_coin", balance},
                     {"coin_delta", bonus},
                     {"bonus_note", "paid by another server"},
                     {"record", {{"mission_id", mission}, {"id", "r" + std::to_string(m_Paths.size())}}}};
        return Reply(0, "", std::move(data));
    }
    if (request.path == "/withdraw/api/v1/request_wxpay_withdraw" ||
        request.path == "/withdraw/api/v1/request_withdraw")
        return refuse(kWithdrawCode, "提现维护中");
    return refuse(-4, "not here");
}

}  // namespace testing_support
