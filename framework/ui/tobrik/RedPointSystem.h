#pragma once
// The badge tree (red dots on menus): a leaf holds a count, an inner node
// shows the sum of its children, and every node tells its listeners when its
// count changes, so the badge of a top button reflects every badge below it.
// Trees are grouped in modules, registered by key in one process-wide system.
//
// A leaf change walks up to the root: each ancestor sums its direct children
// again and tells its listeners only when its own sum moved; the walk always
// reaches the root. Setting a leaf tells the leaf's listeners even when the
// value stays the same.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tobrik {

class RedPointNode {
public:
    using OnRedNumChange = Morvik::Run<>;

    // Raised when the count is set, or when it changes.
    OnRedNumChange OnNumChange;

    // Adopts node as the last child. The count is summed again at the next change below it.
    void AddNode(std::shared_ptr<RedPointNode> node);

    int PointNum() const { return m_PointNum; }
    // On a leaf: stores max(value, 0), tells its listeners, and updates the ancestors.
    // An inner node's count comes from its children only: ignored there.
    void SetPointNum(int value);
    // Sums the children again, tells the listeners when the sum moved, then goes on upwards.
    void ChangeNum();
    void NotifyPointNumChange();

    bool IsRoot() const { return m_Parent == nullptr; }
    bool IsEnd() const { return m_ChildNode.empty(); }
    RedPointNode* parent() const { return m_Parent; }
    const std::vector<std::shared_ptr<RedPointNode>>& children() const { return m_ChildNode; }

private:
    RedPointNode* m_Parent = nullptr;  // the parent owns this node
    int m_PointNum = 0;
    std::vector<std::shared_ptr<RedPointNode>> m_ChildNode;
};

class RedPointMudule {
public:
    virtual ~RedPointMudule() = default;
    // A new empty root in place of the old tree.
    virtual void Init() { m_RootNode = std::make_shared<RedPointNode>(); }
    virtual void Refesh() {}
    RedPointNode* RootNode() const { return m_RootNode.get(); }

private:
    std::shared_ptr<RedPointNode> m_RootNode;
};

class RedPointSystem : public Morvik::TSingleton<RedPointSystem> {
public:
    void OnSingletonInit() override {}

    // Registers a module under a key (once), then gives it a new empty tree. A key
    // already mapped to another module is refused with a warning; that module stays.
    bool AddModule(const std::string& key, std::shared_ptr<RedPointMudule> module);
    RedPointMudule* GetModuleByKey(const std::string& key) const;
    // Refreshes every module, in registration order.
    void Refesh();

private:
    std::vector<std::shared_ptr<RedPointMudule>> m_LstModules;
    std::map<std::string, RedPointMudule*> m_ModuleMap;
};

namespace Demo {

class DemoRedPointModule : public RedPointMudule {};

// The demo tree under "Demo": root -> (1 -> (1_1, 1_2), 2, 3). Answers the
// six nodes in that order (root, 1, 1_1, 1_2, 2, 3).
std::vector<RedPointNode*> BuildDemoTree();

}  // namespace Demo
}  // namespace Tobrik
