#pragma once
// The game's table module: which tables the game reads at start, and the
// signal that they have all been read.
//
// Tables owned by later layers register their parse entry by file name
// before the module is added; a listed table without one is logged and left
// out of the load.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EnumNames.h"
#include "framework/resources/tables/AbstractTableModule.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Tallowin::Game {

// The game's index into the const table.
enum class ConstType { SOUND_DEFAULT_BUTTON = 0 };
inline constexpr std::array<Morvik::EnumMember<ConstType>, 1> kConstTypeMembers{{
    {ConstType::SOUND_DEFAULT_BUTTON, "SOUND_DEFAULT_BUTTON"},
}};
constexpr std::span<const Morvik::EnumMember<ConstType>> EnumMembers(ConstType) { return kConstTypeMembers; }

class TableModule : public Morvik::AbstractTableModule {
public:
    // The start-up tables by file name, in load order.
    static constexpr std::array<std::string_view, 26> PRELOAD_TABLES = {
        "const",          "language",     "guide",           "guide_step",    "ad_config",        "ad_placement",
        "ad_native_view", "app_config",   "notificator",     "unit",          "ox_scene",         "FloatReward",
        "Wheel",          "OnlineReward", "TaskAchievement", "TaskDaily",     "PartTimeActivity", "Crops",
        "Order",          "CropsTime",    "welfare",         "OrderChatInfo", "RobotInfo",        "GiftRedeem",
        "TaskDayLimit",   "DailyTask"};

    // The parse entry of a start-up table owned elsewhere; false (logged) for a
    // name that is not a start-up table or is already registered.
    static bool RegisterReader(Morvik::TDTableMetaData meta);
    static void ClearReaders();

    // The start-up list as it will be loaded.
    static std::vector<Morvik::TDTableMetaData> BuildPreLoadList();

protected:
    void InitPreLoadTableMetaData() override;
    void OnTableLoadFinish() override;

private:
    static std::vector<Morvik::TDTableMetaData>& Readers();
};

}  // namespace Tallowin::Game
