// The real-name panels driven by taps: the choice, the entry of name and
// number, the message box, the notice, the guest-time-over and minor
// warning panels, their once-per-install events, and a screenshot.
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "tests/framework/services/realname/RealNameTestSupport.h"

namespace realname_test {
namespace {

using Morvik::RealNameMgr;

constexpr const char* kAdultId = "11010519491231002X";  // born 1949
// Seventeen on the fixture's date of 10 March 2026, so the class is 16 to 18.
constexpr const char* kMinorId = "110105200901150030";  // born January 2009

class RealNamePanelsTest : public RealNameTest {
protected:
    // An unverified first start: the choice panel.
    void StartUnverified() {
        // With no age class and no seen day in Preferences, this start counts as the first of the
        // day for an unverified player.
        RealNameMgr::S()->InitLocal();
        step(2);
        ASSERT_TRUE(IsOpen(EngineUI::RealNameSkipPanel));
    }
    // Goes through the choice panel, which stays open underneath; the tests rely on finding it
    // there once the entry panel is closed.
    void OpenCommit() {
        StartUnverified();
        Tap(Widget(EngineUI::RealNameSkipPanel, "Window/ConfirmBtn"));
        ASSERT_TRUE(IsOpen(EngineUI::RealNameCommitPanel));
    }
    // Enters both values as given, empty ones included, and taps the agree button. What follows is
    // left for the caller to check, since refusal and success both go through here.
    void Commit(const std::string& name, const std::string& number) {
        Type(Widget<engine::InputField>(EngineUI::RealNameCommitPanel, "Window/NameField"), name);
        Type(Widget<engine::InputField>(EngineUI::RealNameCommitPanel, "Window/CardField"), number);
        Tap(Widget(EngineUI::RealNameCommitPanel, "Window/AgreeBtn"));
    }
    std::string TextOf(EngineUI id, const std::string& path) {
        engine::Text* text = Widget<engine::Text>(id, path);
        return text ? text->text() : "<none>";
    }
};

TEST_F(RealNamePanelsTest, SkippingStartsGuestModeWithItsNotice) {
    StartUnverified();
    // Counted here and again at the end of the test, where the second opening must leave it at 1.
    EXPECT_EQ(m_Recorder->Count("event:RealName_panelShow:Confirm2ndPanel"), 1);
    Tap(Widget(EngineUI::RealNameSkipPanel, "Window/SkipBtn"));
    EXPECT_FALSE(IsOpen(EngineUI::RealNameSkipPanel));
    ASSERT_TRUE(IsOpen(EngineUI::RealNameTipPopPanel));
    EXPECT_EQ(TextOf(EngineUI::RealNameTipPopPanel, "Window/Title"), "您当前是游客模式");
    EXPECT_EQ(TextOf(EngineUI::RealNameTipPopPanel, "Window/Content"), "仅可体验1.0小时，超时后无法游戏");
    EXPECT_NE(RealNameMgr::S()->limitTimer(), -1);  // the guest clock runs
    // Stops just short of the two seconds after which the notice closes by itself; the next 0.2 s
    // carry it past, to 2.1 s.
    advance(1.9);
    EXPECT_TRUE(IsOpen(EngineUI::RealNameTipPopPanel));
    advance(0.2);  // 2 s of game time, no input
    EXPECT_FALSE(IsOpen(EngineUI::RealNameTipPopPanel));

    // The next opening of the choice panel reports nothing more.
    mgr().OpenTopPanel(EngineUI::RealNameSkipPanel);
    step(2);
    EXPECT_EQ(m_Recorder->Count("event:RealName_panelShow:Confirm2ndPanel"), 1);
}

TEST_F(RealNamePanelsTest, TheCommitPanelRefusesMissingAndInvalidEntries) {
    OpenCommit();
    EXPECT_TRUE(IsOpen(EngineUI::MaskPanel));  // dims what lies below
    EXPECT_NE(TextOf(EngineUI::RealNameCommitPanel, "Window/Content").find("晴禾小筑"), std::string::npos);

    // Each field is left empty in turn. Both refusals show the same toast, so the count goes from
    // 1 to 2, and the entry panel stays open for another try.
    Commit("李小花", "");
    EXPECT_EQ(m_Recorder->Count("toast:请填写身份信息"), 1);
    EXPECT_TRUE(IsOpen(EngineUI::RealNameCommitPanel));
    Commit("", kAdultId);
    EXPECT_EQ(m_Recorder->Count("toast:请填写身份信息"), 2);

    // Differs from kAdultId only in its last character, so region and birth date are fine and the
    // check character alone causes the refusal.
    Commit("李小花", "110105194912310021");  // a wrong check character
    ASSERT_TRUE(IsOpen(EngineUI::RealNamePopPanel));
    EXPECT_EQ(TextOf(EngineUI::RealNamePopPanel, "Window/Title"), "实名认证失败");
    EXPECT_EQ(TextOf(EngineUI::RealNamePopPanel, "Window/Content"), "身份信息格式不正确,请检查重试");
    // This message offers no agree button, only the way back to the entry panel.
    EXPECT_EQ(Widget(EngineUI::RealNamePopPanel, "Window/AgreeBtn")->game_object()->active_self(), false);
    Tap(Widget(EngineUI::RealNamePopPanel, "Window/BackBtn"));
    EXPECT_FALSE(IsOpen(EngineUI::RealNamePopPanel));
    EXPECT_TRUE(IsOpen(EngineUI::RealNameCommitPanel));
    // A refused number must leave no age class behind, or the next start would treat the player as
    // verified.
    EXPECT_FALSE(engine::Preferences::has_key(Morvik::RealNameHelper::REALNAME_STATE_KEY));

    Tap(Widget(EngineUI::RealNameCommitPanel, "Window/CloseBtn"));
    EXPECT_FALSE(IsOpen(EngineUI::RealNameCommitPanel));
    // The mask goes with the entry panel that brought it.
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));
    EXPECT_TRUE(IsOpen(EngineUI::RealNameSkipPanel));  // the choice stays
}

