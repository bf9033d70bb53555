#pragma once
// Runtime parameters that find the node a trigger or command works on:
// UINodeFinder looks a node up by panel name and path inside that open
// panel; ComponentFuncCall asks a registered function of a component on
// such a node (it is a command too: started, it makes the call).
#include <memory>
#include <string>
#include <vector>

#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

class UINodeFinder : public IUINodeFinder {
public:
    engine::GameObject* FindNode(bool search) override;
    void SetParam(const EventParams& pv) override;
    // A UI node of the open panel of that name: the panel's own node without
    // a path, else the node at the path whose own active flag is on.
    static engine::GameObject* FindTransformInPanel(const std::string& panelName, const std::string& path);
    std::string ToString() const;

    const std::string& targetPanel() const { return m_TargetPanel; }
    const std::string& targetUINode() const { return m_TargetUINode; }

protected:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
    engine::Ref<engine::GameObject> m_Result;
};

class ComponentFuncCall : public IUINodeFinder, public AbstractGuideCommand {
public:
    engine::GameObject* FindNode(bool search) override;
    void SetParam(const EventParams& pv) override;
    std::string ToString() const;

protected:
    void OnStart() override;

private:
    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
    engine::Ref<engine::GameObject> m_Result;
};

}  // namespace Morvik
