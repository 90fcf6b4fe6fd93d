/*
 * Gives read access to a store that the document owns; the spans view the store's own lists, so
 * they must not be used after the document is gone.
 */
#include "rix/Document.h"

#include "host/rix/Store.h"

namespace morvane::objectbuf {

Document::Document(std::unique_ptr<const rix::Store> opStore) : m_opStore(std::move(opStore)) {}

Document::~Document() = default;

const Rix2Object* Document::find(int id) const
{
    return m_opStore->ids.Find(id);
}

std::span<const Rix2Entity* const> Document::getEntities() const
{
    return m_opStore->entities;
}

std::span<const Rix2Level* const> Document::getLevels() const
{
    return m_opStore->levels;
}

} // namespace morvane::objectbuf
