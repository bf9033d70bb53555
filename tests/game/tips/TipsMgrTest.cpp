/*
 * Tests the tip manager and its host panel on their own, with small tips written for the purpose.
 * The fixture builds a package folder from a few shipped files and generated templates, then loads
 * the UI root and fills the pools from it. Requests go through the manager to the host, and the
 * recording tips note in a shared journal when they are opened and asked to close. Tests compare
 * that journal with the host's list of showing tips, before and after the close animations.
 */
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"
#include "game/tips/MechanicalTips.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"
#include "game/tips/TipsPanel.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;
using Morvik::EventParams;

namespace {

// Tips are created from templates and have no link to the test, so they write to this shared list.
// The fixture clears it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A panel above the tips panel.
class OtherPanel : public Morvik::AbstractPanel {};

// An animated tip that notes what it is asked and shows its first argument.
class RecordingTip : public TipsAnimBase {
public:
    // Is -1 until Init has run and 0 after a request without arguments.
    int shown = -1;
    int tricks = 0;
    void Init(TipsPanel* host, const EventParams& parm) override {
        TipsAnimBase::Init(host, parm);
        // The kind is entry 0, so the first argument is entry 1. Any type but int makes any_cast
        // throw.
        shown = parm.size() > 1 ? std::any_cast<int>(parm[1]) : 0;
        Journal().push_back("init " + std::to_string(shown));
    }
    void RecycleSelf() override {
        // Noted when the tip is asked to close, which is before the base class plays the
        // animation. The tip is still showing at this point.
        Journal().push_back("recycle " + std::to_string(shown));
        TipsAnimBase::RecycleSelf();
    }
    void Trick() override { ++tricks; }
    static engine::FieldTable Fields() { return TipsAnimBase::Fields(); }
};

constexpr int kOtherPanel = 777;

// Fields are pasted in after the component's type, so a value for them must begin with a comma.
// The close state lasts 0.25 seconds and then raises OnCloseSelf, so a run of 0.5 seconds is
// enough to see a tip go.
std::string TipJson(const std::string& name, const std::string& component, const std::string& fields = "") {
    return R"({"name": ")" + name + R"(", "ui": true, "layer": 5, "rect": {"sizeDelta": [400, 300]},
      "components": [{"type": "Image"}, {"type": ")" +
           component + "\"" + fields + R"(}, {"type": "Animator", "states": [
        {"name": "PanelOpen", "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.5], [0.2, 1]]}]},
        {"name": "PanelClose", "event": "OnCloseSelf", "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.25, 0]]}]}]}]})";
}

class TipsMgrTest : public testing_support::RuntimeTest {
protected:
    TipsMgrTest() {
        // The component and panel tables outlive a single test, so these entries are made once for
        // the whole run.
        static std::once_flag once;
        std::call_once(once, [] {
            TipsMgr::RegisterComponents();
            engine::ComponentRegistry::register_type<RecordingTip>("RecordingTip", RecordingTip::Fields());
            engine::ComponentRegistry::register_type<OtherPanel>("OtherPanel", Morvik::AbstractPanel::PanelFields());
            Morvik::UIDataTable::AddPanelData(kOtherPanel, std::nullopt, "Test/Other", true, 0);
        });
        TipsMgr::RegisterPanel();
        Journal().clear();
        // The package is a folder of the test's own, so templates can be written or left out
        // without touching the shipped assets.
        m_Package = data_dir() / "package";
        const auto shipped =
            std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels/TipsPanel/TipsPanel.json";
        std::filesystem::create_directories(m_Package / "Resources/UI/Panels/TipsPanel");
        for (const char* file : {"TipsPanel.json", "TipsWaitting.json", "TipsMask.json", "dot.svg"})
            std::filesystem::copy_file(shipped.parent_path() / file,
                                       m_Package / "Resources/UI/Panels/TipsPanel" / file);
        // Each kind gets the base class its tests need: recording tips for the two diamond kinds,
        // a bare animated tip for RipePack, an ad tip for Worm, and for Back a tip without an
        // animator, which can leave at once. Kinds such as Cash get no template on purpose.
        WriteTip("TipsDiamondGet", TipJson("TipsDiamondGet", "RecordingTip"));
        WriteTip("TipsDiamondReward", TipJson("TipsDiamondReward", "RecordingTip"));
        WriteTip("TipsRipePack", TipJson("TipsRipePack", "TipsAnimBase"));
        WriteTip("TipsWorm", TipJson("TipsWorm", "TipsAdsAnimBase", R"(, "m_MixView": 1)"));
        WriteTip("TipsBack", R"({"name": "TipsBack", "ui": true, "components": [{"type": "TipsBase"}]})");
        Write("Resources/UI/Panels/Test/Other.json",
              R"({"name": "Other", "ui": true, "components": [{"type": "Canvas"}, {"type": "OtherPanel"}]})");
        // Set after the templates are written and before the pools are built, so the pools are
        // made from this package. The UI root still comes from the shipped assets.
        runtime().application().set_package_path(m_Package);
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        TipsMgr::S()->ForgetPools();
        TipsMgr::S()->InitTipsPool();
        TipsMgr::Install();
    }
    // The first request opens the host; its tip shows once the panel is up.
    void Show(const EventParams& msg) {
        TipsMgr::S()->ShowTipsMsg(msg);
        step();
    }
    ~TipsMgrTest() override {
        TipsMgr::Uninstall();
        TipsMgr::S()->ForgetPools();
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((m_Package / relative).parent_path());
        // The stream is a temporary, so the file is closed and complete when this line ends.
        std::ofstream(m_Package / relative) << text;
    }
    void WriteTip(const std::string& name, const std::string& json) {
        Write("Resources/UI/Panels/TipsPanel/" + name + ".json", json);
    }
    TipsPanel* Host() { return dynamic_cast<TipsPanel*>(Morvik::UIMgr::S()->FindPanel(TipsMgr::TIPS_PANEL_ID)); }
    std::vector<TipsBase*> Showing() {
        TipsPanel* host = Host();
        return host ? host->showing() : std::vector<TipsBase*>{};
    }
    // Counts tips that are still closing too, so a test waits before it expects 0.
    int CountOf(TipsType type) {
        int n = 0;
        for (TipsBase* tip : Showing()) n += tip->TipsItemType() == type ? 1 : 0;
        return n;
    }
    void run(double seconds) { advance(seconds); }

    std::filesystem::path m_Package;
};

TEST_F(TipsMgrTest, SingleRequestsKeepOneTipPerKindAndPlainOnesStack) {
    // Two while the host is still opening, one when it is up: one tip.
    EXPECT_FALSE(TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet, 1}));
    // Both requests return false while the host is still opening. The one made with the host up
    // returns true, although it adds no tip either.
    EXPECT_FALSE(TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet, 1}));
    step();
    ASSERT_TRUE(Host());
    EXPECT_TRUE(Host()->isOpen());
    EXPECT_TRUE(TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet, 2}));
    ASSERT_EQ(CountOf(TipsType::DiamondGet), 1);
    EXPECT_EQ(dynamic_cast<RecordingTip*>(Showing()[0])->shown, 1) << "a later request's arguments are dropped";
    EXPECT_EQ(Journal(), std::vector<std::string>{"init 1"}) << "and no open replays";

    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondReward, 100});
    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondReward, 200});
    std::vector<TipsBase*> tips = Showing();
    ASSERT_EQ(tips.size(), 3u);
    // The list holds the DiamondGet tip first, then the rewards of 100 and 200, so entry 2 is the
    // newest.
    EXPECT_EQ(dynamic_cast<RecordingTip*>(tips[2])->shown, 200);
    // Stacked in the order shown: the later one is drawn above.
    engine::GameObject* root = tips[0]->game_object()->parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Root");
    // Gives the position among the root's children, which is the drawing order: a higher position
    // is drawn later and so lies above.
    auto at = [&](TipsBase* tip) {
        for (int i = 0; i < root->child_count(); ++i)
            if (root->child(i) == tip->game_object()) return i;
        return -1;
    };
    EXPECT_LT(at(tips[1]), at(tips[2]));

    step(3);
    // The showing tips are recording tips in this test, so the cast holds for each of them.
    for (TipsBase* tip : Showing()) EXPECT_GE(dynamic_cast<RecordingTip*>(tip)->tricks, 1);
}

