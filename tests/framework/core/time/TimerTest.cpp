/*
 * Drives a timer service frame by frame on a simulated clock, then tests the binary heap template
 * by itself. Posted callbacks wait on either the real or the scaled clock and run during step or
 * advance, receiving a tick that counts from 1. The id a post returns is what Cancel takes, and it
 * stays known until the item leaves its heap. The heap tests use a small scored element that
 * records the slot the heap gives it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/time/Timer.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::BinaryHeap;
using Morvik::eBinaryHeapBuildMode;
using Morvik::eBinaryHeapSortMode;
using Morvik::Timer;

class TimerTest : public testing_support::RuntimeTest {
protected:
    TimerTest() {
        // With the offset at 0, local time equals UTC, so the midnight test can place itself just
        // before local midnight by setting the UTC clock.
        clock().set_fixed_utc_offset(0);
        step();
        timer = Timer::S();
    }
    // Records each call with its tick and the frame it came in.
    Morvik::Run<int> recorder(std::vector<std::pair<int, std::int64_t>>& calls) {
        // The callback keeps a reference to calls, so the vector has to outlive the posted item.
        return [this, &calls](int tick) { calls.push_back({tick, clock().frame_count()}); };
    }
    Timer* timer = nullptr;
};

TEST_F(TimerTest, HostIsNamedAfterTheTimerAndSurvivesASceneChange) {
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->game_object()->name(), "Singleton of Timer");
    runtime().scenes().register_scene("Farm", [](engine::Scene&) {});
    runtime().scenes().load_scene("Farm");
    step();
    EXPECT_EQ(Timer::S(), timer);
}

TEST_F(TimerTest, RepeatCounts) {
    struct Case {
        int repeat;
        int expectedCalls;  // within 10 frames of a 0 delay
    };
    // Repeat 0 and repeat 1 both mean a single call, and -1 means no end: one call in each of the
    // 10 frames.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{-1, 10}}) {
        std::vector<std::pair<int, std::int64_t>> calls;
        int id = timer->Post2Really(recorder(calls), 0.0f, c.repeat);
        step(10);
        ASSERT_EQ(static_cast<int>(calls.size()), c.expectedCalls) << "repeat " << c.repeat;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].first, static_cast<int>(i) + 1);  // the tick counts up
            if (i > 0) {
                EXPECT_EQ(calls[i].second, calls[i - 1].second + 1);  // at most once per frame
            }
        }
        // Only the endless item is still known here; the others ran out, and their ids went with
        // them.
        EXPECT_EQ(timer->Cancel(id), c.repeat == -1) << "repeat " << c.repeat;
        // Cancel only marks the item, so this frame lets the timer drop it before the vector its
        // callback refers to goes out of scope.
        step();
    }
}

TEST_F(TimerTest, DelayAndRepeatOnTheRealClock) {
    std::vector<std::pair<int, std::int64_t>> calls;
    std::vector<double> times;
    int id = timer->Post2Really(
        [&](int tick) {
            calls.push_back({tick, 0});
            times.push_back(clock().realtime_since_startup());
        },
        1.0f, 3);
    advance(5.0, 0.1);
    ASSERT_EQ(calls.size(), 3u);
    // A call can only land on a frame, and frames are 0.1 s apart, so an interval may be off by up
    // to one frame; 0.11 allows that and a little rounding.
    EXPECT_NEAR(times[1] - times[0], 1.0, 0.11);
    EXPECT_NEAR(times[2] - times[1], 1.0, 0.11);
    EXPECT_FALSE(timer->Cancel(id));
}

TEST_F(TimerTest, AfterALongPauseOneTickRunsAtOnceAndCountingGoesOnFromThere) {
    std::vector<double> times;
    timer->Post2Really([&](int) { times.push_back(clock().realtime_since_startup()); }, 1.0f, -1);
    advance(2.5, 0.1);
    ASSERT_EQ(times.size(), 2u);
    // Catching up would add about 30 calls here. Instead the count goes from 2 to 3, and the 2.05
    // s that follow bring it to 5.
    advance(30.0, 30.0);  // one frame 30 s long: the game was away
    ASSERT_EQ(times.size(), 3u) << "the missed seconds are not caught up";
    const double resumed = times.back();
    advance(2.05, 0.1);
    ASSERT_EQ(times.size(), 5u);
    EXPECT_NEAR(times[3] - resumed, 1.0, 0.11);  // the next second counts from the tick that ran
    EXPECT_NEAR(times[4] - times[3], 1.0, 0.11);
}

TEST_F(TimerTest, TimeScaleZeroStopsOnlyTheScaledClock) {
    std::vector<std::pair<int, std::int64_t>> real, scaled;
    timer->Post2Really(recorder(real), 0.5f);
    timer->Post2Scale(recorder(scaled), 0.5f);
    // The scale changes after both posts, so it has to affect items that are already waiting. The
    // real one still runs at 0.5 s, while the scaled one makes no progress until the scale is back
    // at 1.
    clock().set_time_scale(0);
    advance(2.0, 0.1);
    EXPECT_EQ(real.size(), 1u);
    EXPECT_TRUE(scaled.empty());
    clock().set_time_scale(1);
    advance(1.0, 0.1);
    EXPECT_EQ(scaled.size(), 1u);
}

TEST_F(TimerTest, RealClockFiresBeforeTheScaledOneInTheSameFrame) {
    std::vector<int> order;
    // The scaled item is posted first, so the order 1, 2 comes from the clocks and not from the
    // order of posting.
    timer->Post2Scale([&](int) { order.push_back(2); }, 0.0f);
    timer->Post2Really([&](int) { order.push_back(1); }, 0.0f);
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, CancelIsLazyAndIdsAreForgottenWhenDropped) {
    int calls = 0;
    int id = timer->Post2Really([&](int) { ++calls; }, 10.0f);
    // pendingCount includes cancelled items, which is why it does not change until the item comes
    // due.
    int before = timer->pendingCount();
    EXPECT_TRUE(timer->Cancel(id));
    EXPECT_TRUE(timer->Cancel(id));  // still in its heap
    EXPECT_EQ(timer->pendingCount(), before);
    EXPECT_FALSE(timer->Cancel(0));
    EXPECT_FALSE(timer->Cancel(id + 1000));
    // Passing the 10 s mark brings the cancelled item to the top of its heap; it is dropped there
    // without a call, and from then on its id is unknown.
    advance(11.0, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(timer->Cancel(id));

    // A callback that cancels its own repeating item stops it.
    int selfCalls = 0;
    // Declared before the post and captured by reference: the id exists only once Post2Really
    // returns, and the callback first runs later, in step.
    int selfId = 0;
    selfId = timer->Post2Really(
        [&](int) {
            ++selfCalls;
            timer->Cancel(selfId);
        },
        0.0f, -1);
    step(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_FALSE(timer->Cancel(selfId));
}

TEST_F(TimerTest, ResetForgetsThePendingIds) {
    int calls = 0;
    int id = timer->Post2Scale([&](int) { ++calls; }, 1.0f);
    // Unlike Cancel, this empties the heaps at once: the count is 0 and the id unknown before
    // another frame has run.
    timer->ResetMgr();
    EXPECT_FALSE(timer->Cancel(id));
    EXPECT_EQ(timer->pendingCount(), 0);
    advance(2.0, 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, PostDuringAPassWaitsForALaterFrame) {
    std::vector<std::int64_t> frames;
    timer->Post2Really(
        [&](int) {
            frames.push_back(clock().frame_count());
            // The inner item has no delay and would already be due in the running pass. Holding it
            // for the next frame keeps a callback that posts again from extending its own pass
            // without end.
            timer->Post2Really([&](int) { frames.push_back(clock().frame_count()); }, 0.0f);
        },
        0.0f);
    step(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TimerTest, PostAtALocalTime) {
    engine::DateTime now = clock().local_now();
    engine::DateTime target = now;
    target.second += 2;
    int calls = 0;
    timer->Post2Really([&](int) { ++calls; }, target);
    advance(1.5, 0.1);
    EXPECT_EQ(calls, 0);
    advance(1.0, 0.1);
    EXPECT_EQ(calls, 1);

    engine::DateTime past = clock().local_now();
    // The clock started at 00:00 and has run only a few seconds, so minute becomes -1 here, and
    // the post has to read that as a moment before now.
    past.minute -= 1;
    timer->Post2Really([&](int) { ++calls; }, past);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Timer Set Pass Time..."), 1);
    // A target in the past draws the warning, yet the callback still runs, taking calls from 1 to
    // 2.
    step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, DateUpdateOnceAcrossMidnight) {
    int days = 0;
    int token = 0;
    Morvik::OnEvent listener(Morvik::CallableToken(&token), [&](int, const Morvik::EventParams&) { ++days; });
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnDateUpdate, listener);
    // Start just before midnight (the clock starts at 00:00 of 2026-01-01).
    clock().set_utc_now_ms(engine::utc_ms_from_date(2026, 1, 1, 23, 59, 30));
    // Drops what was posted under the old time, then runs the initialisation again so that the
    // date check starts from 23:59:30.
    timer->ResetMgr();
    timer->OnSingletonInit();
    advance(55.0, 0.25);
    // It is already 00:00:25 of the next day, and still no event: the date is compared by a
    // periodic check, not at midnight itself. By 00:01:35, after the next advance, that check has
    // run.
    EXPECT_EQ(days, 0);
    advance(70.0, 0.25);  // midnight passed, one check ran after it
    EXPECT_EQ(days, 1);
    advance(300.0, 0.25);  // the check keeps running, the day stays
    EXPECT_EQ(days, 1);
    // The listener writes to a local variable, so it must be gone from the event system before the
    // test returns.
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnDateUpdate, listener);
}

// A heap element with a plain score.
struct Scored {
    double score = 0;
    int index = 0;
    double sortScore() const { return score; }
    // Called by the heap whenever it places the element. Slots count from 1, and the stored number
    // is what RebuildAtIndex takes later.
    void set_heapIndex(int i) { index = i; }
};

// Empties the heap, since Pop takes the top out and returns null once nothing is left. The heap
// holds pointers only, so the same elements can go into another heap afterwards.
std::vector<double> drain(BinaryHeap<Scored>& heap) {
    std::vector<double> out;
    while (Scored* s = heap.Pop()) out.push_back(s->score);
    return out;
}

TEST(BinaryHeapTest, PopsInModeOrder) {
    std::vector<Scored> items{{5}, {3}, {8}, {1}};
    for (auto mode : {eBinaryHeapSortMode::kMin, eBinaryHeapSortMode::kMax}) {
        BinaryHeap<Scored> heap(10, mode);
        for (auto& i : items) heap.Insert(&i);
        EXPECT_EQ(drain(heap), mode == eBinaryHeapSortMode::kMin ? (std::vector<double>{1, 3, 5, 8})
                                                                 : (std::vector<double>{8, 5, 3, 1}));
    }
    std::vector<Scored*> pointers;
    for (auto& i : items) pointers.push_back(&i);
    BinaryHeap<Scored> built(pointers, eBinaryHeapSortMode::kMin);
    // Sorting in the other mode reorders the elements already held, and later pops follow the new
    // mode.
    built.Sort(eBinaryHeapSortMode::kMax);
    EXPECT_EQ(drain(built), (std::vector<double>{8, 5, 3, 1}));
}

TEST(BinaryHeapTest, RemoveAtKeepsOrderAndIndices) {
    std::vector<Scored> items;
    for (double s : {9, 4, 7, 1, 8, 2, 6, 3, 5}) items.push_back({s});
    // Room for 4 with nine elements to come, so the bulk insert has to grow the array as well.
    BinaryHeap<Scored> heap(4, eBinaryHeapSortMode::kMin);
    std::vector<Scored*> pointers;
    // Pointers are taken only after items is complete, because push_back may move the elements.
    for (auto& i : items) pointers.push_back(&i);
    heap.Insert(pointers, eBinaryHeapBuildMode::kNLog);
    heap.RemoveAt(3);
    for (int slot = 1; slot <= heap.count(); ++slot) {
        EXPECT_EQ(heap.GetElement(slot)->index, slot);
        if (slot > 1) {
            // The parent of a slot is at half its number, rounded down: slots 4 and 5 both hang
            // under 2. In a min heap no parent may score more than its child.
            EXPECT_LE(heap.GetElement(slot / 2)->score, heap.GetElement(slot)->score);
        }
    }
    // A changed score is moved into place through its index.
    Scored* top = heap.Top();
    top->score = 100;
    // A new score does not move the element by itself. The former minimum is now the largest, so
    // it has to sink from the top and comes out last.
    heap.RebuildAtIndex(top->index);
    auto order = drain(heap);
    EXPECT_EQ(order.size(), 8u);
    EXPECT_EQ(order.back(), 100);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(BinaryHeapTest, GrowsFromTenToSixteenToTwentySix) {
    testing_support::LogCapture log;
    BinaryHeap<Scored> heap;
    heap.Clear();
    std::vector<Scored> items(30);
    std::vector<int> lengths;
    for (int i = 0; i < 30; ++i) {
        items[i].score = 30 - i;
        heap.Insert(&items[i]);
        if (lengths.empty() || lengths.back() != heap.length()) lengths.push_back(heap.length());
    }
    // Each length is 1.6 times the one before, rounded to the nearest whole: 16 gives 25.6, so 26,
    // and 26 gives 41.6, so 42, which is enough for all 30 elements.
    EXPECT_EQ(lengths, (std::vector<int>{10, 16, 26, 42}));
    EXPECT_EQ(BinaryHeap<Scored>::NextLength(42), 67);
    EXPECT_EQ(BinaryHeap<Scored>::NextLength(107), 171);
    EXPECT_FALSE(heap.Insert(nullptr));
    EXPECT_EQ(log.count(engine::LogKind::Error, "BinaryHeap Not Support Insert Null Object"), 1);
}

}  // namespace
