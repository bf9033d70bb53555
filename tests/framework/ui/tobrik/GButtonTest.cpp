// The toolkit button: the press scale (back to normal even when disabled
// while pressed), and the tap count after each click with a sound.
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/ports/GlobalListenerPort.h"
#include "framework/ui/tobrik/GButton.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::PointerPhase;
using engine::Rect;
using namespace ui_test;

class CountingListener : public Tobrik::IGlobalListener {
public:
    int taps = 0;
    // Adds up the reported times instead of storing the last one, so a tap reported twice would
    // show in the total.
    void AddTrikTimes(int times) override { taps += times; }
};

class GButtonTest : public UiScene {
protected:
    // The node stays inactive while its scale is set and the button is added, so whatever the
    // button does on activation already sees the scale 2, 2, 1. The tests rely on that as the
    // normal scale.
    GButtonTest() {
        Morvik::RegisterUIComponents();
        make_event_system();
        GameObject* canvas = make_canvas("Canvas");
        GameObject* node = make_image("Button", canvas, Rect(0, 0, 100, 50), engine::Color::white())->game_object();
        node->set_active(false);
        node->transform().set_local_scale({2, 2, 1});
        m_button = node->add_component<Tobrik::GButton>();
        node->set_active(true);
        m_button->on_click().add_listener([this] { ++m_clicks; });
        Tobrik::GlobalListenerSlot::Install(m_listener);
        step();
    }
    // The slot outlives the fixture, so the listener is taken out before it is destroyed. After
    // the test that uninstalls it by itself, this call runs a second time for the same listener.
    ~GButtonTest() override { Tobrik::GlobalListenerSlot::Uninstall(m_listener.get()); }

    Tobrik::GButton* m_button = nullptr;
    std::shared_ptr<CountingListener> m_listener = std::make_shared<CountingListener>();
    int m_clicks = 0;
};

TEST_F(GButtonTest, PressShrinksAndReleaseRestoresEvenWhenDisabledMeanwhile) {
    EXPECT_EQ(m_button->normalScale, engine::Vec3(2, 2, 1));
    pointer(PointerPhase::Down, {50, 25});
    // The pressed scale of 1.9 is five percent below the normal 2.
    EXPECT_FLOAT_EQ(m_button->transform().local_scale().x, 1.9f);
    // Disabling falls between press and release on purpose: the release must still restore the
    // scale, or the button would stay shrunk for good.
    m_button->set_interactable(false);
    pointer(PointerPhase::Up, {50, 25});
    EXPECT_EQ(m_button->transform().local_scale(), engine::Vec3(2, 2, 1));
    pointer(PointerPhase::Down, {50, 25});
    EXPECT_EQ(m_button->transform().local_scale(), engine::Vec3(2, 2, 1)) << "no shrink while not interactable";
}

TEST_F(GButtonTest, EachClickCountsATapUnlessItHasNoSound) {
    tap({50, 25});
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_listener->taps, 1);
    m_button->AudioClipName = "";
    tap({50, 25});
    EXPECT_EQ(m_listener->taps, 2) << "an empty name still counts";
    // AudioClipName is an optional, so reset removes the value altogether, which is not the same
    // as the empty text above. The click listener still runs and m_clicks reaches 3, but the tap
    // total stays at 2.
    m_button->AudioClipName.reset();
    tap({50, 25});
    EXPECT_EQ(m_clicks, 3);
    EXPECT_EQ(m_listener->taps, 2);
    // With the slot empty the click itself must still go through, so a button may not depend on a
    // listener being installed.
    Tobrik::GlobalListenerSlot::Uninstall(m_listener.get());
    m_button->AudioClipName = "sound_click_btn";
    tap({50, 25});  // nothing installed: the tap counts nowhere
    EXPECT_EQ(m_clicks, 4);
}

}  // namespace
