// The credit layer's small panels, from their shipped templates, against
// the loopback credit server: the login panel's answers and age icon, the
// privacy consent, the account deletion with its toggle, and the
// connecting overlay that always closes.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "engine/render/image/Texture.h"
#include "framework/core/app/Settings.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/ports/CreditGameDataPort.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/ports/CreditLoginPorts.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/services/exit/AppExit.h"
#include "framework/services/ports/AndroidShare.h"
#include "framework/services/ports/PolicySdk.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIDataTable.h"
#include "servers/credit/CreditServer.h"
#include "tests/framework/ui/dialogs/DialogTestSupport.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditUI;

// Both ends get this one key: the server through its options, the client through settings.json and
// the endpoint port.
constexpr const char* kKey = "Q8wErT5yUi0pAs3D";

// One object fills eight ports and writes most of what it hears into a single list, with a prefix
// for each kind. A test can therefore compare the complete list and notice a message on any of
// these channels.
struct Recorder final : Morvik::IAnalyticsHub,
                        Morvik::IToastService,
                        Morvik::IProcessControl,
                        Morvik::ICreditGameData,
                        Morvik::ICreditCommonPop,
                        Morvik::ICreditLoginListener,
                        Morvik::ICreditLoginChooser,
                        Morvik::ICreditPlayer {
    std::vector<std::string> lines;
    // Kept as optionals so that a guest login, which has no code, can be told from a login with
    // one.
    std::vector<std::optional<std::string>> logins;
    // Serves as the day's withdrawal count that the credit layer asks for and adds to. A test sets
    // it to 10, the limit reported below, to have the next withdrawal refused.
    int withdrawals = 0;
    // The label becomes part of the line, as in event:CreditPrivacy:true. The overload with
    // parameters records the id alone.
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue& label) override {
        lines.push_back("event:" + id + ":" + Morvik::AnalyticsValueText(label));
    }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams&) override { lines.push_back("event:" + id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
    void ShowToast(const std::string& text) override { lines.push_back("toast:" + text); }
    // Quitting and ending the process are written down and not carried out, so the deletion test
    // can go on to check them.
    void RequestEngineQuit() override { lines.push_back("engine-quit"); }
    void EndProcess(int code) override { lines.push_back("end-process:" + std::to_string(code)); }
    void ResetAsNew() override { lines.push_back("game-reset"); }
    void Open(const std::string& text) override { lines.push_back("pop:" + text); }
    void OnLoginCallBack(const std::optional<std::string>& code) override { logins.push_back(code); }
    Morvik::CreditLoginChoice Choice() const override { return Morvik::CreditLoginChoice::Wait; }
    int WithdrawCount() override { return withdrawals; }
    void AddWithdrawCount() override { ++withdrawals; }
    int WithdrawLimit() override { return 10; }
    std::string ProductName() override { return "晴禾小筑"; }
    void SetPanelPopShowing(bool) override {}
    // Compares whole lines, so the bare prefix event:CreditLogout: doesn't match the same event
    // with a label behind it.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
};

// Stands in for the policy service with consent already given. The icon is null until a test sets
// it, which lets the login panel be seen both without a picture and with one.
class IconPolicy final : public Morvik::IPolicySdk {
public:
    bool HasAgreedPolicy() override { return true; }
    void SetAgreeListener(std::shared_ptr<Morvik::IPrivacyAgreeListener>) override {}
    void ShowPrivacyPolicyDialog() override {}
    void Init(const Morvik::PolicySdkStartRecord&) override {}
    void RealName(std::shared_ptr<Morvik::IRealNameCallback>) override {}
    std::shared_ptr<engine::Texture> AgeTipIcon() override { return icon; }
    void ShowAgeTips(std::shared_ptr<Morvik::IPolicyPageCallback>) override {}
    std::shared_ptr<engine::Texture> icon;
};

// Adds the credit templates and a real loopback server to the dialog fixture. Settings, ports and
// panels are set up in the constructor, but no user is logged in; a test that needs one calls
// Guest.
class CreditPanelsTest : public dialog_test::DialogTest {
protected:
    CreditPanelsTest() {
        // The dialog fixture works on its own package folder, so the shipped templates and the
        // HTTP configuration are copied there before a panel or the configuration is loaded.
        for (const char* folder : {"CreditLoginPanel", "CreditPanels_Common"})
            std::filesystem::copy(
                std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels" / folder,
                m_Package / "Resources/UI/Panels" / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(m_Package / "Resources/Config");
        std::filesystem::copy_file(
            std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/Config/CreditHttpConfig.json",
            m_Package / "Resources/Config/CreditHttpConfig.json", std::filesystem::copy_options::overwrite_existing);
        // Reset after the copying, so that the file manager starts anew with the files in place.
        Morvik::FileMgr::ResetInstance();
        Morvik::RegisterSmallPanels();  // the mask the panels open behind them
        // The mask's entry is added only when the registration hasn't supplied one, which avoids a
        // second entry for the same panel.
        if (!Morvik::UIDataTable::Get(Morvik::EngineUI::MaskPanel))
            Morvik::UIDataTable::AddPanelData(Morvik::EngineUI::MaskPanel, std::nullopt, "Framework/MaskPanel", true,
                                              0);
        servers::CreditServerOptions options;
        options.database = data_dir() / "credit.db";
        options.signKey = kKey;
        options.threads = 2;
        std::string error;
        m_Server = servers::CreditServer::Start(options, error);
        // The server gets the fixture's time, so both sides start from the same moment.
        m_Server->clock().set_now_ms(clock().utc_now_ms());
        const auto settings = data_dir() / "settings.json";
        // Written after the server has started, because its address is known only then. The
        // unnamed stream closes at the end of the statement, so the file is complete when Settings
        // is pointed at it.
        std::ofstream(settings) << R"({"credit_base_url":")" << m_Server->url() << R"(","credit_sign_key":")" << kKey
                                << R"("})";
        Morvik::Settings::SetFile(settings);
        // Drops the configuration held so far, so that the next use is built with the new
        // settings.
        Morvik::CreditHttpConfig::Reset();
        Morvik::AnalyticsHub::Install(m_Recorder);
        Morvik::ToastService::Install(m_Recorder);
        Morvik::AppExit::Install(m_Recorder);
        Morvik::CreditGameDataSlot::Install(m_Recorder);
        Morvik::CreditCommonPopSlot::Install(m_Recorder);
        Morvik::CreditLoginListenerSlot::Install(m_Recorder);
        Morvik::CreditLoginChooserSlot::Install(m_Recorder);
        Morvik::CreditPlayerSlot::Install(m_Recorder);
        Morvik::PolicySdkSlot::Install(m_Policy);
        Morvik::RegisterCreditPanelComponents();
        // The local record and the server manager are renewed once the settings and ports are in
        // place, and panels are registered last.
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::CreditServerMgr::ResetInstance()->Init();
        Morvik::CreditMgr::S()->RegisterPanels();
    }
    // Requests are given time to finish before the server stops. Settings and configuration are
    // then reset, because they are static and would otherwise carry this server's address into the
    // next test.
    ~CreditPanelsTest() override {
        Settle();
        m_Server->Stop();
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
        Morvik::AnalyticsHub::Uninstall(m_Recorder.get());
        Morvik::ToastService::Uninstall(m_Recorder.get());
        Morvik::AppExit::Uninstall(m_Recorder.get());
        Morvik::CreditGameDataSlot::Uninstall(m_Recorder.get());
        Morvik::CreditCommonPopSlot::Uninstall(m_Recorder.get());
        Morvik::CreditLoginListenerSlot::Uninstall(m_Recorder.get());
        Morvik::CreditLoginChooserSlot::Uninstall(m_Recorder.get());
        Morvik::CreditPlayerSlot::Uninstall(m_Recorder.get());
        Morvik::PolicySdkSlot::Uninstall(m_Policy.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }

    // Runs frames until no web request is pending. False means that the wait ran out first.
    bool Settle() {
        return pump_until([] { return engine::WebClient::get().pending() == 0; });
    }
    // Opens the panel and gives it two steps to appear. The result is null when the panel isn't
    // there, either not loaded or already closed again, or is of another type.
    template <typename T>
    T* Open(CreditUI id) {
        mgr().OpenTopPanel(id);
        step(2);
        return dynamic_cast<T*>(mgr().FindPanel(id));
    }
    bool IsOpen(CreditUI id) { return mgr().FindPanel(id) != nullptr; }
    // Logs in without a code and returns the id that the server gave. Tests turn it into a number
    // for the server's store, so they need the login to have worked.
    std::string Guest() {
        Morvik::CreditServerMgr::S()->InitUserInfo(std::nullopt);
        EXPECT_TRUE(Settle());
        return Morvik::CreditLocalInfoMgr::S()->localData().userId;
    }
    bool MaskOpen() { return mgr().FindPanel(Morvik::EngineUI::MaskPanel) != nullptr; }

    std::unique_ptr<servers::CreditServer> m_Server;
    std::shared_ptr<Recorder> m_Recorder = std::make_shared<Recorder>();
    std::shared_ptr<IconPolicy> m_Policy = std::make_shared<IconPolicy>();
};

