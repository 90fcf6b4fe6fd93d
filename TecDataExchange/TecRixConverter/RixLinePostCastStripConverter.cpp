/*
 * Turns line post-cast strips into types told apart by name and width, and places strips along
 * their centre curves. Entities give the types, which placed strips then refer to by guid, so
 * entities are parsed first. Creation puts the new types into one family and then looks each
 * strip's type up in that family, so types have to exist before instances. A strip may yield
 * several elements, as its curve is cut into pieces.
 */
#include "TecRixConverter/RixLinePostCastStripConverter.h"

#include "TecRixConverter/Common/LineMember.h"
#include "importer/ImportUtil.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "product/ElementUtils.h"
#include "vela/model/BuiltInCategories.h"

namespace tec {
namespace {

constexpr int ImportStage = 3;
// Records and the log take it as it stands; the family is named by its translation.
constexpr wchar_t Label[] = L"后浇带";

} // namespace

RixLinePostCastStripConverter::RixLinePostCastStripConverter()
    : ConverterFrame({EntityType::LinePostCastStrip}, ImportStage, TypeKind::LinePostCastStrip)
{}

std::wstring RixLinePostCastStripConverter::GetDisplayName() const
{
    return Label;
}

bool RixLinePostCastStripConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2LinePostCastStrip>(pEntity, levelId);
    // An entity that already has a type is left as it is, so parsing it twice adds nothing.
    if (!source || FindTypeGuid(source->id))
        return false;
    const auto name = RixImportUtil::GetRix2EntityName(pEntity);
    if (name.empty())
        return RejectType(source->id, name, L"构件名称为空，RIX存在非法数据");

    const int width = (*source)->getWidth();
    // Name HJD and width 800 give HJD_800. As the width is part of the name, strips of equal name
    // but different width get separate types.
    auto typeName = ImportUtil::GetValidName(name) + L"_" + IntToString(width);
    // An entity that shares an existing type also returns false, so false does not only stand for
    // a rejected entity.
    if (JoinType(GetRixInstanceTypeFW(Label, typeName), source->id))
        return false;
    if (width == 0) {
        // Filed under its own id before the rejection, so the check at the top recognises the
        // entity when it comes again.
        SetTypeGuid(source->id, source->id);
        return RejectType(source->id, std::move(typeName), L"后浇带宽度为0");
    }
    auto opType = std::make_unique<TecRixLinePostCastStripType>(source->id, Label, std::move(typeName));
    opType->SetWidth(width);
    AddType(std::move(opType));
    return true;
}

bool RixLinePostCastStripConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenEntity<Rix2LinePostCastStrip>(pEntity, levelId);
    const auto name = source ? ReadName(*source) : std::nullopt;
    // Without a source there is no name either, so testing the name first guards the dereference
    // of source. FindInstanceType has to succeed before pTypeGuid is read below.
    if (!name || !FindInstanceType(*source, UnImportReason::BadData))
        return false;
    const auto* pLinePostCastStripType = FindType<TecRixLinePostCastStripType>(*source->pTypeGuid);
    TEC_RETURN_IF_NULL(pLinePostCastStripType, false);
    const auto* pShape = (*source)->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, false);

    const auto* pLineShape = rix_cast<Rix2SectionLineShape>(pShape);
    const double axisOffset = Normalized((*source)->getAxisOffset());
    // The location curve is the centre line of the strip, so the axis offset and the type's width
    // are both needed to find it. A shape of another class gives no curve and is rejected below.
    auto opCurve =
        pLineShape ? ImportCentreCurve(*pLineShape, axisOffset, pLinePostCastStripType->GetWidth()) : nullptr;
    if (!opCurve)
        return RejectAs(Label, *source, *name, L"不支持的线式后浇带类型", UnImportReason::BadGeometry);
    // Up to here the curve lies in the coordinates of its shape. The record must hold world
    // coordinates, so a strip that cannot be moved is not added.
    if (!MoveIntoWorld(*opCurve, *pShape))
        return false;
    // pLineShape cannot be null here, because a null one leaves opCurve empty and has already
    // returned.
    AddLinePostCastStrip(*source, std::move(opCurve), pLineShape->getMirrorFlag());
    return true;
}

