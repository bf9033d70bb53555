#pragma once
// One callback target with an identity, shared by the event bus listeners
// and the Run delegates.
//
// Two targets are equal when they call the same function on the same object:
//   - a free function: by its pointer;
//   - an object and a member function: by both (no allocation, no std::function);
//   - a functor bound to a token the caller keeps: by the token alone, so the
//     caller can remove it later with any functor bound to the same token;
//   - a bare functor (only where a type allows it, see Run): by the stored
//     functor itself, so only a copy of that very target compares equal.
// Copies are cheap: a functor is shared between copies, never re-allocated.
//
// Lifetime: a target bound to an engine object (a component, a scene
// object), as the object of a member function or as the token of a functor,
// keeps the object's liveness token and does nothing once the object is
// destroyed, so a listener that was never removed is never called on freed
// memory. Any other class can take part by offering the same liveness().
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace Morvik {

using LivenessToken = std::shared_ptr<engine::detail::LivenessToken>;

template <typename T>
concept HasLiveness = requires(const T& object) {
    { object.liveness() } -> std::convertible_to<LivenessToken>;
};

template <typename T>
LivenessToken LivenessOf(const T* object) {
    if constexpr (HasLiveness<T>)
        return object ? LivenessToken(object->liveness()) : LivenessToken();
    else
        return {};
}

// A token that names a functor target ("this", or any address the caller keeps).
struct CallableToken {
    const void* address = nullptr;
    LivenessToken life;  // set when the address is an object with a liveness token
    template <typename T>
    explicit CallableToken(const T* a) : address(a), life(LivenessOf(a)) {}
};

template <typename... Args>
class Callable {
public:
    using FreeFunction = void (*)(Args...);

    Callable() = default;
    Callable(std::nullptr_t) {}

    Callable(FreeFunction function) {
        if (!function) return;
        m_Invoke = &InvokeFree;
        StoreMethod(function);
    }

    template <typename C>
    Callable(C* object, void (C::*method)(Args...)) {
        Bind(object, method);
    }
    template <typename C>
    Callable(const C* object, void (C::*method)(Args...) const) {
        Bind(object, method);
    }

    template <typename F>
    requires std::invocable<F&, Args...> Callable(CallableToken token, F&& functor) {
        StoreFunctor(std::forward<F>(functor));
        m_Target = token.address;
        m_Life = std::move(token.life);
        m_ByToken = true;
    }

    // A bare functor: equal only to copies of this target.
    template <typename F>
    requires std::invocable<F&, Args...>
    static Callable Anonymous(F&& functor) {
        Callable c;
        c.StoreFunctor(std::forward<F>(functor));
        c.m_Target = c.m_Functor.get();
        return c;
    }

    // Does nothing once the object the target is bound to is gone.
    void operator()(Args... args) const {
        if (m_Life && !m_Life->alive) return;
        m_Invoke(*this, std::forward<Args>(args)...);
    }

    // False once the object the target is bound to is destroyed.
    bool alive() const { return !m_Life || m_Life->alive; }
    bool empty() const { return m_Invoke == nullptr; }
    explicit operator bool() const { return m_Invoke != nullptr; }
    // The object (or token) the target is bound to; null for a free function.
    const void* target() const { return m_Target; }

    friend bool operator==(const Callable& a, const Callable& b) {
        if (a.m_Invoke != b.m_Invoke || a.m_Target != b.m_Target || a.m_ByToken != b.m_ByToken) return false;
        if (a.m_ByToken || a.m_Functor) return true;  // the token (or the functor) is the identity
        return std::memcmp(a.m_Method, b.m_Method, sizeof(a.m_Method)) == 0;
    }

    // Equal targets hash equal. The function's part is mixed well and laid
    // over the object's address as it is, so the listeners of objects that
    // sit side by side in memory land side by side in a hash table: a table
    // of many stays fast to walk once it no longer fits the processor's caches.
    std::size_t Hash() const {
        std::size_t f = 0;
        auto mix = [&f](std::size_t v) { f ^= v + 0x9e3779b97f4a7c15ull + (f << 6) + (f >> 2); };
        mix(std::hash<const void*>()(reinterpret_cast<const void*>(m_Invoke)));
        if (!m_ByToken && !m_Functor) {
            std::size_t words[kMethodSize / sizeof(std::size_t)];
            std::memcpy(words, m_Method, sizeof(words));
            for (std::size_t w : words) mix(w);
        }
        f *= 0x9e3779b97f4a7c15ull;
        return std::hash<const void*>()(m_Target) ^ (f ^ (f >> 29));
    }

private:
    using Invoker = void (*)(const Callable&, Args...);
    using FunctorCall = void (*)(void*, Args...);
    // Member function pointers are two words on the ABIs we build for.
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);

    template <typename M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= kMethodSize, "member function pointer too large");
        std::memcpy(m_Method, &method, sizeof(M));
    }
    template <typename M>
    M LoadMethod() const {
        M method;
        std::memcpy(&method, m_Method, sizeof(M));
        return method;
    }

    template <typename C, typename M>
    void Bind(C* object, M method) {
        if (!object || !method) return;
        m_Target = static_cast<const void*>(object);
        m_Life = LivenessOf(object);
        m_Invoke = &InvokeMember<std::remove_const_t<C>, M>;
        StoreMethod(method);
    }

    template <typename F>
    void StoreFunctor(F&& functor) {
        using Stored = std::decay_t<F>;
        m_Functor = std::make_shared<Stored>(std::forward<F>(functor));
        FunctorCall call = [](void* f, Args... args) { (*static_cast<Stored*>(f))(std::forward<Args>(args)...); };
        StoreMethod(call);
        m_Invoke = &InvokeFunctor;
    }

    static void InvokeFree(const Callable& self, Args... args) {
        self.template LoadMethod<FreeFunction>()(std::forward<Args>(args)...);
    }
    template <typename C, typename M>
    static void InvokeMember(const Callable& self, Args... args) {
        auto* object = const_cast<C*>(static_cast<const C*>(self.m_Target));
        (object->*(self.template LoadMethod<M>()))(std::forward<Args>(args)...);
    }
    static void InvokeFunctor(const Callable& self, Args... args) {
        // Keeps the functor alive even if the call drops the last other copy.
        std::shared_ptr<void> keep = self.m_Functor;
        self.template LoadMethod<FunctorCall>()(keep.get(), std::forward<Args>(args)...);
    }

    Invoker m_Invoke = nullptr;
    const void* m_Target = nullptr;
    alignas(void*) unsigned char m_Method[kMethodSize] = {};
    std::shared_ptr<void> m_Functor;
    LivenessToken m_Life;
    bool m_ByToken = false;
};

}  // namespace Morvik
