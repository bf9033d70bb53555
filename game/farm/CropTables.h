#pragma once
// The crop tables: the plantable crops with their names and animations, and
// the growth times per crop in tiers of the crop's lifetime harvest count.
// Crop icons are the sprite "sc_00" plus the crop id in "sprite_atlas_crops".
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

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

class TDCropsTime : public Morvik::TableRow<TDCropsTime> {
public:
    static constexpr std::string_view NAME = "TDCropsTime";
    int id() const { return m_Id; }
    // Upper bound (exclusive) of the harvest count this tier covers.
    int targetSum() const { return m_TargetSum; }
    int crop1() const { return m_Crop1; }
    int crop2() const { return m_Crop2; }
    int crop3() const { return m_Crop3; }
    int crop4() const { return m_Crop4; }
    int crop5() const { return m_Crop5; }
    int crop6() const { return m_Crop6; }
    int crop7() const { return m_Crop7; }
    int crop8() const { return m_Crop8; }
    int crop9() const { return m_Crop9; }
    // The column of crop ids 2..9; Crop1 for id 1 and every other id.
    int GetCropTime(int cropId) const {
        switch (cropId) {
            case 2: return m_Crop2;
            case 3: return m_Crop3;
            case 4: return m_Crop4;
            case 5: return m_Crop5;
            case 6: return m_Crop6;
            case 7: return m_Crop7;
            case 8: return m_Crop8;
            case 9: return m_Crop9;
            default: return m_Crop1;
        }
    }
    static const Morvik::TableColumns<TDCropsTime>& Columns() {
        static const Morvik::TableColumns<TDCropsTime> columns{
            {"Id", &TDCropsTime::m_Id},       {"TargetSum", &TDCropsTime::m_TargetSum},
            {"Crop1", &TDCropsTime::m_Crop1}, {"Crop2", &TDCropsTime::m_Crop2},
            {"Crop3", &TDCropsTime::m_Crop3}, {"Crop4", &TDCropsTime::m_Crop4},
            {"Crop5", &TDCropsTime::m_Crop5}, {"Crop6", &TDCropsTime::m_Crop6},
            {"Crop7", &TDCropsTime::m_Crop7}, {"Crop8", &TDCropsTime::m_Crop8},
            {"Crop9", &TDCropsTime::m_Crop9},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_TargetSum = 0;
    int m_Crop1 = 0, m_Crop2 = 0, m_Crop3 = 0, m_Crop4 = 0, m_Crop5 = 0;
    int m_Crop6 = 0, m_Crop7 = 0, m_Crop8 = 0, m_Crop9 = 0;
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
