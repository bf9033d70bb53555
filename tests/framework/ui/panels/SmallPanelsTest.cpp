// The small framework panels and the panel chain: the quit panel's buttons,
// banner events, mask and back key; the dimming mask's fades; the wait mask's
// sorting-order listener; a chain of three panels.
#include "engine/anim/Tween.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/PanelChain.h"
#include "framework/ui/panels/SmallPanels.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using namespace panel_test;
using Morvik::EngineUI;

// The panel manager and the event system are called with plain ints here, so the enum values are
// converted once.
constexpr int kExit = static_cast<int>(EngineUI::ExitPanel);
constexpr int kDimMask = 70;
constexpr int kWaitMask = 71;
constexpr int kHideBanner = static_cast<int>(Morvik::EngineEventID::OnNeedHideBanner);
constexpr int kShowBanner = static_cast<int>(Morvik::EngineEventID::OnNeedShowBanner);

class SmallPanelsTest : public PanelTest {
protected:
    SmallPanelsTest() {
        Morvik::RegisterSmallPanels();
        static std::once_flag once;
        // The panel table is shared by the process, so these entries are added once even though
        // the constructor runs for each test.
        std::call_once(once, [] {
            using Morvik::UIDataTable;
            UIDataTable::AddPanelData(kExit, typeid(Morvik::ExitPanel), "Framework/ExitPanel", true, 0);
            UIDataTable::AddPanelData(kDimMask, typeid(Morvik::MyMaskPanel), "Test/DimMask", true, 0);
            UIDataTable::AddPanelData(kWaitMask, typeid(Morvik::WaitUIMaskPanel), "Test/WaitMask", true, 0);
        });
        // The exit panel opens this mask by itself, so its file has to exist before any test opens
        // the exit panel.
        WritePanel("Framework/MaskPanel", PanelJson("MaskPanel", 0, "", "MaskPanel"));
        // The two button fields name the children "Ok" and "Cancel", so renaming a child means
        // changing its field too.
        WritePanel("Framework/ExitPanel", R"({"name": "ExitPanel", "ui": true, "layer": 5,
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                         {"type": "ExitPanel", "m_OkButton": "Ok", "m_CancelButton": "Cancel"}],
          "children": [
            {"name": "Ok", "ui": true, "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Cancel", "ui": true, "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
        WritePanel("Test/DimMask", R"({"name": "DimMask", "ui": true, "layer": 5,
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Canvas"}, {"type": "Image", "color": "#203040FF"},
                         {"type": "MyMaskPanel", "m_BgImage": ""}]})");
        WritePanel("Test/WaitMask", PanelJson("WaitMask", 0, "", "WaitUIMaskPanel"));
        // One handler per event, both with this fixture as their token. They add the event number
        // to m_Banner, which therefore keeps the order in which hide and show arrived.
        for (int key : {kHideBanner, kShowBanner})
            Morvik::EventSystem::S()->Register(
                key, Morvik::OnEvent(Morvik::CallableToken(this),
                                     [this](int k, const EventParams&) { m_Banner.push_back(k); }));
    }
    // The handlers capture this fixture and must be gone before it is. An empty function is enough
    // here because the entry is found by its token, not by the function.
    ~SmallPanelsTest() override {
        for (int key : {kHideBanner, kShowBanner})
            Morvik::EventSystem::S()->UnRegister(
                key, Morvik::OnEvent(Morvik::CallableToken(this), [](int, const EventParams&) {}));
    }
    // Steps one frame so that the panel has finished opening, and gives null if it did not open.
    Morvik::ExitPanel* OpenExit() {
        mgr().OpenPanel(kExit);
        step();
        return Panel<Morvik::ExitPanel>(kExit);
    }
    std::vector<int> m_Banner;
};

TEST_F(SmallPanelsTest, ExitPanelHidesTheBannerAndOpensItsMaskBelow) {
    Morvik::ExitPanel* exit = OpenExit();
    ASSERT_NE(exit, nullptr);
    Morvik::AbstractPanel* mask = mgr().FindPanel(EngineUI::MaskPanel);
    ASSERT_NE(mask, nullptr);
    // A lower sort index lies further back, so the mask covers what is behind the exit panel but
    // not the panel itself.
    EXPECT_LT(SortIndexOf(static_cast<int>(EngineUI::MaskPanel)), SortIndexOf(kExit));
    EXPECT_EQ(m_Banner, (std::vector<int>{kHideBanner}));
}

TEST_F(SmallPanelsTest, BackKeyClosesExitPanelWithItsMaskAndEndsTheWalk) {
    // Opened first so that a second panel waits under the exit panel; it must not hear the key.
    RecordingPanel* below = Open(kPanelA);
    OpenExit();
    Journal().clear();
    int defaults = 0;
    Morvik::KeyCodeTracker tracker;
    // The default listener is for a key that no panel has taken. The count of zero shows that the
    // exit panel ended the walk.
    tracker.SetDefaultProcessListener(Morvik::Run<>([&defaults] { ++defaults; }));
    tracker.ProcessKeyDown();
    step();
    EXPECT_EQ(mgr().FindPanel(kExit), nullptr);
    EXPECT_EQ(mgr().FindPanel(EngineUI::MaskPanel), nullptr);
    EXPECT_EQ(defaults, 0);
    EXPECT_EQ(CountOf("PanelA:OnBackKeyDown"), 0);
    EXPECT_NE(below, nullptr);
    // The last banner event must be the show one, as closing the panel undoes the hide sent when
    // it opened.
    EXPECT_EQ(m_Banner.back(), kShowBanner);
}

