/*
 * Plays short pooled effects: particle bursts, icons that rise and vanish, and groups of pieces
 * that fly to a target. EffCtrl fills the pools from templates, takes an object out by name,
 * places and activates it, and hands control to a component on it. That component runs its tweens
 * or timer and gives the object back through EffCtrl::Recycle, so a pooled object arrives with
 * whatever state its last use left and has to be reset before playing. InitEffCtrl has to run
 * before effects are requested. Sprites, the arrival effect and the coin position are first asked
 * of the scene in EffectsSceneSlot, with fallbacks here when no scene is set.
 */
#include "game/effects/EffCtrl.h"

#include <cmath>
#include <mutex>

#include "engine/anim/ParticleEffect.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/platform/Application.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/EffectsScene.h"

namespace Tallowin::Game {

namespace tween = engine::tween;

namespace {

// Hands the object back through the effect pools, or leaves it be when they are gone.
void GiveBack(engine::GameObject* obj) {
    if (EffCtrl* ctrl = EffCtrl::S()) ctrl->Recycle(obj);
}

}  // namespace

// The "00" is a fixed prefix, not padding: crop 7 gives "sc_007" and crop 12 gives "sc_0012".
std::string CropIconName(int cropId) { return "sc_00" + std::to_string(cropId); }

// EffAutoRecycle

void EffAutoRecycle::OnEnable() { m_Age = 0; }

// The lifetime is a minimum, not a deadline: once it has passed, the object still waits until no
// particle effect in its children is playing, so a looping effect keeps it out of the pool.
void EffAutoRecycle::Update() {
    m_Age += engine::Runtime::get().clock().delta_time();
    if (m_Age < m_Lifetime) return;
    for (auto* effect : game_object()->get_components_in_children<engine::ParticleEffect>())
        if (effect->is_playing()) return;
    // Cleared before the hand-back, so an object that stays active because the pools are gone
    // waits a full lifetime before trying again.
    m_Age = 0;
    GiveBack(game_object());
}

engine::FieldTable EffAutoRecycle::Fields() { return {engine::field("m_Lifetime", &EffAutoRecycle::m_Lifetime)}; }

// EffFlight

void EffFlight::Fly(int count, float delayStep, bool scaleBack) {
    // The full count is set before the loop because a missing piece is counted as arrived at once;
    // counting up along the way could reach zero and recycle the object while later pieces had yet
    // to start.
    m_MoveSum = count;
    float delay = 0;
    for (int k = 0; k < count; ++k) {
        // The delay accumulates, so the gaps widen from piece to piece: with a delayStep of 0.1
        // the first four start at 0, 0.1, 0.3 and 0.6 seconds.
        delay += static_cast<float>(k) * delayStep;
        engine::GameObject* piece =
            k < static_cast<int>(m_ArrTrs.size()) ? m_ArrTrs[static_cast<std::size_t>(k)].get() : nullptr;
        if (!piece) {
            // A piece the template lacks counts as arrived, so the flight still ends.
            OnPieceArrived();
            continue;
        }
        // Ends what an earlier phase left running on this piece, such as the shrink from
        // ExplodeShow, before the new tweens are made.
        tween::kill(piece);
        engine::Transform& t = piece->transform();
        if (scaleBack) tween::scale(t, 1.0f, m_Duration)->set_delay(delay);
        // The tween may finish after the component is gone, so the callback holds a Ref and checks
        // it instead of using this.
        engine::Ref<EffFlight> self(this);
        tween::move(t, m_TargetPos, m_Duration)->set_delay(delay).set_ease(engine::Ease::Linear).on_complete([self] {
            if (EffFlight* flight = self.get()) flight->OnPieceArrived();
        });
    }
}

void EffFlight::OnPieceArrived() {
    // The flag lets OnFirstArrival run once per flight, however many pieces follow. SetPosScale
    // and Init clear it, so one of them must come before each new flight of a reused object.
    if (!m_IsPlayEff) {
        m_IsPlayEff = true;
        OnFirstArrival();
    }
    if (--m_MoveSum <= 0) {
        m_MoveSum = 0;
        Recycle();
    }
}

void EffFlight::Recycle() {
    // Tweens on the object and on its pieces are stopped separately, and before the hand-back, so
    // none goes on moving an object that the pool may already have given to another caller.
    tween::kill(game_object());
    for (const auto& piece : m_ArrTrs)
        if (piece) tween::kill(piece.get());
    GiveBack(game_object());
}

// EffCropsCtrl

void EffCropsCtrl::SetPosScale(engine::Vec3 initPos, engine::Vec3 targetPos, float scale) {
    m_IsPlayEff = false;
    transform().set_position(initPos);
    m_TargetPos = targetPos;
    // SPEED is time per unit of distance, so a larger value makes the flight slower. Fly later
    // reads this duration and m_TargetPos, which is why SetPosScale has to come before Play.
    m_Duration = (targetPos - initPos).length() * SPEED;
    for (std::size_t i = 0; i < m_ArrTrs.size(); ++i) {
        engine::GameObject* piece = m_ArrTrs[i].get();
        if (!piece) continue;
        // Shows the first m_ShowSum pieces and hides the rest, so m_ShowSum must hold its final
        // value before this call.
        piece->set_active(static_cast<int>(i) < m_ShowSum);
        piece->transform().set_local_position({0, 0, 0});
        piece->transform().set_local_scale({scale, scale, scale});
        piece->transform().set_local_rotation(0);
    }
}

void EffCropsCtrl::SetSpriteRenderer(const std::string& atlasName, const std::string& spriteName) {
    EffCtrl* ctrl = EffCtrl::S();
    // Without a controller the sprite is null, and the shown pieces are then given that null
    // rather than keeping the picture of their last use.
    auto sprite = ctrl ? ctrl->GetSprite(atlasName, spriteName) : nullptr;
    for (int i = 0; i < m_ShowSum && i < static_cast<int>(m_ArrSprite.size()); ++i)
        if (engine::SpriteRenderer* piece = m_ArrSprite[static_cast<std::size_t>(i)].get()) piece->set_sprite(sprite);
}

void EffCropsCtrl::Play() {
    if (m_ShowSum < 1) {
        m_MoveSum = m_ShowSum;
        return;
    }
    Fly(m_ShowSum, DELAY_STEP, false);
}

void EffCropsCtrl::OnFirstArrival() {
    if (EffCtrl* ctrl = EffCtrl::S()) ctrl->PlayCropsArrive(m_TargetPos);
}

engine::FieldTable EffCropsCtrl::Fields() {
    return {engine::field("m_ArrTrs", &EffCropsCtrl::m_ArrTrs),
            engine::field("m_ArrSprite", &EffCropsCtrl::m_ArrSprite),
            engine::field("m_ShowSum", &EffCropsCtrl::m_ShowSum)};
}

// EffRipeRedPacketCtrl

void EffRipeRedPacketCtrl::Init(engine::Vec3 initPos, engine::Vec3 targetPos) {
    m_IsPlayEff = false;
    transform().set_local_position(initPos);
    m_TargetPos = targetPos;
    // The start is in canvas units and the target a world position: the
    // flight time is taken from the two as they are.
    m_Duration = (targetPos - initPos).length() * SPEED;
    ExplodeShow(EXPLODE_TIME);
    // Drops a start still waiting from an earlier Init, so one burst leads to one flight. The
    // delay below is tied to the game object by set_target, which lets this call and the one in
    // EffFlight::Recycle find it.
    tween::kill(game_object());
    engine::Ref<EffRipeRedPacketCtrl> self(this);
    tween::delay(EXPLODE_TIME)->set_target(game_object()).on_complete([self] {
        if (EffRipeRedPacketCtrl* packets = self.get()) packets->Play();
    });
}

void EffRipeRedPacketCtrl::ExplodeShow(float interval) {
    for (const auto& ref : m_ArrTrs) {
        engine::GameObject* piece = ref.get();
        if (!piece) continue;
        tween::kill(piece);
        piece->set_active(true);
        engine::Transform& t = piece->transform();
        t.set_local_position(GetRandomPosInCircle() * RADIUS);
        t.set_local_scale({1, 1, 1});
        // Pieces shrink from 1 to 0.7 during the burst; Play then passes scaleBack, so they grow
        // to 1 again on the way to the target.
        tween::scale(t, 0.7f, interval);
        t.set_local_rotation(0);
    }
}

engine::Vec3 EffRipeRedPacketCtrl::GetRandomPosInCircle() {
    // The distance itself is drawn, not the area, so pieces crowd toward the centre: with an even
    // draw about half land within half the radius, which is a quarter of the disc.
    const float r = Morvik::RandomHelper::Range(0.0f, 1.0f);
    // A whole number of radians, as the burst has always drawn it.
    const float a = static_cast<float>(Morvik::RandomHelper::Range(0, 360));
    return {r * std::cos(a), r * std::sin(a), 0};
}

void EffRipeRedPacketCtrl::Play() { Fly(static_cast<int>(m_ArrTrs.size()), DELAY_STEP, true); }

// Sent when the first packet lands, so listeners hear one event per burst and not one per packet.
void EffRipeRedPacketCtrl::OnFirstArrival() { Morvik::EventSystem::S()->Send(EventID::OnCollectRedPacket); }

engine::FieldTable EffRipeRedPacketCtrl::Fields() {
    return {engine::field("m_ArrTrs", &EffRipeRedPacketCtrl::m_ArrTrs)};
}

// Rising icons

void EffRisingTip::PlaceAbove(engine::Vec3 initPos) { transform().set_position(initPos + engine::Vec3{0, START, 0}); }

void EffRisingTip::Play() {
    // A tip taken from the pool again may still have a rise running, and its completion would
    // recycle the object in the middle of the new one.
    tween::kill(game_object());
    engine::Ref<EffRisingTip> self(this);
    tween::move_local(transform(), tween::Axis::Y, HEIGHT, TIME)->set_ease(engine::Ease::OutCubic).on_complete([self] {
        if (EffRisingTip* tip = self.get()) tip->Recycle();
    });
}

void EffRisingTip::Recycle() { GiveBack(game_object()); }

void EffHarvestCtrl::SetPos(engine::Vec3 initPos, int cropID) {
    // The placing has to come before Play, since the rise starts from wherever the object stands.
    // The parent must be set before both, because the tween moves along the local Y axis.
    PlaceAbove(initPos);
    if (EffCtrl* ctrl = EffCtrl::S(); ctrl && m_SpriteRender)
        m_SpriteRender->set_sprite(ctrl->GetSprite(EffCtrl::kCropsAtlas, CropIconName(cropID)));
    Play();
}

engine::FieldTable EffHarvestCtrl::Fields() {
    return {engine::field("m_SpriteRender", &EffHarvestCtrl::m_SpriteRender)};
}

void EffCropBoostCtrl::SetPos(engine::Vec3 initPos) {
    PlaceAbove(initPos);
    Play();
}

// EffCtrl

const std::vector<EffCtrl::PoolInfo>& EffCtrl::Pools() {
    // The name serves both as the template's file name under kEffectFolder and as the pool's key,
    // so GetObjByName must be given exactly the same text. The two numbers are the pool sizes that
    // Init passes to AddPool.
    static const std::vector<PoolInfo> pools{
        {"eff_crop_ripe_move", 9, 2}, {"eff_ripe_redpacket_move", 5, 2}, {"eff_harvest_result_tip", 5, 2},
        {"eff_crop_boost_tip", 5, 2}, {"eff_crop_harvest", 9, 3},        {"eff_crop_planting", 9, 3},
        {"eff_spin_land_lock", 5, 2}, {"QuickenGrowth", 10, 9},          {"CollectionRespose", 5, 2},
    };
    return pools;
}

void EffCtrl::InitEffCtrl() {
    Morvik::Log::i("InitEffCtrl InitEffCtrl InitEffCtrl");
    // The component types are registered before Init instantiates templates that may carry them.
    RegisterEffectComponents();
    if (!m_ResLoader) m_ResLoader = Morvik::ResLoader::Allocate("effpool");
    Init();
}

void EffCtrl::Init() {
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    if (!pools || !m_ResLoader) return;
    for (const PoolInfo& info : Pools()) {
        // A second set-up keeps the pools it made the first time.
        if (pools->group() && pools->group()->HasPool(info.name)) continue;
        auto asset = m_ResLoader->LoadSync<engine::TemplateAsset>(std::string(kEffectFolder) + info.name);
        engine::GameObject* made = asset ? asset->instantiate(game_object()) : nullptr;
        // One template that fails to load is logged and skipped, and the other pools are still
        // made. Requests for the skipped name then end in GetObjByName's error.
        if (!made) {
            Morvik::Log::e(std::string("Not Find Effect:") + info.name);
            continue;
        }
        made->set_name(info.name);
        // The instance made here is the pool's model, so it is kept inactive and does not play or
        // count down by itself.
        made->set_active(false);
        pools->AddPool(info.name, made, info.max, info.initial);
    }
    m_IsInit = true;
}

engine::GameObject* EffCtrl::GetObjByName(const std::string& name) {
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    engine::GameObject* obj = pools ? pools->Allocate(name) : nullptr;
    if (!obj) Morvik::Log::e("obj==null   name = " + name);
    return obj;
}

void EffCtrl::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    if (Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S()) pools->Recycle(obj);
}

