/*
 * Turns the bedding records of an import into cushion types and elements of three kinds: point,
 * line and face. CreateType has to run before CreateInstance, since it translates the family
 * names, repairs the face outlines and makes the types that the elements look up by name.
 * CreateInstance updates the elements that are there already and builds the others through one
 * creation path for each kind. The records are disposed of when it returns. A bedding that cannot
 * be built is passed over, and the rest are still made.
 */
#include "TecRixConverter/RixBeddingConverter.h"

#include "GeometricUtil.h"
#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/BeddingTypeFactory.h"
#include "importer/ProfileCurvesUtil.h"
#include "product/Categories.h"
#include "product/LineFamily.h"
#include "product/ProfileInstance.h"

namespace tec {

/// What the elements of one bedding are made with.
struct RixBeddingConverter::Target
{
    // A reference, so a target is meant for a single creation call and must not outlive the
    // family.
    const vela::IFamily& family;
    std::wstring typeName;
    vela::ElementId levelId;
    MaterialCodes codes;

    /// False, after a warning, when the family lacks the type.
    bool Fill(StructureInstanceInput& input) const
    {
        // The type is looked up by name, so it has to be in the family before the first element is
        // made. The input stays unfilled when it is not.
        const auto* pType = family.GetFamilyType(typeName);
        TEC_RETURN_IF(!pType, typeName + L"未找到", false);
        SetTypeAndLevel(input, *pType, levelId);
        return true;
    }
};

namespace {

constexpr int ImportStage = 2;

// Collects what the type factories need. Point types are listed one by one, while line and face
// types of the same name share an entry.
struct TypeInputs
{
    std::vector<RixPointCushionSize> points;
    SizesByName<RixRectSize> lines;
    SizesByName<RixDouble> areas;
};

// The first type of a name gives the sizes of all; true for that one.
template <class Size>
bool AddByName(SizesByName<Size>& sizes, const TECRixBeddingType& type, const Size& size)
{
    // If guid A brings a name with thickness 100 and guid B the same name with 150, one entry with
    // 100 remains and holds both guids. The result is true for A and false for B.
    const auto [entry, isNew] = sizes.try_emplace(type.GetType(), RixSharedSize<Size>{size, {}});
    entry->second.typeGuids.push_back(type.GetGuid());
    return isNew;
}

// True when the type has an entry of its own now.
bool AddTypeInput(const TECRixBeddingType& type, TypeInputs& inputs)
{
    const RixTypeParameterInfo info{RixInstanceType::NoSubType, type.GetConcreGrade()};
    const auto* pSection = SectionCast<RixRectangularSection>(type.GetSection());
    // Point and line types need a rectangular section, but a line type takes just its width from
    // it. A face type has no use for a section, so a null one is no obstacle there.
    switch (type.GetKind()) {
    case BeddingKind::Point:
        TEC_RETURN_IF(!pSection, L"pBeddingSection是空指针", false);
        inputs.points.push_back(
            {type.GetGuid(), pSection->GetWidth(), pSection->GetHeight(), type.GetThickness(), info});
        return true;
    case BeddingKind::Line:
        TEC_RETURN_IF(!pSection, L"rectangularSection是空指针", false);
        return AddByName(inputs.lines, type, {pSection->GetWidth(), type.GetThickness(), info});
    case BeddingKind::Face:
        return AddByName(inputs.areas, type, {type.GetThickness(), info});
    }
    return false;
}

bool SetUp(const PointInstance& instance, const MaterialCodes& codes, double angle, bool isMirror)
{
    // The steps run in this order and the first failure ends the chain, so a later step can count
    // on the earlier ones. The mirror sign is set just for a mirrored bedding.
    if (!instance.SetStorey() || !instance.PlaceOnBottomPlane() || !instance.Rotate(angle) ||
        (isMirror && !instance.SetMirrorSign()) || !instance.AttachExternalData() || !instance.WriteMaterial(codes))
        return false;
    TEC_RETURN_IF(!RixImportUtil::SetConcreateGrade(instance.Get(), codes.grade), L"混凝土等级设置失败", false);
    // Regeneration comes last, when position, angle, material and grade are all in place.
    return instance.FlagAndRegenerate();
}

// Null, leaving nothing behind, after a warning.
vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, const MaterialCodes& codes,
                                        double angle, bool isMirror)
{
    // The kind of input is worked out from the input itself, so the caller does not pass it.
    const auto instance = PointInstance::Create(pInput, FindInputType(pInput));
    if (!instance)
        return nullptr;
    if (SetUp(*instance, codes, angle, isMirror))
        return instance->Get();
    // By now the element exists in the document, so a failed set-up has to delete it, or a
    // half-finished cushion would remain.
    pInput->pDocument->DeleteElement(instance->Get()->GetElementId());
    return nullptr;
}

// A template because line and face cushions have the same three setters but are created through
// different interfaces.
template <class Cushion>
void SetMaterial(Cushion& cushion, const MaterialCodes& codes)
{
    cushion.SetConcreteStrengthGrade(codes.grade);
    cushion.SetConcreteType(codes.concreteType);
    cushion.SetEngMaterialType(std::get<EngMaterialConcreteTypeD>(codes.material));
}

vela::ElementId CreateLinePiece(const LineFamilyInstanceInput& input, const MaterialCodes& codes)
{
    auto* pLineFamily = IOrlaLineFamilyInstance::Create(&input);
    TEC_RETURN_IF_NULL(pLineFamily, vela::ElementId::InvalidID);
    const auto id = pLineFamily->GetElementId();
    if (!id.IsValid())
        return id;
    auto* pElement = input.pDocument->GetElement(id);
    TEC_RETURN_IF_NULL(pElement, vela::ElementId::InvalidID);
    auto* pInstance = vela::ElementCast<vela::IInstance>(pElement);
    TEC_RETURN_IF_NULL(pInstance, vela::ElementId::InvalidID);
    // The volume is brought up to date through the instance, which is why the id is resolved to an
    // element first.
    UpdateInstanceVolume(pInstance);
    // Replaces the two material values that the input carried crosswise.
    SetMaterial(*pLineFamily, codes);
    return id;
}

} // namespace

