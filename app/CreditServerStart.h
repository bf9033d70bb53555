#pragma once
// The credit server beside the game. When the setting "credit_base_url"
// names no server, the game starts its own on a free loopback port, with its
// database and a signing key (made at first start) in the data folder's
// "credit_server" folder, readable by the user only; its clock follows the
// game's. "--credit-server-only" runs the same server alone; it gives a new
// account no more starting balance than the setting "credit_initial_coin_max"
// (0 by default), where the game's own server carries an older save's balance.
//
// A server that cannot start is one error line; the game then plays on
// without one (its credit requests are not sent) and its records are kept
// as usual.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "game/start/GameComposition.h"
#include "servers/credit/CreditServer.h"

namespace engine {
class Runtime;
}
namespace Tallowin::App {

struct AppOptions;

class EmbeddedCreditServer {
public:
    // The server for this run, or null: a server is configured, or this one
    // could not start (logged).
    static std::unique_ptr<EmbeddedCreditServer> StartUnlessConfigured(engine::Runtime& runtime,
                                                                       const std::filesystem::path& dataDir,
                                                                       const std::filesystem::path& assetsDir);
    ~EmbeddedCreditServer();

    // Lets the credit client find this server.
    void AddTo(Game::PlatformServices& platform) const;
    servers::CreditServer& server() { return *m_Server; }
    // Stops the server and starts it again on the same port over the same
    // database, as a server restarted by its operator; false with why.
    bool Restart(std::string& error);
    // The server gone (a refused connection to whoever asks) until Resume
    // starts it again on the same port over the same database; server() is
    // not to be used meanwhile.
    void Stop();
    bool Resume(std::string& error);
    bool running() const { return m_Server != nullptr; }

private:
    class Endpoint;
    EmbeddedCreditServer() = default;
    void FollowClock();  // the server's clock reads the game's

    engine::Runtime* m_Runtime = nullptr;
    int m_ClockHook = 0;
    std::unique_ptr<servers::CreditServer> m_Server;
    std::shared_ptr<Endpoint> m_Endpoint;
    servers::CreditServerOptions m_Options;
};

// The signing key kept in the folder, made (16 letters and digits, readable
// by the user only) when there is none; empty with why in error when it can
// be neither read nor made.
std::string credit_sign_key_in(const std::filesystem::path& folder, std::string& error);

// --credit-server-only: serves until SIGINT or SIGTERM; the exit code.
int run_credit_server_only(const AppOptions& options, const std::filesystem::path& assetsDir, std::ostream& out,
                           std::ostream& err);

}  // namespace Tallowin::App
