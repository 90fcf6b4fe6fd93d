/*
 * Changes exchange files by their structure, so that the result is still JSON and often still a
 * readable file. ExchangeTree holds the parsed text, and Survey lists the places that can be
 * changed, sorting their values by kind as donors for other places. Those lists point into the
 * tree, so an edit clears m_places and the next operation surveys again. Whole entities can be
 * duplicated, spliced in from another tree or cut down to a few with what they need. The
 * operations index the entities list directly, so IsValid has to be true before any of them is
 * called.
 */
#include "tests/fuzz/Mutations.h"

#include "host/rix/Schema.h"

#include <algorithm>
#include <map>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>

namespace tec::fuzz {
namespace {

using rapidjson::SizeType;
using rapidjson::Value;

// Also the modulus for ids that are shifted: two values below it add up to less than two million,
// far from overflowing an int.
constexpr int NoSuchId = 999'999;
constexpr std::size_t DeepestNesting = 64;

// The first few of each list are the plain ones.
constexpr double Numbers[] = {0, -1, 1e12, -1e12, 1e-9, 1, 2, 3, 0.5, 1e-4, 1e6, 3.5e9, 2147483647, 3.14159265358979};
// Covers 0 to 1e-9. Later numbers are still reached by higher ways, as SpoilPlainly indexes the
// whole list.
constexpr std::size_t PlainNumberCount = 5;
constexpr const char* Texts[] = {"", "0", "-999999999", "top+999999999", "1e308;-1;1e-300;1;1;1", "1;1;1", "-1"};
constexpr std::size_t PlainTextCount = 3;

// Offered by MakeValue next to the file's own objects, so that an attribute can get a class that
// the file does not contain. None has a lower-case id, so they are inserted whole and not as
// references.
constexpr const char* RareObjects[] = {
    R"({"class": "Rix2Coordinates3d", "origin": [500, -200, 300], "xAxis": [3, 4, 0], "zAxis": [0, 0, 1]})",
    R"({"class": "Rix2Coordinates3d", "origin": [0, 0, 0], "xAxis": [1, 0, 0], "yAxis": [0, 0, 1], "zAxis": [0, -1, 0]})",
    R"({"class": "Rix2Circle2d", "center": [0, 0], "radius": 3000})",
    R"({"class": "Rix2Arc2d", "startPt": [0, 0], "midPt": [900, 300], "endPt": [0, 600]})",
    R"({"class": "Rix2CirclePolygon", "center": [0, 0], "radius": 400})",
    R"({"class": "Rix2LocalPolygon", "loops": [[[0, 0], [900, 0], [900, 600], [0, 600]]]})",
    R"({"class": "Rix2CircleSection", "radius": 300})",
    R"({"class": "Rix2RectangleSection", "width": 300, "height": 500})",
    R"({"class": "Rix2Section", "insertPt": [0, 0], "poly": {"class": "Rix2Polygon", "loops": [[[0, 0, 1], [600, 0]]]}})",
    R"({"class": "Rix2BuildParams", "ID": 376, "params": "900;120;3;1;1;1;1;1;1;1;1;1;1;1"})"};

// The last entry is the number of ways and has to stay last.
enum ListWay : std::size_t
{
    Empty,
    RepeatFirst,
    Reverse,
    ListWayCount
};

const Value* FindMember(const Value& value, const char* name)
{
    // RapidJSON asserts when a member is sought in anything but an object, so callers may pass any
    // value here.
    if (!value.IsObject())
        return nullptr;
    const auto found = value.FindMember(name);
    return found == value.MemberEnd() ? nullptr : &found->value;
}

// 0 when the value has no such member, or it is no id.
int GetId(const Value& value, const char* name)
{
    const Value* pId = FindMember(value, name);
    return pId && pId->IsInt() ? pId->GetInt() : 0;
}

// Null for anything that is not an object with a class given as text, so a result also proves that
// the value is an object.
const rix::ClassInfo* FindClass(const Value& value)
{
    const Value* pName = FindMember(value, "class");
    return pName && pName->IsString() ? rix::FindClass(pName->GetString()) : nullptr;
}

std::string ToText(const Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    // The size is passed along so that the text does not end at an embedded null character.
    return {buffer.GetString(), buffer.GetSize()};
}

// Gathers the member of that name at any depth, in lists as well as objects. Zero is left out, as
// GetId uses it for a missing id, and repeats are kept.
void CollectIds(const Value& value, const char* name, std::vector<int>& ids)
{
    if (const int id = GetId(value, name))
        ids.push_back(id);
    if (value.IsArray()) {
        for (const Value& item : value.GetArray())
            CollectIds(item, name, ids);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            CollectIds(member.value, name, ids);
    }
}

// Children may also be nested objects with children of their own, so the search goes down through
// them.
void CollectChildIds(const Value& entity, std::vector<int>& ids)
{
    const Value* pChildren = FindMember(entity, "children");
    if (!pChildren || !pChildren->IsArray())
        return;
    for (const Value& child : pChildren->GetArray()) {
        ids.push_back(GetId(child, "ref"));
        CollectChildIds(child, ids);
    }
}

int GetLastId(const Value& entities)
{
    // The 0 gives an empty file a result, as the maximum of an empty range is undefined. Nested
    // ids count too, not only those of the entities.
    std::vector<int> ids{0};
    CollectIds(entities, "id", ids);
    return std::ranges::max(ids) % NoSuchId;
}

// Only the ids that `own` lists change, so that a reference to anything else keeps its target.
void ShiftIds(Value& value, const std::vector<int>& own, int shift)
{
    for (const char* name : {"id", "ref"}) {
        // CollectIds never puts 0 into the list, so a value without the member is passed over and
        // not given one. With a shift of 12, an entity 10 and a reference to it both become 22,
        // while its reference to level 1 stays.
        if (const int id = GetId(value, name); std::ranges::count(own, id) > 0)
            value[name] = id % NoSuchId + shift;
    }
    if (value.IsArray()) {
        for (Value& item : value.GetArray())
            ShiftIds(item, own, shift);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject())
            ShiftIds(member.value, own, shift);
    }
}

// RapidJSON's tree is walked by recursion, and its own number parser overflows on long exponents.
bool IsTame(std::string_view json)
{
    std::size_t depth = 0;
    for (std::size_t i = 0; i < json.size() && depth <= DeepestNesting; ++i) {
        depth += json[i] == '[' || json[i] == '{';
        // The test for a depth above 0 keeps a stray closing bracket from wrapping the unsigned
        // count.
        depth -= depth > 0 && (json[i] == ']' || json[i] == '}');
        const auto isDigit = [&](std::size_t at) { return at < json.size() && json[at] >= '0' && json[at] <= '9'; };
        // The character after the e is skipped, as it may be a sign. So 1e-300 and 1e1000 are
        // turned away, while 1e308 has only two digits after the skipped one and passes.
        if ((json[i] == 'e' || json[i] == 'E') && isDigit(i + 2) && isDigit(i + 3) && isDigit(i + 4))
            return false;
    }
    return depth <= DeepestNesting;
}

} // namespace

