#include "framework/core/pools/SceneObjectPool.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Morvik {

void SceneObjectPool::InitPool(const std::string& poolName, engine::GameObject* parent,
                               engine::GameObject* templateObject, int maxCount, int initCount,
                               ISceneObjectPoolStrategy* strategy) {
    if (m_Template) {
        Log::e("SceneObjectPool Already Init:" + m_PoolName);
        return;
    }
    if (!templateObject) return;
    m_Strategy = strategy ? strategy : DefaultPoolStrategy::S();
    m_PoolName = poolName;
    engine::GameObject* container = engine::GameObject::create(poolName, parent);
    m_Root = engine::Ref<engine::GameObject>(container);
    m_Strategy->ProcessContainer(container);
    m_Template = engine::Ref<engine::GameObject>(templateObject);
    m_MaxCount = maxCount;
    if (maxCount >= 1) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i)
        if (engine::GameObject* copy = CreateNewObject()) Recycle(copy);
}

int SceneObjectPool::currentCount() const {
    return static_cast<int>(std::count_if(m_CacheStack.begin(), m_CacheStack.end(),
                                          [](const auto& ref) { return static_cast<bool>(ref); }));
}

engine::GameObject* SceneObjectPool::CreateNewObject() {
    if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    engine::GameObject* original = m_Template.get();
    if (!original) return nullptr;
    ++m_CreateCount;
    engine::GameObject* copy = engine::GameObject::instantiate(*original, m_Root.get());
    copy->set_name(m_PoolName);
    return copy;
}

engine::GameObject* SceneObjectPool::Allocate() {
    engine::GameObject* result = nullptr;
    while (!result && !m_CacheStack.empty()) {
        result = m_CacheStack.back().get();  // a copy destroyed while idle is skipped
        m_CacheStack.pop_back();
    }
    if (!result) {
        if (!m_Template) {
            Log::e("SceneObjectPool Not Init With Template:" + m_PoolName);
            return nullptr;
        }
        result = CreateNewObject();
    }
    if (result && m_Strategy) m_Strategy->OnAllocate(result);
    return result;
}

void SceneObjectPool::ResetToCache(engine::GameObject* obj) {
    if (auto* com = obj->get_component<PoolObjectComponent>()) com->OnReset2Cache();
}

void SceneObjectPool::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    if (m_MaxCount > 0 && currentCount() >= m_MaxCount) {
        ResetToCache(obj);
        engine::GameObject::destroy(obj);
        return;
    }
    if (engine::GameObject* container = m_Root.get()) obj->set_parent(container, true);
    if (m_Strategy) m_Strategy->OnRecycle(obj);
    m_CacheStack.emplace_back(obj);
    ResetToCache(obj);
}

void SceneObjectPool::RemoveAllObject(bool destroySelf, bool destroyTemplate) {
    if (destroyTemplate) {
        if (engine::GameObject* original = m_Template.get()) engine::GameObject::destroy(original);
        m_Template.reset();
    }
    if (destroySelf) {
        if (engine::GameObject* container = m_Root.get()) engine::GameObject::destroy(container);
        m_Root.reset();
        m_CacheStack.clear();
        return;
    }
    while (!m_CacheStack.empty()) {
        if (engine::GameObject* copy = m_CacheStack.back().get()) engine::GameObject::destroy(copy);
        m_CacheStack.pop_back();
    }
}

void SceneObjectPool::set_maxCacheCount(int count) {
    m_MaxCount = count;
    if (count <= 0) return;
    while (currentCount() > count) {
        if (engine::GameObject* copy = m_CacheStack.back().get()) engine::GameObject::destroy(copy);
        m_CacheStack.pop_back();
    }
}

}  // namespace Morvik
