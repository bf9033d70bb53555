#pragma once
// The mesh and effect demos: "meshfx" (letter spacing, gradients, a mirrored
// picture, a progress fill and a link text on one card) and "transition"
// (a colour fade from the test panel to that card).
#include <string_view>

#include "engine/scene/Runtime.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::App {

class MeshFxDemoPanel : public Morvik::AbstractPanel {
public:
    static constexpr int UIID = 109003;
    static void Register();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;

private:
    engine::Ref<engine::Image> m_ImgProgress;
};

// False for a name that is not one of these demos.
bool start_meshfx_demo(engine::Runtime& runtime, std::string_view what);

}  // namespace Tallowin::App
