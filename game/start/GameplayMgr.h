#pragma once
// The join into gameplay, on the main thread once the services are up: the
// game's resource loader, the global listener, pause and focus listeners,
// the background music, the credit login gate, the new-day check, then the
// world-UI, tips and main panels and the sign-in pop-up.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/sprites/SpritesData.h"

namespace Morvik {
class ResLoader;
}

namespace Tallowin::Game {

class GameplayMgr : public Morvik::TMonoSingleton<GameplayMgr> {
public:
    static constexpr const char* LOADER_NAME = "Game";
    // The farm's background music loop, beside the other sounds.
    static constexpr const char* MUSIC_BG = "Resources/Sounds/Music_Bg";
    static constexpr float LOGIN_CONTINUE_DELAY = 0.8f;

    void InitGameplay();
    // From the credit login panel: a WeChat code, or none for the guest choice.
    // The first answer after the panel opened starts the game; a second tap
    // before the panel closes is dropped.
    void LoginCallBack(const std::optional<std::string>& wechatCode);
    void StartGame(bool isLogin);
    // A new day when the local date of the last play differs from today's.
    void CheckTime();
    void OpenPanel();
    void InitFarm();
    void CloseLogoPanel();
    void OnGamePauseChange(int key, const Morvik::EventParams& args);
    void OnGameFocusChange(int key, const Morvik::EventParams& args);

    Morvik::ResLoader* ResLoader() const { return m_Loader; }
    Morvik::SpritesHandler* GameSprHandler() const { return m_SprHandler.get(); }
    bool isInit() const { return m_IsInit; }
    bool IsControl() const { return m_IsControl; }

protected:
    void OnDestroy() override;

private:
    Morvik::ResLoader* m_Loader = nullptr;
    std::unique_ptr<Morvik::SpritesHandler> m_SprHandler;
    bool m_IsInit = false;
    bool m_IsControl = false;
    bool m_WaitsForLogin = false;  // the credit login panel is open and has not answered
};

// Whole local dates: the new-day check of a start.
bool IsSameLocalDay(const std::string& lastPlayStamp, const std::string& nowStamp);

}  // namespace Tallowin::Game
