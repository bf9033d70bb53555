#pragma once
// The calls of the start-up and of the game-wide listeners into modules that
// are built beside this one (the farm, the tips, the feature modules, the
// tutorial module, the credit layer's remote configuration). Each is one
// named step; the composition root fills the ones whose modules are linked.
// An empty step is skipped.
#include <functional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"

namespace Morvik {
class AbstractModuleMgr;
class AbstractPanel;
}  // namespace Morvik

namespace Tallowin::Game {

struct GameStartSteps {
    // The tips manager exists (TipsMgr::S()).
    static inline std::function<void()> createTipsMgr;
    // TipsMgr::ShowTipsMsg / ShowSingleTipsMsg: args[0] is the TipsType as an int.
    static inline std::function<void(const Morvik::EventParams&)> showTipsMsg;
    static inline std::function<void(const Morvik::EventParams&)> showSingleTipsMsg;
    // EffCtrl::S()->InitEffCtrl().
    static inline std::function<void()> initEffects;
    // FarmMgr::S()->Init().
    static inline std::function<void()> initFarm;
    // Adds the guide module to the game manager (start node 3) / GuideModule::StartGuide().
    static inline std::function<void(Morvik::AbstractModuleMgr&)> addGuideModule;
    static inline std::function<void()> startGuide;
    // SignSystem::S()->InitSignSystem() / SignMgr::S()->PopSign(false).
    static inline std::function<void()> initSignSystem;
    static inline std::function<void()> popSign;
    // OnlineDataMgr::GetRewardData().IsCanOpenActivity(): its first call starts the count-down.
    static inline std::function<void()> startOnlineCountdown;
    // RealNameMgr::S()->RegisterPanels().
    static inline std::function<void()> registerRealNamePanels;
    // AdsInterHandler::GetClickCount() of the credit remote configuration ("0" when unset).
    static inline std::function<std::string()> clickCountRule;
    // CreditServerMgr::S()->GetWithdrawInfos().
    static inline std::function<void()> getWithdrawInfos;
    // The red-packet panel's close callback / ServerCoinStepMgr::S()->TaskSubmit().
    static inline std::function<void(Morvik::AbstractPanel*, std::function<void()>)> setRedPacketCloseCallback;
    static inline std::function<void()> serverCoinTaskSubmit;

    static void Clear();

    template <typename F, typename... A>
    static void Run(const F& step, A&&... args) {
        if (step) step(std::forward<A>(args)...);
    }
};

}  // namespace Tallowin::Game