RixBeddingConverter::RixBeddingConverter()
    : ConverterFrame({EntityType::PointBedding, EntityType::LineBedding, EntityType::FaceBedding}, ImportStage,
                     TypeKind::Bedding)
{}

// The family names are set again after the base class has cleared its data, so the converter is
// ready for a further import.
void RixBeddingConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_instanceParameters.Clear();
    TranslateFamilyNames();
}

// GetFamilyName returns these members, so this must have run before types are recorded or families
// looked up; PostProcess sees to that.
void RixBeddingConverter::TranslateFamilyNames()
{
    m_pointFamilyName = Tr(L"垫层（点式）");
    m_lineFamilyName = Tr(L"垫层（线式）");
    m_faceFamilyName = Tr(L"垫层（面式）");
}

const std::wstring& RixBeddingConverter::GetFamilyName(BeddingKind kind) const
{
    if (kind == BeddingKind::Face)
        return m_faceFamilyName;
    // A kind that is neither face nor line gets the point family.
    return kind == BeddingKind::Line ? m_lineFamilyName : m_pointFamilyName;
}

void RixBeddingConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecords(sourceLevelId, targetLevelId);
}

// Rejected faces are removed before the insert point is applied, so that step works on the
// remaining records.
void RixBeddingConverter::PostProcess()
{
    TranslateFamilyNames();
    CheckProfileAndLocationCurve();
    ApplyInsertPoint();
}

