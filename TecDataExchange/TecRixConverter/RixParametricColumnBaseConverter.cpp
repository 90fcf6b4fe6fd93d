/*
 * Reads parametric column bases into types and placement records, then builds or updates one point
 * instance for a record. ParseEntity files a type with its sizes, and ParseEdo files a record that
 * refers to that type, so an entity has to pass through them in this order. CreateType shifts the
 * records by the insert point and builds the types in use; CreateInstance comes last, because it
 * disposes of the parsed data. One table per kind supplies both the sizes and the parameter names
 * a family is chosen by, which keeps the two in step.
 */
#include "TecRixConverter/RixParametricColumnBaseConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/ImportUtil.h"
#include "vela/model/ModelShape.h"

#include <span>

namespace tec {
namespace {

constexpr int ImportStage = 3;
// Shared by the creation and the update of a base, so both failures read the same in the log.
constexpr wchar_t Failure[] = L"生成柱墩失败";

using Entity = Rix2ParametricColumnBase;
using Length = double (Entity::*)() const;

// Ties a family parameter to the entity getter that supplies its value, so that a kind is
// described by data and needs no branch of its own.
struct BuildParam
{
    const wchar_t* name;
    Length source;
};

// Empty for an unknown kind.
std::span<const BuildParam> GetParamsOf(ParamtericColumnBaseType kind)
{
    // Which of the two sections is the upper one depends on the kind: the third row below takes
    // the top from section 2 and the bottom from section 1, the eighth row the other way round.
    constexpr Length Width1 = &Entity::getSectionWidth1;
    constexpr Length Height1 = &Entity::getSectionHeight1;
    constexpr Length Width2 = &Entity::getSectionWidth2;
    constexpr Length Height2 = &Entity::getSectionHeight2;
    constexpr BuildParam Height{L"高度", &Entity::getHeight};

    // In the order of ParamtericColumnBaseType.
    static const std::vector<BuildParam> kinds[] = {
        {{L"长度", Height2}, {L"宽度", Width2}, Height},
        {{L"半径", Height2}, Height},
        {{L"上长度", Width2}, {L"上宽度", Height2}, {L"下长度", Width1}, {L"下宽度", Height1}, Height},
        {{L"上半径", Height2}, {L"下半径", Height1}, Height},
        {{L"上半径", Height2}, {L"下长度", Width1}, {L"下宽度", Height1}, Height},
        {{L"长度", Height2}, {L"宽度", Width2}, Height},
        {{L"半径", Height2}, Height},
        {{L"下长度", Width2}, {L"下宽度", Height2}, {L"上长度", Width1}, {L"上宽度", Height1}, Height},
        {{L"上半径", Height1}, {L"下半径", Height2}, Height},
    };
    // The kind is cast from a number stored in the entity, so it may lie outside the enum and has
    // to be checked before it is used as an index.
    const int index = static_cast<int>(kind);
    // There are nine rows, so 0 to 8 pass, while -1 or 9 yields the empty span. The span points
    // into the static vectors and therefore stays valid after the return.
    return index >= 0 && index < std::ssize(kinds) ? kinds[index] : std::span<const BuildParam>();
}

// Sets the base between its bottom and top planes with unrotated axes; the angle is applied later
// by Rotate. The level and offset parameters are locked last, once the offsets between the planes
// have been set.
bool PlaceBase(const PointInstance& base, const vela::IOnePointInstanceInput& input)
{
    vela::IElementPosition::CreatePoint2dOnTwoAssociatedPlanesPositionBehavior(
        base.Get(), input.associatedPlaneId, input.position, vela::Vector3d::UnitX, vela::Vector3d::UnitY,
        input.topAssociatedPlaneId);
    return base.SetOffsetsBetweenPlanes() &&
           base.LockParameters({vela::GetParamDef_TopAssociatedLevelBuiltInParameter(),
                                vela::GetParamDef_TopOffsetBuiltInParameter(),
                                vela::GetParamDef_BottomAssociatedLevelBuiltInParameter(),
                                vela::GetParamDef_BottomOffsetBuiltInParameter()});
}

// Empties the shape held by the instance. CreateOnePointInstance does this just before it
// regenerates the element.
bool ClearModelShape(vela::IInstance* pInstance)
{
    const auto modelShape = vela::IElementModelShape::Get(pInstance);
    TEC_RETURN_IF(!modelShape, L"pElemModelShape指针为空", false);
    modelShape->Clear();
    return true;
}

} // namespace

RixParametricColumnBaseConverter::RixParametricColumnBaseConverter()
    : ConverterFrame({EntityType::ParametricColumnBase}, ImportStage, TypeKind::ParametricColumnBase)
{}

void RixParametricColumnBaseConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    // The base class cannot know of this map, so it has to be emptied here, or parameters of one
    // import would still be found in the next.
    m_parameters.Clear();
}

