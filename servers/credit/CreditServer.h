#pragma once
// The credit server the game plays against: HTTP on 127.0.0.1 only, one
// endpoint table, the store in SQLite.
//
// A request passes the frame (decode, common keys, signature, time stamp),
// then its endpoint's keys; a write that another endpoint's query could be
// replayed on refuses a signature already taken on another path (-3). Then,
// in one unit of work, a request naming an account that its device does not
// hold is refused (-611, kCodeNotTheDevicesAccount), a write whose signature
// was seen before on its path is answered with the answer kept for it (a
// client retrying a lost answer must not be paid twice), and any other is
// served by its handler, a write's answer kept with its changes. A write is
// answered once its commit is on the disk; when the commit it shared with
// other writes fails, it is served again alone. Answers are HTTP 200 with the
// result code in the body; an unknown path is 404.
//
// For tests: the clock can be set, a fault chosen per path, and the requests
// received read back. No log line holds a query or a value from one.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "servers/credit/frame/EndpointTable.h"
#include "servers/credit/frame/FaultModes.h"
#include "servers/credit/frame/RequestLog.h"
#include "servers/credit/frame/SeenSignatures.h"
#include "servers/credit/frame/ServerClock.h"
#include "servers/credit/frame/ServerSeed.h"
#include "servers/credit/http/HttpFront.h"
#include "servers/credit/kv/KvService.h"
#include "servers/credit/store/CreditStore.h"
#include "servers/credit/store/SqliteCreditStore.h"

namespace servers {

struct CreditServerOptions {
    std::filesystem::path database;  // the SQLite file
    std::string signKey;             // a secret: never logged
    std::filesystem::path seedFile = ServerSeed::DefaultFile();
    std::filesystem::path kvFile = KvService::DefaultFile();  // the key/value service's fixture
    int port = 0;                                             // 0: a free one
    // Serving threads. A write waits on its thread for the sync it shares, so
    // these bound how many writes one sync can take.
    int threads = 64;
    HttpLimits http;  // deadlines and bounds of the connections (its workers are threads)
    LedgerOpening ledger;  // a new ledger on purpose; what the caller knows of an earlier one
    // The most starting balance a new account may carry in (hundredths of a
    // yuan); none: what the registration names, as for the game's own server.
    std::optional<std::int64_t> initialCoinMax;
};

// How the server answers one request.
struct ServedAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool closeConnection = false;  // end the connection before the body
    std::string contentEncoding;   // sent as Content-Encoding when not empty
};

class CreditServer {
public:
    // A running server, or none with one line in error saying why.
    static std::unique_ptr<CreditServer> Start(const CreditServerOptions& options, std::string& error);
    // The frame, the table and the store without the HTTP side (no port).
    static std::unique_ptr<CreditServer> Open(const CreditServerOptions& options, std::string& error);
    ~CreditServer();
    CreditServer(const CreditServer&) = delete;
    CreditServer& operator=(const CreditServer&) = delete;

    // Stops serving; a delayed answer stops waiting.
    void Stop();

    int port() const { return m_Port; }
    // "http://127.0.0.1:<port>"
    std::string url() const;

    // Answers one GET of path with the raw query (still escaped).
    ServedAnswer Serve(const std::string& path, std::string_view query);

    ServerClock& clock() { return m_Clock; }
    FaultModes& faults() { return m_Faults; }
    RequestLog& requests() { return m_Requests; }
    CreditStore& store() { return *m_Store; }
    KvService& kv() { return m_Kv; }
    const EndpointTable& endpoints() const { return m_Table; }

private:
    CreditServer() = default;
    bool Listen(int port, const HttpLimits& limits, std::string& error);
    HttpReply Reply(const HttpRequest& request);
    ServedAnswer Answer(const Endpoint& endpoint, CreditRequest& request, ReceivedRequest& received,
                        bool failCommit);
    // For the FailCommit fault: a change that lets the unit pass and fails the commit that holds it.
    static void PlantCommitFailure(CreditStoreWork& work);
    ServedAnswer ServeKv(const std::string& path);
    // Sleeps for the delay, or until Stop.
    void Delay(double seconds);

    EndpointTable m_Table;
    ServerSeed m_Seed;
    KvService m_Kv;
    std::string m_SignKey;
    std::unique_ptr<CreditStore> m_Store;
    ServerClock m_Clock;
    FaultModes m_Faults;
    RequestLog m_Requests;
    SeenSignatures m_Seen{kTimestampWindowMs};
    std::filesystem::path m_SeenFile;  // where Stop keeps m_Seen for the next start

    std::unique_ptr<HttpFront> m_Http;
    int m_Port = 0;
    std::mutex m_StopMutex;
    std::condition_variable m_StopWake;
    bool m_Stopping = false;
};

}  // namespace servers
