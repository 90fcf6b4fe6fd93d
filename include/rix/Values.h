// The attribute values that are more than a number and less than an object: texts, vectors and polygon loops.
#pragma once

#include <span>
#include <string_view>

// UTF-8 text that lives as long as its document.
class Rix2String
{
public:
    explicit constexpr Rix2String(std::string_view value) : m_value(value) {}

    std::string_view getValue() const { return m_value; }

private:
    std::string_view m_value;
};

struct Rix2Vector2d
{
    double x, y;

    double getX() const { return x; }
    double getY() const { return y; }
};

struct Rix2Vector3d
{
    double x, y, z;

    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }
};

// The bulge shapes the edge to the next vertex: the tangent of a quarter of the arc's angle, positive when the arc
// runs counter-clockwise, 0 for a straight edge.
struct Rix2Vertex
{
    double x, y, bulge;
};

// The last vertex leads back to the first. The vertices are as the file has them: there may be none, or repeated ones.
using Rix2Loop = std::span<const Rix2Vertex>;
