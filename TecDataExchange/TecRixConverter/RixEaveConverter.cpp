/*
 * Turns eaves that run along a line or an arc into cornice elements, either new ones or ones left
 * by an earlier import. Parsing comes first: ParseEntity builds types from section profiles, and
 * ParseEdo then adds members that point to those types by guid. CreateType gathers the used types
 * into m_profileFamilies and has the factory build them. CreateInstance looks the family names up
 * there, so it must run after CreateType. Creating and updating both cut the curve into pieces
 * with CutIntoPieces and take the top offset from GetPathTopOffset, so that both treat a path
 * alike.
 */
#include "TecRixConverter/RixEaveConverter.h"

#include "importer/CorniceTypeFactory.h"
#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/Cornice.h"
#include "product/ElementUtils.h"
#include "product/Level.h"
#include "product/ParameterBehaviors.h"

namespace tec {
namespace {

constexpr wchar_t Label[] = L"挑檐";
constexpr wchar_t UnsupportedPath[] = L"线式挑檐不支持导入的形状";

// An arc takes its start elevation as the offset of the whole path, and other paths take 0. With a
// start of 300 and an end of 500, an arc gives 300 and a line gives 0; the start and end
// elevations are handed over separately in either case.
double GetPathTopOffset(const TecEave& eave, PathKind pathKind)
{
    return pathKind == PathKind::Arc ? eave.GetStartPtTopElevation() : 0;
}

void UpdateConcrete(StructureCornice& cornice, const RixInstanceParameters& parameters)
{
    cornice.SetConcreteStrengthGrade(ImportUtil::GetConcreateGradeInteger(parameters.GetConcreteGrade()));
    cornice.SetEngMaterialType(ImportUtil::GetEngMaterialTypeD(parameters.GetMaterial()));
    cornice.SetConcreteType(ImportUtil::GetConcreateTypeInteger(parameters.GetConcreteType()));
    // The end faces are vertical for every updated eave; the record has no say in this.
    cornice.SetStartEndFaceSectionType(InstanceEndType::Vertical);
}

// The storey is written only after a level has been found, so a lookup that yields null returns
// false with the old storey still in place.
bool UpdateStorey(vela::IInstance& instance, vela::ElementId levelId)
{
    using namespace StructureInstanceLevelUtils;
    auto* pExternalData = ITecInstanceBuildingStoreyData::Get(&instance);
    TEC_RETURN_IF_NULL(pExternalData, false);
    const auto* pDoc = instance.GetDocument();
    const auto* pStoreyLevel = levelId.IsValid() ? LevelUtils::GetLevelById(pDoc, levelId)
                                                 : GetCorniceStoreyLevelFromPositioningLevel(pDoc, levelId);
    TEC_RETURN_IF_NULL(pStoreyLevel, false);
    if (levelId.IsValid())
        pExternalData->SetStoreyId(levelId);
    else
        TEC_RETURN_IF(!CreateInstanceStoreyLevel(&instance, pStoreyLevel), L"SetStoreyLevel失败", false);
    return true;
}

// Gives the instance a new position behavior on the level from the points of one piece, then
// writes the offsets. Returns false if the behavior can't be made or is not of the kind with two
// offsets.
bool UpdatePosition(vela::IInstance& instance, vela::ElementId levelId, const TecEave& eave, PathKind pathKind,
                    const std::vector<vela::Vector3d>& points)
{
    TEC_RETURN_IF(!vela::IElementPosition::CreateCurve2dOnTopAssociatedPlaneWithTwoOffsetsPositionBehavior(
                      &instance, levelId, points),
                  L"PositionBehavior创建失败", false);
    // Fetched after the creation above, because the offsets below belong on the new behavior and
    // would be lost on the one it replaces.
    auto* pPositionBehavior = instance.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, false);
    auto* pPositionAssociatedPlaneWithTwoOffsets =
        pPositionBehavior->As<vela::IPositionSingleAssociatedPlaneWithTwoOffsets>();
    TEC_RETURN_IF_NULL(pPositionAssociatedPlaneWithTwoOffsets, false);

