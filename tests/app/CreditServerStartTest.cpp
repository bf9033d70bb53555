// The credit server beside the game: started in the data folder unless one
// is configured, and run alone with --credit-server-only.
#include <cctype>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/CreditServerStart.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "game/start/GameComposition.h"
#include "servers/credit/CreditServer.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Tallowin::App::EmbeddedCreditServer;

fs::perms PermsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

class CreditServerStartTest : public testing_support::RuntimeTest {
protected:
    CreditServerStartTest() { clock().set_frame_step(0); }
    ~CreditServerStartTest() override {
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
    }

    std::unique_ptr<EmbeddedCreditServer> Start() {
        return EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
    }
    fs::path Folder() const { return data_dir() / "credit_server"; }
    std::string Key() const {
        std::string key;
        std::getline(std::ifstream(Folder() / "sign_key"), key);
        return key;
    }
};

TEST_F(CreditServerStartTest, StartsInAPrivateFolderKeepsItsKeyAndServesTheClient) {
    std::unique_ptr<EmbeddedCreditServer> credit = Start();
    ASSERT_TRUE(credit);
    EXPECT_EQ(PermsOf(Folder()), fs::perms::owner_all);
    EXPECT_EQ(PermsOf(Folder() / "sign_key"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PermsOf(Folder() / "credit.db"), fs::perms::owner_read | fs::perms::owner_write);
    const std::string key = Key();
    EXPECT_EQ(key.size(), 16u);
    EXPECT_TRUE(
        std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));

    // The client finds the server through the slot the composition fills.
    Tallowin::Game::PlatformServices platform;
    credit->AddTo(platform);
    ASSERT_EQ(platform.size(), 1u);
    std::function<void()> undo = platform[0].Install();
    Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->baseUrl(), credit->server().url());
    EXPECT_EQ(config->signKey(), key);

    std::optional<Morvik::CreditHttpPortData::UserDataReceive> answer;
    Morvik::CreditHttpHandler handler("device-e");
    handler.RegisterGuest([&](const Morvik::CreditHttpPortData::UserDataReceive& a) { answer = a; });
    ASSERT_TRUE(pump_until([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->code, 0);
    EXPECT_TRUE(answer->data && answer->data->is_new);
    undo();
    EXPECT_EQ(Morvik::CreditServerEndpointSlot::Get(), nullptr);

    // The next start keeps the key and the accounts.
    credit.reset();
    credit = Start();
    ASSERT_TRUE(credit);
    EXPECT_EQ(Key(), key);
    for (const auto& record : m_log.records()) EXPECT_EQ(record.text.find(key), std::string::npos) << record.text;
}

// A restart mid-run, as an operator's: the same address for the client, the
// accounts kept, and the clock still the game's.
TEST_F(CreditServerStartTest, ARestartKeepsItsAddressItsAccountsAndTheGamesClock) {
    std::unique_ptr<EmbeddedCreditServer> credit = Start();
    ASSERT_TRUE(credit);
    Tallowin::Game::PlatformServices platform;
    credit->AddTo(platform);
    std::function<void()> undo = platform[0].Install();
    const std::string url = credit->server().url();

    Morvik::CreditHttpHandler handler("device-r");
    std::optional<Morvik::CreditHttpPortData::UserDataReceive> guest;
    handler.RegisterGuest([&](const Morvik::CreditHttpPortData::UserDataReceive& a) { guest = a; });
    ASSERT_TRUE(pump_until([&] { return guest.has_value(); }));
    ASSERT_TRUE(guest->data);

    std::string error;
    ASSERT_TRUE(credit->Restart(error)) << error;
    EXPECT_EQ(credit->server().url(), url);
    clock().advance(3600);
    runtime().step_frame();
    EXPECT_EQ(credit->server().clock().now_ms(), clock().utc_now_ms());

    std::optional<Morvik::CreditHttpPortData::UserDataReceive> again;
    handler.GetUserInfo(guest->data->id, [&](const Morvik::CreditHttpPortData::UserDataReceive& a) { again = a; });
    ASSERT_TRUE(pump_until([&] { return again.has_value(); }));
    EXPECT_EQ(again->code, 0);
    ASSERT_TRUE(again->data);
    EXPECT_EQ(again->data->id, guest->data->id);
    undo();
}

TEST_F(CreditServerStartTest, AConfiguredServerStartsNone) {
    const fs::path file = data_dir() / "settings.json";
    std::ofstream(file) << R"({"credit_base_url": "https://credit.example.com"})";
    Morvik::Settings::SetFile(file);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(CreditServerStartTest, AnUnusableDatabaseIsOneErrorLineAndNoServer) {
    fs::create_directories(Folder() / "credit.db");
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "credit server not started"), 1);
    EXPECT_EQ(m_log.errors(), 1);
}

TEST_F(CreditServerStartTest, AnEmptiedLedgerBesideItsKeyIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(Start());
    // Emptied, and its marker gone too: the key made at the first start still says a ledger was kept here.
    std::ofstream(Folder() / "credit.db", std::ios::trunc).close();
    fs::remove(Folder() / "credit.db.marker");
    m_log.clear();
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "credit server not started, the game plays offline"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "it is empty"), 1);
    EXPECT_EQ(fs::file_size(Folder() / "credit.db"), 0u);
}

