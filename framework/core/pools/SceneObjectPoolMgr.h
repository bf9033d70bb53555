#pragma once
// Named scene-object pools: a group maps pool names to pools made under one
// parent with one strategy; the manager (a component singleton whose object
// survives scene changes) owns the default group. A copy finds its pool by
// its own name, so callers do not rename copies.
#include <map>
#include <memory>
#include <string>

#include "framework/core/pools/SceneObjectPool.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class SceneObjectPoolGroup {
public:
    // A null strategy gives each pool the default one.
    SceneObjectPoolGroup(engine::GameObject* parent, ISceneObjectPoolStrategy* strategy)
        : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(const std::string& name) const { return m_PoolMap.count(name) > 0; }
    void AddPool(const std::string& poolName, engine::GameObject* templateObject, int maxCount, int initCount);
    // Maps an initialised pool under its name (a name already mapped keeps its pool).
    void AddPool(std::unique_ptr<SceneObjectPool> pool);
    void RemovePool(const std::string& poolName, bool destroyTemplate);
    void RemoveAllPool(bool destroyTemplate);
    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* obj);
    void Recycle(engine::GameObject* obj);
    SceneObjectPool* GetPool(const std::string& name) const;

private:
    engine::Ref<engine::GameObject> m_Parent;
    ISceneObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::unique_ptr<SceneObjectPool>> m_PoolMap;
};

class SceneObjectPoolMgr : public TMonoSingleton<SceneObjectPoolMgr> {
public:
    void OnSingletonInit() override;

    SceneObjectPoolGroup* group() const { return m_Group.get(); }

    void AddPool(const std::string& poolName, engine::GameObject* templateObject, int maxCount, int initCount);
    void RemovePool(const std::string& poolName, bool destroyTemplate);
    void RemoveAllPool(bool destroyTemplate);
    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* obj);
    void Recycle(engine::GameObject* obj);

    // Made under the manager's object and not kept by it.
    std::unique_ptr<SceneObjectPoolGroup> CreatePoolGroup(ISceneObjectPoolStrategy* strategy);
    std::unique_ptr<SceneObjectPool> CreatePool(const std::string& poolName, engine::GameObject* templateObject,
                                                int maxCount, int initCount,
                                                ISceneObjectPoolStrategy* strategy = nullptr);

private:
    std::unique_ptr<SceneObjectPoolGroup> m_Group;
};

}  // namespace Morvik
