#pragma once
// The credit server for tests that pay through the credit facade: on a free
// loopback port, its database in the test's folder, its clock following the
// runtime's every frame, and the credit client pointed at it through the
// server-endpoint slot (as the game points at the server it starts).
//
// Scripting is the server's own: its seeded missions, its fault modes per
// path (a code, a status, no reply, a request held until released) and the
// requests it received. A test links the credit server's library.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/net/WebClient.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/CreditServer.h"
#include "servers/credit/frame/ServerSeed.h"

namespace testing_support {

class CreditLoopback {
public:
    static constexpr const char* kKey = "Lp7Kd2Xq9Wm4Rt6Z";

    // settings: more client settings (time-outs), written to a settings file in dir.
    CreditLoopback(engine::Runtime& runtime, const std::filesystem::path& dir,
                   const std::map<std::string, std::string>& settings = {})
        : m_Runtime(runtime), m_Dir(dir) {
        servers::CreditServerOptions options;
        options.database = dir / "credit_loopback.db";
        options.signKey = kKey;
        options.threads = 4;
        std::string error;
        m_Server = servers::CreditServer::Start(options, error);
        EXPECT_TRUE(m_Server) << error;
        if (!m_Server) return;
        FollowClock();
        m_Hook = runtime.add_hook(engine::Runtime::Phase::Input, [this] { FollowClock(); });
        m_Endpoint = std::make_shared<Endpoint>(m_Server->url());
        Morvik::CreditServerEndpointSlot::Install(m_Endpoint);
        WriteSettings(settings);
    }
    ~CreditLoopback() {
        if (m_Server) {
            Settle();
            m_Runtime.remove_hook(m_Hook);
            m_Server->Stop();
        }
        Morvik::CreditServerEndpointSlot::Uninstall(m_Endpoint.get());
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
    }
    CreditLoopback(const CreditLoopback&) = delete;
    CreditLoopback& operator=(const CreditLoopback&) = delete;

    // The server's clock set to the test's now. Every frame does it; a test that
    // moves its clock before its first frame calls it, or a request sent before
    // that frame can reach the server at the old time and be refused.
    void FollowClock() {
        if (m_Server) m_Server->clock().set_now_ms(m_Runtime.clock().utc_now_ms());
    }

    servers::CreditServer& server() { return *m_Server; }
    servers::FaultModes& faults() { return m_Server->faults(); }
    servers::RequestLog& requests() { return m_Server->requests(); }

    // Client settings beside the endpoint (an empty map: none).
    void WriteSettings(const std::map<std::string, std::string>& settings) {
        if (!settings.empty()) {
            const auto file = m_Dir / "credit_loopback_settings.json";
            std::ofstream(file) << nlohmann::json(settings).dump();
            Morvik::Settings::SetFile(file);
        } else {
            Morvik::Settings::SetFile({});
        }
        Morvik::CreditHttpConfig::Reset();
    }

    // Steps frames, without moving the clock, until every request sent was
    // answered; false when that took more than real_seconds.
    bool Settle(double real_seconds = 10) {
        return Pump([] { return engine::WebClient::get().pending() == 0; }, real_seconds);
    }
    // Steps frames (the clock standing still) until done holds.
    template <typename F>
    bool Pump(F done, double real_seconds = 10) {
        engine::ManualClock* clock = m_Runtime.manual_clock();
        const double step = clock ? clock->frame_step() : 0;
        if (clock) clock->set_frame_step(0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
        bool ok = true;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ok = false;
                break;
            }
            m_Runtime.step_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (clock) clock->set_frame_step(step);
        return ok;
    }

    // A guest registered through the facade, now the credit account's user.
    std::string RegisterGuest() {
        EXPECT_NE(Morvik::CreditHttpConfig::S(), nullptr) << "the package lacks the credit client's configuration";
        Morvik::CreditLocalInfoMgr::S()->localData().userId.clear();
        Morvik::CreditServerMgr::S()->RegisterGuest();
        EXPECT_TRUE(Settle());
        return Morvik::CreditLocalInfoMgr::S()->localData().userId;
    }

