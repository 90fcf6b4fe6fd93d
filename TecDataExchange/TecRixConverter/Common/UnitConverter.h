// What the converters of isolated foundations and of pile caps share. Either entity is only a container of units: each
// unit gets a record of its own under the container's id, and becomes one element.
#pragma once

#include "Records/FoundationRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/ImportUtil.h"
#include "importer/RixSizeRecords.h"

namespace tec {

/// Where the elements of the two converters differ.
struct UnitRules
{
    bool (PointInstance::*mirror)() const;
    const wchar_t* zeroHeightWarning;
    MissingTypeWarning missingTypeWarning;
    const wchar_t* failure;
};

class UnitConverterBase : public ConverterFrame
{
public:
    void DisposeData() override;

protected:
    using ConverterFrame::ConverterFrame;

    /// A unit entity whose type is being parsed.
    struct UnitTypeSource
    {
        const Rix2Entity& entity;
        std::wstring id;
        std::wstring originalName;
        std::wstring typeName;
        const std::wstring& grade;
    };

    /// Absolute.
    struct Elevations
    {
        double top = 0;
        double bottom = 0;
    };

    /// A container whose units are being parsed.
    struct ContainerSource
    {
        const ParseSource& source;
        std::wstring name;
        std::wstring typeGuid;
        double bottom = 0;
    };

    /// Nothing for a unit without a name. A concrete unit sets `grade`, which stays in force for the units after it.
    std::optional<UnitTypeSource> OpenUnitType(const Rix2Entity& unit, std::wstring& grade);
    /// Files the unit under an equal type that an earlier unit made; false when there is none.
    bool JoinUnitType(const UnitTypeSource& unit, std::wstring_view label);
    void AddUnitType(vela::OwnerPtr<RixInstanceType> opType, const UnitTypeSource& unit,
                     const std::wstring& containerName);
    /// The type filed under a unit's type key, or null.
    RixInstanceType* FindUnitType(IdKey typeKey) const;

    /// An absent text raises a warning and stands for the level's elevation.
    static Elevations ReadElevations(const ParseSource& source, const Rix2String* pTop, const Rix2String* pBottom);
    /// `bottomElev` is in metres above the container's bottom.
    void SetOffsetAndParameters(FoundationUnit& unit, const ContainerSource& container, double bottomElev,
                                IdKey typeKey) const;

    /// Moves the origin of a unit that came from a face to the point that `calcInsertPoint` gives for its level and
    /// outline, and makes the outline relative to it.
    template <class CalcInsertPoint>
    static void CenterOutline(FoundationUnit& unit, CalcInsertPoint calcInsertPoint)
    {
        if (!unit.IsPolygonShape())
            return;
        const auto levelId = RixLevelsConverter::GetInstance()->GetLevelId(unit.GetLevelId());
        TEC_RETURN_IF(!levelId.IsValid(), L"levelId非法");
        unit.SetOrigin(calcInsertPoint(levelId, unit.GetPolygon()));
        unit.GetPolygonFW()->Translate(-unit.GetOrigin());
    }

    /// Names the families of the units with an outline of their own, during one type creation.
    struct FamilyNames
    {
        FamilyNames(const vela::IDocument* pDocument, std::wstring base);

        const vela::IDocument* pDoc;
        std::wstring baseName;
        int index;
        RixImportUtil::FamilyNameSet taken;
        /// By unit type, as earlier runs left them.
        IdMap<std::optional<std::wstring>> groupNames;
    };

    /// Gives the unit a family of its own, whose type is named like the unit.
    void AddCustomizedData(FamilyNames& names, const FoundationUnit& unit, const RixInstanceType& unitType,
                           double height, int subType);
    /// On a re-import, records the types of the customised data in the JSON exchange data.
    void RecordCustomizedTypes(vela::IDocument* pDoc) const;
    /// Null for a unit without customised data.
    const std::wstring* FindCustomizedFamily(const FoundationUnit& unit) const;

    /// Null, after a warning, when the document lacks the unit's level or the family.
    static vela::OwnerPtr<vela::IOnePointInstanceInput> CreateUnitInput(vela::IDocument* pDoc,
                                                                        const FoundationUnit& unit,
                                                                        const std::wstring& familyName,
                                                                        std::wstring typeName, double height);
    /// A new instance, in its place and with its concrete data, but not yet regenerated. A height of zero is refused
    /// before anything is made.
    static std::optional<PointInstance> BeginUnit(const vela::IOnePointInstanceInput& input, const FoundationUnit& unit,
                                                  const UnitRules& rules);
    /// Brings an element of an earlier run up to date, as far as the steps get, and logs the unit when they do not get
    /// to the end. False when the element is no instance.
    bool UpdateInstance(vela::ElementId id, const vela::IOnePointInstanceInput& input, const FoundationUnit& unit,
                        const RixInstanceType& unitType, const UnitRules& rules) const;

    /// The profiles are borrowed from the unit records.
    std::vector<RixCustomizedFDStrutureData> m_customizedData;

private:
    std::wstring FindEarlierFamily(FamilyNames& names, const FoundationUnit& unit,
                                   const RixInstanceType& unitType) const;

    IdMap<std::wstring> m_customizedFamilyByUnit;
    IdMap<RixInstanceParameters> m_unitParameters;
};

/// The walks over records of the class `Record`, each of which holds one `Unit`.
template <class Record, class Unit>
class UnitConverter : public UnitConverterBase
{
public:
    /// Unlike the insert-point move, this takes along the outlines that came from faces.
    void Translate(const vela::Vector3d& vector) override
    {
        if (vector.IsZero(vela::Constants::DOUBLE_EPS))
            return;
        ForEachUnit([&](const Record&, Unit& unit) {
            unit.Translate(vector);
            if (unit.IsPolygonShape())
                MoveBack(unit.GetPolygonFW(), vector);
        });
    }

protected:
    using UnitConverterBase::UnitConverterBase;

    void AddUnit(const std::wstring& instanceId, const std::wstring& typeId, const std::wstring& levelId,
                 vela::OwnerPtr<Unit> opUnit)
    {
        auto opRecord = std::make_unique<Record>(instanceId, typeId, levelId);
        opRecord->AddUnit(std::move(opUnit));
        AddRecord(std::move(opRecord));
    }

    /// The warnings of a visit are shown with the unit's entity.
    template <class Visit>
    void ForEachUnit(Visit visit)
    {
        ForEachRecord<Record>([&](Record& record) {
            for (const auto& opUnit : record.GetUnitsFW()) {
                GetImportLog().SetSubject(opUnit->GetInstanceId());
                visit(record, *opUnit);
            }
        });
    }

    /// Repeats the records on the target level. `linkType(copy, unit)` lets the copy find the type of its source.
    template <class LinkType>
    void CopyUnits(const std::vector<const Record*>& records, const std::wstring& targetLevelId, LinkType linkType)
    {
        // The copies of one container share an id, as its records do.
        IdMap<std::wstring> containerIds;
        for (const Record* pRecord : records) {
            auto& containerId = containerIds[pRecord->GetInstanceId()];
            if (containerId.empty())
                containerId = ImportUtil::GenInstanceId(-1);
            for (const auto& opUnit : pRecord->GetUnits()) {
                if (auto opCopy = CloneToLevel(*opUnit, targetLevelId)) {
                    opCopy->SetName(opUnit->GetName());
                    linkType(*opCopy, *opUnit);
                    AddUnit(containerId, pRecord->GetInstanceTypeId(), targetLevelId, std::move(opCopy));
                }
            }
        }
    }
};

} // namespace tec
