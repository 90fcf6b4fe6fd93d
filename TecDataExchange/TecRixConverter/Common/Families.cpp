/*
 * Turns the sections of type records into the size records that the factories take, and finds the
 * family types in the document. SectionSizes::Add sorts each section by its shape into one map per
 * shape, keyed by the guid of the type, with the GetSize overloads doing the L, T and Z shapes.
 * ChooseFamilyName settles the name of a family, and FindFamilyType fetches a type by family and
 * type name.
 */
#include "TecRixConverter/Common/Families.h"

#include "Diagnostics.h"
#include "importer/IncrementImportUtil.h"

namespace tec {

// In all three overloads the braces fill the fields by position, so the order here must follow
// that of the size record.
RixModelLSize GetSize(const RixLTypeSection& section, const RixTypeParameterInfo& info)
{
    return {section.GetBreadth(), section.GetHeight(), section.GetBreadth1(), section.GetHeight1(), info};
}

RixModelTSize GetSize(const RixTTypeSection& section, const RixTypeParameterInfo& info)
{
    return {section.GetBreadth(),
            section.GetHeight1(),
            section.GetBreadth1(),
            section.GetHeight2(),
            section.GetHeight3(),
            section.GeBreadthOffset(),
            info};
}

RixModelZSize GetSize(const RixZTypeSection& section, const RixTypeParameterInfo& info)
{
    return {section.GetHeight_a(),
            section.GetHeight_b(),
            section.GetHeight_c(),
            section.GetWidth_d(),
            section.GetWidth_e(),
            section.GeWidth_f(),
            info};
}

// A section lands in at most one map, and a guid added again with the same shape replaces its
// earlier entry. A circle of radius 150 is stored as 300.
void SectionSizes::Add(const std::wstring& guid, const RixSection* pSection, const RixTypeParameterInfo& info)
{
    if (const auto* pRectangle = SectionCast<RixRectangularSection>(pSection))
        rectangles[guid] = {pRectangle->GetWidth(), pRectangle->GetHeight(), info};
    else if (const auto* pCircle = SectionCast<RixCircularSection>(pSection))
        circles[guid] = {2 * pCircle->GetRadius(), info};
    else if (const auto* pL = SectionCast<RixLTypeSection>(pSection))
        lSections[guid] = GetSize(*pL, info);
    else if (const auto* pT = SectionCast<RixTTypeSection>(pSection))
        tSections[guid] = GetSize(*pT, info);
    else if (const auto* pZ = SectionCast<RixZTypeSection>(pSection))
        zSections[guid] = GetSize(*pZ, info);
}

std::wstring ChooseFamilyName(const std::wstring& name, const std::set<std::wstring>& parameterNames)
{
    return IncrementImportUtil::CompareFamilyTypeParameterNames(name, parameterNames)
               ? name
               : IncrementImportUtil::GetNextFamilyName(name);
}

// A missing family and a missing type give separate warnings but the same null, which the caller
// has to test.
vela::IFamilyType* FindFamilyType(const vela::IDocument* pDoc, std::wstring_view familyName,
                                  const std::wstring& typeName)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, familyName);
    TEC_RETURN_IF_NULL(pFamily, nullptr);
    auto* pType = pFamily->GetFamilyType(typeName);
    TEC_RETURN_IF(!pType, L"pInstanceType为空:" + typeName, nullptr);
    return pType;
}

} // namespace tec
