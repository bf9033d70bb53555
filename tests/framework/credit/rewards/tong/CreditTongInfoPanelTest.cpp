// The apprentice panel over the UI root against the loopback credit server:
// the counter before the star need is known, a transform that pays its step
// once, the checks in front of a withdrawal, and the withdrawal's mission id.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/remote/CreditRCHandlers.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/credit/rewards/tong/CreditTongUI.h"
#include "framework/credit/rewards/tong/TongPanels.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditTongInfoPanel;
using Morvik::CreditTongMgr;
using Morvik::CreditTongUI;

struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};

class CreditTongInfoPanelTest : public testing_support::RuntimeTest {
protected:
    CreditTongInfoPanelTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterTongComponents();
        Morvik::RegisterTongPanels();
        Morvik::ToastService::Install(toasts);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit->Init();
        tong->ResetForTests();
        userId = loop.RegisterGuest();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~CreditTongInfoPanelTest() override {
        loop.Settle();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        tong->ResetForTests();
        Morvik::CreditRemoteConfMgr::ResetInstance();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }

    // The remote "tong_params" of the loopback server (steps 0.3, ...).
    void FetchTongParams() {
        Morvik::CreditRemoteConfMgr* remote = Morvik::CreditRemoteConfMgr::ResetInstance();
        remote->tongHandler = remote->RegisterHandler("all", std::make_shared<Morvik::CreditRCTongHandler>());
        ASSERT_TRUE(loop.Settle());
        ASSERT_TRUE(remote->tongHandler->conf());
    }
    // My own videos, 10 stars each.
    void MakeStars(int videos) {
        for (int i = 0; i < videos; ++i) {
            advance(1);
            credit->GenTongStar(nullptr, nullptr);
            ASSERT_TRUE(loop.Settle());
        }
    }
    CreditTongInfoPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(CreditTongUI::CreditTongInfoPanel);
        step();
        EXPECT_TRUE(loop.Settle());
        return Panel();
    }
    CreditTongInfoPanel* Panel() const {
        return dynamic_cast<CreditTongInfoPanel*>(
            Morvik::UIMgr::S()->FindPanel(static_cast<int>(CreditTongUI::CreditTongInfoPanel)));
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }

    testing_support::CreditLoopback loop{runtime(), data_dir()};
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::ResetInstance();
    CreditTongMgr* tong = CreditTongMgr::S();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
    std::string userId;
};

TEST_F(CreditTongInfoPanelTest, BeforeTheNeedIsKnownTheCounterReadsMinusOneAndATransformAsksForTheSettings) {
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "0/-1");
    EXPECT_FLOAT_EQ(panel->m_ImgFillContri->fill_amount(), 0);
    EXPECT_EQ(TextOf(panel->m_TmpSon), "一级好友(0)");
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::GET_TONG_INFO), 1);

    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"服务器校验失败，请检查网络后重试"});
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::GET_TONG_SETTINGS), 1);
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::TONG_STAR_TRANSFORM), 0);
}

TEST_F(CreditTongInfoPanelTest, ATransformPaysItsStepOnceAndWaitsForTheCashToBeWithdrawn) {
    FetchTongParams();
    tong->Init();
    MakeStars(10);
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "100/100");
    EXPECT_EQ(TextOf(panel->m_TxtStepMoney), "0.3元");

    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(toasts->shown, std::vector<std::string>{"兑换成功，获得现金<color=#FF0000>0.3</color>元"});
    EXPECT_DOUBLE_EQ(Account().cash, 0.3);
    EXPECT_EQ(tong->GetTongTransformCount(), 1);
    EXPECT_EQ(TextOf(panel->m_TxtCash), "当前余额：0.30元");

    Click(panel->m_BtnTransformStar);  // the stars are gone too, but the cash left comes first
    panel->m_CurContri = 1000;
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::TONG_STAR_TRANSFORM), 1);
    EXPECT_EQ(toasts->shown.back(), "还有邀请奖励余额没有提现哦，请先去提现");

    // A refused transform says so.
    Account().cash = 0;
    loop.faults().Set(CreditHttpApiPath::TONG_STAR_TRANSFORM, servers::Fault::Code(-1, 1));
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown.back(), "兑换失败");
}

TEST_F(CreditTongInfoPanelTest, AWithdrawalNeedsTheWholeStepsCash) {
    FetchTongParams();
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const struct {
        double cash;
        int count;
        const char* toast;
    } cases[] = {{0, 1, "当前现金还不够提现"}, {0.29, 1, "当前现金还不够提现"}};
    for (const auto& c : cases) {
        Account().cash = c.cash;
        tong->m_TransfromCount = c.count;
        toasts->shown.clear();
        Click(panel->m_BtnWithdraw);
        EXPECT_EQ(toasts->shown, std::vector<std::string>{c.toast}) << c.cash;
    }
    // Cash 0.30 against the 0.3 step, without WeChat: the binding comes first.
    Account().cash = 0.30;
    Account().wechatId.clear();
    toasts->shown.clear();
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"请先绑定微信"});

    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 0.3f), "tong_draw_03");
    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 3.0f), "tong_draw_30");
    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 5.0f), "tong_draw_50");
}

}  // namespace
