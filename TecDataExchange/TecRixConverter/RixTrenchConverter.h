// Every unit of a trench becomes a trench element, and every unit type a family with the unit's profile.
// Start-up does not register this converter.
#pragma once

#include "Records/GroundworkRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/ProfileFamilies.h"
#include "rix/Groundwork.h"
#include "vela/model/Family.h"

namespace tec {

/// What is needed to create a plain family instance along a path, which takes the place of the position.
struct LineInstanceInput : vela::IOnePointInstanceInput
{
    std::vector<vela::Vector3d> path;
};

class RixTrenchConverter final : public ConverterFrame
{
public:
    RixTrenchConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

    /// One record for each trench type, on the level of the first trench of that type.
    std::vector<const TecRixTrench*> GetAllInstances() const;
    std::vector<const TecRixTrench*> GetInstancesByLevelId(const std::wstring& levelId) const;

    /// An instance of any line family, with a storey but without a trench's data; null on failure.
    static vela::IInstance* CreateInstance(const LineInstanceInput* pInput);

private:
    static bool ParseUnitType(const Rix2Entity* pSubEntity, TecRixTrenchType& trenchType);
    static bool ParseUnitSection(const Rix2Section* pSection, vela::OwnerPtr<TecRixTrenchUnitType> opUnitType,
                                 TecRixTrenchType& trenchType);
    bool ParseUnit(const ParseSource& trench, const TecRixTrenchType& trenchType, const Rix2Entity* pSubEntity,
                   double bottomBase);
    void AddTrench(const ParseSource& trench, vela::OwnerPtr<TecRixTrenchUnit> opUnit);

    void PostProcess() { ApplyInsertPoint(); }
    bool CreateTrenchTypes(vela::IDocument* pDoc);
    void ChooseFamily(const vela::IDocument& document, const TecRixTrenchUnitType* pTrenchUnitType);
    const std::wstring* FindFamilyName(const std::wstring& unitTypeGuid) const;

    ElementIds CreateTrenchInstances(vela::IDocument* pDoc);
    void CreateUnit(vela::IDocument* pDoc, const TecRixTrenchUnit* pTrenchUnit, ElementIds& created) const;

    /// The one record that holds the units of all trenches of a type, by the type's guid.
    IdMap<TecRixTrench*> m_trenchesByType;
    ProfileFamilies m_newFamilies;
    /// By the guid of the unit type.
    IdMap<std::wstring> m_earlierFamilyNames;
};

} // namespace tec
