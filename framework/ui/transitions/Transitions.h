#pragma once
// Panel transitions: one panel replaced by another behind a cover. The
// transition panel opens on the top layer; its action brings the cover in,
// the old panel may close, the next panel loads and opens under the cover,
// and the cover goes out. Actions: the transition panel itself (instant),
// the colour fade (a full-screen image faded in and out) and the shader fade
// (the "SwitchAnimShaderAnim" effect template; when that cannot be loaded
// the transition goes on instantly after an error line).
//
//   TransitionHelper::CreateBuilder()->SetPrePanel(this)->SetNeedClosePrePanel(true)
//       ->SetNextPanelUIID(UIID::ShopPanel)->Open(EngineUI::ColorFadeTransition);
#include <memory>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class ResLoader;
class IRes;
class SwitchAnimShaderEffect;

class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;
    virtual AbstractPanel* transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;
    virtual ITransitionHandler* transitionHandler() const = 0;
    virtual void set_transitionHandler(ITransitionHandler* handler) = 0;
    // True: in and out run together once the next panel is open; false: in
    // first, and the next panel loads only when it has finished.
    virtual bool transitionSameTime() const = 0;
    virtual void PrepareTransition() = 0;
    virtual void TransitionIn(AbstractPanel* panel) = 0;
    virtual void TransitionOut(AbstractPanel* panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

class TransitionHelper {
public:
    class OpenParam : public std::enable_shared_from_this<OpenParam> {
    public:
        template <typename T>
        OpenParam* SetNextPanelUIID(T uiid) {
            m_NextPanelUIID = static_cast<int>(uiid);
            return this;
        }
        OpenParam* SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
            m_Action = std::move(action);
            return this;
        }
        OpenParam* SetNeedClosePrePanel(bool needClose) {
            m_NeedClosePrePanel = needClose;
            return this;
        }
        OpenParam* SetPrePanel(AbstractPanel* panel) {
            m_PrePanel = engine::Ref<AbstractPanel>(panel);
            return this;
        }
        OpenParam* SetOpenParam(EventParams args) {
            m_Args = std::move(args);
            return this;
        }

        int nextPanelUIID() const { return m_NextPanelUIID; }
        const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
        bool needClosePrePanel() const { return m_NeedClosePrePanel; }
        AbstractPanel* prePanel() const { return m_PrePanel.get(); }
        const EventParams& args() const { return m_Args; }

        // Opens EngineUI::TransitionPanel on the top layer with [this builder];
        // a transition panel registered under another id is opened by that id.
        void Open();
        void Open(EngineUI transitionUIID);

    private:
        engine::Ref<AbstractPanel> m_PrePanel;
        int m_NextPanelUIID = -1;
        bool m_NeedClosePrePanel = false;
        EventParams m_Args;
        std::shared_ptr<ITransitionAction> m_Action;
    };

    static std::shared_ptr<OpenParam> CreateBuilder() { return std::make_shared<OpenParam>(); }
};

class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
public:
    TransitionPanel() = default;

    // As a handler.
    AbstractPanel* transitionPanel() override { return this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

    // As its own action: instant.
    ITransitionHandler* transitionHandler() const override { return const_cast<TransitionPanel*>(this); }
    void set_transitionHandler(ITransitionHandler*) override {}
    void OnTransitionDestroy() override {}
    void OnNextPanelReady() override {}
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override { OnTransitionPrepareFinish(); }
    void TransitionIn(AbstractPanel*) override { OnTransitionInFinish(); }
    void TransitionOut(AbstractPanel*) override { OnTransitionOutFinish(); }

    AbstractPanel* nextPanel() const { return m_NextPanel.get(); }
    ResLoader* nextPanelResLoader() const { return m_NextPanelResLoader; }

    static engine::FieldTable Fields() { return PanelFields(); }

protected:
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;

private:
    void LoadNextPanel();
    void OpenNextPanel();
    void OnNextPanelOpen(AbstractPanel* panel);
    void RecycleLoader();

    std::shared_ptr<TransitionHelper::OpenParam> m_OpenParam;
    ResLoader* m_NextPanelResLoader = nullptr;
    ITransitionAction* m_Action = nullptr;
    engine::Ref<AbstractPanel> m_NextPanel;
};

class ColorFadeTransition : public TransitionPanel {
public:
    ColorFadeTransition() = default;

    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;

    engine::Image* fadeImage() const { return m_FadeImage.get(); }

    static engine::FieldTable Fields();

private:
    engine::Ref<engine::Image> m_FadeImage;
    float m_FadeInDuration = 0.5f;
    float m_FadeOutDelayTime = 0;
    float m_FadeOutDuration = 1;
};

class FadeInOutAction : public ITransitionAction {
public:
    static constexpr const char* kEffectResource = "SwitchAnimShaderAnim";

    ~FadeInOutAction() override;

    ITransitionHandler* transitionHandler() const override { return m_Handler; }
    void set_transitionHandler(ITransitionHandler* handler) override { m_Handler = handler; }
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override;
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
    void OnTransitionDestroy() override;
    void OnNextPanelReady() override {}

    SwitchAnimShaderEffect* effect() const;

private:
    void OnEffectLoaded(bool result, IRes* res);

    ITransitionHandler* m_Handler = nullptr;
    ResLoader* m_ResLoader = nullptr;
    engine::Ref<engine::Component> m_Effect;
};

// The transition panels by name for templates; safe to call again.
void RegisterTransitionComponents();

}  // namespace Morvik
