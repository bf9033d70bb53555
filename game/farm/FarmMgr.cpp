/*
 * Sets up the farm's plots and camera, then routes touches, events and frame ticks to the plot
 * views. FarmMgr::OnSingletonInit builds the plot list; taps, hints and effects reach it by index
 * through GetPlot, so an index out of range ends there and nothing happens. The touch handler and
 * the event handlers hold a pointer to the manager, which is why the destructor takes them back.
 * Update stays idle until Init has run. GameCamMgr keeps the camera's starting size and one
 * long-running shake, and FarmMgr gets the camera from it for sizing and for turning touches into
 * rays.
 */
#include "game/farm/FarmMgr.h"

#include <charconv>
#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/ports/GlobalListenerPort.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/effects/EffCtrl.h"
#include "game/farm/FarmData.h"
#include "game/farm/ports/MainScreenFocus.h"

namespace Tallowin::Game {

namespace tween = engine::tween;

// GameCamMgr

void GameCamMgr::OnSingletonInit() {
    if (engine::Camera* cam = m_GamingCam.get()) m_BaseSize = cam->orthographic_size();
    m_Shaker = engine::Ref<engine::CameraShaker>(game_object()->get_component_in_children<engine::CameraShaker>());
    Morvik::Log::i("InitCameraMgr");
    SwitchMainCam(false);
}

engine::Vec3 GameCamMgr::camPosition() const { return transform().position(); }

void GameCamMgr::set_camPosition(engine::Vec3 position) { transform().set_position(position); }

void GameCamMgr::SwitchMainCam(bool /*ingame*/) {
    engine::TouchGestures* gestures = engine::TouchGestures::current();
    engine::Camera* main = engine::Camera::main();
    if (!gestures || !main) return;
    // Removing before adding keeps the camera from being listed twice when this runs again.
    gestures->remove_camera(main);
    gestures->add_camera(main, false);
}

// Screens wider than about 16:9 keep their current size and the others go back to m_BaseSize:
// 2400x1080 gives 2.22 and returns early, 1920x1080 gives 1.7778 and is reset. The height check
// avoids a division by zero.
void GameCamMgr::AdjustCamSize() {
    engine::Camera* cam = m_GamingCam.get();
    if (!cam) return;
    const engine::Rect screen = cam->pixel_rect();
    if (screen.height > 0 && screen.width / screen.height > 1.778f) return;
    cam->set_orthographic_size(m_BaseSize);
}

void GameCamMgr::ResetCam() {
    transform().set_position(m_OriginPos);
    transform().set_local_rotation(m_OriginRotate);
}

// One sustained shake is kept in m_ShakeInstance. A second call retunes that instance and fades it
// in again instead of stacking another shake on top.
void GameCamMgr::StartShakeCam(float magn, float rough, float fadeInTime) {
    engine::CameraShaker* shaker = m_Shaker.get();
    if (!shaker) return;
    if (!m_ShakeInstance) {
        m_ShakeInstance = shaker->start_shake(magn, rough, fadeInTime);
        return;
    }
    m_ShakeInstance->magnitude = magn;
    m_ShakeInstance->roughness = rough;
    m_ShakeInstance->start_fade_in(fadeInTime);
}

void GameCamMgr::StopShakeCam(float fadeOutTime) {
    if (m_Shaker.get() && m_ShakeInstance) m_ShakeInstance->start_fade_out(fadeOutTime);
}

// The one-off shake is not remembered, so StopShakeCam and CleanCam have no effect on it. The same
// time serves for fading in and out.
void GameCamMgr::ShakeExtraOnce(float magn, float rough, float fadeTime) {
    if (engine::CameraShaker* shaker = m_Shaker.get()) shaker->shake_once(magn, rough, fadeTime, fadeTime);
}

void GameCamMgr::CleanCam() {
    if (m_Shaker.get() && m_ShakeInstance) m_ShakeInstance->delete_on_inactive = true;
    m_ShakeInstance = nullptr;
}

engine::FieldTable GameCamMgr::Fields() {
    return {engine::field("m_GamingCam", &GameCamMgr::m_GamingCam),
            engine::field("m_ShakeCamParams", &GameCamMgr::m_ShakeCamParams)};
}

// FarmMgr

FarmMgr::~FarmMgr() {
    // The handler's lambda captures this, so it must not outlive the manager. At shutdown the
    // runtime may already be gone, hence the check before asking for the gestures; 0 means that no
    // handler was added.
    if (engine::Runtime::current() && m_TouchHandler)
        if (engine::TouchGestures* gestures = engine::TouchGestures::current())
            gestures->remove_touch_up(m_TouchHandler);
    if (m_IsSetUp) {
        // This is a fresh handler object, so UnRegister has to recognise it by its target and
        // method, not by identity.
        Morvik::OnEvent handler(this, &FarmMgr::HandleEvent);
        if (Morvik::EventSystem* events = Morvik::EventSystem::S()) {
            events->UnRegister(EventID::OnRootMove, handler);
            events->UnRegister(EventID::OnLandStateChange, handler);
            events->UnRegister(EventID::OnLandBoost, handler);
        }
    }
}

// The m_IsSetUp guard matters because a second pass would add the touch handler and the event
// handlers again.
void FarmMgr::OnSingletonInit() {
    if (m_IsSetUp) return;
    m_IsSetUp = true;
    if (engine::TouchGestures* gestures = engine::TouchGestures::current())
        m_TouchHandler = gestures->add_touch_up([this](const engine::TouchGesture& g) { OnTouchStart(g); });

    // The last holder becomes plot 0: its collider must be named "0".
    m_CropCtrls.clear();
    // With holders A, B, C the walk gives C index 0, B index 1 and A index 2. A holder without a
    // view takes no number: if B had none, A would become 1.
    for (auto it = m_ObjParent.rbegin(); it != m_ObjParent.rend(); ++it) {
        engine::GameObject* holder = it->get();
        IFarmPlotView* ctrl = holder ? holder->get_component_in_children<IFarmPlotView>(true) : nullptr;
        if (!ctrl) {
            Morvik::Log::e("FarmMgr: a plot holder without a plot view");
            continue;
        }
        // Stored before OnInit, so GetPlot already finds the plot while it initialises. The index
        // is the new size minus one.
        m_CropCtrls.push_back(ctrl);
        ctrl->OnInit(static_cast<int>(m_CropCtrls.size()) - 1);
    }

    // Registered after the plots are built, so land events raised during their OnInit do not come
    // back through this handler.
    Morvik::OnEvent handler(this, &FarmMgr::HandleEvent);
    Morvik::EventSystem* events = Morvik::EventSystem::S();
    events->Register(EventID::OnRootMove, handler);
    events->Register(EventID::OnLandStateChange, handler);
    events->Register(EventID::OnLandBoost, handler);

    GameCamMgr* cams = GameCamMgr::S();
    engine::Camera* cam = cams ? cams->gamingCamera() : nullptr;
    engine::SpriteRenderer* bg = m_SpriteBgRender.get();
    if (cam && bg && cam->aspect() > 0) {
        // The absolute value keeps the width positive for a mirrored background. An orthographic
        // size is half the visible height, so dividing by 2 would fit the background's width
        // exactly, and 2.3 shows a little less. A width of 23 at aspect 2 gives size 5, which
        // shows 20 of the 23 units.
        const float width = bg->size().x * std::abs(bg->transform().lossy_scale().x);
        m_MaxCamSize = width / cam->aspect() / 2.3f;
        cam->set_orthographic_size(m_MaxCamSize);
    }
}

engine::Vec3 FarmMgr::HousePos() const {
    engine::GameObject* house = m_TrsHouse.get();
    return house ? house->transform().position() : engine::Vec3{};
}

void FarmMgr::Init() {
    Morvik::Log::i("Init[FarmMgr]");
    SetFirstIdleFingerShow();
    m_IsInit = true;
}

// Returns null for an index outside the list; callers must check. The list itself never holds
// null, since setup skips holders without a view.
IFarmPlotView* FarmMgr::GetPlot(int index) const {
    if (index < 0 || index >= static_cast<int>(m_CropCtrls.size())) return nullptr;
    return m_CropCtrls[static_cast<std::size_t>(index)];
}

void FarmMgr::ClickLand(int index) {
    if (IFarmPlotView* ctrl = GetPlot(index)) ctrl->OnClick();
}

// Idle plots after the first get their finger switched off, and plots in other states are left
// alone. With the states Grow, Idle, Idle, plot 1 shows it, plot 2 hides it and plot 0 is
// untouched.
void FarmMgr::SetFirstIdleFingerShow() {
    bool first = true;
    for (IFarmPlotView* ctrl : m_CropCtrls) {
        LandData* land = ctrl->landData();
        if (!land || land->curState != static_cast<int>(eLandState::Idle)) continue;
        SetIdleFingerShow(ctrl->LandIndex(), first);
        first = false;
    }
}

void FarmMgr::SetIdleFingerShow(int index, bool isShow) {
    if (IFarmPlotView* ctrl = GetPlot(index)) ctrl->ShowHint(eFarmPlotHint::Finger, isShow);
}

// Only growing plots are touched. Passing -1 picks the growing plot with the highest index,
// because the walk runs backwards: with 0, 2 and 3 growing, 3 shows the button and 0 and 2 hide
// it. Any other value shows it on that plot alone, and on none if that plot is not growing.
void FarmMgr::SetBoostBtnShow(int showIndex) {
    bool shown = false;
    for (auto it = m_CropCtrls.rbegin(); it != m_CropCtrls.rend(); ++it) {
        IFarmPlotView* ctrl = *it;
        LandData* land = ctrl->landData();
        if (!land || land->curState != static_cast<int>(eLandState::Grow)) continue;
        bool show = false;
        if (showIndex == -1) {
            show = !shown;
            shown = true;
        } else {
            show = ctrl->LandIndex() == showIndex;
        }
        SetBtnBoostShow(ctrl->LandIndex(), show);
    }
}

void FarmMgr::SetBtnBoostShow(int index, bool isShow) {
    if (IFarmPlotView* ctrl = GetPlot(index)) ctrl->ShowHint(eFarmPlotHint::Boost, isShow);
}

void FarmMgr::PlayPlantEff(int landIndex) {
    IFarmPlotView* ctrl = GetPlot(landIndex);
    EffCtrl* effects = EffCtrl::S();
    if (ctrl && effects)
        effects->PlayPosEffect(&ctrl->plotTransform(), ctrl->plotTransform().position(), "eff_crop_planting", false);
}

void FarmMgr::PlayBoostEff(int landIndex) {
    IFarmPlotView* ctrl = GetPlot(landIndex);
    EffCtrl* effects = EffCtrl::S();
    if (!ctrl || !effects) return;
    effects->PlayPosEffect(&ctrl->plotTransform(), ctrl->plotTransform().position(), "QuickenGrowth", false);
    effects->PlayBoostShowEff(&ctrl->plotTransform());
}

void FarmMgr::PlayCollectEff() {
    engine::GameObject* house = m_TrsHouse.get();
    EffCtrl* effects = EffCtrl::S();
    if (house && effects)
        effects->PlayPosEffect(&house->transform(), HousePos() + engine::Vec3{-0.136f, -0.274f, 0}, "CollectionRespose",
                               false);
}

void FarmMgr::OnTouchStart(const engine::TouchGesture& gesture) {
    if (gesture.is_over_ui) return;
    // While the crops panel is open, touches on the farm behind it are ignored.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S(); ui && ui->FindPanel(UIID::CropsPanel)) return;
    GameCamMgr* cams = GameCamMgr::S();
    engine::Camera* cam = cams ? cams->gamingCamera() : nullptr;
    if (!cam) return;
    const engine::Ray ray = cam->screen_point_to_ray({gesture.position.x, gesture.position.y, 0});
    // For an orthographic camera looking straight along z, the direction has no x or y part, so
    // the ray's origin, the touched world point, decides what is hit.
    const auto hit = engine::Physics2D::raycast(ray.origin.xy(), ray.direction.xy());
    if (!hit || !hit->game_object()) return;
    engine::GameObject* object = hit->game_object();
    if (object->tag() == "Land") {
        // The collider's name is the link between a touch and a plot, so it must parse as the
        // index given out in OnSingletonInit.
        const std::string& name = object->name();
        int index = -1;
        if (!engine::parse_number(name, index)) {
            Morvik::Log::e("FarmMgr: a plot collider not named by its index: " + name);
            return;
        }
        ClickLand(index);
    } else if (object->tag() == "FarmHouse") {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::WareHousePanel);
    } else {
        return;
    }
    // Reached after a hit on land or on the house. Misses, other tags and unparsable names have
    // returned before this.
    Tobrik::AddTrikTimes(1);
}

