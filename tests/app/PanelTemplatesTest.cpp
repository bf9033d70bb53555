// Every panel the game registers, opened one after another over the main
// screen of the composed game on a 720x1280 phone screen, as a player would
// meet it: it opens without a warning, its close buttons are fully on the
// screen, its texts fit their boxes and stay on the screen and off the
// buttons they do not label, and each of its buttons clicks.
#include <algorithm>
#include <any>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CreditServerStart.h"
#include "bridges/DesktopBridges.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/TextLayout.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/tobrik/GButton.h"
#include "framework/ui/widgets/SmallControls.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/TipsType.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerRecords.h"
#include "game/core/tables/TableModule.h"
#include "game/start/GameComposition.h"
#include "game/tips/TipsMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// These two numbers size both the headless renderer in the fixture and kScreen below, so the
// layout is made for the same rectangle it is measured against. Change them here and nowhere else.
constexpr float kWidth = 720, kHeight = 1280;
constexpr float kSlack = 1;  // a pixel of rounding either way

// An axis-aligned rectangle in screen pixels, kept as its low and high corners. y grows upwards,
// as the placing of rows in InkBox shows.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // An overlap of one pixel or less counts as none. cut() of two boxes that do not meet gives a
    // negative size, which lands here too: 0..100 cut with 150..200 is 150..100, a width of -50.
    bool empty() const { return x1 - x0 <= kSlack || y1 - y0 <= kSlack; }
    Box cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // The slack works outwards on all four sides: a right edge at 720.8 is still inside a screen
    // 720 wide, one at 722 is not.
    bool inside(const Box& o) const {
        return x0 >= o.x0 - kSlack && y0 >= o.y0 - kSlack && x1 <= o.x1 + kSlack && y1 <= o.y1 + kSlack;
    }
    std::string str() const {
        std::ostringstream out;
        out << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
        return out.str();
    }
};
const Box kScreen{0, 0, kWidth, kHeight};