ExchangeTree::ExchangeTree(std::string_view json)
{
    // A text that is turned away leaves the document a null value, which IsValid reports as false.
    // The copy into a string supplies the terminator that Parse needs and a string_view may lack.
    if (IsTame(json))
        m_document.Parse(std::string(json).c_str());
}

bool ExchangeTree::IsValid() const
{
    const Value* pEntities = m_document.HasParseError() ? nullptr : FindMember(m_document, "entities");
    return pEntities && pEntities->IsArray();
}

std::string ExchangeTree::Text() const
{
    return ToText(m_document);
}

// Does nothing while the last survey still stands. An edit that forgets to clear m_places would
// leave dangling pointers and wrong indices for the next call.
void ExchangeTree::Survey()
{
    if (!m_places.empty())
        return;
    m_numbers = m_texts = m_objects = m_lists = {};
    Survey(m_document["entities"]);
}

void ExchangeTree::Survey(Value& parent)
{
    // Plain values have no parts, so the walk ends at them.
    const SizeType count = parent.IsArray() ? parent.Size() : parent.IsObject() ? parent.MemberCount() : 0;
    for (SizeType i = 0; i < count; ++i) {
        // Spoiling these would only get the whole file refused.
        if (parent.IsObject() && (parent.MemberBegin()[i].name == "id" || parent.MemberBegin()[i].name == "class"))
            continue;
        Value& value = parent.IsArray() ? parent[i] : parent.MemberBegin()[i].value;
        m_places.push_back({&parent, i, &value});
        GetDonors(value).push_back(&value);
        // A reference is a place as a whole, but the number in it is not, so it is replaced and
        // never altered from within.
        if (!FindMember(value, "ref"))
            Survey(value);
    }
}

