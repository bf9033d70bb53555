/*
 * Sets up and tears down what the panels reach through static managers and service slots, and
 * offers short helpers to drive them. The constructor installs the recorders, registers the
 * components, parses the tables, starts the records and instantiates the UI root last. A test then
 * opens a panel with Open, presses with Click, moves time with step or advance, and reads the
 * outcome from the record accessors or the recorders. The destructor undoes the installs and
 * unloads the records, since static state would carry over into the next test.
 */
#pragma once
// The task and wheel panels on a manual-clock runtime: the shipped
// templates, atlases and tables, fresh player and task records, the UI
// root, a held ad display, tips that keep their arguments, and a credit user.
#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/TaskUIID.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/task/TaskData.h"
#include "game/features/task/TaskPanel.h"
#include "game/features/task/TaskTables.h"
#include "game/features/wheel/WheelPanel.h"
#include "game/features/wheel/WheelTable.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/CreditLoopback.h"

namespace feature_test {

using namespace Tallowin::Game;

// Keeps every tip request whole, so a test can read the amount.
class KeptTips final : public ITipsService {
public:
    void ShowTipsMsg(const Morvik::EventParams& msg) override { shown.push_back(msg); }
    bool ShowSingleTipsMsg(const Morvik::EventParams& msg) override {
        shown.push_back(msg);
        return true;
    }
    void Recycle(TipsType) override {}
    // The amounts of the diamond tips, in order.
    std::vector<int> Diamonds() const {
        // Element 0 must hold a TipsType in every message, and element 1 exactly an int in a
        // diamond tip; any_cast throws on another type. Diamond 5, RipePack, diamond 8 gives {5,
        // 8}.
        std::vector<int> amounts;
        for (const auto& m : shown)
            if (std::any_cast<TipsType>(m.at(0)) == TipsType::DiamondReward)
                amounts.push_back(std::any_cast<int>(m.at(1)));
        return amounts;
    }
    std::vector<Morvik::EventParams> shown;
};

inline Morvik::TableBytes ShippedTable(const std::string& name) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields no bytes and
    // raises no error here.
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Over any runtime fixture, so that a test against the loopback credit
// server can have the panels too.
template <typename Base>
class FeaturePanelFixture : public Base {
protected:
    // This is 08:00 in UTC and, with the eight-hour offset set below, 16:00 local time, so eight
    // hours can pass before the local day changes.
    static constexpr std::int64_t kStart = 1'800'000'000;  // UTC seconds
    using Base::advance;
    using Base::clock;
    using Base::runtime;
    using Base::step;

