#pragma once
// The badge tree demo ("--ui-demo redpoint"): a tree root -> (1 -> (1_1,
// 1_2), 2, 3) with one row per node. A row shows its node's count and
// follows its changes; leaves have a minus and a plus button, so a press on
// a leaf shows the sums move up to the root.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/tobrik/RedPointSystem.h"

namespace Tobrik::Demo {

// One node's row: its count in an input field, add and remove on leaves only.
class DemoNode : public engine::Component {
public:
    DemoNode() = default;
    DemoNode(const DemoNode& other);

    void Bind(RedPointNode* node);
    RedPointNode* node() const { return m_Node; }

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    void Unbind();
    void OnNumChange();
    void OnAdd();
    void OnRemove();

    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::Button> m_BtnAdd;
    engine::Ref<engine::Button> m_BtnRemove;
    RedPointNode* m_Node = nullptr;  // the badge system owns it
};

// Builds the demo tree under "Demo" when it starts and binds its six rows
// (root, 1, 1_1, 1_2, 2, 3) to the six nodes.
class RedPointDemo : public engine::Component {
public:
    RedPointDemo() = default;
    RedPointDemo(const RedPointDemo&) = default;

    const std::vector<engine::Ref<DemoNode>>& nodes() const { return m_Nodes; }
    static engine::FieldTable Fields();

protected:
    void Start() override;

private:
    std::vector<engine::Ref<DemoNode>> m_Nodes;
};

}  // namespace Tobrik::Demo

namespace Tallowin::App {

class RedPointDemoPanel : public Morvik::AbstractPanel {
public:
    static constexpr int UIID = 109004;
    static void Register();
};

// False for a name that is not this demo ("redpoint").
bool start_redpoint_demo(engine::Runtime& runtime, std::string_view what);

}  // namespace Tallowin::App
