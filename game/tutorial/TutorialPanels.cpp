/*
 * Places and fills the tutorial panels from the untyped arguments they are opened with. The two
 * words panels share one argument reader and one typing routine, and differ in the space their
 * anchor is given in. The mask panel turns a hole into material values, surrounds it with four
 * images and keeps two of its corners, which Update compares with each pointer release. Templates
 * and the panel registry learn of the panels through the two functions at the end.
 */
#include "game/tutorial/TutorialPanels.h"

#include <mutex>
#include <optional>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Utf8.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/guide/panels/GuideHighlightMask.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/tutorial/TutorialGeometry.h"

namespace Tallowin::Game {
namespace {

// The hole's corners are rounded by this share of its smaller half-size.
constexpr float kHoleRoundness = 0.35f;
// The hand's bounce towards the hole, in canvas units, per second each way.
constexpr float kHandBounce = 12;

// Null means either that the argument is missing or that it holds another type. The cast needs the
// exact type, so a string literal stored as a char pointer does not count as std::string.
template <typename T>
const T* Arg(const Morvik::EventParams& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// The words panels' four arguments: an anchor, two offsets and the words.
struct WordsArgs {
    engine::Vec3 anchor, rootOffset, wordsOffset;
    std::string words;
};

// The three vectors are required, and one missing or mistyped drops the whole set with an error
// log. The words are optional: without them the panel is still placed and types nothing.
std::optional<WordsArgs> ReadWordsArgs(const Morvik::EventParams& args, const char* panel) {
    const auto* anchor = Arg<engine::Vec3>(args, 0);
    const auto* root = Arg<engine::Vec3>(args, 1);
    const auto* words = Arg<engine::Vec3>(args, 2);
    if (!anchor || !root || !words) {
        Morvik::Log::e(std::string(panel) + " Open With Invalid Param.");
        return std::nullopt;
    }
    const auto* text = Arg<std::string>(args, 3);
    return WordsArgs{*anchor, *root, *words, text ? *text : std::string()};
}

}  // namespace

// Text is appended to whatever the label already holds, so a caller that wants a clean start
// clears it first. Both parameters are held by value because the routine outlives the call that
// starts it. With four characters the step is 0.25 s; a frame that arrives at 0.6 s adds the first
// two together, and the next wait aims at 0.75 s.
engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text) {
    const std::vector<char32_t> chars = engine::decode_utf8(text);
    if (chars.empty()) co_return;
    const double step = 1.0 / static_cast<double>(chars.size());
    // Character k is due k steps after the start: frames of any length neither
    // stretch the second nor let the words run ahead.
    const double start = engine::Runtime::get().clock().time();
    std::size_t shown = 0;
    while (shown < chars.size()) {
        const double due = start + step * static_cast<double>(shown + 1);
        co_await engine::WaitSeconds{due - engine::Runtime::get().clock().time()};
        // The label may have been destroyed during the wait, so it is looked up again each time
        // and the routine ends quietly when it is gone.
        engine::Text* target = label.get();
        if (!target) co_return;
        std::string textNow = target->text();
        const double now = engine::Runtime::get().clock().time();
        // Within a millionth of a second counts as due, against sums of frame times.
        while (shown < chars.size() && start + step * static_cast<double>(shown + 1) <= now + 1e-6)
            engine::append_utf8(textNow, chars[shown++]);
        target->set_text(std::move(textNow));
    }
}

// The running routine is stopped first, because two of them would mix their characters in the same
// label. This happens for a null label too, so such a call just ends the typing.
void GuideTypingPanel::StartTyping(engine::Text* label, std::string text) {
    if (m_TypingID) stop_routine(m_TypingID);
    m_TypingID = {};
    if (!label) return;
    m_TypingID = start_routine(TypeText(engine::Ref<engine::Text>(label), std::move(text)));
}

// GuideWordsPanel

engine::FieldTable GuideWordsPanel::Fields() {
    // Starts from the base panel's table, so the entries below add to the inherited fields instead
    // of replacing them.
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TxtTips", &GuideWordsPanel::m_TxtTips));
    fields.push_back(engine::field("m_Root", &GuideWordsPanel::m_Root));
    return fields;
}

void GuideWordsPanel::OnPanelOpen(const Morvik::EventParams& args) {
    if (!args.empty())
        if (std::optional<WordsArgs> words = ReadWordsArgs(args, "GuideWordsPanel")) {
            engine::Text* label = m_TxtTips.get();
            // Typing appends, so text from an earlier opening has to go before it starts.
            if (label) label->set_text("");
            if (engine::GameObject* root = m_Root.get()) {
                // The anchor is a world position while the offset is in the parent's units.
                // Setting the world position and reading back the local one converts the anchor,
                // and only then can the offset be added. Depth is flattened to 0.
                root->transform().set_position(words->anchor);
                const engine::Vec3 local = root->transform().local_position();
                root->transform().set_local_position({local.x + words->rootOffset.x, local.y + words->rootOffset.y, 0});
            }
            if (label) label->transform().set_local_position(words->wordsOffset);
            StartTyping(label, words->words);
        }
    // The dim behind the character, one order below this panel; it closes with it.
    OpenDependPanel(Morvik::EngineUI::HighlightMaskPanel, -1, {});
}

// GuideWordWorldPanel

engine::FieldTable GuideWordWorldPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_Root", &GuideWordWorldPanel::m_Root));
    fields.push_back(engine::field("m_Tmp", &GuideWordWorldPanel::m_Tmp));
    fields.push_back(engine::field("m_TmpDesc", &GuideWordWorldPanel::m_TmpDesc));
    return fields;
}

