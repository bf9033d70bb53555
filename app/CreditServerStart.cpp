/*
 * Runs the credit server in one of two ways: embedded in the game, or alone in the foreground
 * until a signal. Both take the same path: make the folder private, find the signing key, build
 * the options, start the server. An empty key or a null server stops that path, and the reason
 * travels in the error string. The embedded form also keeps an endpoint with the address and key,
 * a clock hook on the runtime, and the options it started with. Stop and Resume use those options
 * to bring the server back as it was.
 */
#include "app/CreditServerStart.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/DesktopDevice.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "game/start/GameComposition.h"
#include "servers/credit/CreditServer.h"

namespace Tallowin::App {
namespace {

constexpr const char* kFolder = "credit_server";
constexpr const char* kDatabase = "credit.db";
constexpr const char* kKeyFile = "sign_key";
constexpr std::size_t kKeyLength = 16;

// Atomic because the signal handler writes it while the serving loop polls it. The handler does
// nothing else, since little is allowed inside a signal handler; the shutdown itself runs in the
// loop's function.
std::atomic<bool> s_stop{false};
extern "C" void stop_serving(int) { s_stop.store(true); }

// The folder, made and kept readable by the user only.
bool PrivateFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here, so this runs at every start.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // Replace, not add: a folder made earlier with wider permissions loses its group and other
    // bits too.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + " private: " + ec.message();
        return false;
    }
    return true;
}

// Draws random bytes and drops those from 248 up, so that each of the 62 characters stands for
// exactly four byte values: 'A' comes from 0, 62, 124 and 186, '9' from 61, 123, 185 and 247. The
// outer loop draws again if too many of the 32 bytes were dropped. Empty when no random bytes are
// to be had.
std::string NewKey() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    while (key.size() < kKeyLength) {
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
        // 248 = 4 * 62: bytes above it would favour some letters.
        for (unsigned char b : bytes)
            if (b < 248 && key.size() < kKeyLength) key.push_back(kAlphabet[b % 62]);
    }
    return key;
}

bool IsKey(const std::string& key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// A configured key wins and is returned as it stands; the key file is then neither read nor made,
// and IsKey is not asked.
std::string ServerKey(const std::filesystem::path& folder, std::string& error) {
    const std::string configured = Morvik::Settings::Get("credit_sign_key", "");
    if (!configured.empty()) return configured;
    return credit_sign_key_in(folder, error);
}

// The setting "credit_initial_coin_max" (hundredths of a yuan, 0 by default:
// a client registers with "0"); a value that is no whole number above -1 reads as 0.
std::int64_t InitialCoinMax() {
    std::int64_t most = 0;
    if (!engine::parse_number(Morvik::Settings::Get("credit_initial_coin_max", "0"), most) || most < 0) return 0;
    return most;
}

// Holds what both ways of running share. The port, a new ledger and the starting balance limit are
// left to the caller. keyWasThere must be found out before ServerKey runs, because that may make
// the key file.
servers::CreditServerOptions OptionsIn(const std::filesystem::path& folder, const std::filesystem::path& assetsDir,
                                       std::string key, bool keyWasThere) {
    servers::CreditServerOptions options;
    options.database = folder / kDatabase;
    // A key made at an earlier start means a ledger was kept here: its file missing or empty is refused.
    options.ledger.heldBefore = keyWasThere;
    options.signKey = std::move(key);
    options.seedFile = assetsDir / "credit_server" / "seed.json";
    options.kvFile = assetsDir / "credit_server" / "kv.json";
    return options;
}

// The game's credit account in this folder lived in the ledger that was set
// aside; without it the game registers anew on the empty one.
bool SetGamesAccountAside(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path record = credit_account_file(dataDir);
    // No record means there is nothing to set aside, which counts as success.
    if (!std::filesystem::exists(record)) return true;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    std::string why;
    if (engine::AtomicFile::set_aside(record, "old-ledger", now, std::numeric_limits<std::size_t>::max(), why)
            .empty()) {
        error = "the game's credit account " + record.string() + " cannot be set aside: " + why;
        return false;
    }
    return true;
}

}  // namespace

