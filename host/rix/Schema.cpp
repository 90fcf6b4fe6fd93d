/*
 * Builds one table of the exchange classes and answers questions about them by name or by type id.
 * The included lists run through the RIX_ macros, which call BeginClass, MakeConcrete and
 * AddAttribute for the class at the back of m_classes. Once all are declared, the constructor
 * indexes the concrete ones. FindClass looks up a name, while ClassOf and isKindOf start from the
 * type id an object carries.
 */
#include "host/rix/Schema.h"

#include "rix/Columns.h"
#include "rix/Foundations.h"
#include "rix/Groundwork.h"
#include "rix/Linear.h"
#include "rix/Openings.h"
#include "rix/Reinforcement.h"
#include "rix/Stairs.h"
#include "rix/Structure.h"

#include <deque>
#include <new>
#include <stdexcept>

namespace rix {
namespace {

constexpr int TypeIdLimit = 1024;

// FloorHeight becomes floorHeight, while a name without small letters, such as ID, stays as it is.
// A mixed name must begin with a capital, as the shift is applied unchecked.
std::string KeyInFile(std::string name)
{
    const auto isSmall = [](char c) { return c >= 'a' && c <= 'z'; };
    if (std::any_of(name.begin(), name.end(), isSmall))
        name.front() = static_cast<char>(name.front() - 'A' + 'a');
    return name;
}

class Schema
{
public:
    Schema()
    {
        m_classes.emplace_back().name = "Rix2Object";
        m_classes.back().lineage = {Rix2Object::Key};
        DeclareClasses();
        // Indexing waits until every list is read, because the name tables point into the
        // attribute vectors, which move as they grow.
        for (ClassInfo& info : m_classes) {
            if (info.construct)
                Index(info);
        }
    }

    const ClassInfo* Find(std::string_view name) const { return m_byName.Find(name); }
    // The id must belong to a concrete class; the entries of others are null.
    const ClassInfo& Get(int typeId) const { return *m_byTypeId[typeId]; }

private:
    void DeclareClasses();

    void BeginClass(std::string_view name, std::string_view baseName)
    {
        const auto isBase = [baseName](const ClassInfo& info) { return info.name == baseName; };
        // The base must be declared earlier. The reference to it outlives the emplace_back below
        // because a deque does not move its elements when it grows at the end.
        const ClassInfo& base = *std::find_if(m_classes.begin(), m_classes.end(), isBase);
        ClassInfo& info = m_classes.emplace_back();
        info.name = name;
        // A copy, so a base must have all its attributes before a class is derived from it.
        info.attributes = base.attributes;
        info.lineage = base.lineage;
        info.lineage.insert(info.lineage.begin(), KeyOf(name));
    }

    template <class T>
    void MakeConcrete()
    {
        static_assert(T::TypeId > 0 && T::TypeId < TypeIdLimit);
        // Classes add no data members of their own, so one size of memory fits all, and it can be
        // released without running destructors.
        static_assert(sizeof(T) == sizeof(Rix2Object) && std::is_trivially_destructible_v<T>);
        m_classes.back().typeId = T::TypeId;
        m_classes.back().construct = [](void* pMemory) -> Rix2Object* { return new (pMemory) T; };
    }

    void AddAttribute(const char* name, Kind kind, int slot, std::string_view targetName = {})
    {
        // The target name is kept as a view and must outlive the schema. The macros pass string
        // literals.
        m_classes.back().attributes.push_back({KeyInFile(name), kind, slot, targetName, KeyOf(targetName)});
    }

    // The compiler sees neither of these slips in a list, and each would let the reader fill the wrong place.
    void Index(ClassInfo& info)
    {
        if (m_byTypeId[info.typeId])
            throw std::logic_error(std::string(info.name) + " has the type id of another class");
        m_byTypeId[info.typeId] = &info;
        m_byName.Add(info);
        for (const Attribute& attribute : info.attributes) {
            if (info.attributesByName.Find(attribute.name))
                throw std::logic_error(std::string(info.name) + " already inherits " + attribute.name);
            info.attributesByName.Add(attribute);
        }
    }

    std::deque<ClassInfo> m_classes;
    NameTable<ClassInfo> m_byName;
    std::array<const ClassInfo*, TypeIdLimit> m_byTypeId{};
};

// clang-format off
#define RIX_ABSTRACT(Name, Base) { using namespace slots::Name; BeginClass(#Name, #Base);
// RIX_ABSTRACT opens a block that RIX_END closes. Within it the slots of this class are visible by
// their short names.
#define RIX_CLASS(Name, Base, typeId) RIX_ABSTRACT(Name, Base) MakeConcrete<::Name>();
#define RIX_END }
// RIX_NUMBER(Width) adds a number with the key "width" at WidthSlot.
#define RIX_NUMBER(X) AddAttribute(#X, Kind::Number, X##Slot);
#define RIX_INTEGER(X) AddAttribute(#X, Kind::Integer, X##Slot);
#define RIX_FLAG(X) AddAttribute(#X, Kind::Flag, X##Slot);
#define RIX_TEXT(X) AddAttribute(#X, Kind::Text, X##Slot);
#define RIX_ELEVATION(X) AddAttribute(#X, Kind::Elevation, X##Slot);
#define RIX_VECTOR2(X) AddAttribute(#X, Kind::Vector2, X##Slot);
#define RIX_VECTOR3(X) AddAttribute(#X, Kind::Vector3, X##Slot);
#define RIX_LOOPS(X) AddAttribute(#X, Kind::Loops, X##Slot);
#define RIX_OBJECT(X, Class) AddAttribute(#X, Kind::Object, X##Slot, #Class);
#define RIX_OBJECTS(X, Class) AddAttribute(#X, Kind::Objects, X##Slot, #Class);

// A subject comes after those whose classes it uses.
void Schema::DeclareClasses()
{
#include "rix/Core.def"
#include "rix/Structure.def"
#include "rix/Columns.def"
#include "rix/Linear.def"
#include "rix/Openings.def"
#include "rix/Stairs.def"
#include "rix/Foundations.def"
#include "rix/Groundwork.def"
#include "rix/Reinforcement.def"
}
// clang-format on

const Schema& GetSchema()
{
    // Built on first use. A slip in the lists therefore shows as a logic_error from the first
    // lookup, not at program start.
    static const Schema schema;
    return schema;
}

} // namespace

const ClassInfo* FindClass(std::string_view name)
{
    return GetSchema().Find(name);
}

const ClassInfo& ClassOf(const Rix2Object& object)
{
    return GetSchema().Get(object.getTypeId());
}

} // namespace rix

bool Rix2Object::isKindOf(rix::ClassKey key) const
{
    // True for the object's own class and for each of its bases, as the lineage holds them all.
    return rix::ClassOf(*this).IsKindOf(key);
}
