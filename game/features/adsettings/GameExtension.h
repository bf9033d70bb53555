#pragma once
// The game's ad shortcuts: a forced video with the game's own "not ready"
// toast, an interstitial after a game action, and the world-to-canvas point
// of the floating rewards, and the apprentice star of every watched video.
// Main thread only.
#include <string>

#include "engine/platform/Math.h"
#include "framework/core/events/Run.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tallowin::Game {

class GameExtension {
public:
    // With no ad ready on interPlacementId only the toast; otherwise the
    // forced video of placementId: shown and rewarded -> callBack(clicked),
    // else failCallback when given.
    static void PlayGameAd(const std::string& tag, Morvik::Run<bool> callBack, Morvik::Run<> failCallback,
                           const std::string& interPlacementId, const std::string& placementId);
    // An interstitial of placementId when interPlacementId has one ready.
    static void PlayInter(const std::string& tag, const std::string& interPlacementId, const std::string& placementId);
    // After a video shown and rewarded through the shortcut: asks the credit
    // server for an apprentice star for it, and only logs the stars made.
    static void HandleAdsSuccess();
    // The canvas point of a world position seen by the scene's main camera;
    // behind the camera, the zero point. The camera arguments are not used.
    static engine::Vec3 WorldToUI(const engine::Camera* mainCamera, const engine::Camera* uiCamera,
                                  const engine::Canvas* canvas, engine::Vec3 worldPosition);
    // "dd:hh:mm:ss" from one day on, "hh:mm:ss" from one hour, else "mm:ss".
    static std::string FormatRemainTime(long long seconds);
};

}  // namespace Tallowin::Game
