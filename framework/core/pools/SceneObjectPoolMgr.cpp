#include "framework/core/pools/SceneObjectPoolMgr.h"

#include "framework/core/log/Log.h"

namespace Morvik {

void SceneObjectPoolGroup::AddPool(const std::string& poolName, engine::GameObject* templateObject, int maxCount,
                                   int initCount) {
    if (HasPool(poolName)) {
        Log::w("SceneObjectPool Already Init:" + poolName);
        return;
    }
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, m_Parent.get(), templateObject, maxCount, initCount, m_Strategy);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void SceneObjectPoolGroup::AddPool(std::unique_ptr<SceneObjectPool> pool) {
    if (!pool) return;
    const std::string name = pool->poolName();
    m_PoolMap.emplace(name, std::move(pool));
}

void SceneObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyTemplate) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) return;
    it->second->RemoveAllObject(true, destroyTemplate);
    m_PoolMap.erase(it);
}

void SceneObjectPoolGroup::RemoveAllPool(bool destroyTemplate) {
    for (auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyTemplate);
    m_PoolMap.clear();
}

SceneObjectPool* SceneObjectPoolGroup::GetPool(const std::string& name) const {
    auto it = m_PoolMap.find(name);
    return it == m_PoolMap.end() ? nullptr : it->second.get();
}

engine::GameObject* SceneObjectPoolGroup::Allocate(const std::string& poolName) {
    SceneObjectPool* pool = GetPool(poolName);
    if (!pool) {
        Log::e("Allocate Not Find Pool:" + poolName);
        return nullptr;
    }
    return pool->Allocate();
}

void SceneObjectPoolGroup::Recycle(const std::string& poolName, engine::GameObject* obj) {
    SceneObjectPool* pool = GetPool(poolName);
    if (!pool) {
        Log::e("Recycle Not Find Pool:" + poolName);
        return;
    }
    pool->Recycle(obj);
}

void SceneObjectPoolGroup::Recycle(engine::GameObject* obj) {
    if (obj) Recycle(obj->name(), obj);
}

void SceneObjectPoolMgr::OnSingletonInit() { m_Group = std::make_unique<SceneObjectPoolGroup>(game_object(), nullptr); }

void SceneObjectPoolMgr::AddPool(const std::string& poolName, engine::GameObject* templateObject, int maxCount,
                                 int initCount) {
    m_Group->AddPool(poolName, templateObject, maxCount, initCount);
}
void SceneObjectPoolMgr::RemovePool(const std::string& poolName, bool destroyTemplate) {
    m_Group->RemovePool(poolName, destroyTemplate);
}
void SceneObjectPoolMgr::RemoveAllPool(bool destroyTemplate) { m_Group->RemoveAllPool(destroyTemplate); }
engine::GameObject* SceneObjectPoolMgr::Allocate(const std::string& poolName) { return m_Group->Allocate(poolName); }
void SceneObjectPoolMgr::Recycle(const std::string& poolName, engine::GameObject* obj) {
    m_Group->Recycle(poolName, obj);
}
void SceneObjectPoolMgr::Recycle(engine::GameObject* obj) { m_Group->Recycle(obj); }

std::unique_ptr<SceneObjectPoolGroup> SceneObjectPoolMgr::CreatePoolGroup(ISceneObjectPoolStrategy* strategy) {
    return std::make_unique<SceneObjectPoolGroup>(game_object(), strategy);
}

std::unique_ptr<SceneObjectPool> SceneObjectPoolMgr::CreatePool(const std::string& poolName,
                                                                engine::GameObject* templateObject, int maxCount,
                                                                int initCount, ISceneObjectPoolStrategy* strategy) {
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, game_object(), templateObject, maxCount, initCount, strategy);
    return pool;
}

}  // namespace Morvik
