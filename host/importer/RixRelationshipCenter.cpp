/*
 * Turns round the links that entities store, from child to parent and from definition to
 * instances. The constructor scans the file once to fill m_parents and m_instances, and FindRoots
 * then derives m_roots from the finished parents. The queries only read these maps. The maps hold
 * plain pointers to the document's entities, so the document must outlive this object.
 */
#include "host/importer/RixRelationshipCenter.h"

#include <charconv>
#include <utility>

namespace tec {
namespace {

bool HasAnyShape(const Rix2Entity& entity)
{
    // Only direct children are asked, so a shape two levels down does not count.
    for (std::size_t i = 0; i < entity.getChildrenCount(); ++i) {
        if (entity.getChildrenPtr(i) && entity.getChildrenPtr(i)->hasShape())
            return true;
    }
    return entity.hasShape();
}

} // namespace

std::wstring ToIdText(const Rix2Object& object)
{
    char digits[16];
    // to_chars writes no terminating null, so the text is built from the range up to the end that
    // it returns: id 407 gives three characters.
    return {digits, std::to_chars(digits, std::end(digits), object.getID()).ptr};
}

RixRelationshipCenter::RixRelationshipCenter(const morvane::objectbuf::Document& file) : m_file(file)
{
    for (const Rix2Entity* pEntity : file.getEntities()) {
        if (const auto* pDefinition = pEntity->getDefinitionPtr())
            m_instances[pDefinition->getID()].push_back(pEntity);
        for (std::size_t i = 0; i < pEntity->getChildrenCount(); ++i) {
            const auto* pChild = pEntity->getChildrenPtr(i);
            // The first entity to list a child stays its parent; a later one does not replace it.
            if (pChild && !GetParent(*pChild))
                m_parents[pChild->getID()] = pEntity;
        }
    }
    FindRoots();
}

// Each chain of parents is climbed once, however long it is.
void RixRelationshipCenter::FindRoots()
{
    if (m_parents.IsEmpty())
        return;
    std::vector<const Rix2Entity*> chain;
    for (const Rix2Entity* pEntity : m_file.getEntities()) {
        chain.clear();
        // The climb ends at an entity without a parent or at one whose root is known, and GetRoot
        // answers rightly for both. If A lists B and B lists C, starting at C collects C and B and
        // gives both the root A; a later visit to B stops at once.
        for (; GetParent(*pEntity) && !m_roots.Contains(pEntity->getID()); pEntity = GetParent(*pEntity))
            chain.push_back(pEntity);
        for (const Rix2Entity* pMember : chain)
            m_roots[pMember->getID()] = &GetRoot(*pEntity);
    }
}

const Rix2Entity* RixRelationshipCenter::FindEntity(IdKey id) const
{
    // The cast would change a value outside the range of int, and the result could match some
    // other object's id.
    if (!std::in_range<int>(id.GetValue()))
        return nullptr;
    return rix_cast<Rix2Entity>(m_file.find(static_cast<int>(id.GetValue())));
}

std::span<const Rix2Entity* const> RixRelationshipCenter::GetInstances(const Rix2Entity& entity) const
{
    const auto* pInstances = m_instances.Find(entity.getID());
    return pInstances ? *pInstances : std::span<const Rix2Entity* const>();
}

bool RixRelationshipCenter::IsTypeSide(const Rix2Entity& entity) const
{
    // An entity without a definition describes itself. One with a definition counts only if others
    // in turn name it as theirs.
    return !entity.getDefinitionPtr() || m_instances.Contains(entity.getID());
}

bool RixRelationshipCenter::IsInstanceSide(const Rix2Entity& entity) const
{
    const Rix2Entity& root = GetRoot(entity);
    // The question is put to the root, so children share their root's answer. A root that serves
    // as a definition must itself have a level, and a shape of its own or in a direct child.
    return !m_instances.Contains(root.getID()) || (root.hasLevel() && HasAnyShape(root));
}

const Rix2Level* RixRelationshipCenter::GetLevel(const Rix2Entity& entity) const
{
    const Rix2Entity& root = GetRoot(entity);
    if (const auto* pLevel = root.getLevelPtr())
        return pLevel;
    // Instances whose root has no level are passed over, so the answer may come from a later one.
    for (const Rix2Entity* pInstance : GetInstances(root)) {
        if (const auto* pLevel = GetRoot(*pInstance).getLevelPtr())
            return pLevel;
    }
    return nullptr;
}

} // namespace tec
