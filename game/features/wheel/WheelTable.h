#pragma once
// The lucky wheel's eight segments ("Wheel", ids 0 to 7 in file order; the
// segment, the id and the list position are the same number) and the draw:
// every fifth spin ever made is drawn from the red-packet segments, every
// other one from the rest, by weight.
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

class TDWheel : public Morvik::TableRow<TDWheel> {
public:
    static constexpr std::string_view NAME = "TDWheel";
    static constexpr int TYPE_DIAMOND = 1;
    static constexpr int TYPE_RED_PACKET = 2;

    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    // 1 diamonds, 2 a cash red packet; any other value pays nothing.
    int type() const { return m_Type; }
    // Diamonds of a type 1 segment.
    int num() const { return m_Num; }
    // Draw weight.
    int rate() const { return m_Rate; }
    // Sprite in "sprite_atlas_wheel".
    const std::string& icon() const { return m_Icon; }

    static const Morvik::TableColumns<TDWheel>& Columns() {
        static const Morvik::TableColumns<TDWheel> columns{
            {"Id", &TDWheel::m_Id},   {"Name", &TDWheel::m_Name}, {"Type", &TDWheel::m_Type},
            {"Num", &TDWheel::m_Num}, {"Rate", &TDWheel::m_Rate}, {"Icon", &TDWheel::m_Icon},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_Num = 0;
    int m_Rate = 0;
    std::string m_Icon;
};

class TDWheelTable : public Morvik::TDTable<TDWheelTable, TDWheel, &TDWheel::id> {
public:
    static constexpr std::string_view FILE_NAME = "Wheel";

    // Weight sums of the rows the table holds: the red-packet rows, and all others.
    static inline int redPacketAddCount = 0;
    static inline int randomAddCount = 0;

    static void OnRowsInstalled();

    // The drawn segment for the current spin count (the spin being made counted).
    static int GetRandomReward();
    // The same for a given count and roll in [0, the pool's weight sum).
    static int DrawReward(int spins, int roll);
    // The pool's weight sum for a spin count.
    static int PoolTotal(int spins);
    static bool IsRedPacketSpin(int spins) { return spins != 0 && spins % 5 == 0; }
};

bool RegisterWheelTable();

}  // namespace Tallowin::Game