TEST_F(RealNamePanelsTest, AValidNumberClosesTheChoiceAndStoresOnlyTheAgeClass) {
    struct Case {
        const char* number;
        int stored;
        const char* message;
    };
    // The order matters: the minor comes last, so the clock checked after the loop is the one that
    // this verification started.
    const Case cases[] = {
        {kAdultId, 0, "您是成年人，将不受到防沉迷限制"},
        {kMinorId, 3, "您的年龄在（16-18岁），属于未成年人，将受到防沉迷限制"},
    };
    for (const Case& c : cases) {
        // Each pass needs a fresh installation. Without this the adult class stored by the first
        // pass would still be there and the choice panel would not open for the second.
        engine::Preferences::delete_all();
        RealNameMgr::S()->Reset();
        mgr().DestroyAllPanel();
        step();
        OpenCommit();
        int valid = 0;
        // The handler holds a reference to the local counter, so it has to be removed before this
        // pass ends.
        Morvik::EventSystem::S()->Register(
            Morvik::EngineEventID::OnRealNameValid,
            Morvik::OnEvent(Morvik::CallableToken(this), [&](int, const Morvik::EventParams&) { ++valid; }));
        Commit("王大壮", c.number);
        // The lambda given here is a different one from that registered; the shared
        // CallableToken(this) ties the two together.
        Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnRealNameValid,
                                             Morvik::OnEvent(Morvik::CallableToken(this), [](int, const auto&) {}));
        // Exactly one event per verification, so listeners do not handle the same success twice.
        EXPECT_EQ(valid, 1) << c.number;
        EXPECT_FALSE(IsOpen(EngineUI::RealNameCommitPanel)) << c.number;
        EXPECT_FALSE(IsOpen(EngineUI::RealNameSkipPanel)) << c.number;
        // The adult class is stored as 0, so the default has to be something else: -9 shows that
        // nothing was stored, where a default of 0 would pass unnoticed.
        EXPECT_EQ(engine::Preferences::get_int(Morvik::RealNameHelper::REALNAME_STATE_KEY, -9), c.stored);
        EXPECT_EQ(TextOf(EngineUI::RealNameTipPopPanel, "Window/Title"), "实名认证成功") << c.number;
        EXPECT_EQ(TextOf(EngineUI::RealNameTipPopPanel, "Window/Content"), c.message) << c.number;
        // Neither the name nor the number is kept or logged.
        for (const auto& record : m_log.records()) {
            // Runs over the whole log captured so far, so a leak at an earlier step of the pass is
            // found too.
            EXPECT_EQ(record.text.find(c.number), std::string::npos) << record.text;
            EXPECT_EQ(record.text.find("王大壮"), std::string::npos) << record.text;
        }
    }
    // The recorder is kept over both passes, so each label must appear once in the joint list.
    EXPECT_EQ(m_Recorder->Count("event:RealName_SuccessAges:18plus"), 1);
    EXPECT_EQ(m_Recorder->Count("event:RealName_SuccessAges:16_18"), 1);
    EXPECT_NE(RealNameMgr::S()->limitTimer(), -1);  // the minor's clock runs
}

