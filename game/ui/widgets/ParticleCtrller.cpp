/*
 * Runs pooled effects through their life and back to the pool. ParticleCtrller gathers emitters,
 * animators and sprites in Awake, works out a lifetime on enable, and in Update moves from playing
 * to ending to finished. AutoRecycleSceneObject does the simpler job of recycling after a fixed
 * delay on the shared timer. MyMask passes its rectangle to the emitters under it as material
 * bounds. Emitters are found through one replaceable finder that ParticleCtrller and MyMask share.
 */
#include "game/ui/widgets/ParticleCtrller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/Timer.h"

namespace Tallowin::Game {
namespace {

EmitterFinder& Finder() {
    static EmitterFinder finder;
    return finder;
}

EmitterList ComponentEmitters(engine::GameObject& root) {
    EmitterList out;
    // The shared_ptr is built on an empty owner, so it points at the component without owning it:
    // the scene still controls its lifetime, and the pointer must not be used after the component
    // is destroyed.
    for (engine::Component* c : root.get_components_in_children<engine::Component>(true))
        if (auto* emitter = dynamic_cast<IParticleEmitter*>(c))
            out.push_back(std::shared_ptr<IParticleEmitter>(std::shared_ptr<void>(), emitter));
    return out;
}

// With no pool manager the object is left as it is, neither recycled nor destroyed.
void ReturnToPool(engine::GameObject* obj) {
    if (Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S()) pools->Recycle(obj);
}

}  // namespace

EmitterList FindEmitters(engine::GameObject& root) {
    const EmitterFinder& finder = Finder();
    // An installed finder replaces the component scan entirely; the two results are not merged.
    return finder ? finder(root) : ComponentEmitters(root);
}

void SetEmitterFinder(EmitterFinder finder) { Finder() = std::move(finder); }

void ParticleCtrller::Awake() {
    particle_systems_ = FindEmitters(*game_object());
    for (engine::Animator* a : game_object()->get_components_in_children<engine::Animator>(true))
        particle_animations.emplace_back(a);
    for (engine::SpriteRenderer* s : game_object()->get_components_in_children<engine::SpriteRenderer>(true))
        particle_sprites.emplace_back(s);
    // The orders are recorded once, before SetAllLayers can change them, and keyed by object
    // address so that emitters and sprites share one map.
    for (const auto& ps : particle_systems_) originSorts[ps.get()] = ps->sortingOrder();
    for (const auto& ref : particle_sprites)
        if (engine::SpriteRenderer* s = ref.get()) originSorts[s] = s->sorting_order();
}

float ParticleCtrller::ComputeLife() {
    float clips = 0;
    for (const auto& ref : particle_animations)
        if (const engine::Animator* a = ref.get())
            for (const engine::AnimatorState& s : a->states()) clips = std::max(clips, s.length);
    float delay = 0, lifetime = 0, duration = 0;
    for (const auto& ps : particle_systems_) {
        delay = std::max(delay, ps->startDelay());
        lifetime = std::max(lifetime, ps->startLifetime());
        duration = std::max(duration, ps->duration());
    }
    // Each maximum is taken over all emitters separately, so the sum is never shorter than any
    // single emitter needs. With clips of 2 s, a delay of 0.5, a lifetime of 1 and a duration of
    // 3, the result is max(2, 0.5 + 3) = 3.5.
    return std::max(clips, delay + std::max(lifetime, duration));
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    m_Ending = false;
    m_maxTime = ComputeLife();
    // Kept across uses: the end of the last use turned looping off.
    for (const auto& ps : particle_systems_)
        if (ps->loop() && std::find(listLoopPs.begin(), listLoopPs.end(), ps) == listLoopPs.end())
            listLoopPs.push_back(ps);
    // BeginEnd may have turned looping off in the previous use, so ps->loop() alone no longer
    // tells which emitters loop; the remembered list does.
    for (const auto& ps : listLoopPs) ps->set_loop(true);
    for (const auto& ps : particle_systems_) ps->set_emission(true);
    // Lets SetMaxTimeUseless(true) be called before the object is enabled: the computed time would
    // otherwise replace its -1. The tag is used up here, so it covers one enable.
    if (m_ForeverExistTag) {
        m_maxTime = -1;
        m_ForeverExistTag = false;
    }
}

void ParticleCtrller::BeginEnd() {
    m_ForeverExistTag = false;
    m_Ending = true;
    for (const auto& ps : particle_systems_) {
        // Prewarmed emitters keep their loop flag and are wound down by switching emission off
        // alone.
        if (!ps->prewarm()) ps->set_loop(false);
        ps->set_emission(false);
    }
}

void ParticleCtrller::Update() {
    m_Time += engine::Runtime::get().clock().delta_time();
    // A negative m_maxTime means no timed end.
    if (m_maxTime < 0 || m_maxTime > m_Time) return;
    if (!m_Ending) BeginEnd();
    const bool playing =
        std::any_of(particle_systems_.begin(), particle_systems_.end(), [](const auto& ps) { return ps->isPlaying(); });
    // Particles already in the air may finish, but for no more than END_GRACE past the end; after
    // that the effect is finished even if an emitter still reports playing.
    if (playing && m_Time <= m_maxTime + END_GRACE) return;
    Finish();
}

void ParticleCtrller::Finish() {
    m_Ending = false;
    m_maxTime = -1;  // no second end before the next enable
    // Moved out and cleared before the call, so the callback runs once and may set a new
    // overCallback without having it wiped afterwards. Recycling comes last, so the object is
    // still in use while the callback runs.
    std::function<void()> over = std::move(overCallback);
    overCallback = nullptr;
    if (over) over();
    ReturnToPool(game_object());
}

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
    m_maxTime = -1;
    m_ForeverExistTag = forever;
}

