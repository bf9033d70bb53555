#include "game/effects/EffCtrl.h"

#include <algorithm>
#include <mutex>

#include "engine/anim/ParticleEffect.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"

namespace Tallowin::Game {

namespace tween = engine::tween;

// EffAutoRecycle

void EffAutoRecycle::OnEnable() { m_Age = 0; }

void EffAutoRecycle::Update() {
    m_Age += engine::Runtime::get().clock().delta_time();
    if (m_Age < m_Lifetime) return;
    for (auto* effect : game_object()->get_components_in_children<engine::ParticleEffect>())
        if (effect->is_playing()) return;
    if (auto* crops = game_object()->get_component<EffCropsCtrl>(); crops && crops->flying() > 0) return;
    m_Age = 0;
    if (EffCtrl* ctrl = EffCtrl::S()) ctrl->Recycle(game_object());
}

engine::FieldTable EffAutoRecycle::Fields() { return {engine::field("m_Lifetime", &EffAutoRecycle::m_Lifetime)}; }

// EffCropsCtrl

void EffCropsCtrl::SetPosScale(engine::Vec3 initPos, engine::Vec3 targetPos, float scale) {
    transform().set_position(initPos);
    m_TargetPos = targetPos;
    m_Scale = scale;
    const engine::Vec3 d = targetPos - initPos;
    m_Duration = std::max(0.2f, d.length() * 0.1f);
    for (std::size_t i = 0; i < m_ArrSprite.size(); ++i) {
        engine::SpriteRenderer* piece = m_ArrSprite[i].get();
        if (!piece) continue;
        piece->game_object()->set_active(static_cast<int>(i) < m_ShowSum);
        piece->transform().set_local_position({0, 0, 0});
        piece->transform().set_local_scale({scale, scale, 1});
    }
}

void EffCropsCtrl::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    for (int i = 0; i < m_ShowSum && i < static_cast<int>(m_ArrSprite.size()); ++i)
        if (engine::SpriteRenderer* piece = m_ArrSprite[static_cast<std::size_t>(i)].get()) piece->set_sprite(sprite);
}

void EffCropsCtrl::Play() {
    m_MoveSum = 0;
    for (int i = 0; i < m_ShowSum && i < static_cast<int>(m_ArrSprite.size()); ++i) {
        engine::SpriteRenderer* piece = m_ArrSprite[static_cast<std::size_t>(i)].get();
        if (!piece) continue;
        ++m_MoveSum;
        engine::Transform& t = piece->transform();
        tween::kill(&t.game_object());
        t.set_local_position({(i - 1) * 0.25f, 0, 0});
        tween::move(t, m_TargetPos, m_Duration)
            ->set_delay(0.12f * i)
            .set_ease(engine::Ease::InQuad)
            .on_complete([this, &t] {
                t.game_object().set_active(false);
                --m_MoveSum;
            });
        tween::scale(t, m_Scale * 0.6f, m_Duration)->set_delay(0.12f * i);
    }
}

engine::FieldTable EffCropsCtrl::Fields() {
    return {engine::field("m_ArrSprite", &EffCropsCtrl::m_ArrSprite),
            engine::field("m_ShowSum", &EffCropsCtrl::m_ShowSum)};
}

// EffCtrl

const std::vector<EffCtrl::PoolInfo>& EffCtrl::Pools() {
    static const std::vector<PoolInfo> pools{
        {"eff_crop_ripe_move", 9, 2}, {"eff_ripe_redpacket_move", 5, 2}, {"eff_harvest_result_tip", 5, 2},
        {"eff_crop_boost_tip", 5, 2}, {"eff_crop_harvest", 9, 3},        {"eff_crop_planting", 9, 3},
        {"eff_spin_land_lock", 5, 2}, {"QuickenGrowth", 10, 9},          {"CollectionRespose", 5, 2},
    };
    return pools;
}

void EffCtrl::InitEffCtrl() {
    Morvik::Log::i("InitEffCtrl InitEffCtrl InitEffCtrl");
    RegisterEffectComponents();
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    if (!pools) return;
    for (const PoolInfo& info : Pools()) {
        auto asset = engine::Resources::load<engine::TemplateAsset>(std::string(kEffectFolder) + info.name);
        engine::GameObject* made = asset ? asset->instantiate(game_object()) : nullptr;
        if (!made) {
            Morvik::Log::e(std::string("Not Find Effect:") + info.name);
            continue;
        }
        made->set_name(info.name);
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

engine::GameObject* EffCtrl::PlayPosEffect(engine::Transform* parent, engine::Vec3 position, const std::string& effName,
                                           bool isScale) {
    engine::GameObject* obj = GetObjByName(effName);
    if (!obj) return nullptr;
    if (!obj->get_component<EffAutoRecycle>()) obj->add_component<EffAutoRecycle>();
    if (parent) obj->set_parent(&parent->game_object());
    obj->transform().set_position(position);
    if (isScale) obj->transform().set_local_scale({1, 1, 1});
    obj->set_active(true);
    for (auto* effect : obj->get_components_in_children<engine::ParticleEffect>()) effect->play();
    return obj;
}

void EffCtrl::RisingTip(engine::GameObject* obj, engine::Transform* parent) {
    if (!obj->get_component<EffAutoRecycle>()) obj->add_component<EffAutoRecycle>()->m_Lifetime = 1.0f;
    obj->set_parent(parent ? &parent->game_object() : nullptr);
    engine::Transform& t = obj->transform();
    t.set_position(parent ? parent->position() + engine::Vec3{0, 0.6f, 0} : engine::Vec3{});
    t.set_local_scale({0.6f, 0.6f, 1});
    obj->set_active(true);
    tween::kill(obj);
    tween::move_local(t, tween::Axis::Y, t.local_position().y + 1.0f, 0.9f)->set_ease(engine::Ease::OutQuad);
    tween::scale(t, 1.0f, 0.3f)->set_ease(engine::Ease::OutBack);
}

void EffCtrl::PlayRipeResultEff(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& cropIcon) {
    engine::GameObject* obj = GetObjByName("eff_harvest_result_tip");
    if (!obj) return;
    if (auto* icon = obj->get_component_in_children<engine::SpriteRenderer>(true); icon && cropIcon)
        icon->set_sprite(cropIcon);
    RisingTip(obj, parent);
}

void EffCtrl::PlayBoostShowEff(engine::Transform* parent) {
    if (engine::GameObject* obj = GetObjByName("eff_crop_boost_tip")) RisingTip(obj, parent);
}

void EffCtrl::PlayRipeRedpacketEff(engine::Vec3 position) {
    PlayPosEffect(&transform(), position, "eff_ripe_redpacket_move", false);
}

void RegisterEffectComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<EffAutoRecycle>("EffAutoRecycle", EffAutoRecycle::Fields());
        engine::ComponentRegistry::register_type<EffCropsCtrl>("EffCropsCtrl", EffCropsCtrl::Fields());
    });
}

}  // namespace Tallowin::Game