TEST_F(RealNamePanelsTest, GuestTimeOverLeadsOnlyToVerificationWithoutTheSwitch) {
    Switches(R"({"open_enter": true})");
    // Opens the panel directly instead of playing through 120 ticks.
    RealNameMgr::S()->PopGuestTimeOutWarning();
    step(2);
    ASSERT_TRUE(IsOpen(EngineUI::RealNameGuestFinishPanel));
    // open_guest_close is not among the switches given, so the panel cannot be closed and
    // verification is the only way on.
    EXPECT_FALSE(Widget(EngineUI::RealNameGuestFinishPanel, "Window/CloseBtn")->game_object()->active_self());
    Tap(Widget(EngineUI::RealNameGuestFinishPanel, "Window/ConfirmBtn"));
    EXPECT_TRUE(IsOpen(EngineUI::RealNameCommitPanel));
    EXPECT_EQ(m_Recorder->Count("event:RealName_from:ForcePanel_Guest"), 1);
    Commit("王大壮", kAdultId);
    EXPECT_FALSE(IsOpen(EngineUI::RealNameGuestFinishPanel));  // closed by the verification

    // The same panel with the switch on: its close button now appears, and the second tap on the
    // confirm button must not report again.
    Switches(R"({"open_enter": true, "open_guest_close": true})");
    RealNameMgr::S()->PopGuestTimeOutWarning();
    step(2);
    Tap(Widget(EngineUI::RealNameGuestFinishPanel, "Window/ConfirmBtn"));
    EXPECT_EQ(m_Recorder->Count("event:RealName_from:ForcePanel_Guest"), 1);  // once per installation
    // The entry panel lies on top, so it is closed first to uncover the close button below.
    Tap(Widget(EngineUI::RealNameCommitPanel, "Window/CloseBtn"));
    Tap(Widget(EngineUI::RealNameGuestFinishPanel, "Window/CloseBtn"));
    EXPECT_FALSE(IsOpen(EngineUI::RealNameGuestFinishPanel));
}

// Records what the quit handling reaches, as the game's record owners do.
class QuitProbe : public engine::Component {
public:
    // Points into the recorder's own list, so the quit handling and the process calls fall into
    // one sequence whose order can be compared. It is used without a null check and must be set as
    // soon as the component is added.
    std::vector<std::string>* lines = nullptr;
    void OnApplicationQuit() override { lines->push_back("quit-handling"); }
};

TEST_F(RealNamePanelsTest, TheQuitButtonSavesThenEndsAndReportsOnce) {
    engine::GameObject* probeObject = engine::GameObject::create("Probe");
    probeObject->add_component<QuitProbe>()->lines = &m_Recorder->lines;
    step();
    // The first press reports the forced exit and the second does not, yet both must run the full
    // exit sequence.
    for (int press = 0; press < 2; ++press) {
        RealNameMgr::S()->PopQuitWarning();
        step(2);
        ASSERT_TRUE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
        EXPECT_FALSE(Widget(EngineUI::RealNameChildWarningPopPanel, "Window/CloseBtn")->game_object()->active_self());
        // Drops what opening the panel recorded, so the list compared below holds only the effects
        // of the tap.
        m_Recorder->lines.clear();
        Tap(Widget(EngineUI::RealNameChildWarningPopPanel, "Window/QuitBtn"));
        std::vector<std::string> expected;
        if (press == 0) expected.push_back("event:RealName_ForceOffline");
        // The order is the point of the test: quit handling has to run before the engine is told
        // to quit and the process ends, or unsaved records would be lost. The recorder only notes
        // the last two calls, so the test itself lives on.
        for (const char* line : {"quit-handling", "engine-quit", "end-process:0"}) expected.push_back(line);
        EXPECT_EQ(m_Recorder->lines, expected) << press;
        // Nothing really quits here, so the panel is still open and has to be removed before the
        // second press.
        mgr().DestroyAllPanel();
        step();
    }
    Switches(R"({"open_child_close": true})");
    RealNameMgr::S()->PopQuitWarning();
    step(2);
    // Tap requires an active widget, so this also shows that the switch made the button visible.
    Tap(Widget(EngineUI::RealNameChildWarningPopPanel, "Window/CloseBtn"));
    EXPECT_FALSE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
}

