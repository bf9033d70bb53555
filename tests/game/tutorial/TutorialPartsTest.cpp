// The tutorial's pieces one by one: the finders, the triggers, the world
// mask's hole and the typing of the words.
#include <tuple>

#include "framework/guide/UINodeFinder.h"
#include "framework/guide/panels/GuideHighlightMask.h"
#include "game/tutorial/GuideFinders.h"
#include "game/tutorial/GuideGameTriggers.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

namespace {

using namespace tutorial_test;
using Morvik::EventParams;

// SetParam has run by the time the object is returned, so a test that only wants the warning for
// bad parameters can drop the result.
template <typename T>
std::shared_ptr<T> Made(EventParams pv) {
    auto made = std::make_shared<T>();
    made->SetParam(pv);
    return made;
}

// Every parameter is passed as text, numbers too, in the form a guide table supplies them. The
// finders do their own parsing, which is why "two" can be tried as an index.
EventParams Texts(std::initializer_list<const char*> texts) {
    EventParams pv;
    for (const char* t : texts) pv.emplace_back(std::string(t));
    return pv;
}

// Shares two recorders among the tests: a list of what a trigger reported and a count of clicks in
// the mask's hole. Both grow until a test resets them.
class TutorialPartsTest : public TutorialTest {
public:
    // Public because the tests are derived classes that form &TutorialPartsTest::OnMaskClick, and
    // C++ does not let a derived class name a protected member that way.
    void OnMaskClick(int, const EventParams&) { ++maskClicks; }

protected:
    // Every report of a trigger, as (ready) in order.
    Morvik::TriggerListener Recorder() {
        // The listener holds this fixture's pointer, so a trigger given one is stopped before its
        // test ends.
        return [this](bool ready, Morvik::ITrigger*) { reports.push_back(ready); };
    }
    std::vector<bool> reports;
    int maskClicks = 0;
};

TEST_F(TutorialPartsTest, SceneObjectFinderPicksTheObjectOrOneOfItsChildren) {
    engine::GameObject* rack = engine::GameObject::create("Rack");
    std::vector<engine::GameObject*> kids;
    for (const char* name : {"A", "B", "C"}) kids.push_back(engine::GameObject::create(name, rack));
    // Each case is (parameters, expected object, warnings). A positive index counts children from
    // 0, so "2" is C, the third child. As 0 and -1 both mean the object itself, child A has to be
    // named by path, as "/Rack/B" does for B. An index past the end gives null without a warning.
    const std::vector<std::tuple<EventParams, engine::GameObject*, int>> cases{
        {Texts({"Rack"}), rack, 0},         {Texts({"Rack", "-1"}), rack, 0},
        {Texts({"Rack", "0"}), rack, 0},  // the object itself, not its first child
        {Texts({"Rack", "2"}), kids[2], 0}, {Texts({"Rack", "3"}), nullptr, 0},  // beyond the last child
        {Texts({"Rack", "two"}), rack, 1},                                       // unreadable: the default stays
        {Texts({"/Rack/B"}), kids[1], 0},   {Texts({"Missing", "1"}), nullptr, 0},
        {EventParams{}, nullptr, 1},
    };
    for (const auto& [pv, expected, warnings] : cases) {
        // The warning count is per case, so the log starts empty each time.
        m_log.clear();
        EXPECT_EQ(Made<SceneObjectFinder>(pv)->Find(), expected) << pv.size();
        EXPECT_EQ(m_log.count(engine::LogKind::Warning, "SceneObjectFinder"), warnings) << pv.size();
    }
}

TEST_F(TutorialPartsTest, CustomUINodeFinderFindsActiveUINodesByTheirFullPath) {
    engine::GameObject* hud = engine::GameObject::create_ui("Hud");
    engine::GameObject* badge = engine::GameObject::create_ui("Badge", hud);
    engine::GameObject::create("Sprite", hud);
    auto finder = Made<CustomUINodeFinder>(Texts({"Hud/Badge", "ignored"}));
    EXPECT_EQ(finder->FindNode(false), badge);
    EXPECT_EQ(finder->FindNode(true), badge) << "the flag changes nothing";
    EXPECT_EQ(Made<CustomUINodeFinder>(Texts({"Hud/Sprite"}))->FindNode(true), nullptr) << "not a UI node";
    // The same finder found the badge a moment ago, so this shows that it looks again on each call
    // and does not hold on to an earlier result.
    badge->set_active(false);
    EXPECT_EQ(finder->FindNode(true), nullptr);
    Made<CustomUINodeFinder>({});
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "UINodeFinder Init With Invalid Param."), 1);
}

