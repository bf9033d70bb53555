#pragma once
// The jackpot on the shipped credit tables, on a manual clock whose local
// time is UTC, its record loaded from the test's data folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ports/ToastService.h"
#include "framework/core/time/DateTime.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "tests/support/TestSupport.h"

namespace jackpot_test {

inline Morvik::TableBytes Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::int64_t DateMs(int year, int month, int day, int hour = 12) {
    return (Morvik::DateTime::FromDate(year, month, day, hour)->Ticks() - Morvik::DateTime::EpochTicks) / 10'000;
}

// The round end a record stores for a 25th: local milliseconds and "000".
inline std::string RoundEnd(int year, int month) { return std::to_string(DateMs(year, month, 25, 0)) + "000"; }

struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};

class JackpotFixture : public testing_support::RuntimeTest {
protected:
    JackpotFixture() {
        clock().set_fixed_utc_offset(0);
        clock().set_utc_now_ms(DateMs(2026, 3, 10));
        Morvik::CreditTableSetup::Clear();
        std::vector<Morvik::TDTableMetaData> preload;
        Morvik::CreditTableSetup::CombineMetaData(preload);
        for (const Morvik::TDTableMetaData& meta : preload) {
            Morvik::TableBytes bytes = Shipped(meta.tableName());
            EXPECT_TRUE(meta.onParse()(&bytes).ok) << meta.tableName();
        }
        Morvik::CreditTableSetup::OnTableLoaded();
        Morvik::ToastService::Install(toasts);
        Reload();
    }
    ~JackpotFixture() override {
        Morvik::CreditJPInfoMgr::Unload();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditTableSetup::Clear();
    }

    // A run's end and the next one's start: the record is written and read again.
    void Restart() {
        Morvik::CreditJPInfoMgr::Save(true);
        Reload();
    }
    void Reload() {
        Morvik::CreditJPInfoMgr::Unload();
        Morvik::CreditJPInfoMgr::ResetInstance();
    }
    Morvik::CreditJackpotData& jackpot() { return *Morvik::CreditJPInfoMgr::Jackpot(); }

    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

}  // namespace jackpot_test
