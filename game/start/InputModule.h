#pragma once
// The game's keys: the back key (its default reaction does nothing; a quick
// second press quits where the channel allows it) and, outside release
// builds, the developer keys F1-F6 and S, which act when let go.
#include <memory>

#include "framework/core/actor/AbstractCom.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/core/input/KeyboardInputter.h"

namespace Tallowin::Game {

class InputModule : public Morvik::AbstractModule {
public:
    static constexpr int KEY_F1 = 282;
    static constexpr int KEY_S = 115;

    void ShowBackKeydownTips() {}
    void OnSceneLoadResult(const std::string& sceneName, bool result);

    Morvik::IInputter* keyboardInputter() const { return m_KeyboardInputter.get(); }

protected:
    void OnComAwake() override;
    void OnComLateUpdate(float dt) override;

private:
    void RegisterDeveloperKeys();

    std::unique_ptr<Morvik::IInputter> m_KeyboardInputter;
    std::unique_ptr<Morvik::KeyCodeTracker> m_KeyCodeTracker;
};

}  // namespace Tallowin::Game
