#pragma once
// The logo panel: a counter from 0 to 99 over two seconds and a progress
// bar, and a listener called once after the show time (real time). It stays
// open until gameplay closes it.
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/Run.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class LogoPanel : public Morvik::AbstractPanel {
public:
    static constexpr const char* PERCENT_FORMAT = "{0}%   loading ... ... ...";

    static engine::FieldTable Fields();
    void OnTimeReach(int count);

    engine::Text* percentText() const { return m_TMPPercent.get(); }
    engine::Image* progressImage() const { return m_ImgProgress.get(); }

protected:
    void OnPanelOpen(const Morvik::EventParams& args) override;
    void OnClose() override;

private:
    void ShowProgress(float value);

    engine::Ref<engine::Text> m_TMPPercent;
    engine::Ref<engine::Image> m_ImgProgress;
    float m_ShowTime = 1;
    Morvik::Run<> m_Listener;
    int m_TimeID = -1;
    std::shared_ptr<engine::Tween> m_Tween;
};

}  // namespace Tallowin::Game
