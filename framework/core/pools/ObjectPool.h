#pragma once
// Typed pools for objects that are made and dropped at a high rate.
//
// An item in service belongs to whoever took it from Allocate(); Recycle()
// hands it back to the pool, which then owns it (and deletes it when it is
// dropped at the cap). The cacheFlag protocol makes recycling idempotent: an
// item already idle in the pool is refused. Pools are main-thread only.
#include <concepts>
#include <memory>
#include <vector>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class ICacheAble {
public:
    virtual ~ICacheAble() = default;
    virtual void OnCacheReset() = 0;
    virtual bool cacheFlag() const = 0;
    virtual void set_cacheFlag(bool flag) = 0;  // set by the pool only
};

// An item that knows its pool gives itself back.
class ICacheType {
public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() const = 0;
};

template <typename T>
requires std::derived_from<T, ICacheAble> && std::default_initializable<T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override = default;

    void Init(int maxCount, int initCount) {
        if (maxCount > 0 && initCount > maxCount) initCount = maxCount;
        m_MaxCount = maxCount;
        while (currentCount() < initCount) Recycle(new T());
    }

    // The most recently recycled idle item, or a new one within the creation cap.
    T* Allocate() {
        T* item = nullptr;
        if (!m_CacheStack.empty()) {
            item = m_CacheStack.back().release();
            m_CacheStack.pop_back();
        } else {
            if (m_MaxCreateCount < 0) return nullptr;
            if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
            ++m_CreateCount;
            item = new T();
        }
        item->set_cacheFlag(false);
        return item;
    }

    bool Recycle(T* item) {
        if (!item || item->cacheFlag()) return false;
        if (m_MaxCount > 0 && currentCount() >= m_MaxCount) {
            item->OnCacheReset();
            delete item;
            return false;
        }
        item->set_cacheFlag(true);
        item->OnCacheReset();
        m_CacheStack.emplace_back(item);
        return true;
    }

    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    int maxCacheCount() const { return m_MaxCount; }
    void set_maxCacheCount(int value) {
        m_MaxCount = value;
        if (value > 0)
            while (currentCount() > value) m_CacheStack.pop_back();
    }

    int maxCreateCount() const { return m_MaxCreateCount; }
    void set_maxCreateCount(int value) { m_MaxCreateCount = value; }
    int createCount() const { return m_CreateCount; }

private:
    int m_MaxCount = 0;
    std::vector<std::unique_ptr<T>> m_CacheStack;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
};

// Cleared lists for reuse, without limits. A list is owned by one holder at a
// time, so it can never be handed out twice.
template <typename T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Allocate() {
        auto& stack = CacheStack();
        if (stack.empty()) return std::make_unique<List>();
        std::unique_ptr<List> list = std::move(stack.back());
        stack.pop_back();
        return list;
    }

    static void Recycle(std::unique_ptr<List> list) {
        if (!list) return;
        list->clear();
        CacheStack().push_back(std::move(list));
    }

    static int currentCount() { return static_cast<int>(CacheStack().size()); }

private:
    static std::vector<std::unique_ptr<List>>& CacheStack() {
        static auto* stack = new std::vector<std::unique_ptr<List>>();
        return *stack;
    }
};

}  // namespace Morvik