BuildParameters::BuildParams RixParametricColumnBaseConverter::GetBuildParams(const Entity* pColumnBase)
{
    TEC_RETURN_IF_NULL(pColumnBase, {});
    BuildParameters::BuildParams params;
    for (const auto& [name, source] : GetParamsOf(ParamtericColumnBaseType{pColumnBase->getColumnBaseType()})) {
        const double value = (pColumnBase->*source)();
        // All or nothing: one zero size discards the sizes gathered so far. With a width of 500
        // and a height of 0 the result is empty, which ParseEntity takes as the sign to reject the
        // type.
        if (vela::MathUtils::IsZero(value, vela::Constants::DOUBLE_EPS))
            return {};
        params.emplace(name, value);
    }
    return params;
}

std::set<std::wstring> RixParametricColumnBaseConverter::GetBuildParamNames(ParamtericColumnBaseType kind)
{
    std::set<std::wstring> names;
    for (const BuildParam& param : GetParamsOf(kind))
        names.emplace(param.name);
    return names;
}

bool RixParametricColumnBaseConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring&)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    const auto* pColumnBase = rix_cast<Entity>(pEntity);
    // An entity whose id already has a type is turned away here, so a second call with it changes
    // nothing.
    if (!pColumnBase || !IsSupported(*pEntity) || FindTypeGuid(pEntity->getID()))
        return false;

    const auto id = IntToString(pEntity->getID());
    const auto name = pEntity->getNamePtr() ? RixImportUtil::GetRix2EntityName(pEntity) : L"无名柱墩";
    // Has to come before the join below, which may return early: m_parameters is handed over here,
    // and AddColumnBaseRecord later reads the parameters of the record from it.
    const auto grade = ReadConcreteGrade(*pEntity, id, m_parameters);
    const ParamtericColumnBaseType kind{pColumnBase->getColumnBaseType()};
    const auto familyName = ParametricColumnBaseUtils::GetParametricColumnBaseFamilyName(kind);
    // Name, family and grade all go into the type name, so two bases with the same name but
    // another kind or concrete grade get separate types.
    auto typeName =
        ImportUtil::CombineGenerateNewName(ImportUtil::GetValidName(name), L"_" + familyName, L"-" + grade, L"");
    // When a type of this name is already there, the entity is attached to it and its own sizes
    // are not read.
    if (JoinType(GetInstanceTypeByDiffrentPath(id, GetDisplayName(), typeName), id))
        return true;

    auto params = GetBuildParams(pColumnBase);
    if (params.empty())
        return RejectType(id, std::move(typeName), L"解析的柱墩参数与项目中的柱墩参数不匹配无法导入");

    auto opType = std::make_unique<TecRixParametricColumnBaseType>(id, static_cast<int>(kind), GetDisplayName(),
                                                                   std::move(typeName));
    opType->SetBuildParams(std::move(params));
    // The parameter names come from the table of the kind, as params has been moved into the type
    // by now.
    opType->SetFamilyName(ChooseFamilyName(familyName, GetBuildParamNames(kind)));
    opType->SetConcreGrade(grade);
    opType->SetOriginalType(name);
    AddType(std::move(opType));
    return true;
}

