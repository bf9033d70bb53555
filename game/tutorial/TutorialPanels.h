#pragma once
// The tutorial's panels: the character with a speech bubble over a UI node
// (GuideWordsPanel) or over a scene object (GuideWordWorldPanel), whose words
// type in over one second of game time, and the dark world mask with a hole
// over a scene object and a pointing hand (HighlightWorldMaskPanel), which
// reports a release inside the hole. RegisterTutorialComponents() makes their
// types known to templates; RegisterTutorialPanels() puts them, with the
// screen mask of the waits, in the panel registry when nothing has yet.
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {
class GuideMaskMaterial;
}

namespace Tallowin::Game {

// The n characters of a text appended to the label one by one, character k
// after k/n seconds of game time.
engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text);

// Base of the two words panels: one typing routine at a time.
class GuideTypingPanel : public Morvik::AbstractPanel {
protected:
    void StartTyping(engine::Text* label, std::string text);

private:
    engine::RoutineId m_TypingID;
};

class GuideWordsPanel : public GuideTypingPanel {
public:
    engine::Ref<engine::Text> m_TxtTips;
    engine::Ref<engine::GameObject> m_Root;

    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

class GuideWordWorldPanel : public GuideTypingPanel {
public:
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<engine::GameObject> m_Tmp;
    engine::Ref<engine::Text> m_TmpDesc;

    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

class HighlightWorldMaskPanel : public Morvik::AbstractPanel {
public:
    // Screen shapes are corrected against this one (1334 / 750).
    static constexpr float kDesignAspect = 1.778666615486145f;

    engine::Ref<engine::GameObject> m_TrsTemp;
    engine::Ref<engine::Image> m_ImgTop, m_ImgBottom, m_ImgLeft, m_ImgRight;
    // The pointing hand, placed at the hole; optional.
    engine::Ref<engine::GameObject> m_Hand;
    engine::Vec3 m_V3LT, m_V3RB;

    const std::shared_ptr<Morvik::GuideMaskMaterial>& material() const { return m_mat; }
    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const Morvik::EventParams& args) override;
    void Update() override;

private:
    void PlaceHand(float x, float y, float hx, float hy);

    std::shared_ptr<Morvik::GuideMaskMaterial> m_mat;
};

void RegisterTutorialComponents();
void RegisterTutorialPanels();

}  // namespace Tallowin::Game
