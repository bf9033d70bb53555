/*
 * Sends each log record to standard error and then to the listeners, in the order they were added.
 * All calls share one state object, built on first use, so logging already works during static
 * initialisation. One mutex covers the echo and the listener calls, so records from different
 * threads do not interleave.
 */
#include "engine/platform/LogSink.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkState {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink::Listener>> listeners;
    int next_id = 1;
    std::atomic<bool> echo{true};
};

SinkState& state() {
    static SinkState s;
    return s;
}

}  // namespace

const char* log_kind_name(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "I";
        case LogKind::Warning: return "W";
        case LogKind::Error: return "E";
        case LogKind::Exception: return "X";
    }
    return "?";
}

void LogSink::write(LogKind kind, std::string_view text) {
    SinkState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %.*s\n", log_kind_name(kind), static_cast<int>(text.size()), text.data());
    }
    for (auto& [id, listener] : s.listeners) listener(kind, text);
}

int LogSink::add_listener(Listener listener) {
    SinkState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.next_id++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

// Waits for a write in progress on another thread, so once this returns the listener is not called
// again. An unknown id changes nothing.
void LogSink::remove_listener(int id) {
    SinkState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void LogSink::set_echo(bool echo) { state().echo.store(echo, std::memory_order_relaxed); }
bool LogSink::echo() { return state().echo.load(std::memory_order_relaxed); }

}  // namespace engine