void RixBeddingConverter::CheckProfileAndLocationCurve()
{
    // The ids are gathered first and the records removed after the loop, because removing them
    // inside it would change the collection being walked.
    std::vector<std::wstring> rejectedIds;
    ForEachRecord<TecBedding>([&](TecBedding& bedding) {
        if (bedding.GetKind() != BeddingKind::Face)
            return;
        const auto* pLoop = bedding.GetPolyCurve();
        // A single curve takes precedence over the list of loops. The repaired polygon is stored
        // in the record, where CreateFaceBeddingInstance picks it up later.
        bedding.SetPolygon(ProfileCurvesUtil::FixProfiles(pLoop ? std::vector{pLoop} : bedding.GetLoops()));
        // No polygon means that the loops could not be made into a usable outline; such a bedding
        // is logged and then dropped.
        if (bedding.GetPolygon())
            return;
        rejectedIds.push_back(bedding.GetInstanceId());
        AddLogUnimportedInstance(Label, &bedding, L"面式垫层截面轮廓有问题");
    });
    RemoveInstancesById(m_instances, rejectedIds);
}

bool RixBeddingConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateBeddingTypes(pDoc);
}

bool RixBeddingConverter::CreateBeddingTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    TypeInputs inputs;
    std::vector<const TECRixBeddingType*> newTypes;
    for (const auto* pType : GetUsedTypes<TECRixBeddingType>()) {
        // A type that an earlier import left in the document is not made again. Of several line or
        // face types with one name, the first alone joins the new types, while the guids of the
        // others go into its shared entry.
        if (!FindEarlierType(pDoc, *pType).IsValid() && AddTypeInput(*pType, inputs))
            newTypes.push_back(pType);
    }

    using namespace RixTypeAndInstanceFactory;
    const auto& types = GetAllTecInstanceTypes();
    bool isAnyCreated = CreatePointCushionType(pDoc, types, inputs.points);
    // The compound assignment evaluates its right side regardless of the earlier result, so all
    // three factories run. Writing it with a logical or would skip the later ones after a success.
    isAnyCreated |= CreateDefaultLineCushionType(pDoc, types, inputs.lines);
    isAnyCreated |= CreateAreaCushionType(pDoc, types, inputs.areas);
    // Recorded after the factories have run, because a type has to exist under its family before
    // it can be recorded.
    for (const auto* pType : newTypes)
        RecordTypeOnUpdate(pDoc, GetFamilyName(pType->GetKind()), *pType);
    return isAnyCreated;
}

ElementIds RixBeddingConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The argument is evaluated first, so the records are still there while the elements are made
    // and are disposed of afterwards.
    return DisposeAndReturn(CreateBeddingInstances(pDoc));
}

ElementIds RixBeddingConverter::CreateBeddingInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF(!pDoc, L"pDoc是空指针", {});
    ElementIds created;
    ForEachRecord<TecBedding>([&](const TecBedding& bedding) {
        // An element found for the record is updated in place and not added to the result, so the
        // returned ids are those of new elements.
        if (const auto id = FindElementToUpdate(pDoc, bedding); id.IsValid())
            UpdateInstance(pDoc, id, &bedding);
        else
            CreateBedding(pDoc, bedding, created);
    });
    return created;
}

void RixBeddingConverter::CreateBedding(vela::IDocument* pDoc, const TecBedding& bedding, ElementIds& created) const
{
    const auto levelId = FindHostLevel(bedding);
    // Without a valid level the family is not even looked up, and the bedding is skipped in either
    // case.
    const auto* pFamily = levelId.IsValid() ? FindFamily(pDoc, GetFamilyName(bedding.GetKind())) : nullptr;
    if (!pFamily)
        return;
    // Level, family, type name and material codes are settled here once, so the three creation
    // paths differ just in their geometry.
    const Target target{*pFamily, GetFamilyTypeById(bedding.GetInstanceTypeId()), levelId,
                        ReadBeddingMaterialCodes(bedding.GetParameters())};
    switch (bedding.GetKind()) {
    case BeddingKind::Point:
        return CreatePointBeddingInstance(target, bedding, created);
    case BeddingKind::Line:
        return CreateLineBeddingInstance(target, bedding, created);
    case BeddingKind::Face:
        return CreateFaceBeddingInstance(target, bedding, created);
    }
}

