#pragma once
// The one installed implementation of a service interface that the
// framework calls but a higher layer (or a bridge, or a test) provides.
// Installing replaces the previous one; the slot is safe from any thread.
#include <memory>
#include <mutex>

namespace Morvik {

template <typename I>
class ServiceSlot {
public:
    static std::shared_ptr<I> Get() {
        std::lock_guard lock(Mutex());
        return Current();
    }

    // Answers the implementation that was installed before.
    static std::shared_ptr<I> Install(std::shared_ptr<I> service) {
        std::lock_guard lock(Mutex());
        std::shared_ptr<I> previous = std::move(Current());
        Current() = std::move(service);
        return previous;
    }

    // Empties the slot only while it still holds that implementation.
    static void Uninstall(const I* service) {
        std::lock_guard lock(Mutex());
        if (Current().get() == service) Current().reset();
    }

private:
    static std::shared_ptr<I>& Current() {
        static auto* current = new std::shared_ptr<I>();  // outlives static destruction
        return *current;
    }
    static std::mutex& Mutex() {
        static auto* mutex = new std::mutex();
        return *mutex;
    }
};

}  // namespace Morvik
