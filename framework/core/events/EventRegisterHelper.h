#pragma once
// The event registrations of one owner (a panel, a component), dropped
// together when the owner closes. Only registrations that succeeded are
// recorded, so dropping them never removes someone else's listener.
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/pools/ObjectPool.h"

namespace Morvik {

struct EventRegisterUnit {
    int m_Key = 0;
    OnEvent m_Listener;
};

class EventRegisterHelper : public ICacheAble {
public:
    EventRegisterHelper() = default;
    explicit EventRegisterHelper(EventSystem* system) : m_EventSystem(system) {}
    ~EventRegisterHelper() override = default;

    EventSystem* eventSystem() const { return m_EventSystem; }
    void set_eventSystem(EventSystem* system) { m_EventSystem = system; }

    template <EventKey K>
    bool Register(K key, const OnEvent& listener) {
        if (!m_EventSystem) {
            Log::e("EventRegisterHelper Register Without EventSystem:" + KeyText(key));
            return false;
        }
        if (!m_EventSystem->Register(key, listener)) return false;
        m_DataList.push_back({static_cast<int>(key), listener});
        return true;
    }

    // Last recorded first, then the record is cleared.
    void UnRegisterAll();
    void Reset();

    int registeredCount() const { return static_cast<int>(m_DataList.size()); }

    void OnCacheReset() override { Reset(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    std::vector<EventRegisterUnit> m_DataList;
    EventSystem* m_EventSystem = nullptr;
    bool m_CacheFlag = false;
};

}  // namespace Morvik