TEST_F(SmallPanelsTest, ExitPanelButtonsQuitOrClose) {
    Morvik::ExitPanel* exit = OpenExit();
    ASSERT_NE(exit, nullptr);
    exit->m_CancelButton->on_click().invoke();
    step();
    EXPECT_EQ(mgr().FindPanel(kExit), nullptr);
    EXPECT_FALSE(runtime().application().quit_requested());

    // Cancel closed the first panel, so the pointer is fetched again before the other button is
    // used.
    exit = OpenExit();
    exit->m_OkButton->on_click().invoke();
    // Checked without a step, so the click itself must ask the application to quit.
    EXPECT_TRUE(runtime().application().quit_requested());
}

TEST_F(SmallPanelsTest, DimmingMaskFadesInAndOut) {
    mgr().OpenPanel(kDimMask);
    step();
    auto* mask = Panel<Morvik::MyMaskPanel>(kDimMask);
    ASSERT_NE(mask, nullptr);
    engine::Image* bg = mask->m_BgImage.get();
    ASSERT_NE(bg, nullptr);
    // The file gives the image full alpha, so a value under 0.1 after one frame shows that the
    // panel starts the fade near zero itself.
    EXPECT_LT(bg->color().a, 0.1f);
    advance(0.5);
    // The fade ends at 0.6 alpha and must be over within half a second. Red stays 0x20, that is 32
    // / 255 or about 0.125, so only the alpha is animated.
    EXPECT_NEAR(bg->color().a, 0.6f, 1e-4);
    EXPECT_NEAR(bg->color().r, 0x20 / 255.0f, 1e-4);  // the colour is kept
}

TEST_F(SmallPanelsTest, WaitMaskTellsItsListenerTheSortingOrder) {
    std::vector<int> orders;
    // Declared with the panel's own listener type instead of auto, because an argument of another
    // type is not taken as a listener, as the next test shows.
    Morvik::WaitUIMaskPanel::SortingLayerListener listener = [&orders](int order) { orders.push_back(order); };
    mgr().OpenPanel(kWaitMask, EventParams{listener});
    step();
    auto* wait = Panel<Morvik::WaitUIMaskPanel>(kWaitMask);
    ASSERT_NE(wait, nullptr);
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders.back(), wait->sortingOrder());
    // The number of calls while opening is not fixed, so the test compares with the count so far
    // and asks for at least one more.
    const size_t before = orders.size();
    Open(kPanelA);  // a re-sort
    wait->UpdateCanvasSortingOrder();
    EXPECT_GT(orders.size(), before);
    EXPECT_EQ(orders.back(), wait->sortingOrder());
}

TEST_F(SmallPanelsTest, WaitMaskWithoutArgumentsHasNoListener) {
    // An argument of the wrong type is ignored: the panel opens without a listener, and updating
    // the sorting order logs no error.
    mgr().OpenPanel(kWaitMask, EventParams{std::string("not a listener")});
    step();
    auto* wait = Panel<Morvik::WaitUIMaskPanel>(kWaitMask);
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->hasListener());
    wait->UpdateCanvasSortingOrder();  // nothing to call
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(SmallPanelsTest, PanelChainShowsOnlyItsTopPanel) {
    Morvik::PanelChain chain;
    EXPECT_EQ(chain.panelCount(), 0);
    // Closing on an empty chain must do nothing, so a caller need not check the count first.
    chain.CloseTopPanel();  // nothing to close
    chain.Open(kPanelA, nullptr);
    chain.Open(kPanelB, nullptr);
    chain.Open(kMulti, nullptr);
    step();
    ASSERT_EQ(chain.panelCount(), 3);
    RecordingPanel* a = Panel(kPanelA);
    RecordingPanel* b = Panel(kPanelB);
    RecordingPanel* c = Panel(kMulti);
    ASSERT_TRUE(a && b && c);
    // Each new panel hides the one it covers, so after three openings only the last is visible.
    // The first two stay open and remain in the chain.
    EXPECT_FALSE(a->customVisibleFlag());
    EXPECT_FALSE(b->customVisibleFlag());
    EXPECT_TRUE(c->customVisibleFlag());

    chain.CloseTopPanel();
    step();
    EXPECT_EQ(chain.panelCount(), 2);
    EXPECT_EQ(mgr().FindPanel(kMulti), nullptr);
    // Closing the top shows just the panel below it; the first one stays hidden until its own turn
    // comes.
    EXPECT_TRUE(b->customVisibleFlag());
    EXPECT_FALSE(a->customVisibleFlag());
}

TEST_F(SmallPanelsTest, PanelChainOpensWithAMasterAsDependentPanels) {
    RecordingPanel* master = Open(kPanelA);
    step();
    Morvik::PanelChain chain;
    // The root is a panel opened outside the chain. It is closed by CloseRootPanel, not by
    // CloseTopPanel, which here closes the dependent panel.
    chain.set_rootPanel(master);
    chain.Open(kDependent, master);
    step();
    ASSERT_NE(mgr().FindPanel(kDependent), nullptr);
    // A dependent panel has to be sorted above its master, or the master would cover it.
    EXPECT_GT(SortIndexOf(kDependent), SortIndexOf(kPanelA));
    chain.CloseTopPanel();
    step();
    EXPECT_EQ(mgr().FindPanel(kDependent), nullptr);
    chain.CloseRootPanel();
    step();
    EXPECT_EQ(mgr().FindPanel(kPanelA), nullptr);
}

}  // namespace
