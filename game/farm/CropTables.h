#pragma once
// The crop tables: the plantable crops with their names and animations, and
// the growth times per crop in tiers of the crop's lifetime harvest count.
// Crop icons are the sprite "sc_00" plus the crop id in "sprite_atlas_crops".
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"
#include "game/farm/CropColumns.h"

namespace Tallowin::Game {

class TDCrops : public Morvik::TableRow<TDCrops> {
public:
    static constexpr std::string_view NAME = "TDCrops";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    const std::string& nameSpin() const { return m_NameSpin; }
    // Second half of the growth, first half, ripe.
    const std::string& nameAnim1() const { return m_NameAnim1; }
    const std::string& nameAnim2() const { return m_NameAnim2; }
    const std::string& nameAnim3() const { return m_NameAnim3; }
    static const Morvik::TableColumns<TDCrops>& Columns() {
        static const Morvik::TableColumns<TDCrops> columns{
            {"Id", &TDCrops::m_Id},
            {"Name", &TDCrops::m_Name},
            {"NameSpin", &TDCrops::m_NameSpin},
            {"NameAnim1", &TDCrops::m_NameAnim1},
            {"NameAnim2", &TDCrops::m_NameAnim2},
            {"NameAnim3", &TDCrops::m_NameAnim3},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_NameSpin;
    std::string m_NameAnim1;
    std::string m_NameAnim2;
    std::string m_NameAnim3;
};

class TDCropsTable : public Morvik::TDTable<TDCropsTable, TDCrops, &TDCrops::id> {
public:
    static constexpr std::string_view FILE_NAME = "Crops";
};

class TDCropsTime : public Morvik::TableRow<TDCropsTime>, public CropColumns {
public:
    static constexpr std::string_view NAME = "TDCropsTime";
    int id() const { return m_Id; }
    // Upper bound (exclusive) of the harvest count this tier covers.
    int targetSum() const { return m_TargetSum; }
    // The column of crop ids 2..9; Crop1 for id 1 and every other id.
    int GetCropTime(int cropId) const { return ForCrop(cropId).value_or(m_Crop1); }
    static const Morvik::TableColumns<TDCropsTime>& Columns() {
        static const Morvik::TableColumns<TDCropsTime> columns = [] {
            Morvik::TableColumns<TDCropsTime> all{{"Id", &TDCropsTime::m_Id}, {"TargetSum", &TDCropsTime::m_TargetSum}};
            AddColumns(all);
            return all;
        }();
        return columns;
    }

private:
    int m_Id = 0;
    int m_TargetSum = 0;
};

class TDCropsTimeTable : public Morvik::TDTable<TDCropsTimeTable, TDCropsTime, &TDCropsTime::id> {
public:
    static constexpr std::string_view FILE_NAME = "CropsTime";

    // Seconds a planting of cropId takes now, by its lifetime harvest count.
    // -1 (logged, with a toast) when the table has no rows: nothing can be planted.
    static int GetGrowime(int cropId);
};

// The crops panel's toast when no growth time is known.
inline constexpr std::string_view NO_GROW_TIME_TOAST = "作物数据未就绪，暂时无法种植";

// Registers the parse entries of both tables with the game's table module.
bool RegisterCropTables();

}  // namespace Tallowin::Game
