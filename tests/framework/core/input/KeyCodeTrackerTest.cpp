// The back-key tracker: consumed presses, the default listener, and the
// double press that quits only where the channel allows it.
#include "engine/scene/Preferences.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::KeyCodeTracker;

// The tracker under test gets a default listener that notes the time of each call, so the tests
// can check both how often and when it ran.
class KeyCodeTrackerTest : public testing_support::RuntimeTest {
protected:
    KeyCodeTrackerTest() {
        m_Tracker.SetDefaultProcessListener(Morvik::Run<>([this] { m_DefaultAt.push_back(Now()); }));
    }
    // The registration is keyed by this object and Consume, so it has to go before the object
    // does. Only the test that registers sets m_Consuming.
    ~KeyCodeTrackerTest() override {
        if (m_Consuming)
            Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::BackKeyDown,
                                                 Morvik::OnEvent(Morvik::CallableToken(this), Consume));
    }
    double Now() { return runtime().clock().unscaled_time(); }
    // The event carries a pointer to the press's info inside a std::any. The pointer form of
    // any_cast yields the address of that pointer, hence the double dereference; Process marks the
    // press as consumed.
    static void Consume(int, const Morvik::EventParams& args) {
        (*std::any_cast<Morvik::KeyCodeEventInfo*>(&args[0]))->Process();
    }
    // Presses at the given times (seconds from now); true when the application quit.
    bool PressAt(const std::vector<double>& times) {
        // The times count from this moment and must ascend. The small tolerance keeps a rounding
        // error in the summed frame times from costing one frame more.
        const double start = Now();
        for (double t : times) {
            while (Now() - start < t - 1e-6) step();
            m_Tracker.ProcessKeyDown();
        }
        return runtime().application().quit_requested();
    }

    KeyCodeTracker m_Tracker;
    std::vector<double> m_DefaultAt;
    bool m_Consuming = false;
};

TEST_F(KeyCodeTrackerTest, DoublePressQuitsOnlyWithinTheWindowAndWhenTheChannelAllows) {
    struct Case {
        const char* name;
        int channelExit;  // -1: preference absent
        std::vector<double> presses;
        bool quits;
        int defaultCalls;
    };
    // In the third case the press at 0 calls the default, the one at 3 is too late and only clears
    // the wait, 4 calls the default as a first press and 5 quits: two calls. Without the
    // preference the presses at 0.5 and 1.5 end their pairs without quitting, which also leaves
    // two calls.
    const Case cases[] = {
        {"one second apart", 1, {0, 1}, true, 1},
        {"three seconds apart", 1, {0, 3}, false, 1},
        {"late press clears, next starts over", 1, {0, 3, 4, 5}, true, 2},
        {"preference absent", -1, {0, 0.5, 1, 1.5}, false, 2},
        {"preference 0", 0, {0, 1}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A quit requested by an earlier case would otherwise still be set and be taken for this
        // one's.
        runtime().application() = engine::Application();
        engine::Preferences::delete_key(KeyCodeTracker::CHANNEL_EXIT_KEY);
        if (c.channelExit >= 0) engine::Preferences::set_int(KeyCodeTracker::CHANNEL_EXIT_KEY, c.channelExit);
        // A new tracker drops any press still waiting from the last case. It drops the listener as
        // well, so that is set again.
        m_Tracker = KeyCodeTracker();
        m_Tracker.SetDefaultProcessListener(Morvik::Run<>([this] { m_DefaultAt.push_back(Now()); }));
        m_DefaultAt.clear();
        EXPECT_EQ(PressAt(c.presses), c.quits);
        EXPECT_EQ(static_cast<int>(m_DefaultAt.size()), c.defaultCalls);
    }
}

TEST_F(KeyCodeTrackerTest, DefaultListenerRunsOnTheFirstAndFreshPresses) {
    engine::Preferences::set_int(KeyCodeTracker::CHANNEL_EXIT_KEY, 0);
    const double start = Now();
    PressAt({0, 3, 4, 5});
    // The press at 3 only ends the wait begun at 0, so the listener runs for the presses at 0 and
    // 4 and not for those at 3 and 5.
    ASSERT_EQ(m_DefaultAt.size(), 2u);
    EXPECT_NEAR(m_DefaultAt[0] - start, 0, 0.02);
    EXPECT_NEAR(m_DefaultAt[1] - start, 4, 0.02);
}

TEST_F(KeyCodeTrackerTest, WindowIsMeasuredAcrossAChangeOfMinute) {
    engine::Preferences::set_int(KeyCodeTracker::CHANNEL_EXIT_KEY, 1);
    clock().set_utc_now_ms(1767225600000 + 59500);  // 59.5 s past a minute
    // The second press falls half a second into the next minute; comparing only the seconds within
    // the minute would see 59 and 0.
    EXPECT_TRUE(PressAt({0, 1}));

    runtime().application() = engine::Application();
    m_Tracker = KeyCodeTracker();
    // Presses 61 seconds apart would look one second apart if only the seconds within the minute
    // were compared.
    EXPECT_FALSE(PressAt({0, 61}));
}

TEST_F(KeyCodeTrackerTest, ConsumedPressesNeverQuitNorCallTheDefault) {
    engine::Preferences::set_int(KeyCodeTracker::CHANNEL_EXIT_KEY, 1);
    ASSERT_TRUE(Morvik::EventSystem::S()->Register(Morvik::EngineEventID::BackKeyDown,
                                                   Morvik::OnEvent(Morvik::CallableToken(this), Consume)));
    m_Consuming = true;
    EXPECT_FALSE(PressAt({0, 0.5, 1, 1.5, 2}));
    EXPECT_TRUE(m_DefaultAt.empty());
    // A consumed press must not be remembered either, or a later press that nobody consumes could
    // complete the pair and quit.
    EXPECT_FALSE(m_Tracker.hasWaitingPress());
}

TEST_F(KeyCodeTrackerTest, TickReactsToTheEscapeKeyGoingDown) {
    // A queued key takes effect in the next step, so the tracker is ticked only after it.
    runtime().input().queue_key(engine::Key::Escape, true);
    step();
    m_Tracker.Tick();
    EXPECT_EQ(m_DefaultAt.size(), 1u);
    step();
    m_Tracker.Tick();  // held, not a new press
    EXPECT_EQ(m_DefaultAt.size(), 1u);
}

}  // namespace
