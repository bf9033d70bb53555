#pragma once
// The "ad_config" table: one ad unit of one mediation network per row. Every
// ad interface finds its units here by name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ads/base/AdDefine.h"
#include "framework/core/time/DateTime.h"
#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDAdConfig : public TableRow<TDAdConfig> {
public:
    static constexpr std::string_view NAME = "TDAdConfig";
    // An eCPM below this disables the row.
    static constexpr int MIN_ECPM = -99999;

    const std::string& id() const { return m_Id; }
    int adType() const { return m_AdType; }
    const std::string& adInterface() const { return m_AdInterface; }
    // Lower-cased when the row is read; blanks are kept.
    const std::string& adPlatform() const { return m_AdPlatform; }
    int ecpm() const { return m_Ecpm; }
    const std::string& keyword() const { return m_Keyword; }
    int gender() const { return m_Gender; }
    const std::string& birthday() const { return m_Birthday; }
    bool forFamilies() const { return m_ForFamilies; }
    bool forChild() const { return m_ForChild; }
    const std::string& unitID() const { return m_UnitIDAndroid; }
    // Both unit ids.
    void set_unitID(const std::string& unitID) {
        m_UnitIDAndroid = unitID;
        m_UnitIDIos = unitID;
    }
    const std::string& unitIDIos() const { return m_UnitIDIos; }
    bool isBirthDayConfiged() const { return m_IsBirthDayConfiged; }
    // 0001-01-01 when no birthday is configured.
    DateTime GetBirthDayTime() const { return m_BirthdayTime; }

    // The birthday from "year_month_day", then the platform lower-cased.
    void Reset();

    static TDAdConfig FromUnit(const AdsUnitConfig& unit);

    static const TableColumns<TDAdConfig>& Columns() {
        static const TableColumns<TDAdConfig> columns{
            {"Id", &TDAdConfig::m_Id},
            {"AdType", &TDAdConfig::m_AdType},
            {"AdInterface", &TDAdConfig::m_AdInterface},
            {"AdPlatform", &TDAdConfig::m_AdPlatform},
            {"Ecpm", &TDAdConfig::m_Ecpm},
            {"Keyword", &TDAdConfig::m_Keyword},
            {"Gender", &TDAdConfig::m_Gender},
            {"Birthday", &TDAdConfig::m_Birthday},
            {"ForFamilies", &TDAdConfig::m_ForFamilies},
            {"ForChild", &TDAdConfig::m_ForChild},
            {"UnitIDAndroid", &TDAdConfig::m_UnitIDAndroid},
            {"UnitIDIos", &TDAdConfig::m_UnitIDIos},
        };
        return columns;
    }

private:
    std::string m_Id;
    int m_AdType = 0;
    std::string m_AdInterface;
    std::string m_AdPlatform;
    int m_Ecpm = 0;
    std::string m_Keyword;
    int m_Gender = 0;
    std::string m_Birthday;
    bool m_ForFamilies = false;
    bool m_ForChild = false;
    std::string m_UnitIDAndroid;
    std::string m_UnitIDIos;

    DateTime m_BirthdayTime;
    bool m_IsBirthDayConfiged = false;
};

using TDAdConfigPtr = std::shared_ptr<const TDAdConfig>;

class TDAdConfigTable : public TDTable<TDAdConfigTable, TDAdConfig, &TDAdConfig::id> {
public:
    static constexpr std::string_view FILE_NAME = "ad_config";
    static constexpr std::string_view CLASS_NAME = "TDConfigTable";

    // The rows of exactly that interface name, in table order.
    static std::vector<TDAdConfigPtr> GetAdDataByInterface(std::string_view name);
    // The rows whose platform, trimmed and lower-cased, matches the argument so.
    static std::vector<TDAdConfigPtr> GetAdDataByPlatform(std::string_view platform);
    // The table from units made in code (a unit's one id serves both platforms).
    static void RefreshDataList(const std::vector<AdsUnitConfig>& units);
};

}  // namespace Morvik
