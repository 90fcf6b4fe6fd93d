// Isolated foundations. Rectangular and parametric units share the types of the product's families; any other unit
// becomes the prism of its outline in a family of its own.
#pragma once

#include "TecRixConverter/Common/UnitConverter.h"
#include "importer/FoundationTypeFactory.h"
#include "rix/Foundations.h"

namespace tec {

class RixIsolatedFDConverter final : public UnitConverter<TecIsolatedFD, TecIsolatedFDUnit>
{
public:
    RixIsolatedFDConverter();

    std::wstring GetDisplayName() const override;
    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void DisposeData() override;

private:
    using UnitType = TecRixIsolatedFDUnitType;

    bool ParseUnitType(const UnitTypeSource& unit, TECRixIsolatedFDType& foundationType, const std::wstring& levelId);
    static Elevations GetIsolatedFDTopElevAndBottomElev(const Source<Rix2IsolatedFD>& source);
    void ParseUnit(const ContainerSource& foundation, const Rix2Entity& entity);
    static bool ReadFaceUnit(TecIsolatedFDUnit& unit, const ContainerSource& foundation, const Rix2FaceShape& shape);
    static bool ReadPointUnit(TecIsolatedFDUnit& unit, const ContainerSource& foundation, const Rix2Entity& entity,
                              const UnitType& type);
    void AddIsolatedFD(const ContainerSource& foundation, vela::OwnerPtr<TecIsolatedFDUnit> opUnit);
    std::vector<const TecIsolatedFD*> GetIsolatedFDsOnLevel(const std::wstring& levelId) const;
    /// The exchange id under which the unit's type is filed; 0 for an unknown unit.
    int GetUnitTypeEntityId(const TecIsolatedFDUnit& unit) const;
    /// Null after a warning.
    const UnitType* GetUnitType(const TecIsolatedFD& foundation, const TecIsolatedFDUnit& unit) const;

    void PostProcess();
    void CheckProfileAndLocationCurve();

    bool CreateIsolatedFDTypes(vela::IDocument* pDoc);
    std::vector<const UnitType*> GetSharedUnitTypes() const;

    ElementIds CreateIsolatedFDInstances(vela::IDocument* pDoc);
    void CreateOrUpdateUnit(vela::IDocument* pDoc, const TecIsolatedFD& foundation, const TecIsolatedFDUnit& unit,
                            ElementIds& created) const;
    vela::OwnerPtr<vela::IOnePointInstanceInput> CreateInput(vela::IDocument* pDoc, const TecIsolatedFDUnit& unit,
                                                             const UnitType& type) const;
    static vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput& input,
                                                   const TecIsolatedFDUnit& unit);

    /// By the exchange id of the foundation. A rejected foundation keeps its entry.
    IdMap<std::wstring> m_foundationTypeGuids;
    /// By the instance id of the unit.
    IdMap<int> m_unitTypeEntityIds;
};

} // namespace tec
