/*
 * Starts the credit layer's key/value handlers and builds the requests they send. Init registers
 * them one by one, and a handler's own Init may call straight back into GetRequestHelper_Get for
 * its GET, so the shared headers must be ready before the first registration.
 */
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/ports/GameRCHandlers.h"

namespace Morvik {
namespace {
constexpr const char* kStartChannel = "all";
}  // namespace

void CreditRemoteConfMgr::Init() {
    if (m_Inited) {
        Log::w("CreditRemoteConfMgr: already started");
        return;
    }
    m_Inited = true;
    // Set ahead of the handlers, because the invitation handler below already builds its request
    // with these headers while it is being registered.
    m_Headers["Content-Encoding"] = "gzip";
    std::shared_ptr<IGameRCHandlers> game = GameRCHandlersSlot::Get();
    if (!game) Log::i("CreditRemoteConfMgr: the game's handlers are not there; their keys are not fetched");
    // RegisterHandler runs the handler's Init before it returns, so this field is still null
    // during that call.
    invitationHandler = RegisterHandler(kStartChannel, std::make_shared<CreditRCInvitationHandler>());
    if (game) serverCoinStepHandler = RegisterHandler(kStartChannel, game->MakeServerCoinStepHandler());
    if (game) ShowInterPictureHandler = RegisterHandler(kStartChannel, game->MakeShowInterPictureHandler());
    if (game) adsInterHandler = RegisterHandler(kStartChannel, game->MakeAdsInterHandler());
    tongHandler = RegisterHandler(kStartChannel, std::make_shared<CreditRCTongHandler>());
    if (game) iOSRcHandler = RegisterHandler(kStartChannel, game->MakeIOSRcHandler());
}

std::optional<engine::WebRequest> CreditRemoteConfMgr::GetRequestHelper_Get(const std::string& key,
                                                                            const std::string& channelId) const {
    CreditHttpConfig* config = CreditHttpConfig::S();
    // A null config counts as an empty address, so beyond the check below config is known to be
    // non-null.
    const std::string base = config ? config->remoteConfUrl() : std::string();
    if (base.empty()) {
        // A build without the service plays on the handlers' defaults; said once, not for every key.
        if (!m_SaidNoService)
            Log::w(
                "remote conf : no key/value service (setting credit_kv_url); the key/value settings keep "
                "their defaults");
        m_SaidNoService = true;
        return std::nullopt;
    }
    return CustomExtensions::GetRequestHelper_GetRemoteConf(config->remoteConfAppName(), key, channelId, base,
                                                            m_Headers);
}

}  // namespace Morvik
