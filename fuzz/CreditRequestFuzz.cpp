// The credit server's request path over arbitrary bytes: the HTTP head
// reader, then the frame (decode, keys, signature, time stamp) and every
// endpoint's handler against a scratch ledger. The first byte picks what the
// rest is: a request head; a raw query sent to an endpoint as it came; or
// pairs that are signed with the server's key after the common keys, so
// that they pass the frame and reach the handler with any values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/platform/LogSink.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/protocol/CreditSign.h"
#include "servers/credit/CreditServer.h"
#include "servers/credit/http/HttpFront.h"

namespace {

constexpr const char* kKey = "Fz7kQ2mW9xLp4RtB";
constexpr std::int64_t kNowMs = 1767254400000;  // 2026-01-01 08:00 in China
// Devices the pairs can speak for: the first two hold accounts.
const char* const kDevices[] = {"fuzz-device-a", "fuzz-device-b", "fuzz-device-c"};

struct Scratch {
    std::filesystem::path folder;
    std::unique_ptr<servers::CreditServer> server;
    std::vector<std::string> paths;
};

// A tmpfs folder where there is one: a synced commit costs nothing there.
std::filesystem::path ScratchFolder() {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = (base / "tallowin-credit-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    return name;
}

Morvik::CreditQuery Common(const char* device) {
    return {{"device_id", Morvik::EncryptUtil::Base64(device)},
            {"platform", "a"},
            {"package_name", "com.tallowin.farm"},
            {"version_code", "1"},
            {"timestamp", std::to_string(kNowMs)}};
}

std::string Signed(Morvik::CreditQuery query) {
    query.emplace_back("sign", Morvik::CreditSign(query, kKey));
    return Morvik::CreditWireQuery(query);
}

Scratch& Get() {
    static Scratch* scratch = [] {
        engine::LogSink::set_echo(false);
        auto* s = new Scratch();
        s->folder = ScratchFolder();
        servers::CreditServerOptions options;
        options.database = s->folder / "credit.db";
        options.signKey = kKey;
        std::string error;
        s->server = servers::CreditServer::Open(options, error);
        if (!s->server) {
            std::fprintf(stderr, "credit fuzz: %s\n", error.c_str());
            std::abort();
        }
        s->server->clock().set_now_ms(kNowMs);
        s->paths = s->server->endpoints().Paths();
        for (const char* device : {kDevices[0], kDevices[1]}) {
            Morvik::CreditQuery registration = Common(device);
            registration.insert(registration.end(),
                                {{"installed_ts", std::to_string(kNowMs)}, {"initial_coin", "0"}, {"is_risky", "0"}});
            s->server->Serve("/app_login/api/v1/register", Signed(registration));
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Get().folder, ec);
        });
        return s;
    }();
    return *scratch;
}

// "k=v" pieces split at "&" and the first "=", taken as they are (no escapes).
Morvik::CreditQuery PairsOf(std::string_view text) {
    Morvik::CreditQuery pairs;
    while (!text.empty() && pairs.size() < 32) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view piece = text.substr(0, end);
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && equals > 0)
            pairs.emplace_back(std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Scratch& scratch = Get();
    const std::uint8_t mode = data[0] % 3;
    const std::string& path = scratch.paths[data[1] % scratch.paths.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    switch (mode) {
        case 0: {
            const servers::HttpHead head = servers::ParseHttpHead(rest, servers::HttpLimits{});
            if (head.state == servers::HttpHead::State::Complete &&
                (head.headBytes > rest.size() || head.target.empty() || head.method.empty()))
                std::abort();
            break;
        }
        case 1: scratch.server->Serve(path, rest); break;
        default: {
            // The device from the last bit of the path byte's neighbours; the pairs after the common ones.
            const char* device = kDevices[(data[1] / scratch.paths.size()) % 3];
            Morvik::CreditQuery query = Common(device);
            for (auto& pair : PairsOf(rest)) query.push_back(std::move(pair));
            scratch.server->Serve(path, Signed(std::move(query)));
            break;
        }
    }
    return 0;
}
