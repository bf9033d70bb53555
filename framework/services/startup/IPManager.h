#pragma once
// The device's IP address for the install report: the public address from
// an echo service (setting "traffic_ip_host", plain http, path "/"), or a
// local address when the echo does not answer with one. The echo's answer is
// taken only when it reads as an IPv4 or IPv6 address. Addresses are not logged.
#include <functional>
#include <optional>
#include <string>

namespace Morvik {

enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

class IPManager {
public:
    static constexpr const char* kHostSetting = "traffic_ip_host";

    // The last local unicast address of that family (IPv4 without 127.0.0.1),
    // or empty; none for IPv6 on a system without IPv6.
    static std::optional<std::string> GetIP(ADDRESSFAM Addfam);
    // The address to report when the echo fails: the local IPv4 one, else the IPv6 one.
    static std::optional<std::string> LocalFallback();
    // Whether the text is an IPv4 or IPv6 address (surrounding white space allowed).
    static std::optional<std::string> ParseAddress(const std::string& text);

    // Asks the echo service; done runs on the main thread in every outcome.
    static void GetIp(std::function<void(std::optional<std::string> ip)> done);
};

}  // namespace Morvik
