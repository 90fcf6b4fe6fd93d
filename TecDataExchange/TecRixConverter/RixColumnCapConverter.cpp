/*
 * Turns parametric column caps into type and instance records, and those records into point
 * instances of a document. Parsing an entity files a type together with the cap's parameters, and
 * parsing its placement reads both back, so types have to be parsed first. The type step drops
 * caps with a zero size, settles one family name for each shape and hands equal types to the
 * factory as one entry; the instance step then looks families and types up by those names. Both
 * steps work on the records that parsing and level copies have stored, which DisposeData clears.
 */
#include "TecRixConverter/RixColumnCapConverter.h"

#include "TecRixConverter/ColumnCapShapes.h"
#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/ImportUtil.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

constexpr int ImportStage = 4;
// Enough for the factory to read back the very same size.
constexpr int ParameterDecimals = 20;

int GetVariant(const TecRixColumnCapType& type)
{
    return static_cast<int>(type.GetColumnCapType());
}

// Only a known shape ever gets a record.
const CapShape& GetShapeOf(const TecRixColumnCapType& type)
{
    // The dereference relies on ParseEntity, which turns an unknown code away before it calls
    // AddType.
    return *FindCapShape(GetVariant(type));
}

bool HasZeroDimension(const TecRixColumnCapType& type)
{
    // One size within DOUBLE_EPS of zero is enough: sizes of 500, 0 and 300 make the whole type
    // count as degenerate.
    return std::ranges::any_of(GetShapeOf(type).getSizes(type),
                               [](double size) { return vela::MathUtils::IsZero(size, vela::Constants::DOUBLE_EPS); });
}

// Listed under the id of the type, not of the entity.
void RejectShape(const ParseSource& source, const std::wstring& typeName, ImportLog& log)
{
    const auto message = Tr(L"未知柱帽形体类型，不支持导入");
    Warn(message);
    log.LogUnimportedInstanceForInvalidInstance(IntToString(source.pEntity->getTypeId()), typeName,
                                                source.pLevel->GetName(), message, IntToString(source.typeKey),
                                                UnImportReason::BadGeometry);
}

} // namespace

RixColumnCapConverter::RixColumnCapConverter()
    : ConverterFrame({EntityType::ParametricColumnCap}, ImportStage, TypeKind::ColumnCap)
{}

void RixColumnCapConverter::DisposeData()
{
    // Both maps are keyed by ids of one import. Ids left in m_storedIds would make AddColumnCap
    // refuse caps of the next import that carry the same ids.
    ConverterFrame::DisposeData();
    m_parameters.Clear();
    m_storedIds.Clear();
}

std::wstring RixColumnCapConverter::GetColumnCapFamilyName(int variant)
{
    const auto* pShape = FindCapShape(variant);
    // ParseEntity calls this before it has checked the code, so an unknown one must yield an empty
    // text here and not fail.
    return pShape ? Tr(pShape->familyName) : std::wstring();
}

std::set<std::wstring> RixColumnCapConverter::GetColumnCapParameterNames(int variant)
{
    // A set loses the order of the shape's list. Code that pairs names with sizes by position, as
    // GetParameterTexts does, has to read the shape itself.
    std::set<std::wstring> names;
    if (const auto* pShape = FindCapShape(variant))
        std::ranges::transform(pShape->parameterNames, std::inserter(names, names.end()), Tr);
    return names;
}

