// The credit server beside the game: started in the data folder unless one
// is configured, and run alone with --credit-server-only.
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/CreditServerStart.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/core/persistence/EncryptUtil.h"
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

// Drives the credit server that runs beside the game, both inside the test process and in forked
// children. The fixture's tests start it on the runtime's data folder, install it as the client's
// endpoint and talk to it through the credit handler while frames are pumped. RunHeadless and
// AloneServer run the whole program in a child instead, so their verdicts come back as exit codes,
// a port read from a pipe, and files left on disk. A server has to be gone before its folder is
// damaged or started again, which is why the order of stops and scopes matters here.
fs::perms PermsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// The settings file and the HTTP config are process-wide, so the destructor puts both back;
// otherwise the address configured in one test would still be there for the next.
class CreditServerStartTest : public testing_support::RuntimeTest {
protected:
    // With a frame step of 0, pumping frames is not meant to move the clock, so a time comparison
    // sees only what a test advances itself.
    CreditServerStartTest() { clock().set_frame_step(0); }
    ~CreditServerStartTest() override {
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
    }

    // Null stands for both outcomes without a server: one is configured elsewhere, or the start
    // failed. The tests tell them apart by the log and by what is in the folder.
    std::unique_ptr<EmbeddedCreditServer> Start() {
        return EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
    }
    fs::path Folder() const { return data_dir() / "credit_server"; }
    // Reads the first line only, without its newline; a missing file gives an empty key, which the
    // size check in the first test would catch.
    std::string Key() const {
        std::string key;
        std::getline(std::ifstream(Folder() / "sign_key"), key);
        return key;
    }
};

TEST_F(CreditServerStartTest, StartsInAPrivateFolderKeepsItsKeyAndServesTheClient) {
    std::unique_ptr<EmbeddedCreditServer> credit = Start();
    ASSERT_TRUE(credit);
    // Exactly mode 0700 on the folder and 0600 on the two files: the comparison is for equality,
    // so a group or other bit fails it, and so does a missing owner bit.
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
    // Install points the client at this server and returns the step that takes it back. The test
    // must call undo before the server is destroyed, or the slot would outlive what it names.
    std::function<void()> undo = platform[0].Install();
    Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->baseUrl(), credit->server().url());
    EXPECT_EQ(config->signKey(), key);

    // Stays empty until the callback runs, so a reply that reports an error is still told apart
    // from no reply at all.
    std::optional<Morvik::CreditHttpPortData::UserDataReceive> answer;
    Morvik::CreditHttpHandler handler("device-e");
    handler.RegisterGuest([&](const Morvik::CreditHttpPortData::UserDataReceive& a) { answer = a; });
    // The answer arrives while frames are pumped, so waiting without pumping would not see it. The
    // assert also guards the dereferences below.
    ASSERT_TRUE(pump_until([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->code, 0);
    EXPECT_TRUE(answer->data && answer->data->is_new);
    undo();
    EXPECT_EQ(Morvik::CreditServerEndpointSlot::Get(), nullptr);

    // The next start keeps the key and the accounts.
    credit.reset();
    // The old server was released just above, so this start finds the folder free and has to read
    // the key from disk rather than from memory.
    credit = Start();
    ASSERT_TRUE(credit);
    EXPECT_EQ(Key(), key);
    // Searches the records captured across both starts and the registration: the signing key must
    // not appear in the log text.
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
    // Taken before the restart, because the client's installed config is not refreshed afterwards
    // and goes on using this address.
    const std::string url = credit->server().url();

    Morvik::CreditHttpHandler handler("device-r");
    std::optional<Morvik::CreditHttpPortData::UserDataReceive> guest;
    handler.RegisterGuest([&](const Morvik::CreditHttpPortData::UserDataReceive& a) { guest = a; });
    ASSERT_TRUE(pump_until([&] { return guest.has_value(); }));
    ASSERT_TRUE(guest->data);

    std::string error;
    // The same object restarts in place, so the reference held by the installed platform service
    // stays good; on failure the reason is in error.
    ASSERT_TRUE(credit->Restart(error)) << error;
    EXPECT_EQ(credit->server().url(), url);
    clock().advance(3600);
    runtime().step_frame();
    // Moves the game's clock after the restart and lets one frame pass. A server that came back on
    // a clock of its own would differ here.
    EXPECT_EQ(credit->server().clock().now_ms(), clock().utc_now_ms());

    std::optional<Morvik::CreditHttpPortData::UserDataReceive> again;
    // Asks for the id handed out before the restart, through the same handler. A reply with that
    // id needs both the old address and the stored account.
    handler.GetUserInfo(guest->data->id, [&](const Morvik::CreditHttpPortData::UserDataReceive& a) { again = a; });
    ASSERT_TRUE(pump_until([&] { return again.has_value(); }));
    EXPECT_EQ(again->code, 0);
    ASSERT_TRUE(again->data);
    EXPECT_EQ(again->data->id, guest->data->id);
    undo();
}

// The folder check matters as much as the null result: a configured address must stop the start
// before it creates a folder or a key.
TEST_F(CreditServerStartTest, AConfiguredServerStartsNone) {
    const fs::path file = data_dir() / "settings.json";
    std::ofstream(file) << R"({"credit_base_url": "https://credit.example.com"})";
    Morvik::Settings::SetFile(file);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(CreditServerStartTest, AnUnusableDatabaseIsOneErrorLineAndNoServer) {
    // A directory standing where the database file belongs cannot be opened as one, even by root,
    // so the failure does not depend on who runs the test.
    fs::create_directories(Folder() / "credit.db");
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "credit server not started"), 1);
    // One error in total, so the failure is not also reported by a lower layer.
    EXPECT_EQ(m_log.errors(), 1);
}

