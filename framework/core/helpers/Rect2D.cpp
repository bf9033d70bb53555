/*
 * Answers point tests for a centred rectangle from cached edges, which the constructor and each
 * setter recompute.
 */
#include "framework/core/helpers/Rect2D.h"

namespace Morvik {

Rect2D::Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
    UpdateValue();
}

void Rect2D::set_x(float value) {
    m_X = value;
    UpdateValue();
}

void Rect2D::set_y(float value) {
    m_Y = value;
    UpdateValue();
}

void Rect2D::set_width(float value) {
    m_Width = value;
    UpdateValue();
}

void Rect2D::set_height(float value) {
    m_Height = value;
    UpdateValue();
}

// Centre x 10 and width 4 give edges 8 and 12. A negative size puts min above max, and then no
// point is inside.
void Rect2D::UpdateValue() {
    m_MinX = m_X - m_Width * 0.5f;
    m_MaxX = m_X + m_Width * 0.5f;
    m_MinY = m_Y - m_Height * 0.5f;
    m_MaxY = m_Y + m_Height * 0.5f;
}

bool Rect2D::IsInRect(float x, float y) const { return m_MinX <= x && x <= m_MaxX && m_MinY <= y && y <= m_MaxY; }

}  // namespace Morvik
