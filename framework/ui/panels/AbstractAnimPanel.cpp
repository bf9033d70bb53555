/*
 * Runs a panel's show and hide animations and passes their start and finish on to the subclass.
 * OnUIInit hooks the root element's four events and prepares the active elements as hidden; OnOpen
 * and HideSelfWithAnim then start the animations by the panel's name. Sub-elements are driven by
 * name through SubElements, which keeps the ids of the listeners it adds so that a later request
 * or BeforDestroy can take them off.
 */
#include "framework/ui/panels/AbstractAnimPanel.h"

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"

namespace Morvik {

engine::ShowHideElement* AbstractAnimPanel::selfElement() const {
    return game_object() ? game_object()->get_component<engine::ShowHideElement>() : nullptr;
}

// Elements on active objects of the panel's tree. Judged by the objects' own
// flags: during the panel's first activation its children are not yet marked.
std::vector<engine::ShowHideElement*> AbstractAnimPanel::ActiveElements() const {
    std::vector<engine::ShowHideElement*> out;
    if (!game_object()) return out;
    // Inactive objects are included in the search and then filtered by walking up the parents. The
    // walk stops before the panel's own object, whose flag is not looked at: an element under an
    // inactive child group is left out, while one on the panel's root depends only on its own
    // enabled flag.
    for (engine::ShowHideElement* e : game_object()->get_components_in_children<engine::ShowHideElement>(true)) {
        bool active = e->enabled();
        for (engine::GameObject* o = e->game_object(); active && o && o != game_object(); o = o->parent())
            active = o->active_self();
        if (active) out.push_back(e);
    }
    return out;
}

void AbstractAnimPanel::AnimEventIntegration(bool state) {
    engine::ShowHideElement* element = selfElement();
    if (!element) return;
    if (!state) {
        // The listeners were added with this panel as owner, so one call per event removes them
        // without stored ids.
        for (auto* event : {&element->in_start(), &element->in_finish(), &element->out_start(), &element->out_finish()})
            event->remove_listeners(this);
        m_Integrated = false;
        return;
    }
    // Keeps a second call from adding the hooks twice, which would run each of them twice per
    // event.
    if (m_Integrated) return;
    m_Integrated = true;
    element->in_start().add_listener([this] { OnPanelShowBegin(); }, this);
    element->in_finish().add_listener([this] { OnPanelShowComplete(); }, this);
    element->out_start().add_listener([this] { OnPanelHideBegin(); }, this);
    element->out_finish().add_listener([this] { OnPanelHideComplete(); }, this);
}

void AbstractAnimPanel::OnUIInit() {
    AnimEventIntegration(true);
    for (engine::ShowHideElement* e : ActiveElements()) {
        // Both flags are set before initialize(), so that the elements begin hidden and wait for
        // an explicit show.
        e->set_start_hidden(true);
        e->set_animate_at_start(false);
        e->initialize();
    }
}

void AbstractAnimPanel::OnOpen() { engine::ShowHideElements::show_element(uiName(), CATEGORY); }

void AbstractAnimPanel::HideSelfWithAnim() { engine::ShowHideElements::hide_element(uiName(), false); }

void AbstractAnimPanel::RunOnce(Listener& listener) {
    // The listener is moved out and its slot cleared before the call, so a listener may set its
    // own successor without having it wiped afterwards. The explicit null is needed because a
    // moved-from std::function has no specified content.
    Listener call = std::move(listener);
    listener = nullptr;
    if (call) call();
}

void AbstractAnimPanel::OnPanelShowBegin() {
    Log::i(uiName() + " show in");
    RunOnce(m_OnShowBeginListener);
}

void AbstractAnimPanel::OnPanelShowComplete() {
    Log::i(uiName() + " end in");
    RunOnce(m_OnShowCompletedListener);
}

void AbstractAnimPanel::OnPanelHideBegin() {
    Log::i(uiName() + " show out");
    RunOnce(m_OnHideBeginListener);
}

void AbstractAnimPanel::OnPanelHideComplete() {
    Log::i(uiName() + " end out");
    RunOnce(m_OnHideCompletedListener);
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, Listener callOnComplete) {
    SubElements(elementName, std::move(callOnComplete), true);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, Listener callOnComplete) {
    SubElements(elementName, std::move(callOnComplete), false);
}

void AbstractAnimPanel::SubElements(const std::string& elementName, Listener callOnComplete, bool show) {
    // The panel's own element is left to OnOpen and HideSelfWithAnim.
    if (elementName == uiName()) return;
    auto& calls = show ? m_ShowSubElementCalls : m_HideSubElementCalls;
    engine::ShowHideElement* own = selfElement();
    std::vector<engine::ShowHideElement*> matching;
    // Only elements that would change state are taken: a show request skips the visible ones.
    for (engine::ShowHideElement* e : ActiveElements())
        if (e != own && e->element_name() == elementName && e->visible() != show) matching.push_back(e);
    // When nothing has to change, the callback is not called and an earlier request for the name
    // keeps its listeners.
    if (matching.empty()) return;
    // The callback of an earlier request for the name is dropped.
    auto& attached = (show ? m_ShowAttached : m_HideAttached)[elementName];
    // Show and hide keep separate lists, so a new show request for a name leaves the callback of a
    // hide request in place.
    for (const Attached& a : attached)
        if (engine::ShowHideElement* old = a.element.get())
            (show ? old->in_finish() : old->out_finish()).remove_listener(a.id);
    attached.clear();
    calls.erase(elementName);
    if (callOnComplete) {
        calls[elementName] = callOnComplete;
        // Each matching element gets its own listener, so the callback is tied to every element's
        // finish and not to the last one alone.
        for (engine::ShowHideElement* e : matching) {
            auto& event = show ? e->in_finish() : e->out_finish();
            attached.push_back({engine::Ref<engine::ShowHideElement>(e), event.add_listener(callOnComplete, this)});
        }
    }
    // Started after the listeners are attached, so a finish raised within this call still reaches
    // them.
    if (show)
        engine::ShowHideElements::show_element(elementName, CATEGORY);
    else
        engine::ShowHideElements::hide_element(elementName, false);
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    // The hooks capture this panel, so they must come off before it goes.
    AnimEventIntegration(false);
    for (auto* byName : {&m_ShowAttached, &m_HideAttached})
        for (auto& [name, attached] : *byName)
            for (const Attached& a : attached)
                if (engine::ShowHideElement* e = a.element.get()) {
                    // Elements that no longer exist give null and are skipped.
                    e->in_finish().remove_listener(a.id);
                    e->out_finish().remove_listener(a.id);
                }
    m_ShowAttached.clear();
    m_HideAttached.clear();
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

}  // namespace Morvik