TEST_F(CreditServerStartTest, AnEmptiedLedgerBesideItsKeyIsRefusedAndLeftAsItIs) {
    // The returned server is a temporary, destroyed at the end of this statement. The ledger is
    // therefore closed before it is emptied below.
    ASSERT_TRUE(Start());
    // Emptied, and its marker gone too: the key made at the first start still says a ledger was kept here.
    std::ofstream(Folder() / "credit.db", std::ios::trunc).close();
    fs::remove(Folder() / "credit.db.marker");
    // Drops the records of the first start, so the counts below belong to the refused one.
    m_log.clear();
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "credit server not started, the game plays offline"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "it is empty"), 1);
    // Still zero bytes: the refused start must not have written a fresh ledger into the file.
    EXPECT_EQ(fs::file_size(Folder() / "credit.db"), 0u);
}

// Runs the game headless in a process of its own, as a player's run is (the
// records of earlier runs in this process do not count); true when it ended
// well and said "credit server not started" that many times.
bool RunHeadless(const fs::path& data, int notStartedLines) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // Made in the child because the records logged there stay in its own memory; the parent
        // could not count them.
        testing_support::LogCapture log;
        std::ostringstream out, err;
        const int code =
            Tallowin::App::run_app({"--headless", "--frames", "120", "--data-dir", data.string()}, out, err);
        // The count must match exactly: 0 demands that the line is absent, 1 that it is said once.
        // The result is folded into the exit code, the one thing handed back to the parent.
        const bool said = log.count(engine::LogKind::Error, "credit server not started") == notStartedLines;
        ::_exit(code == 0 && said ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal counts as a failed run, not only one with a nonzero code.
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
    // The same obstacle as in the fixture's database test, here in front of the whole program: the
    // run must still end with code 0.
    fs::create_directories(data / "credit_server" / "credit.db");
    EXPECT_TRUE(RunHeadless(data, 1)) << "the run failed, or did not say once that its server did not start";
    ASSERT_TRUE(fs::is_directory(data / "cache"));
    EXPECT_FALSE(fs::is_empty(data / "cache")) << "the records are saved at quit as ever";
}