// Runs the game headless in a process of its own, as a player's run is (the
// records of earlier runs in this process do not count); true when it ended
// well and said "credit server not started" that many times.
bool RunHeadless(const fs::path& data, int notStartedLines) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        testing_support::LogCapture log;
        std::ostringstream out, err;
        const int code =
            Tallowin::App::run_app({"--headless", "--frames", "120", "--data-dir", data.string()}, out, err);
        const bool said = log.count(engine::LogKind::Error, "credit server not started") == notStartedLines;
        ::_exit(code == 0 && said ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CreditServerRunTest, AHeadlessRunStartsItsOwnServer) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    ASSERT_TRUE(RunHeadless(data, 0));
    EXPECT_TRUE(fs::is_regular_file(data / "credit_server" / "credit.db"));
    EXPECT_TRUE(fs::is_regular_file(data / "credit_server" / "sign_key"));
}

TEST(CreditServerRunTest, TheGamePlaysOnWithoutItsServerAndKeepsItsRecords) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data / "credit_server" / "credit.db");
    EXPECT_TRUE(RunHeadless(data, 1)) << "the run failed, or did not say once that its server did not start";
    ASSERT_TRUE(fs::is_directory(data / "cache"));
    EXPECT_FALSE(fs::is_empty(data / "cache")) << "the records are saved at quit as ever";
}

TEST(CreditServerRunTest, ServesAloneUntilStopped) {
    testing_support::TempDir dir;
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        std::ostringstream err;
        const int code = Tallowin::App::run_app({"--credit-server-only", "--data-dir", (dir.path() / "data").string()},
                                                std::cout, err);
        std::cout.flush();
        ::_exit(code);
    }
    ::close(pipe_fds[1]);
    // The first line names the address.
    std::string line;
    char c = 0;
    while (::read(pipe_fds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    const std::size_t at = line.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << line;
    const int port = std::stoi(line.substr(at + 17));

    httplib::Client client("127.0.0.1", port);
    auto health = client.Get("/common/api/v1/health_check");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_FALSE(health->body.empty());
    auto unsigned_request = client.Get("/app_login/api/v1/user_info?user_id=1");
    ASSERT_TRUE(unsigned_request);
    EXPECT_NE(unsigned_request->body.find("\"code\":-2"), std::string::npos);

    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fds[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Serves alone in a child process with these options until told to stop; its exit code, or -1.
// line: the line that said it serves, or why not.
int ServeAlone(const fs::path& data, const std::vector<std::string>& more, std::string& firstLine) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::dup2(pipe_fds[1], STDERR_FILENO);
        ::close(pipe_fds[0]);
        std::vector<std::string> args{"--credit-server-only", "--data-dir", data.string()};
        args.insert(args.end(), more.begin(), more.end());
        const int code = Tallowin::App::run_app(args, std::cout, std::cerr);
        std::cout.flush();
        ::_exit(code);
    }
    ::close(pipe_fds[1]);
    // Up to the line that says it serves, or the one that says why not.
    std::string current;
    char c = 0;
    while (::read(pipe_fds[0], &c, 1) == 1) {
        if (c != '\n') {
            current.push_back(c);
            continue;
        }
        firstLine = current;
        if (current.find("credit server on") != std::string::npos || current.rfind("tallowin:", 0) == 0) break;
        current.clear();
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fds[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CreditServerRunTest, ADamagedLedgerIsRefusedUntilANewOneIsAskedFor) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    std::string line;
    ASSERT_EQ(ServeAlone(data, {}, line), 0) << line;
    const fs::path ledger = data / "credit_server" / "credit.db";
    std::fstream(ledger, std::ios::binary | std::ios::in | std::ios::out).write("not a ledger", 12);
    // The game's own credit account, of the ledger about to go.
    const fs::path account = data / "cache" / std::to_string(Morvik::DataClassFiles::GetStringHash(
                                                   Morvik::CreditLocalData::TYPE_NAME));
    fs::create_directories(account.parent_path());
    std::ofstream(account) << "the account";

    line.clear();
    EXPECT_EQ(ServeAlone(data, {}, line), 1);
    EXPECT_NE(line.find(ledger.string() + " cannot be used: it is damaged"), std::string::npos) << line;
    EXPECT_NE(line.find("--new-ledger"), std::string::npos) << line;

    line.clear();
    EXPECT_EQ(ServeAlone(data, {"--new-ledger"}, line), 0);
    EXPECT_NE(line.find("credit server on http://127.0.0.1:"), std::string::npos) << line;
    int asideLedgers = 0, asideAccounts = 0;
    for (const auto& entry : fs::directory_iterator(ledger.parent_path()))
        asideLedgers += entry.path().filename().string().rfind("credit.db.set-aside-", 0) == 0;
    for (const auto& entry : fs::directory_iterator(account.parent_path()))
        asideAccounts += entry.path().filename().string().rfind(account.filename().string() + ".old-ledger", 0) == 0;
    EXPECT_EQ(asideLedgers, 1);
    EXPECT_EQ(asideAccounts, 1);
    EXPECT_FALSE(fs::exists(account)) << "the game registers anew on the empty ledger";
    line.clear();
    EXPECT_EQ(ServeAlone(data, {}, line), 0) << line;
}

TEST(CreditServerRunTest, PortGoesOnlyWithTheServerAlone) {
    EXPECT_FALSE(Tallowin::App::parse_options({"--new-ledger"}).options);
    EXPECT_TRUE(Tallowin::App::parse_options({"--credit-server-only", "--new-ledger"}).options);
    EXPECT_FALSE(Tallowin::App::parse_options({"--port", "8080"}).options);
    const auto parsed = Tallowin::App::parse_options({"--credit-server-only", "--port", "8080"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->port, 8080);
    EXPECT_FALSE(Tallowin::App::parse_options({"--credit-server-only", "--port", "70000"}).options);
}

}  // namespace
