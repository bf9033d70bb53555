#pragma once
// The game's tip pop-ups: one pool per kind ("Tips" + the kind's name, from
// the template of that name), shown inside the one tips panel, which opens
// on the top layer on the first request.
#include <string>

#include "framework/core/singletons/TSingleton.h"
#include "game/core/ports/TipsService.h"

namespace engine {
class GameObject;
}

namespace Tallowin::Game {

class TipsMgr : public Morvik::TSingleton<TipsMgr> {
public:
    // The tips panel's UI id and template.
    static constexpr int TIPS_PANEL_ID = 9;
    static constexpr const char* TIPS_PANEL_PATH = "TipsPanel/TipsPanel";
    // Where the kinds' templates are, among the built-in resources.
    static constexpr const char* TEMPLATE_FOLDER = "Resources/UI/Panels/TipsPanel/";

    void OnSingletonInit() override { InitTipsPool(); }

    // Registers a pool for every kind whose template exists; once.
    void InitTipsPool();
    static std::string GetNameByType(TipsType type);

    void ShowTipsMsg(const Morvik::EventParams& msg);
    bool ShowSingleTipsMsg(const Morvik::EventParams& msg);
    void Recycle(TipsType type);
    void WaitingOpen();
    void WaitingClose();

    bool m_IsInitPool = false;
    // Forgets the pools of a runtime that has gone (a new runtime registers them again).
    void ForgetPools();

    // The tip components and the tips panel by their template names, and the
    // panel's registration; then the farm and every other layer reach the
    // tips through GameTips.
    static void RegisterComponents();
    static void RegisterPanel();
    // The one tip service, for GameTips's slot.
    static std::shared_ptr<ITipsService> Service();
    static void Install();
    static void Uninstall();

private:
    engine::GameObject* m_TemplateHolder = nullptr;
};

}  // namespace Tallowin::Game
