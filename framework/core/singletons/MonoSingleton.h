#pragma once
// Component singletons: one component of a type, hosted on a scene object
// that survives scene changes, found or created on first use (main thread).
//
// The instance is held through a weak engine handle, so a destroyed host
// (also when a runtime ends) reads as absent and the next S() makes a new
// one. While the application quits, S() makes nothing and answers null.
//
// A type names its host object with a static member
//     static constexpr Morvik::TMonoSingletonAttribute kMonoSingletonAttribute{"Root/Child"};
// which derived types inherit.
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/SceneObjectHelper.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

struct TMonoSingletonAttribute {
    constexpr explicit TMonoSingletonAttribute(std::string_view relativePath) : m_AbsolutePath(relativePath) {}
    constexpr std::string_view AbsolutePath() const { return m_AbsolutePath; }
    std::string_view m_AbsolutePath;
};

template <typename K>
concept HasMonoSingletonAttribute = requires {
    { K::kMonoSingletonAttribute.AbsolutePath() } -> std::convertible_to<std::string_view>;
};

class MonoSingleton : public engine::Component {
public:
    // Process-wide; once set, no component singleton is created any more.
    static bool isApplicationQuit() { return m_IsApplicationQuit.load(std::memory_order_relaxed); }
    static void set_isApplicationQuit(bool quit) { m_IsApplicationQuit.store(quit, std::memory_order_relaxed); }

    template <typename K>
    static K* CreateMonoSingleton();

    // Adds a new K to the object at path (built as needed); a K already there is not reused.
    template <typename K>
    static K* CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
        engine::GameObject* host = SceneObjectHelper::FindSceneObject(nullptr, path, true, dontDestroy);
        if (!host) {
            host = engine::GameObject::create("Singleton of " + engine::simple_type_name(typeid(K)));
            if (dontDestroy) engine::GameObject::dont_destroy_on_load(host);
        }
        return host->add_component<K>();
    }

private:
    static inline std::atomic<bool> m_IsApplicationQuit{false};
};

template <typename T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    static T* S() {
        if (T* live = m_Instance.get()) return live;
        std::lock_guard lock(s_lock);
        if (T* live = m_Instance.get()) return live;
        if (isApplicationQuit()) return nullptr;
        if (!engine::Runtime::current()) {
            Log::e("No Runtime For Singleton:" + engine::simple_type_name(typeid(T)));
            return nullptr;
        }
        MonoSingleton::CreateMonoSingleton<T>();
        return m_Instance.get();
    }

    void OnSingletonInit() override {}

private:
    friend class MonoSingleton;
    static inline engine::Ref<T> m_Instance;
    static inline std::recursive_mutex s_lock;
};

template <typename K>
K* MonoSingleton::CreateMonoSingleton() {
    if (isApplicationQuit()) return nullptr;
    K* instance = engine::GameObject::find_object_of_type<K>();
    if (!instance) {
        if constexpr (HasMonoSingletonAttribute<K>)
            instance = CreateComponentOnSceneObject<K>(K::kMonoSingletonAttribute.AbsolutePath(), true);
    }
    if (!instance) {
        engine::GameObject* host = engine::GameObject::create("Singleton of " + engine::simple_type_name(typeid(K)));
        engine::GameObject::dont_destroy_on_load(host);
        instance = host->add_component<K>();
    }
    // Published before the init hook, so an S() from inside it finds this instance.
    if constexpr (std::is_base_of_v<TMonoSingleton<K>, K>) TMonoSingleton<K>::m_Instance = engine::Ref<K>(instance);
    instance->OnSingletonInit();
    return instance;
}

}  // namespace Morvik
