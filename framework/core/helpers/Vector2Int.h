/*
 * Integer component pairs and triples are added, scaled, divided and compared as plain values that
 * constexpr code can use. The arithmetic operators return a new vector and leave their operands
 * alone, while Set and set_item change a vector in place. Components follow ordinary int rules, so
 * results must stay within the range of int and a divisor must not be zero.
 */
#pragma once
// Integer vectors of two and three components.
namespace Morvik {

struct Vector2Int {
    int x = 0;
    int y = 0;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // definition follows after the closing brace.
    static const Vector2Int zero;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr void Set(int x_, int y_) {
        x = x_;
        y = y_;
    }
    // By component number (0 x, 1 y); any other number reads 0 and writes nothing.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
    constexpr void set_item(int index, int value) {
        if (index == 0)
            x = value;
        else if (index == 1)
            y = value;
    }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int d) const { return {x * d, y * d}; }
    // Lets the factor stand on the left by swapping the operands, so 2 * v equals v * 2.
    friend constexpr Vector2Int operator*(int d, Vector2Int v) { return v * d; }
    // Each component divided, truncated toward zero.
    constexpr Vector2Int operator/(int d) const { return {x / d, y / d}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Being inline, the constant can be defined in a header that many sources include and still be one
// object.
inline constexpr Vector2Int Vector2Int::zero{0, 0};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int zero;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr void Set(int x_, int y_, int z_) {
        x = x_;
        y = y_;
        z = z_;
    }
    // By component number (0 x, 1 y, 2 z); any other number reads 0 and writes nothing.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0; }
    constexpr void set_item(int index, int value) {
        if (index == 0)
            x = value;
        else if (index == 1)
            y = value;
        else if (index == 2)
            z = value;
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int d) const { return {x * d, y * d, z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int v) { return v * d; }
    // Truncates toward zero per component, so (-7, 7, 1) / 2 gives (-3, 3, 0).
    constexpr Vector3Int operator/(int d) const { return {x / d, y / d, z / d}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};

}  // namespace Morvik
