#pragma once
// The nine per-crop columns "Crop1" ... "Crop9" that the crop time table and
// the order table share, read by crop id.
#include <optional>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

class CropColumns {
public:
    static constexpr int CROP_COLUMNS = 9;

    int crop1() const { return m_Crop1; }
    int crop2() const { return m_Crop2; }
    int crop3() const { return m_Crop3; }
    int crop4() const { return m_Crop4; }
    int crop5() const { return m_Crop5; }
    int crop6() const { return m_Crop6; }
    int crop7() const { return m_Crop7; }
    int crop8() const { return m_Crop8; }
    int crop9() const { return m_Crop9; }

    // The column of crop ids 1..9; none for any other id.
    std::optional<int> ForCrop(int cropId) const {
        switch (cropId) {
            case 1: return m_Crop1;
            case 2: return m_Crop2;
            case 3: return m_Crop3;
            case 4: return m_Crop4;
            case 5: return m_Crop5;
            case 6: return m_Crop6;
            case 7: return m_Crop7;
            case 8: return m_Crop8;
            case 9: return m_Crop9;
            default: return std::nullopt;
        }
    }

    // Appends the nine columns to a row class that derives from this one.
    template <typename Row>
    static void AddColumns(Morvik::TableColumns<Row>& columns) {
        static constexpr std::string_view names[CROP_COLUMNS] = {"Crop1", "Crop2", "Crop3", "Crop4", "Crop5",
                                                                 "Crop6", "Crop7", "Crop8", "Crop9"};
        int CropColumns::*const members[CROP_COLUMNS] = {
            &CropColumns::m_Crop1, &CropColumns::m_Crop2, &CropColumns::m_Crop3,
            &CropColumns::m_Crop4, &CropColumns::m_Crop5, &CropColumns::m_Crop6,
            &CropColumns::m_Crop7, &CropColumns::m_Crop8, &CropColumns::m_Crop9};
        for (int i = 0; i < CROP_COLUMNS; ++i) columns.emplace_back(names[i], static_cast<int Row::*>(members[i]));
    }

protected:
    int m_Crop1 = 0, m_Crop2 = 0, m_Crop3 = 0, m_Crop4 = 0, m_Crop5 = 0;
    int m_Crop6 = 0, m_Crop7 = 0, m_Crop8 = 0, m_Crop9 = 0;
};

}  // namespace Tallowin::Game
