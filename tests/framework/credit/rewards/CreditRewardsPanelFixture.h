/*
 * Builds a running game around each test, so that reward panels can be opened, clicked and checked
 * against a loopback credit account. The fixture's constructor loads the tables, installs the
 * recording services, resets the credit managers and creates the UI root, in that order. Tests
 * then find panels, invoke their buttons and read the recorded calls or the account balance. The
 * destructor takes the panels down first, while the services they may call are still installed.
 */
#pragma once
// The credit reward panels on a manual-clock runtime: the shipped layouts
// under the UI root, the shipped credit tables, a guest of the loopback
// credit server as the credit account, and recording toasts and adverts.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/TestSupport.h"

namespace credit_rewards_test {

class Toasts final : public Morvik::IToastService {
public:
    void ShowToast(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Interstitials as the ad layer would take them: one interface with an advert ready.
class Inters final : public Morvik::IAdDisplayService {
public:
    struct Played {
        std::string tag, inter, placement;
    };
    // Readiness depends on the interface name here alone: "Inter0" is ready and "Inter1" is not,
    // while the placement and time checks pass for every argument.
    bool IsAdReady(const std::string& adInterface) override { return adInterface == "Inter0"; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return true; }
    void Show(Morvik::AdDisplayRequest, const std::string&) override { ++shows; }
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) override {
        played.push_back({tag, inter, placementId});
    }
    std::string GetChannel() override { return "test"; }
    std::vector<Played> played;
    // Counts Show calls only; PlayInter adds to played and leaves this number alone.
    int shows = 0;
};

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened yields an empty
// buffer, not an error, so the caller has to check for that.
inline Morvik::TableBytes Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A void function because ASSERT macros return from the function they stand in, which a
// constructor does not allow. A failure ends this load only, and the fixture's constructor carries
// on with its next line.
template <typename Table>
void LoadShipped() {
    Morvik::TableBytes bytes = Shipped(std::string(Table::FILE_NAME));
    ASSERT_FALSE(bytes.empty()) << Table::FILE_NAME;
    ASSERT_TRUE(Table::Parse(&bytes).ok) << Table::FILE_NAME;
}

class CreditRewardsPanelTest : public testing_support::RuntimeTest {
protected:
    CreditRewardsPanelTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterSmallPanels();
        LoadShipped<Morvik::TDCreditLanguageTable>();
        LoadShipped<Morvik::TDCreditCouponTable>();
        LoadShipped<Morvik::TDCreditWheelTable>();
        Morvik::ToastService::Install(toasts);
        Morvik::AdDisplayService::Install(ads);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();
        credit->Init();  // the device id is read (and its absence logged) before the test begins
        userId = loop.NewGuest();
        EXPECT_FALSE(userId.empty());
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        // Drops whatever setup logged, so a test sees only its own messages.
        m_log.clear();
    }
    ~CreditRewardsPanelTest() override {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        loop.Settle();
        Morvik::AdDisplayService::Uninstall(ads.get());
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }

    // Gives null both when no such panel is found and when the panel is not a P.
    template <typename P, typename Id>
    P* Find(Id id) const {
        return dynamic_cast<P*>(Morvik::UIMgr::S()->FindPanel(id));
    }
    // Invokes the click handler directly, with no pointer position or hit test involved. A null
    // button fails the test but returns only from here, so the caller's next lines still run.
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    // Settles the loopback before reading; if that fails, the test is marked failed and the
    // balance is still returned.
    std::int64_t Balance() {
        EXPECT_TRUE(loop.Settle());
        return loop.Balance(userId);
    }

    // Declared first, so it is destroyed after the other members; its initialiser relies on the
    // base class being constructed already.
    testing_support::CreditLoopback loop{runtime(), data_dir()};
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
    std::shared_ptr<Inters> ads = std::make_shared<Inters>();
    Morvik::CreditServerMgr* credit = nullptr;
    std::string userId;
};

}  // namespace credit_rewards_test
