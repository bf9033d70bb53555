#pragma once
// Makes the states of a machine from creators registered under integer ids
// (in practice the members of an enumeration of the entity's states). A
// factory either keeps one state per id or, built with alwaysCreate, makes a
// new one on every request. States are shared: a state handed out stays
// alive while the machine or the cache still holds it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/core/events/EnumNames.h"
#include "framework/core/fsm/FSMState.h"
#include "framework/core/log/Log.h"

namespace Morvik {

template <typename K>
concept FSMStateKey = std::is_enum_v<K> || std::is_integral_v<K>;

template <typename T>
class FSMStateFactory {
public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using StateCreator = std::function<StatePtr()>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    bool alwaysCreate() const { return m_AlwaysCreate; }

    // One creator per id: a second registration keeps the first and is logged.
    template <FSMStateKey K>
    bool RegisterCreator(K key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return false;
        }
        if (!m_CreatorMap) m_CreatorMap.emplace();
        if (!m_CreatorMap->emplace(ToId(key), std::move(creator)).second) {
            Log::e("State Creator Already Registered: " + KeyText(key));
            return false;
        }
        return true;
    }

    template <FSMStateKey K>
    void UnRegisterCreator(K key) {
        if (m_CreatorMap) m_CreatorMap->erase(ToId(key));
    }

    // A ready state for the cache; null is ignored and a cached id keeps its state.
    template <FSMStateKey K>
    void RegisterState(K key, StatePtr state) {
        if (!state) return;
        m_StateCache.emplace(ToId(key), std::move(state));
    }

    StatePtr GetStateFromCache(int key) const {
        auto it = m_StateCache.find(key);
        return it == m_StateCache.end() ? nullptr : it->second;
    }

    // A new state when forced or alwaysCreate (not cached); otherwise the
    // cached one, made and cached on first need.
    template <FSMStateKey K>
    StatePtr GetState(K key, bool forceCreate) {
        const int id = ToId(key);
        if (!forceCreate && !m_AlwaysCreate) {
            if (StatePtr cached = GetStateFromCache(id)) return cached;
        }
        if (!m_CreatorMap) return nullptr;
        auto it = m_CreatorMap->find(id);
        if (it == m_CreatorMap->end()) {
            Log::w("Not Find State Creator For: " + KeyText(key));
            return nullptr;
        }
        StatePtr state = it->second();
        if (state && !forceCreate && !m_AlwaysCreate) m_StateCache[id] = state;
        return state;
    }

    template <FSMStateKey K>
    static int ToId(K key) {
        if constexpr (std::is_enum_v<K>)
            return static_cast<int>(static_cast<std::underlying_type_t<K>>(key));
        else
            return static_cast<int>(key);
    }

private:
    bool m_AlwaysCreate;
    std::map<int, StatePtr> m_StateCache;
    std::optional<std::map<int, StateCreator>> m_CreatorMap;  // made by the first registration
};

}  // namespace Morvik
