#include "framework/ui/transitions/Transitions.h"

#include <mutex>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/resources/model/IRes.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/effects/ShaderEffects.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIHelper.h"

namespace Morvik {

void TransitionHelper::OpenParam::Open() { Open(EngineUI::TransitionPanel); }

void TransitionHelper::OpenParam::Open(EngineUI transitionUIID) {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    mgr->OpenTopPanel(transitionUIID, PanelOpenCallback(), EventParams{shared_from_this()});
}

void TransitionPanel::OnPanelOpen(const EventParams& args) {
    m_OpenParam.reset();
    if (!args.empty())
        if (const auto* param = std::any_cast<std::shared_ptr<TransitionHelper::OpenParam>>(&args[0]))
            m_OpenParam = *param;
    if (!m_OpenParam) {
        CloseSelfPanel();
        return;
    }
    m_Action = m_OpenParam->action() ? m_OpenParam->action().get() : static_cast<ITransitionAction*>(this);
    m_Action->set_transitionHandler(this);
    m_Action->PrepareTransition();
}

void TransitionPanel::OnTransitionPrepareFinish() {
    if (!m_Action) return;
    if (m_Action->transitionSameTime())
        LoadNextPanel();
    else
        m_Action->TransitionIn(m_OpenParam->prePanel());
}

void TransitionPanel::OnTransitionInFinish() {
    if (!m_Action) return;
    // An instant road ends (and closes this panel) inside the load: keep the builder.
    const std::shared_ptr<TransitionHelper::OpenParam> param = m_OpenParam;
    if (!m_Action->transitionSameTime()) LoadNextPanel();
    if (param && param->needClosePrePanel())
        if (AbstractPanel* pre = param->prePanel())
            if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanel(pre);
}

void TransitionPanel::LoadNextPanel() {
    if (!m_OpenParam) return;
    if (m_NextPanelResLoader)
        m_NextPanelResLoader->ReleaseAllRes();
    else
        m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    const int next = m_OpenParam->nextPanelUIID();
    if (next < 0) {
        OpenNextPanel();
        return;
    }
    UIData* data = UIDataTable::Get(next);
    if (!data || !m_NextPanelResLoader) return;  // unregistered: the cover stays
    UIMgr::AddDynamicResources(*m_NextPanelResLoader, *data, m_OpenParam->args());
    m_NextPanelResLoader->Add2Load(data->fullPath());
    engine::Ref<TransitionPanel> self(this);
    m_NextPanelResLoader->LoadAsync([self] {
        if (TransitionPanel* panel = self.get()) panel->OpenNextPanel();
    });
}

void TransitionPanel::OpenNextPanel() {
    if (!m_OpenParam) return;
    const std::shared_ptr<TransitionHelper::OpenParam> param = m_OpenParam;
    ITransitionAction* action = m_Action;
    const int next = param->nextPanelUIID();
    if (next >= 0) {
        engine::Ref<TransitionPanel> self(this);
        if (UIMgr* mgr = UIMgr::S())
            mgr->OpenPanel(next, PanelType::Auto, PanelOpenCallback([self](AbstractPanel* panel) {
                               if (TransitionPanel* t = self.get()) t->OnNextPanelOpen(panel);
                           }),
                           param->args());
    } else {
        OnNextPanelOpen(nullptr);
    }
    if (action && m_Action == action) action->OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
    RecycleLoader();
    m_NextPanel = engine::Ref<AbstractPanel>(panel);
    if (!m_Action || !m_OpenParam) return;
    if (m_Action->transitionSameTime()) m_Action->TransitionIn(m_OpenParam->prePanel());
    m_Action->TransitionOut(panel);
}

void TransitionPanel::OnTransitionOutFinish() {
    if (AbstractPanel* next = m_NextPanel.get()) next->OnTransitionFinish(true);
    CloseSelfPanel();
}

void TransitionPanel::OnClose() {
    if (m_Action) m_Action->OnTransitionDestroy();
    m_Action = nullptr;
    RecycleLoader();
    m_OpenParam.reset();
    m_NextPanel = nullptr;
}

void TransitionPanel::RecycleLoader() {
    if (!m_NextPanelResLoader) return;
    m_NextPanelResLoader->Recycle2Cache();
    m_NextPanelResLoader = nullptr;
}

void ColorFadeTransition::TransitionIn(AbstractPanel*) {
    engine::Image* image = m_FadeImage.get();
    if (!image) {
        OnTransitionInFinish();
        return;
    }
    engine::Color c = image->color();
    c.a = 0;
    image->set_color(c);
    engine::Ref<ColorFadeTransition> self(this);
    engine::tween::fade(*image, 1, m_FadeInDuration)->set_ease(engine::Ease::Linear).on_complete([self] {
        if (ColorFadeTransition* t = self.get()) t->OnTransitionInFinish();
    });
}

void ColorFadeTransition::TransitionOut(AbstractPanel*) {
    engine::Image* image = m_FadeImage.get();
    if (!image) {
        OnTransitionOutFinish();
        return;
    }
    engine::Ref<ColorFadeTransition> self(this);
    auto fade = engine::tween::fade(*image, 0, m_FadeOutDuration);
    fade->set_ease(engine::Ease::Linear);
    if (m_FadeOutDelayTime > 0) fade->set_delay(m_FadeOutDelayTime);
    fade->on_complete([self] {
        if (ColorFadeTransition* t = self.get()) t->OnTransitionOutFinish();
    });
}

engine::FieldTable ColorFadeTransition::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_FadeImage", &ColorFadeTransition::m_FadeImage));
    fields.push_back(engine::field("m_FadeInDuration", &ColorFadeTransition::m_FadeInDuration));
    fields.push_back(engine::field("m_FadeOutDelayTime", &ColorFadeTransition::m_FadeOutDelayTime));
    fields.push_back(engine::field("m_FadeOutDuration", &ColorFadeTransition::m_FadeOutDuration));
    return fields;
}

