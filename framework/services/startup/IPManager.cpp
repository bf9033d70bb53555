#include "framework/services/startup/IPManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/WebClient.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

bool SupportsIPv6() {
    int fd = ::socket(AF_INET6, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

std::optional<std::string> IPManager::GetIP(ADDRESSFAM Addfam) {
    if (Addfam == ADDRESSFAM::IPv6 && !SupportsIPv6()) return std::nullopt;
    std::string result;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return result;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr) continue;
        char text[INET6_ADDRSTRLEN] = {0};
        if (Addfam == ADDRESSFAM::IPv4 && it->ifa_addr->sa_family == AF_INET) {
            auto* in = reinterpret_cast<sockaddr_in*>(it->ifa_addr);
            if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) && std::string(text) != "127.0.0.1")
                result = text;
        } else if (Addfam == ADDRESSFAM::IPv6 && it->ifa_addr->sa_family == AF_INET6) {
            auto* in = reinterpret_cast<sockaddr_in6*>(it->ifa_addr);
            if (::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text)) result = text;
        }
    }
    ::freeifaddrs(list);
    return result;
}

std::optional<std::string> IPManager::LocalFallback() {
    std::optional<std::string> v4 = GetIP(ADDRESSFAM::IPv4);
    if (v4 && !v4->empty()) return v4;
    return GetIP(ADDRESSFAM::IPv6);
}

std::optional<std::string> IPManager::ParseAddress(const std::string& text) {
    std::string trimmed = Trim(text);
    in6_addr buffer{};
    if (::inet_pton(AF_INET, trimmed.c_str(), &buffer) == 1 || ::inet_pton(AF_INET6, trimmed.c_str(), &buffer) == 1)
        return trimmed;
    return std::nullopt;
}

void IPManager::GetIp(std::function<void(std::optional<std::string> ip)> done) {
    std::string host = Settings::Get(kHostSetting, "");
    if (host.empty()) {
        done(LocalFallback());
        return;
    }
    engine::WebRequest request;
    request.url = host + "/";
    request.timeout_seconds = 10;
    request.max_body_bytes = 1024;
    engine::WebClient::get().send(std::move(request), [done](const engine::WebResponse& response) {
        if (!response.ok()) {
            Log::e("ipgeterror: " + response.error);
            done(LocalFallback());
            return;
        }
        if (std::optional<std::string> ip = ParseAddress(response.text())) {
            done(ip);
            return;
        }
        Log::e("ipgeterror: the echo's answer is not an address");
        done(LocalFallback());
    });
}

}  // namespace Morvik