EffAutoRecycle* EffCtrl::PlayPosEffect(engine::Transform* parent, engine::Vec3 position, const std::string& effName,
                                       bool isScale) {
    engine::GameObject* obj = GetObjByName(effName);
    if (!obj) return nullptr;
    auto* life = obj->get_component<EffAutoRecycle>();
    // A template without the component gets one here, so the effect still finds its own way back
    // to the pool. It stays on the object for later uses.
    if (!life) life = obj->add_component<EffAutoRecycle>();
    obj->set_parent(parent ? &parent->game_object() : nullptr);
    // Set after the parent, so the world position holds whatever the parent's own transform is.
    obj->transform().set_position(position);
    if (isScale) obj->transform().set_local_scale({1, 1, 1});
    // Activation runs OnEnable, which restarts the age, and the particle effects are started only
    // once their object is active.
    obj->set_active(true);
    for (auto* effect : obj->get_components_in_children<engine::ParticleEffect>()) effect->play();
    return life;
}

void EffCtrl::PlayRipeResultEff(engine::Transform* parent, int cropId) {
    engine::GameObject* obj = GetObjByName("eff_harvest_result_tip");
    if (!obj) return;
    auto* tip = obj->get_component<EffHarvestCtrl>();
    if (!tip) tip = obj->add_component<EffHarvestCtrl>();
    obj->set_parent(parent ? &parent->game_object() : nullptr);
    obj->set_active(true);
    // Without a parent the tip starts from the world origin.
    tip->SetPos(parent ? parent->position() : engine::Vec3{}, cropId);
}

