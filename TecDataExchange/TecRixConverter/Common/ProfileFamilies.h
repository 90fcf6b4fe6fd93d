// The types of one run that each get a family of their own for their profile, as the type factories take them.
#pragma once

#include "importer/IdMap.h"
#include "importer/RixInstanceType.h"
#include "importer/RixSizeRecords.h"
#include "vela/model/Family.h"

namespace tec {

class ProfileFamilies
{
public:
    ProfileFamilies() = default;
    /// New families are numbered on from those of that base name which the document holds.
    ProfileFamilies(const vela::IDocument* pDoc, std::wstring baseName);

    /// A name that no family has and that was not given before; empty after a warning.
    std::wstring GenerateName();
    /// The profile is borrowed until the factory has run.
    void Add(const RixInstanceType& type, std::wstring familyName, const vela::IPolygon* pProfile);

    const std::vector<RixCustomizedStrutureData>& GetEntries() const { return m_entries; }
    /// Null for a type that was not added.
    const std::wstring* FindFamilyName(IdKey typeGuid) const;

    /// Tells the product that the families have their types now.
    void UpdateFamilies() const;

private:
    const vela::IDocument* m_pDoc = nullptr;
    std::wstring m_baseName;
    int m_sectionIndex = 0;
    std::vector<RixCustomizedStrutureData> m_entries;
    IdMap<std::size_t> m_entryByGuid;
};

} // namespace tec
