/*
 * Links its parts by ownership: EntityMgr owns the entities, an entity owns its components, and a
 * component holds a plain pointer back to its entity. Adding a component sets that pointer, and
 * from then on the entity passes it the start, tick and destroy calls. Destruction is by request:
 * DestorySelf marks the entity, and a tick carries it out. EntityControl stands apart from this
 * and passes objects out of the scene pool and back.
 */
#pragma once
// A small entity frame kept for later use: entities with plain components,
// ticked by one manager through start, active and destroy states; a state
// machine component, a model holder, and a scene controller that hands out
// pooled objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/actor/DisposableObject.h"
#include "framework/core/fsm/FSMStateMachine.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {
class ResLoader;
}

namespace Tallowin::Game {

class EntityBase;

class BaseComponent {
public:
    // Virtual because the entity deletes its components through unique_ptr<BaseComponent>.
    virtual ~BaseComponent() = default;
    // An override has to call this version, as EntityFSM does, or owner() stays null.
    virtual void InitComponent(EntityBase* owner) { m_Owner = owner; }
    virtual void Start() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void OnDestory() {}
    virtual void OnDrawGizmos() {}
    EntityBase* owner() const { return m_Owner; }

protected:
    EntityBase* m_Owner = nullptr;
};

class EntityBase : public Morvik::DisposableObject {
public:
    // The first tick moves an entity from BeforeStart to Active, a destroy request moves it to
    // WaitingDestory, and the following tick sets Destroyed just before removal.
    enum class EntityStateEnum { None = 0, BeforeStart = 1, Active = 2, WaitingDestory = 3, Destroyed = 4 };

    // Registers itself with the entity manager, which owns it from then on.
    EntityBase();

    // Only marks the entity, so a component may request destruction from its own Tick without the
    // component list changing under the loop.
    virtual void OnDesotrySelf() { _eEntityState = EntityStateEnum::WaitingDestory; }
    // Add a component before the entity's first tick if it relies on Start(), which Tick runs
    // once. One added later gets Tick calls but no Start().
    template <typename T>
    T* AddComponent(std::unique_ptr<T> comp) {
        // The raw pointer is taken before the move empties comp. A null comp is not accepted, as
        // it is dereferenced at once.
        T* raw = comp.get();
        raw->InitComponent(this);
        _components.push_back(std::move(comp));
        return raw;
    }
    virtual void Start();
    virtual void Tick(float deltaTime);
    static void DestorySelf(EntityBase* tar) {
        if (tar) tar->OnDesotrySelf();
    }

    int entityId() const { return _entityId; }
    EntityStateEnum state() const { return _eEntityState; }
    int componentCount() const { return static_cast<int>(_components.size()); }

protected:
    // Frees the components without calling OnDestory; the destroying tick has done that
    // beforehand.
    void DisposeGC() override { _components.clear(); }

private:
    friend class EntityMgr;
    // Stays -1 until RegisterEntity assigns the id.
    int _entityId = -1;
    EntityStateEnum _eEntityState = EntityStateEnum::None;
    std::vector<std::unique_ptr<BaseComponent>> _components;
};

class EntityMgr : public Morvik::TSingleton<EntityMgr> {
public:
    void OnSingletonInit() override {}
    void RegisterEntity(EntityBase* entity);
    // Removes the entity and disposes of it.
    void UnRegisterEntity(EntityBase* entity);
    void Tick(float fDeltaTime);
    int entityCount() const { return static_cast<int>(_entities.size()); }

private:
    // Only counts up, so the id of a removed entity is not handed out again.
    int _nCounter = 0;
    std::vector<std::unique_ptr<EntityBase>> _entities;
};

class EntityFSM : public BaseComponent {
public:
    void InitComponent(EntityBase* owner) override;
    void Tick(float deltaTime) override;
    virtual void RegisterState() {}
    Morvik::FSMStateMachine<EntityBase*>* machine() const { return m_FSMEntity.get(); }

protected:
    // Null until InitComponent has run, which Tick checks for.
    std::unique_ptr<Morvik::FSMStateMachine<EntityBase*>> m_FSMEntity;
};

class EntityModel : public BaseComponent {
public:
    explicit EntityModel(Morvik::ResLoader* loader) : m_Loader(loader) {}
    // Lets go of the loader and the model but does not recycle the model; that is up to whoever
    // supplied it.
    void OnDestory() override {
        m_Loader = nullptr;
        m_ObjModel = nullptr;
    }
    engine::Transform* TrsModel() const {
        // Without a model the result is null, so callers have to check it before use.
        engine::GameObject* model = m_ObjModel.get();
        return model ? &model->transform() : nullptr;
    }
    void set_model(engine::GameObject* model) { m_ObjModel = model; }

protected:
    Morvik::ResLoader* m_Loader = nullptr;
    engine::Ref<engine::GameObject> m_ObjModel;
};

class EntityControl : public Morvik::TMonoSingleton<EntityControl> {
public:
    void OnSingletonInit() override {}
    void InitEntityControl(Morvik::ResLoader* loader);
    void Init() {}
    // An object of the named scene-object pool, or null (logged).
    engine::GameObject* GetObjByName(const std::string& name);
    void Recycle(engine::GameObject* obj);

    engine::Ref<engine::GameObject> m_EffectRoot;
    engine::Ref<engine::GameObject> m_TrsSingleTableParent;

private:
    Morvik::ResLoader* m_ResLoader = nullptr;
};

class CalcTool : public engine::Component {};
class CustomShaderFinder : public engine::Component {};

}  // namespace Tallowin::Game