// Files a record for an entity that already has its type. The bottom elevation is required,
// because the base is placed by it.
bool RixParametricColumnBaseConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Entity>(pEntity, levelId);
    if (!source)
        return false;
    const auto* shape = (*source)->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pBottomElev = (*source)->getBottomElevPtr();
    TEC_RETURN_IF_NULL(pBottomElev, false);

    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(shape);
    // A shape that is not a point shape counts as handled: it leaves no record, but it is no
    // failure either.
    if (!pPointShape)
        return true;
    const auto placement = ReadPointPlacement(*pPointShape);
    if (!placement)
        return false;
    const double levelHeight = source->pLevel->GetHeight();
    // The position lies on the level and the offset leads from there to the bottom. For a level at
    // 3000 and a bottom at 2400 the Z is 3000 and the offset -600, which together give 2400 again.
    AddColumnBaseRecord(*source, source->GetElevation(pBottomElev) - levelHeight, {placement->insertPoint, levelHeight},
                        placement->angle);
    return true;
}

void RixParametricColumnBaseConverter::AddColumnBaseRecord(const ParseSource& source, double levelOffset,
                                                           const vela::Vector3d& position, double angle)
{
    auto opBase = std::make_unique<TecParametricColumnBase>(source.id, *source.pTypeGuid, source.levelId);
    opBase->SetPosition(position);
    opBase->SetAngle(angle);
    opBase->SetLevelOffset(levelOffset);
    // Looked up by the key of the type and not by the id of the instance, since the parameters
    // were filed while the type was parsed.
    opBase->SetParameters(m_parameters.Get(source.typeKey));
    AddRecord(std::move(opBase));
}

bool RixParametricColumnBaseConverter::CreateType(vela::IDocument* pDoc)
{
    // The insert point has to be applied while the records are still waiting, as CreateInstance
    // places the elements from their positions.
    PostProcess();
    return CreateColumnBaseTypes(pDoc);
}

void RixParametricColumnBaseConverter::PostProcess()
{
    ApplyInsertPoint();
}

// Hands the types in use to the factory in two forms, as a list with the sizes and as type details
// grouped by family. The types are recorded afterwards, whatever the factory returned.
bool RixParametricColumnBaseConverter::CreateColumnBaseTypes(vela::IDocument* pDoc)
{
    const auto types = GetUsedTypes<TecRixParametricColumnBaseType>();
    std::vector<ColumnBaseTypeData> typeData;
    TypeInfosByFamily typesByFamily;
    for (const auto* pType : types) {
        typeData.push_back({ParamtericColumnBaseType{pType->GetColumnBaseKind()}, pType->GetGuid(),
                            pType->GetFamilyName(), pType->GetType(), pType->GetBuildParams()});
        // try_emplace keeps the first entry, so a type name that comes up twice in a family does
        // not overwrite the earlier details.
        typesByFamily[pType->GetFamilyName()].try_emplace(pType->GetType(), pType->GetSubType(),
                                                          pType->GetConcreGrade());
    }

    const bool isCreated = RixTypeAndInstanceFactory::CreateParametricColumnBaseType(
        pDoc, typeData, typesByFamily, GetAllTecInstanceTypes(), CheckUpdate());
    for (const auto* pType : types)
        RecordTypeOnUpdate(pDoc, pType->GetFamilyName(), *pType);
    return isCreated;
}

ElementIds RixParametricColumnBaseConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The instances are built while the argument is evaluated, so the records are still there when
    // they are needed.
    return DisposeAndReturn(CreateColumnBaseInstances(pDoc));
}

ElementIds RixParametricColumnBaseConverter::CreateColumnBaseInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachRecord<TecParametricColumnBase>([&](const auto& base) { CreateOrUpdateBase(pDoc, base, created); });
    return created;
}

// Updates the element of an earlier import when there is one and creates a new one otherwise. A
// record without a type is passed over, as FindTypeOf has already reported it.
void RixParametricColumnBaseConverter::CreateOrUpdateBase(vela::IDocument* pDoc, const TecParametricColumnBase& base,
                                                          ElementIds& created)
{
    const auto* pType = FindTypeOf(base);
    if (!pType)
        return;
    if (auto id = FindElementToUpdate(pDoc, base); id.IsValid()) {
        // A base that has changed its kind has changed its family too.
        RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pType->GetRixId(), GetFamilyTypeById(pType->GetGuid()),
                                                  pType->GetFamilyName(), true);
        // UpdateInstance logs its own success, so only the failure is left to log here.
        if (!UpdateInstance(pDoc, id, &base))
            AddLogUnimportedInstance(GetDisplayName(), &base, Failure);
        return;
    }

    const auto opInput = CreateInput(pDoc, base, *pType);
    if (!opInput)
        return;
    // The null at the end asks for a new instance; UpdateInstance passes the existing one instead.
    const auto* pInstance =
        CreateOnePointInstance(opInput.get(), base.GetAngle(), ReadMaterialCodes(base.GetParameters()), nullptr);
    TEC_RETURN_IF(!pInstance, Failure);
    FinishElement(GetDisplayName(), base, pInstance->GetElementId(), created);
}