TEST_F(TutorialPartsTest, SceneObjectTriggerReportsEveryFrameWhileStarted) {
    engine::GameObject* gate = engine::GameObject::create("Gate");
    gate->set_active(false);
    auto trigger =
        Made<SceneObjectTrigger>({std::shared_ptr<Morvik::IRuntimeParam>(Made<SceneObjectFinder>(Texts({"Gate"})))});
    trigger->Start(Recorder());
    step(2);
    gate->set_active(true);
    step(2);
    // Four frames give four reports, so Start itself reports nothing, and the inactive object is
    // reported as not ready rather than passed over.
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true, true}));
    trigger->Stop();
    step(2);
    EXPECT_EQ(reports.size(), 4u) << "stopped: no reports";
    // A finder of another kind leaves it without one: never ready.
    auto wrong =
        Made<SceneObjectTrigger>({std::shared_ptr<Morvik::IRuntimeParam>(Made<CustomUINodeFinder>(Texts({"Gate"})))});
    // Gate is active at this point, and the finder is handed over through the same base pointer as
    // before, so what differs is the kind of finder.
    EXPECT_FALSE(wrong->isReady());
}

TEST_F(TutorialPartsTest, PlayGameTriggerAsksAtStartAndOnGameStart) {
    // The finder below needs an open panel with a Bar node; without it the first report would be
    // false.
    Morvik::UIMgr::S()->OpenTopPanel(UIID::CropsPanel);
    step(2);
    auto finder = std::shared_ptr<Morvik::IRuntimeParam>(Made<Morvik::UINodeFinder>(Texts({"CropsPanel", "Bar"})));
    auto trigger = Made<PlayGameTrigger>({finder});
    trigger->Start(Recorder());
    EXPECT_EQ(reports, (std::vector<bool>{true})) << "asked at once";
    step(3);
    EXPECT_EQ(reports.size(), 1u) << "not every frame";
    // The panel has not changed, so the second report comes from the event alone. After Stop the
    // same event must add nothing.
    Morvik::EventSystem::S()->Send(EventID::OnGameStart);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    trigger->Stop();
    Morvik::EventSystem::S()->Send(EventID::OnGameStart);
    EXPECT_EQ(reports.size(), 2u);
    // The game's own UI finder is not the framework's: refused.
    auto custom = std::shared_ptr<Morvik::IRuntimeParam>(Made<CustomUINodeFinder>(Texts({"CropsPanel"})));
    // CropsPanel is still open here, so the refusal is not for want of a panel.
    EXPECT_FALSE(Made<PlayGameTrigger>({custom})->isReady());
}

TEST_F(TutorialPartsTest, PanelClosedTriggersHoldTheirEventForGood) {
    const std::vector<std::pair<std::shared_ptr<ClosePanelTrigger>, EventID>> family{
        {std::make_shared<CloseBattleSuccessPanelTrigger>(), EventID::OnCloseBattleSuccessPanel},
        {std::make_shared<CloseLevelUpPanelTrigger>(), EventID::OnCloseLevelUpPanel},
        {std::make_shared<CloseWithdrawPanelTrigger>(), EventID::OnCloseWithdrawPanel},
    };
    for (const auto& [trigger, event] : family) {
        reports.clear();
        trigger->Start(Recorder());
        step();
        // The three triggers share one base class, so each is also sent its siblings' events, and
        // these must not make it ready.
        for (EventID other :
             {EventID::OnCloseBattleSuccessPanel, EventID::OnCloseLevelUpPanel, EventID::OnCloseWithdrawPanel})
            if (other != event) Morvik::EventSystem::S()->Send(other);
        step();
        EXPECT_FALSE(trigger->isReady()) << static_cast<int>(event);
        Morvik::EventSystem::S()->Send(event);
        step();
        // Three frames and three reports: not ready at first, not ready after the other panels'
        // events, ready after its own.
        EXPECT_EQ(reports, (std::vector<bool>{false, false, true})) << static_cast<int>(event);
        trigger->Stop();
        // The trigger is started again without sending the event a second time. A guide that
        // begins to listen after the panel has closed still finds the condition met.
        trigger->Start(Recorder());
        step();
        EXPECT_TRUE(trigger->isReady()) << "kept over a stop";
        EXPECT_TRUE(reports.back());
        trigger->Stop();
    }
}