TEST_F(CreditPanelsTest, TheLoginPanelAnswersGuestOrTheWechatCodeAndShowsTheAgeIconInItsAspect) {
    auto* panel = Open<Morvik::CreditLoginPanel>(CreditUI::CreditLoginPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->btnIcon(), nullptr);
    EXPECT_FALSE(panel->btnIcon()->game_object()->active_self()) << "no picture yet";
    const std::vector<std::uint8_t> pixels(495 * 385 * 4, 255);
    // The picture arrives while the panel is already open. The 1.1 seconds show that the panel
    // looks for it again after opening and doesn't settle for the first missing answer.
    m_Policy->icon = engine::Texture::from_rgba("age", 495, 385, pixels);
    advance(1.1);
    ASSERT_TRUE(panel->btnIcon()->game_object()->active_self());
    const engine::Vec2 size = panel->btnIcon()->game_object()->transform().size_delta();
    // The width stays and the height follows the picture: a width of 99 gives 99 * 385 / 495 = 77.
    EXPECT_NEAR(size.y, size.x * 385 / 495, 0.01);

    // Both ways are tried on the same open panel. The guest button answers with no value, the
    // login event with its code, and the listener gets them in that order.
    panel->OnClickTourist();
    Morvik::EventSystem::S()->Send(CreditEventID::OnCreditUserWechatLogined, std::string("code-7"));
    EXPECT_EQ(m_Recorder->logins, (std::vector<std::optional<std::string>>{std::nullopt, std::string("code-7")}));
    EXPECT_TRUE(IsOpen(CreditUI::CreditLoginPanel)) << "it closes when the game starts";
}

