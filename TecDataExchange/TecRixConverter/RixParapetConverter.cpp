/*
 * Turns line parapets into types and curve records, then into line-family instances. ParseEntity
 * sorts a parapet by its section: a free profile gets a type by name, a rectangle a type by name
 * and size. ParseEdo needs that type to place the curve, and records the curve with the elevations
 * of both ends. CreateType must run before CreateInstance, since it applies the insert point and
 * gives the types the family names by which the instances find their family.
 */
#include "TecRixConverter/RixParapetConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/LineTypes.h"
#include "TecRixConverter/Common/Sections.h"
#include "importer/ImportUtil.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "product/ElementUtils.h"
#include "product/LineFamily.h"

namespace tec {
namespace {

constexpr int ImportStage = 3;
constexpr wchar_t Label[] = L"栏板";
constexpr wchar_t RectFamilyBaseName[] = L"线式族";

// The insert point marks the middle of the profile, and the family wants its lower left corner at the origin.
bool MoveCornerToOrigin(vela::IPolygon& profile, const Rix2Section& section)
{
    const auto toOrigin = ReadMoveToOrigin(section);
    // The move to the origin brings the middle there, and half the size then brings the corner
    // there. For a box of 200 by 600 around (50, 80) the first part is (-50, -80) and the second
    // (100, 300), so the profile moves by (50, 220) and ends up between (0, 0) and (200, 600). An
    // empty profile has no box to measure and is left as it is.
    return toOrigin && (profile.IsEmpty() || profile.Translate(*toOrigin + profile.GetBox().GetSize() / 2));
}

// Gives both ends as heights relative to the level. An end without an elevation text leads to a
// warning and does not stop the parapet.
EndElevations ReadElevations(const Source<Rix2LineParapet>& source)
{
    const auto read = [&](const Rix2String* pText) {
        const double storeyHeight = source.pLevel->GetStoreyHeight();
        const double elevation = source.GetElevationOrWarn(pText, L"rix中无botElev值，导致标高偏移不正确");
        // The storey height cancels out. With an elevation of 3900, a level at 3000 and a storey
        // height of 3300 this is 3900 - 6300 + 3300 = 900, the height above the level.
        return elevation - (storeyHeight + source.pLevel->GetHeight()) + storeyHeight;
    };
    EndElevations elevations;
    // The bottom elevations of the entity are kept in the top elevation fields, which
    // CreateParapet passes on as the top offsets of the line family.
    elevations.SetStartPtTopElevation(read(source->getStartPtBottomElevPtr()));
    elevations.SetEndPtTopElevation(read(source->getEndPtBottomElevPtr()));
    return elevations;
}

// Reserves a family of its own for a profile type. False means that the type gets no new family
// and must not be counted among the new types.
bool AddProfile(ProfileFamilies& profiles, TecRixParapetType& type)
{
    auto familyName = profiles.GenerateName();
    if (familyName.empty())
        return false;
    const auto* pSection = SectionCast<RixAlienSectionType>(type.GetSection());
    TEC_RETURN_IF(!pSection || !pSection->GetProfile(), L"hxLoop无效", false);
    profiles.Add(type, familyName, pSection->GetProfile());
    // Set last, because the name is moved away here and profiles.Add still needs it.
    type.SetFamilyName(std::move(familyName));
    return true;
}

} // namespace

RixParapetConverter::RixParapetConverter() : ConverterFrame({EntityType::LineParapet}, ImportStage, TypeKind::Parapet)
{}

std::wstring RixParapetConverter::GetDisplayName() const
{
    return Label;
}

void RixParapetConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    // Back to the default, so that a name chosen for one document is not carried into the next
    // import.
    m_rectFamilyName = Tr(RectFamilyBaseName);
}

// Files a type for the parapet, or attaches it to one that fits. A parapet that already has a type
// is turned away.
bool RixParapetConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2LineParapet>(pEntity, levelId);
    if (!source)
        return false;
    const auto* pSection = (*source)->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    if (FindTypeGuid(source->id))
        return false;
    const auto name = ReadName(*source);
    if (!name)
        return false;

    // Compares the exact type id, so only a plain section is read as a free profile; rectangles
    // are recognised by the cast below.
    if (pSection->getTypeId() == EntityType::Section)
        return ParseProfileType(source->id, ImportUtil::GetValidName(*name), *pSection);
    const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection);
    // A section that is neither a plain section nor a rectangle gives true without a type.
    return !pRectangle || ParseRectangleType(source->id, ImportUtil::GetValidName(*name), *pRectangle);
}