void RixBeddingConverter::CreatePointBeddingInstance(const Target& target, const TecBedding& bedding,
                                                     ElementIds& created)
{
    // The offset is the top elevation of the bedding; SetUp places the instance on its bottom
    // plane once it exists.
    const auto opInput = CreatePointInput(target.family.GetDocument(), target.levelId, target.family, target.typeName,
                                          {.position = bedding.GetPosition(), .offset = bedding.GetTopElevation()});
    auto* pInstance = CreateOnePointInstance(opInput.get(), target.codes, bedding.GetAngle(), bedding.GetIsMirror());
    // CreateOnePointInstance has already removed what it began, so there is nothing to clean up
    // here.
    TEC_RETURN_IF(!pInstance, L"pInstance为空,生成点式垫层失败");
    UpdateInstanceVolume(pInstance);
    FinishElement(PointLabel, bedding, pInstance->GetElementId(), created);
}

void RixBeddingConverter::CreateLineBeddingInstance(const Target& target, const TecBedding& bedding,
                                                    ElementIds& created)
{
    const auto* pLocationCurve = bedding.GetCurve();
    TEC_RETURN_IF_NULL(pLocationCurve);
    // Other curves cannot be cut into pieces for the line family, so they are logged with the type
    // name and left out.
    if (!IsLineOrArc(*pLocationCurve)) {
        LogUnsupportedPath(GetImportLog(), *target.family.GetDocument(), bedding, Label, target.typeName,
                           L"线式垫层不支持导入的形状");
        return;
    }
    LineFamilyInstanceInput input;
    if (!target.Fill(input))
        return;
    auto pieces = CutIntoPieces(*pLocationCurve);
    // The kind has to be read here, before the pieces are moved into ForEachPiece below.
    input.pathKind = pieces.kind;
    input.firstCreationFlag = false;
    // The two ends have offsets of their own, so a bedding can slope along its path.
    input.startTopOffset = bedding.GetStartPtTopElevation();
    input.endTopOffset = bedding.GetEndPtTopElevation();
    input.concreteGrade = target.codes.grade;
    // The creator gets these two crosswise; each piece is put right once it exists.
    input.materialType = target.codes.concreteType;
    input.concreteType = std::get<EngMaterialConcreteTypeD>(target.codes.material);
    // The input is captured by reference, so every call sees the state in which ForEachPiece has
    // put it.
    ForEachPiece(input, std::move(pieces), [&] {
        // One bedding can become several elements. A piece that fails is left out and the
        // following ones are still made.
        if (const auto id = CreateLinePiece(input, target.codes); id.IsValid())
            FinishElement(LineLabel, bedding, id, created);
    });
}

void RixBeddingConverter::CreateFaceBeddingInstance(const Target& target, const TecBedding& bedding,
                                                    ElementIds& created)
{
    TecProfileInstanceGeometryInput input;
    if (!target.Fill(input))
        return;
    input.elevation = bedding.GetTopElevation();
    input.category = TectonCategoryUniIdentities::BICU_CUSHION;
    // The elevation above and this level together fix the height of the cushion, so they have to
    // come from the same record.
    input.topLevelId = target.levelId;
    input.concreteGrade = target.codes.grade;
    input.profileConcreteType = target.codes.concreteType;
    input.profileMaterial = std::get<EngMaterialConcreteTypeD>(target.codes.material);
    const auto* pPolygon = bedding.GetPolygon();
    TEC_RETURN_IF_NULL(pPolygon);
    // The split works on a clone, so the polygon in the record stays as the repair left it.
    input.opProfile = GeometricUtil::SplitCircleByPolygon(pPolygon->Clone());

    auto* pCushion = ITecProfileInstance::Create(&input);
    TEC_RETURN_IF(!pCushion, L"pCushion为空,生成面式垫层失败");
    // Writes the codes through the same helper as for line pieces, so both kinds end with the same
    // grade, concrete type and material for the same codes.
    SetMaterial(*pCushion, target.codes);
    FinishElement(FaceLabel, bedding, pCushion->GetElementId(), created);
}

} // namespace tec
