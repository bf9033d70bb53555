#pragma once
// The base of every remote key/value handler: one key, its parsed state with
// built-in defaults, and one fetch that follows the shared acceptance rule.
//
// An answer is taken only with status 200, no transport error, a body that
// reads as the service's record and "success" true; then the handler's
// OnAccepted reads "data.v". A failure is logged and never shown; the state
// from before stays. Main thread only: answers arrive through the web
// client's per-frame poll.
#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "framework/core/remote/RemoteConfResponse.h"

namespace Morvik {

class CreditRCHandler : public std::enable_shared_from_this<CreditRCHandler> {
public:
    virtual ~CreditRCHandler() = default;
    CreditRCHandler(const CreditRCHandler&) = delete;
    CreditRCHandler& operator=(const CreditRCHandler&) = delete;

    // The base does nothing; a handler starts its fetch for the channel.
    virtual void Init(const std::string& channelId);
    // The handler's class name, for its failure line.
    virtual std::string ClassName() const = 0;

    const std::string& key() const { return m_Key; }
    // Whether a fetch is on its way.
    bool fetching() const { return m_Fetching; }

    // One answer (or a rejected request: no reply), through the acceptance rule.
    void HandleReply(const engine::WebResponse& reply);

protected:
    explicit CreditRCHandler(std::string key) : m_Key(std::move(key)) {}

    // Sends the GET of this handler's key on the channel.
    void FetchParams(const std::string& channelId);
    // An accepted answer: none when its value was taken (or left alone as
    // the handler's rule says), else why it could not be read.
    virtual std::optional<std::string> OnAccepted(const RemoteConfResponse& answer) = 0;

    std::string m_Key;

private:
    bool m_Fetching = false;
};

}  // namespace Morvik