void RixLinePostCastStripConverter::AddLinePostCastStrip(const ParseSource& source,
                                                         vela::OwnerPtr<vela::ICurve3d> opCurve, bool isMirror)
{
    auto opStrip = std::make_unique<TecLinePostCastStrip>(source.id, *source.pTypeGuid, source.levelId);
    opStrip->SetLocationCurve(std::move(opCurve));
    opStrip->SetIsMirror(isMirror);
    AddRecord(std::move(opStrip));
}

void RixLinePostCastStripConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecords(sourceLevelId, targetLevelId);
}

bool RixLinePostCastStripConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateLinePostCastStripTypes(pDoc);
}

bool RixLinePostCastStripConverter::CreateLinePostCastStripTypes(vela::IDocument* pDoc)
{
    auto newTypes = GetUsedTypes<TecRixLinePostCastStripType>();
    // Types found from an earlier run leave the list, so they get no width entry and no new
    // record.
    std::erase_if(newTypes, [&](const auto* pType) { return FindEarlierType(pDoc, *pType).IsValid(); });
    SizesByGuid<double> widths;
    for (const auto* pType : newTypes)
        widths[pType->GetGuid()] = pType->GetWidth();

    // CreateLinePostCastStripInstances builds the family name in the same way to find these types
    // again; the two have to stay equal.
    const auto familyName = Tr(Label);
    // All instance types are passed, but widths holds only the new ones.
    const bool isAnyCreated = TecArchitectureTypeFactory::Get()->CreatePostPouredStripType(
        pDoc, GetAllTecInstanceTypes(), familyName, widths);
    for (const auto* pType : newTypes)
        RecordTypeOnUpdate(pDoc, familyName, *pType);
    return isAnyCreated;
}

ElementIds RixLinePostCastStripConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateLinePostCastStripInstances(pDoc));
}

ElementIds RixLinePostCastStripConverter::CreateLinePostCastStripInstances(vela::IDocument* pDoc)
{
    auto* pModelView = vela::UiDocumentViewUtils::GetCurrentModelView();
    const auto familyName = Tr(Label);
    ElementIds created;
    ForEachRecord<TecLinePostCastStrip>([&](const TecLinePostCastStrip& strip) {
        // An existing element is updated in place. Otherwise the strip is built, and one whose
        // type is not in the family is passed over.
        if (const auto id = FindElementToUpdate(pDoc, strip); id.IsValid())
            UpdateInstance(pDoc, id, &strip);
        else if (const auto* pType = FindLineType(pDoc, familyName, GetFamilyTypeById(strip.GetInstanceTypeId())))
            CreateStrip(strip, *pType, pModelView, created);
    });
    return created;
}

void RixLinePostCastStripConverter::CreateStrip(const TecLinePostCastStrip& strip, const vela::IFamilyType& familyType,
                                                vela::IModelView* pModelView, ElementIds& created)
{
    TEC_RETURN_IF(!strip.GetLocationCurve(), L"pLocationCurve是空指针");

    // The path kind stays straight for the pieces of an arc too.
    TecPostPouredStripMotherInput input;
    SetTypeAndLevel(input, familyType, RixLevelsConverter::GetInstance()->GetLevelId(strip.GetLevelId()));
    input.category = vela::BuiltInCategoryUniIdentities::BICU_POST_POURED_STRIP;
    // Each piece becomes an element of its own, so one strip can add several ids to created.
    ForEachPiece(input, CutIntoPieces(*strip.GetLocationCurve()), [&] {
        // Joins and cuts are handed over as a callback at creation, so only FinishElement is left
        // to do for the piece.
        const auto* pPostPouredStrip =
            ITecPostPouredStripMother::Create(&input, pModelView, TecJoinUtils::CreateJoinsAndCuts);
        // Ends the callback for this piece only.
        TEC_RETURN_IF_NULL(pPostPouredStrip);
        FinishElement(Label, strip, pPostPouredStrip->GetElementId(), created);
    });
}

} // namespace tec
