// Every button of the main screen and of the credit hub, tapped in the
// running game as a player taps it, gives the answer its feature gives it:
// a panel, a tip, a toast, the music switch, a bonus video, or a share that
// the desktop share sheet shows. A button the walk does not know fails it,
// so a new button comes with its answer; while a panel or tip is open over
// the main screen the hub's button stays hidden.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/share/DesktopShareSheetView.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/resources/audio/AudioMgr.h"
#include "game/farm/FarmData.h"
#include "tests/tools/MainScreenTourSupport.h"

namespace {

using namespace main_screen_tour;

enum class Answer {
    Panel,       // opens the panel named
    Tip,         // shows the tip named
    Boost,       // the boost tip while a crop grows, else its toast
    Music,       // switches music and sound together
    Hub,         // opens the hub (its rows are walked there)
    BonusVideo,  // a bonus video below the day's limit, else the credit text "WarningTomorrow"
    Share,       // the invitation slogan shown by the share sheet
    Closes,      // closes the panel it is on
    Coupons,     // the cash coupons of the current period, or the toast that none runs today
};

struct Row {
    std::string path;  // from the panel's root; a last "*" matches any ending
    Answer answer;
    std::string name;  // the panel or tip
};

const std::vector<Row>& MainRows() {
    static const std::vector<Row> rows = {
        {"MainPanel/Root/Top/BtnPerson", Answer::Panel, "PersonalCenterPanel"},
        {"MainPanel/Root/Top/Diamond/BtnDiamond", Answer::Tip, "TipsDiamondGet"},
        {"MainPanel/Root/Top/BtnWithdraw", Answer::Panel, "WithdrawPanel"},
        {"MainPanel/Root/Top/ToggleMusic", Answer::Music, ""},
        {"MainPanel/Root/Bottom/BtnRootChat", Answer::Panel, "OrderGroupPanel"},
        {"MainPanel/Root/Bottom/ChatCtrl/Face", Answer::Panel, "OrderGroupPanel"},
        {"MainPanel/Root/Bottom/Orders/Content/BtnOk", Answer::Panel, "OrderInfoPanel"},
        {"MainPanel/Root/Bottom/Orders/Content/Lines/Item*", Answer::Panel, "OrderInfoPanel"},
        {"MainPanel/Root/Bottom/BtnBoost", Answer::Boost, "TipsBoost"},
        {"MainPanel/Root/Left/BtnSeven", Answer::Panel, "DailySignPanel"},
        {"MainPanel/Root/Right/BtnPhone", Answer::Panel, "DailyPhoneSignPanel"},
        {"MainPanel/Root/Online/BtnOnline", Answer::Panel, "SignPanel"},
        {"MainPanel/Root/TaskCtrl/Btn", Answer::Panel, "TaskPanel"},
        {"MainPanel/Root/WheelCtrl/Btn", Answer::Panel, "WheelPanel"},
        {"MainPanel/Root/Tong/BtnTong", Answer::Panel, "CreditTongInfoPanel"},
        {"MainPanel/Root/Welfare/BtnWelfare", Answer::Panel, "WelfarePanel"},
        {"MainPanel/Root/Gift/BtnGift", Answer::Panel, "GiftRedeemPanel"},
        {"MainPanel/Root/Clock/BtnClock", Answer::Panel, "ClockPanel"},
        {"CreditTopEntryPanel/BtnEnter", Answer::Hub, "CreditMainPanel_Blue"},
    };
    return rows;
}

const std::vector<Row>& HubRows() {
    static const std::vector<Row> rows = {
        {"CreditMainPanel_Blue/Header/BtnInfo", Answer::Panel, "CreditInfoPanel"},
        {"CreditMainPanel_Blue/Header/BtnWithdraw", Answer::Panel, "CreditWithdrawPanel_Blue"},
        {"CreditMainPanel_Blue/Grid/BtnTask", Answer::Panel, "CreditTaskPanel_Blue"},
        {"CreditMainPanel_Blue/Grid/BtnWork", Answer::Panel, "CreditWorkPanel"},
        {"CreditMainPanel_Blue/Grid/BtnWheel", Answer::Panel, "CreditWheelPanel"},
        {"CreditMainPanel_Blue/Grid/BtnJackpot", Answer::Panel, "CreditJackpotPanel"},
        {"CreditMainPanel_Blue/Grid/BtnAchieve", Answer::Panel, "CreditAchievementPanel"},
        {"CreditMainPanel_Blue/Grid/BtnLadder", Answer::Panel, "CreditLadderInfoPanel"},
        {"CreditMainPanel_Blue/Grid/BtnCoupon", Answer::Coupons, "CreditCouponPanel"},
        {"CreditMainPanel_Blue/Grid/BtnShare", Answer::Share, ""},
        {"CreditMainPanel_Blue/BtnMoreAd", Answer::BonusVideo, ""},
        {"CreditMainPanel_Blue/Top/BtnBack", Answer::Closes, "CreditMainPanel_Blue"},
    };
    return rows;
}

bool Matches(const Row& row, const std::string& path) {
    if (row.path.ends_with('*')) return path.starts_with(row.path.substr(0, row.path.size() - 1));
    return path == row.path;
}

// The shown buttons and toggles under an open panel, by their paths from
// its root ("MainPanel/Root/..."); a button inside another is part of its face.
std::vector<std::string> ShownButtons(Tour& t, const std::string& panel) {
    std::vector<std::string> paths;
    engine::GameObject* root = t.Find(panel);
    if (!root) return paths;
    std::vector<engine::GameObject*> faces;
    for (engine::Button* b : root->get_components_in_children<engine::Button>()) faces.push_back(b->game_object());
    for (engine::Toggle* b : root->get_components_in_children<engine::Toggle>()) faces.push_back(b->game_object());
    const std::string prefix = root->path();
    for (engine::GameObject* face : faces) {
        bool inner = false;
        for (engine::GameObject* o = face->parent(); o && !inner; o = o->parent())
            inner = std::find(faces.begin(), faces.end(), o) != faces.end();
        if (!inner && face->active_in_hierarchy()) paths.push_back(panel + face->path().substr(prefix.size()));
    }
    return paths;
}

// Fails on the first shown button that no row answers for.
bool AllKnown(Tour& t, const std::vector<std::string>& buttons, const std::vector<Row>& rows) {
    for (const std::string& path : buttons)
        if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return Matches(r, path); }))
            return t.Fail("a button the walk does not know: " + path + " (add the answer its feature gives)");
    return true;
}