// The first parameter must hold exactly a bool for OnRootMove and exactly an int for the land
// events. The pointer form of any_cast yields null for another type, and the event is then dropped
// without an exception.
void FarmMgr::HandleEvent(int key, const Morvik::EventParams& param) {
    const auto id = static_cast<EventID>(key);
    if (id == EventID::OnRootMove) {
        engine::GameObject* root = m_TrsRoot.get();
        const bool* up = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
        if (!root || !up) return;
        // Stops a move still under way, so that quick opening and closing does not leave two
        // tweens pulling at the same height.
        tween::kill(root);
        tween::move_local(root->transform(), tween::Axis::Y, *up ? localOffset.y : localoOrigin.y, 0.3f);
        return;
    }
    const int* index = param.empty() ? nullptr : std::any_cast<int>(&param[0]);
    if (!index) return;
    if (id == EventID::OnLandStateChange) {
        if (IFarmPlotView* ctrl = GetPlot(*index)) ctrl->ResetCropState(false);
    } else if (id == EventID::OnLandBoost) {
        PlayBoostEff(*index);
    }
}

// The first plot's bubble sets the position for all of them; if it has none, nothing bobs this
// frame.
void FarmMgr::Update() {
    if (!m_IsInit || m_CropCtrls.empty()) return;
    engine::Vec3 p;
    if (!m_CropCtrls.front()->HintPosition(p)) return;
    const float dt = engine::Runtime::get().clock().delta_time();
    m_DeltaHeight = std::sin(m_RunningTime + dt);
    // The offset is added to the position read this frame, at most 0.0014 up or down, and BobHint
    // gets the result. The phase gains 1.2 per second, so a full wave takes about 5.2 seconds.
    m_NewPos = {p.x, p.y + m_DeltaHeight * 0.0014f, p.z};
    m_RunningTime += dt * 1.2f;
    const bool held = !MainScreenFocused();
    for (IFarmPlotView* ctrl : m_CropCtrls) ctrl->BobHint(m_NewPos, held);
}

engine::FieldTable FarmMgr::Fields() {
    return {engine::field("m_ObjParent", &FarmMgr::m_ObjParent), engine::field("m_TrsRoot", &FarmMgr::m_TrsRoot),
            engine::field("m_TrsHouse", &FarmMgr::m_TrsHouse),
            engine::field("m_SpriteBgRender", &FarmMgr::m_SpriteBgRender)};
}

}  // namespace Tallowin::Game