std::vector<const Value*>& ExchangeTree::GetDonors(const Value& value)
{
    if (value.IsObject())
        return m_objects;
    if (value.IsArray())
        return m_lists;
    // Flags and nulls share the list of the numbers, so borrowing can put one where the other was.
    return value.IsString() ? m_texts : m_numbers;
}

std::size_t ExchangeTree::GetPlaceCount()
{
    Survey();
    return m_places.size();
}

// The first way of every value is to drop it.
std::size_t ExchangeTree::GetPlainWayCount(std::size_t place)
{
    Survey();
    const Value& value = *m_places[place].pValue;
    if (value.IsNumber())
        return 1 + PlainNumberCount;
    if (value.IsString())
        return 1 + PlainTextCount;
    if (value.IsArray())
        return 1 + ListWayCount;
    // An object can be dropped or turned into one of two references; a flag or null can be dropped
    // or flipped.
    return value.IsObject() ? 3 : 2;
}

void ExchangeTree::Drop(const Place& place)
{
    // Erasing moves the later siblings, which makes the places recorded for them wrong. The caller
    // therefore clears the list.
    if (place.pParent->IsArray())
        place.pParent->Erase(place.pParent->Begin() + place.index);
    else
        place.pParent->EraseMember(place.pParent->MemberBegin() + place.index);
}

// The way counts from 0 without the drop, and wraps round the list for the value's kind, so any
// number is accepted.
void ExchangeTree::SpoilPlainly(const Place& place, std::size_t way)
{
    Value& value = *place.pValue;
    auto& allocator = m_document.GetAllocator();
    if (value.IsNumber()) {
        const double number = Numbers[way % std::size(Numbers)];
        // Stands for a change of sign: 250 becomes -250. Zero would stay as it is, so it becomes
        // -1.
        if (number == -1)
            value = value.GetDouble() == 0 ? -1.0 : -value.GetDouble();
        else
            value = number;
    } else if (value.IsString()) {
        value.SetString(Texts[way % std::size(Texts)], allocator);
    } else if (value.IsObject()) {
        // A reference to nothing, or to the first entity, which is a level and so mostly of the wrong class.
        const int id = way % 2 == 0 ? NoSuchId : GetId(m_document["entities"][0], "id");
        value.SetObject().AddMember("ref", id, allocator);
    } else if (!value.IsArray()) {
        // True becomes false; false and null both become true.
        value = !value.IsTrue();
    } else if (way % ListWayCount == Empty || value.Empty()) {
        value.Clear();
    } else if (way % ListWayCount == RepeatFirst) {
        // The item is copied before the push, which may move the list's storage.
        value.PushBack(Value(value[0], allocator), allocator);
    } else {
        for (SizeType i = 0; i < value.Size() / 2; ++i)
            value[i].Swap(value[value.Size() - 1 - i]);
    }
}