bool EntryHidden(Tour& t, const std::string& over) {
    engine::GameObject* entry = t.Find(kEntry);
    engine::GameObject* button = entry ? entry->find_child("BtnEnter") : nullptr;
    return !(button && button->active_in_hierarchy()) || t.Fail("the hub's button shows over " + over);
}

bool Toasted(Tour& t, std::size_t since, const std::string& text) {
    return t.WaitUntil("the toast \"" + text + "\"", [&] {
        const std::vector<std::string> all = t.Toasts();
        return std::find(all.begin() + static_cast<std::ptrdiff_t>(std::min(since, all.size())), all.end(), text) !=
               all.end();
    });
}

bool Growing() {
    for (int i = 0; i < 9; ++i)
        if (Tallowin::Tour::PlotIs(i, eLandState::Grow)) return true;
    return false;
}

Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }

// Taps the button and checks its answer; what it opened is closed again.
bool Walk(Tour& t, const Row& row, const std::string& path) {
    const std::vector<std::string> before = t.OpenPanels();
    const std::size_t toasts = t.Toasts().size();
    switch (row.answer) {
        case Answer::Panel:
            return TapButton(t, path) && t.WaitOpen(row.name) && EntryHidden(t, row.name) &&
                   Tallowin::Tour::CloseBack(t, before);
        case Answer::Tip:
            return TapButton(t, path) && t.WaitOpen(row.name) && EntryHidden(t, row.name) &&
                   Tallowin::Tour::CloseTips(t);
        case Answer::Boost:
            if (Growing()) return TapButton(t, path) && t.WaitOpen(row.name) && Tallowin::Tour::CloseTips(t);
            return TapButton(t, path) && Toasted(t, toasts, "当前没有作物在生长") &&
                   (t.OpenTips().empty() || t.Fail("the boost button showed a tip with nothing growing"));
        case Answer::Music: {
            Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
            const bool music = audio->isMusicEnable();
            for (bool expected : {!music, music}) {
                if (!TapButton(t, path) || !t.Frames(2)) return false;
                if (audio->isMusicEnable() != expected || audio->isSoundEnable() != expected)
                    return t.Fail("the music switch did not switch music and sound together");
            }
            return true;
        }
        case Answer::Hub: return OpenHub(t, true) && CollectCoins(t) && t.Advance(1, 0.1);
        case Answer::BonusVideo: {
            const int count = Account().bonusCount;
            if (count >= Morvik::CreditMainPanel::BonusDailyLimit())
                return TapButton(t, path) &&
                       Toasted(t, toasts, Morvik::TDCreditLanguageTable::GetFormat("WarningTomorrow", nullptr));
            // The server's payment comes in real time and brings its cash tip, which the player answers.
            return Tallowin::Tour::WaitVideo(t) && TapButton(t, path) &&
                   t.WaitReal("the bonus video to pay", [&] { return Account().bonusCount == count + 1; }) &&
                   t.WaitOpenReal("TipsCash") && Tallowin::Tour::AnswerTips(t) && Tallowin::Tour::CloseBack(t, before);
        }
        case Answer::Share: {
            const std::string code = "邀请码【" + Account().inviteCode + "】";
            bridges::DesktopShareSheetView* sheet = nullptr;
            if (!TapButton(t, path) || !t.WaitUntil("the share sheet", [&] {
                    sheet = engine::GameObject::find_object_of_type<bridges::DesktopShareSheetView>();
                    return sheet != nullptr;
                }))
                return false;
            if (sheet->subject().empty() || sheet->text().find(code) == std::string::npos)
                return t.Fail("the share sheet shows \"" + sheet->subject() + "\" / \"" + sheet->text() +
                              "\", not the invitation with " + code);
            return t.Advance(0.5, 0.1) && t.Screenshot("HubShare") &&
                   t.TapNode(sheet->game_object()->find_child("Sheet/BtnClose"), "the share sheet's 完成") &&
                   t.WaitUntil("the share sheet to close", [] {
                       return engine::GameObject::find_object_of_type<bridges::DesktopShareSheetView>() == nullptr;
                   });
        }
        case Answer::Closes: return TapButton(t, path) && t.WaitClosed(row.name);
        case Answer::Coupons: {
            static constexpr const char* kNone = "提现券活动暂未开启，敬请期待";
            auto toasted = [&] {
                const std::vector<std::string> all = t.Toasts();
                return std::find(all.begin() + static_cast<std::ptrdiff_t>(std::min(toasts, all.size())), all.end(),
                                 kNone) != all.end();
            };
            // Either answer comes with the server's list of coupon periods, in real time.
            if (!TapButton(t, path) ||
                !t.WaitReal("the coupons or the toast that none runs", [&] { return t.IsOpen(row.name) || toasted(); }))
                return false;
            if (toasted()) {
                t.Note("the cash coupons have no period today: \"" + std::string(kNone) + "\"");
                return true;
            }
            return t.WaitOpen(row.name) && Tallowin::Tour::CloseBack(t, before);
        }
    }
    return false;
}

