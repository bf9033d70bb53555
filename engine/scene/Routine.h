#pragma once
// Routines: coroutines that a component starts and the runtime resumes once
// per frame, after the updates. A routine runs at once until its first wait.
//
//   engine::Routine Blink(Image* image) {
//       while (true) {
//           image->set_enabled(!image->enabled());
//           co_await engine::WaitSeconds{0.5f};
//       }
//   }
//   start_routine(Blink(image));
//
// A routine ends when its body returns, when its component or object is
// destroyed or deactivated, or when it is stopped.
//
// g++ 12 destroys a temporary awaitable twice when it is built inside the
// co_await expression. When a predicate captures anything with a destructor
// (a shared_ptr, a string), name the wait first:
//   engine::WaitUntil ready{[state] { return state->done; }};
//   co_await ready;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, While, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // clock time for the two timed waits
    std::function<bool()> predicate;  // Until / While
    std::uint64_t routine_id = 0;     // Routine: the nested routine awaited
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = other.m_handle;
            other.m_handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    Handle release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine runs it as a nested routine of the same component
    // and resumes the caller when it ends.
    struct NestedAwaiter {
        Routine& inner;
        bool await_ready() const noexcept { return !inner; }
        bool await_suspend(Handle outer);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{*this}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{*this}; }

private:
    Handle m_handle;
};

// Identifies a started routine; 0 is none.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
WaitAwaiter make_timed_wait(WaitKind kind, double seconds);
}  // namespace detail

// co_await engine::NextFrame{};
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {WaitState{WaitKind::NextFrame, 0, {}, 0}}; }
};
// Waits in scaled game time.
struct WaitSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return detail::make_timed_wait(WaitKind::ScaledSeconds, seconds); }
};
// Waits in real time, whatever the time scale.
struct WaitSecondsRealtime {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return detail::make_timed_wait(WaitKind::RealSeconds, seconds); }
};
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const { return {WaitState{WaitKind::Until, 0, predicate, 0}}; }
};
struct WaitWhile {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const { return {WaitState{WaitKind::While, 0, predicate, 0}}; }
};

}  // namespace engine