void EffCtrl::PlayBoostShowEff(engine::Transform* parent) {
    engine::GameObject* obj = GetObjByName("eff_crop_boost_tip");
    if (!obj) return;
    auto* tip = obj->get_component<EffCropBoostCtrl>();
    if (!tip) tip = obj->add_component<EffCropBoostCtrl>();
    obj->set_parent(parent ? &parent->game_object() : nullptr);
    obj->set_active(true);
    tip->SetPos(parent ? parent->position() : engine::Vec3{});
}

void EffCtrl::PlayRipeRedpacketEff(engine::Vec3 position) {
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    // The panel is looked up before anything is taken from the pool, so leaving early has nothing
    // to give back.
    Morvik::AbstractPanel* mainPanel = ui ? ui->FindPanel(UIID::MainPanel) : nullptr;
    if (!mainPanel) return;
    Morvik::UIRoot* root = ui->uiRoot();
    const engine::Vec3 start =
        WorldToUI(root ? root->uiCamera() : nullptr, root ? root->rootCanvas() : nullptr, position);
    engine::GameObject* obj = GetObjByName("eff_ripe_redpacket_move");
    auto* packets = obj ? obj->get_component<EffRipeRedPacketCtrl>() : nullptr;
    if (!packets) {
        // Covers both failures: Recycle ignores a null object, and one that lacks the component
        // returns to its pool.
        Recycle(obj);
        return;
    }
    obj->set_parent(mainPanel->game_object(), false);
    // Under the panel's own content: the packets slide under the top bar's
    // buttons on their way to the counter instead of covering them.
    obj->set_as_first_sibling();
    obj->transform().set_local_position({0, 0, 0});
    obj->transform().set_local_scale({1, 1, 1});
    obj->transform().set_local_rotation(0);
    obj->set_active(true);
    packets->Init(start, ServerCoinPos(*mainPanel));
}

