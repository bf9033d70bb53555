#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/singletons/TSingleton.h"

namespace {

using Morvik::TSingleton;

// Slow to initialise, so racing threads really meet inside OnSingletonInit.
class SlowManager : public TSingleton<SlowManager> {
public:
    void OnSingletonInit() override {
        s_inits.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        m_ready = true;
    }
    bool ready() const { return m_ready; }
    static inline std::atomic<int> s_inits{0};

private:
    bool m_ready = false;
};

TEST(TSingletonTest, RacingThreadsGetOneInstanceInitialisedOnce) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<SlowManager*> seen(kThreads, nullptr);
    std::vector<int> ready(kThreads, 0);  // not vector<bool>: its bits share words across threads
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = SlowManager::S();
            ready[i] = seen[i]->ready();  // no thread may see it before its init returned
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(SlowManager::s_inits.load(), 1);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_TRUE(ready[i]) << "thread " << i << " saw a half-initialised instance";
    }
}

class Reentrant;
class Helper : public TSingleton<Helper> {
public:
    void OnSingletonInit() override;
    Reentrant* seenFromHelper = nullptr;
};

class Reentrant : public TSingleton<Reentrant> {
public:
    void OnSingletonInit() override {
        ++inits;
        self = S();            // the same type, from inside its own init
        helper = Helper::S();  // another type's init calling back into this one
    }
    int inits = 0;
    Reentrant* self = nullptr;
    Helper* helper = nullptr;
};

void Helper::OnSingletonInit() { seenFromHelper = Reentrant::S(); }

TEST(TSingletonTest, InitSeesTheInstanceUnderConstruction) {
    Reentrant* r = Reentrant::S();
    EXPECT_EQ(r->inits, 1);
    EXPECT_EQ(r->self, r);
    ASSERT_NE(r->helper, nullptr);
    EXPECT_EQ(r->helper->seenFromHelper, r);
    EXPECT_EQ(Reentrant::S(), r);
}

class Resettable : public TSingleton<Resettable> {
public:
    void OnSingletonInit() override { initialised = true; }
    bool initialised = false;
};

TEST(TSingletonTest, ResetInstanceMakesAFreshInitialisedOne) {
    Resettable* first = Resettable::S();
    Resettable* second = Resettable::ResetInstance();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->initialised);
    EXPECT_EQ(Resettable::S(), second);
    EXPECT_TRUE(first->initialised);  // the old one stays usable for its holders
}

}  // namespace
