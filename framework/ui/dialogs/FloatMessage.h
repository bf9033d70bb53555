#pragma once
// Toasts: short texts that start at a position, glide to another, fade out
// and go. FloatMessage::ShowMsg is the one entry; the toasts live in one
// panel above every layer that opens on the first toast, shows toasts at
// least 0.1 s of real time apart (the most recent waiting one first), pools
// its items and closes itself when nothing is left to show.
#include <memory>
#include <optional>
#include <stack>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

class FloatMsg {
public:
    explicit FloatMsg(std::string message) : m_Message(std::move(message)) {}
    const std::string& message() const { return m_Message; }

private:
    std::string m_Message;
};

class FloatMessageItem : public engine::Component {
public:
    FloatMessageItem() = default;
    FloatMessageItem(const FloatMessageItem& other) : Component(other), m_Text(other.m_Text) {}

    void SetFloatMsg(const FloatMsg* msg);
    engine::Text* text() const { return m_Text.get(); }

    static engine::FieldTable Fields();

private:
    engine::Ref<engine::Text> m_Text;
};

// Pools UI items: the container and idle copies on the parking layer, copies in use on the UI layer.
class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public ISceneObjectPoolStrategy {
public:
    void OnSingletonInit() override {}
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject* result) override;
    void OnRecycle(engine::GameObject* result) override;
};

class FloatMessagePanel : public AbstractPanel {
public:
    static constexpr const char* POOL_NAME = "FloatMessagePool";

    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    void ShowMsg(const std::string* msg);
    void PlayFloatMessage(const std::string& msg);
    void PlayFloatMessage(const std::string& msg, engine::Vec3 from, engine::Vec3 to);
    bool CheckIsShowAble() const;

    int animItemCount() const { return m_AnimItemCount; }
    int waitingCount() const { return m_MsgList ? static_cast<int>(m_MsgList->size()) : 0; }
    bool isOpen() const { return m_IsOpen; }
    SceneObjectPool* pool() const { return m_SceneObjectPool.get(); }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override { InitFloatMessage(); }
    void OnOpen() override { m_IsOpen = true; }
    void OnClose() override { m_IsOpen = false; }
    void OnPanelOpen(const EventParams& args) override;
    void BeforDestroy() override;
    void Update() override;

private:
    void InitFloatMessage();
    void ShowMsg(const FloatMsg& msgVo, bool check);
    void OnItemDone(engine::Ref<engine::GameObject> item);

    engine::Ref<engine::GameObject> m_ItemTemplate;
    engine::Ref<engine::GameObject> m_Root;
    engine::Vec3 m_StartPos;
    engine::Vec3 m_EndPos;
    float m_AnimTime = 1;
    float m_SendOffsetTime = 0.1f;
    std::unique_ptr<std::stack<FloatMsg>> m_MsgList;
    std::unique_ptr<SceneObjectPool> m_SceneObjectPool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    bool m_IsOpen = false;
    bool m_IsInit = false;
    engine::Color m_InitColor;
};

class FloatMessage : public TSingleton<FloatMessage> {
public:
    void OnSingletonInit() override {}

    void ShowMsg(const std::string* msg);
    void ShowMsg(const std::string& msg) { ShowMsg(&msg); }
    void ShowLightMsg(const std::string* msg);
};

// The core's toast slot, filled with the toast panel.
class FloatMessageToasts final : public IToastService {
public:
    void ShowToast(const std::string& text) override { FloatMessage::S()->ShowMsg(text); }
};

}  // namespace Morvik
