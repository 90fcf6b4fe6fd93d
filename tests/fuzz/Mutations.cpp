#include "tests/fuzz/Mutations.h"

#include <algorithm>
#include <map>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>

namespace tec::fuzz {
namespace {

using rapidjson::SizeType;
using rapidjson::Value;

constexpr int NoSuchId = 999'999;
constexpr std::size_t DeepestNesting = 64;

// The first few of each list are the plain ones.
constexpr double Numbers[] = {0, -1, 1e12, -1e12, 1e-9, 1, 2, 3, 0.5, 1e-4, 1e6, 3.5e9, 2147483647, 3.14159265358979};
constexpr std::size_t PlainNumberCount = 5;
constexpr const char* Texts[] = {"", "0", "-999999999", "top+999999999", "1e308;-1;1e-300;1;1;1", "1;1;1", "-1"};
constexpr std::size_t PlainTextCount = 3;

enum ListWay : std::size_t
{
    Empty,
    RepeatFirst,
    Reverse,
    ListWayCount
};

const Value* FindMember(const Value& value, const char* name)
{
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

// RapidJSON's tree is walked by recursion, and its own number parser overflows on long exponents.
bool IsTame(std::string_view json)
{
    std::size_t depth = 0;
    for (std::size_t i = 0; i < json.size() && depth <= DeepestNesting; ++i) {
        depth += json[i] == '[' || json[i] == '{';
        depth -= depth > 0 && (json[i] == ']' || json[i] == '}');
        const auto isDigit = [&](std::size_t at) { return at < json.size() && json[at] >= '0' && json[at] <= '9'; };
        if ((json[i] == 'e' || json[i] == 'E') && isDigit(i + 2) && isDigit(i + 3) && isDigit(i + 4))
            return false;
    }
    return depth <= DeepestNesting;
}

} // namespace

ExchangeTree::ExchangeTree(std::string_view json)
{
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
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    m_document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void ExchangeTree::Survey()
{
    if (!m_places.empty())
        return;
    m_numbers = m_texts = m_objects = m_lists = {};
    Survey(m_document["entities"]);
}

void ExchangeTree::Survey(Value& parent)
{
    const SizeType count = parent.IsArray() ? parent.Size() : parent.IsObject() ? parent.MemberCount() : 0;
    for (SizeType i = 0; i < count; ++i) {
        // Spoiling these would only get the whole file refused.
        if (parent.IsObject() && (parent.MemberBegin()[i].name == "id" || parent.MemberBegin()[i].name == "class"))
            continue;
        Value& value = parent.IsArray() ? parent[i] : parent.MemberBegin()[i].value;
        m_places.push_back({&parent, i, &value});
        GetDonors(value).push_back(&value);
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
    return value.IsObject() ? 3 : 2;
}

void ExchangeTree::Drop(const Place& place)
{
    if (place.pParent->IsArray())
        place.pParent->Erase(place.pParent->Begin() + place.index);
    else
        place.pParent->EraseMember(place.pParent->MemberBegin() + place.index);
}

void ExchangeTree::SpoilPlainly(const Place& place, std::size_t way)
{
    Value& value = *place.pValue;
    auto& allocator = m_document.GetAllocator();
    if (value.IsNumber()) {
        const double number = Numbers[way % std::size(Numbers)];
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
        value = !value.IsTrue();
    } else if (way % ListWayCount == Empty || value.Empty()) {
        value.Clear();
    } else if (way % ListWayCount == RepeatFirst) {
        value.PushBack(Value(value[0], allocator), allocator);
    } else {
        for (SizeType i = 0; i < value.Size() / 2; ++i)
            value[i].Swap(value[value.Size() - 1 - i]);
    }
}

void ExchangeTree::Spoil(std::size_t place, std::size_t way)
{
    Survey();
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
    const Value& source = *donors[donor % donors.size()];

    // A second object under one id would get the file refused.
    Value copy(source, m_document.GetAllocator());
    if (const int id = GetId(source, "id"))
        copy.SetObject().AddMember("ref", id, m_document.GetAllocator());
    value = copy;
    m_places.clear();
}

void ExchangeTree::Duplicate(std::size_t entity)
{
    Value& entities = m_document["entities"];
    if (entities.Empty())
        return;
    std::vector<int> ids;
    CollectIds(entities, "id", ids);
    Value copy(entities[static_cast<SizeType>(entity % entities.Size())], m_document.GetAllocator());
    if (GetId(copy, "id") == 0)
        return;
    copy["id"] = *std::ranges::max_element(ids) % NoSuchId + 1;
    entities.PushBack(copy, m_document.GetAllocator());
    m_places.clear();
}

void ExchangeTree::KeepOnly(int id)
{
    Value& entities = m_document["entities"];
    std::map<int, SizeType> holders;
    std::vector<int> wanted{id};
    for (SizeType i = 0; i < entities.Size(); ++i) {
        std::vector<int> ids;
        CollectIds(entities[i], "id", ids);
        for (const int held : ids)
            holders[held] = i;
    }

    std::set<SizeType> kept;
    while (!wanted.empty()) {
        const auto holder = holders.find(wanted.back());
        wanted.pop_back();
        if (holder != holders.end() && kept.insert(holder->second).second)
            CollectIds(entities[holder->second], "ref", wanted);
    }
    for (SizeType i = entities.Size(); i-- > 0;) {
        if (!kept.contains(i))
            entities.Erase(entities.Begin() + i);
    }
    m_places.clear();
}

} // namespace tec::fuzz
