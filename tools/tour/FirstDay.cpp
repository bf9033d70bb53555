#include "tools/tour/FirstDay.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/farm/FarmData.h"
#include "game/ui/farm/FarmMgr.h"

namespace Tallowin::Tour {
namespace {

bool PlotIs(int index, eLandState state) {
    const Game::LandData* land = Game::FarmDataMgr::GetLandByIndex(index);
    return land && land->state() == state;
}

bool FarmStarted() {
    const Game::FarmMgr* farm = engine::GameObject::find_object_of_type<Game::FarmMgr>();
    return farm && farm->isInit();
}

// Waits, in frames of a tenth of a second, for a plot to reach a state.
bool WaitPlot(Tour& t, int index, eLandState state, double timeout) {
    static constexpr const char* kNames[] = {"locked", "unlockable", "empty", "growing", "ripe"};
    return t.WaitUntil(
        "plot " + std::to_string(index) + " to be " + kNames[static_cast<int>(state)],
        [=] { return PlotIs(index, state); }, timeout, 0.1);
}

bool HasWorm(int index) {
    const Game::LandData* land = Game::FarmDataMgr::GetLandByIndex(index);
    return land && land->isHasWorn;
}

// How a player answers each tip the day brings: the button tapped, or when
// that one is hidden, the other.
struct TipAnswer {
    std::string_view tip;
    std::string_view button;
    std::string_view otherwise;
};
constexpr TipAnswer kTipAnswers[] = {
    {"TipsRipePack", "Window/BtnAds", ""},            // the video pays the ripe red packet
    {"TipsWorm", "Window/BtnFree", "Window/BtnAds"},  // free once a day, then a video
    {"TipsDiamondGet", "Window/BtnGet", ""},          // out of diamonds: a video for more
    {"TipsDiamondReward", "Window/BtnOK", ""},
};
// Tips that come and go by themselves (a spinner, an input mask).
constexpr std::string_view kSelfClosingTips[] = {"TipsWaitting", "TipsMask"};

bool SelfClosing(std::string_view tip) {
    for (std::string_view name : kSelfClosingTips)
        if (name == tip) return true;
    return false;
}

// Answers the tips on show, one after another, until none is left (an answer
// may bring the next); a tip the day does not expect fails the step.
bool AnswerTips(Tour& t) {
    for (int answered = 0;; ++answered) {
        std::string tip;
        for (const std::string& name : t.OpenTips())
            if (!SelfClosing(name)) {
                tip = name;
                break;
            }
        if (tip.empty()) return t.WaitUntil("the tips to finish", [&] { return t.OpenTips().empty(); });
        if (answered == 8) return t.Fail("the tips keep coming: " + tip);
        const TipAnswer* answer = nullptr;
        for (const TipAnswer& a : kTipAnswers)
            if (a.tip == tip) answer = &a;
        if (!answer) return t.Fail("a tip the day does not expect: " + tip);
        if (!t.WaitOpen(tip)) return false;
        std::string_view button = answer->button;
        if (engine::GameObject* root = t.Find(tip); root && !answer->otherwise.empty()) {
            engine::GameObject* first = root->find_child(button);
            if (!first || !first->active_in_hierarchy()) button = answer->otherwise;
        }
        if (!t.Tap(tip + "/" + std::string(button)) || !t.WaitClosed(tip)) return false;
    }
}

// A tap on a growing plot boosts it with diamonds; out of diamonds, the tip
// offers more for a video, and the next tap boosts.
bool Boost(Tour& t, int index) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!t.TapWorld("plot:" + std::to_string(index))) return false;
        if (!t.Frames(10)) return false;
        if (PlotIs(index, eLandState::Ripe)) return true;
        if (t.OpenTips().empty()) break;
        if (!AnswerTips(t)) return false;
    }
    return WaitPlot(t, index, eLandState::Ripe, 2);
}

// A ripe plot harvested, and the tips the harvest brings answered.
bool Harvest(Tour& t, int index) {
    return t.TapWorld("plot:" + std::to_string(index)) && WaitPlot(t, index, eLandState::Idle, 5) && t.Frames(10) &&
           AnswerTips(t);
}

// Wheat in every empty plot, then each boosted and harvested in turn, round
// after round, until one ripens with a worm (the tenth wheat does); its plot.
bool FarmUntilAWorm(Tour& t, int& wormy) {
    for (int round = 0; round < 3; ++round) {
        if (!t.TapWorld("plot:0") || !t.WaitOpen("CropsPanel")) return false;
        std::vector<int> planted;
        for (int i = 0; i < 9; ++i)
            if (PlotIs(i, eLandState::Idle)) planted.push_back(i);
        for (int i : planted)
            if (!t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") || !WaitPlot(t, i, eLandState::Grow, 5)) return false;
        if (!t.Tap("CropsPanel/Bar/BtnClose") || !t.WaitClosed("CropsPanel")) return false;
        for (int i : planted) {
            if (!Boost(t, i)) return false;
            if (HasWorm(i)) {
                wormy = i;
                return true;
            }
            if (!Harvest(t, i)) return false;
        }
    }
    return t.Fail("no worm came after three rounds of wheat");
}

}  // namespace

