// SDL events into engine input: keys, pointer positions with y flipped to a
// bottom-left origin, typed text, and window state changes.
#include <cstring>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/backend/SdlEvents.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::PointerPhase;
using engine::WindowChange;

TEST(RenderEventsTest, MapsSdlKeys) {
    // The letters, digits and function keys are tested at both ends of their ranges. F13 lies just
    // past the last mapped function key and must give None, and both Enter keys share one engine
    // key.
    const std::pair<int, Key> cases[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},
        {SDLK_DOWN, Key::Down},
        {SDLK_F13, Key::None},
        {SDLK_LSHIFT, Key::None},
    };
    for (auto [code, key] : cases) EXPECT_EQ(engine::key_from_sdl(code), key) << SDL_GetKeyName(code);
}

// Feeds hand-built SDL events through the translation without a window. The input, the minimised
// flag and the result live as long as the test, so each event sees the state left by those before
// it.
class Pump : public ::testing::Test {
protected:
    // The height that y is flipped against: SDL's y 30 from the top becomes 100 - 30 = 70 from the
    // bottom.
    static constexpr int kHeight = 100;

    void apply(const SDL_Event& e) { engine::apply_sdl_event(e, m_input, kHeight, m_minimised, m_result); }
    std::vector<InputEvent> frame_events() {
        // Must come before events(): it starts the frame whose list holds the events applied so
        // far.
        m_input.begin_frame();
        return m_input.events();
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates go into the member that matches the type. A
        // motion event takes no button, and the argument is then ignored.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        // A non-zero repeat marks a key press that the system generates while the key is held
        // down.
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    engine::Input m_input;
    // Carried from one event to the next; it decides whether a minimise or restore is a real
    // change.
    bool m_minimised = false;
    engine::PumpResult m_result;
};

TEST_F(Pump, PointerFlipsYAndIgnoresOtherButtons) {
    apply(mouse(SDL_MOUSEBUTTONDOWN, 10, 30));
    apply(mouse(SDL_MOUSEMOTION, 12, 0));
    // The flip has no minus one: y 0 gives 100 and y 100 gives 0, so both ends of the range can
    // occur.
    apply(mouse(SDL_MOUSEBUTTONUP, 12, 100));
    apply(mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT));
    const auto events = frame_events();
    // Four events go in and three come out, since the right button produces no pointer event.
    ASSERT_EQ(events.size(), 3u);
    const std::tuple<PointerPhase, float, float> expected[] = {
        {PointerPhase::Down, 10, 70}, {PointerPhase::Move, 12, 100}, {PointerPhase::Up, 12, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(events[i].type, InputEvent::Type::Pointer);
        EXPECT_EQ(events[i].pointer.phase, std::get<0>(expected[i])) << i;
        EXPECT_EQ(events[i].pointer.position, engine::Vec2(std::get<1>(expected[i]), std::get<2>(expected[i]))) << i;
    }
}

TEST_F(Pump, KeysSkipRepeatsAndTextPassesThrough) {
    apply(key(SDL_KEYDOWN, SDLK_ESCAPE));
    apply(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    // Shift maps to Key::None, so it adds no event at all, rather than one with an empty key.
    apply(key(SDL_KEYDOWN, SDLK_LSHIFT));
    apply(key(SDL_KEYUP, SDLK_ESCAPE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL holds typed text in a small fixed array inside the event, so the string must fit with
    // its terminating zero. This single character takes several bytes and must arrive whole.
    std::strcpy(text.text.text, "农");
    apply(text);
    const auto events = frame_events();
    // What remains is Escape down, Escape up and the text, in the order they were applied.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].key.key, Key::Escape);
    EXPECT_TRUE(events[0].key.down);
    EXPECT_FALSE(events[1].key.down);
    EXPECT_EQ(events[2].type, InputEvent::Type::Text);
    EXPECT_EQ(events[2].text, "农");
}

TEST_F(Pump, WindowChangesAndQuit) {
    apply(window(SDL_WINDOWEVENT_RESTORED));  // not minimised: nothing to report
    apply(window(SDL_WINDOWEVENT_FOCUS_LOST));
    apply(window(SDL_WINDOWEVENT_MINIMIZED));
    // The window is already minimised, so the second event reports nothing.
    apply(window(SDL_WINDOWEVENT_MINIMIZED));
    // Unlike the first restore, this one follows a minimise and is reported.
    apply(window(SDL_WINDOWEVENT_RESTORED));
    apply(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(m_result.quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    apply(quit);
    EXPECT_TRUE(m_result.quit);
    // Six window events leave four changes, in order. Quit is kept apart as a flag and adds no
    // entry here.
    EXPECT_EQ(m_result.changes, (std::vector<WindowChange>{WindowChange::FocusLost, WindowChange::Minimised,
                                                           WindowChange::Restored, WindowChange::FocusGained}));
}

}  // namespace