void ExchangeTree::Spoil(std::size_t place, std::size_t way)
{
    Survey();
    // Way 0 drops the value, so way 1 is the first entry of the list for its kind.
    if (way == 0)
        Drop(m_places[place]);
    else
        SpoilPlainly(m_places[place], way - 1);
    m_places.clear();
}

void ExchangeTree::Borrow(std::size_t place, std::size_t donor)
{
    Survey();
    Value& value = *m_places[place].pValue;
    const auto& donors = GetDonors(value);
    // The list is never empty, since the value to be replaced is in it.
    const Value& source = *donors[donor % donors.size()];

    // A second object under one id would get the file refused.
    Value copy(source, m_document.GetAllocator());
    if (const int id = GetId(source, "id"))
        copy.SetObject().AddMember("ref", id, m_document.GetAllocator());
    // RapidJSON assigns by moving. The deep copy above is needed because the source may be the
    // value itself, or lie inside or around it.
    value = copy;
    m_places.clear();
}

// As JSON; empty when there is nothing suitable.
std::string ExchangeTree::MakeValue(const rix::Attribute& attribute, std::size_t choice) const
{
    // Without texts the result is empty, which SetAttribute then fails to parse and so leaves the
    // tree alone.
    const auto pick = [&](const std::vector<std::string>& texts) {
        return texts.empty() ? "" : texts[choice % texts.size()];
    };
    std::vector<std::string> objects;
    // Takes objects whose class suits the attribute's target. One with an id is given as a
    // reference, one without as its full text.
    const auto offer = [&](const Value& object) {
        const int id = GetId(object, "id");
        if (const auto* pClass = FindClass(object); pClass && pClass->IsKindOf(attribute.target))
            objects.push_back(id ? "{\"ref\": " + std::to_string(id) + "}" : ToText(object));
    };

    switch (attribute.kind) {
    case rix::Kind::Number:
        return pick({"0.3", "-2", "1.5707963268", "150", "-400", "2500"});
    case rix::Kind::Integer:
        return std::to_string(choice % 11);
    case rix::Kind::Flag:
        return "true";
    case rix::Kind::Text:
        return pick({R"("混凝土")", R"("C30")", "\"A(2)\"", R"("120")"});
    case rix::Kind::Elevation:
        return pick({R"("top")", R"("bottom-0.5")", R"("1.2")"});
    case rix::Kind::Vector2:
        return pick({"[0, 0]", "[300, -700]"});
    case rix::Kind::Vector3:
        return pick({"[0, 0, 1]", "[0, 0, -1]", "[-1, 0, 0]", "[1, 1, 2]"});
    case rix::Kind::Loops:
        return pick({"[[[0, 0], [2000, 0, 1], [2000, 1000], [0, 1000]], [[400, 500, 1], [600, 500, 1]]]",
                     "[[[0, 0], [600, 0], [600, 200], [400, 200], [400, 700], [200, 700], [200, 200], [0, 200]]]",
                     "[[[0, 0, -0.4], [500, 0], [0, 500]], [[900, 0], [1400, 0], [900, 500]]]"});
    case rix::Kind::Object:
    case rix::Kind::Objects:
        break;
    }
    // These lists are filled by Survey, so the caller has to run it first.
    for (const Value* pObject : m_objects)
        offer(*pObject);
    for (const char* pText : RareObjects)
        offer(rapidjson::Document().Parse(pText));
    // A list gets a single item, or none at all when no object suits.
    return attribute.kind == rix::Kind::Object ? pick(objects) : "[" + pick(objects) + "]";
}

