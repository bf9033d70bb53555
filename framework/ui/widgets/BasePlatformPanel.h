#pragma once
// A logo view: at start it reads "platform_logo.png" from the installed
// package in the background and, once the file is in, shows the whole picture
// on its image with the pivot at the bottom-left corner.
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"

namespace Morvik {

class BasePlatformPanel : public engine::Component {
public:
    static constexpr const char* LOGO_FILE = "platform_logo.png";
    static engine::FieldTable Fields();

    engine::Ref<engine::Image> bg;

protected:
    void Start() override { OnPanelInit(); }
    virtual void OnPanelInit();

    // The read in flight: the file's bytes, or nothing when it cannot be read.
    std::shared_future<std::optional<std::vector<std::uint8_t>>> w;

private:
    engine::Routine ShowWhenLoaded();
};

}  // namespace Morvik