// Files the type of one cap. False does not always mean bad input: it is also the result when the
// id already has a type or when the cap joins an existing one.
bool RixColumnCapConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF(!pEntity, L"pEntity == nullptr", false);
    const auto* pCap = rix_cast<Rix2ParametricColumnCap>(pEntity);
    if (!pCap)
        return false;
    TEC_RETURN_IF(!RixLevelsConverter::GetInstance()->GetRixLevelById(levelId), L"pLevel == nullptr", false);
    const auto source = OpenEntity<Rix2ParametricColumnCap>(pCap, levelId);
    if (!source || FindTypeGuid(source->id))
        return false;

    const auto name = RixImportUtil::GetRix2EntityName(pCap);
    if (name.empty())
        return RejectEntity(*source, name, Tr(L"构件名称为空，RIX存在非法数据"), UnImportReason::BadData);
    // Has to run before the join below. A cap that joins an existing type still needs its
    // parameters under its own id, because ParseEdo fetches them by that key.
    const auto grade = ReadConcreteGrade(*pCap, source->id, m_parameters);
    // The bare name, so a cap only joins a type that it names in full.
    if (JoinType(GetRixInstanceTypeFW(GetDisplayName(), name), source->id))
        return false;

    // For an unknown code the middle part is empty, so name "A" and grade "C30" give "A_-C30".
    // That text then serves only the rejection that follows.
    auto typeName = name + L"_" + GetColumnCapFamilyName(pCap->getColumnCapType()) + L"-" + grade;
    const auto* pShape = FindCapShape(pCap->getColumnCapType());
    if (!pShape)
        return RejectEntity(*source, typeName, Tr(L"未知柱帽类型，不支持导入"), UnImportReason::RejectedType);

    // typeName is moved from here and must not be read afterwards.
    auto opType = pShape->createType(*pCap, source->id, GetDisplayName(), std::move(typeName));
    opType->SetConcreGrade(grade);
    AddType(std::move(opType));
    return true;
}

// True does not prove that a cap was stored. It is also returned after a shape that is no point
// shape was logged, and when AddColumnCap refuses a repeated id, since its result is not looked
// at.
bool RixColumnCapConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2ParametricColumnCap>(pEntity, levelId);
    if (!source)
        return false;
    const auto* pType = FindType<TecRixColumnCapType>(*source->pTypeGuid);
    TEC_RETURN_IF(!pType, L"pTecRixColumnCapType == nullptr", false);

    const double top = source->GetElevationOrWarn((*source)->getTopElevPtr(), L"rix中无topElev值，导致标高偏移不正确");
    const auto* pShape = (*source)->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, false);
    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(pShape);
    if (!pPointShape) {
        RejectShape(*source, pType->GetType(), GetImportLog());
        return true;
    }
    const auto placement = ReadPointPlacement(*pPointShape);
    if (!placement)
        return false;

    // The record takes the top relative to its level, while the position below keeps the absolute
    // top as its height. With a top of 5950 on a level at 6000 the record gets -50 and the
    // position 5950.
    auto opCap =
        std::make_unique<TecRixColumnCap>(source->id, pType->GetGuid(), levelId, top - source->pLevel->GetHeight());
    opCap->SetParameters(m_parameters.Get(source->typeKey));
    opCap->SetPosition({placement->insertPoint, top});
    opCap->SetAngle(placement->angle);
    AddColumnCap(opCap);
    return true;
}

bool RixColumnCapConverter::AddColumnCap(vela::OwnerPtr<TecRixColumnCap>& opRix2ParametricColumnCap)
{
    TEC_RETURN_IF(!opRix2ParametricColumnCap, L"opRix2ParametricColumnCap == nullptr", false);
    // A new id reads false and is marked in the same step, so the first cap passes and a second
    // one with that id is refused. The refused record is not moved from and stays with the caller.
    if (std::exchange(m_storedIds[opRix2ParametricColumnCap->GetInstanceId()], true))
        return false;
    AddRecord(std::move(opRix2ParametricColumnCap));
    return true;
}

std::vector<const TecRixColumnCap*> RixColumnCapConverter::GetColumnCapsOnLevel(const std::wstring& levelId) const
{
    return GetRecordsOnLevel<TecRixColumnCap>(levelId);
}

void RixColumnCapConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    // The list is complete before the first copy is added, so copies are not copied again even if
    // both ids name the same level.
    for (const auto* pCap : GetColumnCapsOnLevel(sourceLevelId)) {
        if (auto opCopy = CloneToLevel(*pCap, targetLevelId))
            AddColumnCap(opCopy);
    }
}

bool RixColumnCapConverter::CreateType(vela::IDocument* pDoc)
{
    // Must come first, because the types in use are gathered afterwards and should no longer
    // include the rejected ones.
    PostProcess();
    return CreateColumnCapTypes(pDoc);
}

void RixColumnCapConverter::PostProcess()
{
    // The sizes are checked only if ApplyInsertPoint returns true.
    if (ApplyInsertPoint())
        CheckParameterValueIsValid();
}

