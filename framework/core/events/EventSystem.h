#pragma once
// The integer-keyed publish/subscribe bus.
//
// Each key keeps its listeners in an intrusive doubly linked list in
// registration order. A send walks the list in place (no copy, no
// allocation): after each call it goes on with the node's current successor
// when the node is still listed, else with the successor remembered before
// the call. So a listener may remove itself, a listener added during a send
// is reached in that same send, and a later listener removed during a send
// is not called. Nodes unlinked during a send are freed only when the
// outermost send returns, so the walk never touches freed memory; a removed
// listener is never called.
//
// Registering and removing are O(1): an index by key and listener finds
// the node, so neither scans the key's list.
//
// A listener bound to an engine object (see Callable) that is destroyed
// without unregistering is never called again: a send skips it and drops
// it, and registering the same function on a new object at the same
// address is not taken for a duplicate.
//
// Listener equality ("same function on the same object") comes from
// Callable: an object with a member function, a free function, or a functor
// under a token the caller keeps. A bare lambda has no identity and is not
// accepted. Main thread only; nothing is caught: an exception of a listener
// ends the send and reaches the sender.
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/events/Callable.h"
#include "framework/core/events/EnumNames.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

using EventParams = std::vector<std::any>;

class OnEvent : public Callable<int, const EventParams&> {
public:
    using Base = Callable<int, const EventParams&>;

    OnEvent() = default;
    OnEvent(std::nullptr_t) {}
    OnEvent(Base::FreeFunction function) : Base(function) {}
    template <typename C>
    OnEvent(C* object, void (C::*method)(int, const EventParams&)) : Base(object, method) {}
    template <typename C>
    OnEvent(const C* object, void (C::*method)(int, const EventParams&) const) : Base(object, method) {}
    template <typename F>
    requires std::invocable<F&, int, const EventParams&> OnEvent(CallableToken token, F&& functor)
        : Base(token, std::forward<F>(functor)) {}
};

template <typename K>
concept EventKey = std::is_enum_v<K> || std::is_integral_v<K>;

class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // False (with a warning naming the key) when the listener is already there.
    template <EventKey K>
    bool Register(K key, const OnEvent& fun) {
        if (AddListener(ToInt(key), fun)) return true;
        Log::w("Already Register Same Event:" + KeyText(key));
        return false;
    }

    template <EventKey K>
    void UnRegister(K key, const OnEvent& fun) {
        RemoveListener(ToInt(key), fun);
    }

    // False when the key was never registered; every listener gets the same array.
    template <EventKey K>
    bool Send(K key, const EventParams& param) {
        return SendInt(ToInt(key), param);
    }
    template <EventKey K>
    bool Send(K key) {
        return SendInt(ToInt(key), s_EmptyParam);
    }
    // Convenience: the parameters are packed into a new array.
    template <EventKey K, typename A, typename... R>
    requires(!std::is_same_v<std::remove_cvref_t<A>, EventParams>) bool Send(K key, A&& first, R&&... rest) {
        EventParams param;
        param.reserve(1 + sizeof...(R));
        param.emplace_back(std::forward<A>(first));
        (param.emplace_back(std::forward<R>(rest)), ...);
        return SendInt(ToInt(key), param);
    }

    // Number of listeners on a key whose objects live (0 for an unknown key).
    template <EventKey K>
    int ListenerCount(K key) const {
        return CountInt(ToInt(key));
    }

    // Number of listeners on every key whose objects live.
    int ListenerCountAll() const;

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

    // Shared by every send without parameters; never written to.
    static const EventParams s_EmptyParam;

private:
    struct ListenerNode {
        OnEvent listener;
        ListenerNode* prev = nullptr;
        ListenerNode* next = nullptr;
        bool linked = false;
    };
    // One per key ever registered; stays when its last listener leaves.
    struct ListenerWrap {
        ListenerNode* head = nullptr;
        ListenerNode* tail = nullptr;
        int count = 0;
    };

    // A listener under its key, for the index; points at the node's own listener.
    struct IndexKey {
        int key = 0;
        const OnEvent* listener = nullptr;
        bool operator==(const IndexKey& other) const { return key == other.key && *listener == *other.listener; }
    };
    struct IndexHash {
        std::size_t operator()(const IndexKey& k) const {
            return k.listener->Hash() ^
                   (static_cast<std::size_t>(static_cast<unsigned>(k.key)) * 0x9e3779b97f4a7c15ull);
        }
    };

    template <EventKey K>
    static int ToInt(K key) {
        return static_cast<int>(key);
    }

    bool AddListener(int key, const OnEvent& fun);
    void RemoveListener(int key, const OnEvent& fun);
    bool SendInt(int key, const EventParams& param);
    int CountInt(int key) const;
    using Index = std::unordered_map<IndexKey, ListenerNode*, IndexHash>;
    void Unlink(int key, ListenerWrap& wrap, ListenerNode* node);
    void Unlink(ListenerWrap& wrap, Index::iterator at);
    void Detach(ListenerWrap& wrap, ListenerNode* node);
    void Release(ListenerNode* node);
    ListenerNode* NewNode(const OnEvent& fun);
    void EndSend();

    std::unordered_map<int, ListenerWrap> m_AllListenerMap;
    Index m_Index;
    std::vector<ListenerNode*> m_Unlinked;  // unlinked during a send, freed after it
    std::vector<ListenerNode*> m_FreeNodes;
    std::vector<std::unique_ptr<ListenerNode[]>> m_Blocks;  // every node, in blocks
    std::size_t m_BlockSize = 0;
    std::size_t m_BlockUsed = 0;
    int m_SendDepth = 0;
    bool m_CacheFlag = false;
};

}  // namespace Morvik
