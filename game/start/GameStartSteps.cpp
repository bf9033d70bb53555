/*
 * Empties every start-up slot, so Run skips each step until it is filled again. A slot added to
 * the struct needs its line here, or its old callable survives.
 */
#include "game/start/GameStartSteps.h"

namespace Tallowin::Game {

void GameStartSteps::Clear() {
    createTipsMgr = nullptr;
    showTipsMsg = nullptr;
    showSingleTipsMsg = nullptr;
    initEffects = nullptr;
    initFarm = nullptr;
    addGuideModule = nullptr;
    startGuide = nullptr;
    initSignSystem = nullptr;
    popSign = nullptr;
    startOnlineCountdown = nullptr;
    registerRealNamePanels = nullptr;
    clickCountRule = nullptr;
    getWithdrawInfos = nullptr;
    setRedPacketCloseCallback = nullptr;
    serverCoinTaskSubmit = nullptr;
}

}  // namespace Tallowin::Game
