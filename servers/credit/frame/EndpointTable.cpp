#include "servers/credit/frame/EndpointTable.h"

#include <algorithm>
#include <string_view>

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

std::vector<std::string> EndpointTable::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, endpoint] : m_Endpoints) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace servers
