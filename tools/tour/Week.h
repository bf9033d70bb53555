#pragma once
// The rest of the player's week: days 2 to 8, each a start of the game on
// the next day over the first day's saves and the credit server's database.
// Day 2 shows every feature panel; one day plays with no advert to fill a
// video; one day the credit server loses an answer, answers one 502 and is
// restarted; one day it goes away twice (OutageDay.h); every day farms, and
// ends on the money invariant.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/farm/FarmData.h"
#include "tools/tour/Tour.h"

namespace Tallowin::Tour {

struct WeekPlan {
    int days = 8;
    int panelsDay = 2;          // every feature panel's picture
    int noAdsDay = 3;           // played with ads_fill "never"
    int faultsDay = 4;          // the credit server's faults
    int outageDay = 5;          // the credit server killed and started again twice
    int withdrawalDay = 6;      // a withdrawal by WeChat pay
    int formWithdrawalDay = 8;  // one through the commit form (seven login days)
    int sevenDaysEndedDay = 8;  // the start after the seven-day activity's last day
    // The week's file of day-end balances, beside the days' folders.
    std::filesystem::path balances;
};

// A feature panel's picture: the panel (as the tour names it) and how a
// player opens it, by a main-screen button or, where the way there is a
// feature's own, by its panel id. One row a panel.
struct PanelPicture {
    std::string_view name;
    std::string_view button;  // "MainPanel/Root/..." (empty: opened by id)
    int id = 0;               // also when the button is hidden today (switched off remotely)
    bool everyDay = false;    // pictured every day, for its daily reset and streak
};
std::vector<PanelPicture> FeaturePanels();

// Panels that stay open under everything a player opens (the hub's button among them, over the main screen).
bool IsHost(std::string_view name);
// The farm's plots in that state, in order.
std::vector<int> PlotsIn(eLandState state);
// The ripe plots harvested (a worm chased off first), at most max of them;
// the red packet of an order they finish is claimed. With packetLeft, a
// packet that was not paid (the server away) sets it, and the chat is closed.
bool HarvestRipe(Tour& t, int max = 9, bool* packetLeft = nullptr);
// Wheat in every empty plot.
bool PlantAll(Tour& t);
// Every growing plot ripe: boosted with diamonds (a video for more), or,
// with no advert to pay for diamonds, grown on the clock.
bool Ripen(Tour& t, bool adverts);
// Every tip on show pictured and closed by its close button.
bool CloseTips(Tour& t);
// A panel closed by its close button, as a player closes it; through the
// panel manager (the back key) when it shows none.
bool CloseAsAPlayer(Tour& t, const std::string& panel);
// Closes, newest first, every panel opened over the main screen that was
// not open in before, each once pictured; then the tips.
bool CloseBack(Tour& t, const std::vector<std::string>& before = {});

// The steps of day 1 (the first day, then the day's end) or of a later day.
std::vector<TourStep> WeekDaySteps(int day, const WeekPlan& plan);
// The panels the later days meet that draw nothing of their own on purpose.
std::vector<Allowance> WeekDrawNothing();
// The error lines a day expects against a credit server of the settings': the
// client's lines for that server's refusals.
std::vector<Allowance> OtherServerKnownErrors();
// The error lines a day expects (the faults day's lost answers among them).
std::vector<Allowance> WeekDayKnownErrors(int day, const WeekPlan& plan);

}  // namespace Tallowin::Tour