TEST_F(CreditPanelsTest, PrivacyDisagreeToastsAndStaysAgreeCloses) {
    auto* panel = Open<Morvik::CreditPrivacyPanel>(CreditUI::CreditPrivacyPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MaskOpen());
    // Refusing is recorded and answered with a toast, but the panel has to stay, since consent is
    // still missing. Agreeing is the way out.
    panel->OnClickDisAgree();
    step(2);
    EXPECT_TRUE(IsOpen(CreditUI::CreditPrivacyPanel));
    EXPECT_EQ(m_Recorder->Count("toast:请您同意授权，否则无法使用本APP"), 1);
    EXPECT_EQ(m_Recorder->Count("event:CreditPrivacy:false"), 1);
    panel->OnClickAgree();
    step(2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditPrivacyPanel));
    EXPECT_EQ(m_Recorder->Count("event:CreditPrivacy:true"), 1);
}

// The agreement links: the package's own pages while the game plays against
// its embedded server, the web address otherwise.
TEST_F(CreditPanelsTest, AgreementLinksOpenThePackagesPagesForTheEmbeddedServer) {
    // Plays two ports at once: it collects the links that would be opened, and it names the
    // embedded server's address, which the test can change through base.
    struct Opened final : Morvik::IAndroidShare, Morvik::ICreditServerEndpoint {
        std::vector<std::string> urls;
        std::string base;
        void StartShareChooser(const std::string&, const std::string&, const std::string&) override {}
        void shareText(const std::string&, const std::string&, const std::string&) override {}
        void sharePicture(const std::string&, const std::string&) override {}
        void openMarket(const std::string&) override {}
        void OpenURL(const std::string& url) override { urls.push_back(url); }
        std::string BaseUrl() const override { return base; }
        std::string SignKey() const override { return kKey; }
    };
    std::filesystem::copy(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "credit_pages", m_Package / "credit_pages",
                          std::filesystem::copy_options::recursive);
    auto opened = std::make_shared<Opened>();
    // The same address as in the settings, which is how the panels can tell that the game plays
    // against its embedded server.
    opened->base = m_Server->url();
    Morvik::AndroidShareSlot::Install(opened);
    Morvik::CreditServerEndpointSlot::Install(opened);
    auto* privacy = Open<Morvik::CreditPrivacyPanel>(CreditUI::CreditPrivacyPanel);
    ASSERT_NE(privacy, nullptr);
    privacy->OnClickCoop();
    auto* logout = Open<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel);
    ASSERT_NE(logout, nullptr);
    logout->OnClickLink();
    // The expected links are absolute file addresses inside the package, so the pages copied above
    // are the ones opened.
    const std::string pages = "file://" + std::filesystem::absolute(m_Package / "credit_pages").string();
    EXPECT_EQ(opened->urls, (std::vector<std::string>{pages + "/cooperation.html", pages + "/account_deletion.html"}));

    opened->urls.clear();
    // The endpoint and the configured address now differ, so the same button has to open the web
    // address from the configuration.
    opened->base = "http://127.0.0.1:1";  // another credit server
    privacy->OnClickCoop();
    ASSERT_EQ(opened->urls.size(), 1u);
    EXPECT_EQ(opened->urls[0], Morvik::CreditHttpConfig::S()->cooperAgreement());
    // This object belongs to the test and not to the fixture, whose destructor doesn't uninstall
    // these two ports.
    Morvik::AndroidShareSlot::Uninstall(opened.get());
    Morvik::CreditServerEndpointSlot::Uninstall(opened.get());
}