// A key file that opens is final: if its first line is no key, the result is an error and the file
// stays as it is, never replaced by a new key. Only a file that cannot be opened leads on to
// making one.
std::string credit_sign_key_in(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kKeyFile;
    if (std::ifstream in(file); in) {
        std::string key;
        std::getline(in, key);
        if (IsKey(key)) return key;
        error = "the credit server's key file " + file.string() + " does not hold a key";
        return {};
    }
    const std::string key = NewKey();
    if (key.empty()) {
        error = "cannot make a signing key for the credit server";
        return {};
    }
    // Made with user-only permissions from the start, never wider.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // O_EXCL makes the open fail when the file exists, so a key that is there but could not be
    // read, or that another process has just made, is not overwritten.
    if (fd < 0) {
        error = "cannot write the credit server's key file " + file.string();
        return {};
    }
    const std::string line = key + "\n";
    // A short write counts as a failure, and the sync puts the key on disk before anything is
    // signed with it.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A half-written file must go, or the next start would find it and refuse it as holding no
    // key.
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        error = "cannot write the credit server's key file " + file.string();
        return {};
    }
    return key;
}

// Keeps its own copies of the address and key, so it does not depend on the server object, which
// Stop destroys. Resume does not rebuild it; the address stays right because the port is kept.
class EmbeddedCreditServer::Endpoint final : public Morvik::ICreditServerEndpoint {
public:
    Endpoint(std::string url, std::string key) : m_Url(std::move(url)), m_Key(std::move(key)) {}
    std::string BaseUrl() const override { return m_Url; }
    std::string SignKey() const override { return m_Key; }

private:
    std::string m_Url;
    std::string m_Key;
};