TEST_F(TutorialPartsTest, TheHoleCountsItsEdgesAndFitsTheScreenShape) {
    // The cast makes the object's type match the class of the method pointer. The same pair is
    // given to UnRegister at the end, which has to name the same handler to remove it before the
    // fixture is destroyed.
    Morvik::EventSystem::S()->Register(
        EventID::OnClickMaskHighArea,
        Morvik::OnEvent(static_cast<TutorialPartsTest*>(this), &TutorialPartsTest::OnMaskClick));
    // (screen, x, y, U, V, the shader's half-sizes)
    const std::vector<std::tuple<engine::Vec2, float, float, float, float, float, float>> screens{
        {{720, 1280},
         0,
         0,
         0.1f,
         0.1f,
         0.1f - 30.0f / 720 / 100 * (720.0f / 1280 * 1.778666615486145f),
         0.1f - 54.0f / 1280 / 100 * (720.0f / 1280 * 1.778666615486145f)},
        {{750, 1334}, -100, 150, 0.2f, 0.05f, 0.2f, 0.05f},  // the design screen: no correction
    };
    // The two screens differ by 30 x 54 pixels, the figures in the first row's correction. On 720
    // x 1280 the shape factor is 0.5625 x 1.77867, about 1.0005, so the half-width 0.1 shrinks to
    // about 0.09958. On 750 x 1334 the shader gets U and V unchanged.
    for (const auto& [screen, x, y, u, v, su, sv] : screens) {
        runtime().application().set_screen(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Morvik::UIMgr::S()->OpenTopPanel(UIID::HighlightWorldMaskPanel, Morvik::PanelOpenCallback(),
                                         {engine::Vec4{x, y, u, v}});
        step(2);
        HighlightWorldMaskPanel* mask = Mask();
        ASSERT_NE(mask, nullptr);
        const auto pos = mask->material()->GetVector("_Pos");
        // The position is measured from the canvas centre and mapped to 0..1 over the reference
        // size, whatever the screen. x = 0 gives 0.5, and x = -100 gives 260 / 720, about 0.361.
        EXPECT_FLOAT_EQ(pos[0], (x + 360) / 720);  // the canvas's reference is 720 x 1280
        EXPECT_FLOAT_EQ(pos[1], (y + 640) / 1280);
        EXPECT_FLOAT_EQ(pos[2], su);
        EXPECT_FLOAT_EQ(pos[3], sv);
        // The touch area uses U and V as given, without the shader's correction. On the first
        // screen the half-sizes are 72 and 128 pixels, so the hole takes touches over 144 x 256.
        const float hx = u * screen.x, hy = v * screen.y;
        const bool unscaled = screen.x == 720;  // the canvas's own size: its units are pixels
        // On the larger screen a canvas unit is not one pixel, so adding x and y to pixel
        // half-sizes would mix units. There the hole is checked through the shader values above
        // and the releases below.
        if (unscaled) {
            const engine::Vec3 centre = mask->game_object()->transform().position() + engine::Vec3{x, y, 0};
            // y grows upward, so the left-top corner has the larger y and the right-bottom corner
            // the smaller one.
            EXPECT_FLOAT_EQ(mask->m_V3LT.x, centre.x - hx);
            EXPECT_FLOAT_EQ(mask->m_V3LT.y, centre.y + hy);
            EXPECT_FLOAT_EQ(mask->m_V3RB.x, centre.x + hx);
            EXPECT_FLOAT_EQ(mask->m_V3RB.y, centre.y - hy);
            // The blocking images meet the hole's sides.
            EXPECT_FLOAT_EQ(mask->m_ImgTop->transform().local_position().y,
                            y + hy + mask->m_ImgTop->transform().rect().height / 2);
            EXPECT_FLOAT_EQ(mask->m_ImgLeft->transform().local_position().x,
                            x - hx - mask->m_ImgLeft->transform().rect().width / 2);
        }

        const engine::Vec2 lt{mask->m_V3LT.x, mask->m_V3LT.y}, rb{mask->m_V3RB.x, mask->m_V3RB.y};
        const engine::Vec2 mid{(lt.x + rb.x) / 2, (lt.y + rb.y) / 2};
        // The corners are read back from the mask, so the list fits both screens. Points on an
        // edge count as a click, and points one pixel past each of the four sides do not.
        const std::vector<std::pair<engine::Vec2, int>> releases{
            {lt, 1},
            {rb, 1},
            {{lt.x, rb.y}, 1},
            {mid, 1},
            {{lt.x - 1, mid.y}, 0},
            {{rb.x + 1, mid.y}, 0},
            {{mid.x, lt.y + 1}, 0},
            {{mid.x, rb.y - 1}, 0},
        };
        for (const auto& [at, clicks] : releases) {
            maskClicks = 0;
            Release(at);
            EXPECT_EQ(maskClicks, clicks) << at.x << "," << at.y;
        }
        // The panel is closed and given two frames before the next screen, so the next pass opens
        // it anew with its own size and parameters.
        Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::HighlightWorldMaskPanel);
        step(2);
    }
    Morvik::EventSystem::S()->UnRegister(
        EventID::OnClickMaskHighArea,
        Morvik::OnEvent(static_cast<TutorialPartsTest*>(this), &TutorialPartsTest::OnMaskClick));
}

