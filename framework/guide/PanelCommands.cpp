/*
 * Implements the step commands that show the guide hand, highlight a node and open a panel.
 * SetParam reads the table parameters by position, OnStart acts on them and OnFinish cleans up.
 * The hand and the highlight leave the step running after OnStart, while opening a panel finishes
 * it immediately.
 */
#include "framework/guide/PanelCommands.h"

#include "framework/core/events/Run.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/guide/GuideNameRegistry.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// A flag at a position: true for an integer above 0 or "true" in any case.
bool FlagAt(const EventParams& pv, std::size_t index, bool fallback) {
    const std::string* text = guide_param::Text(pv, index);
    return text ? Helper::String2Bool(*text) : fallback;
}

}  // namespace

void GuideHandCommand::SetParam(const EventParams& pv) {
    if (pv.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    // An empty position (an unresolved reference) is a missing parameter; one of the wrong kind is an error.
    auto wrongKind = [&](std::size_t index, const char* what) {
        Log::e("GuideHandCommand Invalid Param At " + std::to_string(index) + ": not " + what);
    };
    // Position 0 is the finder, 1 the close flag, 2 the offset. Reading stops at the first wrong
    // kind, and what was read before it stays: with a bad flag the hand still points at its node,
    // but flag and offset keep their defaults.
    m_Finder = guide_param::Object<IUINodeFinder>(pv, 0);
    if (!m_Finder) {
        if (pv[0].has_value()) wrongKind(0, "a node finder");
        return;
    }
    if (pv.size() > 1 && pv[1].has_value()) {
        const std::string* flag = guide_param::Text(pv, 1);
        if (!flag) return wrongKind(1, "a flag");
        m_NeedClose = Helper::String2Bool(*flag);
    }
    if (pv.size() > 2 && pv[2].has_value()) {
        const std::string* offset = guide_param::Text(pv, 2);
        if (!offset) return wrongKind(2, "an offset");
        m_Offset = Helper::String2Vector3(*offset, '|');
    }
}

void GuideHandCommand::OnStart() {
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // Without a node no hand opens, and the step is not finished either.
    if (!node || !node->rect_transform()) return;
    if (UIMgr* mgr = UIMgr::S())
        mgr->OpenTopPanel(EngineUI::GuideHandPanel, PanelOpenCallback(),
                          EventParams{engine::Ref<engine::GameObject>(node), m_Offset});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    // GuideStep passes true when its triggers stop being ready and false at a normal finish. A
    // hand set to stay open therefore survives only the normal finish.
    if (!m_NeedClose && !forceClean) return;
    if (UIMgr* mgr = UIMgr::Live()) mgr->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

void HighlightUICommand::SetParam(const EventParams& pv) {
    if (pv.empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = guide_param::Object<IUINodeFinder>(pv, 0);
    m_NeedClose = FlagAt(pv, 1, m_NeedClose);
}

void HighlightUICommand::OnStart() {
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // Leaves before the mask is opened, which would otherwise cover the screen with nothing raised
    // above it.
    if (!node || !node->rect_transform()) return;
    m_Lift.Lift(*node);
    // The command owns m_Lift, so it is the owner whose life limits the mask's updates.
    m_Lift.OpenMask(shared_from_this());
}

void HighlightUICommand::OnFinish(bool forceClean) {
    if (m_NeedClose || forceClean)
        if (UIMgr* mgr = UIMgr::Live()) mgr->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    // Runs even when the mask stays open, so the node gets its old state back in either case.
    m_Lift.Release();
}

void OpenPanelCommand::SetParam(const EventParams& pv) {
    m_UIID = GuideNameRegistry::S()->ResolveEnumParam(pv, m_TypeName, m_EnumName, "OpenPanelCommand Not Find UIID:");
}

void OpenPanelCommand::OnStart() {
    if (m_UIID >= 0)
        if (UIMgr* mgr = UIMgr::S()) mgr->OpenPanel(m_UIID);
    // Also reached when the panel name was not resolved, so a wrong row does not hold up the
    // guide. It comes last because it can lead straight back into this command's Finish.
    FinishStep();
}

}  // namespace Morvik
