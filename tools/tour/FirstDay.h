#pragma once
// A new player's first day, as a list of steps for the tour driver, with
// what the tour accepts today.
#include <string>
#include <string_view>
#include <vector>

#include "game/farm/FarmData.h"
#include "tools/tour/Tour.h"

namespace Tallowin::Tour {

std::vector<TourStep> FirstDaySteps();
// The error lines known and expected today, each with its reason.
std::vector<Allowance> FirstDayKnownErrors();
// The panels and tips that draw nothing of their own on purpose.
std::vector<Allowance> FirstDayDrawNothing();

// What a player does on the farm, for the other days' steps too.
bool PlotIs(int index, eLandState state);
bool FarmStarted();
// Waits, in frames of a tenth of a second, for a plot to reach a state.
bool WaitPlot(Tour& t, int index, eLandState state, double timeout);
bool HasWorm(int index);
// A tap on the farm ("plot:N", "house") once the floating rewards have passed it.
bool TapFarm(Tour& t, const std::string& id);
bool TapPlot(Tour& t, int index);
// A tap on a main-screen button ("MainPanel/Root/...") once nothing floats over it.
bool TapMain(Tour& t, const std::string& path);
// Fails when two buttons of the main screen are drawn over one another, or a button over the barn (it would take
// the barn's taps).
bool MainScreenClear(Tour& t);
// Whether no advert fills a video today (the setting ads_fill is "never").
bool NoAdverts();
// Until the rewarded video is ready.
bool WaitVideo(Tour& t);
// Whether the tip comes and goes by itself (a spinner, an input mask).
bool SelfClosing(std::string_view tip);
// Answers the tips on show as a player does, until none is left.
bool AnswerTips(Tour& t);
// A tap on a growing plot boosts it with diamonds (a video for more when out).
bool Boost(Tour& t, int index);
// A tap on a part of the open chat's guide slot (the last order or red packet
// laid out): "Pack", "Order/Btn", or the slot itself for an empty part.
bool TapChatSlot(Tour& t, std::string_view part);
// The chat a finished order opens, followed to its red packet, which is claimed.
bool ClaimOrderRedPacket(Tour& t);
// The same, where paid says whether the bonus came: a packet not paid stays
// in the chat ("红包领取失败"), which is closed.
bool OpenOrderRedPacket(Tour& t, bool& paid);
// In the open chat, its last red packet opened and claimed, as above.
bool TapChatPacket(Tour& t, bool& paid);
// A ripe plot harvested, and the tips the harvest brings answered.
bool Harvest(Tour& t, int index);

}  // namespace Tallowin::Tour