// Parapets of one name share the profile of the first.
bool RixParapetConverter::ParseProfileType(const std::wstring& key, const std::wstring& name,
                                           const Rix2Section& section)
{
    // The join is tried first, so a parapet without an outline of its own can still use a type of
    // the same name. If there is none, it is left without a type, which is no failure.
    if (JoinType(GetRixInstanceTypeFW(Label, name), key) || !section.getPolyPtr())
        return true;
    std::wstring error;
    auto pPolygon = RixImportUtil::ImportPolygon(section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    if (!MoveCornerToOrigin(*pPolygon, section))
        return false;
    AddParapetType(key, name, LinearSectionKind::Profile, std::make_unique<RixAlienSectionType>(std::move(pPolygon)));
    return true;
}

bool RixParapetConverter::ParseRectangleType(const std::wstring& key, const std::wstring& name,
                                             const Rix2RectangleSection& section)
{
    if (HasZeroSize(section))
        return RejectType(key, name, L"栏板的长度或宽度为0");
    // The size is part of the type name, so parapets of one name but of 200 by 600 and 200 by 900
    // get two types, while equal sizes share one.
    const auto typeName = name + GetSizeSuffix(section);
    if (!JoinType(GetRixInstanceTypeFW(Label, typeName), key))
        AddParapetType(key, typeName, LinearSectionKind::Rectangular,
                       std::make_unique<RixRectangularSection>(section.getWidth(), section.getHeight()));
    return true;
}

// Takes over the section. The kind stored with it later decides whether the type goes into the
// shared family or gets one of its own.
void RixParapetConverter::AddParapetType(const std::wstring& key, const std::wstring& typeName,
                                         LinearSectionKind sectionKind, vela::OwnerPtr<RixSection> opSection)
{
    auto opType = std::make_unique<TecRixParapetType>(key, Label, typeName, std::move(opSection));
    opType->SetSectionKind(sectionKind);
    AddType(std::move(opType));
}

bool RixParapetConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2LineParapet>(pEntity, levelId);
    if (!source)
        return false;
    const EndElevations elevations = ReadElevations(*source);
    const auto* pLineShape = rix_cast<Rix2SectionLineShape>((*source)->getShapePtr());
    TEC_RETURN_IF_NULL(pLineShape, false);
    const auto* instanceType = FindType<TecRixParapetType>(*source->pTypeGuid);
    TEC_RETURN_IF_NULL(instanceType, false);

    // Asks the type and not the entity, because a parapet that joined a type is built with the
    // section of that type.
    const bool isProfile = SectionCast<RixAlienSectionType>(instanceType->GetSection()) != nullptr;
    // Only a rectangle passes its width on. A profile passes 0, as its place relative to the line
    // was settled by MoveCornerToOrigin.
    auto opCurve = ImportCentreCurve(*pLineShape, (*source)->getAxisOffset(), isProfile ? 0 : pLineShape->getWidth());
    if (!opCurve)
        return RejectAs(Label, *source, RixImportUtil::GetRix2EntityName(pEntity), L"不支持的线式栏板类型",
                        UnImportReason::BadGeometry);
    // Changes the curve in place, so it has to happen before the record takes the curve over.
    if (!MoveIntoWorld(*opCurve, *pLineShape))
        return false;
    AddParapet(*source, instanceType->GetSectionKind(), std::move(opCurve), elevations);
    return true;
}

void RixParapetConverter::AddParapet(const ParseSource& source, LinearSectionKind sectionKind,
                                     vela::OwnerPtr<vela::ICurve3d> opCurve, const EndElevations& elevations)
{
    auto opParapet = std::make_unique<TecParapet>(source.id, *source.pTypeGuid, source.levelId, sectionKind);
    opParapet->SetLocationCurve(std::move(opCurve));
    opParapet->SetStartPtTopElevation(elevations.GetStartPtTopElevation());
    opParapet->SetEndPtTopElevation(elevations.GetEndPtTopElevation());
    AddRecord(std::move(opParapet));
}

void RixParapetConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecords(sourceLevelId, targetLevelId);
}

void RixParapetConverter::PostProcess()
{
    // Must precede CreateParapetTypes, which files the rectangles under this name. The two
    // parameter names are those the family is chosen by.
    m_rectFamilyName = ChooseFamilyName(Tr(RectFamilyBaseName), {Tr(L"高度"), Tr(L"宽度")});
    ApplyInsertPoint();
}

bool RixParapetConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateParapetTypes(pDoc);
}

