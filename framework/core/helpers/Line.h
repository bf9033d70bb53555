#pragma once
// The vertex range of one line of text: each character is one quad of six
// vertices (two triangles).
namespace Morvik {

class Line {
public:
    constexpr Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + 6 * length - 1),
          _vertexCount(6 * length) {}

    constexpr int StartVertexIndex() const { return _startVertexIndex; }
    constexpr int EndVertexIndex() const { return _endVertexIndex; }
    constexpr int VertexCount() const { return _vertexCount; }

private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};

}  // namespace Morvik