bool RixParametricColumnBaseConverter::UpdateInstance(vela::IDocument* pDoc, vela::ElementId id,
                                                      const RixInstance* pInstance)
{
    TEC_RETURN_IF(!pDoc, L"pDoc为空。", false);
    // The qualified name is needed: without it the method would call itself.
    if (!ConverterFrame::UpdateInstance(pDoc, id, pInstance))
        return false;
    const auto* pColumnBase = dynamic_cast<const TecParametricColumnBase*>(pInstance);
    TEC_RETURN_IF_NULL(pColumnBase, false);
    // Type, input and element are looked up in turn, and each lookup is skipped once an earlier
    // one has come back null, so a single test below covers all three.
    const auto* pType = FindTypeOf(*pColumnBase);
    const auto opInput = pType ? CreateInput(pDoc, *pColumnBase, *pType) : nullptr;
    auto* pExisting = opInput ? FindInstance(pDoc, id) : nullptr;
    if (!pExisting)
        return false;

    const bool isUpdated = CreateOnePointInstance(opInput.get(), pColumnBase->GetAngle(),
                                                  ReadMaterialCodes(pColumnBase->GetParameters()), pExisting);
    // Whatever became of the update, the element is still the entity's.
    RecordElement(*pColumnBase, id);
    TEC_RETURN_IF(!isUpdated, Failure, false);
    GetImportLog().LogSuccess(GetDisplayName());
    return true;
}

const TecRixParametricColumnBaseType* RixParametricColumnBaseConverter::FindTypeOf(const RixInstance& record) const
{
    const auto* pRixColumnType = FindType<TecRixParametricColumnBaseType>(record.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pRixColumnType, nullptr);
    return pRixColumnType;
}

// Null, after a warning, when the family is missing.
vela::OwnerPtr<vela::IOnePointInstanceInput>
RixParametricColumnBaseConverter::CreateInput(vela::IDocument* pDoc, const TecParametricColumnBase& base,
                                              const TecRixParametricColumnBaseType& type) const
{
    const auto* pFamily = FindFamily(pDoc, type.GetFamilyName());
    if (!pFamily)
        return nullptr;
    return CreatePointInput(pDoc, RixLevelsConverter::GetInstance()->GetLevelId(base.GetLevelId()), *pFamily,
                            GetFamilyTypeById(type.GetGuid()),
                            {.position = base.GetPosition(), .offset = base.GetLevelOffset()});
}

// Serves creation and update alike: a null pExisting makes a new instance. The result is the
// instance when every step succeeded and null otherwise.
vela::IInstance* RixParametricColumnBaseConverter::CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput,
                                                                          double angle, const MaterialCodes& codes,
                                                                          vela::IInstance* pExisting)
{
    const auto* pType = FindInputType(pInput);
    if (!pType)
        return nullptr;
    const auto base = pExisting ? PointInstance(*pExisting, *pInput) : PointInstance::Create(pInput, pType);
    // The chain stops at the first step that fails, and its order matters. External data is
    // attached only to a new instance, the rotation follows PlaceBase because that sets plain X
    // and Y axes, and the regeneration comes last so that it sees all the changes.
    const bool isDone = base && base->SetStorey() && (pExisting || base->AttachExternalData()) &&
                        base->WriteMaterialAndCover(codes) && PlaceBase(*base, *pInput) && base->Rotate(angle) &&
                        ClearModelShape(base->Get()) && base->FlagAndRegenerate();
    return isDone ? base->Get() : nullptr;
}

} // namespace tec