// tallowin --credit-server-only in a process of its own, on the data folder:
// its port read from the first line it prints. Stop ends it as an operator
// does; a test that stops early kills it.
class AloneServer {
public:
    // countedLine: a warning the run must log once, checked at its end; more: further options.
    explicit AloneServer(const fs::path& data, std::string countedLine = {}, std::vector<std::string> more = {}) {
        int pipe_fds[2];
        // Leaves the child id at -1 and the port at 0, so Stop, Ended and the destructor have
        // nothing to act on.
        if (::pipe(pipe_fds) != 0) return;
        m_Child = ::fork();
        if (m_Child == 0) {
            ::dup2(pipe_fds[1], STDOUT_FILENO);
            ::close(pipe_fds[0]);
            testing_support::LogCapture log;
            std::vector<std::string> args{"--credit-server-only", "--data-dir", data.string()};
            args.insert(args.end(), more.begin(), more.end());
            // Its error line, when it cannot serve, is its first line too.
            const int code = Tallowin::App::run_app(args, std::cout, std::cout);
            // The child leaves through _exit, which does not flush C++ streams; a buffered error
            // line would be lost and the parent would read nothing.
            std::cout.flush();
            // An empty countedLine asks for no check. A failed run takes precedence: code 1 is
            // reported whether or not the line was said, and 2 only after a run that ended well.
            const bool said = countedLine.empty() || log.count(engine::LogKind::Warning, countedLine) == 1;
            ::_exit(code != 0 ? 1 : said ? 0 : 2);
        }
        ::close(pipe_fds[1]);
        // Reads byte by byte up to the first newline, so the constructor returns once the server
        // has announced itself. The parent closed its write end first, so a child that exits
        // silently ends the loop instead of blocking it.
        std::string line;
        char c = 0;
        while (m_Child > 0 && ::read(pipe_fds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(pipe_fds[0]);
        if (const std::size_t at = line.find("http://127.0.0.1:"); at != std::string::npos)
            m_Port = std::stoi(line.substr(at + 17));
        m_Line = line;
    }
    // Acts only on a child that has not been waited for, as after a failed assert; SIGKILL makes
    // sure the wait ends.
    ~AloneServer() {
        if (m_Child <= 0) return;
        ::kill(m_Child, SIGKILL);
        ::waitpid(m_Child, nullptr, 0);
    }
    int port() const { return m_Port; }
    // The first line it wrote: where it serves, or why it cannot.
    const std::string& line() const { return m_Line; }
    // SIGTERM, then its exit code: 0 ended well, 1 the run failed, 2 the line was not said once; -1 no exit.
    int Stop() {
        if (m_Child <= 0) return -1;
        ::kill(m_Child, SIGTERM);
        return Ended();
    }
    // Its exit code once it ended by itself (a run that could not serve), as Stop's.
    int Ended() {
        if (m_Child <= 0) return -1;
        int status = 0;
        ::waitpid(m_Child, &status, 0);
        // The process is reaped and its id may be reused by the system, so it is forgotten here; a
        // later Stop or the destructor then signals nobody.
        m_Child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_Child = -1;
    // 0 means that the first line named no address, which the tests read as not serving.
    int m_Port = 0;
    std::string m_Line;
};

TEST(CreditServerRunTest, ServesAloneUntilStopped) {
    testing_support::TempDir dir;
    AloneServer alone(dir.path() / "data");
    ASSERT_GT(alone.port(), 0) << "the first line names the address";

    httplib::Client client("127.0.0.1", alone.port());
    auto health = client.Get("/common/api/v1/health_check");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_FALSE(health->body.empty());
    // A request without a sign still gets an HTTP answer; the refusal is code -2 in the JSON body,
    // so the test looks there and not at the status.
    auto unsigned_request = client.Get("/app_login/api/v1/user_info?user_id=1");
    ASSERT_TRUE(unsigned_request);
    EXPECT_NE(unsigned_request->body.find("\"code\":-2"), std::string::npos);
    EXPECT_EQ(alone.Stop(), 0);
}

// Alone it serves other machines: a registration that names 1,000,000 as
// its starting balance gets the setting's bound (0 by default), with one line.
TEST(CreditServerRunTest, AloneItBoundsANewAccountsStartingBalance) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    // The constructor's second argument makes the child count this warning, so the exit code
    // checked at the end covers it.
    AloneServer alone(data, "credit server: a new account's starting balance is above the bound");
    ASSERT_GT(alone.port(), 0);
    std::string key;
    std::getline(std::ifstream(data / "credit_server" / "sign_key"), key);
    // The key file is written by the time the first line is out, so it can be read here without
    // waiting.
    ASSERT_EQ(key.size(), 16u);

    // Another machine's registration, signed by hand.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Morvik::CreditQuery query = {{"device_id", Morvik::EncryptUtil::Base64("device-far")},
                                 {"platform", "a"},
                                 {"package_name", "com.example.far"},
                                 {"version_code", "1"},
                                 {"timestamp", std::to_string(now)},
                                 {"installed_ts", "0"},
                                 {"initial_coin", "1000000"},
                                 {"is_risky", "0"}};
    // Computed over the eight parameters above and appended last, so the sign is not part of what
    // it signs. Changing a parameter after this line would make it stale.
    query.emplace_back("sign", Morvik::CreditHttpHandler::GetSign(query, key));
    httplib::Client client("127.0.0.1", alone.port());
    auto answer = client.Get("/app_login/api/v1/register?" + Morvik::CreditHttpHandler::WireQuery(query));
    ASSERT_TRUE(answer);
    const nlohmann::json body = nlohmann::json::parse(answer->body, nullptr, false);
    EXPECT_EQ(body.value("code", -999), 0) << answer->body;
    // 1000000 was asked for and 0 is granted. The fallback of -1 keeps a reply without a coin
    // field from passing as a balance of 0.
    EXPECT_EQ(body["data"].value("coin", -1), 0);
    EXPECT_EQ(alone.Stop(), 0) << "1: the run failed; 2: not one line about the bound";
}

TEST(CreditServerRunTest, ADamagedLedgerIsRefusedUntilANewOneIsAskedFor) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    {
        AloneServer first(data);
        ASSERT_GT(first.port(), 0) << first.line();
        // Ends the first run before its ledger is overwritten, so the damage is done to a closed
        // file.
        ASSERT_EQ(first.Stop(), 0);
    }
    const fs::path ledger = data / "credit_server" / "credit.db";
    // Opening for both reading and writing keeps the file's length: just the first 12 bytes are
    // replaced, so this is a damaged ledger and not an empty one.
    std::fstream(ledger, std::ios::binary | std::ios::in | std::ios::out).write("not a ledger", 12);
    // The game's own credit account, of the ledger about to go.
    const fs::path account = data / "cache" / std::to_string(Morvik::DataClassFiles::GetStringHash(
                                                   Morvik::CreditLocalData::TYPE_NAME));
    fs::create_directories(account.parent_path());
    std::ofstream(account) << "the account";
    {
        AloneServer refused(data);
        EXPECT_EQ(refused.port(), 0);
        EXPECT_NE(refused.line().find(ledger.string() + " cannot be used: it is damaged"), std::string::npos)
            << refused.line();
        EXPECT_NE(refused.line().find("--new-ledger"), std::string::npos) << refused.line();
        // Ended rather than Stop, since the refused run exits by itself and a signal could race
        // with its own exit code.
        EXPECT_EQ(refused.Ended(), 1);
    }
    {
        AloneServer fresh(data, "an empty ledger starts", {"--new-ledger"});
        EXPECT_GT(fresh.port(), 0) << fresh.line();
        EXPECT_EQ(fresh.Stop(), 0);
    }
    int asideLedgers = 0, asideAccounts = 0;
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test:
    // "credit.db" itself adds 0, a set-aside copy adds 1.
    for (const auto& entry : fs::directory_iterator(ledger.parent_path()))
        asideLedgers += entry.path().filename().string().rfind("credit.db.set-aside-", 0) == 0;
    for (const auto& entry : fs::directory_iterator(account.parent_path()))
        asideAccounts += entry.path().filename().string().rfind(account.filename().string() + ".old-ledger", 0) == 0;
    EXPECT_EQ(asideLedgers, 1);
    EXPECT_EQ(asideAccounts, 1);
    EXPECT_FALSE(fs::exists(account)) << "the game registers anew on the empty ledger";
    // Started without --new-ledger: the replacement is an ordinary ledger now, and the option is
    // not needed a second time.
    AloneServer again(data);
    EXPECT_GT(again.port(), 0) << again.line();
    EXPECT_EQ(again.Stop(), 0);
}

TEST(CreditServerRunTest, PortGoesOnlyWithTheServerAlone) {
    // parse_options leaves options empty when it refuses the arguments. --new-ledger and --port
    // are each tried without and with --credit-server-only.
    EXPECT_FALSE(Tallowin::App::parse_options({"--new-ledger"}).options);
    EXPECT_TRUE(Tallowin::App::parse_options({"--credit-server-only", "--new-ledger"}).options);
    EXPECT_FALSE(Tallowin::App::parse_options({"--port", "8080"}).options);
    const auto parsed = Tallowin::App::parse_options({"--credit-server-only", "--port", "8080"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->port, 8080);
    // Above 65535, the highest TCP port, so it is refused even though the option itself is allowed
    // here.
    EXPECT_FALSE(Tallowin::App::parse_options({"--credit-server-only", "--port", "70000"}).options);
}

}  // namespace
