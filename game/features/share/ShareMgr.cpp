#include "game/features/share/ShareMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"

namespace Tallowin::Game {

bool ShareMgr::DoShare() {
    auto credit = InviteShareCreditSlot::Get();
    if (!credit) {
        Morvik::Log::w("ShareMgr.DoShare: no credit layer");
        return false;
    }
    credit->SetShareSlogan(m_ShareTitle, Morvik::Format(m_ShareDesc, credit->InviteCode()), credit->ShareLink());
    credit->DoShare();
    return true;
}

}  // namespace Tallowin::Game
