/*
 * Builds the store's objects from the events of a JSON parser, in one pass. m_expect names what
 * may come next; the handlers act on it, move it on and throw a Refusal for what does not fit.
 * Each open object has a draft on a stack, where its values gather in slots; at its end Complete
 * packs them into the store and Deliver hands the result to the draft below. A reference uses a
 * draft as well, but delivers an object already read or an open reference made by the linker. The
 * events must come in the order of the text.
 */
#include "host/rix/Builder.h"

#include "rix/Elevation.h"

#include <bit>
#include <climits>
#include <cstring>
#include <new>

namespace rix {
namespace {

// FileKey maps a key to its state by its place here, so its own list must keep this order.
constexpr std::array<std::string_view, 3> FileKeys = {"format", "version", "entities"};

// Complete puts the slots right behind the object, so its size must be a whole number of them.
static_assert(sizeof(Rix2Object) % SlotSize == 0 && sizeof(Rix2Loop) == 2 * SlotSize,
              "the class lists give a span two slots");

std::string DescribeValue(const Attribute& attribute)
{
    switch (attribute.kind) {
    case Kind::Number:
        return "a number";
    case Kind::Integer:
        return "a whole number of 32 bits";
    case Kind::Flag:
        return "true or false";
    case Kind::Text:
        return "a text";
    case Kind::Elevation:
        return "an elevation text";
    case Kind::Vector2:
        return "[x, y]";
    case Kind::Vector3:
        return "[x, y, z]";
    case Kind::Loops:
        return "a list of loops, each a list of [x, y] or [x, y, bulge]";
    case Kind::Object:
        return "a " + std::string(attribute.targetName) + " or a reference";
    case Kind::Objects:
        break;
    }
    return "a list of " + std::string(attribute.targetName) + " objects or references";
}

std::string DescribeDemand(const ClassInfo& info, const Attribute& attribute)
{
    return Quote(attribute.name) + " of " + std::string(info.name) + " must be " + DescribeValue(attribute);
}

// The parser checks raw bytes, but lets an escape such as \uDC00 through.
bool HasSurrogate(std::string_view text)
{
    // In UTF-8, ED is followed by 80 to 9F in valid text; ED with A0 or more encodes D800 to DFFF,
    // as DC00 gives ED B0 80.
    const auto startsOne = [](char a, char b) { return a == '\xED' && static_cast<unsigned char>(b) >= 0xA0; };
    return std::adjacent_find(text.begin(), text.end(), startsOne) != text.end();
}

} // namespace

void RefuseNesting()
{
    throw Refusal{"nested more than " + std::to_string(DeepestNesting) + " deep"};
}

// The drafts are made up front, so m_pDraft can point among them while the depth changes.
Builder::Builder(Store& store, std::function<Place()> locate)
    : m_store(store), m_linker(store), m_locate(std::move(locate)), m_missingFileKeys(FileKeys.begin(), FileKeys.end()),
      m_drafts(DeepestNesting)
{}

void Builder::StartObject()
{
    // A reference starts like any object; only its first key tells them apart.
    if (m_expect == Expect::Entity || m_expect == Expect::Item || Expects(Kind::Object))
        BeginDraft();
    else if (m_expect == Expect::File)
        m_expect = Expect::FileMember;
    else
        RefuseValue();
}

void Builder::EndObject()
{
    if (m_expect == Expect::FileMember)
        return EndFile();
    const Rix2Object* pObject = m_expect == Expect::ReferenceEnd ? m_pReferred : Complete(*m_pDraft);
    // Complete needs the draft and Deliver its parent, so the drop comes between them.
    DropDraft();
    Deliver(pObject);
}

void Builder::StartArray()
{
    if (Expects(Kind::Vector2) || Expects(Kind::Vector3) || m_expect == Expect::Vertex) {
        BeginCoordinates();
    } else if (m_expect == Expect::Loop) {
        m_vertices.clear();
        m_expect = Expect::Vertex;
    } else if (Expects(Kind::Loops)) {
        m_loops.clear();
        m_expect = Expect::Loop;
    } else if (Expects(Kind::Objects)) {
        // The draft is used again for later objects and may still hold the items of an earlier
        // one.
        m_pDraft->items.clear();
        m_expect = Expect::Item;
    } else if (m_expect == Expect::Entities) {
        m_expect = Expect::Entity;
    } else {
        RefuseValue();
    }
}

void Builder::EndArray()
{
    // The state tells which list ends: Vertex closes a loop, Loop the list of loops, Item a list
    // of objects, and what remains is the list of entities.
    if (m_expect == Expect::Coordinate) {
        EndCoordinates();
    } else if (m_expect == Expect::Vertex) {
        m_loops.push_back(m_store.Keep(m_vertices));
        m_expect = Expect::Loop;
    } else if (m_expect == Expect::Loop) {
        SetValue(m_store.Keep(m_loops));
    } else if (m_expect == Expect::Item) {
        SetValue(m_store.Keep(m_pDraft->items));
    } else {
        m_expect = Expect::FileMember;
    }
}

void Builder::Key(std::string_view key)
{
    if (m_expect == Expect::FileMember) {
        FileKey(key);
    } else if (m_expect == Expect::ReferenceEnd) {
        throw Refusal{"a reference holds nothing but \"ref\""};
    } else if (key == "id") {
        // 0 stands for no id yet, since ids start at 1.
        if (m_pDraft->id != 0)
            throw Refusal{"repeated attribute \"id\""};
        m_expect = Expect::Id;
    } else if (key == "class") {
        if (m_pDraft->pClass)
            throw Refusal{"repeated attribute \"class\""};
        m_expect = Expect::Class;
    } else if (key == "ref") {
        ReferenceKey();
    } else {
        AttributeKey(key);
    }
}

void Builder::String(std::string_view text)
{
    if (m_expect == Expect::Class) {
        SetClass(text);
    } else if (Expects(Kind::Text)) {
        SetValue(Intern(text));
    } else if (Expects(Kind::Elevation)) {
        // The text is only tried here; it is stored as it was written.
        if (!ParseElevation(text))
            throw Refusal{"unreadable elevation " + Quote(text)};
        SetValue(Intern(text));
    } else if (m_expect == Expect::Format && text == "rix-json") {
        m_expect = Expect::FileMember;
    } else {
        RefuseValue();
    }
}

void Builder::Number(double value)
{
    // A fourth number fits no branch and ends in RefuseValue.
    if (m_expect == Expect::Coordinate && m_coordinateCount < m_coordinates.size())
        m_coordinates[m_coordinateCount++] = value;
    else if (Expects(Kind::Number))
        SetValue(value);
    else if (m_expect == Expect::Id)
        SetId(ToInteger(value, 1));
    else if (m_expect == Expect::Reference)
        SetReference(ToInteger(value, 1));
    else if (Expects(Kind::Integer))
        SetValue(ToInteger(value, INT_MIN));
    else if (m_expect == Expect::Version && value == 1)
        m_expect = Expect::FileMember;
    else
        RefuseValue();
}

void Builder::Bool(bool value)
{
    if (!Expects(Kind::Flag))
        RefuseValue();
    SetValue(value);
}

void Builder::RefuseValue() const
{
    switch (m_expect) {
    case Expect::File:
        throw Refusal{"the file must hold one JSON object"};
    case Expect::Format:
        throw Refusal{"\"format\" must be \"rix-json\""};
    case Expect::Version:
        throw Refusal{"\"version\" must be 1"};
    case Expect::Entities:
    case Expect::Entity:
        throw Refusal{"\"entities\" must be a list of objects"};
    case Expect::Id:
    case Expect::Reference:
        throw Refusal{"an id must be a whole number from 1 to 2147483647"};
    case Expect::Class:
        throw Refusal{"\"class\" must be a text"};
    // The other states that can meet a wrong value lie within an attribute, so the draft has both
    // its class and its attribute.
    default:
        throw Refusal{DescribeDemand(*m_pDraft->pClass, *m_pDraft->pAttribute)};
    }
}

void Builder::FileKey(std::string_view key)
{
    const auto known = std::find(FileKeys.begin(), FileKeys.end(), key);
    if (known == FileKeys.end())
        throw Refusal{"unknown attribute " + Quote(key) + " of the file"};
    // A known key that is no longer missing has been read before.
    if (std::erase(m_missingFileKeys, key) == 0)
        throw Refusal{"repeated attribute " + Quote(key)};
    constexpr std::array values = {Expect::Format, Expect::Version, Expect::Entities};
    m_expect = values[known - FileKeys.begin()];
}

void Builder::EndFile() const
{
    if (!m_missingFileKeys.empty())
        throw Refusal{"the file has no " + Quote(m_missingFileKeys.front())};
}

void Builder::BeginDraft()
{
    if (m_depth == DeepestNesting)
        RefuseNesting();
    // The slots keep their old values: clearing givenSlots is enough, as Complete copies only the
    // slots marked there.
    m_pDraft = &m_drafts[m_depth++];
    m_pDraft->pClass = nullptr;
    m_pDraft->id = 0;
    m_pDraft->holdsOpenReference = false;
    m_pDraft->givenSlots = 0;
    m_expect = Expect::Member;
}

void Builder::DropDraft()
{
    // Null once the outermost draft is gone, by which Deliver knows an entity of the file.
    m_pDraft = --m_depth > 0 ? m_pDraft - 1 : nullptr;
}

void Builder::ReferenceKey()
{
    if (m_pDraft->id != 0 || m_pDraft->pClass)
        throw Refusal{"a reference holds nothing but \"ref\""};
    if (!GetParent())
        throw Refusal{"\"entities\" must hold objects, not references"};
    m_expect = Expect::Reference;
}

void Builder::AttributeKey(std::string_view key)
{
    const Attribute* pAttribute = m_pDraft->pClass->attributesByName.Find(key);
    if (!pAttribute)
        throw Refusal{"unknown attribute " + Quote(key) + " of " + std::string(m_pDraft->pClass->name)};
    // Testing the first slot is enough, as SetValue marks all slots of a value at once.
    if ((m_pDraft->givenSlots >> pAttribute->slot) & 1)
        throw Refusal{"repeated attribute " + Quote(key)};
    m_pDraft->pAttribute = pAttribute;
    m_expect = Expect::Value;
}

void Builder::SetId(int id)
{
    // Taken as soon as it is read, so that an object nested in this one cannot use the same id.
    if (!m_store.ids.Reserve(id))
        throw Refusal{"repeated id " + std::to_string(id)};
    m_pDraft->id = id;
    m_expect = Expect::Member;
}

void Builder::SetClass(std::string_view name)
{
    const ClassInfo* pClass = FindClass(name);
    if (!pClass)
        throw Refusal{"unknown class " + Quote(name)};
    if (const Draft* pParent = GetParent(); pParent && !pClass->IsKindOf(pParent->pAttribute->target))
        throw Refusal{DescribeDemand(*pParent->pClass, *pParent->pAttribute) + ", not a " + std::string(name)};

    // The place in the list is taken now and filled by Register: an outer entity gets place 0 and
    // the one nested in it place 1, although the nested one is complete first.
    if (pClass->IsKindOf(Rix2Entity::Key)) {
        m_pDraft->position = m_store.entities.size();
        m_store.entities.push_back(nullptr);
    } else if (pClass->IsKindOf(Rix2Level::Key)) {
        m_pDraft->position = m_store.levels.size();
        m_store.levels.push_back(nullptr);
    }
    m_pDraft->pClass = pClass;
    m_expect = Expect::Member;
}

void Builder::SetReference(int id)
{
    // The last draft is the reference's own; the one before it holds the attribute to be filled,
    // and ReferenceKey has made sure that it exists.
    Draft& holder = m_drafts[m_depth - 2];
    m_pReferred = m_store.ids.Find(id);
    // An id with no object yet, or one of an unfit class, becomes an open reference that carries
    // its place in the text; the holder is marked so that Register hands it to the linker.
    if (!m_pReferred || !m_pReferred->isKindOf(holder.pAttribute->target)) {
        m_pReferred = m_linker.MakeOpenReference(id, m_locate());
        holder.holdsOpenReference = true;
    }
    m_expect = Expect::ReferenceEnd;
}

const Rix2Object* Builder::Complete(const Draft& draft)
{
    if (!draft.pClass)
        throw Refusal{"an object has no \"class\""};

    void* pMemory = m_store.Allocate(sizeof(Rix2Object) + CountBits(draft.givenSlots) * SlotSize);
    Rix2Object* pObject = draft.pClass->construct(pMemory);
    ObjectAccess::Initialize(*pObject, draft.pClass->typeId, draft.id, draft.givenSlots);
    std::byte* pSlot = static_cast<std::byte*>(pMemory) + sizeof(Rix2Object);
    // Given slots are packed without gaps: with 0, 1 and 3 given, three are copied and slot 3 lies
    // third. Each round clears the lowest bit left.
    for (std::uint64_t rest = draft.givenSlots; rest != 0; rest &= rest - 1, pSlot += SlotSize)
        std::memcpy(pSlot, &draft.slots[std::countr_zero(rest)], SlotSize);

    Register(draft, pObject);
    return pObject;
}

void Builder::Register(const Draft& draft, const Rix2Object* pObject)
{
    const bool isEntity = draft.pClass->IsKindOf(Rix2Entity::Key);
    // Same precedence as in SetClass, so that position belongs to the list it was taken from.
    const bool isLevel = !isEntity && draft.pClass->IsKindOf(Rix2Level::Key);
    if (draft.id != 0)
        m_store.ids.Set(draft.id, pObject);
    else if (isEntity || isLevel)
        throw Refusal{"a " + std::string(draft.pClass->name) + " has no \"id\""};

    if (isEntity)
        m_store.entities[draft.position] = static_cast<const Rix2Entity*>(pObject);
    if (isLevel)
        m_store.levels[draft.position] = static_cast<const Rix2Level*>(pObject);
    if (draft.holdsOpenReference)
        m_linker.AddHolder(*pObject);
}

void Builder::Deliver(const Rix2Object* pObject)
{
    // The finished draft is already dropped, so m_pDraft is the parent here.
    if (!m_pDraft) {
        m_expect = Expect::Entity;
    } else if (m_pDraft->pAttribute->kind == Kind::Objects) {
        m_pDraft->items.push_back(pObject);
        m_expect = Expect::Item;
    } else {
        SetValue(pObject);
    }
}

template <class T>
void Builder::SetValue(const T& value)
{
    constexpr std::size_t slotCount = (sizeof(T) + SlotSize - 1) / SlotSize;
    const int slot = m_pDraft->pAttribute->slot;
    std::memcpy(static_cast<void*>(m_pDraft->slots.data() + slot), &value, sizeof(T));
    // A value two slots long at slot 3 sets bits 3 and 4.
    m_pDraft->givenSlots |= ((std::uint64_t{1} << slotCount) - 1) << slot;
    m_expect = Expect::Member;
}

int Builder::ToInteger(double value, int smallest) const
{
    // The range comes first, as casting a double that does not fit an int is undefined; 2.5 casts
    // to 2 and is refused as unequal.
    if (value < smallest || value > INT_MAX || static_cast<int>(value) != value)
        RefuseValue();
    return static_cast<int>(value);
}

const Rix2String* Builder::Intern(std::string_view text)
{
    // Keeps one recent text per hash place. A clash only overwrites it, so a text may be stored
    // twice but is never mistaken for another, as the characters are compared.
    const Rix2String*& pRecent = m_recentTexts[std::hash<std::string_view>()(text) % m_recentTexts.size()];
    if (pRecent && pRecent->getValue() == text)
        return pRecent;
    if (HasSurrogate(text))
        throw Refusal{"bad encoding: half of a surrogate pair"};

    void* pMemory = m_store.Allocate(sizeof(Rix2String) + text.size());
    // The characters lie behind the string in the same allocation, since text is only a view of
    // the caller's.
    char* pCharacters = static_cast<char*>(pMemory) + sizeof(Rix2String);
    text.copy(pCharacters, text.size());
    pRecent = new (pMemory) Rix2String({pCharacters, text.size()});
    return pRecent;
}

void Builder::BeginCoordinates()
{
    // Zeroing gives a loop's vertex that names no bulge a bulge of 0.
    m_coordinates = {};
    m_coordinateCount = 0;
    m_expect = Expect::Coordinate;
}

void Builder::EndCoordinates()
{
    const Kind kind = m_pDraft->pAttribute->kind;
    const auto [x, y, third] = m_coordinates;
    if (kind == Kind::Vector2 && m_coordinateCount == 2) {
        SetValue(Rix2Vector2d{x, y});
    } else if (kind == Kind::Vector3 && m_coordinateCount == 3) {
        SetValue(Rix2Vector3d{x, y, third});
    } else if (kind == Kind::Loops && m_coordinateCount >= 2) {
        m_vertices.push_back({x, y, third});
        m_expect = Expect::Vertex;
    } else {
        RefuseValue();
    }
}

} // namespace rix