FadeInOutAction::~FadeInOutAction() { OnTransitionDestroy(); }

SwitchAnimShaderEffect* FadeInOutAction::effect() const {
    return dynamic_cast<SwitchAnimShaderEffect*>(m_Effect.get());
}

void FadeInOutAction::PrepareTransition() {
    if (m_ResLoader)
        m_ResLoader->ReleaseAllRes();
    else
        m_ResLoader = ResLoader::Allocate("FadeInOutAnim");
    if (!m_ResLoader) return;
    m_ResLoader->Add2Load(kEffectResource, ResListener(this, &FadeInOutAction::OnEffectLoaded), true);
    m_ResLoader->LoadAsync();
}

void FadeInOutAction::OnEffectLoaded(bool result, IRes* res) {
    AbstractPanel* panel = m_Handler ? m_Handler->transitionPanel() : nullptr;
    auto tmpl = result && res ? std::dynamic_pointer_cast<engine::TemplateAsset>(res->asset()) : nullptr;
    engine::GameObject* obj = tmpl && panel ? tmpl->instantiate(panel->game_object()) : nullptr;
    if (obj) {
        UIHelper::AttachUI(obj, panel->game_object());
        SwitchAnimShaderEffect* found = obj->get_component<SwitchAnimShaderEffect>();
        if (!found) found = obj->get_component_in_children<SwitchAnimShaderEffect>(true);
        m_Effect = engine::Ref<engine::Component>(found);
    }
    // Without the effect the road goes on with an instant cover, not a crash.
    if (!effect()) Log::e(std::string("FadeInOutAction: no ") + kEffectResource + " effect, the transition is instant");
    if (m_Handler) m_Handler->OnTransitionPrepareFinish();
}

void FadeInOutAction::TransitionIn(AbstractPanel*) {
    ITransitionHandler* handler = m_Handler;
    if (SwitchAnimShaderEffect* e = effect()) {
        e->FadeIn([handler] {
            if (handler) handler->OnTransitionInFinish();
        });
        return;
    }
    if (handler) handler->OnTransitionInFinish();
}

void FadeInOutAction::TransitionOut(AbstractPanel*) {
    ITransitionHandler* handler = m_Handler;
    if (SwitchAnimShaderEffect* e = effect()) {
        e->FadeOut([handler] {
            if (handler) handler->OnTransitionOutFinish();
        });
        return;
    }
    if (handler) handler->OnTransitionOutFinish();
}

void FadeInOutAction::OnTransitionDestroy() {
    if (!m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    m_ResLoader = nullptr;
}

void RegisterTransitionComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<TransitionPanel>("TransitionPanel", TransitionPanel::Fields());
        engine::ComponentRegistry::register_type<ColorFadeTransition>("ColorFadeTransition",
                                                                      ColorFadeTransition::Fields());
    });
}

}  // namespace Morvik