TEST_F(TipsMgrTest, RecycleClosesEveryTipOfTheKindLastFirstAfterItsCloseAnimation) {
    // A tip of another kind goes between the two rewards, to show that Recycle passes over it.
    Show({TipsType::DiamondReward, 1});
    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondGet, 5});
    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondReward, 2});
    // Drops the init notes, so that only the close requests are compared.
    Journal().clear();
    TipsMgr::S()->Recycle(TipsType::DiamondReward);
    // The reward shown second is asked first.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"recycle 2", "recycle 1"}));
    EXPECT_EQ(CountOf(TipsType::DiamondReward), 2) << "still closing";
    // Outlasts the 0.25 second close clip, after which the tips have left the list.
    run(0.5);
    EXPECT_EQ(CountOf(TipsType::DiamondReward), 0);
    EXPECT_EQ(CountOf(TipsType::DiamondGet), 1);

    // A returned tip comes back from its pool for the next request.
    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondReward, 3});
    EXPECT_EQ(CountOf(TipsType::DiamondReward), 1);

    // Closing the host asks every tip to close.
    Morvik::UIMgr::S()->ClosePanelAsUIID(TipsMgr::TIPS_PANEL_ID);
    run(0.5);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(m_log.errors(), 0) << "kinds without a template are skipped quietly";
}

