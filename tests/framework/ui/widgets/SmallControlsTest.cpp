// Small controls: the count-down label and its one reach call, the tab strip
// (at most the seventh tab, nothing for a negative index), the drop-down's
// open, close and click notices, the two-state toggle, the sound buttons,
// the press scale and the multi-step bar.
#include <set>
#include <string>

#include "engine/ui/controls/Toggle.h"
#include "framework/core/time/Timer.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/widgets/SmallControls.h"
#include "tests/engine/ui/UiTestHelpers.h"
#include "tests/support/PlayingSounds.h"

namespace {

using engine::GameObject;
using engine::Rect;
using namespace ui_test;

// Exercises a set of small widgets, each built by its own test on a canvas that the fixture
// supplies together with an event system. Input comes either as taps and pointer phases at canvas
// positions or by invoking a button's click event directly, and the results are read from text,
// active flags, scale, fill amounts or the sounds playing. Time passes only through stepped frames
// or the manual clock. The default click sound and the general sound switch belong to the
// SoundButton class rather than to one button, so the sound test sets them back before it ends.
class SmallControlsTest : public UiScene {
protected:
    SmallControlsTest() {
        Morvik::RegisterUIComponents();
        make_event_system();
        m_canvas = make_canvas("Canvas");
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(SmallControlsTest, CountDownShowsEachSecondAndReachesOnce) {
    for (bool zero : {true, false}) {
        GameObject* node = make_node("Time", m_canvas, Rect(0, 0, 100, 30));
        // The text component is added before the label, which is never handed it and yet has to
        // return it from textLabel().
        node->add_component<engine::Text>();
        node->set_active(false);
        auto* label = node->add_component<Morvik::TimeLabel>();
        // With this flag the count stays at 0 once it gets there; without it the count runs on to
        // -1 and -2. Both ways are tried.
        label->m_ZeroPretect = zero;
        label->CustomFormater = [](std::int64_t s) { return std::to_string(s); };
        int reached = 0;
        label->OnTimeReach = Morvik::Run<>([&reached] { ++reached; });
        node->set_active(true);
        label->SetTime(3);
        // The first text is read right after SetTime(3) and is already "2", so the label shows one
        // less than the time it was given.
        std::vector<std::string> shown{label->textLabel()->text()};
        for (int second = 0; second < 4; ++second) {
            step(61);  // a second of game time, and a frame for the timer's own start
            shown.push_back(label->textLabel()->text());
        }
        const std::string last = zero ? "0" : "-1";
        EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0", last, zero ? "0" : "-2"})) << zero;
        // The label runs on for two more seconds after showing "0", so a call repeated at zero or
        // below it would push this count past 1.
        EXPECT_EQ(reached, 1);
        // The callback refers to the local counter of this pass, so the label has to be gone
        // before the counter goes out of scope.
        GameObject::destroy_immediate(node);
    }
}

TEST_F(SmallControlsTest, TabsSelectAtMostTheSeventhAndNothingForANegativeIndex) {
    auto* tabs = m_canvas->add_component<TabControl>();
    std::vector<GameObject*> on, off;
    // Eight tabs are one more than can be chosen, so index 9 has to end on index 6 and not on the
    // last tab, index 7.
    for (int i = 0; i < 8; ++i) {
        GameObject* tab = make_node("Tab" + std::to_string(i), m_canvas, Rect(i * 20.0f, 0, 20, 20));
        on.push_back(GameObject::create_ui("On", tab));
        off.push_back(GameObject::create_ui("Off", tab));
        tabs->AddEntry(TabControlEntry(i, on.back(), off.back(), tab->add_component<engine::Button>()));
    }
    // A tab counts as selected when its On object is active. Both objects of each tab start
    // active, which is why all eight are listed until a valid index is chosen.
    auto selected = [&] {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            if (on[i]->active_self()) out.push_back(i);
        return out;
    };
    tabs->Init(-1);
    EXPECT_EQ(selected().size(), 8u) << "untouched";
    tabs->Init(9);
    EXPECT_EQ(selected(), std::vector<int>{6});
    // The chosen tab's button is disabled, so the tab already showing cannot be clicked again.
    EXPECT_FALSE(tabs->entries[6].Tab()->interactable());
    EXPECT_TRUE(off[0]->active_self());
    EXPECT_FALSE(off[6]->active_self());
    tabs->Init(2);
    EXPECT_EQ(selected(), std::vector<int>{2});
    // A tab's click asks first.
    bool allow = false;
    // The listener reads allow at the moment of the click, so one registration covers both
    // answers: refused, the selection stays on tab 2; accepted, it moves to tab 4.
    tabs->AddButtonListener(tabs->entries[4], [&](bool) { return allow; });
    tabs->entries[4].Tab()->on_click().invoke();
    EXPECT_EQ(selected(), std::vector<int>{2});
    allow = true;
    tabs->entries[4].Tab()->on_click().invoke();
    EXPECT_EQ(selected(), std::vector<int>{4});
}

TEST_F(SmallControlsTest, DropdownCtrlTellsOpenCloseAndClick) {
    GameObject* box = make_image("Box", m_canvas, Rect(20, 200, 160, 40), engine::Color::white())->game_object();
    GameObject* list = make_image("Template", box, Rect(0, -40, 160, 40), engine::Color::blue())->game_object();
    GameObject* item = make_node("Item", list, Rect(0, 0, 160, 40));
    item->add_component<engine::Image>();
    item->add_component<engine::Button>();
    list->set_active(false);
    auto* dropdown = box->add_component<DropdownCtrl>();
    dropdown->set_template(list);
    dropdown->set_item(item);
    dropdown->set_options({"北京", "上海"});
    std::vector<std::string> heard;
    dropdown->AddActionListener(Morvik::Run<bool>([&](bool open) { heard.push_back(open ? "open" : "close"); }));
    dropdown->AddClickListener(Morvik::Run<>([&] { heard.push_back("click"); }));
    step();
    // The box spans x 20 to 180 and y 200 to 240, so this point is its middle. The later tap at
    // (10, 10) misses both box and list and closes the drop-down.
    tap({100, 220});
    EXPECT_TRUE(dropdown->is_expanded());
    tap({10, 10});
    // The order matters as well: the opening notice comes before the click of the same tap, and
    // the closing tap adds no second click.
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "click", "close"}));
}

