#pragma once
// The farm's pooled effects: every effect is a template under
// "Resources/Effects/" kept in a named pool of the scene-object pool manager.
// An effect taken from its pool gives itself back when it has finished
// (EffAutoRecycle). Only what the farm plays is here: bursts at a position,
// the crop icon rising over a plot, the boost tip, the red-packet burst and
// the crop icons that fly to the farm house.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tallowin::Game {

// Gives its object back to its pool once its particles have finished and
// its time (m_Lifetime seconds from being shown) has passed.
class EffAutoRecycle : public engine::Component {
public:
    float m_Lifetime = 1;
    static engine::FieldTable Fields();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_Age = 0;
};

// A few crop icons flying from a plot to a target, a little apart in time.
class EffCropsCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> m_ArrSprite;
    int m_ShowSum = 3;

    void SetPosScale(engine::Vec3 initPos, engine::Vec3 targetPos, float scale);
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void Play();
    int flying() const { return m_MoveSum; }
    static engine::FieldTable Fields();

private:
    engine::Vec3 m_TargetPos;
    float m_Duration = 0.5f;
    float m_Scale = 1;
    int m_MoveSum = 0;
};

class EffCtrl : public Morvik::TMonoSingleton<EffCtrl> {
public:
    static constexpr const char* kEffectFolder = "Effects/";
    // The pools: name, most kept, made at start.
    struct PoolInfo {
        const char* name;
        int max;
        int initial;
    };
    static const std::vector<PoolInfo>& Pools();

    // Loads every effect template and makes its pool; a missing one is logged.
    void InitEffCtrl();
    bool isInit() const { return m_IsInit; }
    // Null (logged) when the pool is missing or gives nothing.
    engine::GameObject* GetObjByName(const std::string& name);
    void Recycle(engine::GameObject* obj);

    // The effect under parent at a world position; null when it cannot be made.
    engine::GameObject* PlayPosEffect(engine::Transform* parent, engine::Vec3 position, const std::string& effName,
                                      bool isScale);
    // The crop icon rising over a plot.
    void PlayRipeResultEff(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& cropIcon);
    // The boost tip rising over a plot.
    void PlayBoostShowEff(engine::Transform* parent);
    // Red-packet pieces bursting at a world position.
    void PlayRipeRedpacketEff(engine::Vec3 position);

private:
    void RisingTip(engine::GameObject* obj, engine::Transform* parent);

    bool m_IsInit = false;
};

// The effect components, by name, for templates.
void RegisterEffectComponents();

}  // namespace Tallowin::Game
