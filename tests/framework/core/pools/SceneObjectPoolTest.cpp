/*
 * Takes copies of a prototype from named pools and gives them back, checking what the pools keep,
 * destroy or refuse. The constructor makes the prototype before each test, which then goes through
 * the manager from S(): AddPool fills a pool, Allocate takes a copy out and Recycle looks the pool
 * up by the object's name. Failures show as null results and as entries in m_log, so both are
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SceneObjectPoolMgr;

// Counts the hook calls on the copy itself, so a test can tell that a reset ran even on a copy
// about to be destroyed.
struct Resettable final : Morvik::PoolObjectComponent {
    int resets = 0;
    void OnReset2Cache() override { ++resets; }
};

class SceneObjectPoolTest : public testing_support::RuntimeTest {
protected:
    SceneObjectPoolTest() {
        // Copies carry only components the registry can copy.
        engine::ComponentRegistry::register_type<Resettable>("Resettable");
        prototype = engine::GameObject::create("Burst");
        prototype->add_component<Resettable>();
    }
    engine::GameObject* prototype;
};

TEST_F(SceneObjectPoolTest, InitialCopiesIdleUnderAnInactiveContainer) {
    SceneObjectPoolMgr* mgr = SceneObjectPoolMgr::S();
    // Of the numbers 3 and 5 the smaller decides: three copies lie idle under the root.
    mgr->AddPool("x", prototype, 3, 5);
    Morvik::SceneObjectPool* pool = mgr->group()->GetPool("x");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->currentCount(), 3);
    ASSERT_TRUE(pool->root());
    EXPECT_EQ(pool->root()->name(), "x");
    EXPECT_FALSE(pool->root()->active_self());
    EXPECT_EQ(pool->root()->child_count(), 3);
    EXPECT_EQ(pool->root()->child(0)->name(), "x");
    EXPECT_FALSE(pool->root()->child(0)->active_in_hierarchy());
    // A name already in use adds one warning.
    mgr->AddPool("x", prototype, 3, 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "x"), 1);
}

TEST_F(SceneObjectPoolTest, RecycleAtTheCapDestroysTheCopy) {
    SceneObjectPoolMgr* mgr = SceneObjectPoolMgr::S();
    mgr->AddPool("x", prototype, 3, 3);
    engine::GameObject* extra = engine::GameObject::instantiate(*prototype);
    // Recycle has only the object to go by, so a copy made by hand needs the pool's name to be
    // matched with it.
    extra->set_name("x");
    ASSERT_TRUE(extra->get_component<Resettable>());
    mgr->Recycle(extra);
    // Destruction is requested, not carried out yet, so the component can still be read below. Its
    // count of 1 shows that the reset hook runs even when the full pool turns the copy away.
    EXPECT_TRUE(extra->destroy_requested());
    EXPECT_EQ(extra->get_component<Resettable>()->resets, 1);
    EXPECT_EQ(mgr->group()->GetPool("x")->currentCount(), 3);

    engine::GameObject* taken = mgr->Allocate("x");
    ASSERT_TRUE(taken);
    EXPECT_EQ(mgr->group()->GetPool("x")->currentCount(), 2);
    // Comparing with a count taken beforehand keeps the check free of resets the copy went through
    // earlier.
    const int resets = taken->get_component<Resettable>()->resets;
    mgr->Recycle(taken);  // found by its own name
    EXPECT_EQ(taken->get_component<Resettable>()->resets, resets + 1);
    EXPECT_EQ(taken->parent(), mgr->group()->GetPool("x")->root());
}

TEST_F(SceneObjectPoolTest, UnknownPoolsAndCaps) {
    SceneObjectPoolMgr* mgr = SceneObjectPoolMgr::S();
    EXPECT_EQ(mgr->Allocate("none"), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Allocate Not Find Pool:none"), 1);
    engine::GameObject* stray = engine::GameObject::create("renamed");
    mgr->Recycle(stray);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Recycle Not Find Pool:renamed"), 1);

    // Nothing is cached with 0 and 0, so both calls below have to create, which uses up the
    // creation cap of 2.
    auto pool = mgr->CreatePool("capped", prototype, 0, 0);
    pool->set_maxCreateCount(2);
    EXPECT_TRUE(pool->Allocate());
    EXPECT_TRUE(pool->Allocate());
    m_log.clear();
    EXPECT_EQ(pool->Allocate(), nullptr);  // the creation cap is reached: no log
    EXPECT_EQ(m_log.errors(), 0);

    // Without a prototype the null result comes with an error, unlike the silent null at the cap.
    Morvik::SceneObjectPool empty;
    EXPECT_EQ(empty.Allocate(), nullptr);
    EXPECT_EQ(m_log.errors(), 1);
}

TEST_F(SceneObjectPoolTest, RemovingPoolsAndLoweringTheCap) {
    SceneObjectPoolMgr* mgr = SceneObjectPoolMgr::S();
    mgr->AddPool("x", prototype, 5, 4);
    Morvik::SceneObjectPool* pool = mgr->group()->GetPool("x");
    // Lowering the cap trims the idle copies at once, here from 4 to 2.
    pool->set_maxCacheCount(2);
    EXPECT_EQ(pool->currentCount(), 2);
    // Fetched before the removal, since the pool can't be asked for its root afterwards.
    engine::GameObject* root = pool->root();
    mgr->RemovePool("x", false);
    EXPECT_FALSE(mgr->group()->HasPool("x"));
    EXPECT_TRUE(root->destroy_requested());
    EXPECT_FALSE(prototype->destroy_requested());  // the template stays
    mgr->AddPool("y", prototype, 2, 1);
    // The flag decides the prototype's fate: false above spared it, true has it destroyed with the
    // pools.
    mgr->RemoveAllPool(true);
    EXPECT_TRUE(prototype->destroy_requested());
}

}  // namespace
