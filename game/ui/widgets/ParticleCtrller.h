#pragma once
// The lifetime of a pooled effect: its life is the longest animator state
// below it or, when longer, the longest start delay of its particle
// emitters plus the larger of their longest start lifetime and duration.
// When the life has passed the emitters stop looping and emitting; once none
// still plays (at most 5 s later) the end callback runs once and the object
// goes back to its scene-object pool.
//
// Emitters are reached through IParticleEmitter: by default every component
// below the object that implements it; a finder set with SetEmitterFinder
// can wrap other particle systems instead.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Mask.h"

namespace Tallowin::Game {

class IParticleEmitter {
public:
    virtual ~IParticleEmitter() = default;
    virtual float startDelay() const = 0;     // the longest start delay, seconds
    virtual float startLifetime() const = 0;  // the longest particle life, seconds
    virtual float duration() const = 0;
    virtual bool loop() const = 0;
    virtual void set_loop(bool loop) = 0;
    virtual bool prewarm() const = 0;
    virtual void set_emission(bool on) = 0;
    virtual bool isPlaying() const = 0;
    virtual void Stop() = 0;
    virtual int sortingOrder() const = 0;
    virtual void set_sortingOrder(int order) = 0;
    // A named float of the emitter's shared material (clip rectangles).
    virtual void SetMaterialFloat(const std::string& /*name*/, float /*value*/) {}
};

using EmitterList = std::vector<std::shared_ptr<IParticleEmitter>>;
using EmitterFinder = std::function<EmitterList(engine::GameObject&)>;

// The emitters below an object, through the finder in place (the default one without).
EmitterList FindEmitters(engine::GameObject& root);
void SetEmitterFinder(EmitterFinder finder);

class ParticleCtrller : public engine::Component {
public:
    static constexpr float END_GRACE = 5;

    float m_Time = 0;
    float m_maxTime = -1;  // negative: no end
    bool m_ForeverExistTag = false;
    std::function<void()> overCallback;

    void SetMaxTimeUseless(bool forever);
    void ResetMaxTimeUseful(float newTime);
    void DestroyEffect(bool recycle);
    void SetAllLayers(int layer);

    const EmitterList& particle_systems() const { return particle_systems_; }
    bool isEnding() const { return m_Ending; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    float ComputeLife();
    void BeginEnd();
    void Finish();

    EmitterList particle_systems_;
    std::vector<engine::Ref<engine::Animator>> particle_animations;
    std::vector<engine::Ref<engine::SpriteRenderer>> particle_sprites;
    std::vector<std::shared_ptr<IParticleEmitter>> listLoopPs;
    std::map<const void*, int> originSorts;
    bool m_Ending = false;
};

// Gives its object back to its pool after a delay of game time.
class AutoRecycleSceneObject : public engine::Component {
public:
    float delayTime() const { return m_DelayTime; }
    void set_delayTime(float seconds);
    static engine::FieldTable Fields();

    float m_DelayTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void CancelTimer();

    int m_Timer = -1;
};

}  // namespace Tallowin::Game

namespace Tallowin::Game {

// A UI mask that, when it starts, hands its clip rectangle to the materials
// of the particle emitters below it ("_MinX", "_MinY", "_MaxX", "_MaxY", in
// canvas units over 100, widened on screens narrower than 0.84656084).
class MyMask : public engine::Mask {
public:
    static constexpr float REFERENCE_ASPECT = 0.84656084f;

    MyMask() = default;
    MyMask(const MyMask&) = default;

protected:
    void Start() override;
};

}  // namespace Tallowin::Game
