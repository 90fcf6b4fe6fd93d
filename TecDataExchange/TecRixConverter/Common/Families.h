// Between type records and the document's families: the sizes that go to a factory, and the types that come back.
#pragma once

#include "importer/RixSection.h"
#include "importer/RixTypeAndInstanceFactory.h"
#include "vela/model/Family.h"

#include <set>

namespace tec {

RixModelLSize GetSize(const RixLTypeSection& section, const RixTypeParameterInfo& info);
RixModelTSize GetSize(const RixTTypeSection& section, const RixTypeParameterInfo& info);
RixModelZSize GetSize(const RixZTypeSection& section, const RixTypeParameterInfo& info);

/// The standard sections of a converter's types, sorted for the factories.
struct SectionSizes
{
    /// Passes over a special shape.
    void Add(const std::wstring& guid, const RixSection* pSection, const RixTypeParameterInfo& info);

    SizesByGuid<RixRectSize> rectangles;
    SizesByGuid<RixDouble> circles; ///< Diameters.
    SizesByGuid<RixModelLSize> lSections;
    SizesByGuid<RixModelTSize> tSections;
    SizesByGuid<RixModelZSize> zSections;
};

/// `name`, unless the document's family of that name has other parameters: that one is left to its owner.
std::wstring ChooseFamilyName(const std::wstring& name, const std::set<std::wstring>& parameterNames);

/// Null, after a warning, when the document lacks the family or the family lacks the type.
vela::IFamilyType* FindFamilyType(const vela::IDocument* pDoc, std::wstring_view familyName,
                                  const std::wstring& typeName);

} // namespace tec
