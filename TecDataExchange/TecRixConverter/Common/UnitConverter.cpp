/*
 * Turns the units inside a container entity into types, customised families and finally elements.
 * Parsing opens a unit's type, then joins an equal one or adds a new one, and stores the concrete
 * parameters that the unit records pick up later. Units with an outline of their own get a family
 * name and an entry for the type factory. Elements are then either created step by step or, on a
 * re-import, retyped and updated in place, with both ways sharing the input, the rules and the
 * turning.
 */
#include "TecRixConverter/Common/UnitConverter.h"

#include "importer/IncrementImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/ElementUtils.h"

#include <utility>

namespace tec {
namespace {

constexpr double MillimetresPerMetre = 1000;

// Turns first, then mirrors through the member function that the rules name. A unit that is not
// mirrored succeeds after the turn alone.
bool TurnAndMirror(const PointInstance& instance, const FoundationUnit& unit, const UnitRules& rules)
{
    return instance.Rotate(unit.GetAngle()) && (!unit.GetIsMirror() || (instance.*rules.mirror)());
}

// A resized rectangle needs its new type too: the old one is shared, and must not take the new height.
void Retype(vela::ElementId& id, const vela::IOnePointInstanceInput& input, const RixInstanceType& unitType)
{
    // The input has to name an existing family, as `pFamily` is used unchecked. `CreateUnitInput`
    // gives null rather than an input without one.
    const auto* pFamily = input.pDocument->GetElement<vela::IFamily>(input.familyId);
    const auto* pType = pFamily->GetFamilyType(input.familyTypeName);
    // The update refuses a height of zero, and such a type would leave the element without a body.
    if (pType && !IsHeightRefused(*pType, input.height)) {
        RixImportUtil::UpdateInstanceTypeIdByName(input.pDocument, id, unitType.GetRixId(), input.familyTypeName,
                                                  pFamily->GetName(), true);
    }
}

// The steps run in this order and the first failure skips the rest, including the regeneration.
// Locking parameters and attaching external data are absent here because `BeginUnit` does both
// when it makes the element.
bool UpdateOnePointInstance(vela::IInstance* pInstance, const vela::IOnePointInstanceInput& input,
                            const FoundationUnit& unit, const UnitRules& rules)
{
    const auto instance = PointInstance::Open(pInstance, &input);
    return instance && FindInputType(&input) && instance->SetStorey() && instance->PlaceBetweenPlanes() &&
           instance->SetNonZeroTypeHeight(rules.zeroHeightWarning) && TurnAndMirror(*instance, unit, rules) &&
           instance->WriteMaterial(ReadMaterialCodes(unit.GetParameters())) && instance->Regenerate();
}

} // namespace

// The customised entries borrow outlines from the unit records, so they must not outlive the run.
void UnitConverterBase::DisposeData()
{
    ConverterFrame::DisposeData();
    m_customizedData = decltype(m_customizedData)();
    m_customizedFamilyByUnit.Clear();
    m_unitParameters.Clear();
}

std::optional<UnitConverterBase::UnitTypeSource> UnitConverterBase::OpenUnitType(const Rix2Entity& unit,
                                                                                 std::wstring& grade)
{
    auto name = RixImportUtil::GetRix2EntityName(&unit);
    if (name.empty())
        return std::nullopt;
    if (RixImportUtil::IsConcrete(&unit))
        grade = ReadConcreteGrade(unit, unit.getID(), m_unitParameters);
    auto typeName = ImportUtil::CombineGenerateNewName(ImportUtil::GetValidName(name), L"-" + grade, L"", L"");
    // The result refers to `unit` and to the caller's `grade` instead of copying them. Both must
    // outlive it, and it has to be used before the next unit changes the grade.
    return UnitTypeSource{unit, IntToString(unit.getID()), std::move(name), std::move(typeName), grade};
}

bool UnitConverterBase::JoinUnitType(const UnitTypeSource& unit, std::wstring_view label)
{
    return JoinType(GetInstanceTypeByDiffrentPath(unit.entity.getID(), label, unit.typeName), unit.id);
}

void UnitConverterBase::AddUnitType(vela::OwnerPtr<RixInstanceType> opType, const UnitTypeSource& unit,
                                    const std::wstring& containerName)
{
    opType->SetConcreGrade(unit.grade);
    opType->SetOriginalType(unit.originalName);
    opType->SetParentOriginalType(containerName);
    AddType(std::move(opType));
}

RixInstanceType* UnitConverterBase::FindUnitType(IdKey typeKey) const
{
    // Goes from key to GUID to type, since units that joined an equal type have keys of their own
    // but share one record.
    const auto* pGuid = FindTypeGuid(typeKey);
    return pGuid ? GetInstanceTypeById(*pGuid) : nullptr;
}

UnitConverterBase::Elevations UnitConverterBase::ReadElevations(const ParseSource& source, const Rix2String* pTop,
                                                                const Rix2String* pBottom)
{
    return {source.GetElevationOrWarn(pTop, L"rix中无topElev值，导致标高偏移不正确"),
            source.GetElevationOrWarn(pBottom, L"rix中无BottomElev值，导致标高偏移不正确")};
}

void UnitConverterBase::SetOffsetAndParameters(FoundationUnit& unit, const ContainerSource& container,
                                               double bottomElev, IdKey typeKey) const
{
    // The bottom is in metres, the other two in millimetres. With 0.5 m above a container bottom
    // of -2000 and a level at -500, the offset is 500 - 2000 + 500 = -1000.
    unit.SetLevelOffset(bottomElev * MillimetresPerMetre + container.bottom - container.source.pLevel->GetHeight());
    // The map is the one that `OpenUnitType` hands to the grade reader, so a unit's type has to be
    // parsed before this call.
    unit.SetParameters(m_unitParameters.Get(typeKey));
}

// The index is computed from `pDoc` and `baseName`, so both have to stay declared before it.
UnitConverterBase::FamilyNames::FamilyNames(const vela::IDocument* pDocument, std::wstring base)
    : pDoc(pDocument), baseName(std::move(base)), index(IncrementImportUtil::GetCustomizedSectionIndex(pDoc, baseName))
{}

// The units of one type may differ in outline, so a unit's own element knows better than its type.
std::wstring UnitConverterBase::FindEarlierFamily(FamilyNames& names, const FoundationUnit& unit,
                                                  const RixInstanceType& unitType) const
{
    const auto id = FindElementToUpdate(names.pDoc, unit);
    if (const auto* pInstance = id.IsValid() ? names.pDoc->GetElement<vela::IInstance>(id) : nullptr)
        return pInstance->GetFamilyType()->GetFamily()->GetName();
    // The optional tells a group that was not looked up yet from one whose name is empty, so each
    // type is searched only once.
    auto& groupName = names.groupNames[unitType.GetGuid()];
    if (!groupName)
        groupName = RixImportUtil::GetSingleGroupFamilyName(names.pDoc, &unitType);
    return *groupName;
}

void UnitConverterBase::AddCustomizedData(FamilyNames& names, const FoundationUnit& unit,
                                          const RixInstanceType& unitType, double height, int subType)
{
    TEC_RETURN_IF(!unit.GetPolygon(), L"gmLoop无效");
    // A unit keeps its first family; a second call for the same instance id changes nothing.
    if (FindCustomizedFamily(unit))
        return;

    std::wstring familyName;
    bool isFound = false;
    // A re-import first tries to go on using a family of the earlier run. `isFound` stays false on
    // a first import, and is stored as the entry's lookup flag.
    if (CheckUpdate()) {
        familyName = RixImportUtil::GetCustomizedFDFamilyName(FindEarlierFamily(names, unit, unitType),
                                                              *unit.GetPolygon(), names.taken, isFound);
    }
    // Reached on a first import, and on a re-import that gave no name to reuse.
    if (familyName.empty()) {
        familyName =
            StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(names.pDoc, names.baseName, names.index);
    }
    TEC_RETURN_IF(familyName.empty(), L"familyName无效");

    // Marks a reused name as taken, so that the search for the following units knows of it.
    if (isFound)
        names.taken.insert(familyName);
    // Copies the name before the entry below moves it away.
    m_customizedFamilyByUnit[unit.GetInstanceId()] = familyName;
    m_customizedData.push_back({.instanceId = unit.GetInstanceId(),
                                .typeGuid = unitType.GetGuid(),
                                .typeName = unit.GetName(),
                                .familyName = std::move(familyName),
                                .height = height,
                                .pProfile = unit.GetPolygon(),
                                .lookupFlag = isFound,
                                .info = {subType, unit.GetParameters().GetConcreteGrade()}});
}

// Each family of a unit type would overwrite what the one before it recorded, so only the last is written.
void UnitConverterBase::RecordCustomizedTypes(vela::IDocument* pDoc) const
{
    if (!CheckUpdate())
        return;
    IdMap<bool> isRecorded;
    for (auto data = m_customizedData.rbegin(); data != m_customizedData.rend(); ++data) {
        // Sets the mark and returns the old one. For entries of types A, B, A, the walk from the
        // back writes the last A, then B, and skips the first A. The mark is set before the type
        // is looked up, so a missing type warns once.
        if (std::exchange(isRecorded[data->typeGuid], true))
            continue;
        if (const auto* pType = RixImportUtil::GetRixInstanceTypeByGuid(data->typeGuid, GetAllTecInstanceTypes()))
            RecordTypeOnUpdate(pDoc, data->familyName, *pType);
        else
            Warn(L"pInstanceType为空");
    }
}

const std::wstring* UnitConverterBase::FindCustomizedFamily(const FoundationUnit& unit) const
{
    return m_customizedFamilyByUnit.Find(unit.GetInstanceId());
}

vela::OwnerPtr<vela::IOnePointInstanceInput> UnitConverterBase::CreateUnitInput(vela::IDocument* pDoc,
                                                                                const FoundationUnit& unit,
                                                                                const std::wstring& familyName,
                                                                                std::wstring typeName, double height)
{
    const auto levelId = FindHostLevel(unit);
    // The family is looked up only when the level is valid.
    const auto* pFamily = levelId.IsValid() ? FindFamily(pDoc, familyName) : nullptr;
    if (!pFamily)
        return nullptr;
    return CreatePointInput(pDoc, levelId, *pFamily, std::move(typeName),
                            {unit.GetOrigin(), height, unit.GetLevelOffset()});
}

std::optional<PointInstance> UnitConverterBase::BeginUnit(const vela::IOnePointInstanceInput& input,
                                                          const FoundationUnit& unit, const UnitRules& rules)
{
    // Both checks come before `Create`, so a missing type or a refused height leaves nothing
    // behind in the document.
    const auto* pType = FindInputType(&input, rules.missingTypeWarning);
    if (!pType || !CheckTypeHeight(*pType, input.height, rules.zeroHeightWarning))
        return std::nullopt;
    auto instance = PointInstance::Create(&input, pType);
    // The type height is set only after the element stands between its planes, and is validated
    // after it is set. Regeneration is left to the caller.
    if (instance && instance->SetStorey() && instance->PlaceBetweenPlanes() && instance->SetTypeHeight() &&
        instance->ValidateTypeHeight() && TurnAndMirror(*instance, unit, rules) &&
        instance->LockParameters({vela::GetParamDef_ColumnAngleBuiltInParameter()}) && instance->AttachExternalData() &&
        instance->WriteMaterialAndCover(ReadMaterialCodes(unit.GetParameters())))
        return instance;
    return std::nullopt;
}

bool UnitConverterBase::UpdateInstance(vela::ElementId id, const vela::IOnePointInstanceInput& input,
                                       const FoundationUnit& unit, const RixInstanceType& unitType,
                                       const UnitRules& rules) const
{
    // Takes `id` by reference, so the instance must be looked up after this call, not before.
    Retype(id, input, unitType);
    auto* pInstance = FindInstance(input.pDocument, id);
    if (!pInstance)
        return false;
    // A unit without a family type is in the log already, with the factory's reason.
    if (!UpdateOnePointInstance(pInstance, input, unit, rules) && !input.familyTypeName.empty())
        AddLogUnimportedInstance(GetDisplayName(), &unit, rules.failure);
    // Runs even when the update stopped early: the element still exists, so its volume and its
    // link to the unit are written and the result is true.
    UpdateInstanceVolume(pInstance);
    RixIdToInstanceIdUtil::LogIdRelationship(unit.GetInstanceId(), id);
    return true;
}

} // namespace tec