    auto& plane = *pPositionAssociatedPlaneWithTwoOffsets;
    plane.SetOffsetEditable(true);
    plane.BindOffsetParameter(vela::GetParamDef_TopOffsetBuiltInParameter()->GetUid());
    // This is the same rule that CreateCornices uses for pathTopOffset, so an updated eave ends up
    // with the offset a new one would get.
    plane.SetOffset(GetPathTopOffset(eave, pathKind));
    plane.SetStartOffset(eave.GetStartPtTopElevation());
    plane.SetEndOffset(eave.GetEndPtTopElevation());
    pPositionBehavior->SetParametersUpdater(BeamStartAndEndOffsetParameterUpdater());
    return true;
}

} // namespace

RixEaveConverter::RixEaveConverter() : HangingMemberConverter(EntityType::LineEave, TypeKind::Eave) {}

std::wstring RixEaveConverter::GetDisplayName() const
{
    return Label;
}

// Reads a section profile into a type. True does not always mean that a type was added: a profile
// that NormalizeProfile turns down and a type that joins an existing one also return true.
bool RixEaveConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenType(pEntity, levelId);
    if (!source)
        return false;
    const auto* pSection = source->entity.getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    TEC_RETURN_IF(pSection->getTypeId() != EntityType::Section, L"不支持的截面类型", false);
    std::wstring error;
    auto opProfile = ImportProfile(*pSection, error);
    if (!opProfile)
        return false;
    // The profile is normalized in place before it is moved into the section, so the type holds
    // the normalized form.
    if (!NormalizeProfile(*opProfile))
        return true;

    // The grade goes into the name after a dash, and the same name serves both for the lookup
    // below and for the new type.
    auto typeName = ImportUtil::CombineGenerateNewName(source->validName, L"-" + source->grade, L"", L"");
    // When an earlier type can stand in for this one, the source id is joined to it and nothing
    // new is built.
    if (JoinType(GetInstanceTypeByDiffrentPath(source->id, Label, typeName), source->id))
        return true;
    auto opType = std::make_unique<TecRixEaveType>(source->id, Label, std::move(typeName),
                                                   std::make_unique<RixAlienSectionType>(std::move(opProfile)));
    opType->SetConcreGrade(source->grade);
    opType->SetOriginalType(source->rawName);
    AddType(std::move(opType));
    return true;
}

// Adds one placed eave. Its type must have been parsed before, since the member carries only the
// guid of the type and an unknown guid returns false.
bool RixEaveConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto member = OpenMember(pEntity, levelId);
    if (!member)
        return false;
    const auto* instanceType = GetInstanceTypeById(*member->pTypeGuid);
    TEC_RETURN_IF_NULL(instanceType, false);
    const auto* pEaveType = TypeCast<TecRixEaveType>(instanceType);
    TEC_RETURN_IF_NULL(pEaveType, false);
    TEC_RETURN_IF(!pEaveType->GetSection(), L"pEaveSection是空指针", false);
    // RejectCurve runs only when AddMember returns false, and its result is then the result of the
    // parse.
    return AddMember(*member, 0) || RejectCurve(*member, Label, L"不支持的线式挑檐类型");
}

bool RixEaveConverter::CreateType(vela::IDocument* pDoc)
{
    // The insert point has to be applied here, because CreateInstance does not do it and works
    // with the records as it finds them.
    PostProcess();
    return CreateEaveTypes(pDoc);
}

bool RixEaveConverter::CreateEaveTypes(vela::IDocument* pDoc)
{
    // A fresh object drops the families of an earlier run, whose names must not be found for the
    // types of this one.
    m_profileFamilies = ProfileFamilies(pDoc, Tr(L"异形挑檐"));
    for (const auto* pType : GetUsedTypes<TecRixEaveType>())
        AddProfileFamily(pDoc, *pType);

    const auto& entries = m_profileFamilies.GetEntries();
    const bool isAnyCreated =
        RixTypeAndInstanceFactory::CreateCustomizedProfileCorniceType(pDoc, GetAllTecInstanceTypes(), entries);
    m_profileFamilies.UpdateFamilies();
    // Relies on the guid of every entry naming a type that the converter holds. AddProfileFamily
    // is called for used types only, which keeps this true.
    for (const auto& entry : entries)
        RecordTypeOnUpdate(pDoc, entry.familyName, *GetInstanceTypeById(entry.typeGuid));
    return isAnyCreated;
}

