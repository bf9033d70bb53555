/*
 * Builds the common starting state of the welfare tests: a small stage table, an empty welfare
 * record, fresh credit managers and a loopback server. The fixture's constructor sets the table,
 * creates the record, installs the store through which the welfare ladder reaches it, and then
 * resets the managers. The destructor first lets open requests finish and then takes the pieces
 * down. Tests shape the data through SetStages() and Packets(), watch events with EventProbe and
 * count requests with Sent().
 */
#pragma once
// The welfare module against the loopback credit server: a fresh welfare
// record in the test's folder, the record handed to the credit layer's
// welfare ladder, a guest logged in, and stages of the test's choosing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"
#include "framework/credit/rewards/ladder/ports/WelfareLadderStore.h"
#include "game/core/base/EventID.h"
#include "game/features/welfare/WelfareData.h"
#include "game/features/welfare/WelfareModuleMgr.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/CreditLoopback.h"

namespace welfare_test {

using namespace Tallowin::Game;
using Morvik::CreditHttpApiPath;
using testing_support::CreditLoopback;

// Stages (id, target) as the table "welfare".
inline void SetStages(const std::vector<std::pair<int, int>>& stages) {
    // The table starts with three heading lines: labels, column types and field names. The pair
    // {2, 3} then becomes the row "2, 看3个视频, 3, 1", with tabs between the columns and a fixed
    // reward of 1.
    std::string text = "编号\t名称\t目标\t奖励\nint\tstring\tint\tint\nId\tName\tTarget\tReward\n";
    for (const auto& [id, target] : stages)
        text += std::to_string(id) + "\t看" + std::to_string(target) + "个视频\t" + std::to_string(target) + "\t1\n";
    Morvik::TableBytes bytes = game_test::Bytes(text);
    TDWelfareTable::Clear();
    // A failed ASSERT leaves just this helper; the caller runs on, with the failure recorded.
    ASSERT_TRUE(TDWelfareTable::Parse(&bytes).ok);
}

// Counts the sends of one key.
class EventProbe {
public:
    // Registers a handler bound to this object's address, so the probe has to stay where it was
    // built until it is destroyed.
    explicit EventProbe(int key) : m_Key(key) {
        Morvik::EventSystem::S()->Register(key, Morvik::OnEvent(this, &EventProbe::On));
    }
    // The handler is built again from the same object and method, to match the one registered in
    // the constructor.
    ~EventProbe() { Morvik::EventSystem::S()->UnRegister(m_Key, Morvik::OnEvent(this, &EventProbe::On)); }
    int count = 0;

private:
    void On(int, const Morvik::EventParams&) { ++count; }
    int m_Key;
};

class WelfareTest : public game_test::GameRecordTest {
protected:
    WelfareTest() {
        SetStages({{1, 1}, {2, 3}});
        // A record left in memory is dropped before the new manager is made, so nothing of an
        // earlier test carries over.
        WelfareDataMgr::Unload();
        m_Welfare = std::make_unique<WelfareDataMgr>();
        Morvik::WelfareLadderStoreSlot::Install(m_Store);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();
        Morvik::WelfareWithdrawMgr::ResetInstance();
        Morvik::CreditLadderMgr::ResetInstance();
    }
    ~WelfareTest() override {
        // Finishes open requests while the managers and the record that their callbacks may touch
        // still exist.
        loop.Settle();
        Morvik::WelfareLadderStoreSlot::Uninstall(m_Store.get());
        Morvik::WelfareWithdrawMgr::ResetInstance();
        Morvik::CreditLadderMgr::ResetInstance();
        m_Welfare.reset();
        WelfareDataMgr::Unload();
        TDWelfareTable::Clear();
    }
    static WelfareData* Data() { return WelfareDataMgr::data(); }
    static Morvik::WelfareWithdrawMgr* Ladder() { return Morvik::WelfareWithdrawMgr::S(); }
    // A progress answer's packets with these withdraw statuses, ids "p0", "p1", ...
    static Morvik::CreditLadderItems Packets(const std::vector<int>& statuses) {
        Morvik::CreditLadderItems items;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            Morvik::CreditLadderItems::value_type item;
            // seq counts from 1 but the id from 0: the statuses {2, 3, 0} give p0, p1 and p2 with
            // seq 1, 2 and 3.
            item.seq = static_cast<int>(i + 1);
            item.id = "p" + std::to_string(i);
            item.withdraw_status = statuses[i];
            items.push_back(item);
        }
        return items;
    }
    int Sent(const std::string& path) { return loop.requests().Count(path); }

    // Members are initialised before the constructor body runs, so the loopback is up before the
    // credit managers are reset.
    CreditLoopback loop{runtime(), data_dir()};
    Morvik::CreditServerMgr* credit = nullptr;
    std::unique_ptr<WelfareDataMgr> m_Welfare;
    std::shared_ptr<Morvik::IWelfareLadderStore> m_Store = MakeWelfareLadderStore();
};

}  // namespace welfare_test
