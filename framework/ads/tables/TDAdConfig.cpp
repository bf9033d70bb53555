/*
 * Derives the computed fields of an ad unit row, builds rows from units made in code, and filters
 * the table for the ad layer. Reset works on the row's own text fields, while the table queries
 * scan all rows in order and return shared pointers to those that match.
 */
#include "framework/ads/tables/TDAdConfig.h"

#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/TextCase.h"

namespace Morvik {

void TDAdConfig::Reset() {
    m_IsBirthDayConfiged = false;
    // Cleared first, so a row read again with a bad birthday doesn't keep its old date.
    m_BirthdayTime = DateTime();
    if (!m_Birthday.empty()) {
        std::vector<std::string> parts = Helper::String2ListString(m_Birthday, "_");
        int ymd[3] = {0, 0, 0};
        // Parts beyond the third are ignored; fewer than three, or one that is no number, leaves
        // the birthday unset without a log line.
        bool numbers = parts.size() >= 3;
        for (std::size_t i = 0; numbers && i < 3; ++i) numbers = Helper::TryParseInt(parts[i], ymd[i]);
        if (numbers) {
            // "2001_2_30" parses as three numbers but names no real day, so it ends in the warning
            // with the flag still false.
            if (std::optional<DateTime> date = DateTime::FromDate(ymd[0], ymd[1], ymd[2])) {
                m_BirthdayTime = *date;
                m_IsBirthDayConfiged = true;
            } else {
                Log::w("TDAdConfig {0}: birthday {1} is no date, left out", m_Id, m_Birthday);
            }
        }
    }
    m_AdPlatform = LowerAscii(m_AdPlatform);
}

TDAdConfig TDAdConfig::FromUnit(const AdsUnitConfig& unit) {
    TDAdConfig row;
    row.m_Id = unit.Id;
    row.m_AdType = unit.AdType;
    row.m_AdInterface = unit.AdInterface;
    row.m_AdPlatform = unit.AdPlatform;
    row.m_Ecpm = unit.Ecpm;
    row.set_unitID(unit.UnitIDAndroid);
    return row;
}

std::vector<TDAdConfigPtr> TDAdConfigTable::GetAdDataByInterface(std::string_view name) {
    std::vector<TDAdConfigPtr> rows;
    for (const auto& row : dataList())
        if (row->adInterface() == name) rows.push_back(row);
    return rows;
}

std::vector<TDAdConfigPtr> TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    // Both sides are normalised, so " ZindoSDK " finds rows stored as "zindosdk" whether or not
    // Reset has run on them.
    const std::string wanted = TrimLower(platform);
    std::vector<TDAdConfigPtr> rows;
    for (const auto& row : dataList())
        if (TrimLower(row->adPlatform()) == wanted) rows.push_back(row);
    return rows;
}

void TDAdConfigTable::RefreshDataList(const std::vector<AdsUnitConfig>& units) {
    std::vector<TDAdConfig> rows;
    rows.reserve(units.size());
    for (const AdsUnitConfig& unit : units) rows.push_back(TDAdConfig::FromUnit(unit));
    ReplaceRows(std::move(rows));
}

}  // namespace Morvik
