// Makes the elements of one command appear together or not at all.
#pragma once

#include "vela/model/Document.h"

#include <string>

namespace vela {

/// It covers the elements made while it is open. Changes to older elements are not taken back, nor are levels,
/// families and types, which a document never gives up.
class IUserTransaction
{
public:
    /// Null without a document. The name and the flag are for the application's undo list, which this host lacks.
    static OwnerPtr<IUserTransaction> Create(IDocument* pDocument, std::wstring_view name, bool isUndoable);

    explicit IUserTransaction(IDocument& document);
    IUserTransaction(const IUserTransaction&) = delete;
    IUserTransaction& operator=(const IUserTransaction&) = delete;
    /// Rolls back when it is still open.
    ~IUserTransaction();

    /// Regenerates the new elements. When one fails, the transaction is rolled back and the result is false.
    bool Commit();
    /// False when it is no longer open, or something had to stay.
    bool Rollback();

private:
    std::vector<ElementId> GetNewElements() const;

    IDocument& m_document;
    ElementId m_firstNewId;
    bool m_isOpen = true;
};

} // namespace vela