// Here the anchor is already in local units, so it is added to the offset directly, with no detour
// through a world position. An anchor x of 100 with an offset of -30 puts the root at 70. Opening
// without arguments leaves the layout as it is.
void GuideWordWorldPanel::OnPanelOpen(const Morvik::EventParams& args) {
    if (args.empty()) return;
    std::optional<WordsArgs> words = ReadWordsArgs(args, "GuideWordWorldPanel");
    if (!words) return;
    if (engine::GameObject* root = m_Root.get())
        root->transform().set_local_position(
            {words->anchor.x + words->rootOffset.x, words->anchor.y + words->rootOffset.y, 0});
    if (engine::GameObject* bubble = m_Tmp.get()) bubble->transform().set_local_position(words->wordsOffset);
    StartTyping(m_TmpDesc.get(), words->words);
}

// HighlightWorldMaskPanel

engine::FieldTable HighlightWorldMaskPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TrsTemp", &HighlightWorldMaskPanel::m_TrsTemp));
    fields.push_back(engine::field("m_ImgTop", &HighlightWorldMaskPanel::m_ImgTop));
    fields.push_back(engine::field("m_ImgBottom", &HighlightWorldMaskPanel::m_ImgBottom));
    fields.push_back(engine::field("m_ImgLeft", &HighlightWorldMaskPanel::m_ImgLeft));
    fields.push_back(engine::field("m_ImgRight", &HighlightWorldMaskPanel::m_ImgRight));
    fields.push_back(engine::field("m_Hand", &HighlightWorldMaskPanel::m_Hand));
    return fields;
}

void HighlightWorldMaskPanel::OnPanelOpen(const Morvik::EventParams& args) {
    auto* image = game_object()->get_component_in_children<Morvik::HighlightMaskImage>(true);
    // An existing material is reused and a new one is made only when the image has none. This
    // comes before the argument check, so the material is set up even when the panel opens without
    // a hole.
    m_mat = image ? image->material() : nullptr;
    if (image && !m_mat) {
        m_mat = std::make_shared<Morvik::GuideMaskMaterial>();
        image->set_material(m_mat);
    }
    if (args.empty()) return;
    const auto* hole = Arg<engine::Vec4>(args, 0);
    if (!hole) {
        Morvik::Log::e("HighlightWorldMaskPanel Open With Invalid Param.");
        return;
    }
    // x and y are the hole's centre in canvas units from the canvas centre. u and v are its half
    // extents as shares of the screen, which is how hx and hy use them below.
    const float x = hole->x, y = hole->y, u = hole->z, v = hole->w;
    const engine::Vec2 ref = tutorial_geometry::ReferenceResolution();
    const engine::Vec2 screen = tutorial_geometry::ScreenSize();
    // Close to 1 on a 750 x 1334 screen, and larger on relatively wider ones.
    const float k = screen.x / screen.y * kDesignAspect;
    if (m_mat) {
        // Moves the centre from a middle origin to the 0 to 1 range: with reference width 750, x =
        // 0 gives 0.5 and x = -375 gives 0. The size correction is zero at 750 x 1334; at 1500 x
        // 2668 it adds about 0.005 to each half extent.
        const engine::Vec4 pos{(x + ref.x / 2) / ref.x, (y + ref.y / 2) / ref.y,
                               u + (screen.x - 750) / screen.x / 100 * k, v + (screen.y - 1334) / screen.y / 100 * k};
        m_mat->SetVector("_Pos", {pos.x, pos.y, pos.z, pos.w});
        // What the mask image draws from "_Pos": a rounded hole, in viewport units.
        m_mat->SetInt("_Shape", static_cast<int>(Morvik::GuideHighlightMask::Shape::CircleSquare));
        m_mat->SetFloat("_CenterX", pos.x);
        m_mat->SetFloat("_CenterY", pos.y);
        m_mat->SetFloat("_Width", pos.z);
        m_mat->SetFloat("_Height", pos.w);
        // The height is first expressed in widths, so that the smaller half extent is picked in
        // one unit. With 0.1 for both on a 750 x 1334 screen the height counts as about 0.178, so
        // the width wins and the radius is 0.035.
        m_mat->SetFloat("_Radium", std::min(pos.z, pos.w * screen.y / screen.x) * kHoleRoundness);
    }
    const float hx = u * screen.x, hy = v * screen.y;
    // Each image is pushed outwards by half its own size, so with a centred pivot its inner edge
    // meets the hole. For x = 0 and hx = 75, a left image 400 wide lands at -275 and ends at -75.
    auto place = [](engine::Image* image, auto at) {
        if (!image) return;
        const engine::Rect r = image->transform().rect();
        image->transform().set_local_position(at(r.width, r.height));
    };
    place(m_ImgTop.get(), [&](float, float h) { return engine::Vec3{x, y + hy + h / 2, 0}; });
    place(m_ImgBottom.get(), [&](float, float h) { return engine::Vec3{x, y - hy - h / 2, 0}; });
    place(m_ImgLeft.get(), [&](float w, float) { return engine::Vec3{x - hx - w / 2, y, 0}; });
    place(m_ImgRight.get(), [&](float w, float) { return engine::Vec3{x + hx + w / 2, y, 0}; });
    // This object serves as a probe: it is put at the upper left and lower right corners in local
    // units, and its world position is read back for the hit test in Update. It is left standing
    // at the second corner.
    if (engine::GameObject* temp = m_TrsTemp.get()) {
        temp->transform().set_local_position({x - hx, y + hy, 0});
        m_V3LT = temp->transform().position();
        temp->transform().set_local_position({x + hx, y - hy, 0});
        m_V3RB = temp->transform().position();
    }
    PlaceHand(x, y, hx, hy);
}