// Sets an attribute that the schema knows for the object's class, whether or not the file gives
// it. All three numbers wrap, so any values will do.
void ExchangeTree::SetAttribute(std::size_t object, std::size_t attribute, std::size_t choice)
{
    Survey();
    std::vector<Value*> objects;
    for (const Place& place : m_places) {
        if (const auto* pClass = FindClass(*place.pValue); pClass && !pClass->attributes.empty())
            objects.push_back(place.pValue);
    }
    if (objects.empty())
        return;
    Value& holder = *objects[object % objects.size()];
    const auto& attributes = FindClass(holder)->attributes;
    const rix::Attribute& chosen = attributes[attribute % attributes.size()];

    const std::string text = MakeValue(chosen, choice);
    rapidjson::Document value;
    if (value.Parse(text.c_str()).HasParseError())
        return;
    auto& allocator = m_document.GetAllocator();
    // Without this an attribute that is already there would occur twice in the object.
    holder.EraseMember(chosen.name.c_str());
    // The name and the value are copied with the document's allocator, because the parsed value
    // dies with this call.
    holder.AddMember(Value(chosen.name.c_str(), allocator), Value(value, allocator), allocator);
    m_places.clear();
}

void ExchangeTree::Append(const Value& added)
{
    Value& entities = m_document["entities"];
    Value copy(added, m_document.GetAllocator());
    // The ids are taken from the copy before the shift, so that references within the added part
    // move along with their targets.
    std::vector<int> ids;
    CollectIds(copy, "id", ids);
    ShiftIds(copy, ids, GetLastId(entities));
    for (Value& entity : copy.GetArray())
        entities.PushBack(entity, m_document.GetAllocator());
    m_places.clear();
}

void ExchangeTree::Duplicate(std::size_t entity)
{
    const Value& entities = m_document["entities"];
    if (entities.Empty())
        return;
    auto& allocator = m_document.GetAllocator();
    // Append expects a list of entities, so the single one is wrapped in a list.
    Value added(rapidjson::kArrayType);
    added.PushBack(Value(entities[static_cast<SizeType>(entity % entities.Size())], allocator), allocator);
    Append(added);
}

void ExchangeTree::Splice(const ExchangeTree& other)
{
    Append(other.m_document["entities"]);
}

std::vector<int> ExchangeTree::GetEntityIds() const
{
    std::vector<int> ids;
    // An entity without an id gives 0, which keeps the result in step with the list.
    for (const Value& entity : m_document["entities"].GetArray())
        ids.push_back(GetId(entity, "id"));
    return ids;
}

// Works through a list of wanted ids until nothing new turns up. With trench 10 holding units 20
// and 21 on level 1, wanting 20 keeps all four: the unit and its trench both answer to 20, and the
// trench refers to the rest.
void ExchangeTree::KeepOnly(std::vector<int> wanted)
{
    Value& entities = m_document["entities"];
    std::multimap<int, SizeType> holders;
    for (SizeType i = 0; i < entities.Size(); ++i) {
        std::vector<int> ids;
        CollectIds(entities[i], "id", ids);
        // A parent also answers to the ids of its children, which is how wanting a child keeps its
        // parent.
        CollectChildIds(entities[i], ids);
        for (const int held : ids)
            holders.emplace(held, i);
    }

    std::set<SizeType> kept;
    while (!wanted.empty()) {
        const auto [first, last] = holders.equal_range(wanted.back());
        wanted.pop_back();
        for (auto holder = first; holder != last; ++holder) {
            // Skipping an entity that is already kept ends the loop when entities refer to each
            // other in a circle.
            if (!kept.insert(holder->second).second)
                continue;
            CollectIds(entities[holder->second], "ref", wanted);
            // The entity's own ids are wanted as well, so that a parent listing it as a child is
            // found even if the entity was reached by a reference.
            CollectIds(entities[holder->second], "id", wanted);
        }
    }
    // Going backwards keeps the smaller indices in the set right while entities are erased.
    for (SizeType i = entities.Size(); i-- > 0;) {
        if (!kept.contains(i))
            entities.Erase(entities.Begin() + i);
    }
    m_places.clear();
}

} // namespace tec::fuzz