void EffCtrl::PlayCropsArrive(engine::Vec3 target) {
    // A scene that answers false has not shown the effect itself, so the pooled one is played
    // instead, under this controller's own transform.
    if (auto scene = EffectsSceneSlot::Get(); scene && scene->PlayCropsArrive(target)) return;
    PlayPosEffect(&transform(), target, "CollectionRespose", false);
}

std::shared_ptr<engine::Sprite> EffCtrl::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    // A scene's answer is final here, even a null one; the atlas is read directly only when no
    // scene is set.
    if (auto scene = EffectsSceneSlot::Get()) return scene->GetSprite(atlasName, spriteName);
    return ReadAtlasSprite(atlasName, spriteName);
}

std::shared_ptr<engine::Sprite> EffCtrl::ReadAtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    // Made on demand, so a sprite can be read before InitEffCtrl has run; InitEffCtrl then keeps
    // this loader.
    if (!m_ResLoader) m_ResLoader = Morvik::ResLoader::Allocate("effpool");
    auto atlas = m_ResLoader ? m_ResLoader->LoadSync<engine::SpriteAtlas>("Resources/Atlas/" + atlasName) : nullptr;
    if (!atlas) {
        Morvik::Log::e("Not Find Atlas:" + atlasName);
        return nullptr;
    }
    return atlas->find(spriteName);
}

