/*
 * Serves the credit and key-value HTTP endpoints on the local machine. Open() loads everything and
 * fills the endpoint table, and Listen() puts the HTTP front before it. Each request then goes
 * through Reply() to Serve(), which picks the key-value service, a planted fault, an unsigned
 * handler or the signed path in Answer(). Signed work runs inside one store unit, and a write's
 * answer is kept with its changes so that a repeated query gets the same answer. Stop() wakes
 * waiting requests before it closes the front, then saves the list of seen queries.
 */
#include "servers/credit/CreditServer.h"

#include <chrono>

#include "engine/net/Gzip.h"
#include "engine/platform/AtomicFile.h"
#include "framework/core/log/Log.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/account/AccountEndpoints.h"
#include "servers/credit/coupon/CouponEndpoints.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/invitation/InvitationEndpoints.h"
#include "servers/credit/ladder/LadderEndpoints.h"
#include "servers/credit/mission/MissionEndpoints.h"
#include "servers/credit/prize/PrizeEndpoints.h"
#include "servers/credit/ranking/RankingEndpoints.h"
#include "servers/credit/store/SqliteCreditStore.h"
#include "servers/credit/tong/TongEndpoints.h"
#include "servers/credit/withdraw/WithdrawEndpoints.h"

namespace servers {
namespace {

using Morvik::CreditResponseDataCode;
using Morvik::ToInt;

// The loopback address: the server is reachable only from the machine it runs on, and url() names
// the same host.
constexpr const char* kHost = "127.0.0.1";

ServedAnswer Json(std::string body) {
    ServedAnswer answer;
    answer.body = std::move(body);
    return answer;
}

}  // namespace

// Opens without listening. The server object is made only after the seed, the key-value data and
// the store have all loaded, so a failure there leaves nothing to undo and returns null.
std::unique_ptr<CreditServer> CreditServer::Open(const CreditServerOptions& options, std::string& error) {
    if (options.signKey.empty()) {
        error = "the credit server has no signing key";
        return nullptr;
    }
    std::optional<ServerSeed> seed = ServerSeed::Load(options.seedFile, error);
    if (!seed) return nullptr;
    std::optional<KvService> kv = KvService::Load(options.kvFile, error);
    if (!kv) return nullptr;
    std::unique_ptr<SqliteCreditStore> store = SqliteCreditStore::Open(options.database, error, options.ledger);
    if (!store) return nullptr;
    std::unique_ptr<CreditServer> server(new CreditServer());
    server->m_Seed = std::move(*seed);
    // The option replaces whatever the seed file gave for this value.
    server->m_Seed.initialCoinMax = options.initialCoinMax;
    server->m_Kv = *kv;
    server->m_SignKey = options.signKey;
    server->m_Store = std::move(store);
    RegisterAccountEndpoints(server->m_Table);
    RegisterMissionEndpoints(server->m_Table);
    RegisterTongEndpoints(server->m_Table);
    RegisterInvitationEndpoints(server->m_Table);
    RegisterLadderEndpoints(server->m_Table);
    RegisterCouponEndpoints(server->m_Table);
    RegisterPrizeEndpoints(server->m_Table);
    RegisterRankingEndpoints(server->m_Table);
    RegisterWithdrawEndpoints(server->m_Table);
    // Comes after all the Register calls, so that it works on the full table.
    server->m_Table.MarkReplayTargets();
    // The queries the last run took, when it stopped in order; read once.
    server->m_SeenFile = options.database.string() + ".seen";
    if (std::optional<std::string> saved = engine::AtomicFile::read(server->m_SeenFile)) {
        if (!server->m_Seen.Restore(*saved)) Morvik::Log::w("credit server: " + server->m_SeenFile.string() + " is not a list of queries");
        std::error_code ec;
        // Removed even when it could not be restored, so a run that ends without Stop() leaves no
        // outdated list behind. The error code keeps a failed removal from throwing.
        std::filesystem::remove(server->m_SeenFile, ec);
    }
    return server;
}

std::unique_ptr<CreditServer> CreditServer::Start(const CreditServerOptions& options, std::string& error) {
    std::unique_ptr<CreditServer> server = Open(options, error);
    HttpLimits limits = options.http;
    limits.workers = options.threads;
    // When listening fails, the server is destroyed on return and its destructor calls Stop(),
    // which writes back the list that Open() had read and removed.
    if (!server || !server->Listen(options.port, limits, error)) return nullptr;
    return server;
}

CreditServer::~CreditServer() { Stop(); }

std::string CreditServer::url() const { return std::string("http://") + kHost + ":" + std::to_string(m_Port); }

bool CreditServer::Listen(int port, const HttpLimits& limits, std::string& error) {
    // The handler holds a plain pointer to this server, so the front must be stopped before the
    // server's members go; the destructor sees to that through Stop().
    m_Http = std::make_unique<HttpFront>([this](const HttpRequest& request) { return Reply(request); }, limits);
    if (!m_Http->Listen(kHost, port, error)) {
        m_Http.reset();
        return false;
    }
    // Read back from the front rather than copied from the argument, so url() names the port
    // really in use.
    m_Port = m_Http->port();
    return true;
}

HttpReply CreditServer::Reply(const HttpRequest& request) {
    // "/a/b?x=1" splits into "/a/b" and "x=1". Without a question mark the whole target is the
    // path and the query is empty.
    const std::size_t mark = request.target.find('?');
    const std::string path = request.target.substr(0, mark);
    // A view into the request's own target, valid as long as the request is.
    const std::string_view query =
        mark == std::string::npos ? std::string_view() : std::string_view(request.target).substr(mark + 1);
    ServedAnswer answer = Serve(path, query);
    HttpReply reply;
    reply.status = answer.status;
    reply.contentType = answer.contentType;
    reply.cutBeforeBody = answer.closeConnection;
    if (!answer.closeConnection) reply.body = std::move(answer.body);
    if (!answer.contentEncoding.empty()) reply.headers.emplace_back("Content-Encoding", answer.contentEncoding);
    return reply;
}

// May be called more than once, as the destructor calls it again after an explicit stop.
void CreditServer::Stop() {
    {
        // Set under the mutex, or a thread in Delay() that has just tested the flag could go to
        // sleep and miss the wake-up.
        std::lock_guard lock(m_StopMutex);
        m_Stopping = true;
    }
    m_StopWake.notify_all();
    // Held requests are let go, like the delayed ones above, before the front is stopped, so that
    // none of them keeps a worker waiting.
    m_Faults.ReleaseAll();
    if (m_Http) m_Http->Stop();
    // Written after the front has stopped, so the last requests are in the list. Clearing the name
    // makes a second call skip the write.
    if (!m_SeenFile.empty()) {
        if (engine::FileWriteResult written = engine::AtomicFile::write(m_SeenFile, m_Seen.Saved()); !written)
            Morvik::Log::w("credit server: the queries taken cannot be kept for the next start: " + written.error);
        m_SeenFile.clear();
    }
}

void CreditServer::Delay(double seconds) {
    std::unique_lock lock(m_StopMutex);
    // The flag is tested before the wait too, so a delay asked for during a stop returns at once.
    m_StopWake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_Stopping; });
}

