/*
 * Keeps a linked list of listeners per key for sending, an index for finding one listener's node,
 * and a pool of reusable nodes. Registration enters a node in the index, then at the list's tail;
 * removal undoes both. While m_SendDepth is above zero, removed nodes wait in m_Unlinked, and the
 * end of the outermost send returns them to the pool.
 */
#include "framework/core/events/EventSystem.h"

#include <algorithm>

namespace Morvik {

const EventParams EventSystem::s_EmptyParam;

EventSystem::EventSystem() { m_AllListenerMap.reserve(50); }

// Every node lives in m_Blocks, which frees them all.
EventSystem::~EventSystem() = default;

EventSystem::ListenerNode* EventSystem::NewNode(const OnEvent& fun) {
    ListenerNode* node;
    if (!m_FreeNodes.empty()) {
        node = m_FreeNodes.back();
        m_FreeNodes.pop_back();
    } else {
        // Nodes come in blocks, so the listeners registered one after another lie side by side in memory.
        if (m_BlockUsed == m_BlockSize) {
            // Both counters start at 0, so the first call lands here. Sizes run 16, 32, 64 and so
            // on up to 1024; growing m_Blocks moves only pointers, so node addresses hold.
            m_BlockSize = m_Blocks.empty() ? 16 : std::min<std::size_t>(m_BlockSize * 2, 1024);
            m_Blocks.push_back(std::make_unique<ListenerNode[]>(m_BlockSize));
            m_BlockUsed = 0;
        }
        node = &m_Blocks.back()[m_BlockUsed++];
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
    ListenerNode* node = NewNode(fun);
    // One look-up in the index: the new node goes in unless the listener is there already.
    auto [at, added] = m_Index.emplace(IndexKey{key, &node->listener}, node);
    if (!added) {
        if (at->second->listener.alive()) {
            node->linked = false;
            Release(node);
            return false;
        }
        // Its object died without unregistering, and a new one took its address.
        Unlink(wrap, at);
        m_Index.emplace(IndexKey{key, &node->listener}, node);
    }
    // Read only now, because the dead node just unlinked may have been the tail.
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
    auto at = m_Index.find(IndexKey{key, &node->listener});
    if (at != m_Index.end() && at->second == node) {
        Unlink(wrap, at);
        return;
    }
    Detach(wrap, node);
}

void EventSystem::Unlink(ListenerWrap& wrap, Index::iterator at) {
    ListenerNode* node = at->second;
    // Must precede Detach: the key points at the node's own listener, which Release empties.
    m_Index.erase(at);
    Detach(wrap, node);
}

void EventSystem::Detach(ListenerWrap& wrap, ListenerNode* node) {
    if (node->prev)
        node->prev->next = node->next;
    else
        wrap.head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        wrap.tail = node->prev;
    --wrap.count;
    // Tells SendInt to pass over the node. Releasing it during a send would let NewNode reuse it
    // and clear the next pointer the walk needs.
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
    if (auto found = m_Index.find(IndexKey{key, &fun}); found != m_Index.end()) Unlink(it->second, found);
}

void EventSystem::EndSend() {
    // A send nested in a listener takes the depth from 2 to 1 and leaves the nodes waiting; the
    // outer one reaches 0.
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
    // Lowers the depth even when a listener throws; otherwise removed nodes would never be reused.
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
        // With A, B, C listed, if A removes B, A's next is already C. If A removes itself and then
        // B, the walk takes the remembered B, finds it unlinked and follows its kept next to C.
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

// Forgets the keys too, so sending to one returns false until it is registered again. A send in
// progress finds the remaining old nodes unlinked and ends after the current listener.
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
