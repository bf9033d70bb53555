/*
 * Pairs rows of a panel with the nodes of a badge tree and keeps their numbers in step.
 * RedPointDemo::Start builds the tree and binds rows to nodes by position. A press on a row's
 * button only sets a new count on the node; the row rereads the count in OnNumChange, its handler
 * for the node's event. Bind and Unbind mirror one another, so a row has to be unbound while its
 * node still exists. start_redpoint_demo registers the component types and the panel, then opens
 * the panel from a frame hook.
 */
#include "app/demo/RedPointDemo.h"

#include <memory>
#include <mutex>
#include <string>

#include "app/demo/TestPanel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Tobrik::Demo {

// A copy shows no node: a node is bound to one row.
DemoNode::DemoNode(const DemoNode& other)
    : engine::Component(other),
      m_InputField(other.m_InputField),
      m_BtnAdd(other.m_BtnAdd),
      m_BtnRemove(other.m_BtnRemove) {}

engine::FieldTable DemoNode::Fields() {
    return {engine::field("m_InputField", &DemoNode::m_InputField), engine::field("m_BtnAdd", &DemoNode::m_BtnAdd),
            engine::field("m_BtnRemove", &DemoNode::m_BtnRemove)};
}

void DemoNode::Bind(RedPointNode* node) {
    // Drops the previous node's event and the button listeners first, so a second Bind cannot
    // leave the row following two nodes or counting one press twice. Bind(nullptr) ends up as a
    // plain detach.
    Unbind();
    m_Node = node;
    if (!m_Node) return;
    m_Node->OnNumChange += Morvik::Run<>(this, &DemoNode::OnNumChange);
    const bool leaf = m_Node->IsEnd();
    if (engine::Button* add = m_BtnAdd.get()) {
        // Inner nodes hide the button, since their rows are meant to show sums. The listener is
        // added either way, with this as its owner, which is what Unbind removes it by.
        add->game_object()->set_active(leaf);
        add->on_click().add_listener([this] { OnAdd(); }, this);
    }
    if (engine::Button* remove = m_BtnRemove.get()) {
        remove->game_object()->set_active(leaf);
        remove->on_click().add_listener([this] { OnRemove(); }, this);
    }
    // The event tells of later changes only, so the count the node already has is written here.
    OnNumChange();
}

// Also works on a row that was never bound, or twice in a row: the node is tested and then
// cleared, and the buttons are looked up again.
void DemoNode::Unbind() {
    if (m_Node) m_Node->OnNumChange -= Morvik::Run<>(this, &DemoNode::OnNumChange);
    m_Node = nullptr;
    if (engine::Button* add = m_BtnAdd.get()) add->on_click().remove_listeners(this);
    if (engine::Button* remove = m_BtnRemove.get()) remove->on_click().remove_listeners(this);
}

void DemoNode::OnDestroy() { Unbind(); }

void DemoNode::OnNumChange() {
    if (engine::InputField* field = m_InputField.get(); field && m_Node)
        field->set_text_without_notify(std::to_string(m_Node->PointNum()));
}

void DemoNode::OnAdd() {
    if (m_Node) m_Node->SetPointNum(m_Node->PointNum() + 1);
}

void DemoNode::OnRemove() {
    if (m_Node) m_Node->SetPointNum(m_Node->PointNum() - 1);
}

engine::FieldTable RedPointDemo::Fields() { return {engine::field("m_Nodes", &RedPointDemo::m_Nodes)}; }

void RedPointDemo::Start() {
    std::vector<RedPointNode*> tree = BuildDemoTree();
    // Position is the only link between the two lists, so m_Nodes must keep the order of
    // BuildDemoTree. The shorter list ends the loop, and an empty slot skips its node without
    // shifting the rows after it.
    for (std::size_t i = 0; i < m_Nodes.size() && i < tree.size(); ++i)
        if (DemoNode* view = m_Nodes[i].get()) view->Bind(tree[i]);
}

}  // namespace Tobrik::Demo

namespace Tallowin::App {

void RedPointDemoPanel::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<Tobrik::Demo::DemoNode>("DemoNode", Tobrik::Demo::DemoNode::Fields());
        engine::ComponentRegistry::register_type<Tobrik::Demo::RedPointDemo>("RedPointDemo",
                                                                             Tobrik::Demo::RedPointDemo::Fields());
        engine::ComponentRegistry::register_type<RedPointDemoPanel>("RedPointDemoPanel", PanelFields());
    });
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = Morvik::TestPanel::DEFAULT_PREFIX_PATH;
    if (!Morvik::UIDataTable::Get(UIID))
        Morvik::UIDataTable::AddPanelData(UIID, typeid(RedPointDemoPanel), "Demo/RedPointDemoPanel", true, 0);
}

bool start_redpoint_demo(engine::Runtime& runtime, std::string_view what) {
    if (what != "redpoint") return false;
    RedPointDemoPanel::Register();
    // The hook shares ownership of the counter, which must outlive this function. The test holds
    // on the second update alone; later ones just count on.
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame] {
        if (++*frame == 2) Morvik::UIMgr::S()->OpenPanel(RedPointDemoPanel::UIID);
    });
    return true;
}

}  // namespace Tallowin::App
