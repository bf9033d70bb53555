#pragma once
// The names and amounts the winnings marquee shows ("FloatReward").
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

class TDFloatReward : public Morvik::TableRow<TDFloatReward> {
public:
    static constexpr std::string_view NAME = "TDFloatReward";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    // Shown as it stands: the text carries its unit.
    const std::string& cash() const { return m_Cash; }
    static const Morvik::TableColumns<TDFloatReward>& Columns() {
        static const Morvik::TableColumns<TDFloatReward> columns{
            {"Id", &TDFloatReward::m_Id},
            {"Name", &TDFloatReward::m_Name},
            {"Cash", &TDFloatReward::m_Cash},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_Cash;
};

class TDFloatRewardTable : public Morvik::TDTable<TDFloatRewardTable, TDFloatReward, &TDFloatReward::id> {
public:
    static constexpr std::string_view FILE_NAME = "FloatReward";
};

// The table's parse entry in the game's start-up list.
bool RegisterFloatRewardTable();

}  // namespace Tallowin::Game