// Enters a type under the name of a family already in the document if there is one, and under a
// generated name otherwise. A type without an alien section or without a name gets no entry, and
// CreateOrUpdateEave then logs its eaves and leaves them out.
void RixEaveConverter::AddProfileFamily(const vela::IDocument* pDoc, const TecRixEaveType& type)
{
    const auto* pAlienSection = SectionCast<RixAlienSectionType>(type.GetSection());
    TEC_RETURN_IF_NULL(pAlienSection);
    auto familyName = RixImportUtil::GetSingleGroupFamilyName(pDoc, &type);
    if (familyName.empty())
        familyName = m_profileFamilies.GenerateName();
    if (!familyName.empty())
        m_profileFamilies.Add(type, std::move(familyName), pAlienSection->GetProfile());
}

ElementIds RixEaveConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateEaveInstances(pDoc));
}

ElementIds RixEaveConverter::CreateEaveInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachRecord<TecEave>([&](const TecEave& eave) { CreateOrUpdateEave(pDoc, eave, created); });
    return created;
}

// Brings one record into the document. Each early return gives up this eave alone, and the loop
// goes on with the next record.
void RixEaveConverter::CreateOrUpdateEave(vela::IDocument* pDoc, const TecEave& eave, ElementIds& created) const
{
    const auto& typeId = eave.GetInstanceTypeId();
    const auto* pType = GetInstanceTypeById(typeId);
    TEC_RETURN_IF(!pType, L"pZadInstanceType是空指针");
    const auto* pFamilyName = m_profileFamilies.FindFamilyName(typeId);
    TEC_RETURN_IF(!pFamilyName, L"该typeId不存在：" + typeId);

    const auto typeName = GetFamilyTypeById(typeId);
    if (auto id = FindElementToUpdate(pDoc, eave); id.IsValid()) {
        // The factory has refused the new profile, and the old one on the new path would pass for an update.
        if (typeName.empty())
            return AddLogUnimportedInstance(Label, &eave, L"截面轮廓有问题");
        // The type is switched first, because UpdateInstance ends by checking that the element has
        // a body, and that must be judged with the new profile.
        RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pType->GetRixId(), pType->GetType(), *pFamilyName, true);
        // An updated element is not put into created, which therefore holds new elements only.
        UpdateInstance(pDoc, id, &eave);
        return;
    }

    const auto* pFamilyType = FindLineType(pDoc, *pFamilyName, typeName);
    if (!pFamilyType)
        return;
    TEC_RETURN_IF(!eave.GetLocationCurve(), L"pLocationCurve是空指针");
    if (IsLineOrArc(*eave.GetLocationCurve()))
        CreateCornices(eave, *pFamilyType, created);
    else
        LogUnsupportedPath(GetImportLog(), *pDoc, eave, Label, pFamilyType->GetName(), UnsupportedPath);
}

// Makes one cornice for each piece of the path, so an arc cut into three pieces can give three
// elements for one record. The caller must have checked that the curve exists and is a line or an
// arc.
void RixEaveConverter::CreateCornices(const TecEave& eave, const vela::IFamilyType& familyType, ElementIds& created)
{
    auto pieces = CutIntoPieces(*eave.GetLocationCurve());
    const auto& parameters = eave.GetParameters();
    // One input serves all pieces. What is set here is common to them, and ForEachPiece supplies
    // the path of each.
    StructureCorniceInput input;
    SetTypeAndLevels(input, familyType, eave);
    input.materialType = ImportUtil::GetEngMaterialTypeD(parameters.GetMaterial());
    input.concreteType = ImportUtil::GetConcreateTypeInteger(parameters.GetConcreteType());
    input.concreteGrade = ImportUtil::GetConcreateGradeInteger(parameters.GetConcreteGrade());
    // The kind is read here and for the offset below before pieces is moved into ForEachPiece.
    input.pathKind = pieces.kind;
    input.startTopElevation = eave.GetStartPtTopElevation();
    input.endTopElevation = eave.GetEndPtTopElevation();
    input.pathTopOffset = GetPathTopOffset(eave, pieces.kind);
    ForEachPiece(input, std::move(pieces), [&] {
        auto* pCornice = IStructureCornice::Create(&input);
        // Returning from the lambda gives up this piece only; it returns nothing that could stop
        // the others.
        TEC_RETURN_IF_NULL(pCornice);
        // An eave that is not mirrored skips SetMirrorSign. A mirrored piece whose sign can't be
        // set is not passed to JoinAndFinish.
        if (!eave.GetIsMirror() || SetMirrorSign(*pCornice, true))
            JoinAndFinish(Label, eave, *pCornice, created);
    });
}

