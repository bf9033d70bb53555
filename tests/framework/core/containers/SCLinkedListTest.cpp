/*
 * Tests a linked list and a stack: insertion at both ends, removal by position and by value,
 * search, visiting and teardown. One helper builds a list by tail insertion and another copies a
 * list into a vector through its iterator, so whole contents can be compared with a literal. Empty
 * containers answer with a default value or a refusal.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/containers/SCLinkedList.h"

namespace {

using Morvik::SCLinkedList;
using Morvik::SCStack;

template <typename T>
std::vector<T> Items(const SCLinkedList<T>& list) {
    std::vector<T> out;
    auto it = list.Iterator();
    while (it->HasNext()) out.push_back(it->Next());
    return out;
}

SCLinkedList<int> Make(std::initializer_list<int> values) {
    // Returned by value, so the list type has to be copyable or movable even where the compiler
    // elides the step.
    SCLinkedList<int> list;
    for (int v : values) list.InsertTail(v);
    return list;
}

TEST(SCLinkedListTest, InsertsAtBothEnds) {
    SCLinkedList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    // For int the default is 0, which looks like a stored 0; IsEmpty tells the two apart.
    EXPECT_EQ(list.HeadData(), 0);
    EXPECT_EQ(list.TailData(), 0);
    EXPECT_EQ(list.TailNode(), nullptr);
    EXPECT_TRUE(Items(list).empty());

    list.InsertTail(2);
    list.InsertHead(1);
    list.InsertTail(3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.HeadData(), 1);
    EXPECT_EQ(list.TailData(), 3);
    EXPECT_EQ(list.HeadNode()->Next()->Data(), 2);
    // Positions count from 0, and -1 means absent.
    EXPECT_EQ(list.Query(3), 2);
    EXPECT_EQ(list.Query(7), -1);
}

TEST(SCLinkedListTest, RemoveAtByPosition) {
    struct Case {
        int index;
        bool removed;
        std::vector<int> left;
    };
    // A negative index removes the head just as 0 does, while an index at or past the length
    // changes nothing: with three elements, -3 leaves 2 and 3, but index 3 leaves all of them.
    for (const Case& c : {Case{-3, true, {2, 3}}, Case{0, true, {2, 3}}, Case{1, true, {1, 3}}, Case{2, true, {1, 2}},
                          Case{3, false, {1, 2, 3}}, Case{5, false, {1, 2, 3}}}) {
        SCLinkedList<int> list = Make({1, 2, 3});
        EXPECT_EQ(list.RemoveAt(c.index), c.removed) << c.index;
        EXPECT_EQ(Items(list), c.left) << c.index;
    }
    SCLinkedList<int> empty;
    EXPECT_FALSE(empty.RemoveAt(0));
}

TEST(SCLinkedListTest, RemoveTakesTheFirstEqualElement) {
    SCLinkedList<std::string> list;
    for (const char* s : {"a", "b", "a", "c"}) list.InsertTail(s);
    EXPECT_TRUE(list.Remove("a"));
    // The first a was the head, so the head has to move on. The second a stays and becomes the
    // tail once c is gone.
    EXPECT_EQ(list.HeadData(), "b");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(list.Remove("c"));
    EXPECT_EQ(list.TailData(), "a");
    EXPECT_FALSE(list.Remove("z"));

    // Reference elements compare by identity.
    auto x = std::make_shared<int>(1);
    auto y = std::make_shared<int>(1);
    SCLinkedList<std::shared_ptr<int>> refs;
    refs.InsertTail(x);
    EXPECT_EQ(refs.Query(y), -1);
    EXPECT_TRUE(refs.Remove(x));
    EXPECT_TRUE(refs.IsEmpty());
}

TEST(SCLinkedListTest, VisitorsSeeEveryElementHeadFirst) {
    SCLinkedList<int> list = Make({4, 5, 6});
    std::vector<int> seen;
    list.Accept([&](const int& v) { seen.push_back(v); });
    // The visitor object makes the same walk as the lambda but keeps its own state: 4 + 5 + 6 =
    // 15.
    struct Sum : Morvik::IListVisitor<int> {
        void Visit(const int& v) override { total += v; }
        int total = 0;
    } sum;
    list.Accept(sum);
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(sum.total, 15);
}

TEST(SCLinkedListTest, LongListIsDestroyedWithoutDeepRecursion) {
    SCLinkedList<int> list;
    // If releasing one node released the next from inside, a million of them would exhaust the
    // call stack.
    for (int i = 0; i < 1'000'000; ++i) list.InsertHead(i);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    // Filled again so that the destructor, and not only Clear, has a long list to take down.
    for (int i = 0; i < 1'000'000; ++i) list.InsertHead(i);
}

TEST(SCStackTest, LastInFirstOut) {
    SCStack<int> stack;
    EXPECT_TRUE(stack.IsEmpty());
    // Popping an empty stack gives the default value and must not disturb the pushes that follow.
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_EQ(stack.Top(), 0);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Top(), 2);
    // The same 2 again, as Top leaves the element in place.
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_TRUE(stack.IsEmpty());
}

}  // namespace