class TypingTest : public TutorialPartsTest {
protected:
    // The parameters are the anchor, an offset added to it, the position of the text and the
    // words. The offset's z of 3 is there to show that the root's z stays 0. Returns null if the
    // panel did not open, so callers check it first.
    GuideWordWorldPanel* OpenWords(const std::string& text) {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::GuideWordWorldPanel, Morvik::PanelOpenCallback(),
                                         {engine::Vec3{10, 20, 0}, engine::Vec3{1, 2, 3}, engine::Vec3{5, 6, 0}, text});
        step();
        return dynamic_cast<GuideWordWorldPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::GuideWordWorldPanel));
    }
    // Counts characters, not bytes: one Chinese character takes three bytes in UTF-8, so the
    // string's own size would be too large.
    std::size_t Shown(GuideWordWorldPanel* panel) const { return engine::decode_utf8(panel->m_TmpDesc->text()).size(); }
};

TEST_F(TypingTest, WordsTypeInOverOneSecondOfGameTime) {
    const std::string twenty = "今天的天气真好，我们一起去农场种小麦吧！";
    // The marks below rest on this count: one second shared by 20 characters is 0.05 s each,
    // punctuation included.
    ASSERT_EQ(engine::decode_utf8(twenty).size(), 20u);
    GuideWordWorldPanel* panel = OpenWords(twenty);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_Root->transform().local_position(), (engine::Vec3{11, 22, 0})) << "anchor plus offset, z 0";
    EXPECT_EQ(panel->m_Tmp->transform().local_position(), (engine::Vec3{5, 6, 0}));
    // One character per 0.05 s: (time, characters shown).
    const std::vector<std::pair<double, std::size_t>> marks{{0.04, 0},  {0.06, 1},  {0.26, 5}, {0.51, 10},
                                                            {0.96, 19}, {1.06, 20}, {2.0, 20}};
    double now = 0;
    for (const auto& [at, shown] : marks) {
        // Advances by the difference from the last mark, in frames of 0.01 s. The marks sit 0.01 s
        // off a character's moment, so 0.26 s shows 5 characters and 0.96 s shows 19, without
        // hanging on rounding at the exact boundary.
        advance(at - now, 0.01);
        now = at;
        EXPECT_EQ(Shown(panel), shown) << at;
    }
    EXPECT_EQ(panel->m_TmpDesc->text(), twenty);
}

TEST_F(TypingTest, OneCharacterTakesTheWholeSecondAndAPauseHoldsIt) {
    GuideWordWorldPanel* panel = OpenWords("好");
    ASSERT_NE(panel, nullptr);
    // The second is divided by the number of characters, so a single one appears at its very end
    // and nothing shows at 0.95 s.
    advance(0.95, 0.01);
    EXPECT_EQ(Shown(panel), 0u);
    clock().set_time_scale(0);
    advance(3, 0.01);
    EXPECT_EQ(Shown(panel), 0u) << "paused";
    clock().set_time_scale(1);
    // 0.95 s before the pause and 0.1 s after it make 1.05 s of game time. The three paused
    // seconds must not count, or the character would have appeared already.
    advance(0.1, 0.01);
    EXPECT_EQ(panel->m_TmpDesc->text(), "好");
}

TEST_F(TypingTest, TheCharacterOverAUINodeDimsWhatIsBehindIt) {
    Morvik::UIMgr::S()->OpenTopPanel(
        UIID::GuideWordsPanel, Morvik::PanelOpenCallback(),
        {engine::Vec3{300, 400, 0}, engine::Vec3{20, -30, 0}, engine::Vec3{4, 5, 0}, std::string("看这里")});
    step(2);
    auto* panel = dynamic_cast<GuideWordsPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::GuideWordsPanel));
    ASSERT_NE(panel, nullptr);
    // Here the world position is checked, where the world words panel is checked by its local one:
    // 300 + 20 = 320 and 400 - 30 = 370.
    const engine::Vec3 root = panel->m_Root->transform().position();
    EXPECT_FLOAT_EQ(root.x, 320);
    EXPECT_FLOAT_EQ(root.y, 370);
    EXPECT_EQ(panel->m_TxtTips->transform().local_position(), (engine::Vec3{4, 5, 0}));
    EXPECT_TRUE(IsOpen(Morvik::EngineUI::HighlightMaskPanel));
    // Three characters also share one second, about 0.33 s each, so all of them are shown by 1.1
    // s.
    advance(1.1);
    EXPECT_EQ(panel->m_TxtTips->text(), "看这里");
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::GuideWordsPanel);
    step(2);
    // The words panel opened the dim, so it has to close it too; a mask left open would cover the
    // screen after the words are gone.
    EXPECT_FALSE(IsOpen(Morvik::EngineUI::HighlightMaskPanel)) << "the dim closes with the words";
}

}  // namespace
