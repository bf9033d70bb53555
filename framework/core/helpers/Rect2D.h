#pragma once
// A rectangle given by its centre and size, with its edges kept up to date.
namespace Morvik {

class Rect2D {
public:
    Rect2D(float x, float y, float width, float height);

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void set_x(float value);
    void set_y(float value);
    void set_width(float value);
    void set_height(float value);

    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    // Recomputes the edges from the centre and size.
    void UpdateValue();
    // Edges included.
    bool IsInRect(float x, float y) const;

private:
    float m_X, m_Y, m_Width, m_Height;
    float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;
};

}  // namespace Morvik
