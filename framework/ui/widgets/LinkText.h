#pragma once
// Makes a UI text look like a hyperlink: a solid underline in the text's
// colour under every laid-out line, dimmed while the pointer is pressed on
// it. The underlines are child images with textures of their own, built the
// first frame the text has a line and rebuilt whenever the laid-out
// character count changes (every child of the object is replaced then).
// A line whose underline would be 0 pixels wide (one character) gets none;
// replaced underline textures are let go at once.
#include <functional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/paint/TextLayout.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Morvik {

class UnderlineProperty {
public:
    engine::Color _color;
    engine::Vec3 _position;
    float _width = 0;
    float _height = 0;
    engine::Vec2 _privot;
};

class LinkText : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    LinkText() = default;
    LinkText(const LinkText&) : engine::Component() {}

    const std::function<void()>& ClickEvent() const { return _clickEvent; }
    void set_ClickEvent(std::function<void()> callback) { _clickEvent = std::move(callback); }

    std::vector<UnderlineProperty> GetUnderlinePropertys() const;
    static float GetWidth(int idx, const std::vector<engine::TextCharacter>& chars);
    static engine::Vec2 GetTextAnchorPivot(engine::TextAnchor alignment);
    void CreateUnderLines(const std::vector<UnderlineProperty>& list);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    const std::vector<engine::Image*>& lines() const { return _lines; }
    int curCharacterCount() const { return _curCharacterCount; }

    static engine::FieldTable Fields() { return {}; }

protected:
    void Start() override;
    void Update() override;

private:
    void ScaleAlpha(float factor);

    engine::Text* _text = nullptr;
    int _curCharacterCount = 0;
    std::vector<engine::Image*> _lines;
    std::function<void()> _clickEvent;
    bool _isInitUnderline = false;
};

}  // namespace Morvik
