#pragma once
// An unbalanced binary search tree of elements ordered by the score each one
// supplies. Elements are pointers (raw or shared) to objects with SortScore();
// the tree never owns what they point to and compares them by address.
// Smaller scores go left, equal and larger ones right. Single-threaded.
#include <concepts>
#include <memory>
#include <vector>

#include "framework/core/containers/Iterator.h"
#include "framework/core/log/Log.h"

namespace Morvik {

class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;
    virtual float SortScore() const = 0;
};

template <typename T>
concept BinarySearchTreeElement = std::equality_comparable<T> && requires(const T& t) {
    { t->SortScore() } -> std::convertible_to<float>;
    static_cast<bool>(t);
};

enum class eNodeType { kLeft = 0, kRight = 1, kRoot = 2 };

template <BinarySearchTreeElement T>
class SCBinarySearchTree {
public:
    class Node {
    public:
        explicit Node(T data) : m_Data(std::move(data)) {}
        const T& Data() const { return m_Data; }
        Node* LeftChild() const { return m_Left.get(); }
        Node* RightChild() const { return m_Right.get(); }
        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        float SortScore() const { return m_Data->SortScore(); }
        bool IsLeaf() const { return !m_Left && !m_Right; }

    private:
        friend class SCBinarySearchTree;
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }
        T m_Data;
        std::unique_ptr<Node> m_Left;
        std::unique_ptr<Node> m_Right;
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
    };

    using DataVisitor = std::function<void(const T&)>;

    SCBinarySearchTree() = default;
    SCBinarySearchTree(const SCBinarySearchTree&) = delete;
    SCBinarySearchTree& operator=(const SCBinarySearchTree&) = delete;
    ~SCBinarySearchTree() { Clear(); }

    // A null element is logged and refused.
    bool Insert(T data) {
        if (!data) {
            Log::e("BinarySearchTree Not Support Insert Null Object");
            return false;
        }
        auto node = std::make_unique<Node>(std::move(data));
        if (!m_HeadNode) {
            node->SetParent(nullptr, eNodeType::kRoot);
            m_HeadNode = std::move(node);
            return true;
        }
        const float score = node->SortScore();
        Node* parent = m_HeadNode.get();
        while (true) {
            const bool left = score < parent->SortScore();
            std::unique_ptr<Node>& slot = left ? parent->m_Left : parent->m_Right;
            if (!slot) {
                node->SetParent(parent, left ? eNodeType::kLeft : eNodeType::kRight);
                slot = std::move(node);
                return true;
            }
            parent = slot.get();
        }
    }

    // In order; false when an element was refused (the others are inserted).
    bool Insert(const std::vector<T>& dataArray) {
        bool all = true;
        for (const T& data : dataArray) all = Insert(data) && all;
        return all;
    }

    Node* HeadNode() const { return m_HeadNode.get(); }
    bool IsEmpty() const { return !m_HeadNode; }

    Node* Find(Node* head, const T& data) const {
        if (!data) return nullptr;
        const float score = data->SortScore();
        for (Node* node = head; node;) {
            if (node->m_Data == data) return node;
            node = score < node->SortScore() ? node->LeftChild() : node->RightChild();
        }
        return nullptr;
    }

    void Remove(const T& data) {
        Node* node = Find(m_HeadNode.get(), data);
        if (!node) {
            Log::w("Not Find DeleteNode");
            return;
        }
        std::unique_ptr<Node>& slot = SlotOf(node);
        Node* parent = node->m_Parent;
        const eNodeType side = node->m_NodeType;
        std::unique_ptr<Node> left = std::move(node->m_Left);
        std::unique_ptr<Node> right = std::move(node->m_Right);
        std::unique_ptr<Node> replacement;
        if (left && right) {
            // Everything left of the node scores below everything right of it.
            Node* min = GetMinNode(right.get());
            left->SetParent(min, eNodeType::kLeft);
            min->m_Left = std::move(left);
            replacement = std::move(right);
        } else if (left) {
            replacement = std::move(left);
        } else {
            replacement = std::move(right);
        }
        if (replacement) replacement->SetParent(parent, side);
        slot = std::move(replacement);  // drops the removed node
    }

    Node* GetMinNode(Node* head) const {
        if (!head) return nullptr;
        while (head->LeftChild()) head = head->LeftChild();
        return head;
    }

    // In ascending score.
    void Accept(const DataVisitor& visitor) const {
        if (!visitor) return;
        InOrder walk(m_HeadNode.get());
        while (const Node* node = walk.Next()) visitor(node->m_Data);
    }

    std::unique_ptr<Morvik::Iterator<T>> Iterator() const { return std::make_unique<TreeIterator>(m_HeadNode.get()); }

    void Clear() {
        // Without recursion: a tree built from sorted scores is one long branch.
        std::vector<std::unique_ptr<Node>> pending;
        if (m_HeadNode) pending.push_back(std::move(m_HeadNode));
        while (!pending.empty()) {
            std::unique_ptr<Node> node = std::move(pending.back());
            pending.pop_back();
            if (node->m_Left) pending.push_back(std::move(node->m_Left));
            if (node->m_Right) pending.push_back(std::move(node->m_Right));
        }
    }

private:
    class InOrder {
    public:
        explicit InOrder(const Node* root) { PushLeft(root); }
        bool HasNext() const { return !m_Stack.empty(); }
        const Node* Next() {
            if (m_Stack.empty()) return nullptr;
            const Node* node = m_Stack.back();
            m_Stack.pop_back();
            PushLeft(node->RightChild());
            return node;
        }

    private:
        void PushLeft(const Node* node) {
            for (; node; node = node->LeftChild()) m_Stack.push_back(node);
        }
        std::vector<const Node*> m_Stack;
    };

    class TreeIterator : public Morvik::Iterator<T> {
    public:
        explicit TreeIterator(const Node* root) : m_Walk(root) {}
        bool HasNext() const override { return m_Walk.HasNext(); }
        T Next() override {
            const Node* node = m_Walk.Next();
            return node ? node->m_Data : T{};
        }

    private:
        InOrder m_Walk;
    };

    std::unique_ptr<Node>& SlotOf(Node* node) {
        if (!node->m_Parent) return m_HeadNode;
        return node->m_NodeType == eNodeType::kLeft ? node->m_Parent->m_Left : node->m_Parent->m_Right;
    }

    std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Morvik