    // Another player: a guest of a device of their own; the credit account is left as it is.
    Morvik::CreditHttpPortData::UserData OtherPlayer() {
        Morvik::CreditHttpHandler handler("loopback-device-" + std::to_string(++m_Devices));
        std::optional<Morvik::CreditHttpPortData::UserDataReceive> answer;
        handler.RegisterGuest([&](const Morvik::CreditHttpPortData::UserDataReceive& data) { answer = data; });
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(answer && answer->data);
        return answer && answer->data ? *answer->data : Morvik::CreditHttpPortData::UserData{};
    }

    // A new account every time, made the credit account's user as a login
    // makes it: registered by a device of its own, then handed to the
    // facade's device (whose earlier account gives the device up), since an
    // account answers only to the device that holds it.
    std::string NewGuest() {
        Morvik::CreditLocalInfoMgr::S()->localData().userId.clear();
        Morvik::CreditHttpPortData::UserDataReceive answer;
        answer.data = OtherPlayer();
        if (answer.data->id.empty()) return {};
        {
            // The facade's device, or the one it will read when it starts.
            const std::string& started = Morvik::CreditServerMgr::S()->uuId();
            const std::string device = Morvik::EncryptUtil::Base64(started.empty() ? Morvik::DeviceID::Get() : started);
            auto work = m_Server->store().Begin();
            if (auto held = work->UserByDevice(device)) {
                held->device_id = "retired:" + std::to_string(held->id);
                work->UpdateUser(*held);
            }
            auto user = work->UserById(std::stoll(answer.data->id));
            user->device_id = device;
            work->UpdateUser(*user);
            work->Commit();
            answer.data->device_id = device;
        }
        Morvik::CreditServerMgr::S()->HandleUserData(answer);
        return Morvik::CreditLocalInfoMgr::S()->localData().userId;
    }

    // The server's balance of the account; -1 when it has none.
    std::int64_t Balance(const std::string& userId) {
        std::int64_t id = 0;
        try {
            id = std::stoll(userId);
        } catch (...) {
            return -1;
        }
        auto work = m_Server->store().Begin();
        auto user = work->UserById(id);
        return user ? user->coin : -1;
    }

    // The bonus the server's seed names for a mission; -1 when it has none.
    static std::int64_t SeedBonus(const std::string& missionId) {
        std::string error;
        const std::optional<servers::ServerSeed> seed =
            servers::ServerSeed::Load(servers::ServerSeed::DefaultFile(), error);
        const servers::SeedMission* mission = seed ? seed->Mission(missionId) : nullptr;
        return mission ? mission->bonus : -1;
    }

    int Submits() { return requests().Count(Morvik::CreditHttpApiPath::MISSION_SUBMIT); }
    // The requests of the path, oldest first.
    std::vector<servers::ReceivedRequest> Received(const std::string& path) { return requests().Requests(path); }
    // A key's value in a received request; nullopt when the request lacks it.
    static std::optional<std::string> Value(const servers::ReceivedRequest& request, const std::string& key) {
        for (const auto& [k, v] : request.pairs)
            if (k == key) return v;
        return std::nullopt;
    }
    // The mission ids submitted, oldest first.
    std::vector<std::string> SubmittedMissions() {
        std::vector<std::string> ids;
        for (const auto& request : Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT))
            ids.push_back(Value(request, "mission_id").value_or(""));
        return ids;
    }

    // Holds the next submissions at the server until Release lets each go.
    void HoldSubmits(int times = -1) {
        faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Of(servers::FaultKind::Hold, times));
    }
    // Lets the oldest held submission be answered once it reached the
    // server, and waits for its answer to arrive; false when none came.
    bool ReleaseSubmit() {
        const std::string path = Morvik::CreditHttpApiPath::MISSION_SUBMIT;
        if (!Pump([&] { return faults().Held(path) > 0; })) return false;
        const std::size_t waiting = engine::WebClient::get().pending();
        faults().Release(path);
        return Pump([&] { return engine::WebClient::get().pending() < waiting; });
    }

private:
    class Endpoint final : public Morvik::ICreditServerEndpoint {
    public:
        explicit Endpoint(std::string url) : m_Url(std::move(url)) {}
        std::string BaseUrl() const override { return m_Url; }
        std::string SignKey() const override { return kKey; }

    private:
        std::string m_Url;
    };

    engine::Runtime& m_Runtime;
    std::filesystem::path m_Dir;
    std::unique_ptr<servers::CreditServer> m_Server;
    std::shared_ptr<Endpoint> m_Endpoint;
    int m_Hook = 0;
    int m_Devices = 0;
};

}  // namespace testing_support
