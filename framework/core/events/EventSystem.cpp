#include "framework/core/events/EventSystem.h"

namespace Morvik {

const EventParams EventSystem::s_EmptyParam;

EventSystem::EventSystem() { m_AllListenerMap.reserve(50); }

EventSystem::~EventSystem() {
    for (auto& [key, wrap] : m_AllListenerMap) {
        for (ListenerNode* node = wrap.head; node;) {
            ListenerNode* next = node->next;
            delete node;
            node = next;
        }
    }
    for (ListenerNode* node : m_Unlinked) delete node;
    for (ListenerNode* node : m_FreeNodes) delete node;
}

EventSystem::ListenerNode* EventSystem::NewNode(const OnEvent& fun) {
    ListenerNode* node;
    if (!m_FreeNodes.empty()) {
        node = m_FreeNodes.back();
        m_FreeNodes.pop_back();
    } else {
        node = new ListenerNode();
    }
    node->listener = fun;
    node->prev = nullptr;
    node->next = nullptr;
    node->linked = true;
    return node;
}

void EventSystem::Release(ListenerNode* node) {
    node->listener = OnEvent();  // drops a functor now, not when the node is reused
    m_FreeNodes.push_back(node);
}

bool EventSystem::AddListener(int key, const OnEvent& fun) {
    ListenerWrap& wrap = m_AllListenerMap[key];
    if (auto found = m_Index.find(IndexKey{key, &fun}); found != m_Index.end()) {
        if (found->second->listener.alive()) return false;
        // Its object died without unregistering, and a new one took its address.
        Unlink(key, wrap, found->second);
    }
    ListenerNode* node = NewNode(fun);
    m_Index.emplace(IndexKey{key, &node->listener}, node);
    node->prev = wrap.tail;
    if (wrap.tail)
        wrap.tail->next = node;
    else
        wrap.head = node;
    wrap.tail = node;
    ++wrap.count;
    return true;
}

void EventSystem::Unlink(int key, ListenerWrap& wrap, ListenerNode* node) {
    m_Index.erase(IndexKey{key, &node->listener});
    if (node->prev)
        node->prev->next = node->next;
    else
        wrap.head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        wrap.tail = node->prev;
    --wrap.count;
    node->linked = false;
    // node->next is kept: a send standing on this node goes on from there.
    if (m_SendDepth > 0)
        m_Unlinked.push_back(node);
    else
        Release(node);
}

void EventSystem::RemoveListener(int key, const OnEvent& fun) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return;
    if (auto found = m_Index.find(IndexKey{key, &fun}); found != m_Index.end()) Unlink(key, it->second, found->second);
}

void EventSystem::EndSend() {
    if (--m_SendDepth > 0) return;
    for (ListenerNode* node : m_Unlinked) Release(node);
    m_Unlinked.clear();
}

bool EventSystem::SendInt(int key, const EventParams& param) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return false;
    ListenerNode* node = it->second.head;
    if (!node) return true;

    ++m_SendDepth;
    struct SendScope {
        EventSystem* bus;
        ~SendScope() { bus->EndSend(); }
    } scope{this};

    while (node) {
        ListenerNode* remembered = node->next;
        if (node->listener.alive())
            node->listener(key, param);
        else
            Unlink(key, it->second, node);  // its object is gone
        ListenerNode* following = (node->linked && node->next) ? node->next : remembered;
        while (following && !following->linked) following = following->next;
        node = following;
    }
    return true;
}

int EventSystem::CountInt(int key) const {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return 0;
    int count = 0;
    for (const ListenerNode* node = it->second.head; node; node = node->next) count += node->listener.alive() ? 1 : 0;
    return count;
}

int EventSystem::ListenerCountAll() const {
    int count = 0;
    for (const auto& [key, wrap] : m_AllListenerMap) count += CountInt(key);
    return count;
}

void EventSystem::OnCacheReset() {
    for (auto& [key, wrap] : m_AllListenerMap) {
        for (ListenerNode* node = wrap.head; node;) {
            ListenerNode* next = node->next;
            node->linked = false;
            if (m_SendDepth > 0)
                m_Unlinked.push_back(node);
            else
                Release(node);
            node = next;
        }
    }
    m_AllListenerMap.clear();
    m_Index.clear();
}

}  // namespace Morvik
