#pragma once
// Base of scene objects and components, and the weak handles that reach them.
// A handle shares a small liveness token with its object; the token is
// cleared when the object is really destroyed (at the end of the frame for
// a deferred destroy), so a stale handle reads as gone and never dangles.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct LivenessToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);  // a copy is a new object: new id, new token
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }

    std::uint64_t instance_id() const { return m_instance_id; }
    // True once a destroy was requested; the object still exists until the end of the frame.
    bool destroy_requested() const { return m_destroy_requested; }

    const std::shared_ptr<detail::LivenessToken>& liveness() const { return m_token; }

protected:
    void mark_destroy_requested() { m_destroy_requested = true; }
    void mark_dead() { m_token->alive = false; }
    friend class Runtime;
    friend class GameObject;

private:
    std::string m_name;
    std::uint64_t m_instance_id;
    std::shared_ptr<detail::LivenessToken> m_token;
    bool m_destroy_requested = false;
};

// A weak, typed reference to an engine object. Reads as null once the object
// is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object) m_token = static_cast<const Object*>(object)->liveness();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (m_token && m_token->alive) ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        m_object = nullptr;
        m_token.reset();
    }

private:
    T* m_object = nullptr;
    std::shared_ptr<detail::LivenessToken> m_token;
};

}  // namespace engine
