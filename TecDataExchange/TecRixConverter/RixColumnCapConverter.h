// Parametric column caps become point-family instances that hang from their top elevation, one family for each shape.
// A re-import leaves the caps of an earlier run as they are.
#pragma once

#include "Records/ColumnRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "importer/ColumnEndTypeFactory.h"
#include "product/ConcreteCodes.h"
#include "vela/model/Family.h"

#include <set>

namespace tec {

class PointInstance;

class RixColumnCapConverter final : public ConverterFrame
{
public:
    RixColumnCapConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override { return Tr(L"柱帽"); }
    void DisposeData() override;

    /// Translated; empty for a code that names no shape.
    static std::wstring GetColumnCapFamilyName(int variant);
    static std::set<std::wstring> GetColumnCapParameterNames(int variant);

private:
    /// Takes the record over, unless one of its instance id is stored.
    bool AddColumnCap(vela::OwnerPtr<TecRixColumnCap>& opRix2ParametricColumnCap);
    std::vector<const TecRixColumnCap*> GetColumnCapsOnLevel(const std::wstring& levelId) const;

    void PostProcess();
    void CheckParameterValueIsValid();

    bool CreateColumnCapTypes(vela::IDocument* pDoc);
    static void ChooseFamilyNames(const std::vector<TecRixColumnCapType*>& types);
    static std::vector<ColumnCapTypeData> GetTypeData(const std::vector<TecRixColumnCapType*>& types);
    static TypeParameterTexts GetParameterTexts(const TecRixColumnCapType& type);

    ElementIds CreateColumnCapInstances(vela::IDocument* pDoc);
    void CreateOrKeepCap(vela::IDocument* pDoc, const TecRixColumnCap& cap, ElementIds& created);
    static vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, double angle,
                                                   ConcreteStrengthGradeType grade);
    static void OverrideInstanceParameter(const PointInstance& instance);

    IdMap<RixInstanceParameters> m_parameters; // by the id under which the type was filed
    IdMap<bool> m_storedIds;
};

} // namespace tec