ServedAnswer CreditServer::Serve(const std::string& path, std::string_view query) {
    // Key-value paths are not in the endpoint table, so they branch off before the lookup that
    // would answer 404.
    if (KvService::Handles(path)) return ServeKv(path);
    ReceivedRequest received;
    received.path = path;
    const Endpoint* endpoint = m_Table.Find(path);
    if (!endpoint) {
        received.status = 404;
        received.code = ToInt(CreditResponseDataCode::CODE_ERR);
        m_Requests.Add(received);
        ServedAnswer answer = Json(CreditAnswer::Error(received.code, m_Seed.Text("not_found")).Body(m_Seed));
        answer.status = 404;
        return answer;
    }
    CreditRequest request;
    request.path = path;
    std::optional<QueryPairs> pairs = DecodeQuery(query);
    // A query that cannot be decoded leaves the pairs empty. Signed endpoints refuse it further
    // down, while unsigned ones still run, with no pairs.
    if (pairs) request.pairs = *pairs;
    received.pairs = request.pairs;

    bool failCommit = false;
    // Delay, Hold and FailCommit change how the real answer comes about and go on below. The other
    // kinds replace the answer, and the endpoint's handler does not run.
    if (std::optional<Fault> fault = m_Faults.Take(path)) {
        ServedAnswer answer;
        switch (fault->kind) {
            case FaultKind::Delay: Delay(fault->delaySeconds); break;
            case FaultKind::FailCommit: failCommit = true; break;
            case FaultKind::Hold: m_Faults.WaitUntilReleased(path); break;
            case FaultKind::Status:
                answer = Json("");
                answer.status = fault->status;
                answer.contentType = "text/plain";
                break;
            case FaultKind::CloseConnection:
                answer.closeConnection = true;
                // Zero in the record stands for a request that got no HTTP status at all.
                received.status = 0;
                break;
            case FaultKind::NotJson:
                answer = Json("not json");
                answer.contentType = "text/plain";
                break;
            case FaultKind::Null: answer = Json("null"); break;
            case FaultKind::Code: answer = Json(CreditAnswer::Error(fault->code).Body(m_Seed)); break;
            case FaultKind::NoData: answer = Json(CreditAnswer::Ok().Body(m_Seed)); break;
            case FaultKind::Body: answer = Json(fault->body); break;
        }
        if (fault->kind != FaultKind::Delay && fault->kind != FaultKind::Hold && fault->kind != FaultKind::FailCommit) {
            if (fault->kind != FaultKind::CloseConnection) received.status = answer.status;
            // A Status fault of 503 is recorded as status 503 with code 0; a Code fault of 7 is
            // recorded with code 7 and the usual status.
            received.code = fault->kind == FaultKind::Code ? fault->code : 0;
            m_Requests.Add(std::move(received));
            return answer;
        }
    }

    ServedAnswer answer;
    if (!endpoint->isSigned) {
        // Unsigned handlers get no store work, the pointer is null, so such an endpoint must do
        // without the store.
        EndpointContext context{request, nullptr, m_Seed, m_Clock.now_ms()};
        answer = Json(endpoint->handler(context).Body(m_Seed));
        answer.contentType = "text/plain";
    } else if (!pairs) {
        received.code = ToInt(CreditResponseDataCode::CODE_ERR_PARAM);
        answer = Json(CreditAnswer::Error(received.code).Body(m_Seed));
    } else {
        answer = Answer(*endpoint, request, received, failCommit);
    }
    // Answer() fills in the code and the replay mark; the status is added here, and the record is
    // stored once the answer is known.
    received.status = answer.status;
    m_Requests.Add(std::move(received));
    return answer;
}

