#pragma once
// The credit server's clock: the system's, or a time that is set (tests, and
// the game's own clock when the server runs inside the game). Read from the
// serving threads, set from anywhere.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace servers {

class ServerClock {
public:
    std::int64_t now_ms() const {
        const std::int64_t set = m_Set.load(std::memory_order_relaxed);
        if (set != kSystem) return set;
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    void set_now_ms(std::int64_t ms) { m_Set.store(ms, std::memory_order_relaxed); }
    void use_system_time() { m_Set.store(kSystem, std::memory_order_relaxed); }

private:
    static constexpr std::int64_t kSystem = std::numeric_limits<std::int64_t>::min();
    std::atomic<std::int64_t> m_Set{kSystem};
};

}  // namespace servers