// The upright box around the object's four corners; a rotated object gets its bounding box, which
// is larger than its shape. Without a camera the corners are taken as screen pixels already, with
// one they are projected first.
Box ScreenBox(const engine::GameObject& object, const engine::Camera* worldCamera) {
    // Inside out on purpose, so that the first corner replaces all four values.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec3 corner : object.transform().world_corners()) {
        const engine::Vec3 p = worldCamera ? worldCamera->world_to_screen_point(corner) : corner;
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

Box ClipOf(const engine::UiGraphicEntry& entry) {
    // No clip is given as a box far larger than the screen, so callers can cut with the result
    // without asking whether there was one.
    if (!entry.clip) return {-1e9f, -1e9f, 1e9f, 1e9f};
    return {entry.clip->x, entry.clip->y, entry.clip->x + entry.clip->width, entry.clip->y + entry.clip->height};
}

// The part of a text's box its lines take, by its alignment.
Box InkBox(const engine::Text& text, const Box& box) {
    const engine::Rect local = text.rect();
    // A box without a size would divide by zero in the scale below; the whole box stands in for
    // the ink.
    if (local.width <= 0 || local.height <= 0) return box;
    // Preferred sizes are in the text's own units, the box is in pixels. A local width of 100
    // shown over 200 pixels gives sx = 2, so words that want 30 units take 60 pixels.
    const float sx = (box.x1 - box.x0) / local.width, sy = (box.y1 - box.y0) / local.height;
    // Capped at the box: words too large for it are reported by the fit check in Check, not by a
    // larger ink box.
    const float w = std::min(box.x1 - box.x0, text.preferred_width() * sx);
    const float h = std::min(box.y1 - box.y0, text.preferred_height() * sy);
    // The anchor counts row by row, three to a row. Anchor 5 is column 2, row 1: all the free
    // width goes to the left of the words and half the free height below them. Row 0 gets the full
    // free height below, which puts the words at the top.
    const int anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3, row = anchor / 3;  // upper rows first
    const float x = box.x0 + (box.x1 - box.x0 - w) * (column * 0.5f);
    const float y = box.y0 + (box.y1 - box.y0 - h) * ((2 - row) * 0.5f);
    return {x, y, x + w, y + h};
}

// An object counts as under itself. Check relies on that for a graphic that sits on the panel's
// root or on the button object itself.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Names from just below the root down to the object, joined with slashes, and "." for the root
// itself. The sets of sound exceptions and Floats compare against exactly this form, so an object
// renamed in a template has to be renamed there as well.
std::string PathIn(const engine::GameObject* object, const engine::GameObject* root) {
    std::string path;
    for (const engine::GameObject* o = object; o && o != root; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path.empty() ? "." : path;
}

// Buttons that close their panel, by the names the templates give them.
bool IsCloseButton(const std::string& name) {
    // The whole name has to match, in any case: BtnClose, CloseBtn2 and BtnHelpClose do,
    // BtnCloseTip does not. A close button named outside this pattern is not held to the screen
    // check.
    static const std::regex close("(Btn)?(Help)?(Close|Back)(Btn|Button)?[0-9]*", std::regex::icase);
    return std::regex_match(name, close);
}

// Buttons whose panel code plays the default click itself, and the
// background that takes taps and does nothing: none has a sound of its own.
const std::set<std::pair<std::string, std::string>> kCodePlaysItsSound = {
    {"CreditPrizeAddressPanel", "Window/BtnConfirm"},  {"CreditPrizeAddressPanel", "Window/BtnBack"},
    {"CreditInvitationPanel", "Window/BtnCopyCode"},   {"CreditInvitationPanel", "Window/BtnCopyLink"},
    {"CreditGetInvitationPanel", "Window/BtnConfirm"},
};
const std::set<std::pair<std::string, std::string>> kSilent = {{"CreditGetPiecePanel", "Window"}};

// How many sounds a click of the button plays by itself (the template's
// choice), and the names of those sounds.
std::vector<std::string> ClickSounds(const engine::Button& button) {
    std::vector<std::string> sounds;
    // The button's own class gives at most one sound, and the sound components below add to it. A
    // button with both therefore returns two, which Check reports as a wrong count.
    if (const auto* gbutton = dynamic_cast<const Tobrik::GButton*>(&button)) {
        if (gbutton->AudioClipName && !gbutton->AudioClipName->empty()) sounds.push_back(*gbutton->AudioClipName);
    } else if (const auto* sound = dynamic_cast<const Morvik::SoundButton*>(&button)) {
        // A named sound wins over the default one, and a button with its sound switched off gives
        // neither.
        if (sound->isSoundEnable() && !sound->m_ClickSound.empty())
            sounds.push_back(sound->m_ClickSound);
        else if (sound->isSoundEnable() && sound->m_UseDefaultSound)
            sounds.push_back(Morvik::SoundButton::defaultClickSound());
    }
    // Disabled components are passed over; an enabled one without a name stands for the default
    // click.
    for (const auto* compo : button.game_object()->get_components<Morvik::ButtonSoundCompo>())
        if (compo->enabled())
            sounds.push_back(!compo->soundName.empty() ? compo->soundName : Morvik::SoundButton::defaultClickSound());
    return sounds;
}

bool SoundExists(const std::string& name) {
    // Sound names are paths below the assets folder without their extension, so the wav ending is
    // added here.
    return !name.empty() && std::filesystem::exists(std::filesystem::path(TALLOWIN_ASSETS_DIR) / (name + ".wav"));
}

// The arguments of the panels that are never opened without them (as the
// chat and the address form open them).
Morvik::EventParams OpenArgs(int uiID) {
    // The values are wrapped in the order the panel reads them. A panel that cannot open without
    // arguments needs its own line here; the others get an empty list.
    if (uiID == static_cast<int>(ChatUIID::RedPacket)) return {1};
    if (uiID == static_cast<int>(ChatUIID::Reward)) return {1, 88};
    if (uiID == static_cast<int>(UIID::AddressSurePanel))
        return {AddressData("王小禾", "13800000000", "浙江省杭州市西湖区1号")};
    return {};
}

// The coins that fall over the screen and bob: where they are is theirs to choose.
bool Floats(const std::string& panel, const std::string& path) {
    // Matches by the start of the path. Such buttons are left out of the overlap checks only;
    // their sounds are still checked.
    return panel == "CreditPopPrizePanel" && path.rfind("Coins/", 0) == 0;
}

// Registered, but without a template of its own: nothing opens it.
bool NeverOpened(int uiID) { return uiID == static_cast<int>(Morvik::CreditUI::CreditSignPanel); }

// What a walk collects. Problems are gathered as lines of text instead of failing on the spot, so
// one run lists them for all the panels.
struct Findings {
    std::vector<std::string> warnings, layout, sounds;
    // Without this count a walk that showed nothing would find nothing and pass.
    std::vector<std::string> checked;  // the panels and tips that were on the screen
};

// Composes the whole game for each test. StartToMainScreen has to come first, because it fills
// m_Baseline and m_FirstStart; WalkEveryPanel then starts from both.
class PanelTemplatesTest : public testing_support::RuntimeTest {
protected:
    PanelTemplatesTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        runtime().set_renderer(
            engine::SdlRenderer::create_headless(static_cast<int>(kWidth), static_cast<int>(kHeight)));
        desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
        // Agreed in advance, since the start-up stops at the privacy dialog until it has an
        // answer.
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
    }
    // The game is undone while the credit server that was added to its platform services still
    // exists. The table readers are held statically and would otherwise stay registered for the
    // next test in the process.
    ~PanelTemplatesTest() override {
        composition.Undo();
        creditServer.reset();
        TableModule::ClearReaders();
    }

    // Valid only once the UI manager lives, which is why the wait in StartToMainScreen asks Live()
    // before it calls Shown.
    Morvik::UIMgr& ui() { return *Morvik::UIMgr::Live(); }
    // A copy of the ids, so that a caller can close panels while it loops over them. Two open
    // panels with the same id appear once.
    std::set<int> OpenIds() {
        std::set<int> ids;
        for (const Morvik::UIMgr::PanelInfo* info : ui().activePanelInfoList()) ids.insert(info->uiID());
        return ids;
    }
    // Stricter than being in the active list: the panel object must exist, be active in the scene
    // and have reached a visible or interactive state.
    bool Shown(int uiID) {
        for (const Morvik::UIMgr::PanelInfo* info : ui().activePanelInfoList())
            if (info->uiID() == uiID && info->panel() && info->panel()->game_object()->active_in_hierarchy() &&
                (info->panelState() == Morvik::ePanelState::OnlyVisible ||
                 info->panelState() == Morvik::ePanelState::Interactive))
                return true;
        return false;
    }

    // The game from its first scene to the main screen, with the tutorial's
    // first step closed so that only the main screen is up.
    void StartToMainScreen() {
        // Null when the settings name a server of their own, hence the check before AddTo. The
        // server joins the platform services before compose hands them to the game.
        creditServer =
            Tallowin::App::EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
        PlatformServices platform = Tallowin::App::platform_services(desktop);
        if (creditServer) creditServer->AddTo(platform);
        composition = compose(runtime(), platform);
        ASSERT_TRUE(pump_until([&] { return Morvik::UIMgr::Live() && Shown(static_cast<int>(UIID::MainPanel)); }, 30,
                               1.0 / 30));
        advance(2, 1.0 / 30);
        // The tutorial's first step as a new player sees it, over the main screen.
        for (const Morvik::UIMgr::PanelInfo* info : ui().activePanelInfoList())
            if (Shown(info->uiID()))
                if (const Morvik::UIData* data = Morvik::UIDataTable::Get(info->uiID()))
                    Check(data->shortName() + " (first start)", *info->panel()->game_object(), m_FirstStart);
        // Set before the call below: with an empty baseline CloseAllButBaseline would close the
        // main screen too.
        m_Baseline = {static_cast<int>(UIID::MainPanel), static_cast<int>(UIID::WorldUIPanel),
                      static_cast<int>(UIID::TipsPanel)};
        CloseAllButBaseline();
    }
    void CloseAllButBaseline() {
        // Closing one panel can bring up another, so the list is read afresh each round, four
        // times at most. The first round that finds nothing to close ends it, after its 0.2
        // seconds have run.
        for (int round = 0; round < 4; ++round) {
            bool closed = false;
            for (int id : OpenIds())
                if (!m_Baseline.count(id)) {
                    ui().ClosePanelAsUIID(id);
                    closed = true;
                }
            advance(0.2, 1.0 / 30);
            if (!closed) return;
        }
    }

    // Opens every registered panel alone over the main screen (the main
    // screen's own three are checked where they stand) and checks each.
    Findings WalkEveryPanel() {
        // Begins with the layout and sound findings of the first start, so those are reported with
        // the walk's own.
        Findings found = m_FirstStart;
        for (const Morvik::UIData* data : Morvik::UIDataTable::All()) {
            // Pages are registered in the same table but are not opened as panels here.
            if (dynamic_cast<const Morvik::PageData*>(data)) continue;
            const int id = data->uiID();
            if (NeverOpened(id)) continue;
            const std::string name = data->shortName();
            if (!m_Baseline.count(id)) {
                // Cleared for each panel, so that any warning read below belongs to the one just
                // opened.
                m_log.clear();
                ui().OpenTopPanel(id, {}, OpenArgs(id));
                advance(1.5, 1.0 / 30);  // loaded, opened, its animations played
                for (const testing_support::LogRecord& line : m_log.records())
                    if (line.kind != engine::LogKind::Info) found.warnings.push_back(name + ": " + line.text);
            }
            // A panel that did not come up is neither checked nor listed in found.checked. It
            // shows only through its warnings and through the count the tests demand.
            Morvik::AbstractPanel* panel = Shown(id) ? ui().FindPanel(id) : nullptr;
            if (panel) {
                found.checked.push_back(name);
                SavePicture(name);
                Check(name, *panel->game_object(), found);
            }
            // Also closes whatever the panel opened by itself, so that the next one stands alone.
            if (!m_Baseline.count(id)) CloseAllButBaseline();
        }
        WalkEveryTip(found);
        return found;
    }

    // Every kind of tip, each alone in the tips panel, as the game shows it.
    void WalkEveryTip(Findings& found) {
        // The kind comes first in each request, as the loop casts element 0 to TipsType and a
        // different type there would throw. Texts are wrapped in std::string because a bare
        // literal would be stored as a character pointer. The list is kept by hand: a new kind is
        // not covered until it has a line here.
        const Morvik::EventParams requests[] = {
            {TipsType::Waitting},
            {TipsType::Back},
            {TipsType::Boost},
            {TipsType::Mask},
            {TipsType::OrderReward, 3, 20},
            {TipsType::DiamondReward, 100, std::string("恭喜赶走了害虫")},
            {TipsType::DiamondGet},
            {TipsType::Cash, 123456},
            {TipsType::Common, std::string("恭喜"), std::string("提现成功，请在微信查收~")},
            {TipsType::Worm, Morvik::Run<bool>([](bool) {})},
            {TipsType::RandomReward},
            {TipsType::WithdrawWarning},
            {TipsType::RipePack},
            {TipsType::Invite, 3, std::string("邀请3位好友即可提现")},
            {TipsType::ClockRule},
        };
        for (const Morvik::EventParams& request : requests) {
            const auto kind = std::any_cast<TipsType>(request[0]);
            const std::string name = TipsMgr::GetNameByType(kind);
            m_log.clear();
            TipsMgr::S()->ShowTipsMsg(request);
            advance(1.5, 1.0 / 30);
            for (const testing_support::LogRecord& line : m_log.records())
                if (line.kind != engine::LogKind::Info) found.warnings.push_back(name + ": " + line.text);
            // Tips are drawn inside the one tips panel, so that panel is checked, under the tip's
            // name.
            if (Morvik::AbstractPanel* tips = ui().FindPanel(UIID::TipsPanel)) {
                found.checked.push_back(name);
                SavePicture(name);
                Check(name, *tips->game_object(), found);
            }
            // The tips panel belongs to the baseline and stays open, so closing panels does not
            // remove a tip. All kinds are recycled, or the last tip would be measured again with
            // the next one.
            for (int k = 0; k < TIPS_TYPE_COUNT; ++k) TipsMgr::S()->Recycle(static_cast<TipsType>(k));
            CloseAllButBaseline();
        }
    }

    // Measures the panel as it stands in the current frame, in three passes: its drawn graphics
    // with their drawing order, then its buttons and toggles, then its texts against the screen,
    // their own boxes and those buttons.
    void Check(const std::string& name, const engine::GameObject& panel, Findings& found) {
        struct Drawn {
            const engine::UiGraphicEntry* entry;
            const engine::Camera* camera;
            int order;
        };
        // Has to live as long as this call: the entries in the map below point into it.
        std::vector<engine::UiCanvasUnit> units = engine::collect_ui_canvases(runtime());
        std::map<const engine::GameObject*, Drawn> drawn;  // by the graphic's object
        // Counts the drawn graphics of this panel through all its canvases; of two graphics, the
        // one with the higher number comes later.
        int order = 0;
        for (const engine::UiCanvasUnit& unit : units)
            for (const engine::UiGraphicEntry& entry : unit.graphics)
                if (entry.graphic && entry.drawn && IsUnder(entry.graphic->game_object(), &panel))
                    drawn.emplace(entry.graphic->game_object(), Drawn{&entry, unit.world_camera, order++});

        // What a player taps: buttons and the tabs and switches.
        struct ButtonBox {
            const engine::GameObject* object;
            Box box;
            int order;
        };
        std::vector<ButtonBox> buttons;
        std::vector<const engine::Selectable*> tappable;
        for (const engine::Button* button : panel.get_components_in_children<engine::Button>())
            tappable.push_back(button);
        for (const engine::Toggle* toggle : panel.get_components_in_children<engine::Toggle>())
            tappable.push_back(toggle);
        for (const engine::Selectable* selectable : tappable) {
            const engine::GameObject* object = selectable->game_object();
            if (!object->active_in_hierarchy() || !selectable->enabled()) continue;
            // A button can have no drawn graphic on its own object. It then has no clip or camera
            // to apply and gets order -1, which counts as below any text.
            auto it = drawn.find(object);
            const engine::Camera* camera = it != drawn.end() ? it->second.camera : nullptr;
            Box box = ScreenBox(*object, camera);
            // Only the part its clip leaves visible counts, so a half-scrolled list button is
            // measured by the half that shows.
            if (it != drawn.end()) box = box.cut(ClipOf(*it->second.entry));
            if (box.empty()) continue;  // scrolled out of its list
            const std::string path = PathIn(object, &panel);
            if (!Floats(name, path)) buttons.push_back({object, box, it != drawn.end() ? it->second.order : -1});
            const auto* button = dynamic_cast<const engine::Button*>(selectable);
            // Toggles take part in the overlap checks only; the close button and sound rules are
            // for buttons.
            if (!button) continue;
            if (IsCloseButton(object->name()) && !box.inside(kScreen))
                found.layout.push_back(name + ": close button " + path + " leaves the screen " + box.str());
            const std::vector<std::string> sounds = ClickSounds(*button);
            const bool byCode = kCodePlaysItsSound.count({name, path}) > 0, silent = kSilent.count({name, path}) > 0;
            // A button listed as an exception must have no sound of its own, so a sound later
            // added to its template is reported as well: it would play on top of the one from
            // code.
            const std::size_t expected = byCode || silent ? 0 : 1;
            if (sounds.size() != expected)
                found.sounds.push_back(name + ": " + path + " plays " + std::to_string(sounds.size()) +
                                       " sounds of its own on a click, not " + std::to_string(expected));
            for (const std::string& sound : sounds)
                if (!SoundExists(sound))
                    found.sounds.push_back(name + ": " + path + " plays \"" + sound + "\", no clip");
        }

        // Two buttons side by side share no pixel (a button may stand whole on another, as on a card).
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const ButtonBox &a = buttons[i], &b = buttons[j];
                if (IsUnder(a.object, b.object) || IsUnder(b.object, a.object)) continue;
                // Two buttons spanning 0..100 and 90..190 on the same row share 10 pixels and are
                // reported; one lying wholly within the other is accepted.
                if (a.box.cut(b.box).empty() || a.box.inside(b.box) || b.box.inside(a.box)) continue;
                found.layout.push_back(name + ": the buttons " + PathIn(a.object, &panel) + " and " +
                                       PathIn(b.object, &panel) + " overlap " + a.box.cut(b.box).str());
            }

        for (const auto& [object, entry] : drawn) {
            const auto* text = dynamic_cast<const engine::Text*>(entry.entry->graphic);
            // Rich text tags are stripped first, so a text made only of tags, blanks and line
            // breaks is passed over.
            if (!text || engine::strip_rich_text(text->text()).find_first_not_of(" \n") == std::string::npos) continue;
            // Both alphas multiply: 0.1 on the canvas and 0.1 on the colour give 0.01, too faint
            // to be seen.
            if (entry.entry->alpha * text->drawn_color().a < 0.02f) continue;
            const Box clip = ClipOf(*entry.entry);
            const Box box = ScreenBox(*object, entry.camera);
            const Box seen = box.cut(clip);
            if (seen.empty()) continue;
            const std::string path = PathIn(object, &panel);
            const std::string words = engine::strip_rich_text(text->text());
            const std::string what = name + ": text " + path + " \"" + words.substr(0, 60) + "\"";
            // Tests the clipped part, so a long list running past the screen behind its mask is no
            // finding.
            if (!seen.inside(kScreen)) found.layout.push_back(what + " leaves the screen " + seen.str());
            const engine::Rect local = text->rect();
            // Width matters only for text that may overflow sideways. Wrapped text grows in height
            // instead: two lines needing 56 units in a box 40 high are caught by the height test
            // below.
            const bool tooWide = text->horizontal_overflow() == engine::HorizontalWrapMode::Overflow &&
                                 text->preferred_width() > local.width + kSlack;
            if (text->preferred_height() > local.height + kSlack || tooWide)
                found.layout.push_back(what + " does not fit its box " + std::to_string(int(local.width)) + "x" +
                                       std::to_string(int(local.height)) + ": it takes " +
                                       std::to_string(int(text->preferred_width())) + "x" +
                                       std::to_string(int(text->preferred_height())) + " in " +
                                       std::to_string(text->line_count()) + " lines");
            // The words, not the box, are held against the buttons: a centred 100 pixel word in a
            // 600 pixel box may have a button beside it within that box.
            const Box ink = InkBox(*text, box).cut(clip);
            for (const ButtonBox& b : buttons) {
                if (IsUnder(object, b.object)) continue;  // its label
                const Box both = ink.cut(b.box);
                if (both.empty()) continue;
                // Drawn over a button that holds it whole: the words are on the button's face.
                if (ink.inside(b.box) && b.order < entry.order) continue;
                found.layout.push_back(what + " overlaps the button " + PathIn(b.object, &panel) + " " + both.str());
            }
        }
    }

    // With TALLOWIN_PANEL_PICTURES set, the last frame of each panel as NAME.png in that folder.
    void SavePicture(const std::string& name) {
        // Unset or empty means no pictures, so an ordinary run writes none.
        const char* folder = std::getenv("TALLOWIN_PANEL_PICTURES");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        // The fixture's renderer is held through its base type; with any other renderer nothing is
        // saved.
        if (auto* renderer = dynamic_cast<engine::SdlRenderer*>(runtime().renderer()))
            renderer->save_png(std::filesystem::path(folder) / (name + ".png"));
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& line : lines) out += "\n  " + line;
        return out;
    }

    bridges::DesktopBridges desktop;
    std::unique_ptr<Tallowin::App::EmbeddedCreditServer> creditServer;
    Composition composition;
    // Ids that CloseAllButBaseline leaves open and WalkEveryPanel checks without opening them.
    std::set<int> m_Baseline;
    Findings m_FirstStart;
};

// Each of the two tests starts its own game and walks all the panels; this one judges the log and
// the sounds, the other the layout.
TEST_F(PanelTemplatesTest, EveryPanelOpensWithoutAWarningAndEachOfItsButtonsClicks) {
    StartToMainScreen();
    const Findings found = WalkEveryPanel();
    // The count includes the tips: with all 15 of them shown, at least 46 panels must have been on
    // the screen as well. On failure the list tells which ones were.
    EXPECT_GT(found.checked.size(), 60u) << "panels shown: " << Lines(found.checked);
    EXPECT_TRUE(found.warnings.empty()) << Lines(found.warnings);
    EXPECT_TRUE(found.sounds.empty()) << Lines(found.sounds);
}

TEST_F(PanelTemplatesTest, EveryCloseButtonIsOnTheScreenAndEveryTextInItsBox) {
    StartToMainScreen();
    const Findings found = WalkEveryPanel();
    EXPECT_GT(found.checked.size(), 60u) << "panels shown: " << Lines(found.checked);
    // The findings are printed one to a line, each beginning with the name of its panel or tip.
    EXPECT_TRUE(found.layout.empty()) << Lines(found.layout);
}

}  // namespace
