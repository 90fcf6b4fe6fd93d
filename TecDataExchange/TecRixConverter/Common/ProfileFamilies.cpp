/*
 * Keeps the types that need a profile family of their own, and a lookup from type GUID to family
 * name. A name is generated first, then stored with its type and profile; the update at the end
 * walks the entries added so far.
 */
#include "TecRixConverter/Common/ProfileFamilies.h"

#include "Diagnostics.h"
#include "importer/IncrementImportUtil.h"
#include "product/ElementUtils.h"

namespace tec {

// The section index is computed from `m_baseName`, so that member has to stay declared before it.
ProfileFamilies::ProfileFamilies(const vela::IDocument* pDoc, std::wstring baseName)
    : m_pDoc(pDoc), m_baseName(std::move(baseName)),
      m_sectionIndex(IncrementImportUtil::GetCustomizedSectionIndex(pDoc, m_baseName))
{}

std::wstring ProfileFamilies::GenerateName()
{
    auto familyName =
        StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(m_pDoc, m_baseName, m_sectionIndex);
    if (familyName.empty())
        Warn(L"familyName无效");
    return familyName;
}

void ProfileFamilies::Add(const RixInstanceType& type, std::wstring familyName, const vela::IPolygon* pProfile)
{
    // A GUID that is added twice gets two entries, but lookups keep giving the family of the
    // first. The stored index stays right because entries are only appended.
    if (!m_entryByGuid.Contains(type.GetGuid()))
        m_entryByGuid[type.GetGuid()] = m_entries.size();
    m_entries.push_back({type.GetGuid(), type.GetType(), std::move(familyName), pProfile,
                         RixTypeParameterInfo{RixInstanceType::NoSubType, type.GetConcreGrade()}});
}

const std::wstring* ProfileFamilies::FindFamilyName(IdKey typeGuid) const
{
    const auto* pIndex = m_entryByGuid.Find(typeGuid);
    return pIndex ? &m_entries[*pIndex].familyName : nullptr;
}

void ProfileFamilies::UpdateFamilies() const
{
    for (const auto& entry : m_entries)
        TecFamilyUtils::UpdataFamily(m_pDoc, entry.familyName);
}

} // namespace tec