TEST_F(CreditPanelsTest, DeletionNeedsTheToggleThenDeletesWipesAndQuits) {
    // The login comes first because the deletion needs an account, and its id is used later to
    // find the user in the server's store.
    const std::string id = Guest();
    ASSERT_FALSE(id.empty());
    auto* panel = Open<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->txtContent(), nullptr);
    // The text carries a placeholder for the product's name. The name must be there and no {0} may
    // be left.
    EXPECT_NE(panel->txtContent()->text().find("晴禾小筑"), std::string::npos);
    EXPECT_EQ(panel->txtContent()->text().find("{0}"), std::string::npos);

    panel->OnClickAgree();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Recorder->Count("toast:请您确认阅读协议,或者点击取消退出"), 1);
    EXPECT_TRUE(IsOpen(CreditUI::CreditLogoutPanel));
    // The request count shows that the tap without the toggle was stopped on the client. The toast
    // alone wouldn't prove that nothing was sent.
    EXPECT_EQ(m_Server->requests().Count("/app_login/api/v1/cancel"), 0);

    panel->toggle()->set_is_on(true);
    advance(0.4);  // in
    panel->OnClickAgree();
    step();
    EXPECT_TRUE(IsOpen(CreditUI::CreditLogoutPanel)) << "its hide animation plays first";
    // Still open, but playing its hide animation. The answer and the closing are waited for
    // separately: Settle for the server, the 0.3 seconds for the animation.
    EXPECT_TRUE(panel->selfElement()->animating());
    ASSERT_TRUE(Settle());
    advance(0.3);
    EXPECT_FALSE(IsOpen(CreditUI::CreditLogoutPanel));
    // The account stays in the store and is switched off, so the test reads its enabled flag and
    // doesn't expect the user to be missing.
    EXPECT_FALSE(m_Server->store().Begin()->UserById(std::stoll(id))->enabled);
    EXPECT_EQ(m_Recorder->Count("event:CreditLogout:" + id), 1);
    EXPECT_EQ(m_Recorder->Count("game-reset"), 1);
    EXPECT_EQ(m_Recorder->Count("engine-quit"), 1);
    EXPECT_EQ(m_Recorder->Count("end-process:0"), 1);
}

