// The project that the user has open, into which the family bridge loads its families.
#pragma once

#include "vela/model/Document.h"

#include <string>

namespace tec {

/// At most one exists at a time.
class OpenProject
{
public:
    explicit OpenProject(vela::IDocument& document);
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;
    ~OpenProject();

    /// The family document that was begun and not ended, or null.
    const vela::IDocument* GetFamilyDocument() const { return m_opFamilyDocument.get(); }

private:
    friend struct TecBuiltInFamilies;

    vela::IDocument& m_document;
    vela::OwnerPtr<vela::IDocument> m_opFamilyDocument;
    std::wstring m_typeName;
};

} // namespace tec
