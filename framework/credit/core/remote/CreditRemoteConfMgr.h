#pragma once
// The remote key/value client: builds each handler's GET, registers the
// handlers of the credit start and keeps them for the process.
//
// Every key is one GET of base + "/v1/kv/" + app + "/" + channel + "/" + key
// with the header "Content-Encoding: gzip", 15 s time-out and 3 retries 5 s
// apart. Nothing of it is saved: each start begins from the handlers'
// defaults until their answers arrive, in any order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/remote/CreditRCHandler.h"
#include "framework/credit/core/remote/CreditRCHandlers.h"

namespace Morvik {

// Not used by anything; kept with the protocol.
enum class CreditRemoteConfType { Common = 0, Withdraw = 1 };

class CreditRemoteConfMgr : public TSingleton<CreditRemoteConfMgr> {
public:
    void OnSingletonInit() override {}

    // Once per process, at the credit start: the header, then the handlers on
    // channel "all" in their order. A second call is logged and ignored.
    void Init();

    // Appends the handler, calls its Init with the channel and gives it back.
    template <typename T>
    std::shared_ptr<T> RegisterHandler(const std::string& cId, std::shared_ptr<T> handler) {
        if (!handler) return handler;
        m_LstHandlers.push_back(handler);
        handler->Init(cId);
        return handler;
    }

    // The GET of a key on a channel; none when there is no service address
    // (an info line) or a segment is refused (an error line).
    std::optional<engine::WebRequest> GetRequestHelper_Get(const std::string& key, const std::string& channelId) const;

    const std::map<std::string, std::string>& headers() const { return m_Headers; }
    const std::vector<std::shared_ptr<CreditRCHandler>>& handlers() const { return m_LstHandlers; }

    std::shared_ptr<CreditRCInvitationHandler> invitationHandler;
    std::shared_ptr<CreditRCHandler> serverCoinStepHandler;
    std::shared_ptr<CreditRCHandler> ShowInterPictureHandler;
    std::shared_ptr<CreditRCHandler> adsInterHandler;
    std::shared_ptr<CreditRCTongHandler> tongHandler;
    std::shared_ptr<CreditRCHandler> iOSRcHandler;

private:
    std::map<std::string, std::string> m_Headers;
    std::vector<std::shared_ptr<CreditRCHandler>> m_LstHandlers;
    bool m_Inited = false;
    mutable bool m_SaidNoService = false;  // the missing service is logged once
};

}  // namespace Morvik