TEST_F(RealNamePanelsTest, TheRulesPanelReportsItsFirstShowing) {
    StartUnverified();
    // Opens and closes the panel twice; the event must come from the first showing only.
    for (int i = 0; i < 2; ++i) {
        Tap(Widget(EngineUI::RealNameSkipPanel, "Window/ProtectBtn"));
        ASSERT_TRUE(IsOpen(EngineUI::RealNameChildProtectedPanel));
        Tap(Widget(EngineUI::RealNameChildProtectedPanel, "Window/CloseBtn"));
        EXPECT_FALSE(IsOpen(EngineUI::RealNameChildProtectedPanel));
    }
    EXPECT_EQ(m_Recorder->Count("event:RealName_panelShow:RulesPanel"), 1);
}

TEST_F(RealNamePanelsTest, ScreenshotOfTheChoiceTheEntryAndTheRules) {
    using Rgba = std::array<std::uint8_t, 4>;
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // The runtime takes ownership in the next line; this plain pointer stays usable as long as
    // that renderer remains set.
    engine::SdlRenderer* screen = renderer.get();
    runtime().set_renderer(std::move(renderer));
    struct Shot {
        const char* file;
        std::function<void()> open;
    };
    // The shots run in this order and build on each other: the second taps a button on the panel
    // that the first opened. The last two clear all panels before opening their own.
    const Shot shots[] = {
        {"realname_choice.png", [&] { StartUnverified(); }},
        {"realname_commit.png",
         [&] {
             Tap(Widget(EngineUI::RealNameSkipPanel, "Window/ConfirmBtn"));
             Type(Widget<engine::InputField>(EngineUI::RealNameCommitPanel, "Window/NameField"), "李小花");
         }},
        {"realname_rules.png",
         [&] {
             mgr().DestroyAllPanel();
             step();
             mgr().OpenTopPanel(EngineUI::RealNameChildProtectedPanel);
         }},
        {"realname_warning.png",
         [&] {
             mgr().DestroyAllPanel();
             step();
             RealNameMgr::S()->PopQuitWarning();
         }},
    };
    for (const Shot& shot : shots) {
        shot.open();
        step(3);
        // As bytes about 140, 199, 107, far from the cream looked for below, so a frame without a
        // window cannot pass.
        screen->begin_frame(engine::Color(0.55f, 0.78f, 0.42f, 1));  // a meadow behind the panels
        engine::draw_canvases(runtime(), *screen);
        screen->end_frame();
        const std::filesystem::path file = std::filesystem::current_path() / shot.file;
        EXPECT_TRUE(screen->save_png(file)) << file;
        ASSERT_TRUE(screen->last_frame());
        const engine::FrameImage frame = *screen->last_frame();
        // Serves only the failure message; the test itself looks at many points.
        const Rgba centre = frame.pixel(360, 640);
        // The cream window fills the middle of the screen, not an empty frame.
        bool cream = false;
        // Probes every tenth pixel of the middle area and stops at the first match, so text,
        // buttons or an icon at one point do no harm.
        for (int y = 300; y <= 1000 && !cream; y += 10)
            for (int x = 80; x <= 640 && !cream; x += 10) {
                const Rgba p = frame.pixel(x, y);
                // The upper bound on blue tells cream from plain white: 255, 255, 255 passes the
                // first three conditions and fails the last.
                cream = p[0] > 240 && p[1] > 230 && p[2] > 200 && p[2] < 235;
            }
        EXPECT_TRUE(cream) << shot.file << " centre " << int(centre[0]) << "," << int(centre[1]) << ","
                           << int(centre[2]);
    }
}

}  // namespace
}  // namespace realname_test
