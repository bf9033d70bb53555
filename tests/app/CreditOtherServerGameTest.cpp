// The composed game against a credit server that is not ours
// (tests/support/OtherCreditServer.h), named by the settings as a player's
// deployment names it: answers in another order with members of their own,
// a mission it does not know and a code the client does not know are met
// with one clear line each, no success, the money shown as the server
// committed it, and play going on; the key/value settings come from the
// address the settings give, or keep their defaults with one line.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/core/app/Settings.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "game/ui/main/MainPanel.h"
#include "tests/app/CreditGameFixture.h"
#include "tests/support/OtherCreditServer.h"

namespace {

using namespace Tallowin::Game;
using testing_support::OtherCreditServer;

// Every toast, kept, then shown as the game shows it.
class ToastsSeen final : public Morvik::IToastService {
public:
    explicit ToastsSeen(std::shared_ptr<Morvik::IToastService> inner) : m_Inner(std::move(inner)) {}
    void ShowToast(const std::string& text) override {
        texts.push_back(text);
        if (m_Inner) m_Inner->ShowToast(text);
    }
    std::vector<std::string> texts;
    std::shared_ptr<Morvik::IToastService> m_Inner;
};

class CreditOtherServerGameTest : public credit_game_test::CreditGameFixture {
protected:
    CreditOtherServerGameTest() { Morvik::CreditRemoteConfMgr::ResetInstance(); }
    ~CreditOtherServerGameTest() override {
        if (toasts) Morvik::ToastService::Uninstall(toasts.get());
        composition.Undo();
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
    }

    // The settings that name the other server; with the key/value address or without.
    void Settings(bool withKeyValue) {
        nlohmann::json values = {{"credit_base_url", other.url()}, {"credit_sign_key", OtherCreditServer::kSignKey}};
        if (withKeyValue) values["credit_kv_url"] = other.url();
        const auto file = data_dir() / "settings.json";
        std::ofstream(file) << values.dump();
        Morvik::Settings::SetFile(file);
        Morvik::CreditHttpConfig::Reset();
    }
    bool Start() {
        if (!Compose(Tallowin::App::platform_services(desktop))) return false;
        toasts = std::make_shared<ToastsSeen>(Morvik::ServiceSlot<Morvik::IToastService>::Get());
        Morvik::ToastService::Install(toasts);
        return true;
    }
    // The money the main panel shows.
    std::string Money() {
        auto* main = dynamic_cast<MainPanel*>(Morvik::UIMgr::Live()->FindPanel(UIID::MainPanel));
        return main && main->m_TmpServerCoin ? main->m_TmpServerCoin->text() : "(no main panel)";
    }
    static std::string Yuan(int hundredths) {
        return Morvik::CreditLocalInfoMgr::GetFormatServerCoin(hundredths) + "元";
    }
    // The warnings naming a refusal of that path.
    std::vector<std::string> Refusals(const std::string& path) {
        std::vector<std::string> lines;
        for (const testing_support::LogRecord& r : m_log.records())
            if (r.text.find("credit " + path + ": refused") != std::string::npos) lines.push_back(r.text);
        return lines;
    }

    OtherCreditServer other;
    std::shared_ptr<ToastsSeen> toasts;
};

TEST_F(CreditOtherServerGameTest, OtherContentAndMannersAreMetSoundly) {
    Settings(true);
    ASSERT_TRUE(Start());
    const std::string user = Morvik::CreditServerMgr::S()->userId();
    // Its registration answer, in its own order with its own members, reads whole.
    EXPECT_EQ(user, "70000001");
    EXPECT_EQ(m_log.count("has the wrong type"), 0);
    EXPECT_EQ(Money(), Yuan(0));
    // The key/value settings came from the address the settings give.
    EXPECT_EQ(Morvik::CreditRemoteConfMgr::S()->invitationHandler->inviteCountNeed(), 3);
    const std::vector<std::string> paths = other.Paths();
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.starts_with("/v1/kv/"); }));

    // A harvest's mission it does not know: one line, nothing shown, nothing paid.
    const std::size_t toastsBefore = toasts->texts.size();
    Morvik::CreditServerMgr::S()->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(Settle());
    const std::vector<std::string> harvest = Refusals("/mission/api/v1/submit");
    ASSERT_EQ(harvest.size(), 1u);
    EXPECT_NE(harvest[0].find("code -1"), std::string::npos) << harvest[0];
    for (const char* secret : {"?", "sign", "user_id", OtherCreditServer::kSignKey})
        EXPECT_EQ(harvest[0].find(secret), std::string::npos) << harvest[0];
    EXPECT_EQ(Money(), Yuan(0));

    // A floating coin it knows: paid, its answer read whole, the Cash tip, the balance it committed.
    Morvik::CreditServerMgr::S()->MissionSubmit("daily_popcoin", 40, 0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(other.Balance(user), 40);
    EXPECT_EQ(Money(), Yuan(40));
    EXPECT_EQ(Shown(TipsType::Cash), 1);

    // A withdrawal answered with a code the client does not know: one line that says so, no success.
    const int commonTips = Shown(TipsType::Common);
    Morvik::CreditServerMgr::S()->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_" + user, 0.3, nullptr);
    ASSERT_TRUE(Settle());
    const std::vector<std::string> withdrawal = Refusals("/withdraw/api/v1/request_wxpay_withdraw");
    ASSERT_EQ(withdrawal.size(), 1u);
    EXPECT_NE(withdrawal[0].find("code -777 (a code this client does not know)"), std::string::npos) << withdrawal[0];
    EXPECT_EQ(Shown(TipsType::Common), commonTips);
    for (std::size_t i = toastsBefore; i < toasts->texts.size(); ++i)
        EXPECT_EQ(toasts->texts[i].find("成功"), std::string::npos) << toasts->texts[i];
    EXPECT_EQ(Money(), Yuan(other.Balance(user)));

    // Play goes on.
    advance(3, 1.0 / 30);
    EXPECT_TRUE(Morvik::UIMgr::Live()->FindPanel(UIID::MainPanel));
    EXPECT_EQ(Money(), Yuan(40));
}

TEST_F(CreditOtherServerGameTest, WithoutAKeyValueAddressTheSettingsKeepTheirDefaultsWithOneLine) {
    Settings(false);
    ASSERT_TRUE(Start());
    const std::vector<std::string> paths = other.Paths();
    EXPECT_FALSE(
        std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.starts_with("/v1/kv/"); }));
    EXPECT_EQ(m_log.count("the key/value settings keep their defaults"), 1);
    EXPECT_EQ(Morvik::CreditRemoteConfMgr::S()->invitationHandler->inviteCountNeed(), 5);
}

}  // namespace