ServedAnswer CreditServer::ServeKv(const std::string& path) {
    ReceivedRequest received;
    received.path = path;
    ServedAnswer answer;
    std::optional<Fault> fault = m_Faults.Take(path);
    if (fault && fault->kind == FaultKind::Delay) {
        Delay(fault->delaySeconds);
        // With the delay served, the fault is dropped and the normal answer follows.
        fault.reset();
    }
    if (fault) {
        switch (fault->kind) {
            case FaultKind::Delay:
            case FaultKind::FailCommit: break;
            case FaultKind::Status:
                answer.status = fault->status;
                answer.contentType = "text/plain";
                break;
            case FaultKind::CloseConnection: answer.closeConnection = true; break;
            case FaultKind::NotJson:
                answer.body = "not json";
                answer.contentType = "text/plain";
                break;
            case FaultKind::Null: answer.body = "null"; break;
            case FaultKind::Code:
                // Key-value answers have their own shape: a code of 7 becomes success false with
                // the message "code 7".
                answer.body = nlohmann::json{{"success", false}, {"msg", "code " + std::to_string(fault->code)}}.dump();
                break;
            case FaultKind::NoData: answer.body = nlohmann::json{{"success", true}, {"msg", "ok"}}.dump(); break;
        }
        received.code = fault->kind == FaultKind::Code ? fault->code : 0;
    } else {
        answer.body = m_Kv.Answer(path);
    }
    received.status = answer.closeConnection ? 0 : answer.status;
    m_Requests.Add(std::move(received));
    const KvEncoding encoding = m_Kv.encoding();
    // Only a complete answer with status 200 is labelled as gzip; error statuses and cut
    // connections stay as they are.
    if (encoding != KvEncoding::Plain && answer.status == 200 && !answer.closeConnection) {
        answer.contentEncoding = "gzip";
        // An encoding that is neither Plain nor Gzip gets the header but keeps its unpacked body,
        // so the label and the bytes disagree.
        if (encoding == KvEncoding::Gzip) {
            const std::vector<std::uint8_t> packed = engine::gzip_compress(answer.body);
            answer.body.assign(packed.begin(), packed.end());
        }
    }
    return answer;
}

