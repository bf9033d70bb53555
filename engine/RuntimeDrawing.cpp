// The runtime's drawing step. It lives at the top of the engine because it
// draws the world and the UI canvases, while the runtime itself sits below
// both in engine/scene.
#include "engine/render/scene/DrawList.h"
#include "engine/render/scene/ImmediateText.h"
#include "engine/render/backend/Renderer.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Runtime::set_renderer(std::unique_ptr<Renderer> renderer) {
    m_renderer = decltype(m_renderer)(renderer.release(), [](Renderer* r) { delete r; });
    if (m_renderer) m_renderer->set_frame_source([this](Renderer& r) { draw_frame(r); });
    m_draw = [](Runtime& runtime, Renderer& r) {
        if (r.draws_frames())
            runtime.draw_frame(r);
        else
            r.skip_frame();  // nobody looks: drawn later only if its picture is asked for
    };
}

void Runtime::draw_frame(Renderer& renderer) {
    renderer.begin_frame(m_clear_color);
    render_scene(*this, renderer);
    // Over every canvas: the developer read-outs.
    if (const ImmediateText* text = find_service<ImmediateText>()) text->draw(renderer);
    renderer.end_frame();
}

DrawList& Runtime::draw_list() {
    if (!m_draw_list) m_draw_list = decltype(m_draw_list)(new DrawList(*this), [](DrawList* list) { delete list; });
    return *m_draw_list;
}

}  // namespace engine
