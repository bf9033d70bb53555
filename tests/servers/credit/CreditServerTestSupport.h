#pragma once
// A credit server on a free loopback port with its database in a temporary
// folder, its clock kept at the test's manual clock, and the client's
// settings naming it.
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/WebClient.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "servers/credit/CreditServer.h"
#include "tests/support/TestSupport.h"

namespace credit_server_test {

constexpr const char* kKey = "Q8wErT5yUi0pAs3D";

class CreditServerFixture : public testing_support::RuntimeTest {
protected:
    CreditServerFixture() {
        clock().set_frame_step(0);
        StartServer();
        WriteSettings({});
    }
    ~CreditServerFixture() override {
        if (m_Server) m_Server->Stop();
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
    }

    servers::CreditServerOptions Options() const {
        servers::CreditServerOptions options;
        options.database = data_dir() / "credit.db";
        options.signKey = kKey;
        options.threads = 4;
        return options;
    }

    void StartServer() {
        std::string error;
        m_Server = servers::CreditServer::Start(Options(), error);
        ASSERT_TRUE(m_Server) << error;
        m_Server->clock().set_now_ms(clock().utc_now_ms());
    }

    // The client's settings: the server, the key, and what the test adds.
    void WriteSettings(const std::map<std::string, std::string>& more) {
        std::map<std::string, std::string> values = more;
        values.emplace("credit_base_url", m_Server->url());
        values.emplace("credit_sign_key", kKey);
        const auto file = data_dir() / "settings.json";
        nlohmann::json json(values);
        std::ofstream(file) << json.dump();
        Morvik::Settings::SetFile(file);
        Morvik::CreditHttpConfig::Reset();
    }

    // Moves both clocks.
    void Advance(double seconds) {
        advance(seconds);
        m_Server->clock().set_now_ms(clock().utc_now_ms());
    }

    // Steps frames until every request sent was answered.
    bool Settle() {
        return pump_until([] { return engine::WebClient::get().pending() == 0; });
    }

    // A signed query of the device for Serve, with the client's common keys first.
    std::string Query(Morvik::CreditQuery own, const std::string& key = kKey, const std::string& device = "dev-1") {
        Morvik::CreditHttpHandler handler(device);
        Morvik::CreditQuery query = handler.GetCommonQueryBody();
        for (auto& pair : own) query.push_back(std::move(pair));
        query.emplace_back("sign", Morvik::CreditHttpHandler::GetSign(query, key));
        return Morvik::CreditHttpHandler::WireQuery(query);
    }

    static nlohmann::json Body(const servers::ServedAnswer& answer) {
        return nlohmann::json::parse(answer.body, nullptr, false);
    }
    static int CodeOf(const servers::ServedAnswer& answer) { return Body(answer).value("code", 999); }

    std::unique_ptr<servers::CreditServer> m_Server;
};

}  // namespace credit_server_test
