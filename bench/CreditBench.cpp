// The credit protocol's hot paths: building and signing a request, one
// loopback round trip of user_info through the game's web client (against
// the same trip to a bare HTTP handler), the credit server under 50 clients
// at once, the ledger's files after 10,000 paid missions, a request served
// beside 200 slow or silent connections, durable writes from 1 to 64 clients
// beside a bare HTTP handler and bare synced commits in the same process,
// and the ledger page at a million records. Figures to compare between runs.
#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/BenchSupport.h"
#include "engine/net/WebClient.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/CreditServer.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditHttpHandler;
using Morvik::CreditQuery;
using P = Morvik::CreditHttpPortData;

// The server gets this key in its options, the client gets it through the environment, and Signed
// uses it for hand-built queries. Change it here alone, so that the three stay in agreement.
constexpr const char* kKey = "Bn4cH8sK2dQe7WzR";

// A runtime on the system's time and a credit server in a temporary folder,
// named by the client's settings.
class CreditFixture {
public:
    // The default thread count is read from a default-built options struct, so it follows the
    // server's own setting. The folder name carries the process id, which keeps two running
    // processes apart; two fixtures alive in one process would share the folder, and the first
    // destroyed would delete it under the other.
    explicit CreditFixture(int threads = servers::CreditServerOptions{}.threads)
        : m_Folder(std::filesystem::temp_directory_path() / ("tallowin-credit-bench-" + std::to_string(::getpid()))) {
        engine::LogSink::set_echo(false);
        std::filesystem::create_directories(m_Folder);
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::SystemClock>();
        options.data_dir = m_Folder;
        m_Runtime = std::make_unique<engine::Runtime>(std::move(options));
        servers::CreditServerOptions serverOptions;
        serverOptions.database = m_Folder / "credit.db";
        serverOptions.signKey = kKey;
        serverOptions.threads = threads;
        std::string error;
        m_Server = servers::CreditServer::Start(serverOptions, error);
        // A failed start does not throw. The fixture is still built, with an empty base URL in the
        // environment, and ok() turns false.
        if (!m_Server) std::fprintf(stderr, "credit bench: %s\n", error.c_str());
        ::setenv("TALLOWIN_CREDIT_BASE_URL", m_Server ? m_Server->url().c_str() : "", 1);
        ::setenv("TALLOWIN_CREDIT_SIGN_KEY", kKey, 1);
        // Reset follows both setenv calls, so settings read after it find this fixture's address
        // and key. The address exists only once the server has started, which is why the variables
        // are set this late.
        Morvik::CreditHttpConfig::Reset();
    }
    // The server and the runtime are let go before remove_all, since both were given paths in this
    // folder. The error_code overload reports a failed removal through ec instead of throwing out
    // of a destructor.
    ~CreditFixture() {
        m_Server.reset();
        m_Runtime.reset();
        Morvik::CreditHttpConfig::Reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    bool ok() const { return m_Server != nullptr; }
    const std::filesystem::path& folder() const { return m_Folder; }
    engine::Runtime& runtime() { return *m_Runtime; }
    // Dereferences the pointer without a check, so ok() must have returned true first.
    servers::CreditServer& server() { return *m_Server; }

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<engine::Runtime> m_Runtime;
    std::unique_ptr<servers::CreditServer> m_Server;
};

// Nothing is sent here: the fixture supplies the settings, and the loop measures the building of
// the request alone. The handler is made once, outside the timing.
void BuildAndSignRequest(benchmark::State& state) {
    CreditFixture fixture;
    CreditHttpHandler handler("a5d3c0e2-6f1b-4b1e-9d7a-0c2b6e8f4a11");
    for (auto _ : state) {
        CreditQuery query = handler.GetCommonQueryBody();
        query.emplace_back("user_id", "10000001");
        query.emplace_back("key", "farm_progress");
        // The value holds spaces and two characters outside ASCII, so the text to sign and encode
        // is more than plain letters.
        query.emplace_back("value", "level 12 农场");
        auto request = handler.GetRequestHelper_Get(CreditHttpApiPath::STORE_DATA, std::move(query));
        // Keeps the optimizer from dropping a request that nothing else reads.
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BuildAndSignRequest)->Unit(benchmark::kMicrosecond);

// Steps frames until done holds (the answers come back in the frame's poll).
template <typename F>
bool StepUntil(engine::Runtime& runtime, F done) {
    // The limit is ten seconds on the steady clock, which a change of the system time does not
    // move. done is asked before the deadline, so a condition that already holds returns true
    // without stepping a frame, and an answer that came in the last frame still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.step_frame();
        // A short pause between frames, so the frame loop does not take the web client's lock from its thread.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    // Callbacks run inside step_frame, on the caller's own thread, which is why callers can watch
    // a plain bool or string here without a lock.
    return true;
}

// The signature is computed before the sign field is appended, so it covers the fields present at
// that moment and not itself. Add every other field before calling this. The query is taken by
// value, so a caller that passes an lvalue keeps its own copy unsigned.
std::string Signed(CreditQuery query) {
    query.emplace_back("sign", CreditHttpHandler::GetSign(query, kKey));
    return CreditHttpHandler::WireQuery(query);
}

// The fields shared by the hand-built queries, with the device id in Base64 as the wire carries
// it. The stamp is in milliseconds and is left to the caller: two queries with equal fields and
// equal stamps would sign to the same text.
CreditQuery Common(const std::string& device, std::int64_t stamp) {
    return {{"device_id", Morvik::EncryptUtil::Base64(device)},
            {"platform", "a"},
            {"package_name", "com.tallowin.farm"},
            {"version_code", "1"},
            {"timestamp", std::to_string(stamp)}};
}

void UserInfoRoundTrip(benchmark::State& state) {
    CreditFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    CreditHttpHandler handler("bench-device");
    std::string userId;
    // A failed registration stores "-" instead of an empty id, so the wait below ends at once
    // rather than running to its deadline.
    handler.RegisterGuest([&](const P::UserDataReceive& a) { userId = a.data ? a.data->id : "-"; });
    StepUntil(fixture.runtime(), [&] { return !userId.empty(); });
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The flag is new in each iteration, so an answer is matched to the request that was just
        // sent.
        bool answered = false;
        handler.GetUserInfo(userId, [&](const P::UserDataReceive&) { answered = true; });
        if (!StepUntil(fixture.runtime(), [&] { return answered; })) {
            state.SkipWithError("no answer");
            return;
        }
        // The sample spans sending, the frames stepped and the pauses between them, so it includes
        // up to a frame's delay in noticing the answer. The baseline below measures in the same
        // way, which keeps the two comparable.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    // With 500 sorted samples the median is index 250 and this is index 495, which leaves four
    // slower samples above it.
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
// The fixed count gives the 99th percentile the same number of samples in every run.
BENCHMARK(UserInfoRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(500);

// The same round trip through the same web client to a bare HTTP handler
// that answers an answer of the same size at once.
void UserInfoRoundTrip_Baseline(benchmark::State& state) {
    CreditFixture fixture;  // the same runtime and settings
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    // Stamps start from the server's clock rather than the system's, so they agree with the clock
    // the server itself holds.
    const std::int64_t base = fixture.server().clock().now_ms();
    CreditQuery registration = Common("baseline-device", base);
    registration.insert(registration.end(),
                        {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
    // The registration is served in-process, without a socket, to obtain a real answer body for
    // the bare handler to repeat. The handler captures this string by reference, so it must
    // outlive the serving thread, which is joined below.
    const std::string body = fixture.server().Serve(CreditHttpApiPath::REGISTER_GUEST, Signed(registration)).body;
    httplib::Server bare;
    bare.Get(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
    // Binding comes before the thread starts, so the port is known here; the loop after it waits
    // until the server really listens, or the first request could be refused.
    const int port = bare.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { bare.listen_after_bind(); });
    while (!bare.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool answered = false;
        engine::WebRequest request;
        // The request carries no query and no signature. The bare handler matches any path and
        // checks nothing, so what remains is the cost of the web client, the loopback and the
        // frames.
        request.url = "http://127.0.0.1:" + std::to_string(port) + CreditHttpApiPath::GET_USER_INFO;
        engine::WebClient::get().send(std::move(request), [&](const engine::WebResponse&) { answered = true; });
        if (!StepUntil(fixture.runtime(), [&] { return answered; })) {
            state.SkipWithError("no answer");
            // Leaves the loop instead of the function, because the server must still be stopped
            // and its thread joined: destroying a joinable std::thread ends the process.
            break;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    bare.stop();
    serving.join();
    // A timeout on the first request leaves no samples, and the indexing below needs at least one.
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(UserInfoRoundTrip_Baseline)->Unit(benchmark::kMillisecond)->Iterations(500);

// One client of the load: its own connection, device and account.
struct LoadClient {
    // Each client thread fills its own LoadClient, and the totals are read after the threads are
    // joined, so plain ints are enough.
    int errors = 0;
    // Counts a store of a new key that was answered as an overwrite, and a repeated request whose
    // answer differs from the first or claims an overwrite.
    int doubleWrites = 0;
    // Counts reads that did not return the value stored earlier under the same key.
    int lostWrites = 0;
    // Counts stores of new keys, failed ones included; the repeated requests are left out.
    int writes = 0;
};

// One signed request served in-process: the frame and the store's unit of work (a read,
// or a write with its kept answer).
void ServeInProcess(benchmark::State& state) {
    CreditFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    const std::int64_t base = fixture.server().clock().now_ms();
    CreditQuery registration = Common("serve-device", base);
    registration.insert(registration.end(),
                        {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
    const std::string body = fixture.server().Serve(CreditHttpApiPath::REGISTER_GUEST, Signed(registration)).body;
    const std::string userId = nlohmann::json::parse(body)["data"].value("id", "");
    std::int64_t n = 0;
    // The benchmark's argument picks the kind of request: 1 stores a new key, 0 reads user_info.
    const bool write = state.range(0) == 1;
    for (auto _ : state) {
        // Stamps stay within 500 seconds of base: n = 499,999 uses base + 499,999 and n = 500,000
        // wraps to base. A store that wraps still differs from the earlier one by its key, which
        // carries the whole n.
        CreditQuery query = Common("serve-device", base + (++n % 500000));
        query.emplace_back("user_id", userId);
        if (write) query.insert(query.end(), {{"key", "k" + std::to_string(n)}, {"value", "v"}});
        // Signing happens inside the measured loop, so the figure is the cost of making the query
        // plus that of serving it.
        benchmark::DoNotOptimize(fixture.server().Serve(
            write ? CreditHttpApiPath::STORE_DATA : CreditHttpApiPath::GET_USER_INFO, Signed(std::move(query))));
    }
    state.SetLabel(write ? "store_data" : "user_info");
}

BENCHMARK(ServeInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Sends one registration and then the given number of requests in a cycle of ten: four stores,
// three reads, two user_info and one repeat of the last store. For 2,000 requests that makes 800,
// 600, 400 and 200.
void RunClient(int port, int index, int requests, std::int64_t baseMs, LoadClient& out) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string device = "load-" + std::to_string(index);
    auto get = [&](const char* path, const std::string& query) -> nlohmann::json {
        auto reply = client.Get((std::string(path) + "?" + query).c_str());
        // A failed connection or a status other than 200 counts one error and gives back a null
        // value.
        if (!reply || reply->status != 200) {
            ++out.errors;
            return nlohmann::json();
        }
        // Parsing runs with exceptions off, so malformed text becomes a discarded value, which is
        // not an object and is counted on the next line. An object without a code reads as -99 and
        // is counted too.
        nlohmann::json body = nlohmann::json::parse(reply->body, nullptr, false);
        if (!body.is_object() || body.value("code", -99) != 0) ++out.errors;
        return body;
    };
    // The registration takes baseMs itself; the requests in the loop begin at baseMs + 1, so no
    // two queries of a client share a stamp.
    CreditQuery registration = Common(device, baseMs);
    registration.insert(registration.end(),
                        {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
    const std::string userId = get(CreditHttpApiPath::REGISTER_GUEST, Signed(registration))["data"].value("id", "");
    std::string lastStore;
    std::string lastBody;
    for (int i = 0; i < requests; ++i) {
        // Each request its own time stamp, so its own signature.
        CreditQuery query = Common(device, baseMs + i + 1);
        query.emplace_back("user_id", userId);
        const int kind = i % 10;
        if (kind < 4) {
            query.emplace_back("key", "w" + std::to_string(i));
            query.emplace_back("value", "v" + std::to_string(i));
            // The whole signed text is kept, stamp and signature included, so that the repeat at
            // the end of the ten is the same request byte for byte.
            lastStore = Signed(std::move(query));
            nlohmann::json body = get(CreditHttpApiPath::STORE_DATA, lastStore);
            lastBody = body.dump();
            ++out.writes;
            // Keys carry i and are used once per client, so an answer of "overwritten" means the
            // same store was applied more than once.
            if (body.value("overwritten", false)) ++out.doubleWrites;
        } else if (kind == 9 && !lastStore.empty()) {
            // A retry of the last write: the kept answer, nothing applied again.
            nlohmann::json body = get(CreditHttpApiPath::STORE_DATA, lastStore);
            // The repeat follows six other requests, so the first answer must have been kept
            // across them. For i = 29 the text sent again is that of i = 23.
            if (body.dump() != lastBody || body.value("overwritten", false)) ++out.doubleWrites;
        } else if (kind < 7) {
            // The write at the start of this ten reads back.
            query.emplace_back("key", "w" + std::to_string(i - kind));
            nlohmann::json body = get(CreditHttpApiPath::RETRIEVE_DATA, Signed(std::move(query)));
            // Requests 24, 25 and 26 all look for key w20 and expect v20, since i - kind is 20 for
            // each. An answer that is not an object was already counted as an error and is not
            // counted as a lost write as well.
            if (body.is_object() && body["data"].value("value", "") != "v" + std::to_string(i - kind)) ++out.lostWrites;
        } else {
            get(CreditHttpApiPath::GET_USER_INFO, Signed(std::move(query)));
        }
    }
}

void FiftyClientsMixedRequests(benchmark::State& state) {
    constexpr int kClients = 50;
    constexpr int kRequests = 2000;
    // 64 server threads for 50 clients, so there are more threads than open client connections.
    CreditFixture fixture(64);
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    for (auto _ : state) {
        const std::int64_t base = fixture.server().clock().now_ms();
        // The stamps run from base to base + 2000. Setting the clock to base + 1000 puts it in
        // their middle, so none is more than a second away from it at the start.
        fixture.server().clock().set_now_ms(base + kRequests / 2);
        // The vector has its full size before a thread starts, because each thread holds a
        // reference to its element and a reallocation would break it.
        std::vector<LoadClient> clients(kClients);
        std::vector<std::thread> threads;
        const auto start = std::chrono::steady_clock::now();
        for (int c = 0; c < kClients; ++c)
            threads.emplace_back(RunClient, fixture.server().port(), c, kRequests, base, std::ref(clients[c]));
        for (std::thread& t : threads) t.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int errors = 0, doubles = 0, lost = 0, writes = 0;
        for (const LoadClient& c : clients) {
            errors += c.errors;
            doubles += c.doubleWrites;
            lost += c.lostWrites;
            writes += c.writes;
        }
        // The extra one is each client's registration: 50 times 2,001 makes 100,050 requests. The
        // time also covers starting the threads and connecting.
        state.counters["requests_per_s"] = kClients * (kRequests + 1) / seconds;
        state.counters["errors"] = errors;
        state.counters["double_writes"] = doubles;
        state.counters["lost_writes"] = lost;
        state.counters["writes"] = writes;
        // A rate reached with wrong answers is worth nothing, so a single error, lost or double
        // write marks the run as failed.
        if (errors || doubles || lost) state.SkipWithError("errors, lost or double writes under load");
    }
}
// Device names and keys repeat from one iteration to the next, and a repeated key would look like
// a double write. One iteration on a new ledger keeps them new.
BENCHMARK(FiftyClientsMixedRequests)->Unit(benchmark::kSecond)->Iterations(1);


// 10,000 paid missions (50 players, a day's 200 harvests each), each a synced
// commit: the time each takes, the largest the log grew, and how much of the
// ledger a copy of credit.db alone holds while the server runs.
void TenThousandPaidMissions(benchmark::State& state) {
    constexpr int kPlayers = 50;
    constexpr int kEach = 200;
    for (auto _ : state) {
        // The fixture is made inside the loop, so each iteration starts from an empty ledger and
        // an empty log.
        CreditFixture fixture;
        if (!fixture.ok()) {
            state.SkipWithError("no credit server");
            return;
        }
        const std::filesystem::path db = fixture.folder() / "credit.db";
        // SQLite keeps its write-ahead log beside the database, under the same name with "-wal"
        // added.
        const std::filesystem::path wal = db.string() + "-wal";
        // The stamp rises by one for each request. The missions of one player are otherwise
        // identical, so without it they would all carry one signature and look like repeats of the
        // first.
        std::int64_t stamp = fixture.server().clock().now_ms();
        std::uintmax_t largestLog = 0;
        int refused = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int p = 0; p < kPlayers; ++p) {
            const std::string device = "paid-" + std::to_string(p);
            CreditQuery registration = Common(device, ++stamp);
            registration.insert(registration.end(),
                                {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
            const std::string body =
                fixture.server().Serve(CreditHttpApiPath::REGISTER_GUEST, Signed(registration)).body;
            const std::string userId = nlohmann::json::parse(body)["data"].value("id", "");
            for (int i = 0; i < kEach; ++i) {
                CreditQuery query = Common(device, ++stamp);
                query.insert(query.end(), {{"user_id", userId},
                                           {"mission_id", "shouhuo_red"},
                                           {"multiple", "1"},
                                           {"cost", "0"},
                                           {"bonus", "5"},
                                           {"channel", ""}});
                const std::string answer =
                    fixture.server().Serve(CreditHttpApiPath::MISSION_SUBMIT, Signed(std::move(query))).body;
                if (nlohmann::json::parse(answer, nullptr, false).value("code", -99) != 0) ++refused;
                std::error_code ec;
                largestLog = std::max(largestLog, std::filesystem::file_size(wal, ec));
            }
            // The clock catches up after each player. A player uses 201 stamps, so they run at
            // most 201 ms ahead of the time last set, and 10,050 ms over the whole run stay
            // unnoticed.
            fixture.server().clock().set_now_ms(stamp);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // What a copy of the file alone holds, the log left out.
        const std::filesystem::path copy = fixture.folder() / "copy.db";
        // The copy is taken while the server still runs, so commits that are in the log and not
        // yet moved into the database file are missing from it. Stopping the server first could
        // move them and hide the difference.
        std::filesystem::copy_file(db, copy, std::filesystem::copy_options::overwrite_existing);
        sqlite3* alone = nullptr;
        // Stays -1 when the copy cannot be opened or queried, which keeps that case apart from a
        // table that holds no rows.
        std::int64_t held = -1;
        if (sqlite3_open_v2(copy.c_str(), &alone, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* count = nullptr;
            if (sqlite3_prepare_v2(alone, "SELECT COUNT(*) FROM mission_records", -1, &count, nullptr) == SQLITE_OK &&
                sqlite3_step(count) == SQLITE_ROW)
                held = sqlite3_column_int64(count, 0);
            // The statement goes before its connection, because sqlite3_close refuses to close
            // while one is open. Finalizing a null statement does nothing, so a failed prepare may
            // pass through here.
            sqlite3_finalize(count);
        }
        sqlite3_close(alone);
        std::error_code ec;
        // The time includes the 50 registrations, the signing and the look at the log's size after
        // each mission: 20 seconds would show as 2,000 µs.
        state.counters["us_per_mission"] = seconds * 1e6 / (kPlayers * kEach);
        state.counters["largest_log_MB"] = static_cast<double>(largestLog) / (1024.0 * 1024.0);
        state.counters["log_MB_at_end"] = static_cast<double>(std::filesystem::file_size(wal, ec)) / (1024.0 * 1024.0);
        state.counters["db_MB"] = static_cast<double>(std::filesystem::file_size(db, ec)) / (1024.0 * 1024.0);
        state.counters["missions_in_db_alone"] = static_cast<double>(held);
        state.counters["refused"] = refused;
        if (refused) state.SkipWithError("a paid mission was refused");
    }
}
BENCHMARK(TenThousandPaidMissions)->Unit(benchmark::kSecond)->Iterations(1);

// A signed user_info over a fresh connection, 100 times, while 200 other
// connections are open: half sent a part of a request head (a byte more now
// and then), half sent nothing. Arg: 1 with the crowd, 0 without.
void RequestBesideSlowConnections(benchmark::State& state) {
    CreditFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    const int port = fixture.server().port();
    std::vector<int> crowd;
    std::atomic<bool> done{false};
    if (state.range(0) == 1) {
        for (int i = 0; i < 200; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Sockets that did not connect stay out of the crowd, so the "crowd" counter tells how
            // many connections were really open.
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) crowd.push_back(fd);
        }
    }
    // The slow half: a byte of a request head every 100 ms (the 100 requests take less than their 5 s deadline).
    std::thread trickle([&] {
        // The text ends after one header line, without the blank line that would close the head,
        // so these requests never become complete, not even when the bytes start again from the
        // front.
        const char head[] = "GET /app_login/api/v1/user_info?user_id=1 HTTP/1.1\r\nHost: x\r\n";
        std::size_t at = 0;
        while (!done.load()) {
            // Even places in the crowd get the byte and odd places stay silent. MSG_NOSIGNAL
            // matters because the server may have closed a connection, and the SIGPIPE of a plain
            // send would end the process. With no crowd the loop sends nothing.
            for (std::size_t i = 0; i < crowd.size(); i += 2)
                (void)::send(crowd[i], head + at % (sizeof head - 1), 1, MSG_NOSIGNAL);
            ++at;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::int64_t stamp = fixture.server().clock().now_ms();
    CreditQuery registration = Common("beside-crowd", ++stamp);
    registration.insert(registration.end(), {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
    httplib::Client setup("127.0.0.1", port);
    auto made = setup.Get((std::string(CreditHttpApiPath::REGISTER_GUEST) + "?" + Signed(registration)).c_str());
    const std::string userId = made ? nlohmann::json::parse(made->body, nullptr, false)["data"].value("id", "") : "";
    std::vector<double> times;
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            CreditQuery query = Common("beside-crowd", ++stamp);
            query.emplace_back("user_id", userId);
            const auto start = std::chrono::steady_clock::now();
            // A new client for each request means a new connection, which the server has to accept
            // while the crowd holds its own. The time taken covers connecting and signing.
            httplib::Client client("127.0.0.1", port);
            // A wait of up to 30 seconds for data is recorded as a slow request rather than cut
            // short and counted as failed.
            client.set_read_timeout(30, 0);
            auto reply = client.Get((std::string(CreditHttpApiPath::GET_USER_INFO) + "?" + Signed(query)).c_str());
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!reply || reply->body.find("\"code\":0") == std::string::npos) ++failed;
            // The pause lies outside the measured time. It stretches the 100 requests over at
            // least two seconds, in which the slow half gets about twenty more bytes each.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The trickle thread must be finished before the sockets are closed, or it could write to a
    // descriptor number that has since been given to something else.
    done.store(true);
    trickle.join();
    for (int fd : crowd) ::close(fd);
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    state.counters["failed"] = failed;
    state.counters["crowd"] = static_cast<double>(crowd.size());
    if (failed) state.SkipWithError("a request beside the crowd failed");
}
BENCHMARK(RequestBesideSlowConnections)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// Works on a copy, so the caller's order stays as it was. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3. No values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value below which that share of the sorted values lies.
double Percentile(std::vector<double>& values, double share) {
    // Sorts the caller's vector in place, so samples lose the order in which they were taken.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // 1,500 values and a share of 0.999 give 1498.5, cut to index 1498, with one value above it.
    // The min keeps a share of 1 on the last value.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

double LoadAverage() {
    // Reads the first figure, the load average over one minute. Where the file cannot be opened,
    // load stays 0.
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// Requests per second and each request's time (ms) of clients that send
// for a while, each on its own kept connection.
struct LoadRun {
    double perSecond = 0;
    // Holds the times of failed requests too, so its size equals the number of requests sent.
    std::vector<double> latenciesMs;
    int errors = 0;
};

// Each client sends the query its function makes for its n-th request, for the given time.
template <typename MakeTarget>
LoadRun Drive(int port, int clients, std::chrono::milliseconds length, MakeTarget target) {
    // Each thread writes to the elements at its own index, and the vectors are not resized while
    // threads run, so no lock is needed. The function passed in is shared by the threads and must
    // bear being called from several at once.
    std::vector<std::vector<double>> times(clients);
    std::vector<int> errors(clients, 0);
    std::vector<long> counts(clients, 0);
    // Holds the clients back until all threads have been created, so that the first does not run
    // alone for a while.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            while (!go.load()) std::this_thread::yield();
            // Each client counts its time from its own release. A request begun just before the
            // end is still finished, so the rate below is divided by the time really passed and
            // not by the length asked for.
            const auto end = std::chrono::steady_clock::now() + length;
            for (long n = 0; std::chrono::steady_clock::now() < end; ++n) {
                const std::string path = target(c, n);
                // The clock starts after the path is made, so signing is left out of the latency.
                // It still takes client time and so lowers the rate, alike for both servers.
                const auto start = std::chrono::steady_clock::now();
                auto reply = client.Get(path.c_str());
                times[c].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                // Looks for the text of a zero code without parsing the body, so it depends on
                // JSON written without a space after the colon.
                if (!reply || reply->status != 200 || reply->body.find("\"code\":0") == std::string::npos) ++errors[c];
                ++counts[c];
            }
        });
    }
    const auto start = std::chrono::steady_clock::now();
    go.store(true);
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    LoadRun run;
    long total = 0;
    for (int c = 0; c < clients; ++c) {
        total += counts[c];
        run.errors += errors[c];
        run.latenciesMs.insert(run.latenciesMs.end(), times[c].begin(), times[c].end());
    }
    run.perSecond = static_cast<double>(total) / seconds;
    return run;
}

// Commits per second of one connection, one row per commit, with the ledger's settings (WAL, synced at each commit).
double BareSyncedCommits(const std::filesystem::path& file, std::chrono::milliseconds length) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return 0;
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS t (k TEXT "
                 "PRIMARY KEY, v TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (k, v) VALUES (?, 'v')", -1, &insert, nullptr);
    long n = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + length;
    while (std::chrono::steady_clock::now() < end) {
        // No transaction is opened, so each insert commits by itself. The number keeps keys new,
        // so in a new file nothing is replaced.
        const std::string key = "k" + std::to_string(n++);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key, whose string ends with this
        // turn of the loop. The reset below is needed before the next bind.
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return static_cast<double>(n) / seconds;
}

// Durable writes (store_data, each a new key, each synced before its answer)
// from Arg clients on kept connections, against a bare cpp-httplib handler
// with a thread per client under the same clients, and against bare synced
// commits of one connection: the three in turn, five rounds, medians.
void DurableWritesBesideBaselines(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    constexpr int kRounds = 5;
    // Three measurements of 1.5 seconds in five rounds take about 22.5 seconds for each client
    // count.
    constexpr auto kLength = std::chrono::milliseconds(1500);
    CreditFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    servers::CreditServer& server = fixture.server();
    // The commit counter is read through the SQLite store's own type. A store of another type
    // would make this cast throw std::bad_cast.
    auto& store = dynamic_cast<servers::SqliteCreditStore&>(server.store());

    httplib::Server bare;
    // A kept connection occupies a thread of the pool, so there must be as many as clients: 64
    // clients get 64 threads, while 1 client gets the floor of 8. The server takes ownership of
    // the pool.
    bare.new_task_queue = [clients] { return new httplib::ThreadPool(static_cast<std::size_t>(std::max(8, clients))); };
    bare.Get("/app_login/api/v1/store_data", [](const httplib::Request&, httplib::Response& response) {
        // The text has the same form as a successful store, including the "code":0 that Drive
        // looks for, so both servers are judged by one check.
        response.set_content("{\"code\":0,\"msg\":\"ok\",\"overwritten\":false}", "application/json");
    });
    bare.set_tcp_nodelay(true);
    const int barePort = bare.bind_to_any_port("127.0.0.1");
    std::thread bareThread([&] { bare.listen_after_bind(); });
    while (!bare.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const std::int64_t base = server.clock().now_ms();
    std::vector<std::string> users(clients);
    for (int c = 0; c < clients; ++c) {
        CreditQuery registration = Common("durable-" + std::to_string(c), base);
        registration.insert(registration.end(),
                            {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
        const std::string body = server.Serve(CreditHttpApiPath::REGISTER_GUEST, Signed(registration)).body;
        users[c] = nlohmann::json::parse(body)["data"].value("id", "");
    }
    // Declared outside the loop because the lambda below reads it by reference. It changes between
    // runs of Drive, when no client thread is alive.
    int round = 0;
    auto write = [&](int c, long n) {
        // The stamp stays within a second of base and repeats after 1,000 requests. The key holds
        // the round and the whole n, so request 1,000 of round 2 stores "r2-1000" and is still a
        // new write.
        CreditQuery query = Common("durable-" + std::to_string(c), base + n % 1000);
        query.insert(query.end(), {{"user_id", users[c]},
                                   {"key", "r" + std::to_string(round) + "-" + std::to_string(n)},
                                   {"value", "v"}});
        return std::string(CreditHttpApiPath::STORE_DATA) + "?" + Signed(std::move(query));
    };

    std::vector<double> serverRate, bareRate, commitRate, toBare, toCommits, p999, bareP999, p50, perCommit;
    int errors = 0;
    const double loadBefore = LoadAverage();
    for (auto _ : state) {
        for (round = 0; round < kRounds; ++round) {
            // The three measurements run next to each other in every round, so a change in the
            // machine's load touches them alike, and the ratios are taken within a round before
            // the median. The bare handler stores nothing, so the server later meets the same keys
            // as new.
            const LoadRun plain = Drive(barePort, clients, kLength, write);
            const double commits = BareSyncedCommits(fixture.folder() / ("bare-" + std::to_string(round) + ".db"), kLength);
            // The counter is read just before and just after the served run, so the registrations
            // and earlier rounds do not enter the difference.
            const std::uint64_t commitsBefore = store.commits();
            LoadRun served = Drive(server.port(), clients, kLength, write);
            const double madeCommits = static_cast<double>(store.commits() - commitsBefore);
            errors += served.errors + plain.errors;
            serverRate.push_back(served.perSecond);
            bareRate.push_back(plain.perSecond);
            commitRate.push_back(commits);
            toBare.push_back(served.perSecond / plain.perSecond);
            toCommits.push_back(served.perSecond / commits);
            p50.push_back(Percentile(served.latenciesMs, 0.5));
            p999.push_back(Percentile(served.latenciesMs, 0.999));
            // plain is const and Percentile sorts what it is given, hence the copy.
            std::vector<double> plainTimes = plain.latenciesMs;
            bareP999.push_back(Percentile(plainTimes, 0.999));
            // Shows how far writes shared a commit: 3,000 writes in 500 commits give 6. A round
            // without commits is left out rather than divided by zero.
            if (madeCommits > 0) perCommit.push_back(static_cast<double>(served.latenciesMs.size()) / madeCommits);
        }
    }
    bare.stop();
    bareThread.join();
    state.counters["writes_per_s"] = Median(serverRate);
    state.counters["bare_http_per_s"] = Median(bareRate);
    state.counters["bare_commits_per_s"] = Median(commitRate);
    state.counters["x_bare_http"] = Median(toBare);
    state.counters["x_bare_commits"] = Median(toCommits);
    state.counters["p50_ms"] = Median(p50);
    state.counters["p999_ms"] = Median(p999);
    state.counters["bare_p999_ms"] = Median(bareP999);
    state.counters["writes_per_commit"] = Median(perCommit);
    state.counters["load"] = (loadBefore + LoadAverage()) / 2;
    state.counters["errors"] = errors;
    if (errors) state.SkipWithError("a write failed");
}
BENCHMARK(DurableWritesBesideBaselines)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kSecond)->Iterations(1);

// The first page of a player's mission records and its total, at a million
// records, served in-process; beside it, user_info of the same player.
void LedgerPageAtAMillionRecords(benchmark::State& state) {
    constexpr int kRecords = 1000000;
    CreditFixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("no credit server");
        return;
    }
    servers::CreditServer& server = fixture.server();
    const std::int64_t now = server.clock().now_ms();
    CreditQuery registration = Common("ledger-device", now);
    registration.insert(registration.end(), {{"installed_ts", "1767225600000"}, {"initial_coin", "0"}, {"is_risky", "0"}});
    const std::string body = server.Serve(CreditHttpApiPath::REGISTER_GUEST, Signed(registration)).body;
    const std::string userId = nlohmann::json::parse(body)["data"].value("id", "");
    {
        // The rows go straight to the store in one unit of work, so the filling costs one commit
        // rather than a million signed requests. The inner block lets the unit of work go before
        // the pages are served.
        auto work = server.store().Begin();
        servers::MissionRecordRow r;
        r.user_id = std::stoll(userId);
        r.bonus_type = "coin";
        r.bonus = 5;
        r.cost_type = "coin";
        // A record a minute, back from now: about two years.
        for (int i = 0; i < kRecords; ++i) {
            r.mission_id = i % 3 ? "shouhuo_red" : "video_coin";
            // The first row lies 1,000,000 minutes back and the last one minute back, so rows are
            // added from oldest to newest, with times that never repeat.
            r.executed_ms = now - static_cast<std::int64_t>(kRecords - i) * 60000;
            work->AddMissionRecord(r);
        }
        work->Commit();
    }
    std::int64_t n = 0;
    std::vector<double> pages, infos;
    int wrong = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            CreditQuery page = Common("ledger-device", now + ++n);
            // The check below expects the full million, so "days" of 0 has to mean no limit by
            // age.
            page.insert(page.end(), {{"user_id", userId}, {"days", "0"}, {"page_size", "20"}, {"page_index", "1"}});
            auto start = std::chrono::steady_clock::now();
            const servers::ServedAnswer answer = server.Serve(CreditHttpApiPath::MISSION_QUERY, Signed(std::move(page)));
            pages.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            const nlohmann::json json = nlohmann::json::parse(answer.body, nullptr, false);
            // The total must count the whole ledger while the page holds 20 rows, so an answer
            // that is quick because it counts less is caught here.
            if (!json.is_object() || json["data"].value("total", 0) != kRecords || json["data"]["records"].size() != 20)
                ++wrong;
            // Taken in turn with the page, so both medians come from the same stretch of time. The
            // stamp rises for each request, so neither is a repeat.
            CreditQuery info = Common("ledger-device", now + ++n);
            info.emplace_back("user_id", userId);
            start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(server.Serve(CreditHttpApiPath::GET_USER_INFO, Signed(std::move(info))));
            infos.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["page_ms"] = Median(pages);
    state.counters["user_info_ms"] = Median(infos);
    // The page's cost as a multiple of a plain read on the same machine, which compares between
    // machines better than milliseconds do.
    state.counters["x_user_info"] = Median(pages) / Median(infos);
    state.counters["load"] = LoadAverage();
    state.counters["wrong"] = wrong;
    if (wrong) state.SkipWithError("a page without its records or total");
}
BENCHMARK(LedgerPageAtAMillionRecords)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv); }
