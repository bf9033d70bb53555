#pragma once
// What the main screen's tour tests share: a new player's game through the
// tour driver, taps on the buttons of the main screen and of the credit hub
// as a player makes them, and the hub's floating coins.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/TestSupport.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"
#include "tools/tour/Week.h"

namespace main_screen_tour {

using Tallowin::Tour::Tour;
using Tallowin::Tour::TourOptions;
using Tallowin::Tour::TourStep;

inline constexpr const char* kHub = "CreditMainPanel_Blue";
inline constexpr const char* kCoins = "CreditPopPrizePanel";
inline constexpr const char* kEntry = "CreditTopEntryPanel";

// The pictures go to a scratch folder, or under TALLOWIN_TOUR_TEST_OUT to be looked at.
inline TourOptions Options(const testing_support::TempDir& out, const std::string& name) {
    TourOptions options;
    const char* keep = std::getenv("TALLOWIN_TOUR_TEST_OUT");
    options.out = keep && *keep ? std::filesystem::path(keep) / name : out.path() / "shots";
    options.assets_dir = TALLOWIN_ASSETS_DIR;
    options.known_errors = Tallowin::Tour::FirstDayKnownErrors();
    options.draw_nothing = Tallowin::Tour::FirstDayDrawNothing();
    for (const Tallowin::Tour::Allowance& a : Tallowin::Tour::WeekDrawNothing()) options.draw_nothing.push_back(a);
    return options;
}

// A new player's first day played through the tour, with the steps given
// right after the tutorial's first step has come up and at the day's end.
// One game a process: the game's singletons outlive a tour.
inline void PlayFirstDayWith(const std::string& name, std::vector<TourStep> inTutorial, std::vector<TourStep> after) {
    testing_support::TempDir out;
    Tour tour(Options(out, name));
    ASSERT_TRUE(tour.Start());
    std::vector<TourStep> steps = Tallowin::Tour::FirstDaySteps();
    constexpr std::ptrdiff_t kTutorialShown = 3;  // after "the tutorial: plot 0 in the world mask's hole ..."
    steps.insert(steps.begin() + kTutorialShown, std::make_move_iterator(inTutorial.begin()),
                 std::make_move_iterator(inTutorial.end()));
    for (TourStep& step : after) steps.push_back(std::move(step));
    const bool played = tour.Play(steps);
    std::ostringstream summary;
    EXPECT_EQ(tour.Finish(summary), 0) << summary.str();
    EXPECT_TRUE(played) << summary.str();
}

// A node by "Root/child/path", the root an open panel (or a tip) by name.
inline engine::GameObject* Node(Tour& t, const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = t.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->find_child(path.substr(slash + 1));
}

// The centre of a node on the screen, laid out or not.
inline engine::Vec2 Centre(const engine::GameObject& node) {
    engine::Vec2 sum;
    for (engine::Vec3 corner : node.transform().world_corners()) sum = sum + engine::Vec2{corner.x, corner.y};
    return sum * 0.25f;
}

// The object a tap at the point would reach first, or null.
inline engine::GameObject* TopHit(engine::Vec2 point) {
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all(point, hits);
    return hits.empty() ? nullptr : hits.front().game_object.get();
}

inline bool Under(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// A tap on a button as a player makes it: once nothing drifts over it.
inline bool TapButton(Tour& t, const std::string& path) {
    engine::GameObject* node = Node(t, path);
    if (!node) return t.Fail("tap on " + path + ": no such node");
    if (!t.WaitUntil(
            "the way to " + path + " to clear", [&] { return t.Tappable(node); }, 15, 0.1))
        return t.TapNode(node, path);  // fails, naming what lies over it
    return t.TapNode(node, path);
}

inline Morvik::CreditPopPrizePanel* CoinPanel() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    return ui ? dynamic_cast<Morvik::CreditPopPrizePanel*>(ui->FindPanel(Morvik::CreditUI::CreditPopPrizePanel))
              : nullptr;
}

inline std::vector<Morvik::CreditPopPrizeItemBase*> ShowingCoins() {
    std::vector<Morvik::CreditPopPrizeItemBase*> coins;
    if (Morvik::CreditPopPrizePanel* panel = CoinPanel())
        for (const auto& coin : panel->coins())
            if (coin && coin->isShowing()) coins.push_back(coin.get());
    return coins;
}

// The hub opened by its button over the main screen; with the day's coins
// when it is the day's first visit, which have come into view.
inline bool OpenHub(Tour& t, bool withCoins) {
    if (!TapButton(t, std::string(kEntry) + "/BtnEnter") || !t.WaitOpen(kHub)) return false;
    if (!withCoins) return !t.IsOpen(kCoins) || t.Fail("the coins came again on the day's second visit");
    return t.WaitOpen(kCoins) &&
           t.WaitUntil("the coins to come into view", [] { return ShowingCoins().size() >= 5; }) && t.Advance(1, 0.1);
}

// Every coin still showing tapped as it bobs, until none is left.
inline bool CollectCoins(Tour& t) {
    for (int taps = 0; taps < 12; ++taps) {
        const std::vector<Morvik::CreditPopPrizeItemBase*> coins = ShowingCoins();
        if (coins.empty()) return true;
        Morvik::CreditPopPrizeItemBase* coin = coins.front();
        if (!t.WaitUntil(
                "a coin to be within reach", [&] { return t.Tappable(coin->game_object()); }, 5, 0.1) ||
            !t.TapNode(coin->game_object(), coin->game_object()->name()) ||
            !t.WaitUntil("the coin to be collected", [&] { return !coin->isShowing(); }) || !t.Advance(1, 0.1) ||
            !Tallowin::Tour::AnswerTips(t))  // what the server paid
            return false;
    }
    return t.Fail("the coins keep showing");
}

}  // namespace main_screen_tour
