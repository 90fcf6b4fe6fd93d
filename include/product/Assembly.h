// Joins elements into one assembled element, whose body is theirs together.
#pragma once

#include "vela/model/Document.h"

#include <array>
#include <set>

namespace tec {

struct TecAssemblyElementInput
{
    explicit TecAssemblyElementInput(vela::IDocument* pTarget) : pDocument(pTarget) {}

    std::vector<vela::ElementId> elementIds;
    std::vector<std::set<vela::ElementId>> groups;
    int firstOption = 1;
    std::array<std::wstring, 3> texts;
    vela::IDocument* pDocument;
    int secondOption = 0;
    bool flag = false;
};

class ITecAssemblyElementBuilder
{
public:
    explicit ITecAssemblyElementBuilder(vela::UniIdentity category) : m_category(category) {}

    /// The assembly becomes the owner of its members. Null without members, and when one is not in the document.
    vela::IElement* Create(const TecAssemblyElementInput& input) const;

private:
    vela::UniIdentity m_category;
};

class ITecAssemblyElementBuilderManager
{
public:
    static const ITecAssemblyElementBuilderManager* GetInstance();

    /// Null for a category that has no assemblies.
    const ITecAssemblyElementBuilder* GetBuilder(vela::UniIdentity category) const;
};

} // namespace tec
