/*
 * Writes the attributes that make up an entity's type into a string of bytes, to be compared with
 * that of another entity. GetTypeSignature goes through the attributes in the order of their
 * declaration, IsOfType picks those that count, and Writer appends their values. Linked objects
 * are written by content, so two separate but equal sections give the same bytes.
 */
#include "host/rix/Signature.h"

#include "host/rix/Schema.h"
#include "host/rix/Store.h"

namespace rix {
namespace {

// Numbers that place an element and so may differ within a type.
bool IsPlacement(std::string_view name)
{
    // The names are those used in the file. The missing first letter lets the ending match both
    // aboveFloorHeight and a longer name with a capital A.
    return name.ends_with("Elev") || name.ends_with("boveFloorHeight") || name == "axisOffset" || name == "offSetEdge";
}

bool IsOfType(const Attribute& attribute)
{
    using namespace slots::Rix2Entity;
    // Slots below End are the ones common to all entities; only material and concrete count among
    // them.
    if (attribute.slot < End)
        return attribute.slot == OriginalMaterialSlot || attribute.slot == ConcreteTypeSlot ||
               attribute.slot == ConcreteGradeSlot;
    switch (attribute.kind) {
    case Kind::Number:
    case Kind::Integer:
        return !IsPlacement(attribute.name);
    case Kind::Object:
        return attribute.target == Rix2Section::Key || attribute.target == Rix2BuildParams::Key;
    default:
        return false;
    }
}

class Writer
{
public:
    std::string Take() { return std::move(m_bytes); }

    void Write(const Rix2Object& object, const Attribute& attribute)
    {
        const int slot = attribute.slot;
        switch (attribute.kind) {
        case Kind::Number:
            return Put(Read<double>(object, slot));
        case Kind::Integer:
            return Put(Read<int>(object, slot));
        case Kind::Vector2:
            return Put(Read<Rix2Vector2d>(object, slot));
        case Kind::Text:
            return WriteText(Read<const Rix2String*>(object, slot));
        case Kind::Loops:
            return WriteLoops(Read<std::span<const Rix2Loop>>(object, slot));
        case Kind::Object:
            return WriteObject(Read<const Rix2Object*>(object, slot));
        // The other kinds leave no trace, even inside a linked object.
        default:
            return;
        }
    }

private:
    template <class T>
    static T Read(const Rix2Object& object, int slot)
    {
        const T* pValue = ObjectAccess::Value<T>(object, slot);
        // An attribute that was not given counts as zero or empty, so it equals one given as 0.
        return pValue ? *pValue : T{};
    }

    template <class T>
    void Put(const T& value)
    {
        // Values are equal only bit for bit, with no tolerance.
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void WriteText(const Rix2String* pText)
    {
        const std::string_view text = pText ? pText->getValue() : "";
        // The length comes first, so that "ab" followed by "c" differs from "a" followed by "bc".
        Put(text.size());
        m_bytes += text;
    }

    void WriteLoops(std::span<const Rix2Loop> loops)
    {
        Put(loops.size());
        for (const Rix2Loop& loop : loops) {
            Put(loop.size());
            for (const Rix2Vertex& vertex : loop)
                Put(vertex);
        }
    }

    void WriteObject(const Rix2Object* pObject)
    {
        // Tells objects of different classes apart. No concrete class has the id 0, so it can
        // stand for a missing object.
        Put(pObject ? pObject->getTypeId() : 0);
        if (!pObject)
            return;
        // Takes all attributes, without the choice IsOfType makes for the entity itself. Links
        // must not lead in a circle, or this would not end.
        for (const Attribute& attribute : ClassOf(*pObject).attributes)
            Write(*pObject, attribute);
    }

    std::string m_bytes;
};

} // namespace

std::string GetTypeSignature(const Rix2Entity& entity)
{
    Writer writer;
    for (const Attribute& attribute : ClassOf(entity).attributes) {
        if (IsOfType(attribute))
            writer.Write(entity, attribute);
    }
    return writer.Take();
}

} // namespace rix
