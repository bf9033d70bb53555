#pragma once
// The farm scene's manager: one plot controller per plot holder, touches
// turned into plot taps or the warehouse, the records' plot events relayed
// to the controllers, the finger hint on the first idle plot, the farm
// lifted while the crops panel is open, the bobbing bubbles, and the
// effects at a plot or at the house. GameCamMgr holds the farm camera.
#include <vector>

#include "engine/anim/CameraShaker.h"
#include "engine/platform/Math.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/TouchGestures.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/farm/ports/FarmPlotView.h"

namespace Tallowin::Game {

class GameCamMgr : public Morvik::TMonoSingleton<GameCamMgr> {
public:
    engine::Ref<engine::Camera> m_GamingCam;
    engine::Vec3 m_ShakeCamParams{2, 15, 0.1f};

    void OnSingletonInit() override;
    engine::Camera* gamingCamera() const { return m_GamingCam.get(); }
    engine::Vec3 camPosition() const;
    void set_camPosition(engine::Vec3 position);
    // Lists the engine's main camera with the touch gestures again, as a scene camera.
    void SwitchMainCam(bool ingame);
    void AdjustCamSize();
    void ResetCam();
    void RefreshAOCam() {}
    float baseSize() const { return m_BaseSize; }
    // Shakes of the farm camera; the game has no caller for them.
    void StartShakeCam(float magn, float rough, float fadeInTime);
    void StopShakeCam(float fadeOutTime);
    void ShakeExtraOnce(float magn, float rough, float fadeTime);
    void CleanCam();
    engine::CameraShaker* shaker() const { return m_Shaker.get(); }
    engine::CameraShakeInstance* shakeInstance() const { return m_ShakeInstance; }

    static engine::FieldTable Fields();

private:
    engine::Vec3 m_OriginPos;
    float m_OriginRotate = 0;
    float m_BaseSize = 5;
    engine::Ref<engine::CameraShaker> m_Shaker;
    engine::CameraShakeInstance* m_ShakeInstance = nullptr;
};

class FarmMgr : public Morvik::TMonoSingleton<FarmMgr> {
public:
    std::vector<engine::Ref<engine::GameObject>> m_ObjParent;
    engine::Ref<engine::GameObject> m_TrsRoot;
    engine::Ref<engine::GameObject> m_TrsHouse;
    engine::Ref<engine::SpriteRenderer> m_SpriteBgRender;

    ~FarmMgr() override;
    void OnSingletonInit() override;

    engine::Vec3 HousePos() const;
    // At the join into gameplay: the finger on the first idle plot, then the bubbles bob.
    void Init();
    void ClickLand(int index);
    void SetFirstIdleFingerShow();
    void SetIdleFingerShow(int index, bool isShow);
    void SetBoostBtnShow(int showIndex);
    void SetBtnBoostShow(int index, bool isShow);
    void PlayPlantEff(int landIndex);
    void PlayBoostEff(int landIndex);
    void PlayCollectEff();
    // A released touch, from the touch gestures.
    void OnTouchStart(const engine::TouchGesture& gesture);
    void HandleEvent(int key, const Morvik::EventParams& param);

    // The plot views, plot 0 first.
    const std::vector<IFarmPlotView*>& plots() const { return m_CropCtrls; }
    IFarmPlotView* GetPlot(int index) const;
    bool isInit() const { return m_IsInit; }
    float maxCamSize() const { return m_MaxCamSize; }

    static engine::FieldTable Fields();

protected:
    void Update() override;

private:
    std::vector<IFarmPlotView*> m_CropCtrls;
    engine::Vec3 localoOrigin{0, 0, 0};
    engine::Vec3 localOffset{0, 2, 0};
    float m_MaxCamSize = 5;
    float m_RunningTime = 0;
    bool m_IsInit = false;
    bool m_IsSetUp = false;
    float m_DeltaHeight = 0;
    engine::Vec3 m_NewPos;
    int m_TouchHandler = 0;
};

}  // namespace Tallowin::Game
