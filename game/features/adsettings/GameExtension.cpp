/*
 * Groups stateless helpers that the game's features call around ads: starting a video or an
 * interstitial, asking for the star after a watched video, placing a world point on the canvas and
 * printing a countdown. They reach the ad, toast, credit and UI services through their shared
 * accessors. The video path is asynchronous: PlayGameAd returns after handing over the request,
 * and its outcome arrives later through the callbacks.
 */
#include "game/features/adsettings/GameExtension.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Tallowin::Game {
namespace {
constexpr const char* kVideoNotReadyToast = "视频正在准备中，请稍后再试";
}  // namespace

void GameExtension::PlayGameAd(const std::string& tag, Morvik::Run<bool> callBack, Morvik::Run<> failCallback,
                               const std::string& interPlacementId, const std::string& placementId) {
    std::shared_ptr<Morvik::IAdDisplayService> display = Morvik::AdDisplayService::Get();
    // Readiness is asked for interPlacementId, while the request below shows placementId. On this
    // early return neither callback runs, so a caller must not wait for one of them.
    if (!Morvik::CustomExtensions::IsAdReady(interPlacementId) || !display) {
        Morvik::ToastService::ShowToast(kVideoNotReadyToast);
        return;
    }
    Morvik::AdDisplayRequest request;
    request.placementId = placementId;
    request.forceShow = true;
    // The callbacks are captured by value because the result can come after this method has
    // returned and its parameters are gone.
    request.onAdShowResult = [callBack, failCallback](bool shown, bool rewarded, bool clicked, std::string,
                                                      std::string) {
        // A video that was shown but broken off before the reward counts as a failure and goes to
        // failCallback.
        if (shown && rewarded) {
            if (callBack) callBack(clicked);
        } else if (failCallback) {
            failCallback();
        }
    };
    display->Show(std::move(request), tag);
}

void GameExtension::PlayInter(const std::string& tag, const std::string& interPlacementId,
                              const std::string& placementId) {
    // The interstitial road: an interstitial is not counted as a watched video.
    Morvik::CustomExtensions::PlayInter(tag, interPlacementId, placementId);
}

void GameExtension::HandleAdsSuccess() {
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::S();
    if (!credit) return;
    credit->GenTongStar(Morvik::Run<int>([](int star) { Morvik::Log::i("gen tong star " + std::to_string(star)); }),
                        Morvik::Run<>());
}

engine::Vec3 GameExtension::WorldToUI(const engine::Camera* /*mainCamera*/, const engine::Camera* /*uiCamera*/,
                                      const engine::Canvas* canvas, engine::Vec3 worldPosition) {
    const engine::Camera* sceneCamera = engine::Camera::main();
    if (!sceneCamera) return {};
    const engine::Vec3 viewport = sceneCamera->world_to_viewport_point(worldPosition);
    // A negative z means the point lies behind the camera, where its x and y would give a
    // misleading place on the screen.
    if (viewport.z < 0) return {};
    // Without a UI camera both sizes stay 0 and the point falls on the canvas centre.
    float width = 0;
    float height = 0;
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (const engine::Camera* uiCamera = ui && ui->uiRoot() ? ui->uiRoot()->uiCamera() : nullptr) {
        width = uiCamera->pixel_width();
        height = uiCamera->pixel_height();
    }
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // centre. On a 1080 by 1920 camera, viewport (0.75, 0.5) becomes (270, 0).
    engine::Vec3 point{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, 0};
    const engine::CanvasScaler* scaler =
        canvas && canvas->game_object() ? canvas->game_object()->get_component<engine::CanvasScaler>() : nullptr;
    engine::Runtime* runtime = engine::Runtime::current();
    // Converts screen pixels to the scaler's reference units, each axis on its own. With a screen
    // 1080 wide and a reference of 720 the factor is 1.5, so x 270 becomes 180. The checks for
    // positive sizes prevent a division by zero; an axis that fails them stays in pixels.
    if (scaler && runtime) {
        const engine::Vec2 reference = scaler->reference_resolution();
        const float screenWidth = static_cast<float>(runtime->application().screen_width());
        const float screenHeight = static_cast<float>(runtime->application().screen_height());
        if (reference.x > 0 && screenWidth > 0) point.x /= screenWidth / reference.x;
        if (reference.y > 0 && screenHeight > 0) point.y /= screenHeight / reference.y;
    }
    return point;
}

// Each unit is what remains after the larger one: 90061 seconds give 1 day, 1 hour, 1 minute and 1
// second, printed "01:01:01:01". 3599 gives "59:59", and a negative time is shown as "00:00".
std::string GameExtension::FormatRemainTime(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    const long long secs = seconds % 60;
    // Pads to at least two digits and does not cut longer numbers, so 120 days print as "120".
    auto two = [](long long value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); };
    if (days > 0) return two(days) + ":" + two(hours) + ":" + two(minutes) + ":" + two(secs);
    if (hours > 0) return two(hours) + ":" + two(minutes) + ":" + two(secs);
    return two(minutes) + ":" + two(secs);
}

}  // namespace Tallowin::Game
