// Parametric column bases become point-family instances that stand on their bottom elevation, one family for each
// kind. A re-import updates the bases of an earlier run in place; a level copy leaves them out.
#pragma once

#include "Records/ColumnRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "importer/ColumnEndTypeFactory.h"
#include "rix/Foundations.h"
#include "vela/model/Family.h"

#include <set>

namespace tec {

struct MaterialCodes;

class RixParametricColumnBaseConverter final : public ConverterFrame
{
public:
    RixParametricColumnBaseConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override { return L"柱墩"; }
    void DisposeData() override;

    /// Empty for an unknown kind, and when one of the kind's sizes is zero.
    static BuildParameters::BuildParams GetBuildParams(const Rix2ParametricColumnBase* pColumnBase);
    static std::set<std::wstring> GetBuildParamNames(ParamtericColumnBaseType kind);

    /// Brings the element up to the record; false when that failed.
    bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance);

private:
    void AddColumnBaseRecord(const ParseSource& source, double levelOffset, const vela::Vector3d& position,
                             double angle);

    void PostProcess();
    bool CreateColumnBaseTypes(vela::IDocument* pDoc);

    ElementIds CreateColumnBaseInstances(vela::IDocument* pDoc);
    void CreateOrUpdateBase(vela::IDocument* pDoc, const TecParametricColumnBase& base, ElementIds& created);
    const TecRixParametricColumnBaseType* FindTypeOf(const RixInstance& record) const;
    vela::OwnerPtr<vela::IOnePointInstanceInput> CreateInput(vela::IDocument* pDoc, const TecParametricColumnBase& base,
                                                             const TecRixParametricColumnBaseType& type) const;
    static vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, double angle,
                                                   const MaterialCodes& codes, vela::IInstance* pExisting);

    IdMap<RixInstanceParameters> m_parameters; // by the id under which the type was filed
};

} // namespace tec
