/*
 * Carries out guide steps that show masks or words, wait, or click. SetParam reads the table
 * texts, OnStart opens a panel or begins a wait, and OnFinish closes or cancels it. The steps that
 * end themselves call FinishStep from a mask event, a timer or the frame loop. A missing target is
 * handled in two ways: CharaWordsCommand finishes at once, while the commands for scene objects
 * show nothing and leave the end of the step to others.
 */
#include "game/tutorial/GuideGameCommands.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/AppLoopMgr.h"
#include "framework/guide/GuideInterfaces.h"
#include "framework/guide/UINodeFinder.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/farm/FarmMgr.h"
#include "game/tutorial/GuideFinders.h"
#include "game/tutorial/TutorialGeometry.h"

namespace Tallowin::Game {
namespace {

// A decimal text at a position; the fallback when it is missing or not a number.
float DecimalAt(const Morvik::EventParams& pv, std::size_t index, float fallback, const char* command) {
    const std::string* text = Morvik::guide_param::Text(pv, index);
    // A missing text falls back silently; one that is no number is logged first.
    if (!text) return fallback;
    float value = 0;
    if (!Morvik::Helper::TryParseFloat(*text, value)) {
        Morvik::Log::w(std::string(command) + " Invalid Number:" + *text);
        return fallback;
    }
    return value;
}

void ClosePanel(UIID id) {
    if (Morvik::UIMgr* mgr = Morvik::UIMgr::Live()) mgr->ClosePanelAsUIID(id);
}

void OpenTopPanel(UIID id, Morvik::EventParams args) {
    if (Morvik::UIMgr* mgr = Morvik::UIMgr::S()) mgr->OpenTopPanel(id, Morvik::PanelOpenCallback(), std::move(args));
}

}  // namespace

// HighlightSceneObjectCommand

HighlightSceneObjectCommand::~HighlightSceneObjectCommand() { UnRegister(); }

void HighlightSceneObjectCommand::SetParam(const Morvik::EventParams& pv) {
    // Reset before the empty check, so an empty list clears the offset but leaves the finders and
    // the hole size as they were.
    m_YOffsest = 0;
    if (pv.empty()) {
        Morvik::Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    // The entry may be null when position 0 holds no such finder; OnStart checks for that.
    m_Finders = {Morvik::guide_param::Object<SceneObjectFinder>(pv, 0)};
    // Three entries are the finder and the two size numbers. The vertical offset at position 3 is
    // optional and gets no warning; every number left out becomes 0.
    if (pv.size() < 3) Morvik::Log::w("HighlightUICommand Without Hole Size.");
    m_HighlightU = DecimalAt(pv, 1, 0, "HighlightUICommand");
    m_HighlightV = DecimalAt(pv, 2, 0, "HighlightUICommand");
    m_YOffsest = DecimalAt(pv, 3, 0, "HighlightUICommand");
}

void HighlightSceneObjectCommand::OnStart() {
    engine::Vec3 sum;
    int found = 0;
    for (const auto& finder : m_Finders)
        if (engine::GameObject* object = finder ? finder->Find() : nullptr) {
            // The offset is added in world space, before the projection to UI coordinates.
            sum = sum + object->transform().position() + engine::Vec3{0, m_YOffsest, 0};
            ++found;
        }
    // Without its object there is no hole to show; the step's trigger decides.
    if (found == 0) {
        Morvik::Log::w("HighlightSceneObjectCommand Object Not Found.");
        return;
    }
    // The hole sits at the average of the found objects: x of 2 and 4 would give 3. The early
    // return above keeps found from being zero here.
    const engine::Vec3 c = sum * (1.0f / static_cast<float>(found));
    // Holds what Register answered, so UnRegister acts only on a registration that succeeded.
    if (!m_Registered)
        m_Registered = Morvik::EventSystem::S()->Register(
            EventID::OnClickMaskHighArea, Morvik::OnEvent(this, &HighlightSceneObjectCommand::OnClickMaskHighArea));
    const engine::Vec3 u = tutorial_geometry::WorldToUI(c);
    // One vector carries the centre in x and y and the hole size in z and w.
    OpenTopPanel(UIID::HighlightWorldMaskPanel, {engine::Vec4{u.x, u.y, m_HighlightU, m_HighlightV}});
}

void HighlightSceneObjectCommand::OnClickMaskHighArea(int, const Morvik::EventParams&) {
    // The step's end may drop this command.
    std::shared_ptr<AbstractGuideCommand> hold = shared_from_this();
    FinishStep();
}

void HighlightSceneObjectCommand::OnFinish(bool) {
    ClosePanel(UIID::HighlightWorldMaskPanel);
    UnRegister();
}

// Reached from both OnFinish and the destructor; the flag turns the second call into nothing. The
// destructor matters for a command dropped before its step finished.
void HighlightSceneObjectCommand::UnRegister() {
    if (!m_Registered) return;
    m_Registered = false;
    if (Morvik::EventSystem* events = Morvik::EventSystem::S())
        events->UnRegister(EventID::OnClickMaskHighArea,
                           Morvik::OnEvent(this, &HighlightSceneObjectCommand::OnClickMaskHighArea));
}

// The words

bool CharaWords::Read(const Morvik::EventParams& pv, const char* command) {
    // Starts at 1 because position 0 belongs to the finder. A failure keeps what was read before
    // it: with no text at 3, both offsets are already stored.
    for (std::size_t i = 1; i <= 3; ++i) {
        const std::string* text = Morvik::guide_param::Text(pv, i);
        if (!text) {
            Morvik::Log::e(std::string(command) + " Invalid Param At " + std::to_string(i));
            return false;
        }
        if (i == 1) m_SpinOffset = Morvik::Helper::String2Vector3(*text, '|');
        if (i == 2) m_WordsOffset = Morvik::Helper::String2Vector3(*text, '|');
        if (i == 3) m_TmpDesc = *text;
    }
    return true;
}

template <typename F>
void CharaWordsBase<F>::SetParam(const Morvik::EventParams& pv) {
    if (pv.empty()) {
        Morvik::Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    const std::string command = engine::simple_type_name(typeid(*this));
    m_Finder = Morvik::guide_param::Object<F>(pv, 0);
    // Without a finder the words are not read at all, and both OnStart versions take the null
    // finder as nothing found.
    if (!m_Finder) {
        Morvik::Log::e(command + " Invalid Param At 0");
        return;
    }
    m_Words.Read(pv, command.c_str());
}

// SetParam is defined in this source file, so each finder type needs its instantiation here; a new
// one without it would fail to link.
template class CharaWordsBase<Morvik::UINodeFinder>;
template class CharaWordsBase<SceneObjectFinder>;

void CharaWordsCommand::OnStart() {
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node || !node->rect_transform()) {
        FinishStep();
        return;
    }
    OpenTopPanel(UIID::GuideWordsPanel,
                 {node->transform().position(), m_Words.m_SpinOffset, m_Words.m_WordsOffset, m_Words.m_TmpDesc});
}

void CharaWordsCommand::OnFinish(bool) {
    if (!m_NeedClose) return;
    Morvik::UIMgr* mgr = Morvik::UIMgr::Live();
    // Closes the words only if they are still found open.
    if (mgr && mgr->FindPanel(UIID::GuideWordsPanel)) mgr->ClosePanelAsUIID(UIID::GuideWordsPanel);
}

void CharaWordsWorldCommand::OnStart() {
    // Without its object nothing shows; the step's other commands end it.
    engine::GameObject* object = m_Finder ? m_Finder->Find() : nullptr;
    if (!object) return;
    // The scene object's position is projected to UI coordinates first; CharaWordsCommand passes
    // its node's position as it is.
    OpenTopPanel(UIID::GuideWordWorldPanel, {tutorial_geometry::WorldToUI(object->transform().position()),
                                             m_Words.m_SpinOffset, m_Words.m_WordsOffset, m_Words.m_TmpDesc});
}

void CharaWordsWorldCommand::OnFinish(bool) { ClosePanel(UIID::GuideWordWorldPanel); }

// The waits

void WaitCommand::SetParam(const Morvik::EventParams& pv) {
    if (pv.empty()) {
        Morvik::Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    // The current value is the fallback, so a bad number keeps the earlier wait, which is 0 at
    // first.
    m_WaitTime = DecimalAt(pv, 0, m_WaitTime, "WaitCommand");
}

void WaitCommand::OnStart() {
    // The timer holds only a weak pointer: it neither keeps a dropped command alive nor calls into
    // it. The locked pointer then keeps the command alive while FinishStep runs.
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_Timer.Post(m_WaitTime, [weak] {
        if (auto self = weak.lock()) self->FinishStep();
    });
}

void WaitCommand::OnFinish(bool) { m_Timer.Cancel(); }

void WaitUIMaskCommand::OnStart() {
    OpenTopPanel(UIID::WaitUIMaskPanel, {});
    WaitCommand::OnStart();
}

// Must pass on to the base, or the timer would stay posted after the step ends.
void WaitUIMaskCommand::OnFinish(bool forceClean) {
    ClosePanel(UIID::WaitUIMaskPanel);
    WaitCommand::OnFinish(forceClean);
}

// The clicks

void ClickLandCommand::OnFinish(bool) {
    // Only a farm that is there: a click never makes an empty one.
    if (FarmMgr* farm = engine::GameObject::find_object_of_type<FarmMgr>())
        farm->ClickLand(0);
    else
        Morvik::Log::w("ClickLandCommand Without Farm.");
}

ClickPassCommand::~ClickPassCommand() { LeaveLoop(); }

void ClickPassCommand::SetParam(const Morvik::EventParams& pv) {
    if (pv.empty()) Morvik::Log::w("GuideHandCommand Init With Invalid Param.");
}

void ClickPassCommand::OnStart() {
    // Leaves any earlier subscription first, so a second start does not leave an old handler in
    // the loop.
    LeaveLoop();
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_Handler = Morvik::Run<>(Morvik::CallableToken(this), [weak] {
        auto self = weak.lock();
        if (self && engine::Runtime::get().input().pointer_down_this_frame()) self->FinishStep();
    });
    m_Loop = Morvik::AppLoopMgr::S();
    if (Morvik::AppLoopMgr* loop = m_Loop.get()) loop->add_onUpdate(m_Handler);
}

void ClickPassCommand::OnFinish(bool) { LeaveLoop(); }

void ClickPassCommand::LeaveLoop() {
    // A filled handler doubles as the mark that the loop was joined, so the destructor may call
    // this after OnFinish with no effect.
    if (m_Handler.empty()) return;
    if (Morvik::AppLoopMgr* loop = m_Loop.get()) loop->remove_onUpdate(m_Handler);
    m_Handler = Morvik::Run<>();
    m_Loop.reset();
}

}  // namespace Tallowin::Game
