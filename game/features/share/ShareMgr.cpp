#include "game/features/share/ShareMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"

namespace Tallowin::Game {

bool ShareMgr::DoShare() {
    Morvik::CreditMgr* credit = Morvik::CreditMgr::S();
    if (!credit) {
        Morvik::Log::w("ShareMgr.DoShare: no credit manager");
        return false;
    }
    const Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S();
    credit->SetShareSlogan(m_ShareTitle,
                           Morvik::Format(m_ShareDesc, Morvik::CreditLocalInfoMgr::S()->localData().inviteCode),
                           config ? config->shareLink() : std::string());
    credit->DoShare();
    return true;
}

}  // namespace Tallowin::Game
