#pragma once
// A pool of inactive copies of one template scene object. Copies are named
// after the pool and idle under the pool's container object (inactive with
// the default strategy), last recycled first out. A strategy hears when the
// container is made and when copies leave and enter the pool; a
// PoolObjectComponent on a copy hears that it went back. Main thread only.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class ISceneObjectPoolStrategy {
public:
    virtual ~ISceneObjectPoolStrategy() = default;
    virtual void ProcessContainer(engine::GameObject* container) = 0;
    virtual void OnAllocate(engine::GameObject* result) = 0;
    virtual void OnRecycle(engine::GameObject* result) = 0;
};

// Deactivates the container, so idle copies under it are inactive.
class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public ISceneObjectPoolStrategy {
public:
    void ProcessContainer(engine::GameObject* container) override {
        if (container) container->set_active(false);
    }
    void OnAllocate(engine::GameObject*) override {}
    void OnRecycle(engine::GameObject*) override {}
};

// Put on a pooled copy to reset it when it goes back to its pool.
class PoolObjectComponent : public engine::Component {
public:
    virtual void OnReset2Cache() {}
};

class SceneObjectPool {
public:
    SceneObjectPool() = default;
    ~SceneObjectPool() = default;
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    void InitPool(const std::string& poolName, engine::GameObject* parent, engine::GameObject* templateObject,
                  int maxCount, int initCount, ISceneObjectPoolStrategy* strategy = nullptr);
    // An idle copy, or a new one; null when there is no template (logged) or the creation cap is reached.
    engine::GameObject* Allocate();
    void Recycle(engine::GameObject* obj);
    void RemoveAllObject(bool destroySelf, bool destroyTemplate);

    const std::string& poolName() const { return m_PoolName; }
    int currentCount() const;
    int maxCacheCount() const { return m_MaxCount; }
    // Lowering the cap below the idle count destroys idle copies, most recent first.
    void set_maxCacheCount(int count);
    int maxCreateCount() const { return m_MaxCreateCount; }
    void set_maxCreateCount(int count) { m_MaxCreateCount = count; }
    int createCount() const { return m_CreateCount; }
    engine::GameObject* root() const { return m_Root.get(); }
    engine::GameObject* templateObject() const { return m_Template.get(); }

private:
    engine::GameObject* CreateNewObject();
    static void ResetToCache(engine::GameObject* obj);

    std::string m_PoolName;
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<engine::GameObject> m_Template;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    ISceneObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_CacheStack;
    int m_CreateCount = 0;
};

}  // namespace Morvik