engine::Vec3 EffCtrl::ServerCoinPos(Morvik::AbstractPanel& mainPanel) const {
    if (auto scene = EffectsSceneSlot::Get())
        if (std::optional<engine::Vec3> pos = scene->ServerCoinPos(mainPanel)) return *pos;
    // The top centre of the panel, a little inside its edge.
    const auto corners = mainPanel.transform().world_corners();
    const engine::Vec3 topLeft = corners[1], topRight = corners[2];
    const engine::Vec3 top = (topLeft + topRight) * 0.5f;
    // Corner 0 lies below corner 1 on the same side, so the difference is the panel's height in
    // world units. With a height of 10 and the top at y = 5, the result is at y = 4.4.
    const float height = topLeft.y - corners[0].y;
    return top - engine::Vec3{0, height * 0.06f, 0};
}

engine::Vec3 WorldToUI(engine::Camera* uiCamera, engine::Canvas* uiCanvas, engine::Vec3 position) {
    engine::Camera* main = engine::Camera::main();
    if (!main) return {};
    const engine::Vec3 viewport = main->world_to_viewport_point(position);
    const engine::Application& app = engine::Runtime::get().application();
    const float screenW = static_cast<float>(app.screen_width()), screenH = static_cast<float>(app.screen_height());
    const float pixelW = uiCamera ? uiCamera->pixel_width() : screenW;
    const float pixelH = uiCamera ? uiCamera->pixel_height() : screenH;
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 measures from the centre of the
    // view, which is where the canvas position is counted from.
    engine::Vec3 ui{(viewport.x - 0.5f) * pixelW, (viewport.y - 0.5f) * pixelH, 0};
    const auto* scaler = uiCanvas ? uiCanvas->game_object()->get_component<engine::CanvasScaler>() : nullptr;
    if (scaler) {
        const engine::Vec2 reference = scaler->reference_resolution();
        // Turns pixels into the scaler's reference units, each axis by its own ratio. At viewport
        // x 0.75, a width of 1080 and a reference of 540, 270 pixels become 135 units. Without a
        // scaler the result stays in pixels, and the tests on zero sizes avoid a division by zero.
        if (reference.x > 0 && screenW > 0) ui.x /= screenW / reference.x;
        if (reference.y > 0 && screenH > 0) ui.y /= screenH / reference.y;
    }
    return ui;
}

void RegisterEffectComponents() {
    static std::once_flag once;
    // InitEffCtrl may be called again, and the once flag keeps the types from being registered
    // twice.
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<EffAutoRecycle>("EffAutoRecycle", EffAutoRecycle::Fields());
        engine::ComponentRegistry::register_type<EffCropsCtrl>("EffCropsCtrl", EffCropsCtrl::Fields());
        engine::ComponentRegistry::register_type<EffRipeRedPacketCtrl>("EffRipeRedPacketCtrl",
                                                                       EffRipeRedPacketCtrl::Fields());
        engine::ComponentRegistry::register_type<EffHarvestCtrl>("EffHarvestCtrl", EffHarvestCtrl::Fields());
        engine::ComponentRegistry::register_type<EffCropBoostCtrl>("EffCropBoostCtrl", engine::FieldTable{});
    });
}

}  // namespace Tallowin::Game
