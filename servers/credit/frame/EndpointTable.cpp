#include "servers/credit/frame/EndpointTable.h"

#include <algorithm>

namespace servers {

void EndpointTable::Add(Endpoint endpoint) {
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
