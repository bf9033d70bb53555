#pragma once
// The toolkit button: shrinks while pressed, and after its click listeners
// plays its click sound and counts a tap for the advert pacing. With no sound
// name (null in a template) it does neither; an empty name counts the tap
// and plays nothing.
#include <optional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Tobrik {

class GButton : public engine::Button {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    static engine::FieldTable Fields();

    bool scaleAnim = true;
    engine::Vec3 clickDownScale{0.95f, 0.95f, 0.95f};
    engine::Vec3 normalScale{1, 1, 1};
    std::optional<std::string> AudioClipName = std::string("sound_click_btn");

protected:
    void Awake() override;
};

}  // namespace Tobrik
