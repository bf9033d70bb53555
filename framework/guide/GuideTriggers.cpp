/*
 * Implements the conditions that guides and steps wait for. SetParam resolves the table
 * parameters, Start stores the listener and registers for an event, and Stop undoes both.
 * EventTrigger remembers that its event came, while the panel triggers work their state out anew
 * on each isReady call. A listener can run inside Start, so the trigger's own state has to be
 * complete before it is called.
 */
#include "framework/guide/GuideTriggers.h"

#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/Log.h"
#include "framework/guide/GuideNameRegistry.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

void EmptyTrigger::Start(TriggerListener listener) {
    if (listener) listener(true, this);
}

EventTrigger::~EventTrigger() { Stop(); }

void EventTrigger::SetParam(const EventParams& param) {
    m_EventID = GuideNameRegistry::S()->ResolveEnumParam(param, m_TypeName, m_EnumName, "EventTrigger Not Find Event:");
}

void EventTrigger::Start(TriggerListener listener) {
    m_Listener = std::move(listener);
    // An unresolved event is never registered, so the trigger stays unready and blocks its
    // handler. A second Start only replaces the listener.
    if (m_Registered || m_EventID < 0) return;
    m_Registered = EventSystem::S()->Register(m_EventID, Morvik::OnEvent(this, &EventTrigger::OnEvent));
}

// m_IsReady is kept: after a stop and a new start, an event seen earlier still counts.
void EventTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_Registered) return;
    m_Registered = false;
    EventSystem::S()->UnRegister(m_EventID, Morvik::OnEvent(this, &EventTrigger::OnEvent));
}

void EventTrigger::OnEvent(int, const EventParams&) {
    m_IsReady = true;
    // The listener may stop (and even drop) this trigger.
    TriggerListener listener = m_Listener;
    if (listener) listener(true, this);
}

PanelUpdateTrigger::~PanelUpdateTrigger() { Stop(); }

void PanelUpdateTrigger::Start(TriggerListener listener) {
    m_Listener = std::move(listener);
    if (m_Registered) return;
    m_Registered = EventSystem::S()->Register(EngineEventID::OnPanelUpdate,
                                              Morvik::OnEvent(this, &PanelUpdateTrigger::OnPanelUpdate));
}

void PanelUpdateTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_Registered) return;
    m_Registered = false;
    EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate,
                                 Morvik::OnEvent(this, &PanelUpdateTrigger::OnPanelUpdate));
}

void PanelUpdateTrigger::Report() {
    TriggerListener listener = m_Listener;
    // isReady is virtual, so the derived trigger's condition is what gets reported.
    if (listener) listener(isReady(), this);
}

void PanelUpdateTrigger::OnPanelUpdate(int, const EventParams&) { Report(); }

// If these panels counted, a step waiting for a top panel would turn unready as soon as its own
// hand or mask opened, and the forced cleanup would close it again.
const std::vector<int>& TopPanelTrigger::BlackList() {
    // By UI id: the mask is registered under a name of its own ("HighlightMaskPanel2").
    static const std::vector<int> list{ToUIID(EngineUI::GuideHandPanel), ToUIID(EngineUI::HighlightMaskPanel)};
    return list;
}

void TopPanelTrigger::SetParam(const EventParams& param) {
    const std::string* name = guide_param::Text(param, 0);
    m_UIID = name ? UIDataTable::PanelName2UIID(*name) : -1;
}

bool TopPanelTrigger::isReady() const {
    UIMgr* mgr = UIMgr::Live();
    if (!mgr || m_UIID < 0) return false;
    const int top = mgr->FindTopPanel(BlackList(), false);
    // The test for 0 or more keeps a "no panel" answer from matching an unresolved id.
    return top >= 0 && top == m_UIID;
}

void UINodeVisibleTrigger::SetParam(const EventParams& param) {
    m_Finder = guide_param::Object<IUINodeFinder>(param, 0);
}

bool UINodeVisibleTrigger::isReady() const { return m_Finder && m_Finder->FindNode(true) != nullptr; }

void UINodeVisibleTrigger::Start(TriggerListener listener) {
    PanelUpdateTrigger::Start(std::move(listener));
    // Reports at once, since a node that is already visible may not be followed by a panel update.
    Report();
}

}  // namespace Morvik