// Every shown button of the panel, in the rows' order; the hub's rows walked
// when its button opens it.
bool WalkPanel(Tour& t, const std::string& panel, const std::vector<Row>& rows) {
    const std::vector<std::string> buttons = ShownButtons(t, panel);
    if (buttons.empty()) return t.Fail(panel + " shows no button");
    if (!AllKnown(t, buttons, rows)) return false;
    for (const Row& row : rows)
        for (const std::string& path : buttons) {
            if (!Matches(row, path)) continue;
            if (!Walk(t, row, path)) return false;
            if (row.answer == Answer::Hub && !WalkPanel(t, kHub, HubRows())) return false;
        }
    return true;
}

TEST(ButtonWalkTourTest, EveryButtonOfTheMainScreenAndTheHubGivesItsAnswer) {
    PlayFirstDayWith("button_walk", {}, {{"every button of the main screen, and of the hub it opens", [](Tour& t) {
                                              std::vector<std::string> main = ShownButtons(t, "MainPanel");
                                              for (const std::string& path : ShownButtons(t, kEntry))
                                                  main.push_back(path);
                                              return AllKnown(t, main, MainRows()) &&
                                                     WalkPanel(t, "MainPanel", MainRows()) &&
                                                     WalkPanel(t, kEntry, MainRows());
                                          }}});
}

}  // namespace