// Cancelling leaves with the hide animation too; taps while it plays are
// not answered again, and the next opening shows the panel afresh.
TEST_F(CreditPanelsTest, CancellingTheDeletionLeavesWithTheHideAnimation) {
    auto* panel = Open<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->selfElement(), nullptr);
    advance(0.4);
    EXPECT_TRUE(panel->selfElement()->visible());
    panel->OnClickDisAgree();
    // The second cancel and the agree with the toggle on arrive while the panel is leaving. Just
    // the first tap may count, so one cancel event is expected and no request.
    panel->OnClickDisAgree();
    panel->toggle()->set_is_on(true);
    panel->OnClickAgree();
    advance(0.1);
    EXPECT_TRUE(IsOpen(CreditUI::CreditLogoutPanel));
    // After 0.1 seconds the element is marked as hidden while its panel is still open, and 0.2
    // seconds later the panel is gone. Code that asks whether the panel is open gets yes until the
    // animation has ended.
    EXPECT_FALSE(panel->selfElement()->visible());
    advance(0.2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditLogoutPanel));
    EXPECT_EQ(m_Recorder->Count("event:CreditLogout:cancel"), 1);
    EXPECT_EQ(m_Recorder->Count("event:CreditLogout:"), 0) << "the agree tap came while it left";
    EXPECT_EQ(m_Server->requests().Count("/app_login/api/v1/cancel"), 0);

    // Looked up again and not reused, because the earlier panel has closed. The new opening must
    // be visible and must not carry over the closing mark that blocked the taps.
    panel = Open<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel);
    ASSERT_NE(panel, nullptr);
    advance(0.4);
    EXPECT_TRUE(panel->selfElement()->visible());
    EXPECT_FALSE(panel->closing());
}

TEST_F(CreditPanelsTest, TheConnectingOverlayAlwaysClosesAndALimitRefusalClosesItSilently) {
    ASSERT_NE(Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel), nullptr);
    // The time-out lies near 10 seconds: at 9.8 the overlay is still open, and at 10.2 it has
    // closed with its toast.
    advance(9.8);
    EXPECT_TRUE(IsOpen(CreditUI::CreditServerConnectPanel));
    advance(0.4);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    EXPECT_EQ(m_Recorder->Count("toast:网络超时！"), 1);

    // A refusal's message, once, and no time-out after it.
    Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel);
    Morvik::EventSystem::S()->Send(CreditEventID::OnCreditWithdrawError, std::string("余额不足"));
    step(2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    // Waits beyond the time-out on purpose. The count stays at the 1 from the first part, so
    // closing early also ended the timer.
    advance(11);
    EXPECT_EQ(m_Recorder->Count("toast:余额不足"), 1);
    EXPECT_EQ(m_Recorder->Count("toast:网络超时！"), 1);

    // At the daily limit: the limit pop-up is the only message.
    Guest();
    // Puts the count at the reported limit of 10, so the withdrawal below is refused before it is
    // sent.
    m_Recorder->withdrawals = 10;
    auto* spinner = Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel);
    ASSERT_NE(spinner, nullptr);
    // The rotation is compared with its value at this point, so the angle that the overlay had
    // reached while opening doesn't matter.
    const float before = spinner->imgLoading()->game_object()->transform().local_rotation();
    advance(0.45);
    EXPECT_NEAR(spinner->imgLoading()->game_object()->transform().local_rotation() - before, 20, 0.01);
    Morvik::CreditServerMgr::S()->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_1", 0.3);
    step(2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    advance(11);
    EXPECT_EQ(m_Recorder->Count("toast:网络超时！"), 1);
    // The limit's text comes through the pop port. The overlay closes without a toast of its own,
    // so the player isn't told twice.
    EXPECT_EQ(m_Recorder->Count(std::string("pop:") + Morvik::CreditServerMgr::LIMIT_TEXT), 1);
}