ServedAnswer CreditServer::Answer(const Endpoint& endpoint, CreditRequest& request, ReceivedRequest& received,
                                  bool failCommit) {
    // One reading of the clock serves the frame check, the seen list, the handler and the kept
    // answer, so they cannot disagree about the time.
    const std::int64_t now = m_Clock.now_ms();
    int code = CheckFrame(request, m_SignKey, now);
    // Only a query that passed the frame check is noted. It is noted for every signed endpoint,
    // also those that do not refuse, so its use on another path can be recognised later.
    if (code == 0) {
        // The signature does not cover the path: a query overheard on one path could be sent to another.
        const SeenSignatures::Seen seen =
            m_Seen.Note(request.Get(Morvik::CreditHttpPortData::Common_Params::sign), request.path,
                        request.timestampMs, now);
        if (endpoint.refusesOtherPathsQueries &&
            (seen == SeenSignatures::Seen::OtherPath || seen == SeenSignatures::Seen::TooOld))
            code = ToInt(CreditResponseDataCode::CODE_ERR_SIGN);
    }
    // The first failure wins: the keys are looked at only when the frame and the path check have
    // passed, and no store work has begun yet.
    if (code == 0) code = CheckKeys(request, endpoint.keys);
    if (code != 0) {
        received.code = code;
        return Json(CreditAnswer::Error(code).Body(m_Seed));
    }
    // So the kept answer is found by the path and the signature together.
    const std::string sign = request.path + "?" + request.Get(Morvik::CreditHttpPortData::Common_Params::sign);
    // Reads run beside the writes; a write's commit may share one sync with the writes beside it.
    auto serve = [&](WorkMode mode) -> ServedAnswer {
        // The work belongs to this one call, so a second attempt starts with a fresh unit.
        std::unique_ptr<CreditStoreWork> work = m_Store->Begin(mode);
        // Checked before the search for a kept answer, so a refused request cannot get one either.
        if (std::optional<CreditAnswer> refusal = RefuseOthersAccount(endpoint, request, *work, m_Seed)) {
            work->Commit();
            received.code = refusal->code;
            return Json(refusal->Body(m_Seed));
        }
        if (!endpoint.writes) {
            EndpointContext context{request, work.get(), m_Seed, now};
            const CreditAnswer answer = endpoint.handler(context);
            work->Commit();
            received.code = answer.code;
            return Json(answer.Body(m_Seed));
        }
        // A client that lost the reply and sends the same query again gets the stored body, and
        // the handler does not run a second time. A reward of 10 is thus booked once, not as 20.
        if (std::optional<std::string> kept = work->FindAnswer(sign)) {
            work->Commit();
            received.replayed = true;
            received.code = nlohmann::json::parse(*kept, nullptr, false).value("code", 0);
            return Json(std::move(*kept));
        }
        EndpointContext context{request, work.get(), m_Seed, now};
        const CreditAnswer answer = endpoint.handler(context);
        std::string body = answer.Body(m_Seed);
        // Saved in the same unit as the handler's changes, so both are kept or neither is. Answers
        // with an error code are saved as well, and a repeat gets the same error.
        work->SaveAnswer(sign, request.path, body, now);
        // Reached only by a write that ran its handler; on reads and repeated queries the planted
        // failure has no effect.
        if (failCommit) PlantCommitFailure(*work);
        work->Commit();
        received.code = answer.code;
        return Json(std::move(body));
    };
    try {
        try {
            return serve(endpoint.writes ? WorkMode::Write : WorkMode::Read);
        } catch (const StoreGroupFailed&) {
            // Nothing of it was kept: alone, it gets its own outcome, not its neighbours'.
            received.replayed = false;
            // The handler runs a second time here, so its lasting effects must all go through the
            // store work. A planted failure is planted again, and whatever this attempt throws
            // goes to the outer catch.
            return serve(WorkMode::WriteAlone);
        }
    } catch (const std::exception& e) {
        // The store's own words: they name tables and constraints, never a value.
        Morvik::Log::e("credit server " + request.path + ": " + e.what());
        // The client learns of the failure from the code in the body; the HTTP status is not
        // changed.
        received.code = ToInt(CreditResponseDataCode::CODE_ERR_SERVER);
        return Json(CreditAnswer::Error(received.code).Body(m_Seed));
    }
}

void CreditServer::PlantCommitFailure(CreditStoreWork& work) {
    // A foreign key checked only at the commit: the unit itself passes, the commit that holds it fails.
    work.Run("PRAGMA defer_foreign_keys = ON", {});
    // The row points to user -1. The failure depends on no such user existing.
    work.Run("INSERT INTO user_data (user_id, key, value) VALUES (?, 'planted', '')", {std::int64_t{-1}});
}

}  // namespace servers