// One step a line: what a new player does, and what shows that it worked.
// Later steps (the tutorial, the order chat and its red packet, the tips)
// go in their place in the day.
std::vector<TourStep> FirstDaySteps() {
    return {
        {"the logo, the start-up and the main screen over the farm",
         [](Tour& t) { return t.WaitOpen("MainPanel", 60) && t.WaitUntil("the farm to start", FarmStarted); }},
        {"a new farm: four empty plots and one to unlock",
         [](Tour& t) {
             for (int i = 0; i < 4; ++i)
                 if (!PlotIs(i, eLandState::Idle)) return t.Fail("plot " + std::to_string(i) + " is not empty");
             return PlotIs(4, eLandState::CanUnLock) || t.Fail("plot 4 cannot be unlocked");
         }},
        {"unlock plot 4 by watching a video",
         [](Tour& t) { return t.TapWorld("plot:4") && WaitPlot(t, 4, eLandState::Idle, 10); }},
        {"an empty plot opens the crops panel",
         [](Tour& t) { return t.TapWorld("plot:1") && t.WaitOpen("CropsPanel"); }},
        {"plant a carrot and a wheat",
         [](Tour& t) {
             return t.Tap("CropsPanel/Bar/Scroll/Items/Crop2") && WaitPlot(t, 0, eLandState::Grow, 5) &&
                    t.Tap("CropsPanel/Bar/Scroll/Items/Crop1") && WaitPlot(t, 1, eLandState::Grow, 5);
         }},
        {"close the crops panel",
         [](Tour& t) { return t.Tap("CropsPanel/Bar/BtnClose") && t.WaitClosed("CropsPanel"); }},
        {"the growing carrot after ten seconds", [](Tour& t) { return t.Advance(10, 0.1) && t.Screenshot("Growing"); }},
        {"boost the carrot with diamonds: ripe at once",
         [](Tour& t) { return t.TapWorld("plot:0") && WaitPlot(t, 0, eLandState::Ripe, 2); }},
        {"the wheat grows to ripe on the clock", [](Tour& t) { return WaitPlot(t, 1, eLandState::Ripe, 120); }},
        {"the farm with two ripe plots", [](Tour& t) { return t.Frames(30) && t.Screenshot("Ripe"); }},
        {"harvest the carrot and the wheat",
         [](Tour& t) {
             return t.TapWorld("plot:0") && WaitPlot(t, 0, eLandState::Idle, 5) && t.TapWorld("plot:1") &&
                    WaitPlot(t, 1, eLandState::Idle, 5);
         }},
        {"the harvest flies to the farm house", [](Tour& t) { return t.Advance(3, 0.1); }},
        {"the warehouse lists the harvest",
         [](Tour& t) { return t.TapWorld("house") && t.WaitOpen("WareHousePanel"); }},
        {"close the warehouse",
         [](Tour& t) { return t.Tap("WareHousePanel/Window/BtnClose") && t.WaitClosed("WareHousePanel"); }},
        {"wheat, boosted and harvested, until a worm comes",
         [](Tour& t) {
             int wormy = -1;
             if (!FarmUntilAWorm(t, wormy)) return false;
             // A tap asks for the worm tip and leaves the crop; the tip's free
             // answer chases the worm off, and the next tap harvests.
             const std::string plot = "plot:" + std::to_string(wormy);
             return t.Advance(1, 0.1) && t.Screenshot("Worm") && t.TapWorld(plot) && t.WaitOpen("TipsWorm") &&
                    (PlotIs(wormy, eLandState::Ripe) || t.Fail("the plot with a worm was harvested")) &&
                    AnswerTips(t) && (!HasWorm(wormy) || t.Fail("the worm is still there")) && Harvest(t, wormy);
         }},
        {"the farm at the end of the day", [](Tour& t) { return t.Advance(2, 0.1) && t.Screenshot("Farm"); }},
    };
}

std::vector<Allowance> FirstDayKnownErrors() {
    return {
        {"Not Find ResCreate For Res:Music_Bg", "the background music is not among the assets yet"},
        {"DataAnalysis云配地址为空", "the analytics' remote configuration address is a setting, empty by default"},
    };
}

std::vector<Allowance> FirstDayDrawNothing() {
    return {
        {"TipsPanel", "it hosts the tip pop-ups and draws only through them"},
        {"WorldUIPanel", "the world-space layer over the farm: it draws only its pop-up numbers"},
        {"TipsMask", "an invisible mask that holds the input while a tip works"},
    };
}

}  // namespace Tallowin::Tour