// The element on record for an arc is that of its last piece. It takes every piece in turn, and so ends as it began.
bool RixEaveConverter::UpdateInstance(vela::IDocument* pDocument, vela::ElementId id, const TecEave* pEave) const
{
    TEC_RETURN_IF_NULL(pDocument, false);
    TEC_RETURN_IF(!pEave, L"传入的pEave为空", false);
    if (!id.IsValid())
        return false;
    const auto* pLocationCurve = pEave->GetLocationCurve();
    TEC_RETURN_IF(!pLocationCurve, L"pLocationCurve是空指针", false);
    const auto logUnsupportedPath = [&] {
        return LogUnsupportedPath(GetImportLog(), *pDocument, *pEave, Tr(Label),
                                  GetFamilyTypeById(pEave->GetInstanceTypeId()), Tr(UnsupportedPath));
    };
    // The path is checked before anything is written, so an unsupported curve leaves the element
    // unchanged.
    if (!IsLineOrArc(*pLocationCurve))
        return logUnsupportedPath();

    const auto pieces = CutIntoPieces(*pLocationCurve);
    auto* pElement = pDocument->GetElement(id);
    // A piece that fails ends the loop, and whatever the pieces before it wrote stays on the
    // element.
    for (const auto& points : pieces.pointLists) {
        if (!UpdatePiece(pElement, *pEave, pieces.kind, points))
            return false;
    }
    // The new path may be an arc too tight for the profile, and the user must hear that the eave has no body now.
    return ElementUtils::GetElementIBody(pElement) || logUnsupportedPath();
}

bool RixEaveConverter::UpdatePiece(vela::IElement* pElement, const TecEave& eave, PathKind pathKind,
                                   const std::vector<vela::Vector3d>& points)
{
    TEC_RETURN_IF_NULL(pElement, false);
    auto* pInstance = vela::ElementCast<vela::IInstance>(pElement);
    TEC_RETURN_IF_NULL(pInstance, false);
    auto* pStructureCornice = StructureCornice::Get(pInstance);
    TEC_RETURN_IF_NULL(pStructureCornice, false);

    // Concrete values come before the mirror check, so they are updated even when the mirror sign
    // is missing and the storey and position stay as they were.
    UpdateConcrete(*pStructureCornice, eave.GetParameters());
    // A missing mirror sign costs this piece only.
    if (!SetMirrorSign(*pInstance, eave.GetIsMirror()))
        return true;
    const auto levelId = RixLevelsConverter::GetInstance()->GetLevelId(eave.GetLevelId());
    // The storey goes first; if it fails, the position is not touched.
    if (!UpdateStorey(*pInstance, levelId) || !UpdatePosition(*pInstance, levelId, eave, pathKind, points))
        return false;

    StructureInstanceUtils::UpdateCorniceCoordinateSystemParameter(pInstance);
    HxStructureDefaultElementParametersCustomizer::SetElementParametersCustomizer(
        pInstance, std::make_unique<TecStructureCorniceParametersCustomizer>());
    // Joins and cuts are made last, when the piece has its final position, since they depend on
    // where the body lies.
    OrlaJoinUtils::CreateJoinsAndCuts(pInstance->GetDocument(), pInstance->GetElementId());
    RixIdToInstanceIdUtil::LogIdRelationship(eave.GetInstanceId(), pInstance->GetElementId());
    return true;
}

} // namespace tec