void RixColumnCapConverter::CheckParameterValueIsValid()
{
    IdMap<const RixInstanceType*> rejectedTypes;
    std::vector<std::wstring> guids;
    for (const auto* pType : GetUsedTypes<TecRixColumnCapType>()) {
        // The guid is stored in the list first, and the reference that emplace_back returns then
        // serves as the map key.
        if (HasZeroDimension(*pType))
            rejectedTypes[guids.emplace_back(pType->GetGuid())] = pType;
    }
    RemoveItemsByInstanceType(rejectedTypes, L"柱帽", L"柱帽参数值有问题");
    // Comes last because rejectedTypes holds bare pointers to the types dropped here. They have to
    // leave the list, since CreateColumnCapTypes passes the whole list to the factory.
    RemoveInstanceTypesByGuid(GetAllTecInstanceTypesFW(), guids);
}

bool RixColumnCapConverter::CreateColumnCapTypes(vela::IDocument* pDoc)
{
    const auto types = GetUsedTypes<TecRixColumnCapType>();
    // Everything below reads the family name from the type records, so the names must be settled
    // before the grouping, the search for earlier types and the parameter texts.
    ChooseFamilyNames(types);

    TypeInfosByFamily typesByFamily;
    std::vector<TecRixColumnCapType*> newTypes;
    for (auto* pType : types) {
        // The first type of a name within a family wins; a later one with the same name does not
        // replace its subtype and grade.
        typesByFamily[pType->GetFamilyName()].try_emplace(pType->GetType(), pType->GetSubType(),
                                                          pType->GetConcreGrade());
        // Asked before the factory runs, while the document does not yet hold the types of this
        // run.
        if (!FindEarlierType(pDoc, *pType).IsValid())
            newTypes.push_back(pType);
    }

    IdMap<std::wstring> createdNames;
    TEC_RETURN_IF(!RixTypeAndInstanceFactory::CreateColumnCapType(pDoc, GetAllTecInstanceTypes(), GetTypeData(types),
                                                                  typesByFamily, createdNames),
                  L"ColumnCapType creating failed.", false);
    // An empty map is no failure, but then no type is renamed or recorded.
    if (createdNames.IsEmpty())
        return true;
    for (auto* pType : newTypes) {
        // The rename goes before the recording, so that the type is recorded under the name the
        // factory gave it. A type without an entry keeps its name.
        if (const auto* pName = createdNames.Find(pType->GetGuid()))
            pType->SetType(*pName);
        RecordTypeOnUpdate(pDoc, pType->GetFamilyName(), *pType);
    }
    return true;
}

void RixColumnCapConverter::ChooseFamilyNames(const std::vector<TecRixColumnCapType*>& types)
{
    std::map<int, std::wstring> namesByVariant;
    for (auto* pType : types) {
        const int variant = GetVariant(*pType);
        // A reference into the map: the first type of a variant fills the name and later ones
        // reuse it, so all types of one shape share a family.
        auto& name = namesByVariant[variant];
        if (name.empty())
            name = ChooseFamilyName(GetColumnCapFamilyName(variant), GetColumnCapParameterNames(variant));
        pType->SetFamilyName(name);
    }
}

// Every cap has a type record of its own, but few of them differ.
std::vector<ColumnCapTypeData> RixColumnCapConverter::GetTypeData(const std::vector<TecRixColumnCapType*>& types)
{
    std::vector<ColumnCapTypeData> typeData;
    // Maps variant, type name and exact sizes to a position in typeData. Three types named "A"
    // with sizes {500, 300}, {500, 300} and {600, 300} give two entries, the first of which lists
    // the second type's guid as equal. The key only views the type name, so names must not change
    // while the map lives.
    std::map<std::tuple<int, std::wstring_view, std::vector<double>>, std::size_t> indexes;
    for (const auto* pType : types) {
        // The size is taken before the push below, so it is the very position that the new entry
        // will get.
        const auto [entry, isNew] = indexes.try_emplace(
            {GetVariant(*pType), pType->GetType(), GetShapeOf(*pType).getSizes(*pType)}, typeData.size());
        if (isNew)
            typeData.push_back({GetParameterTexts(*pType)});
        else
            typeData[entry->second].equalGuids.emplace_back(pType->GetGuid());
    }
    return typeData;
}