// Sorts the types in use into rectangles, gathered by size for one family, and profiles with a
// family each, then has the factory create each group in one call.
bool RixParapetConverter::CreateParapetTypes(vela::IDocument* pDoc)
{
    SizesByGuid<RixRectSize> sizes;
    ProfileFamilies profiles(pDoc, Tr(L"自定义截面线式族"));
    std::vector<const TecRixParapetType*> newTypes;
    for (auto* pType : GetUsedTypes<TecRixParapetType>()) {
        // A type that can take over the family of an earlier import is finished here: nothing is
        // created for it and it is not recorded as new.
        if (TakeEarlierFamily(*pType, pDoc, FindEarlierType(pDoc, *pType)))
            continue;
        const bool isRectangle = pType->GetSectionKind() == LinearSectionKind::Rectangular;
        if (isRectangle ? AddRectangle(sizes, *pType, m_rectFamilyName) : AddProfile(profiles, *pType))
            newTypes.push_back(pType);
    }

    const auto* pFactory = TecArchitectureTypeFactory::Get();
    const auto& types = GetAllTecInstanceTypes();
    bool isAnyCreated = pFactory->CreateDefaultRectSectionParapetType(pDoc, types, m_rectFamilyName, sizes);
    TecFamilyUtils::UpdataFamily(pDoc, m_rectFamilyName);
    // The compound assignment makes sure that the profiles are created even when the rectangles
    // have already given true; a short-circuiting or would skip the call.
    isAnyCreated |= pFactory->CreateCustomizedProfileParapetType(pDoc, types, profiles.GetEntries());
    profiles.UpdateFamilies();

    // Only types that were added above are recorded, after both factory calls and the family
    // updates.
    for (const auto* pType : newTypes)
        RecordTypeOnUpdate(pDoc, pType->GetFamilyName(), *pType);
    return isAnyCreated;
}

ElementIds RixParapetConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateParapetInstances(pDoc));
}

ElementIds RixParapetConverter::CreateParapetInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachRecord<TecParapet>([&](const TecParapet& parapet) {
        // An element from an earlier import is updated in place; only new elements are added to
        // created in this method.
        if (const auto id = FindElementToUpdate(pDoc, parapet); id.IsValid())
            UpdateInstance(pDoc, id, &parapet);
        else
            CreateParapet(pDoc, parapet, created);
    });
    return created;
}

// Goes from the record to its type, from the family name of the type to the family, and from there
// to the family type by guid. An empty family name, as left by a failed AddProfile, ends the
// search.
const vela::IFamilyType* RixParapetConverter::FindFamilyTypeOf(const vela::IDocument* pDoc,
                                                               const TecParapet& parapet) const
{
    const auto* pParapetType = FindType<TecRixParapetType>(parapet.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pParapetType, nullptr);
    TEC_RETURN_IF(pParapetType->GetFamilyName().empty(), L"familyName为空", nullptr);
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, pParapetType->GetFamilyName());
    TEC_RETURN_IF_NULL(pFamily, nullptr);
    return pFamily->GetFamilyType(GetFamilyTypeById(parapet.GetInstanceTypeId()));
}

void RixParapetConverter::CreateParapet(vela::IDocument* pDoc, const TecParapet& parapet, ElementIds& created)
{
    const auto levelId = FindHostLevel(parapet);
    const auto* pFamilyType = levelId.IsValid() ? FindFamilyTypeOf(pDoc, parapet) : nullptr;
    if (!pFamilyType)
        return;
    const auto* pLocationCurve = parapet.GetLocationCurve();
    TEC_RETURN_IF_NULL(pLocationCurve);

    // One location curve may be cut into several pieces, and each piece becomes an instance of its
    // own for the same parapet.
    auto pieces = CutIntoPieces(*pLocationCurve);
    LineFamilyInstanceInput input;
    SetTypeAndLevel(input, *pFamilyType, levelId);
    // Read before the pieces are moved into ForEachPiece below.
    input.pathKind = pieces.kind;
    input.startTopOffset = parapet.GetStartPtTopElevation();
    input.endTopOffset = parapet.GetEndPtTopElevation();
    input.firstCreationFlag = false;
    // The callback returns nothing, so a piece that cannot be created is reported and ForEachPiece
    // is not told of it. The input is shared by all the pieces, with the type, level and offsets
    // set once above.
    ForEachPiece(input, std::move(pieces), [&] {
        const auto* pLineFamily = IOrlaLineFamilyInstance::Create(&input);
        TEC_RETURN_IF_NULL(pLineFamily);
        FinishElement(Label, parapet, pLineFamily->GetElementId(), created);
    });
}

} // namespace tec