    FeaturePanelFixture() {
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        // The recorders are members declared further down, but their initialisers have run before
        // this body, so they can be installed here.
        Morvik::AnalyticsHub::Install(hub);
        Morvik::ToastService::Install(toasts);
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        clock().set_fixed_utc_offset(8 * 3600);
        SetUtcSeconds(kStart);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterGameUIComponents();
        RegisterTaskComponents();
        RegisterWheelComponents();
        SpriteHandler::S()->Clear();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        TaskModuleMgr::S()->Init();
        // The destructor does not clear UIDataTable, so an id may still be there from an earlier
        // test; it is added only when absent.
        for (UIID id : {UIID::WheelPanel, UIID::WheelBounsPanel, UIID::RedPacketPanel})
            if (!Morvik::UIDataTable::Get(id)) {
                const UIIDPanel& panel = UIIDPanelOf(id);
                Morvik::UIDataTable::AddPanelData(id, std::nullopt, std::string(panel.path), panel.singleton,
                                                  panel.cacheCount);
            }
        ParseShipped();
        GameTips::Install(keptTips);
        Morvik::AdDisplayService::Install(ads);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();
        credit->set_userId("farmer-1");
        PlayerInfoMgr::Unload();
        TaskDataMgr::Unload();
        m_Player = std::make_unique<PlayerInfoMgr>();
        m_Task = std::make_unique<TaskDataMgr>();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~FeaturePanelFixture() override {
        Morvik::AdDisplayService::Uninstall(ads.get());
        GameTips::Uninstall(keptTips.get());
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::AnalyticsHub::Uninstall(hub.get());
        // Left to the member's own destruction, the loopback would go only after this body, when
        // the records and tables are already gone.
        m_Credit.reset();
        TaskDataMgr::Unload();
        PlayerInfoMgr::Unload();
        TDTaskDailyTable::Clear();
        TDTaskAchievementTable::Clear();
        TDWheelTable::Clear();
    }

    // The product needs 64 bits: kStart alone becomes 1'800'000'000'000 milliseconds.
    void SetUtcSeconds(std::int64_t seconds) { clock().set_utc_now_ms(seconds * 1000); }
    static void ParseShipped() {
        Morvik::TableBytes daily = ShippedTable("TaskDaily"), once = ShippedTable("TaskAchievement"),
                           wheel = ShippedTable("Wheel");
        // The ASSERT macros return without a value, so they need a void function and cannot stand
        // in the constructor. A failure ends just this function and the constructor runs on, but
        // gtest then skips the test body.
        ASSERT_TRUE(TDTaskDailyTable::Parse(&daily).ok);
        ASSERT_TRUE(TDTaskAchievementTable::Parse(&once).ok);
        ASSERT_TRUE(TDWheelTable::Parse(&wheel).ok);
    }

    template <typename P, typename K>
    P* Open(K id) {
        // The panel is looked up after two frames. The result is null when it is not open or is
        // not a P, so check it before use.
        Morvik::UIMgr::S()->OpenTopPanel(id);
        step(2);
        return dynamic_cast<P*>(Morvik::UIMgr::S()->FindPanel(id));
    }
    template <typename K>
    static bool IsOpen(K id) {
        return Morvik::UIMgr::S()->FindPanel(id) != nullptr;
    }
    static void Click(engine::Button* button) {
        // A null button ends only this function, and the test goes on. The handler is invoked
        // directly, so pointer position and overlapping controls play no part.
        ASSERT_NE(button, nullptr);
        button->on_click().invoke();
    }
    static bool Shown(const engine::Component* c) { return c && c->game_object()->active_in_hierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return ref && ref->active_in_hierarchy();
        else
            return ref && ref->game_object()->active_in_hierarchy();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    void WatchVideo(bool rewarded = true) {
        ASSERT_TRUE(ads->CloseNext(rewarded));
        step();
    }
    // The red-packet pop-up's get button, pressed once it is open.
    void TakeRedPacket(bool get) {
        // Two frames let the pop-up open, and the half second after the press lets it close.
        // Passing false presses its close button instead.
        step(2);
        auto* packet = dynamic_cast<RedPacketPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::RedPacketPanel));
        ASSERT_NE(packet, nullptr);
        Click(get ? packet->m_BtnGet.get() : packet->m_BtnClose.get());
        advance(0.5);
    }
    // The loopback credit server, for the tests that pay (RegisterGuest makes the payer).
    testing_support::CreditLoopback& Credit() {
        // Built at the first call and kept until the destructor, so a test that never asks for it
        // runs without a loopback. data_dir needs this-> because it comes from a base that depends
        // on the template parameter.
        if (!m_Credit) {
            m_Credit = std::make_unique<testing_support::CreditLoopback>(runtime(), this->data_dir());
        }
        return *m_Credit;
    }
    // The red-packet missions that reached the credit server, once all were answered.
    int Submits() {
        // Settling comes first, or missions still under way would be missing from the count.
        // EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(Credit().Settle());
        return Credit().Submits();
    }
    static PlayerInfoData* Player() { return PlayerInfoMgr::data(); }
    static WheelData* Wheel() { return Player()->wheelData.get(); }
    static TaskDailyData* Daily() { return TaskDataMgr::GetTaskDailyData(); }
    static TaskOnceData* Once() { return TaskDataMgr::GetTaskOnceData(); }

    std::shared_ptr<game_test::RecordingHub> hub = std::make_shared<game_test::RecordingHub>();
    std::shared_ptr<game_test::RecordingToasts> toasts = std::make_shared<game_test::RecordingToasts>();
    std::shared_ptr<KeptTips> keptTips = std::make_shared<KeptTips>();
    std::shared_ptr<game_test::HeldAdDisplay> ads = std::make_shared<game_test::HeldAdDisplay>();
    Morvik::CreditServerMgr* credit = nullptr;
    std::unique_ptr<PlayerInfoMgr> m_Player;
    std::unique_ptr<TaskDataMgr> m_Task;
    std::unique_ptr<testing_support::CreditLoopback> m_Credit;
};

using FeaturePanelTest = FeaturePanelFixture<testing_support::RuntimeTest>;

}  // namespace feature_test