void HighlightWorldMaskPanel::PlaceHand(float x, float y, float hx, float hy) {
    engine::GameObject* hand = m_Hand.get();
    if (!hand) return;
    // The bounce loops without end, so the tween of an earlier opening must be killed or both
    // would move the hand.
    engine::tween::kill(hand);
    // The finger tip rests inside the hole's lower right, clear of the farm's own hint.
    const engine::Vec3 from{x + hx * 0.75f, y - hy * 0.15f, 0};
    hand->transform().set_local_position(from);
    engine::tween::move_local(hand->transform(), {from.x + kHandBounce, from.y - kHandBounce, 0}, 0.5f)
        ->set_ease(engine::Ease::InOutQuad)
        .set_loops(-1, engine::LoopType::Yoyo);
}

// Only the frame of a release is tested, wherever the press began. The panel just sends the event
// and does not close itself here.
void HighlightWorldMaskPanel::Update() {
    const engine::Input& input = engine::Runtime::get().input();
    if (!input.pointer_up_this_frame()) return;
    const engine::Vec3 p = tutorial_geometry::PointerWorldPoint();
    // The edge counts as inside.
    if (m_V3LT.x <= p.x && p.x <= m_V3RB.x && m_V3RB.y <= p.y && p.y <= m_V3LT.y)
        Morvik::EventSystem::S()->Send(EventID::OnClickMaskHighArea);
}

// Registration

void RegisterTutorialComponents() {
    static std::once_flag once;
    // Repeated calls are harmless: the types are registered by the first one only.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<GuideWordsPanel>("GuideWordsPanel", GuideWordsPanel::Fields());
        ComponentRegistry::register_type<GuideWordWorldPanel>("GuideWordWorldPanel", GuideWordWorldPanel::Fields());
        ComponentRegistry::register_type<HighlightWorldMaskPanel>("HighlightWorldMaskPanel",
                                                                  HighlightWorldMaskPanel::Fields());
    });
}

void RegisterTutorialPanels() {
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    for (UIID id :
         {UIID::GuideWordsPanel, UIID::HighlightWorldMaskPanel, UIID::GuideWordWorldPanel, UIID::WaitUIMaskPanel}) {
        // An entry that is already in the table wins, so panel data loaded earlier is not
        // overwritten and a second call adds nothing.
        if (Morvik::UIDataTable::Get(id)) continue;
        const UIIDPanel& panel = UIIDPanelOf(id);
        Morvik::UIDataTable::AddPanelData(id, std::nullopt, std::string(panel.path), panel.singleton, panel.cacheCount);
    }
}

}  // namespace Tallowin::Game