TEST_F(CreditPanelsTest, AnOverlayThatOpensOnlyAfterTheWithdrawalsAnswerTellsItAndCloses) {
    using servers::Fault;
    using Path = Morvik::CreditHttpApiPath;
    Guest();
    struct Case {
        const char* what;
        std::optional<Fault> fault;  // none: the limit refuses it before anything is sent
        const char* toast;           // the overlay's, or null for none
    };
    // The four ways in which a withdrawal can end. Three are made by the server, and the fourth
    // has no fault because no request is sent.
    const Case cases[] = {
        {"paid", Fault::Body(R"({"code":0,"msg":"","data":{"coin_delta":-30,"current_coin":70}})", 1), nullptr},
        {"refused", Fault::Body(R"({"code":5,"msg":"余额不足","data":null})", 1), "toast:余额不足"},
        {"not answered", Fault::Status(502), "toast:网络超时！"},
        {"at the limit", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        m_Recorder->lines.clear();
        // The 502 is set without a count, unlike the two bodies, so the faults are cleared before
        // each case and can't reach into the next.
        m_Server->faults().ClearAll();
        if (c.fault) m_Server->faults().Set(Path::REQUEST_WX_WITHDRAW, *c.fault);
        // With a fault the count starts at 0, so the request does go out. Without one it starts at
        // 10, so the limit refuses it.
        m_Recorder->withdrawals = c.fault ? 0 : 10;
        Morvik::CreditServerMgr::S()->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_1", 0.3);
        ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 30, 1.0)) << c.what;
        m_Recorder->lines.clear();  // the withdrawal's own words, a success's toast or the limit's pop-up

        // Its template came after the answer.
        Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel);
        step(2);
        EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel)) << c.what;
        advance(11);
        // Comparing the complete list also catches a second message, such as a time-out toast
        // after the refusal, or a toast in a case that should have none.
        EXPECT_EQ(m_Recorder->lines, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{})
            << c.what;
    }
    // Nothing waits and nothing came: an overlay opened now waits for its time-out.
    ASSERT_NE(Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel), nullptr);
    // A kept answer has to be used up by one overlay. If the last case had left one behind, this
    // overlay would close at once and not be open after 9.8 seconds.
    advance(9.8);
    EXPECT_TRUE(IsOpen(CreditUI::CreditServerConnectPanel));
}

// The overlay's time-out ends the overlay, not the request: a second tap while
// the first waits is refused, and the first is paid once when its answer comes.
TEST_F(CreditPanelsTest, APaidWithdrawalClosesTheOverlayAndOneWaitingPastItsTimeOutKeepsTheNextBack) {
    const std::string id = Guest();
    {
        // Gives the user 100 coins directly in the store. The user is read, changed and written
        // back, and the block ends the unit of work before the game sends its requests.
        auto work = m_Server->store().Begin();
        auto user = work->UserById(std::stoll(id));
        user->coin = 100;
        work->UpdateUser(*user);
        work->Commit();
    }
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::S();
    ASSERT_NE(Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel), nullptr);
    // A withdrawal of 0.3 costs 30 coins, so this one takes the account from 100 to 70.
    credit->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_" + id, 0.3);
    ASSERT_TRUE(Settle());
    step(2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    advance(11);
    EXPECT_EQ(m_Recorder->Count("toast:提现已经提审，请耐心等待提现结果"), 1);
    EXPECT_EQ(m_Recorder->Count("toast:网络超时！"), 0);

    const std::string path = Morvik::CreditHttpApiPath::REQUEST_WX_WITHDRAW;
    // Holds one request on the server without an answer until it is released. This makes the
    // request outlast the overlay without a real delay.
    m_Server->faults().Set(path, servers::Fault::Of(servers::FaultKind::Hold, 1));
    Open<Morvik::CreditServerConnectPanel>(CreditUI::CreditServerConnectPanel);
    credit->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_" + id, 0.3);
    // Settle can't be used here, since the held request would stay pending. The test waits until
    // the server has the request, so that the next tap meets one on its way.
    ASSERT_TRUE(pump_until([&] { return m_Server->faults().Held(path) == 1; }));
    advance(10.2);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    EXPECT_EQ(m_Recorder->Count("toast:网络超时！"), 1);
    ASSERT_TRUE(credit->withdrawPending());
    // withdrawPending refuses this tap although the overlay has gone. It shows as a log line and
    // not as a request, which keeps the player from paying twice.
    credit->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", "提现_" + id, 0.3);
    EXPECT_EQ(m_log.count("refused: another one waits for its answer"), 1);
    ASSERT_TRUE(m_Server->faults().Release(path));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(credit->withdrawPending());
    // Two requests in total: the paid one and the held one. The refused tap adds none.
    EXPECT_EQ(m_Server->requests().Count(path), 2);
    // Two payments of 30 leave 40 of the 100 coins. The client's own copy must show the same
    // number, so the late answer was still applied.
    EXPECT_EQ(m_Server->store().Begin()->UserById(std::stoll(id))->coin, 40);
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin, 40);
    EXPECT_EQ(m_Recorder->withdrawals, 2);
}

}  // namespace
