// Key monitors: begin, held and end callbacks per watched key.
#include "framework/core/input/KeyboardInputter.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::KeyboardInputter;

// Each test drives keys frame by frame and compares the order of the notes that the callbacks
// leave in m_Calls.
class KeyboardInputterTest : public testing_support::RuntimeTest {
protected:
    // One frame with the key in the given state, then the inputter's poll.
    void Frame(engine::Key key, bool down) {
        // The order is fixed: the queued state enters the input during step, and Tick then polls
        // that frame's state.
        runtime().input().queue_key(key, down);
        step();
        m_Inputter.Tick();
    }
    void Frame() {
        step();
        m_Inputter.Tick();
    }
    // The text is captured by value because the callback runs long after this call has returned.
    Morvik::Run<> Note(std::string text) {
        return Morvik::Run<>([this, text] { m_Calls.push_back(text); });
    }

    KeyboardInputter m_Inputter;
    std::vector<std::string> m_Calls;
};

TEST_F(KeyboardInputterTest, HeldKeyCallsBeginPressAndEndOnce) {
    // The callbacks are passed in the order begin, end, press, which is not the order in which
    // they run.
    m_Inputter.RegisterKeyCodeMonitor(282, Note("begin"), Note("end"), Note("press"));  // F1
    Frame(engine::Key::F1, true);
    Frame();
    Frame();
    Frame(engine::Key::F1, false);
    Frame();
    // The frame of the key going down gives only begin, the two held frames give press, the
    // release gives end, and the last frame adds nothing.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"begin", "press", "press", "end"}));
}

TEST_F(KeyboardInputterTest, OnlyAnEndCallbackRunsOncePerRelease) {
    // Null callbacks are allowed and skipped, and the end is still noticed without a begin or
    // press callback.
    m_Inputter.RegisterKeyCodeMonitor(115, nullptr, Note("end"), nullptr);  // S
    for (int i = 0; i < 2; ++i) {
        Frame(engine::Key::S, true);
        Frame();
        Frame(engine::Key::S, false);
    }
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"end", "end"}));
}

TEST_F(KeyboardInputterTest, MonitorsRunFromTheLastRegistered) {
    m_Inputter.RegisterKeyCodeMonitor(287, Note("first"), nullptr, nullptr);  // F6
    m_Inputter.RegisterKeyCodeMonitor(287, Note("second"), nullptr, nullptr);
    Frame(engine::Key::F6, true);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(KeyboardInputterTest, DisabledOrReleasedInputterCallsNothing) {
    m_Inputter.RegisterKeyCodeMonitor(282, Note("begin"), Note("end"), Note("press"));
    Frame(engine::Key::F1, true);
    m_Inputter.set_isEnabled(false);
    // The inputter must also forget that the key was held, or the first frame after enabling would
    // report a late end.
    Frame(engine::Key::F1, false);  // released while disabled: no end later
    m_Inputter.set_isEnabled(true);
    Frame();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"begin"}));

    // Release drops the monitors themselves, so the key going down again finds nothing to call.
    m_Inputter.Release();
    EXPECT_EQ(m_Inputter.monitorCount(), 0);
    Frame(engine::Key::F1, true);
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(KeyboardInputterTest, KeyCodesMapToKeys) {
    struct Case {
        int code;
        engine::Key key;
    };
    // The table takes in letters, digits, function keys and arrows; 1000 stands for a code without
    // a key and maps to None.
    const Case cases[] = {{27, engine::Key::Escape}, {115, engine::Key::S},  {97, engine::Key::A},
                          {48, engine::Key::Alpha0}, {282, engine::Key::F1}, {287, engine::Key::F6},
                          {293, engine::Key::F12},   {273, engine::Key::Up}, {1000, engine::Key::None}};
    for (const Case& c : cases) EXPECT_EQ(KeyboardInputter::KeyCode2Key(c.code), c.key) << c.code;
}

}  // namespace
