/*
 * Builds the withdrawal screens for a test and takes them down again. The constructor registers
 * components and panels, replaces the player, order and check-in managers, instantiates the UI
 * root and resets the credit singletons; the destructor undoes this with panels going before
 * records. Payer creates a user on the loopback server and pulls it into the local account, and
 * Offers then swaps the account's rows in place. Open and Click drive the panels, while Text,
 * LastToast and Sent read back what the player and the server saw. Account and Clock reach shared
 * singletons, so they show whatever the last reset or request left.
 */
#pragma once
// The cash road over the UI root against the loopback credit server: fresh
// player, order and check-in records, the shipped panels of the game's
// withdrawal screen, the check-in panel, the credit withdrawal panel, its
// invitation gate, the commit form and the waiting overlay, and a guest
// with WeChat bound whose offers are the test's.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/credit/CreditWithdrawPanels.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/withdraw/WithdrawPanel.h"
#include "game/features/withdraw/clock/ClockData.h"
#include "game/features/withdraw/clock/ClockPanel.h"
#include "game/orders/OrdersData.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/CreditLoopback.h"

namespace withdraw_test {

using namespace Tallowin::Game;
using Morvik::CreditHttpApiPath;
using Morvik::CreditUI;
using testing_support::CreditLoopback;

// One offer of the account's list, as the withdrawal info would give it.
struct OfferRow {
    std::string id;
    double cash;
    int needPt;
    std::string desc;
    // With these two defaults a row such as {"a", 0.3, 30, "x"} is complete: isfree is false and
    // limit is 1.
    bool isfree = false;
    int limit = 1;
};

class WithdrawTest : public game_test::GameRecordTest {
protected:
    WithdrawTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        // Registration comes before instantiate_file below, so that component types are known when
        // the UI root is built.
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterSmallPanels();
        Morvik::RegisterCreditPanelComponents();
        Morvik::RegisterCreditWithdrawPanels();
        RegisterGameUIComponents();
        SpriteHandler::S()->Clear();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        // The table is reached through static calls and may still hold rows from an earlier test,
        // so a row is added only where the id has none.
        for (CreditUI id : {CreditUI::CreditWithdrawPanel, CreditUI::CreditWithdrawConfirmPanel,
                            CreditUI::CreditWithdrawCommitPanel, CreditUI::CreditServerConnectPanel})
            if (!Morvik::UIDataTable::Get(id))
                Morvik::UIDataTable::AddPanelData(id, std::nullopt, std::string(Morvik::CreditPanelPathOf(id)), true,
                                                  0);
        // Whatever an earlier test left in the static managers is dropped before new ones are
        // built.
        PlayerInfoMgr::Unload();
        OrdersDataMgr::Unload();
        ClockDataMgr::Unload();
        m_Player = std::make_unique<PlayerInfoMgr>();
        m_Orders = std::make_unique<OrdersDataMgr>();
        m_Clock = std::make_unique<ClockDataMgr>();
        RegisterWithdrawComponents();
        RegisterWithdrawPanel();
        RegisterClockComponents();
        ClockUIDataModule::RegisterAllPanel();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();
    }
    ~WithdrawTest() override {
        // Requests under way finish here, while the panels and records their callbacks may touch
        // still exist.
        loop.Settle();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        // One frame runs between the panels' end and the records' end, so work put off to the
        // frame still finds its records.
        step();
        m_Clock.reset();
        m_Orders.reset();
        m_Player.reset();
        ClockDataMgr::Unload();
        OrdersDataMgr::Unload();
        PlayerInfoMgr::Unload();
    }

    static Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }
    static ClockData* Clock() { return ClockDataMgr::data(); }

    // A guest with WeChat bound and this balance, on the server and here.
    std::string Payer(std::int64_t coins) {
        const std::string id = loop.RegisterGuest();
        {
            // The braces end this unit of work before GetUserInfo asks for the same user, so the
            // reply carries the committed balance.
            auto work = loop.server().store().Begin();
            auto user = work->UserById(std::stoll(id));
            user->coin = coins;
            work->UpdateUser(*user);
            work->Commit();
        }
        credit->GetUserInfo();
        EXPECT_TRUE(loop.Settle());
        // Set after Settle, so the user reply cannot overwrite it. It is local: on the server this
        // helper changes the coin alone.
        Account().wechatId = "wx-open-id";
        return id;
    }
    // The account's offers replaced by these (the seed's own stay on the server).
    static void Offers(const std::vector<OfferRow>& rows) {
        // A reference to the live list, not a copy. withdrawData must already be set.
        auto& items = Account().withdrawData->lstItems;
        items.clear();
        for (const OfferRow& row : rows) {
            auto item = std::make_shared<Morvik::CreditWithdrawItemData>();
            item->missionId = row.id;
            item->cash = row.cash;
            item->needPt = row.needPt;
            item->desc = row.desc;
            item->isfree = row.isfree;
            item->limit = row.limit;
            items.push_back(std::move(item));
        }
    }
    template <typename T, typename Id>
    T* Open(Id id, Morvik::EventParams args = {}) {
        // Time is advanced before the lookup so that the panel can finish opening.
        Morvik::UIMgr::S()->OpenPanel(id, std::move(args));
        advance(0.6);
        return Find<T>(id);
    }
    // Null both when no panel has the id and when the open one is not a T. The cast to int lets
    // ids of different enums share this lookup.
    template <typename T, typename Id>
    static T* Find(Id id) {
        return dynamic_cast<T*>(Morvik::UIMgr::S()->FindPanel(static_cast<int>(id)));
    }
    static bool IsOpen(CreditUI id) { return Morvik::UIMgr::S()->FindPanel(static_cast<int>(id)) != nullptr; }
    // Runs the handlers directly, without a pointer event, so an overlay on top does not stop it.
    // A null button fails the test but returns from this helper only.
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    std::string LastToast() const { return toasts->texts.empty() ? "" : toasts->texts.back(); }
    int Toasted(const std::string& text) const {
        return static_cast<int>(std::count(toasts->texts.begin(), toasts->texts.end(), text));
    }
    int Sent(const std::string& path) { return loop.requests().Count(path); }

    // Declared before the managers, so it is destroyed after them.
    CreditLoopback loop{runtime(), data_dir()};
    // Not owned here. A test that resets the manager again must fetch this pointer anew.
    Morvik::CreditServerMgr* credit = nullptr;
    std::unique_ptr<PlayerInfoMgr> m_Player;
    std::unique_ptr<OrdersDataMgr> m_Orders;
    std::unique_ptr<ClockDataMgr> m_Clock;
};

}  // namespace withdraw_test
