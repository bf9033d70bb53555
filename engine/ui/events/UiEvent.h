#pragma once
// A list of listeners that widgets raise (a button's click, a toggle's new
// value). Invoking walks a snapshot: a listener added during an invoke is
// first called by the next one; a listener removed during an invoke is not
// called again, not even later in the same invoke. A listener that throws is
// logged and the others still run.
//
// Copies (cloning a widget) start without listeners: listeners are code
// attached at run time, usually capturing the original object.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/LogSink.h"

namespace engine {

using UiListenerId = std::uint64_t;

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // owner, when given, lets remove_listeners(owner) drop every listener it added.
    UiListenerId add_listener(Listener listener, const void* owner = nullptr) {
        if (!listener) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = ++m_next_id;
        entry->owner = owner;
        entry->fn = std::move(listener);
        m_entries.push_back(std::move(entry));
        return m_entries.back()->id;
    }
    // False when no listener has that id.
    bool remove_listener(UiListenerId id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_entries.erase(it);
                return true;
            }
        return false;
    }
    void remove_listeners(const void* owner) {
        std::erase_if(m_entries, [owner](const std::shared_ptr<Entry>& e) {
            if (e->owner != owner) return false;
            e->removed = true;
            return true;
        });
    }
    void remove_all_listeners() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }
    int listener_count() const { return static_cast<int>(m_entries.size()); }

    void invoke(Args... args) {
        // The snapshot keeps entries alive even if the owner of this event is destroyed by a listener.
        const std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            try {
                entry->fn(args...);
            } catch (const std::exception& e) {
                LogSink::write(LogKind::Exception, std::string("UI listener: ") + e.what());
            } catch (...) {
                LogSink::write(LogKind::Exception, "UI listener: unknown exception");
            }
        }
    }

private:
    struct Entry {
        UiListenerId id = 0;
        const void* owner = nullptr;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    UiListenerId m_next_id = 0;
};

}  // namespace engine
