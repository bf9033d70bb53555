/*
 * Builds the sign-in state in the fixture's constructor and takes it down in its destructor, so a
 * test body starts with panels registered, both task tables parsed, both slots filled and a player
 * started. The static helpers read and change the same shared records that the module works on, so
 * a test can set the day or a claim first and act afterwards. Results are read back from the
 * toasts and from the sign tips panel.
 */
#pragma once
// The sign-in module on a manual-clock runtime with the cash-reward
// stand-in answering at once: the shipped tables and templates, a fresh
// player record, the UI root, a held ad display and switchable "ads_inter"
// activities.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/time/DateTime.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/features/sign/DailySignPanel.h"
#include "game/features/sign/PhoneSignPanels.h"
#include "game/features/sign/SignMgr.h"
#include "game/features/sign/SignRules.h"
#include "game/features/sign/SignSystem.h"
#include "game/features/sign/SignTables.h"
#include "game/features/sign/SignTipsPanel.h"
#include "tests/bridges/cash_reward/CashRewardFixture.h"
#include "tests/game/features/FeaturePanelSupport.h"

namespace sign_test {

using namespace Tallowin::Game;

// Both flags start on; a test turns an activity off by clearing its field. The slot is given this
// same object, so the change is seen at the next question.
class Switches final : public IActivitySwitches {
public:
    bool GetSevenActivity() override { return seven; }
    bool GetPhoneActivity() override { return phone; }
    bool seven = true;
    bool phone = true;
};

class SignFixture : public feature_test::FeaturePanelFixture<testing_support::CashRewardTest> {
protected:
    SignFixture() {
        RegisterSignModule();
        // The bundled panels by their shipped templates: the tests run on the source tree.
        RegisterPanel(UIID::SignTipsPanel, "DailySign/SignTipsPanel");
        RegisterPanel(UIID::PhoneFeeExchangePanel, "DailySign/PhoneFeeExchangePanel");
        RegisterPanel(UIID::DailySignPanel, "DailySign/DailySignPanel");
        RegisterPanel(UIID::DailyPhoneSignPanel, "DailyPhoneSignPanel/DailyPhoneSignPanel");
        // Handlers, claims and the phone sign state are static and outlive a fixture, so they are
        // reset before the player starts.
        TaskProgressHandler::ResetHandlers();
        TaskItem::ResetClaims();
        PhoneFeeSign::ResetForTests();
        Morvik::TableBytes tasks = feature_test::ShippedTable("DailyTask"),
                           days = feature_test::ShippedTable("TaskDayLimit");
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(TDDailyTaskTable::Parse(&tasks).ok);
        EXPECT_TRUE(TDTaskDayLimitTable::Parse(&days).ok);
        ActivitySwitchesSlot::Install(switches);
        SignPopupsSlot::Install(popups);
        StartAs("farmer-1");
    }
    ~SignFixture() override {
        // Panels go first and one step runs while the slots and tables are still in place. The
        // manager itself may already be gone.
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        SignPopupsSlot::Uninstall(popups.get());
        ActivitySwitchesSlot::Uninstall(switches.get());
        TaskProgressHandler::ResetHandlers();
        TDDailyTaskTable::Clear();
        TDTaskDayLimitTable::Clear();
    }

    static void RegisterPanel(UIID id, const char* path) {
        // The first registration of an id stays, so later fixtures do not add it again.
        if (Morvik::UIDataTable::Get(id)) return;
        const UIIDPanel& panel = UIIDPanelOf(id);
        Morvik::UIDataTable::AddPanelData(id, std::nullopt, path, panel.singleton, panel.cacheCount);
    }
    static std::string DaysAgo(int days) { return Morvik::DateTime::LocalNow().AddDays(-days)->ToDateText(); }
    static DaliySignData* Sign() { return SignRecords::Data(); }
    static PhoneFeeSignData* Phone() { return SignRecords::Phone(); }
    // The player record on its passDay-th day.
    static void SetPassDay(int passDay) {
        // The date and the counter are set together so that they agree: 3 writes the date three
        // days back and passDay 3.
        Player()->strFirstStartTime = DaysAgo(passDay);
        Player()->passDay = passDay;
    }
    static void Claimed(int id, bool rewarded = true) { Sign()->GetTaskData(id)->rewarded = rewarded; }
    std::string LastToast() const { return toasts->texts.empty() ? "" : toasts->texts.back(); }
    // The text the sign tips pop-up shows, "" when it is closed.
    static std::string Tips() {
        // The cast of a null pointer is null, so a panel that is not found ends up as "".
        auto* tips = dynamic_cast<SignTipsPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::SignTipsPanel));
        return tips ? TextOf(tips->m_TipsLabel) : "";
    }
    static void CloseTips() {
        if (IsOpen(UIID::SignTipsPanel)) Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::SignTipsPanel);
    }

    // Default initializers run before the constructor body, so both objects exist when they are
    // installed.
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
    std::shared_ptr<ISignPopups> popups = MakeSignPopups();
};

}  // namespace sign_test
