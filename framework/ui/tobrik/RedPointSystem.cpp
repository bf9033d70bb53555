/*
 * Maintains trees of counts in which a parent holds the sum of its children, and a registry of
 * modules found by key. Setting a leaf stores its count, tells its listeners and then climbs
 * through ChangeNum to the root. Parents share ownership of their children, which link back up to
 * them.
 */
#include "framework/ui/tobrik/RedPointSystem.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Tobrik {

void RedPointNode::AddNode(std::shared_ptr<RedPointNode> node) {
    // A node that was its own parent would make ChangeNum climb forever.
    if (!node || node.get() == this) return;
    node->m_Parent = this;
    m_ChildNode.push_back(std::move(node));
}

void RedPointNode::SetPointNum(int value) {
    if (!IsEnd()) return;
    // Negative counts become 0. Listeners are told even when the value is the same, unlike in
    // ChangeNum.
    m_PointNum = std::max(value, 0);
    NotifyPointNumChange();
    if (m_Parent) m_Parent->ChangeNum();
}

// With children at 2 and 3, raising the 2 to 4 turns this node's 5 into 7.
void RedPointNode::ChangeNum() {
    int sum = 0;
    for (const auto& child : m_ChildNode) sum += child->m_PointNum;
    if (sum != m_PointNum) {
        m_PointNum = sum;
        NotifyPointNumChange();
    }
    if (m_Parent) m_Parent->ChangeNum();
}

void RedPointNode::NotifyPointNumChange() {
    const OnRedNumChange listeners = OnNumChange;  // a listener may change the list
    listeners();
}

bool RedPointSystem::AddModule(const std::string& key, std::shared_ptr<RedPointMudule> module) {
    if (!module) return false;
    auto mapped = m_ModuleMap.find(key);
    if (mapped != m_ModuleMap.end() && mapped->second != module.get()) {
        Morvik::Log::w("RedPointSystem: key {0} already has a module", key);
        return false;
    }
    const bool listed =
        std::any_of(m_LstModules.begin(), m_LstModules.end(), [&](const auto& m) { return m.get() == module.get(); });
    if (!listed) {
        m_LstModules.push_back(module);
        m_ModuleMap[key] = module.get();
    }
    module->Init();
    return true;
}

RedPointMudule* RedPointSystem::GetModuleByKey(const std::string& key) const {
    auto it = m_ModuleMap.find(key);
    return it == m_ModuleMap.end() ? nullptr : it->second;
}

void RedPointSystem::Refesh() {
    // Looping over a copy keeps the iteration valid and the modules alive if a refresh changes the
    // list.
    const auto modules = m_LstModules;
    for (const auto& module : modules) module->Refesh();
}

namespace Demo {

std::vector<RedPointNode*> BuildDemoTree() {
    auto module = std::make_shared<DemoRedPointModule>();
    RedPointSystem* system = RedPointSystem::S();
    // A second call brings a new module, finds the key taken and returns an empty list.
    if (!system->AddModule("Demo", module)) return {};
    RedPointNode* root = module->RootNode();
    auto n1 = std::make_shared<RedPointNode>(), n11 = std::make_shared<RedPointNode>(),
         n12 = std::make_shared<RedPointNode>(), n2 = std::make_shared<RedPointNode>(),
         n3 = std::make_shared<RedPointNode>();
    std::vector<RedPointNode*> nodes{root, n1.get(), n11.get(), n12.get(), n2.get(), n3.get()};
    n1->AddNode(n11);
    n1->AddNode(n12);
    root->AddNode(n1);
    root->AddNode(n2);
    root->AddNode(n3);
    system->Refesh();
    return nodes;
}

}  // namespace Demo
}  // namespace Tobrik
