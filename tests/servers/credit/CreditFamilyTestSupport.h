#pragma once
// The facade's families against the loopback credit server: the player's
// account logged in as a guest, the toasts, pop-ups and analytics it shows,
// further players made on the server by their own devices, and the keys a
// request carried after the common ones.
#include <string>
#include <utility>
#include <vector>

#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/EventRecorder.h"

namespace credit_family_test {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditLocalInfoMgr;
using Morvik::CreditServerMgr;
using servers::Fault;
using servers::FaultKind;
using P = Morvik::CreditHttpPortData;
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
struct Pops : Morvik::ICreditCommonPop {
    std::vector<std::string> opened;
    void Open(const std::string& text) override { opened.push_back(text); }
};
struct Analytics : Morvik::IAnalyticsHub {
    std::vector<std::string> events;
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue&) override { events.push_back(id); }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams&) override { events.push_back(id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
};

inline int Key(CreditEventID id) { return static_cast<int>(id); }

class CreditFamilyFixture : public credit_server_test::CreditServerFixture {
protected:
    CreditFamilyFixture() {
        Morvik::ToastService::Install(m_Toasts);
        Morvik::CreditCommonPopSlot::Install(m_Pops);
        Morvik::AnalyticsHub::Install(m_Analytics);
        CreditLocalInfoMgr::ResetInstance();
        m_Credit = CreditServerMgr::ResetInstance();
        m_Credit->Init();
    }
    ~CreditFamilyFixture() override {
        Settle();
        Morvik::ToastService::Uninstall(m_Toasts.get());
        Morvik::CreditCommonPopSlot::Uninstall(m_Pops.get());
        Morvik::AnalyticsHub::Uninstall(m_Analytics.get());
        CreditLocalInfoMgr::Unload();
    }

    Morvik::CreditLocalData& Account() { return CreditLocalInfoMgr::S()->localData(); }

    std::string LoginAsGuest() {
        m_Credit->InitUserInfo(std::nullopt);
        EXPECT_TRUE(Settle());
        return Account().userId;
    }

    // A request of another device straight to the server.
    nlohmann::json Call(const std::string& path, Morvik::CreditQuery own, const std::string& device) {
        return Body(m_Server->Serve(path, Query(std::move(own), credit_server_test::kKey, device)));
    }
    // Another player, registered from its own device; its id.
    std::string OtherPlayer(const std::string& device) {
        const nlohmann::json answer = Call(CreditHttpApiPath::REGISTER_GUEST,
                                           {{"installed_ts", "0"}, {"initial_coin", "0"}, {"is_risky", "0"}}, device);
        return answer["data"].value("id", std::string());
    }

    // The keys and values the last request of the path carried between the
    // five common keys and the signature.
    Pairs OwnPairs(const std::string& path) {
        const auto received = m_Server->requests().Requests(path);
        if (received.empty()) return {};
        Pairs pairs = received.back().pairs;
        EXPECT_GE(pairs.size(), 6u);
        EXPECT_EQ(pairs.back().first, "sign");
        if (pairs.size() < 6) return {};
        return Pairs(pairs.begin() + 5, pairs.end() - 1);
    }

    // The account's row on the server.
    servers::UserRow ServerUser(const std::string& id) {
        auto work = m_Server->store().Begin();
        return work->UserById(std::stoll(id)).value_or(servers::UserRow{});
    }
    void UpdateServerUser(const servers::UserRow& user) {
        auto work = m_Server->store().Begin();
        work->UpdateUser(user);
        work->Commit();
    }
    std::int64_t Count(const std::string& sql, const std::vector<servers::StoreValue>& values) {
        auto work = m_Server->store().Begin();
        return servers::IntAt(work->Rows(sql, values).at(0), 0);
    }

    std::shared_ptr<Toasts> m_Toasts = std::make_shared<Toasts>();
    std::shared_ptr<Pops> m_Pops = std::make_shared<Pops>();
    std::shared_ptr<Analytics> m_Analytics = std::make_shared<Analytics>();
    CreditServerMgr* m_Credit = nullptr;
};

}  // namespace credit_family_test