TypeParameterTexts RixColumnCapConverter::GetParameterTexts(const TecRixColumnCapType& type)
{
    TypeParameterTexts texts;
    texts.emplace(ColumnCapKeys::OriginalFamilyName, GetColumnCapFamilyName(GetVariant(type)));
    texts.emplace(ColumnCapKeys::NewFamilyName, type.GetFamilyName());
    texts.emplace(ColumnCapKeys::FamilyTypeName, type.GetType());
    texts.emplace(ColumnCapKeys::FamilyTypeGuid, type.GetGuid());
    const CapShape& shape = GetShapeOf(type);
    // Names and sizes are paired by position, so a shape needs at least as many parameter names as
    // sizes, in the same order.
    for (auto name = shape.parameterNames.begin(); const double size : shape.getSizes(type))
        texts.emplace(Tr(*name++), vela::StringUtil::ToWString(size, ParameterDecimals));
    return texts;
}

ElementIds RixColumnCapConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The instances are made while the argument is evaluated, so the records are still there when
    // they are needed.
    return DisposeAndReturn(CreateColumnCapInstances(pDoc));
}

ElementIds RixColumnCapConverter::CreateColumnCapInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachRecord<TecRixColumnCap>([&](const TecRixColumnCap& cap) { CreateOrKeepCap(pDoc, cap, created); });
    return created;
}

void RixColumnCapConverter::CreateOrKeepCap(vela::IDocument* pDoc, const TecRixColumnCap& cap, ElementIds& created)
{
    // An element found in the document takes the update path and is not added to created, which
    // lists new elements only.
    if (const auto id = FindElementToUpdate(pDoc, cap); id.IsValid()) {
        UpdateInstance(pDoc, id, &cap);
        return;
    }
    const auto* pRixInstanceType = GetInstanceTypeById(cap.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pRixInstanceType);
    const auto* pTecRixColumnCapType = TypeCast<TecRixColumnCapType>(pRixInstanceType);
    TEC_RETURN_IF_NULL(pTecRixColumnCapType);
    const auto levelId = FindHostLevel(cap);
    // A null family stands for two cases, no valid host level and no such family; in both the cap
    // is skipped and the others go on.
    const auto* pFamily = levelId.IsValid() ? FindFamily(pDoc, pTecRixColumnCapType->GetFamilyName()) : nullptr;
    if (!pFamily)
        return;

    // Caps of one name may differ in size, so the record's own type name may be that of another cap's type.
    const auto opInput =
        CreatePointInput(pDoc, levelId, *pFamily, GetFamilyTypeById(cap.GetInstanceTypeId()),
                         {cap.GetPosition(), pTecRixColumnCapType->GetTotalHeight(), cap.GetTopElevation()});
    const auto grade = ImportUtil::GetConcreateGradeInteger(cap.GetParameters().GetConcreteGrade());
    auto* pInstance = CreateOnePointInstance(opInput.get(), cap.GetAngle(), grade);
    TEC_RETURN_IF(!pInstance, L"生成柱帽失败");
    UpdateInstanceVolume(pInstance);
    FinishElement(GetDisplayName(), cap, pInstance->GetElementId(), created);
}

vela::IInstance* RixColumnCapConverter::CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, double angle,
                                                               ConcreteStrengthGradeType grade)
{
    const auto cap = PointInstance::Create(pInput, FindInputType(pInput), Tr(POINT_INSTANCE_NAME));
    // The steps run from left to right and stop at the first failure, so the cap is turned only
    // once it has its storey and hangs on the top plane.
    if (!cap || !cap->SetStorey() || !cap->PlaceOnTopPlane() || !cap->Rotate(angle))
        return nullptr;
    // The angle and top parameters are locked only after storey, plane and angle have been set.
    OverrideInstanceParameter(*cap);
    // Regeneration stands last so that it takes in the external data, grade and cover written
    // before it.
    const bool isDone = cap->AttachExternalData() && cap->WriteGradeAndCover(grade) && cap->FlagAndRegenerate();
    return isDone ? cap->Get() : nullptr;
}

void RixColumnCapConverter::OverrideInstanceParameter(const PointInstance& instance)
{
    instance.LockParameters(
        {vela::GetParamDef_ColumnAngleBuiltInParameter(), vela::GetParamDef_SectionRotateAngleBuiltInParameter(),
         vela::GetParamDef_TopAssociatedLevelBuiltInParameter(), vela::GetParamDef_TopOffsetBuiltInParameter()});
}

} // namespace tec
