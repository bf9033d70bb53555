/*
 * Checks panels that animate when they open and close, both through show and hide elements and
 * through an animator's states. Two small panel classes note their hooks in the shared journal,
 * and the tests compare its order with the time that has been stepped. Closing has two stages: a
 * request starts the out-animation, and the panel closes itself only when the end hook or end
 * event arrives. The durations written in the panel files and the times passed to the tests belong
 * together, so changing one means checking the other.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using panel_test::Note;

// The first two ids share the ShopPanel class but load different panel files, one with animated
// elements and one without.
enum : int { kAnimPanel = 901, kPlainAnimPanel = 902, kPopup = 903 };

// A pop-up that plays its animator's close state and closes when that state's end event arrives.
class PopupPanel : public Morvik::AbstractPanel, public engine::AnimatorListener {
public:
    // Only starts the state. The panel stays open until the end event of "PanelClose" reaches the
    // listener below.
    void OnCloseWithAnim() { game_object()->get_component<engine::Animator>()->play("PanelClose"); }
    // Called for the end of both states, but only "PanelClose" carries the event "OnCloseSelf" in
    // the panel file. The end of "PanelOpen" is noted and closes nothing.
    void OnAnimatorStateEnd(const std::string& state, const std::string& event) override {
        Note("end " + state);
        if (event == "OnCloseSelf") CloseSelfPanel();
    }

protected:
    void OnOpen() override { game_object()->get_component<engine::Animator>()->play("PanelOpen"); }
};

// Notes its hooks, and closes itself when its out-animation ends.
class ShopPanel : public Morvik::AbstractAnimPanel {
public:
    using AbstractAnimPanel::m_OnHideBeginListener;
    using AbstractAnimPanel::m_OnShowBeginListener;
    using AbstractAnimPanel::m_OnShowCompletedListener;

protected:
    // The note comes before the base call, so the journal shows the hook ahead of anything the
    // base does in turn. The other hooks keep the same order.
    void OnPanelShowBegin() override {
        Note("ShowBegin");
        AbstractAnimPanel::OnPanelShowBegin();
    }
    void OnPanelShowComplete() override {
        Note("ShowComplete");
        AbstractAnimPanel::OnPanelShowComplete();
    }
    void OnPanelHideBegin() override {
        Note("HideBegin");
        AbstractAnimPanel::OnPanelHideBegin();
    }
    // This is where the panel really closes. The base runs first so that its end-of-hide work is
    // done while the panel is still open.
    void OnPanelHideComplete() override {
        Note("HideComplete");
        AbstractAnimPanel::OnPanelHideComplete();
        CloseSelfPanel();
    }
};

class AnimPanelTest : public panel_test::PanelTest {
protected:
    AnimPanelTest() {
        // The component registry and the panel table outlive a fixture, so they are filled once
        // per process. The panel files below are written again for each test.
        static bool registered = [] {
            engine::ComponentRegistry::register_type<ShopPanel>("ShopPanel", Morvik::AbstractPanel::PanelFields());
            Morvik::UIDataTable::AddPanelData(kAnimPanel, std::type_index(typeid(ShopPanel)), "Test/ShopPanel", true,
                                              1);
            Morvik::UIDataTable::AddPanelData(kPlainAnimPanel, std::type_index(typeid(ShopPanel)), "Test/PlainShop",
                                              true, 0);
            engine::ComponentRegistry::register_type<PopupPanel>("PopupPanel", Morvik::AbstractPanel::PanelFields());
            Morvik::UIDataTable::AddPanelData(kPopup, std::type_index(typeid(PopupPanel)), "Test/Popup", true, 0);
            return true;
        }();
        (void)registered;
        // The root's element bears the panel's own name and takes 0.4 s in and 0.2 s out, starting
        // at half scale. "Coins" and "Gems" are elements under it that are shown by name.
        WritePanel("Test/ShopPanel", R"({"name": "ShopPanel", "ui": true, "layer": 5,
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "ShopPanel"},
            {"type": "ShowHideElement", "elementName": "ShopPanel", "inDuration": 0.4, "outDuration": 0.2, "inScale": 0.5}],
          "children": [
            {"name": "Coins", "ui": true, "components": [{"type": "Image"},
               {"type": "ShowHideElement", "elementName": "Coins", "inDuration": 0.2, "outDuration": 0.2}]},
            {"name": "Gems", "ui": true, "components": [{"type": "Image"},
               {"type": "ShowHideElement", "elementName": "Gems", "inDuration": 0.2}]}]})");
        // The same class without a show and hide element, for the panel that has nothing to
        // animate.
        WritePanel("Test/PlainShop", panel_test::PanelJson("PlainShop", 0, "", "ShopPanel"));
        // Opening takes 0.3 s and has no event; closing takes 0.25 s and ends with "OnCloseSelf".
        WritePanel("Test/Popup", R"({"name": "Popup", "ui": true, "layer": 5,
          "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "PopupPanel"}, {"type": "Animator",
            "states": [{"name": "PanelOpen", "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.5], [0.3, 1]]}]},
                       {"name": "PanelClose", "event": "OnCloseSelf",
                        "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.25, 0]]}]}]}]})");
        step();
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.15
    // s gives 9 even if the product comes out slightly below 9.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    ShopPanel* Shop(int id = kAnimPanel) { return Panel<ShopPanel>(id); }
    // Needs the shop panel to be open and the child to exist, as neither pointer is checked.
    engine::ShowHideElement* Element(const std::string& child) {
        return Shop()->game_object()->find_child(child)->get_component<engine::ShowHideElement>();
    }
};

TEST_F(AnimPanelTest, OpeningPlaysTheInAnimationAndHidingClosesThroughTheHooks) {
    Open(kAnimPanel);
    step();
    ShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // One frame after opening the animation has begun but not ended, so only the begin hook is
    // noted and the scale is still on its way from 0.5 to 1.
    EXPECT_EQ(panel_test::JournalOf("Show"), (std::vector<std::string>{"ShowBegin"}));
    EXPECT_LT(shop->transform().local_scale().x, 1.0f);
    // Sub-elements start hidden and wait to be asked.
    EXPECT_FALSE(Element("Coins")->visible());
    EXPECT_EQ(Element("Coins")->game_object()->get_component<engine::CanvasGroup>()->alpha(), 0);
    // 30 frames, enough for the 0.4 s in-animation to end.
    run(0.5);
    EXPECT_EQ(panel_test::JournalOf("Show"), (std::vector<std::string>{"ShowBegin", "ShowComplete"}));
    EXPECT_FLOAT_EQ(shop->transform().local_scale().x, 1.0f);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "ShopPanel show in"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "ShopPanel end in"), 1);

    shop->HideSelfWithAnim();
    step();
    EXPECT_NE(Shop(), nullptr);  // open until the out-animation ends
    // 0.3 s covers the 0.2 s out-animation. Its end hook calls CloseSelfPanel, which is why the
    // panel can no longer be found.
    run(0.3);
    EXPECT_EQ(panel_test::JournalOf("Hide"), (std::vector<std::string>{"HideBegin", "HideComplete"}));
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "ShopPanel end out"), 1);
}

TEST_F(AnimPanelTest, OneShotListenersRunOnceInOrder) {
    Open(kAnimPanel);
    ShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    int begins = 0, completes = 0;
    // Set after Open but before any frame of this test has run, while the begin hook is still to
    // come. A step in between would let it pass unheard.
    shop->m_OnShowBeginListener = [&] {
        ++begins;
        Note("listener begin");
    };
    shop->m_OnShowCompletedListener = [&] {
        ++completes;
        Note("listener complete");
    };
    run(0.5);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(panel_test::JournalOf("listener"), (std::vector<std::string>{"listener begin", "listener complete"}));
    shop->HideSelfWithAnim();
    run(0.3);
    Open(kAnimPanel);  // the parked panel again: its hooks run, the listeners do not
    run(0.5);
    // Two begin notes prove that the second opening ran the hooks, so the unchanged counters mean
    // the listeners were dropped after their first call.
    EXPECT_EQ(panel_test::JournalOf("ShowBegin").size(), 2u);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimPanelTest, SubElementsShowAndHideWithTheLastCallback) {
    Open(kAnimPanel);
    run(0.5);
    ShopPanel* shop = Shop();
    std::vector<std::string> calls;
    // Both requests arrive before "Coins" has finished showing. The second callback replaces the
    // first, so only "second" is called.
    shop->ShowSubElements("Coins", [&] { calls.push_back("first"); });
    shop->ShowSubElements("Coins", [&] { calls.push_back("second"); });
    run(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(Element("Coins")->visible());
    EXPECT_FALSE(Element("Gems")->visible());
    shop->ShowSubElements("Coins", [&] { calls.push_back("again"); });  // visible already: nothing
    // "Coins" takes 0.2 s to hide, within the 0.3 s run. The list then gains only "hidden", since
    // the show request on a visible element dropped its callback.
    shop->HideSubElements("Coins", [&] { calls.push_back("hidden"); });
    run(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "hidden"}));
    EXPECT_FALSE(Element("Coins")->visible());
    // The panel's own name is not a sub-element.
    shop->ShowSubElements("ShopPanel", [&] { calls.push_back("self"); });
    // Were the panel's own name accepted, this would start the root's out-animation. Both
    // callbacks stay silent and the panel is still open after 0.5 s.
    shop->HideSubElements("ShopPanel", [&] { calls.push_back("self"); });
    run(0.5);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(AnimPanelTest, AnAnimatorStatesEndEventClosesThePanel) {
    Open(kPopup);
    run(0.4);
    auto* popup = Panel<PopupPanel>(kPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(panel_test::JournalOf("end"), (std::vector<std::string>{"end PanelOpen"}));
    popup->OnCloseWithAnim();
    // 0.15 s is short of the 0.25 s closing state, so the panel must still be there. The next run
    // brings the total to 0.35 s, past the end.
    run(0.15);
    EXPECT_NE(Panel<PopupPanel>(kPopup), nullptr);  // still closing
    run(0.2);
    EXPECT_EQ(panel_test::JournalOf("end"), (std::vector<std::string>{"end PanelOpen", "end PanelClose"}));
    EXPECT_EQ(Panel<PopupPanel>(kPopup), nullptr);
}

TEST_F(AnimPanelTest, APanelWithoutAnAnimatedElementStillOpensAndCloses) {
    ShopPanel* plain = Panel<ShopPanel>(0);
    Open(kPlainAnimPanel);
    step();
    plain = Shop(kPlainAnimPanel);
    ASSERT_NE(plain, nullptr);
    // With no element to animate, no hook runs. ShopPanel closes itself only in its hide-complete
    // hook, so this request leaves the panel open and the test has to close it by id.
    plain->HideSelfWithAnim();
    run(0.5);
    EXPECT_TRUE(panel_test::JournalOf("Show").empty());
    EXPECT_TRUE(panel_test::JournalOf("Hide").empty());
    mgr().ClosePanelAsUIID(kPlainAnimPanel);
    step();
    EXPECT_EQ(Shop(kPlainAnimPanel), nullptr);
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
