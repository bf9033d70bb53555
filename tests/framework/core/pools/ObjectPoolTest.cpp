/*
 * Checks how ObjectPool creates, hands out, takes back and drops items, and how ObjectPoolObserver
 * and ListPool behave. Allocate gives a raw pointer and Recycle returns it to the pool. Two limits
 * act separately: one on the idle items kept, the other on the items Allocate may create.
 */
#include <gtest/gtest.h>

#include "framework/core/pools/ObjectPool.h"
#include "framework/core/pools/ObjectPoolObserver.h"

namespace {

using Morvik::ListPool;
using Morvik::ObjectPool;

// Counts its resets and stores the cache flag, so the tests can see what the pool did to an item.
struct Item : Morvik::ICacheAble {
    void OnCacheReset() override { ++resets; }
    bool cacheFlag() const override { return flag; }
    void set_cacheFlag(bool f) override { flag = f; }
    int resets = 0;
    bool flag = false;
};

TEST(ObjectPoolTest, InitFillsUpToTheCap) {
    struct Case {
        int maxCount, initCount, idle;
    };
    // A cap of 5 cuts ten requested items to five, while 0 and -1 both mean no cap. Filling in
    // advance does not count as creating, so createCount stays 0.
    for (Case c : {Case{5, 10, 5}, Case{0, 3, 3}, Case{-1, 2, 2}, Case{4, 0, 0}}) {
        ObjectPool<Item> pool;
        pool.Init(c.maxCount, c.initCount);
        EXPECT_EQ(pool.currentCount(), c.idle) << c.maxCount << "," << c.initCount;
        EXPECT_EQ(pool.maxCacheCount(), c.maxCount);
        EXPECT_EQ(pool.createCount(), 0);
    }
}

TEST(ObjectPoolTest, CreationCapAndReuse) {
    ObjectPool<Item> pool;
    pool.set_maxCreateCount(2);
    Item* a = pool.Allocate();
    Item* b = pool.Allocate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_TRUE(pool.Recycle(a));
    Item* again = pool.Allocate();
    EXPECT_EQ(again, a);  // last recycled is handed out first, without counting
    EXPECT_FALSE(again->cacheFlag());
    EXPECT_EQ(pool.createCount(), 2);
    // With -1 the pool creates nothing more, but it still hands out items that are idle.
    pool.set_maxCreateCount(-1);
    EXPECT_TRUE(pool.Recycle(b));
    EXPECT_EQ(pool.Allocate(), b);  // idle items still go out
    EXPECT_EQ(pool.Allocate(), nullptr);
    pool.Recycle(a);
    pool.Recycle(b);
}

TEST(ObjectPoolTest, RecycleIsIdempotentAndCapped) {
    ObjectPool<Item> pool;
    Item* a = pool.Allocate();
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_FALSE(pool.Recycle(a));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.currentCount(), 1);
    // The second Recycle of the same item is refused without another reset. The item may still be
    // read here because the pool keeps it as idle.
    EXPECT_EQ(a->resets, 1);
}

// Counts what happens to an item after the pool took it.
struct TrackedItem : Item {
    // The counters are static because the item no longer exists when the test reads them.
    ~TrackedItem() override { ++s_deleted; }
    void OnCacheReset() override { ++s_resets; }
    static inline int s_resets = 0;
    static inline int s_deleted = 0;
};

TEST(ObjectPoolTest, RecycleAtTheCapResetsAndDropsTheItem) {
    ObjectPool<TrackedItem> pool;
    pool.Init(2, 2);
    // Set to zero after Init, so that only the extra item is counted.
    TrackedItem::s_resets = 0;
    TrackedItem::s_deleted = 0;
    // The pool already holds its two idle items. Although Recycle answers false, it resets and
    // deletes this one, so the caller must not touch it again.
    EXPECT_FALSE(pool.Recycle(new TrackedItem()));
    EXPECT_EQ(TrackedItem::s_resets, 1);
    EXPECT_EQ(TrackedItem::s_deleted, 1);
    EXPECT_EQ(pool.currentCount(), 2);
}

TEST(ObjectPoolTest, LoweringTheCapDropsIdleItems) {
    ObjectPool<Item> pool;
    // The 0 lets all seven items in; lowering the cap to 3 then drops four at once.
    pool.Init(0, 7);
    pool.set_maxCacheCount(3);
    EXPECT_EQ(pool.currentCount(), 3);
    pool.set_maxCacheCount(0);  // no cap: nothing removed
    EXPECT_EQ(pool.currentCount(), 3);
}

TEST(ObjectPoolTest, ProcessPoolIsOneSingletonPerType) { EXPECT_EQ(ObjectPool<Item>::S(), ObjectPool<Item>::S()); }

TEST(ObjectPoolTest, ObserverRereadsIdleCounts) {
    ObjectPool<Item> pool;
    pool.Init(0, 2);
    Morvik::ObjectPoolObserver observer;
    // The first count is taken when the pool is added. Later changes show only after UpdateState,
    // so the count goes from 2 to 1 there.
    observer.AddObserverObject("Item", &pool);
    EXPECT_EQ(observer.poolCount(), std::vector<int>{2});
    Item* taken = pool.Allocate();
    observer.UpdateState();
    EXPECT_EQ(observer.poolCount(), std::vector<int>{1});
    EXPECT_EQ(observer.poolTypeArray(), std::vector<std::string>{"Item"});
    pool.Recycle(taken);
}

TEST(ListPoolTest, HandsBackTheSameListEmpty) {
    auto list = ListPool<int>::Allocate();
    list->assign({1, 2, 3});
    // Kept as a plain address for comparison only, since the move below gives up ownership of the
    // list.
    const std::vector<int>* address = list.get();
    ListPool<int>::Recycle(std::move(list));
    auto again = ListPool<int>::Allocate();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    // The list is emptied but keeps its memory, which is what reuse saves.
    EXPECT_GE(again->capacity(), 3u);
    ListPool<int>::Recycle(nullptr);
    // The only list is still out in "again", and recycling null must not add an entry.
    EXPECT_EQ(ListPool<int>::currentCount(), 0);
}

}  // namespace
