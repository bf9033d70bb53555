// The tour driver on the real game: a picture for each panel that opens,
// numbered in order, a tip by its kind, and of the screen a step failed on;
// a step that times out, an unexpected error line and a tap that cannot land
// (a tip over the farm takes a tap on a plot) each fail the run, an allowed
// error does not.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "game/core/ports/TipsService.h"
#include "game/ui/rewards/FlotageCtrl.h"
#include "tests/support/TestSupport.h"
#include "tools/tour/Tour.h"

namespace {

using Tallowin::Tour::Tour;
using Tallowin::Tour::TourOptions;
using Tallowin::Tour::TourStep;

class TourDriverTest : public ::testing::Test {
protected:
    TourOptions Options() const {
        TourOptions options;
        options.out = m_Out.path() / "shots";
        options.assets_dir = TALLOWIN_ASSETS_DIR;
        options.known_errors = {{"Resources/Known", "a known gap"}, {"DataAnalysis", "no analytics address"}};
        options.draw_nothing = {{"TipsPanel", "a host"},
                                {"WorldUIPanel", "a host"},
                                {"CreditTopEntryPanel", "the hub's button, hidden under the tutorial"}};
        return options;
    }
    bool Written(const std::string& name) const { return std::filesystem::exists(m_Out.path() / "shots" / name); }

    testing_support::TempDir m_Out;
};

// One game a process: the game's singletons outlive a tour, so the day's
// faults are played in one run.
TEST_F(TourDriverTest, PanelsArePhotographedInOrderAndEachFaultFailsTheRunWithItsStep) {
    Tour tour(Options());
    ASSERT_TRUE(tour.Start());
    bool laterStepRan = false;
    const std::vector<TourStep> steps = {
        {"the main screen", [](Tour& t) { return t.WaitOpen("MainPanel", 60) && t.Frames(30); }},
        {"a picture of the farm", [](Tour& t) { return t.Screenshot("Farm"); }},
        {"the farm again, with nothing new", [](Tour& t) { return t.Screenshot("FarmAgain"); }},
        {"taps that cannot land",
         [](Tour& t) {
             const bool missed = !t.Tap("CropsPanel/Bar/BtnClose") && !t.Tap("MainPanel/Root/NoSuchButton") &&
                                 !t.TapWorld("plot:99") && !t.TapWorld("plot:0", "NoSuchPanel");
             // The drifting object waits parked far off the screen.
             auto* drift = engine::GameObject::find_object_of_type<Tallowin::Game::FlotageCtrl>();
             const bool offScreen = drift && !t.TapNode(drift->game_object(), "the parked drifting object");
             return (missed && offScreen) || t.Fail("a tap that cannot land was sent");
         }},
        {"a tip over the farm takes the taps",
         [](Tour& t) {
             Tallowin::Game::GameTips::ShowTipsMsg({Tallowin::Game::TipsType::RipePack});
             if (!t.WaitOpen("TipsRipePack")) return false;
             if (t.OpenTips() != std::vector<std::string>{"TipsRipePack"}) return t.Fail("the open tips are wrong");
             const bool blocked = !t.TapWorld("plot:0");
             return blocked && t.Tap("TipsRipePack/Window/BtnClose") && t.WaitClosed("TipsRipePack");
         }},
        {"a resource that does not load",
         [](Tour& t) {
             Morvik::Log::e("Failed to Load Resources:Resources/Known");
             Morvik::Log::e("Failed to Load Resources:Resources/Probe");
             return t.Frames(1);
         }},
        {"a panel that never opens", [](Tour& t) { return t.WaitOpen("NoSuchPanel", 1); }},
        {"after the failure", [&](Tour&) { return laterStepRan = true; }},
    };
    EXPECT_FALSE(tour.Play(steps));
    EXPECT_FALSE(laterStepRan) << "the tour stops at the first step that fails";
    std::ostringstream out;
    EXPECT_EQ(tour.Finish(out), 1);
    const std::string text = out.str();

    EXPECT_TRUE(Written("01_LogoPanel.png"));
    EXPECT_TRUE(Written("02_CreditLoginPanel.png"));  // a new player's first choice, made as a guest
    EXPECT_TRUE(Written("03_MainPanel.png"));
    // The extra picture takes the next number after the panels seen so far,
    // and a tip shown later the one after it; the step that failed leaves
    // the screen it failed on as the last picture.
    const auto& pictures = tour.pictures();
    ASSERT_GE(pictures.size(), 3u);
    const std::string farm = pictures[pictures.size() - 3].filename().string();
    const std::string tip = pictures[pictures.size() - 2].filename().string();
    EXPECT_EQ(pictures.back().filename().string(), (std::stoi(tip.substr(0, 2)) + 1 < 10 ? "0" : "") +
                                                       std::to_string(std::stoi(tip.substr(0, 2)) + 1) + "_Failed.png");
    EXPECT_EQ(farm.substr(2), "_Farm.png");
    EXPECT_EQ(tip.substr(2), "_TipsRipePack.png");
    // The farm again drew nothing new: its number is taken, its picture not written.
    EXPECT_EQ(std::stoi(tip.substr(0, 2)), std::stoi(farm.substr(0, 2)) + 2);
    const std::string again = (std::stoi(farm.substr(0, 2)) + 1 < 10 ? "0" : "") +
                              std::to_string(std::stoi(farm.substr(0, 2)) + 1) + "_FarmAgain.png";
    EXPECT_FALSE(Written(again));
    EXPECT_NE(text.find("tour: note: " + again + ": draws nothing new since " + farm + ": no picture"),
              std::string::npos)
        << text;
    EXPECT_TRUE(Written("tour.log"));

    // Exactly these failures: no panel drew blank, the allowed lines only noted.
    std::vector<std::string> failures;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("tour: FAILED: ")) failures.push_back(line.substr(14));
    const std::vector<std::string> expected = {
        "tap on CropsPanel/Bar/BtnClose: CropsPanel is not open",
        "tap on MainPanel/Root/NoSuchButton: no such node",
        "tap on plot:99: no such plot",
        "tap on plot:0 through NoSuchPanel: it is not open",
        "tap on the parked drifting object: its centre is off the screen",
        "tap on plot:0: UIRoot/PanelRoot/TipsPanel/Root/TipsRipePack/Window lies over it",
        "step 7 (a panel that never opens): timed out after 1 s waiting for NoSuchPanel to open",
        "a template or resource failed to load: Failed to Load Resources:Resources/Probe (in step 6)",
    };
    EXPECT_EQ(failures, expected) << text;
    EXPECT_NE(text.find("allowed error: Failed to Load Resources:Resources/Known (in step 6): a known gap"),
              std::string::npos)
        << text;
}

}  // namespace
