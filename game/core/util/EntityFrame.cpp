/*
 * Carries entities from construction to disposal. The constructor registers an entity with
 * EntityMgr, whose Tick calls EntityBase::Tick, and the entity's state decides what its components
 * receive. A destroy request is carried out by the entity's next tick, which ends in
 * UnRegisterEntity and the deletion of the object.
 */
#include "game/core/util/EntityFrame.h"

#include <algorithm>

#include "framework/core/fsm/FSMStateFactory.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"

namespace Tallowin::Game {

// Allocate entities with new and never delete them by hand, since the manager's unique_ptr does
// that.
EntityBase::EntityBase() {
    _eEntityState = EntityStateEnum::BeforeStart;
    EntityMgr::S()->RegisterEntity(this);
}

void EntityBase::Start() {
    for (auto& component : _components) component->Start();
}

void EntityBase::Tick(float deltaTime) {
    switch (_eEntityState) {
        case EntityStateEnum::BeforeStart:
            // The first tick only starts the components; their first Tick comes one call later.
            Start();
            _eEntityState = EntityStateEnum::Active;
            break;
        case EntityStateEnum::Active:
            for (auto& component : _components) component->Tick(deltaTime);
            break;
        case EntityStateEnum::WaitingDestory:
            _eEntityState = EntityStateEnum::Destroyed;
            for (auto& component : _components) component->OnDestory();
            EntityMgr::S()->UnRegisterEntity(this);  // disposes of this entity: nothing after
            break;
        default: break;
    }
}

void EntityMgr::RegisterEntity(EntityBase* entity) {
    // Ids start at 0 and follow the order of construction.
    entity->_entityId = _nCounter++;
    _entities.emplace_back(entity);
}

void EntityMgr::UnRegisterEntity(EntityBase* entity) {
    auto it = std::find_if(_entities.begin(), _entities.end(), [entity](const auto& e) { return e.get() == entity; });
    if (it == _entities.end()) return;
    // Taking ownership out before the erase keeps the entity alive through Dispose, with the list
    // already free of it. It is deleted when this function returns, so the caller's pointer is
    // dead from then on.
    std::unique_ptr<EntityBase> gone = std::move(*it);
    _entities.erase(it);
    gone->Dispose();
}

void EntityMgr::Tick(float fDeltaTime) {
    // An entity may leave the list while it ticks: walk a snapshot of the live ones.
    std::vector<EntityBase*> entities;
    for (auto& entity : _entities) entities.push_back(entity.get());
    for (EntityBase* entity : entities) {
        // Compares addresses only, since an earlier entity's tick may have deleted this one.
        // Entities created during the walk are not in the snapshot and wait for the next call.
        const bool live =
            std::any_of(_entities.begin(), _entities.end(), [entity](const auto& e) { return e.get() == entity; });
        if (live) entity->Tick(fDeltaTime);
    }
}

void EntityFSM::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_FSMEntity = std::make_unique<Morvik::FSMStateMachine<EntityBase*>>(owner);
    m_FSMEntity->ResetStateMachine(owner, std::make_shared<Morvik::FSMStateFactory<EntityBase*>>(false));
}

void EntityFSM::Tick(float deltaTime) {
    if (m_FSMEntity) m_FSMEntity->UpdateState(deltaTime);
}

void EntityControl::InitEntityControl(Morvik::ResLoader* loader) {
    Morvik::Log::i("InitEntityControl.");
    m_ResLoader = loader;
}

engine::GameObject* EntityControl::GetObjByName(const std::string& name) {
    engine::GameObject* obj =
        Morvik::SceneObjectPoolMgr::S() ? Morvik::SceneObjectPoolMgr::S()->Allocate(name) : nullptr;
    if (!obj) Morvik::Log::e("obj==null   name = {0}", name);
    return obj;
}

void EntityControl::Recycle(engine::GameObject* obj) {
    if (obj && Morvik::SceneObjectPoolMgr::S()) Morvik::SceneObjectPoolMgr::S()->Recycle(obj);
}

}  // namespace Tallowin::Game