// Passing -1 means end now: at m_Time 4.2 the limit becomes 4.2, and the next Update starts the
// ending. Other values are measured from the last enable, not from this call.
void ParticleCtrller::ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == -1 ? m_Time : newTime; }

// Skips the wind-down of BeginEnd and Finish, so overCallback is not run on this path.
void ParticleCtrller::DestroyEffect(bool recycle) {
    m_maxTime = -1;
    m_ForeverExistTag = false;
    for (const auto& ps : particle_systems_) ps->Stop();
    if (recycle)
        ReturnToPool(game_object());
    else
        engine::GameObject::destroy(game_object());
}

void ParticleCtrller::SetAllLayers(int layer) {
    // Adds to the recorded order, not the current one, so repeated calls do not pile up: an
    // emitter recorded at 3 gets 103 for layer 100 and then 203 for layer 200.
    for (const auto& ps : particle_systems_) ps->set_sortingOrder(layer + originSorts[ps.get()]);
    for (const auto& ref : particle_sprites)
        if (engine::SpriteRenderer* s = ref.get()) s->set_sorting_order(layer + originSorts[s]);
}

void ParticleCtrller::OnDestroy() {
    particle_systems_.clear();
    particle_animations.clear();
    particle_sprites.clear();
    listLoopPs.clear();
    originSorts.clear();
}

engine::FieldTable AutoRecycleSceneObject::Fields() {
    return {engine::property("delayTime", &AutoRecycleSceneObject::set_delayTime)};
}

void AutoRecycleSceneObject::set_delayTime(float seconds) {
    m_DelayTime = seconds;
    // A new delay restarts the countdown from zero on an active object; on an inactive one it is
    // just stored, and OnEnable uses it.
    if (is_active_and_enabled()) Restart();
}

void AutoRecycleSceneObject::OnEnable() { Restart(); }

void AutoRecycleSceneObject::OnDisable() {
    // While the application quits, the timer is left alone and the pending id is not cancelled.
    if (!Morvik::MonoSingleton::isApplicationQuit()) CancelTimer();
}

void AutoRecycleSceneObject::CancelTimer() {
    if (m_Timer >= 0)
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_Timer);
    m_Timer = -1;
}

void AutoRecycleSceneObject::Restart() {
    // Cancelling first keeps one pending recycle per component, however often the delay is set or
    // the object enabled.
    CancelTimer();
    Morvik::Timer* timer = Morvik::Timer::S();
    if (!timer) return;
    m_Timer = timer->Post2Scale(Morvik::Run<int>(Morvik::CallableToken(this),
                                                 [this](int) {
                                                     // The id is spent once the timer fires. It is
                                                     // cleared before recycling because that may disable
                                                     // the object, and OnDisable would then cancel an id
                                                     // that is no longer this component's.
                                                     m_Timer = -1;
                                                     ReturnToPool(game_object());
                                                 }),
                                m_DelayTime, 1);
}

}  // namespace Tallowin::Game

namespace Tallowin::Game {

void MyMask::Start() {
    const engine::Application& app = engine::Runtime::get().application();
    const float aspect = app.screen_height() > 0 ? static_cast<float>(app.screen_width()) / app.screen_height() : 1;
    // Stays 1 on screens at least as wide as the reference. On narrower ones it grows as the
    // aspect shrinks: half the reference aspect gives 2, which halves the bounds below.
    const float k = aspect < REFERENCE_ASPECT ? REFERENCE_ASPECT / aspect : 1;
    engine::GameObject* canvasObject = engine::GameObject::find("Canvas");
    if (!canvasObject || !canvasObject->get_component<engine::Canvas>()) return;
    const engine::Vec3 world = transform().position();
    const engine::Vec2 p = engine::screen_point_to_local_point(canvasObject->transform(), {world.x, world.y});
    // A failed conversion can yield infinity or NaN, which must not reach the material.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const engine::Rect r = transform().rect();
    for (const auto& ps : FindEmitters(*game_object())) {
        // With k = 1, r.x = -50, p.x = 150 and a width of 100, _MinX is 1 and _MaxX is 2.
        ps->SetMaterialFloat("_MinX", (r.x + p.x) / 100 / k);
        ps->SetMaterialFloat("_MinY", (r.y + p.y) / 100 / k);
        ps->SetMaterialFloat("_MaxX", (r.x + p.x + r.width) / 100 / k);
        ps->SetMaterialFloat("_MaxY", (r.y + p.y + r.height) / 100 / k);
    }
}

}  // namespace Tallowin::Game