// The Back template has no animator, so RecycleSelf takes effect without a run in between. The
// object is only switched off, not destroyed, and the pointer stays good for the last check.
TEST_F(TipsMgrTest, PlainTipsReturnAtOnce) {
    Show({TipsType::Back});
    ASSERT_EQ(CountOf(TipsType::Back), 1);
    TipsBase* back = Showing()[0];
    back->RecycleSelf();
    EXPECT_EQ(CountOf(TipsType::Back), 0);
    EXPECT_FALSE(back->game_object()->active_in_hierarchy());
}

// The mask has an alpha of 0, does not time out within five seconds and has no close animation, so
// its count is 0 right after Recycle.
TEST_F(TipsMgrTest, TheMaskIsClearAndStaysUntilRecycled) {
    Show({TipsType::Mask});
    ASSERT_EQ(CountOf(TipsType::Mask), 1);
    auto* mask = dynamic_cast<TipsMask*>(Showing()[0]);
    ASSERT_TRUE(mask && mask->m_ImgBg);
    EXPECT_FLOAT_EQ(mask->m_ImgBg->color().a, 0);
    EXPECT_TRUE(mask->m_IsInit);
    run(5);
    EXPECT_EQ(CountOf(TipsType::Mask), 1);
    TipsMgr::S()->Recycle(TipsType::Mask);
    EXPECT_EQ(CountOf(TipsType::Mask), 0);
}

// Follows the spinner over time: the wheel turns at an even rate while the dots start one after
// another. WaitingClose must end both the timer and the motion, and the pooled object is read
// again afterwards to prove it.
TEST_F(TipsMgrTest, TheSpinnerDimsUnlessAskedClearAndStopsWhenRecycled) {
    TipsMgr::S()->WaitingOpen();
    step();
    ASSERT_EQ(CountOf(TipsType::Waitting), 1);
    auto* spinner = dynamic_cast<TipsWaitting*>(Showing()[0]);
    ASSERT_TRUE(spinner && spinner->m_Bg && spinner->m_TrsParent);
    EXPECT_NEAR(spinner->m_Bg->color().a, 0.4f, 1e-4);
    ASSERT_EQ(spinner->m_ArrChildTrs.size(), 8u);
    engine::Transform& wheel = spinner->m_TrsParent->transform();
    engine::Transform& last = spinner->m_ArrChildTrs.back()->transform();
    run(0.5);
    // Half a second gives 90 degrees, that is 180 a second. The margin of 3 covers the size of a
    // frame's step.
    EXPECT_NEAR(wheel.local_rotation(), 90, 3) << "the wheel turns evenly";
    EXPECT_GT(spinner->m_ArrChildTrs.front()->transform().local_rotation(), 0);
    EXPECT_FLOAT_EQ(last.local_rotation(), 0) << "the last dot starts 0.7 s late";
    // One second in total is past the 0.7 second delay, so the last dot has started to turn.
    run(0.5);
    EXPECT_GT(last.local_rotation(), 0);
    run(2.4);  // a second round of the dots started
    EXPECT_GT(spinner->m_Timers, -1);

    TipsMgr::S()->WaitingClose();
    EXPECT_EQ(CountOf(TipsType::Waitting), 0);
    EXPECT_EQ(spinner->m_Timers, -1);
    const float stopped = wheel.local_rotation();
    // A full second would turn the wheel by 180 degrees if it were still running.
    run(1);
    EXPECT_FLOAT_EQ(wheel.local_rotation(), stopped);

    // The second argument asks for a clear background. Without it the alpha is 0.4, so the tip has
    // to set the color anew for each request.
    TipsMgr::S()->ShowSingleTipsMsg({TipsType::Waitting, true});
    ASSERT_EQ(CountOf(TipsType::Waitting), 1);
    EXPECT_FLOAT_EQ(dynamic_cast<TipsWaitting*>(Showing()[0])->m_Bg->color().a, 0);
}

