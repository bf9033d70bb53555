#pragma once
// Hears a few keys of the event bus while alive and keeps what arrived, in
// order, with the thread it arrived on.
#include <any>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/events/EventSystem.h"

namespace testing_support {

class EventRecorder {
public:
    struct Heard {
        int key = 0;
        Morvik::EventParams params;
        std::thread::id thread;
    };

    explicit EventRecorder(std::initializer_list<int> keys) : m_Keys(keys) {
        for (int key : m_Keys) Morvik::EventSystem::S()->Register(key, Listener());
    }
    ~EventRecorder() {
        for (int key : m_Keys) Morvik::EventSystem::S()->UnRegister(key, Listener());
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<Heard>& heard() const { return m_Heard; }
    int count(int key) const {
        int n = 0;
        for (const Heard& h : m_Heard) n += h.key == key ? 1 : 0;
        return n;
    }
    // The one text parameter of the i-th event heard.
    std::string text(std::size_t i) const { return std::any_cast<std::string>(m_Heard.at(i).params.at(0)); }
    void clear() { m_Heard.clear(); }

private:
    Morvik::OnEvent Listener() {
        return Morvik::OnEvent(Morvik::CallableToken(this), [this](int key, const Morvik::EventParams& params) {
            m_Heard.push_back({key, params, std::this_thread::get_id()});
        });
    }

    std::vector<int> m_Keys;
    std::vector<Heard> m_Heard;
};

}  // namespace testing_support
