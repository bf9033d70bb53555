/*
 * Exercises a binary search tree ordered by a float score, holding raw pointers and, in one case,
 * shared pointers. The score decides an element's place, while lookup and removal go by identity,
 * so elements with equal scores can live side by side. Helpers read a tree through its iterator or
 * its visitor, and a recursive walk checks links and order after a removal. Where raw pointers are
 * stored, the tests own the scores and the tree only refers to them.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/containers/SCBinarySearchTree.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::eNodeType;
using Morvik::SCBinarySearchTree;
using testing_support::LogCapture;

struct Score : Morvik::IBinarySearchTreeElement {
    explicit Score(float v) : value(v) {}
    float SortScore() const override { return value; }
    float value;
};

using Tree = SCBinarySearchTree<Score*>;

std::vector<Score*> InOrder(const Tree& tree) {
    std::vector<Score*> out;
    auto it = tree.Iterator();
    while (it->HasNext()) out.push_back(it->Next());
    // One call past the end must give null.
    EXPECT_EQ(it->Next(), nullptr);
    return out;
}

std::vector<float> Scores(const Tree& tree) {
    std::vector<float> out;
    tree.Accept([&](Score* const& s) { out.push_back(s->value); });
    return out;
}

// Every node's links agree with its parent's, and the ordering holds.
void CheckLinks(const Tree::Node* node, const Tree::Node* parent, eNodeType side) {
    if (!node) return;
    EXPECT_EQ(node->Parent(), parent);
    EXPECT_EQ(node->NodeType(), side);
    if (node->LeftChild()) {
        // Strictly less on the left but equal allowed on the right, which is what places
        // duplicates after their equals.
        EXPECT_LT(node->LeftChild()->SortScore(), node->SortScore());
    }
    if (node->RightChild()) {
        EXPECT_GE(node->RightChild()->SortScore(), node->SortScore());
    }
    // Compares direct neighbours only; the order across whole subtrees shows in the in-order
    // listing.
    CheckLinks(node->LeftChild(), node, eNodeType::kLeft);
    CheckLinks(node->RightChild(), node, eNodeType::kRight);
}

TEST(SCBinarySearchTreeTest, EqualScoresGoRight) {
    Score a(5), b(3), c(8), d(3);
    Tree tree;
    EXPECT_TRUE(InOrder(tree).empty());
    EXPECT_TRUE(tree.Insert(std::vector<Score*>{&a, &b, &c, &d}));
    // 5 becomes the root, 3 goes left and 8 right. d, also 3, goes left of 5 and then right of b,
    // so it comes straight after b.
    EXPECT_EQ(InOrder(tree), (std::vector<Score*>{&b, &d, &a, &c}));
    EXPECT_EQ(tree.HeadNode()->NodeType(), eNodeType::kRoot);
    EXPECT_EQ(tree.HeadNode()->LeftChild()->RightChild()->Data(), &d);
    EXPECT_EQ(tree.Find(tree.HeadNode(), &d)->Data(), &d);
    EXPECT_EQ(tree.Find(tree.HeadNode(), nullptr), nullptr);
    // Same score as b and d but a different object, so the lookup must not settle for an equal
    // score.
    Score other(3);
    EXPECT_EQ(tree.Find(tree.HeadNode(), &other), nullptr);
    EXPECT_EQ(tree.GetMinNode(tree.HeadNode())->Data(), &b);
}

TEST(SCBinarySearchTreeTest, NullIsRefusedWithALog) {
    LogCapture log;
    Tree tree;
    Score a(1);
    EXPECT_FALSE(tree.Insert(nullptr));
    // The batch returns false because of its null, yet the element before it stays in the tree.
    // Together with the single null this makes two log entries.
    EXPECT_FALSE(tree.Insert(std::vector<Score*>{&a, nullptr}));
    EXPECT_EQ(log.count(engine::LogKind::Error, "BinarySearchTree Not Support Insert Null Object"), 2);
    EXPECT_EQ(InOrder(tree), std::vector<Score*>{&a});
}

TEST(SCBinarySearchTreeTest, RemoveKeepsTheOrderOfTheRest) {
    // 50 / (30: 20, 40) (70: 60 (55, 65), 80); 30 and 70 have two children.
    const std::vector<float> values{50, 30, 70, 20, 40, 60, 80, 55, 65, 45, 30};
    // A fresh tree for each victim, so that the root, the inner nodes and the leaves are all
    // removed from the same starting shape.
    for (std::size_t victim = 0; victim < values.size(); ++victim) {
        std::vector<std::unique_ptr<Score>> owned;
        Tree tree;
        for (float v : values) {
            owned.push_back(std::make_unique<Score>(v));
            tree.Insert(owned.back().get());
        }
        tree.Remove(owned[victim].get());
        // Despite the name, this holds what the tree really contains after the removal.
        std::vector<Score*> expected;
        for (Score* s : InOrder(tree)) expected.push_back(s);
        EXPECT_EQ(expected.size(), values.size() - 1) << "removing #" << victim;
        for (Score* s : expected) EXPECT_NE(s, owned[victim].get());
        for (std::size_t i = 1; i < expected.size(); ++i)
            EXPECT_LE(expected[i - 1]->value, expected[i]->value) << "removing #" << victim;
        // When the root itself was removed, its replacement must have no parent and carry the root
        // type, hence the null parent here.
        CheckLinks(tree.HeadNode(), nullptr, eNodeType::kRoot);
        // Every remaining element can still be found.
        for (std::size_t i = 0; i < owned.size(); ++i)
            if (i != victim) {
                EXPECT_NE(tree.Find(tree.HeadNode(), owned[i].get()), nullptr) << i;
            }
    }
}

TEST(SCBinarySearchTreeTest, RemovingEverythingEmptiesTheTree) {
    LogCapture log;
    Score a(2), b(1), c(3);
    Tree tree;
    tree.Insert(std::vector<Score*>{&a, &b, &c});
    tree.Remove(&a);
    EXPECT_EQ(Scores(tree), (std::vector<float>{1, 3}));
    // Removing an element that is no longer there only logs a warning; the other two stay.
    tree.Remove(&a);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Not Find DeleteNode"), 1);
    tree.Remove(&c);
    tree.Remove(&b);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_TRUE(Scores(tree).empty());
}

TEST(SCBinarySearchTreeTest, SharedElementsAndLongBranches) {
    // The element may also be a shared pointer, with the score read through it.
    SCBinarySearchTree<std::shared_ptr<Score>> shared;
    auto s = std::make_shared<Score>(1);
    shared.Insert(s);
    shared.Remove(s);
    EXPECT_TRUE(shared.IsEmpty());

    // Sorted scores make one long branch, walked and dropped without recursion.
    std::vector<std::unique_ptr<Score>> owned;
    Tree tree;
    // Each i is larger than those before it and goes to the right of the last node, so the depth
    // reaches 5000. The tree's destructor at the end of the test meets that branch too.
    for (int i = 0; i < 5000; ++i) {
        owned.push_back(std::make_unique<Score>(static_cast<float>(i)));
        tree.Insert(owned.back().get());
    }
    int count = 0;
    tree.Accept([&](Score* const&) { ++count; });
    EXPECT_EQ(count, 5000);
}

}  // namespace