// The label counts 3, 2, 1 and then turns to X in place of 0. Presses before that are dropped, not
// kept for later, so the count is 1 after two presses.
TEST_F(TipsMgrTest, TheCountdownCloseButtonWorksOnlyOnceItReachesX) {
    engine::GameObject* button = engine::Template::instantiate(nlohmann::json::parse(
        R"({"name": "Close", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}, {"type": "TimeClose", "Sec": 3}],
            "children": [{"name": "Label", "ui": true, "components": [{"type": "Text"}]}]})"));
    ASSERT_TRUE(button);
    step();
    auto* close = button->get_component<TimeClose>();
    auto* label = button->get_component_in_children<engine::Text>();
    int presses = 0;
    // The listener is in place before the countdown starts, so an early press would be noticed.
    close->SetListener([&] { ++presses; });
    close->StartClose();
    EXPECT_EQ(label->text(), "3");
    button->get_component<engine::Button>()->on_click().invoke();
    EXPECT_EQ(presses, 0);
    // Two ticks bring 3 down to 1, and the extra 0.05 seconds lets the second tick land.
    run(2.05);
    EXPECT_EQ(label->text(), "1");
    run(1);
    EXPECT_EQ(label->text(), "X");
    button->get_component<engine::Button>()->on_click().invoke();
    EXPECT_EQ(presses, 1);
}

// Four kinds of bad call, each with its own log entry: an empty request, a kind without a
// template, text in place of the kind, and a tip that no host has taken in.
TEST_F(TipsMgrTest, BadRequestsAreLoggedAndShowNothing) {
    Show({});
    EXPECT_EQ(m_log.count("args == null    or args.length ==1 "), 1);
    TipsMgr::S()->ShowTipsMsg({TipsType::Cash, 100});  // no template for this kind here
    EXPECT_EQ(m_log.count("obj==null   name = TipsCash"), 1);
    TipsMgr::S()->ShowTipsMsg({std::string("DiamondGet")});
    EXPECT_EQ(m_log.count("must start with its TipsType"), 1);
    EXPECT_TRUE(Showing().empty());

    TipsAnimBase orphan;
    // The tip never went through Init and so has no host. Naming TipsBase skips the animated
    // override and reaches the base class check directly.
    orphan.TipsBase::RecycleSelf();
    EXPECT_EQ(m_log.count("m_TipsPanel == null  "), 1);
}

TEST_F(TipsMgrTest, AnAdTipShowsItsAdOnlyWhileTheTipsPanelIsOnTop) {
    Show({TipsType::Worm});
    ASSERT_EQ(CountOf(TipsType::Worm), 1);
    auto* worm = dynamic_cast<TipsAdsAnimBase*>(Showing()[0]);
    ASSERT_TRUE(worm);
    step();
    EXPECT_TRUE(worm->adShowing());

    Morvik::UIMgr::S()->OpenTopPanel(kOtherPanel);
    // The other panel now lies above the tips panel. The tip itself stays open and only its ad
    // goes, so it can return when that panel closes.
    step(2);
    EXPECT_FALSE(worm->adShowing());
    Morvik::UIMgr::S()->ClosePanelAsUIID(kOtherPanel);
    step(2);
    EXPECT_TRUE(worm->adShowing());

    worm->RecycleSelf();
    // The ad is checked after the close animation, once the tip is back in its pool.
    run(0.5);
    EXPECT_FALSE(worm->adShowing()) << "a returned tip hides its ad";
}

TEST_F(TipsMgrTest, OtherLayersReachTheTipsThroughTheSlot) {
    // The static GameTips calls hand the request on to the installed manager, so the host opens
    // here just as for a direct call.
    GameTips::ShowTipsMsg({TipsType::RipePack});
    step();
    GameTips::ShowSingleTipsMsg({TipsType::RipePack});
    EXPECT_EQ(CountOf(TipsType::RipePack), 1);
    GameTips::Recycle(TipsType::RipePack);
    run(0.5);
    EXPECT_EQ(CountOf(TipsType::RipePack), 0);

    // With the slot empty a request is dropped with a log entry. The fixture's destructor calls
    // Uninstall once more, so a second call must do no harm.
    TipsMgr::Uninstall();
    GameTips::ShowTipsMsg({TipsType::RipePack});
    EXPECT_EQ(m_log.count("no tip system, dropped RipePack"), 1);
}

}  // namespace
