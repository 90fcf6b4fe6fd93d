// The family bridge: opens a document in which a family is drawn, and loads the result into the user's project.
#pragma once

#include "vela/model/Document.h"

#include <string>

namespace tec {

struct TecBuiltInFamilies
{
    /// An empty family document, which the bridge owns. It replaces one that was begun and never ended.
    /// Null without an open project or a family name.
    static vela::IDocument* CreatOBJFamilyDocumentBegin(const std::wstring& familyName, const std::wstring& typeName);

    /// Closes the family document and gives the project the family, with one type that holds the document's shapes.
    /// The family's name, or the empty text when it is taken or there is no shape.
    static std::wstring CreatOBJFamilyDocumentEnd(const std::wstring& familyName, vela::IDocument* pFamilyDocument);
};

} // namespace tec
