#include "servers/credit/frame/EndpointTable.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace servers {

void EndpointTable::Add(Endpoint endpoint) {
    if (!endpoint.account && std::any_of(endpoint.keys.begin(), endpoint.keys.end(),
                                         [](const KeySpec& key) { return std::string_view(key.name) == "user_id"; }))
        endpoint.account = "user_id";
    std::string path = endpoint.path;
    m_Endpoints.insert_or_assign(std::move(path), std::move(endpoint));
}

const Endpoint* EndpointTable::Find(const std::string& path) const {
    auto it = m_Endpoints.find(path);
    return it == m_Endpoints.end() ? nullptr : &it->second;
}

void EndpointTable::MarkReplayTargets() {
    auto names = [](const Endpoint& e) {
        std::set<std::string_view> keys;
        for (const KeySpec& key : e.keys) keys.insert(key.name);
        return keys;
    };
    for (auto& [path, write] : m_Endpoints) {
        if (!write.isSigned || !write.writes) continue;
        const std::set<std::string_view> own = names(write);
        bool target = path == Morvik::CreditHttpApiPath::USER_CANCEL;
        for (const auto& [otherPath, other] : m_Endpoints) {
            if (target) break;
            if (otherPath == path || !other.isSigned) continue;
            const std::set<std::string_view> carried = names(other);
            target = std::includes(carried.begin(), carried.end(), own.begin(), own.end());
        }
        write.refusesOtherPathsQueries = target;
    }
}

std::vector<std::string> EndpointTable::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, endpoint] : m_Endpoints) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace servers
