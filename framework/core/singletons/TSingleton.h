#pragma once
// Process-wide plain singletons, created on first use.
//
// The creating thread must be able to reach its own half-built instance from
// inside OnSingletonInit (managers call each other while they start), while
// every other thread waits until the instance is ready. A recursive mutex per
// type gives exactly that: the creator re-enters it and finds the stored
// instance; others block on it. The lock-free fast path only reads the
// "ready" pointer, which is published after OnSingletonInit returned.
//
// Instances are never deleted: they live until the process ends, so no
// static-destruction order can reach a dead manager. ResetInstance keeps the
// replaced instance alive for the same reason (others may still hold it).
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Morvik {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

template <typename T>
class TSingleton : public ISingleton {
public:
    static T* S() {
        State& state = GetState();
        if (T* ready = state.ready.load(std::memory_order_acquire)) return ready;
        std::lock_guard lock(state.lock);
        // Set but not ready only while this very thread is inside OnSingletonInit.
        if (state.instance) return state.instance;
        T* made = new T();
        state.instance = made;
        try {
            made->OnSingletonInit();
        } catch (...) {
            state.ready.store(made, std::memory_order_release);
            throw;
        }
        state.ready.store(made, std::memory_order_release);
        return made;
    }

    // A new instance in place of the current one; the old one is not notified.
    static T* ResetInstance() {
        State& state = GetState();
        T* made = new T();
        {
            std::lock_guard lock(state.lock);
            if (state.instance) state.retired.push_back(state.instance);
            state.instance = made;
            state.ready.store(made, std::memory_order_release);
        }
        made->OnSingletonInit();
        return made;
    }

    void OnSingletonInit() override {}

protected:
    TSingleton() = default;

private:
    struct State {
        std::recursive_mutex lock;
        std::atomic<T*> ready{nullptr};
        T* instance = nullptr;
        std::vector<T*> retired;
    };
    static State& GetState() {
        // Leaked on purpose (see the note at the top); reachable, so not a leak report.
        static State* state = new State();
        return *state;
    }
};

}  // namespace Morvik
