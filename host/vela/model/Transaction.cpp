/*
 * Undoes the creation of elements by id range: whatever exists from the first id noted at the
 * start up to the document's next id counts as new. Only creation is undone.
 */
#include "vela/model/Transaction.h"

#include <algorithm>
#include <utility>

namespace vela {

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* pDocument, std::wstring_view /*name*/,
                                                    bool /*isUndoable*/)
{
    return pDocument ? std::make_unique<IUserTransaction>(*pDocument) : nullptr;
}

IUserTransaction::IUserTransaction(IDocument& document)
    : m_document(document), m_firstNewId(document.GetNextElementId())
{}

IUserTransaction::~IUserTransaction()
{
    Rollback();
}

bool IUserTransaction::Commit()
{
    const auto* pRegenerator = m_document.GetRegenerator();
    const auto regenerates = [&](ElementId id) { return pRegenerator && pRegenerator->RegenerateElement(id); };
    // One element that fails to regenerate takes all new ones with it. Rollback closes the
    // transaction, so Commit then answers false.
    if (m_isOpen && !std::ranges::all_of(GetNewElements(), regenerates))
        Rollback();
    return std::exchange(m_isOpen, false);
}

bool IUserTransaction::Rollback()
{
    // Makes a second call, or the destructor after a Commit, do nothing.
    if (!std::exchange(m_isOpen, false))
        return false;
    for (const ElementId id : GetNewElements())
        m_document.DeleteElement(id);
    return GetNewElements().empty();
}

std::vector<ElementId> IUserTransaction::GetNewElements() const
{
    std::vector<ElementId> ids;
    for (ElementId id = m_firstNewId; id < m_document.GetNextElementId(); id = ElementId(id.GetValue() + 1)) {
        if (m_document.GetElement(id))
            ids.push_back(id);
    }
    return ids;
}

} // namespace vela
