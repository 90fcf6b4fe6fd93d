// Writes exchange files as text, for the model generator and for the fixtures of the tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tec::text {

class Object;

struct Point
{
    double x = 0, y = 0;
};

/// Any JSON value. A braced list is an array: `{1000, 2000}`.
class Value
{
public:
    Value(double number);
    Value(int number);
    Value(bool flag);
    Value(const char* text);
    Value(const std::string& text);
    Value(const Object& object);
    Value(Point point);
    Value(std::initializer_list<Value> items);

    /// An array of any length.
    static Value List(const std::vector<Value>& items);
    static Value Ref(int id);
    static Value Refs(const std::vector<int>& ids);

    const std::string& Text() const { return m_text; }

private:
    Value() = default;

    std::string m_text;
};

/// An exchange object of one class, with its attributes in the order in which they were first set.
class Object
{
public:
    explicit Object(std::string className) : m_className(std::move(className)) {}

    Object& Set(std::string_view name, const Value& value);
    Object& Drop(std::string_view name);

    /// The object's text; the id 0 writes none, as for an object written in place.
    std::string Text(int id = 0) const;

private:
    std::string m_className;
    std::vector<std::pair<std::string, std::string>> m_attributes;
};

/// A whole exchange file.
class Model
{
public:
    Model& Level(int id, const std::string& name, double elevation, double storeyHeight = 3000);
    Model& LevelCopy(int id, const std::string& name, double elevation, int sourceId, double storeyHeight = 3000);
    Model& Add(int id, const Object& object);

    /// Adds the object under the next id above all used so far, and returns that id.
    int Append(const Object& object);

    std::string Text() const;

private:
    std::string m_entities;
    int m_lastId = 0;
};

/// An element entity with its name and level.
Object Element(const std::string& className, const std::string& name, int levelId);

Object RectangleSection(double width, double height);
Object CircleSection(double radius);
Object Polygon(const std::vector<Point>& corners);
Object PolygonSection(const std::vector<Point>& corners, Point insertPoint = {});
Object Line(Point start, Point end);
Object Arc(Point start, Point middle, Point end);
Object PointShape(Point insertPoint, double angle = 0);
Object LineShape(const Object& curve, double width = 0);
Object FaceShape(const std::vector<Point>& corners, double thickness);

/// A coordinate system at `origin`, turned about the vertical.
Object Coordinates(Point origin, double angle, double z = 0);

std::vector<Point> Rectangle(Point low, Point high);

} // namespace tec::text
