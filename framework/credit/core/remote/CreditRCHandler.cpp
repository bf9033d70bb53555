/*
 * Carries one key from request to accepted value. FetchParams lets CreditRemoteConfMgr build the
 * GET and hands it to the web client; the reply comes back through HandleReply, which filters it
 * and passes what is left to the subclass's OnAccepted.
 */
#include "framework/credit/core/remote/CreditRCHandler.h"

#include "engine/net/WebClient.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"

namespace Morvik {

void CreditRCHandler::Init(const std::string& /*channelId*/) {}

void CreditRCHandler::FetchParams(const std::string& channelId) {
    std::optional<engine::WebRequest> request = CreditRemoteConfMgr::S()->GetRequestHelper_Get(m_Key, channelId);
    if (!request) return;  // logged by the request's builder
    if (!engine::Runtime::current()) {
        Log::e(ClassName() + " remote conf :no runtime to send the request");
        return;
    }
    m_Fetching = true;
    // The callback holds only a weak pointer, so a handler destroyed before its reply is skipped.
    // A shared_ptr must own the handler, or this pointer is empty and no reply is delivered.
    std::weak_ptr<CreditRCHandler> self = weak_from_this();
    engine::WebClient::get().send(std::move(*request), [self](const engine::WebResponse& reply) {
        if (std::shared_ptr<CreditRCHandler> handler = self.lock()) handler->HandleReply(reply);
    });
}

void CreditRCHandler::HandleReply(const engine::WebResponse& reply) {
    // Cleared before the checks, so each early return leaves the handler free to fetch again.
    m_Fetching = false;
    if (!reply.has_reply()) {
        // Rejected after the request's own retries.
        Log::e(reply.error);
        Log::e(ClassName() + " remote conf :" + reply.error);
        return;
    }
    if (reply.status != 200 || !reply.error.empty()) {
        Log::e("{0} >>> {1}", reply.status, reply.error);
        return;
    }
    std::optional<RemoteConfResponse> answer = RemoteConfResponse::FromJson(reply.text());
    if (!answer || !answer->success()) return;
    if (std::optional<std::string> failure = OnAccepted(*answer)) Log::e(ClassName() + " remote conf :" + *failure);
}

}  // namespace Morvik
