/*
 * Passes load, show, hide and position calls from a scene component on to a shared float handler.
 * Until a handler has been set each call is dropped, and it is not replayed once one arrives.
 */
#include "framework/cash_reward/FloatSceneViewer.h"

#include "engine/scene/GameObject.h"

namespace Morvik {

void FloatSceneViewer::Awake() {
    m_IconImg = game_object()->get_component<engine::Image>();
    if (m_IconImg) m_IconImg->set_enabled(false);
}

void FloatSceneViewer::SetFloatSceenHandler(const std::shared_ptr<FloatSceneHandler>& handler) {
    if (!m_Handler) m_Handler = handler;
}

void FloatSceneViewer::SetPositionRelative(int rel, int x, int y) {
    if (m_Handler) m_Handler->SetPositionRelative(rel, x, y);
}

void FloatSceneViewer::Load() {
    if (m_Handler) m_Handler->Load();
}

void FloatSceneViewer::Show() {
    if (m_Handler) m_Handler->Show();
}

void FloatSceneViewer::Hide() {
    if (m_Handler) m_Handler->Hide();
}

}  // namespace Morvik