std::unique_ptr<EmbeddedCreditServer> EmbeddedCreditServer::StartUnlessConfigured(
    engine::Runtime& runtime, const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir) {
    // A configured server ends it here, before any folder or key is made.
    if (!Morvik::Settings::Get("credit_base_url", "").empty()) return nullptr;
    const std::filesystem::path folder = dataDir / kFolder;
    std::string error;
    std::string key;
    std::unique_ptr<servers::CreditServer> server;
    servers::CreditServerOptions options;
    // Asked before ServerKey, which makes the file on a first start. Asked afterwards, a first
    // start would look like one with an earlier ledger and be refused for its missing database.
    const bool keyWasThere = std::filesystem::exists(folder / kKeyFile);
    if (PrivateFolder(folder, error)) key = ServerKey(folder, error);
    if (!key.empty()) {
        options = OptionsIn(folder, assetsDir, key, keyWasThere);
        server = servers::CreditServer::Start(options, error);
    }
    if (!server) {
        Morvik::Log::e("credit server not started, the game plays offline: " + error);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<EmbeddedCreditServer> embedded(new EmbeddedCreditServer());
    embedded->m_Runtime = &runtime;
    embedded->m_Server = std::move(server);
    embedded->m_Options = std::move(options);
    // Keeps the port the server was actually given, so Resume asks for that one and the endpoint's
    // address still holds.
    embedded->m_Options.port = embedded->m_Server->port();
    embedded->m_Endpoint = std::make_shared<Endpoint>(embedded->m_Server->url(), std::move(key));
    // The game's requests carry the game's time; the server reads the same clock.
    embedded->FollowClock();
    Morvik::Log::i("credit server on " + embedded->m_Server->url());
    return embedded;
}

// The hook captures the bare server pointer, so it has to be removed before that server is
// destroyed, and each new server needs a hook of its own.
void EmbeddedCreditServer::FollowClock() {
    servers::CreditServer* raw = m_Server.get();
    engine::Runtime& runtime = *m_Runtime;
    // Set once at once, so a request that arrives before the next Input phase already meets the
    // game's time.
    raw->clock().set_now_ms(runtime.clock().utc_now_ms());
    m_ClockHook = runtime.add_hook(engine::Runtime::Phase::Input,
                                   [raw, &runtime] { raw->clock().set_now_ms(runtime.clock().utc_now_ms()); });
}

bool EmbeddedCreditServer::Restart(std::string& error) {
    Stop();
    return Resume(error);
}

// Does nothing when already stopped. The hook goes first because it points into the server;
// m_Runtime and m_Options stay, as Resume needs both.
void EmbeddedCreditServer::Stop() {
    if (!m_Server) return;
    if (m_Runtime) m_Runtime->remove_hook(m_ClockHook);
    m_Server->Stop();
    m_Server.reset();
    Morvik::Log::i("credit server stopped");
}

// True at once when the server is running. A null m_Runtime marks an earlier failed restart, after
// which every further call fails.
bool EmbeddedCreditServer::Resume(std::string& error) {
    if (m_Server) return true;
    if (!m_Runtime) {
        error = "it could not be started before";
        return false;
    }
    m_Server = servers::CreditServer::Start(m_Options, error);
    if (!m_Server) {
        Morvik::Log::e("credit server not restarted: " + error);
        // Stop has already removed the clock hook, so the runtime is not needed for clean-up any
        // more.
        m_Runtime = nullptr;
        return false;
    }
    FollowClock();
    Morvik::Log::i("credit server restarted on " + m_Server->url());
    return true;
}

// Same order as Stop: hook, then server. The runtime must still be alive here if the server is
// running.
EmbeddedCreditServer::~EmbeddedCreditServer() {
    if (m_Runtime && m_Server) m_Runtime->remove_hook(m_ClockHook);
    if (m_Server) m_Server->Stop();
}

void EmbeddedCreditServer::AddTo(Game::PlatformServices& platform) const {
    platform.push_back(Morvik::SlotFill::Of<Morvik::ICreditServerEndpoint>(m_Endpoint));
}

// Blocks the calling thread while it serves. Returns 1 with one line on err when the start or the
// setting aside fails, 0 after a signal.
int run_credit_server_only(const AppOptions& options, const std::filesystem::path& assetsDir, std::ostream& out,
                           std::ostream& err) {
    const std::filesystem::path folder = options.data_dir / kFolder;
    std::string error;
    std::string key;
    const bool keyWasThere = std::filesystem::exists(folder / kKeyFile);
    if (PrivateFolder(folder, error)) key = ServerKey(folder, error);
    std::unique_ptr<servers::CreditServer> server;
    if (!key.empty()) {
        servers::CreditServerOptions serverOptions = OptionsIn(folder, assetsDir, key, keyWasThere);
        serverOptions.port = options.port;
        serverOptions.ledger.startNew = options.new_ledger;
        // Serving other machines, it takes no client's word for a starting balance beyond its setting.
        serverOptions.initialCoinMax = InitialCoinMax();
        server = servers::CreditServer::Start(serverOptions, error);
    }
    if (!server) {
        err << "tallowin: " << error << "\n";
        return 1;
    }
    // Done only once the server has started, so a failed start leaves the game's account record
    // where it was.
    if (options.new_ledger && !SetGamesAccountAside(options.data_dir, error)) {
        err << "tallowin: " << error << "\n";
        return 1;
    }
    // Cleared before the handlers go in: cleared after, it could wipe out a signal that had just
    // arrived. The loop below notices a stop within about 100 ms.
    s_stop.store(false);
    auto previousInt = std::signal(SIGINT, stop_serving);
    auto previousTerm = std::signal(SIGTERM, stop_serving);
    out << "credit server on " << server->url() << " (data in " << folder.string() << ")" << std::endl;
    while (!s_stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The earlier handlers return before the shutdown, so a second Ctrl-C during Stop is no longer
    // caught here.
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    server->Stop();
    out << "credit server stopped" << std::endl;
    return 0;
}

}  // namespace Tallowin::App
