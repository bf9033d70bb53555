#pragma once
// The farm's pooled effects: every effect is a template under
// "Resources/Effects/" kept in a named pool of the scene-object pool manager.
// An effect taken from its pool gives itself back when it has finished: the
// bursts through EffAutoRecycle, the moving ones when their last tween ends.
//
// Effects sit at the bottom of the game's mechanics, so what they need from
// above (the cash counter of the main panel, the house burst of the farm,
// sprites through the game's sprite cache) comes through providers that the
// composition root sets; each has a fall-back of its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/core/base/Define.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Morvik {
class AbstractPanel;
class ResLoader;
}  // namespace Morvik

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

// Pieces that fly one after the other to a target; the k-th waits k delay
// steps more than the one before. The first arrival calls OnFirstArrival
// once per flight, and the last gives the object back to its pool.
class EffFlight : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> m_ArrTrs;

    void Recycle();
    int flying() const { return m_MoveSum; }
    float duration() const { return m_Duration; }

protected:
    // Starts the flight of the first count pieces; scaleBack also brings each to scale 1 on the way.
    void Fly(int count, float delayStep, bool scaleBack);
    virtual void OnFirstArrival() = 0;

    int m_MoveSum = 0;
    engine::Vec3 m_TargetPos;
    float m_Duration = 0;
    bool m_IsPlayEff = false;

private:
    void OnPieceArrived();
};

// The crop icons that fly from a harvested plot to the farm house; the first
// to arrive plays the house burst.
class EffCropsCtrl : public EffFlight {
public:
    static constexpr float SPEED = 0.1f;  // seconds per world unit
    static constexpr float DELAY_STEP = 0.1f;

    std::vector<engine::Ref<engine::SpriteRenderer>> m_ArrSprite;
    int m_ShowSum = 3;

    void SetPosScale(engine::Vec3 initPos, engine::Vec3 targetPos, float scale);
    void SetSpriteRenderer(const std::string& atlasName, const std::string& spriteName);
    void Play();
    static engine::FieldTable Fields();

protected:
    void OnFirstArrival() override;
};

// Red-packet pieces that burst around a point of the main panel and fly to
// its cash counter; the first to arrive raises the collect event.
class EffRipeRedPacketCtrl : public EffFlight {
public:
    static constexpr float SPEED = 0.00057f;      // seconds per canvas unit
    static constexpr float EXPLODE_TIME = 0.07f;  // the burst, before the flight
    static constexpr float DELAY_STEP = 0.006f;
    static constexpr float RADIUS = 100;

    void Init(engine::Vec3 initPos, engine::Vec3 targetPos);
    void ExplodeShow(float interval);
    static engine::Vec3 GetRandomPosInCircle();
    void Play();
    static engine::FieldTable Fields();

protected:
    void OnFirstArrival() override;
};

// An icon rising over a plot: from 0.3 above it to a local height of 1.37 in
// 1 s, easing out, then back to its pool.
class EffRisingTip : public engine::Component {
public:
    static constexpr float START = 0.3f;
    static constexpr float HEIGHT = 1.37f;
    static constexpr float TIME = 1.0f;

    void Play();
    void Recycle();

protected:
    void PlaceAbove(engine::Vec3 initPos);
};

// The crop icon over a harvested plot.
class EffHarvestCtrl : public EffRisingTip {
public:
    engine::Ref<engine::SpriteRenderer> m_SpriteRender;

    void SetPos(engine::Vec3 initPos, int cropID);
    static engine::FieldTable Fields();
};

// The boost tip over a plot.
class EffCropBoostCtrl : public EffRisingTip {
public:
    void SetPos(engine::Vec3 initPos);
};

class EffCtrl : public Morvik::TMonoSingleton<EffCtrl> {
public:
    static constexpr const char* kEffectFolder = "Resources/Effects/";
    static constexpr const char* kCropsAtlas = Define::CROPS_ATLAS;
    // The pools in the order they are made: name, most kept, made at start.
    struct PoolInfo {
        const char* name;
        int max;
        int initial;
    };
    static const std::vector<PoolInfo>& Pools();

    // The counter's position, the house burst and the sprites come through
    // EffectsSceneSlot; without it the pieces fly to the top centre of the
    // main panel, the burst plays at the flight's target and the atlas
    // "Resources/Atlas/<name>" is read through the effect loader.

    // Makes the effect loader and the pools; once.
    void InitEffCtrl();
    void Init();
    bool isInit() const { return m_IsInit; }
    // Null (logged) when the pool is missing or gives nothing.
    engine::GameObject* GetObjByName(const std::string& name);
    void Recycle(engine::GameObject* obj);

    // A burst under parent at a world position; null when it cannot be made.
    EffAutoRecycle* PlayPosEffect(engine::Transform* parent, engine::Vec3 position, const std::string& effName,
                                  bool isScale);
    // The crop icon rising over a plot.
    void PlayRipeResultEff(engine::Transform* parent, int cropId);
    // The boost tip rising over a plot.
    void PlayBoostShowEff(engine::Transform* parent);
    // Red-packet pieces from a world position to the main panel's cash counter.
    void PlayRipeRedpacketEff(engine::Vec3 position);

    // What the moving effects call back.
    void PlayCropsArrive(engine::Vec3 target);
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);
    // The sprite read from "Resources/Atlas/<atlasName>" through the effect loader.
    std::shared_ptr<engine::Sprite> ReadAtlasSprite(const std::string& atlasName, const std::string& spriteName);
    engine::Vec3 ServerCoinPos(Morvik::AbstractPanel& mainPanel) const;

private:
    Morvik::ResLoader* m_ResLoader = nullptr;
    bool m_IsInit = false;
};

// A world position as the main camera sees it, in the units of the canvas
// (its centre at the origin): the viewport point, centred, times the UI
// camera's pixel size, divided by the screen's stretch over the reference
// resolution of the canvas's scaler.
engine::Vec3 WorldToUI(engine::Camera* uiCamera, engine::Canvas* uiCanvas, engine::Vec3 position);

// "sc_00" and the crop id: a crop's icon in the crops atlas.
std::string CropIconName(int cropId);

// The effect components, by name, for templates.
void RegisterEffectComponents();

}  // namespace Tallowin::Game