TEST_F(SmallControlsTest, ToggleSwitchesItsTwoStateObjects) {
    GameObject* node = make_image("Toggle", m_canvas, Rect(0, 0, 40, 40), engine::Color::white())->game_object();
    node->set_active(false);
    auto* toggle = node->add_component<engine::Toggle>();
    GameObject* a = GameObject::create_ui("On", node);
    GameObject* b = GameObject::create_ui("Off", node);
    auto* extend = node->add_component<Morvik::ToggleExtend>();
    extend->m_EnableStateRoot = engine::Ref<GameObject>(a);
    extend->m_DisableStateRoot = engine::Ref<GameObject>(b);
    node->set_active(true);
    // The toggle was never assigned, so the component must have found it on its own object during
    // activation.
    EXPECT_EQ(extend->m_Toggle.get(), toggle);
    // The state objects are compared with the toggle's own value instead of a fixed one, so the
    // test holds whichever way a new toggle starts.
    EXPECT_EQ(a->active_self(), toggle->is_on());
    toggle->set_is_on(!toggle->is_on());
    EXPECT_EQ(a->active_self(), toggle->is_on());
    EXPECT_NE(b->active_self(), toggle->is_on());
}

TEST_F(SmallControlsTest, PopButtonShrinksWhilePressed) {
    GameObject* node = make_image("Pop", m_canvas, Rect(0, 0, 40, 40), engine::Color::white())->game_object();
    node->add_component<Morvik::PopButton>();
    step();
    pointer(engine::PointerPhase::Down, {20, 20});
    // The press scale is 0.95, which shows the 40-unit square at 38 units until the release brings
    // it back to 1.
    EXPECT_FLOAT_EQ(node->transform().local_scale().x, 0.95f);
    pointer(engine::PointerPhase::Up, {20, 20});
    EXPECT_FLOAT_EQ(node->transform().local_scale().x, 1.0f);
}

