// The runtime's drawing step. It lives at the top of the engine because it
// draws the world and the UI canvases, while the runtime itself sits below
// both in engine/scene.
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Runtime::set_renderer(std::unique_ptr<Renderer> renderer) {
    m_renderer = decltype(m_renderer)(renderer.release(), [](Renderer* r) { delete r; });
    m_draw = [](Runtime& runtime, Renderer& r) {
        r.begin_frame(runtime.clear_color());
        render_scene(runtime, r);
        r.end_frame();
    };
}

}  // namespace engine
