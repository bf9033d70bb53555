#pragma once
// The owners of the game's saved records. GameDataMgr holds the player, farm
// and order records; GameDataModule the feature records. The records of
// later layers join through a named slot, so the load, save and new-day
// order stays fixed whichever layer registers first.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singletons/TSingleton.h"
#include "game/core/data/LmmortalsData.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {

// What an owner does with one record; any step may be left empty.
struct GameRecordSlot {
    std::function<void()> load;
    std::function<void()> save;
    std::function<void()> newDay;
    std::function<void()> resetAsNew;
};

class GameDataMgr : public Morvik::TSingleton<GameDataMgr> {
public:
    static constexpr std::array<std::string_view, 3> RECORDS = {"player", "farm", "orders"};

    void OnSingletonInit() override;

    // Fills the slot of a later layer ("farm", "orders"); false (logged) for
    // an unknown or already filled slot.
    bool RegisterRecord(std::string_view name, GameRecordSlot slot);

    void Init();
    void Save();
    void NewDay();
    void ResetAsNew();

    std::unique_ptr<PlayerInfoMgr> m_PlayerInfoMgr;

private:
    std::array<GameRecordSlot, 3> m_Slots;
    std::array<bool, 3> m_Filled{};
};

class GameDataModule : public Morvik::TSingleton<GameDataModule> {
public:
    static constexpr std::array<std::string_view, 6> RECORDS = {"online",  "task",  "lmmortals",
                                                                "welfare", "clock", "chat"};

    void OnSingletonInit() override;

    bool RegisterRecord(std::string_view name, GameRecordSlot slot);
    // The feature modules; started before the records load.
    void InitData();
    void NewDay();
    void ResetAsNew();

    std::unique_ptr<LmmortalsDataMgr> m_LmmortalsDataMgr;

private:
    std::array<GameRecordSlot, 6> m_Slots;
    std::array<bool, 6> m_Filled{};
};

}  // namespace Tallowin::Game