// Each click of a sound button plays its own sound, else the class default
// when it takes the default; switched off (the button or all of them) or
// with neither it plays nothing. The component beside a plain button does
// the same while it is enabled.
TEST_F(SmallControlsTest, SoundButtonsPlayTheirOwnSoundElseTheDefault) {
    // Both clips are written before the package path is set, so they are in place when the first
    // click asks for one.
    for (const char* name : {"Sound_Button", "own"}) testing_support::WriteSilentSound(m_dir.path() / "package", name);
    runtime().application().set_package_path(m_dir.path() / "package");
    const std::string click = "Resources/Sounds/Sound_Button", own = "Resources/Sounds/own";
    // The sounds still playing (each lasts half a second), by name.
    auto clicked = [&](engine::Vec2 at) {
        tap(at);
        step(3);  // the clip loads
        // A multiset keeps duplicates, so a click that started the same sound twice would not
        // match the single expected entry.
        const std::multiset<std::string> playing = testing_support::PlayingSounds();
        // One second outlasts the half-second clip, so nothing from this click is still playing
        // when the next one is measured.
        runtime().manual_clock()->advance(1);  // it ends
        step();
        return playing;
    };
    using Played = std::multiset<std::string>;
    auto* button = make_image("Sound", m_canvas, Rect(0, 0, 40, 40), engine::Color::white())
                       ->game_object()
                       ->add_component<Morvik::SoundButton>();
    step();
    Morvik::SoundButton::set_defaultClickSound("");
    EXPECT_EQ(clicked({20, 20}), Played{}) << "no own sound and no default";
    Morvik::SoundButton::set_defaultClickSound(click);
    EXPECT_EQ(clicked({20, 20}), Played{click});
    // The default is still set at this point, which shows that the button's own sound takes its
    // place and is not added to it.
    button->m_ClickSound = own;
    EXPECT_EQ(clicked({20, 20}), Played{own});
    button->m_ClickSound.clear();
    button->m_UseDefaultSound = false;
    EXPECT_EQ(clicked({20, 20}), Played{});
    button->m_UseDefaultSound = true;
    button->set_isSoundEnable(false);
    EXPECT_EQ(clicked({20, 20}), Played{});
    button->set_isSoundEnable(true);
    Morvik::SoundButton::set_enableSoundButton(false);
    EXPECT_EQ(clicked({20, 20}), Played{});
    // The switch is held by the class, so leaving it off would silence sound buttons beyond this
    // one.
    Morvik::SoundButton::set_enableSoundButton(true);

    GameObject* plain = make_image("Plain", m_canvas, Rect(100, 0, 40, 40), engine::Color::white())->game_object();
    plain->add_component<engine::Button>();
    auto* compo = plain->add_component<Morvik::ButtonSoundCompo>();
    step();
    // No sound name has been given to the component yet, so it falls back on the default set
    // through SoundButton.
    EXPECT_EQ(clicked({120, 20}), Played{click});
    compo->soundName = own;
    EXPECT_EQ(clicked({120, 20}), Played{own});
    compo->set_enabled(false);
    EXPECT_EQ(clicked({120, 20}), Played{});
    Morvik::SoundButton::set_defaultClickSound("");
}

TEST_F(SmallControlsTest, MultiStepBarFillsStepByStep) {
    GameObject* bar = make_node("Bar", m_canvas, Rect(0, 0, 300, 20));
    bar->set_active(false);
    auto* progress = bar->add_component<Morvik::MultiStepProgressBar>();
    for (int i = 0; i < 3; ++i) {
        auto* image = make_image("Step", bar, Rect(i * 100.0f, 0, 100, 20), engine::Color::green());
        image->set_type(engine::Image::Type::Filled);
        progress->m_TargetImages.emplace_back(image);
    }
    // With this flag the shares are worked out on activation, one for each image, so the images
    // have to be in the list beforehand.
    progress->m_AutoBiild = true;
    bar->set_active(true);
    ASSERT_EQ(progress->m_Precents.size(), 3u);
    EXPECT_NEAR(progress->m_Precents[0], 1 / 3.0f, 1e-5);
    // Fixed thirds replace the computed shares, so the fill amounts below do not depend on how the
    // build divides the bar.
    progress->m_Precents = {1 / 3.0f, 1 / 3.0f, 1 / 3.0f};
    // The first step uses up 1/3 of the 0.5. The remaining 1/6 is half of the second step's third,
    // so that image is filled to 0.5 and the last stays empty.
    progress->set_progress(0.5f);
    EXPECT_FLOAT_EQ(progress->m_TargetImages[0]->fill_amount(), 1.0f);
    EXPECT_NEAR(progress->m_TargetImages[1]->fill_amount(), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(progress->m_TargetImages[2]->fill_amount(), 0.0f);
    // A value above the range is held at 1.
    progress->set_progress(7);
    EXPECT_FLOAT_EQ(progress->progress(), 1.0f);
}

}  // namespace
