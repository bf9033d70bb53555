/*
 * Runs the load, save, new-day and reset steps of the saved records in a fixed order. Each owner
 * fills the slot of its own record when the singleton is set up, and other records join through
 * RegisterRecord before the steps run. A step left empty is skipped. GameDataMgr passes NewDay and
 * ResetAsNew on to GameDataModule, but not Init or Save, so InitData has to be called separately.
 */
#include "game/core/data/GameDataMgr.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Tallowin::Game {

namespace {

// Finds the slot by the position of its name in RECORDS; that position, not the time of
// registration, decides when its steps run.
template <std::size_t N>
bool Fill(const std::array<std::string_view, N>& names, std::array<GameRecordSlot, N>& slots,
          std::array<bool, N>& filled, std::string_view name, GameRecordSlot slot, std::string_view owner) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        Morvik::Log::e("{0}: no record slot named {1}", owner, name);
        return false;
    }
    const auto index = static_cast<std::size_t>(it - names.begin());
    // The first registration stays; a second one under the same name is refused.
    if (filled[index]) {
        Morvik::Log::e("{0}: the record slot {1} is already filled", owner, name);
        return false;
    }
    slots[index] = std::move(slot);
    filled[index] = true;
    return true;
}

// The step is a pointer to a member of GameRecordSlot, so one loop serves all four steps, in index
// order.
template <std::size_t N>
void Each(std::array<GameRecordSlot, N>& slots, std::function<void()> GameRecordSlot::*step) {
    for (GameRecordSlot& slot : slots)
        if (slot.*step) (slot.*step)();
}

}  // namespace

void GameDataMgr::OnSingletonInit() {
    // Slot 0 is "player" in RECORDS. Its load step creates the manager, whose constructor reads
    // the file.
    m_Slots[0] = GameRecordSlot{
        [this] { m_PlayerInfoMgr = std::make_unique<PlayerInfoMgr>(); },
        [] { PlayerInfoMgr::Save(false); },
        [] { PlayerInfoMgr::NewDay(); },
        [] { PlayerInfoMgr::ResetAsNew(); },
    };
    m_Filled[0] = true;
}

bool GameDataMgr::RegisterRecord(std::string_view name, GameRecordSlot slot) {
    return Fill(RECORDS, m_Slots, m_Filled, name, std::move(slot), "GameDataMgr");
}

// A record registered after this has run is not loaded by it.
void GameDataMgr::Init() { Each(m_Slots, &GameRecordSlot::load); }

void GameDataMgr::Save() { Each(m_Slots, &GameRecordSlot::save); }

void GameDataMgr::NewDay() {
    Each(m_Slots, &GameRecordSlot::newDay);
    GameDataModule::S()->NewDay();
}

void GameDataMgr::ResetAsNew() {
    // Player, farm, the feature records, then orders.
    auto reset = [this](std::size_t index) {
        if (m_Slots[index].resetAsNew) m_Slots[index].resetAsNew();
    };
    // The feature records are reset between farm and orders, so a plain loop over the slots would
    // not keep this order.
    reset(0);
    reset(1);
    GameDataModule::S()->ResetAsNew();
    reset(2);
}

void GameDataModule::OnSingletonInit() {
    // Index 2 must stay the place of "lmmortals" in RECORDS.
    m_Slots[2] = GameRecordSlot{
        [this] { m_LmmortalsDataMgr = std::make_unique<LmmortalsDataMgr>(); },
        [] { LmmortalsDataMgr::Save(false); },
        nullptr,  // refills by its own refresh time
        [] { LmmortalsDataMgr::ResetAsNew(); },
    };
    m_Filled[2] = true;
}

bool GameDataModule::RegisterRecord(std::string_view name, GameRecordSlot slot) {
    return Fill(RECORDS, m_Slots, m_Filled, name, std::move(slot), "GameDataModule");
}

void GameDataModule::InitData() { Each(m_Slots, &GameRecordSlot::load); }

void GameDataModule::NewDay() {
    // Task, online, welfare, clock, chat: not the slot order.
    for (std::size_t index : {std::size_t{1}, std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{5}})
        if (m_Slots[index].newDay) m_Slots[index].newDay();
}

void GameDataModule::ResetAsNew() { Each(m_Slots, &GameRecordSlot::resetAsNew); }

}  // namespace Tallowin::Game
