#pragma once
// Drives one float entrance from a scene object with an image. The image
// stays off: the SDK draws the float itself.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "framework/cash_reward/OXSceneHandlers.h"

namespace Morvik {

class FloatSceneViewer : public engine::Component {
public:
    static engine::FieldTable Fields() { return {}; }

    // Keeps the first handler it is given.
    void SetFloatSceenHandler(const std::shared_ptr<FloatSceneHandler>& handler);
    const std::shared_ptr<FloatSceneHandler>& GetSceneHandler() const { return m_Handler; }
    void SetPositionRelative(int rel, int x, int y);
    void Load();
    void Show();
    void Hide();
    engine::Image* iconImage() const { return m_IconImg; }

protected:
    void Awake() override;

private:
    engine::Image* m_IconImg = nullptr;
    std::shared_ptr<FloatSceneHandler> m_Handler;
};

}  // namespace Morvik
