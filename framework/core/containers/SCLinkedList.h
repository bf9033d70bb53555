#pragma once
// A singly linked list without a tail pointer or a count, and a stack on it.
// Elements compare with the type's own ==. Single-threaded.
#include <memory>
#include <utility>

#include "framework/core/containers/Iterator.h"

namespace Morvik {

template <typename T>
class ListNode {
public:
    explicit ListNode(T data) : m_Data(std::move(data)) {}

    const T& Data() const { return m_Data; }
    void set_Data(T data) { m_Data = std::move(data); }
    // The list owns the links; they change only through the list.
    ListNode* Next() const { return m_Next.get(); }

private:
    template <typename>
    friend class SCLinkedList;
    T m_Data;
    std::unique_ptr<ListNode> m_Next;
};

template <typename T>
class SCLinkedList {
public:
    using Node = ListNode<T>;

    SCLinkedList() = default;
    SCLinkedList(const SCLinkedList&) = delete;
    SCLinkedList& operator=(const SCLinkedList&) = delete;
    SCLinkedList(SCLinkedList&&) noexcept = default;
    SCLinkedList& operator=(SCLinkedList&& other) noexcept {
        Clear();
        m_HeadNode = std::move(other.m_HeadNode);
        return *this;
    }
    ~SCLinkedList() { Clear(); }

    void InsertHead(T data) {
        auto node = std::make_unique<Node>(std::move(data));
        node->m_Next = std::move(m_HeadNode);
        m_HeadNode = std::move(node);
    }

    void InsertTail(T data) {
        std::unique_ptr<Node>* slot = &m_HeadNode;
        while (*slot) slot = &(*slot)->m_Next;
        *slot = std::make_unique<Node>(std::move(data));
    }

    void RemoveHead() {
        if (m_HeadNode) m_HeadNode = std::move(m_HeadNode->m_Next);
    }

    // An index below 1 removes the head; an index past the end removes nothing.
    bool RemoveAt(int index) {
        if (!m_HeadNode) return false;
        if (index < 1) {
            RemoveHead();
            return true;
        }
        std::unique_ptr<Node>* slot = &m_HeadNode;
        for (int i = 0; i < index && *slot; ++i) slot = &(*slot)->m_Next;
        if (!*slot) return false;
        Unlink(*slot);
        return true;
    }

    // The first equal element.
    bool Remove(const T& data) {
        for (std::unique_ptr<Node>* slot = &m_HeadNode; *slot; slot = &(*slot)->m_Next) {
            if ((*slot)->m_Data == data) {
                Unlink(*slot);
                return true;
            }
        }
        return false;
    }

    // 0-based position of the first equal element, -1 when none.
    int Query(const T& data) const {
        int index = 0;
        for (const Node* node = m_HeadNode.get(); node; node = node->Next(), ++index)
            if (node->m_Data == data) return index;
        return -1;
    }

    Node* HeadNode() const { return m_HeadNode.get(); }
    Node* TailNode() const {
        Node* node = m_HeadNode.get();
        while (node && node->Next()) node = node->Next();
        return node;
    }
    T HeadData() const { return m_HeadNode ? m_HeadNode->m_Data : T{}; }
    T TailData() const {
        Node* tail = TailNode();
        return tail ? tail->m_Data : T{};
    }
    bool IsEmpty() const { return !m_HeadNode; }

    void Clear() {
        // Unlinked one by one: a long chain must not destroy itself recursively.
        while (m_HeadNode) m_HeadNode = std::move(m_HeadNode->m_Next);
    }

    std::unique_ptr<Morvik::Iterator<T>> Iterator() const { return std::make_unique<ListIterator>(m_HeadNode.get()); }

    void Accept(IListVisitor<T>& visitor) const {
        for (const Node* node = m_HeadNode.get(); node; node = node->Next()) visitor.Visit(node->m_Data);
    }
    void Accept(const ListVisitorDelegate<T>& visitor) const {
        if (!visitor) return;
        for (const Node* node = m_HeadNode.get(); node; node = node->Next()) visitor(node->m_Data);
    }

private:
    class ListIterator : public Morvik::Iterator<T> {
    public:
        explicit ListIterator(const Node* node) : m_Node(node) {}
        bool HasNext() const override { return m_Node != nullptr; }
        T Next() override {
            if (!m_Node) return T{};
            const Node* node = m_Node;
            m_Node = node->Next();
            return node->m_Data;
        }

    private:
        const Node* m_Node;
    };

    static void Unlink(std::unique_ptr<Node>& slot) {
        std::unique_ptr<Node> removed = std::move(slot);
        slot = std::move(removed->m_Next);
    }

    std::unique_ptr<Node> m_HeadNode;
};

template <typename T>
class SCStack {
public:
    void Push(T data) {
        if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
        m_List->InsertHead(std::move(data));
    }
    // The default value on an empty stack.
    T Pop() {
        if (IsEmpty()) return T{};
        T data = m_List->HeadData();
        m_List->RemoveHead();
        return data;
    }
    T Top() const { return IsEmpty() ? T{} : m_List->HeadData(); }
    bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

private:
    std::unique_ptr<SCLinkedList<T>> m_List;  // made by the first Push
};

}  // namespace Morvik
