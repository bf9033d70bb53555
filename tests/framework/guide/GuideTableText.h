#pragma once
// Guide tables from text: the three header lines of each table, then rows.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/guide/tables/TDGuide.h"

namespace guide_test {

inline const char* const kGuideHeader =
    "编号\t触发\t公共参数\t前置引导\t跳过条件\nint\tstring\tstring\tint\tstring\nId\tTrigger\tCommonParam\tRequireGuide"
    "Id\tJumpTrigger\n";
inline const char* const kStepHeader =
    "编号\t引导\t触发\t命令\t公共参数\t前置步骤\t关键步\nint\tint\tstring\tstring\tstring\tint\tbool\nId\tGuideID\tTrig"
    "ger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";

inline std::filesystem::path FixtureDir() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

inline Morvik::TableBytes Bytes(const std::string& text) { return Morvik::TableBytes(text.begin(), text.end()); }

// Rows are TAB-separated lines after the three header lines.
inline void LoadGuideTables(const std::string& guideRows, const std::string& stepRows) {
    Morvik::TableBytes guides = Bytes(kGuideHeader + guideRows);
    Morvik::TableBytes steps = Bytes(kStepHeader + stepRows);
    EXPECT_TRUE(Morvik::TDGuideTable::Parse(&guides).ok);
    EXPECT_TRUE(Morvik::TDGuideStepTable::Parse(&steps).ok);
}

}  // namespace guide_test
