/*
 * Resolves guide parameters to live scene nodes. UINodeFinder turns a panel name into a UI id
 * through the data table, asks the UI manager for that panel and searches it by path.
 * ComponentFuncCall takes the node its finder yields and passes it through a getter and a function
 * from the name registry. Both search afresh on each FindNode, whatever its flag says, and
 * m_Result keeps the latest answer, null after a failure.
 */
#include "framework/guide/UINodeFinder.h"

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/guide/GuideNameRegistry.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

engine::GameObject* UINodeFinder::FindTransformInPanel(const std::string& panelName, const std::string& path) {
    UIData* data = UIDataTable::Get(panelName);
    if (!data) return nullptr;
    UIMgr* mgr = UIMgr::Live();
    AbstractPanel* panel = mgr ? mgr->FindPanel(data->uiID()) : nullptr;
    if (!panel) return nullptr;
    engine::GameObject* root = panel->game_object();
    // The panel's own node is returned without a look at its active flag, unlike a node found by
    // path.
    if (path.empty()) return root->rect_transform() ? root : nullptr;
    engine::GameObject* node = root->find_child(path);
    if (!node || !node->rect_transform() || !node->active_self()) return nullptr;
    return node;
}

engine::GameObject* UINodeFinder::FindNode(bool) {
    engine::GameObject* node = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    m_Result = node;
    return node;
}

void UINodeFinder::SetParam(const EventParams& pv) {
    if (pv.empty()) {
        Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    // A parameter that yields no text leaves the earlier value in place.
    if (const std::string* panel = guide_param::Text(pv, 0)) m_TargetPanel = *panel;
    if (const std::string* node = guide_param::Text(pv, 1)) m_TargetUINode = *node;
}

std::string UINodeFinder::ToString() const { return Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode); }

void ComponentFuncCall::SetParam(const EventParams& pv) {
    // Finder, type and function are all required; with fewer parameters the command keeps what it
    // had.
    if (pv.size() < 3) return;
    m_Finder = guide_param::Object<UINodeFinder>(pv, 0);
    const std::string* type = guide_param::Text(pv, 1);
    const std::string* func = guide_param::Text(pv, 2);
    m_TypeName = type ? *type : std::string();
    m_FuncName = func ? *func : std::string();
    m_FuncParam.clear();
    for (std::size_t i = 3; i < pv.size(); ++i) {
        const std::string* arg = guide_param::Text(pv, i);
        // A parameter without text still takes a slot, so the arguments after it keep their
        // positions.
        m_FuncParam.push_back(arg ? *arg : std::string());
    }
}

engine::GameObject* ComponentFuncCall::FindNode(bool) {
    // Cleared first, so none of the early returns below leaves a node from an earlier call.
    m_Result = nullptr;
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(true) : nullptr;
    if (!node) return nullptr;
    GuideNameRegistry* registry = GuideNameRegistry::S();
    const GuideNameRegistry::ComponentGetter* getter = registry->FindComponentType(m_TypeName);
    if (!getter) {
        Log::e("Not Find Type Class:" + m_TypeName);
        return nullptr;
    }
    engine::Component* component = (*getter)(*node);
    if (!component) {
        Log::e("Not Find Componment:" + m_TypeName);
        return nullptr;
    }
    const GuideNameRegistry::ComponentFunc* func = registry->FindComponentFunc(m_TypeName, m_FuncName);
    if (!func) {
        Log::e("Not Find Method Info:" + m_FuncName);
        return nullptr;
    }
    engine::GameObject* result = (*func)(*component, m_FuncParam);
    m_Result = result;
    return result;
}

void ComponentFuncCall::OnStart() { FindNode(true); }

std::string ComponentFuncCall::ToString() const { return Format("Panel:{0},UI:{1}", m_TypeName, m_FuncName); }

}  // namespace Morvik
