/*
 * Estimates how much data an import would hold once shared objects are repeated and level copies
 * filled, and throws when that passes a limit that grows with the file size. Entities go first,
 * each adding its weight to the load of its level. Copies follow, each adding its source's load to
 * its own. That order is needed, because a copy takes the load its source has at that moment and
 * is then marked as filled.
 */
#include "host/rix/Expansion.h"

#include "host/rix/Refusal.h"
#include "host/rix/Schema.h"

namespace rix {
namespace {

// Weights count in polygon vertices, by the memory that an import needs for each thing.
constexpr std::size_t EntityWeight = 8;
constexpr std::size_t CharactersPerVertex = 16;
constexpr std::size_t Allowance = 1'000'000 * EntityWeight;

// Division rounds down: 40 characters weigh 2, and fewer than 16 weigh nothing.
std::size_t WeighText(const Rix2String* pText)
{
    return pText ? pText->getValue().size() / CharactersPerVertex : 0;
}

// An attribute without a value reads as a null pointer or an empty span, which the callers weigh
// as nothing.
template <class T>
T Read(const Rix2Object& object, const Attribute& attribute)
{
    const T* pValue = ObjectAccess::Value<T>(object, attribute.slot);
    return pValue ? *pValue : T{};
}

// The object with its shape, section and the like, but without the entities and levels that it refers to.
std::size_t WeighContent(const Rix2Object* pObject)
{
    if (!pObject)
        return 0;
    std::size_t weight = 0;
    for (const Attribute& attribute : ClassOf(*pObject).attributes) {
        if (attribute.kind == Kind::Text) {
            weight += WeighText(Read<const Rix2String*>(*pObject, attribute));
        } else if (attribute.kind == Kind::Loops) {
            // A loop of four vertices weighs 5, so even empty loops count.
            for (const Rix2Loop& loop : Read<std::span<const Rix2Loop>>(*pObject, attribute))
                weight += 1 + loop.size();
        } else if (attribute.kind == Kind::Object && attribute.target != Rix2Entity::Key &&
                   attribute.target != Rix2Level::Key) {
            // An object is weighed anew at each reference to it, which is how repetition shows up
            // in the total. The recursion ends only if these links form no cycle.
            weight += WeighContent(Read<const Rix2Object*>(*pObject, attribute));
        }
    }
    return weight;
}

class Scale
{
public:
    explicit Scale(std::size_t limit) : m_limit(limit) {}

    void AddEntity(const Rix2Entity& entity)
    {
        const Rix2Level* pLevel = entity.getLevelPtr();
        AddPart(entity, pLevel);
        // Children count towards the level of their parent, so that a copy of that level includes
        // them.
        for (std::size_t i = 0; i < entity.getChildrenCount(); ++i) {
            if (const Rix2Entity* pChild = entity.getChildrenPtr(i))
                AddPart(*pChild, pLevel);
        }
    }

    // A chain of copies is climbed once, and weighed from its source on.
    void AddCopiesOn(const Rix2Level& level)
    {
        std::vector<const Rix2Level*> chain;
        // The climb stops at a level that is no copy or is already filled. The links must have no
        // cycle, since isFilled is set only after the climb.
        for (const auto* pLevel = &level; pLevel->getCopyOfPtr() && !m_loads[pLevel].isFilled;
             pLevel = pLevel->getCopyOfPtr())
            chain.push_back(pLevel);
        // Runs from the source end. If A copies B and B copies C, with own loads 1, 2 and 4, B
        // becomes 6 first and then A becomes 7.
        for (auto copy = chain.rbegin(); copy != chain.rend(); ++copy) {
            Add(m_loads[(*copy)->getCopyOfPtr()].weight, *copy);
            m_loads[*copy].isFilled = true;
        }
    }

private:
    struct Load
    {
        std::size_t weight = 0;
        bool isFilled = false;
    };

    void AddPart(const Rix2Entity& part, const Rix2Level* pLevel)
    {
        Add(EntityWeight + WeighContent(&part) + WeighContent(part.getDefinitionPtr()) +
                WeighText(pLevel ? pLevel->getNamePtr() : nullptr),
            pLevel);
    }

    void Add(std::size_t weight, const Rix2Level* pLevel)
    {
        m_loads[pLevel].weight += weight;
        m_total += weight;
        // A level's load is part of the total, so a copy can at most double it before this test. A
        // chain of doublings therefore stops here, long before the counter could wrap.
        if (m_total > m_limit)
            throw Refusal{"references and level copies repeat more than about a million entities' worth of data"};
    }

    std::size_t m_limit;
    std::size_t m_total = 0;
    std::unordered_map<const Rix2Level*, Load> m_loads;
};

} // namespace

// Whatever is written out takes more bytes than it weighs.
void CheckExpansion(const Store& store, std::size_t fileSize)
{
    Scale scale(fileSize + Allowance);
    for (const Rix2Entity* pEntity : store.entities)
        scale.AddEntity(*pEntity);
    for (const Rix2Level* pLevel : store.levels)
        scale.AddCopiesOn(*pLevel);
}

} // namespace rix
