// The main and negative bars of slabs and rafts. Bars over a face lie at the top of the floor that they are attached
// to, bars along a line at the top of the first floor that they meet.
#pragma once

#include "Records/ReinforcementRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "product/Reinforcement.h"
#include "rix/Reinforcement.h"
#include "vela/geometry/BoxIndex.h"

#include <set>

namespace tec {

class RixFloor;

class RixReinforcementConverter final : public ConverterFrame
{
public:
    RixReinforcementConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override { return L"板筋"; }
    int GetInterfaceEntityCount() override { return 1; }
    void DisposeData() override;

private:
    using Guids = std::set<std::wstring>;

    struct FloorsOfLevel
    {
        vela::BoxIndex<const RixFloor*> slabs;
        vela::BoxIndex<const RixFloor*> rafts;
    };
    using FloorsByLevel = IdMap<FloorsOfLevel>;

    void AddReinforcementType(const std::wstring& id, const wchar_t* label, std::wstring name, RebarKind kind);
    bool ParseFaceEdo(const Rix2FaceRebar& face, int typeKey, TecReinforcement& record) const;
    void AddReinforcement(const ParseSource& source, vela::OwnerPtr<TecReinforcement> opRecord);

    void PostProcess() { ApplyInsertPoint(); }
    void MoveRecords(const vela::Vector3d& vector) override;

    bool CreateReinfTypes(vela::IDocument* pDoc);
    bool CreateDefalutReinfType(vela::IDocument* pDoc, const std::map<RebarKind, Guids>& guidsByKind) const;
    bool CreateSingleReinfType(vela::IDocument* pDoc, const Guids& guids, vela::UniIdentity category) const;
    const vela::IGenericType* FindOrCreateType(vela::IDocument* pDoc, const TecReinforcementType& type,
                                               vela::UniIdentity category) const;

    ElementIds CreateRefinforcement(vela::IDocument* pDoc);
    static vela::ElementId CreateSlabReinf(vela::IDocument* pDoc, TecReinforcement& record,
                                           const TecReinforcementType& type);
    static vela::ElementId CreateSlabNegReinf(vela::IDocument* pDoc, TecReinforcement& record,
                                              const TecReinforcementType& type, const FloorsByLevel& floors);
    static void LogMissingHosts(const TecReinforcement& record);
    FloorsByLevel IndexFloors() const;
    static void CalNegReinfOffset(TecReinforcement& record, const FloorsByLevel& floors);

    /// Whether the bars of a face entity are negative ones, by the id under which its type was filed.
    IdMap<bool> m_isNegReinf;
};

} // namespace tec
