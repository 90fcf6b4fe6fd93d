/*
 * Builds JSON text from the bottom up, with no tree behind it. A Value is turned into finished
 * JSON text as it is constructed, an Object keeps pairs of attribute name and such text, and a
 * Model joins the text of its entities into one string. Nesting therefore copies text: changing an
 * Object after it was passed to Set or Add leaves the outer one as it was. The free functions
 * preset the class and attributes of common shapes, and callers chain further Set calls onto the
 * result.
 */
#include "bench/ExchangeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tec::text {

Value::Value(double number)
{
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so 3000.0 becomes 3000 and 0.25 stays 0.25. Fixed notation can need over 300 characters for
    // extreme values, hence the size. No terminator is written; the returned end pointer bounds
    // the text.
    char text[400];
    m_text.assign(text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr);
}

Value::Value(int number) : m_text(std::to_string(number)) {}

Value::Value(bool flag) : m_text(flag ? "true" : "false") {}

// Needed because a string literal would otherwise convert to bool, which C++ prefers to building a
// std::string, and every name would become true.
Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(const std::string& text) : m_text(1, '"')
{
    for (const char c : text) {
        // The text a"b is stored as "a\"b", with the outer quotes included.
        if (c == '"' || c == '\\')
            m_text += '\\';
        m_text += c;
    }
    m_text += '"';
}

Value::Value(const Object& object) : m_text(object.Text()) {}

Value::Value(Point point) : Value({point.x, point.y}) {}

Value::Value(std::initializer_list<Value> items) : Value(List(items)) {}

Value Value::List(const std::vector<Value>& items)
{
    // The private default constructor leaves the text empty, so List and Ref can write raw JSON
    // that is not quoted as a string.
    Value list;
    list.m_text += '[';
    // Comparing addresses finds the first item, which gets no separator. An empty list gives [].
    for (const Value& item : items)
        list.m_text.append(&item == items.data() ? "" : ", ").append(item.m_text);
    list.m_text += ']';
    return list;
}

Value Value::Ref(int id)
{
    Value reference;
    reference.m_text = "{\"ref\": " + std::to_string(id) + "}";
    return reference;
}

Value Value::Refs(const std::vector<int>& ids)
{
    std::vector<Value> references;
    for (const int id : ids)
        references.push_back(Ref(id));
    return List(references);
}

Object& Object::Set(std::string_view name, const Value& value)
{
    // A name that was set before keeps its place and takes the new value, so the object never
    // holds the same key twice. This lets callers override a preset attribute.
    const auto found = std::ranges::find_if(m_attributes, [&](const auto& entry) { return entry.first == name; });
    if (found != m_attributes.end())
        found->second = value.Text();
    else
        m_attributes.emplace_back(name, value.Text());
    return *this;
}

Object& Object::Drop(std::string_view name)
{
    std::erase_if(m_attributes, [&](const auto& entry) { return entry.first == name; });
    return *this;
}

std::string Object::Text(int id) const
{
    // Object("Rix2Level").Set("elevation", 3000) with the id 2 gives {"id": 2, "class":
    // "Rix2Level", "elevation": 3000}. Class and attribute names are written as they stand, while
    // the values were already escaped by Value.
    std::string text = id != 0 ? "{\"id\": " + std::to_string(id) + ", " : "{";
    text.append("\"class\": \"").append(m_className) += '"';
    for (const auto& [name, value] : m_attributes)
        text.append(", \"").append(name).append("\": ").append(value);
    return text + '}';
}

namespace {

Object LevelObject(const std::string& name, double elevation, double storeyHeight)
{
    return Object("Rix2Level").Set("name", name).Set("elevation", elevation).Set("storeyHeight", storeyHeight);
}

} // namespace

Model& Model::Level(int id, const std::string& name, double elevation, double storeyHeight)
{
    return Add(id, LevelObject(name, elevation, storeyHeight));
}

Model& Model::LevelCopy(int id, const std::string& name, double elevation, int sourceId, double storeyHeight)
{
    return Add(id, LevelObject(name, elevation, storeyHeight).Set("copyOf", Value::Ref(sourceId)));
}

Model& Model::Add(int id, const Object& object)
{
    // Each entity starts on a line of its own, and only the later ones are preceded by a comma.
    m_entities.append(m_entities.empty() ? "\n" : ",\n").append(object.Text(id));
    // Ids may arrive in any order, so the largest is kept rather than the latest. After 7 and then
    // 3, Append uses 8.
    m_lastId = std::max(m_lastId, id);
    return *this;
}

int Model::Append(const Object& object)
{
    Add(m_lastId + 1, object);
    return m_lastId;
}

std::string Model::Text() const
{
    return R"({"format": "rix-json", "version": 1, "entities": [)" + m_entities + "]}\n";
}

Object Element(const std::string& className, const std::string& name, int levelId)
{
    return Object(className).Set("level", Value::Ref(levelId)).Set("name", name);
}

Object RectangleSection(double width, double height)
{
    return Object("Rix2RectangleSection").Set("width", width).Set("height", height);
}

Object CircleSection(double radius)
{
    return Object("Rix2CircleSection").Set("radius", radius);
}

Object Polygon(const std::vector<Point>& corners)
{
    // The outer array lists the loops and holds just one here, so corners nest three deep: [[[0,
    // 0], [3000, 0], ...]].
    return Object("Rix2Polygon").Set("loops", Value::List({Value::List({corners.begin(), corners.end()})}));
}

Object PolygonSection(const std::vector<Point>& corners, Point insertPoint)
{
    return Object("Rix2Section").Set("poly", Polygon(corners)).Set("insertPt", insertPoint);
}

Object Line(Point start, Point end)
{
    return Object("Rix2Line2d").Set("startPt", start).Set("endPt", end);
}

Object Arc(Point start, Point middle, Point end)
{
    return Object("Rix2Arc2d").Set("startPt", start).Set("midPt", middle).Set("endPt", end);
}

Object PointShape(Point insertPoint, double angle)
{
    return Object("Rix2PointShape").Set("insertPt", insertPoint).Set("angle", angle);
}

Object LineShape(const Object& curve, double width)
{
    return Object("Rix2SectionLineShape").Set("line", curve).Set("width", width);
}

Object FaceShape(const std::vector<Point>& corners, double thickness)
{
    return Object("Rix2FaceShape").Set("poly", Polygon(corners)).Set("thickness", thickness);
}

Object Coordinates(Point origin, double angle, double z)
{
    // The angle is in radians, and the axis is a unit vector: 0.5 gives about (0.878, 0.479, 0).
    return Object("Rix2Coordinates3d")
        .Set("origin", {origin.x, origin.y, z})
        .Set("xAxis", {std::cos(angle), std::sin(angle), 0});
}

std::vector<Point> Rectangle(Point low, Point high)
{
    // Counterclockwise from the lower left corner, so the first edge is the bottom one. This holds
    // while low is below and left of high.
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

} // namespace tec::text
