/*
 * Turns line copings into pressure top types and instances. Parsing an entity files a type under
 * its id or joins a rectangular one to an equally named type; parsing a placed coping then looks
 * that type up, so entities have to be parsed before the copings that use them. Type creation
 * stores a family name on the profile types, and instance creation finds the family through it, so
 * it has to run second. The section kind set during parsing steers the later steps: the width
 * passed on, the family chosen and how a missing family name is treated.
 */
#include "TecRixConverter/RixLineCopingConverter.h"

#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/LineTypes.h"
#include "importer/CorniceTypeFactory.h"
#include "importer/ImportUtil.h"
#include "product/Cornice.h"
#include "product/ElementUtils.h"

#include <algorithm>

namespace tec {
namespace {

// The same text heads the type names, labels the records and names the rectangular family, so a
// change here alters all of them together.
std::wstring GetLabel()
{
    return Tr(L"压顶");
}

// An arc is cut only when it is more than a half turn; a curve of another kind gives no piece.
PathPieces GetPieces(const vela::ICurve3d& curve, double levelElevation)
{
    // Keeps x and y and replaces the height by that of the level. The real heights travel
    // separately, as the top elevations in CreatePressureTops.
    const auto onLevel = [&](const vela::Vector3d& point) { return vela::Vector3d(point.Vec2(), levelElevation); };
    const auto start = onLevel(curve.GetStartPoint());
    const auto end = onLevel(curve.GetEndPoint());
    switch (curve.GetType()) {
    case vela::CurveType::Line:
        return {PathKind::Straight, {{start, end}}};
    case vela::CurveType::Arc:
        // Start, end and middle fix an arc of up to a half turn as one piece. A larger one goes to
        // CutIntoPieces with its own curve, not with the points moved to the level above.
        if (static_cast<const vela::IArc3d&>(curve).IsMajorArc())
            return CutIntoPieces(curve);
        return {PathKind::Arc, {{start, end, onLevel(curve.GetMiddlePoint())}}};
    }
    return {};
}

} // namespace

RixLineCopingConverter::RixLineCopingConverter() : HangingMemberConverter(EntityType::LineCoping, TypeKind::LineFamily)
{}

std::wstring RixLineCopingConverter::GetDisplayName() const
{
    return GetLabel();
}

void RixLineCopingConverter::DisposeData()
{
    // The widths belong to this class and are keyed by entity id, so without their own Clear they
    // would stay behind for the next data.
    HangingMemberConverter::DisposeData();
    m_sectionWidths.Clear();
}

bool RixLineCopingConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenType(pEntity, levelId);
    if (!source)
        return false;
    // The entity counts as parsed, whether it gets a type or not.
    SetTypeGuid(source->id, source->id);
    const auto* pSection = source->entity.getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    // The rectangle is tried first because it carries its own sizes. Of the remaining sections
    // only those whose type id is exactly Section are read as profiles; others end with the
    // warning.
    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection))
        return ParseRectangleType(*source, *pRectangle);
    TEC_RETURN_IF(pSection->getTypeId() != EntityType::Section, L"不支持的截面类型", false);
    return ParseProfileType(*source, *pSection);
}

// Profiles are never shared between entities.
bool RixLineCopingConverter::ParseProfileType(const TypeSource& source, const Rix2Section& section)
{
    std::wstring error;
    auto opProfile = ImportProfile(section, error);
    if (!opProfile)
        return false;
    // The name has no size part: name YD and grade C30 give YD-C30. Equal names are harmless here
    // because JoinType is not asked for profiles.
    auto typeName = source.validName + L"-" + source.grade;
    // The text left by ImportProfile is preferred as the reason, since it can be more exact; the
    // general text stands in when it is empty.
    if (!NormalizeProfile(*opProfile))
        return RejectType(source.id, std::move(typeName), error.empty() ? Tr(L"截面轮廓无法读取") : error);
    AddCopingType(source, std::move(typeName), LinearSectionKind::Profile,
                  std::make_unique<RixAlienSectionType>(std::move(opProfile)));
    return true;
}

bool RixLineCopingConverter::ParseRectangleType(const TypeSource& source, const Rix2RectangleSection& section)
{
    if (HasZeroSize(section))
        return RejectType(source.id, source.validName, Tr(L"压顶的长度或宽度为0"));
    // Stored before the join: an entity that joins the type of another still needs its own width
    // when its copings are parsed.
    m_sectionWidths[source.id] = section.getWidth();
    auto typeName = source.validName + GetSizeSuffix(section) + L"-" + source.grade;
    // The name holds name, sizes and grade, so entities that agree in all three share the first
    // one's type. The result is true whether the type was joined or added.
    if (!JoinType(GetRixInstanceTypeFW(GetLabel(), typeName), source.id))
        AddCopingType(source, std::move(typeName), LinearSectionKind::Rectangular,
                      std::make_unique<RixRectangularSection>(section.getWidth(), section.getHeight()));
    return true;
}

void RixLineCopingConverter::AddCopingType(const TypeSource& source, std::wstring typeName,
                                           LinearSectionKind sectionKind, vela::OwnerPtr<RixSection> opSection)
{
    auto opType =
        std::make_unique<TecRixLineFamilyType>(source.id, GetLabel(), std::move(typeName), std::move(opSection));
    opType->SetConcreGrade(source.grade);
    opType->SetSectionKind(sectionKind);
    AddType(std::move(opType));
}

bool RixLineCopingConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto member = OpenMember(pEntity, levelId);
    const auto* pType = member ? FindType<TecRixLineFamilyType>(*member->pTypeGuid) : nullptr;
    if (!pType)
        return false;
    // A profile has no single width and passes 0. A rectangle passes the width of its own entity,
    // not that of the shared type. RejectCurve is reached only when AddMember returns false.
    const bool isProfile = pType->GetSectionKind() == LinearSectionKind::Profile;
    return AddMember(*member, isProfile ? 0 : m_sectionWidths.Get(member->typeKey)) ||
           RejectCurve(*member, GetLabel(), Tr(L"不支持的线式压顶类型"));
}

// Without a configuration the rectangular types get no family.
void RixLineCopingConverter::PostProcess()
{
    if (ApplyInsertPoint())
        m_rectFamilyName = GetLabel();
}

bool RixLineCopingConverter::CreateType(vela::IDocument* pDoc)
{
    // Has to come first, as it sets the family name that CreateCopingTypes gives to the
    // rectangular types.
    PostProcess();
    return CreateCopingTypes(pDoc);
}

bool RixLineCopingConverter::CreateCopingTypes(vela::IDocument* pDoc)
{
    m_profileFamilies = ProfileFamilies(pDoc, Tr(L"异形压顶"));
    SizesByGuid<RixRectSize> sizes;
    std::vector<const TecRixLineFamilyType*> newTypes;
    for (auto* pType : GetUsedTypes<TecRixLineFamilyType>()) {
        // A type that takes over an earlier family is neither built nor recorded again, so it goes
        // into neither the sizes nor newTypes.
        if (TakeEarlierFamily(*pType, pDoc, FindEarlierType(pDoc, *pType)))
            continue;
        const bool isProfile = pType->GetSectionKind() == LinearSectionKind::Profile;
        if (isProfile ? AddProfileFamily(*pType) : AddRectangle(sizes, *pType, m_rectFamilyName))
            newTypes.push_back(pType);
    }

    using namespace RixTypeAndInstanceFactory;
    const auto& types = GetAllTecInstanceTypes();
    bool isAnyCreated = CreateRectPressureTopType(pDoc, types, m_rectFamilyName, sizes);
    TecFamilyUtils::UpdataFamily(pDoc, m_rectFamilyName);
    // The profile call sits on the right of |=, so it runs even when the rectangles have already
    // made the result true.
    isAnyCreated |= CreateCustomizedProfilePressureTopType(pDoc, types, m_profileFamilies.GetEntries());
    m_profileFamilies.UpdateFamilies();

    // Runs after both factory calls and only over the types collected above, each under its own
    // family name.
    for (const auto* pType : newTypes)
        RecordTypeOnUpdate(pDoc, pType->GetFamilyName(), *pType);
    return isAnyCreated;
}

bool RixLineCopingConverter::AddProfileFamily(TecRixLineFamilyType& type)
{
    const auto* pAlienSection = SectionCast<RixAlienSectionType>(type.GetSection());
    TEC_RETURN_IF_NULL(pAlienSection, false);
    // The generated name is kept on the type because FindFamilyTypeOf later searches by it. If it
    // stays empty the type is not built, and its copings are turned away there.
    type.SetFamilyName(m_profileFamilies.GenerateName());
    if (type.GetFamilyName().empty())
        return false;
    m_profileFamilies.Add(type, type.GetFamilyName(), pAlienSection->GetProfile());
    return true;
}

ElementIds RixLineCopingConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateCopingInstances(pDoc));
}

ElementIds RixLineCopingConverter::CreateCopingInstances(vela::IDocument* pDoc)
{
    const auto kind = GetLabel();
    ElementIds created;
    ForEachRecord<TecEave>([&](const TecEave& coping) {
        // A coping that already has an element is updated in place; one without an element is
        // built, provided its family type is found.
        if (const auto id = FindElementToUpdate(pDoc, coping); id.IsValid())
            UpdateInstance(pDoc, id, &coping);
        else if (const auto* pFamilyType = FindFamilyTypeOf(pDoc, coping))
            CreatePressureTops(coping, *pFamilyType, kind, created);
    });
    return created;
}

const vela::IFamilyType* RixLineCopingConverter::FindFamilyTypeOf(const vela::IDocument* pDoc,
                                                                  const TecEave& coping) const
{
    const auto& typeId = coping.GetInstanceTypeId();
    const auto* pCopingType = FindType<TecRixLineFamilyType>(typeId);
    TEC_RETURN_IF_NULL(pCopingType, nullptr);
    const auto& familyName = pCopingType->GetFamilyName();
    // Only a profile is refused for an empty family name. A rectangular type goes on to
    // FindLineType even then, since PostProcess may leave its family unnamed.
    TEC_RETURN_IF(familyName.empty() && pCopingType->GetSectionKind() == LinearSectionKind::Profile,
                  L"该typeId不存在：" + typeId, nullptr);
    return FindLineType(pDoc, familyName, GetFamilyTypeById(typeId));
}

void RixLineCopingConverter::CreatePressureTops(const TecEave& coping, const vela::IFamilyType& familyType,
                                                std::wstring_view kind, ElementIds& created)
{
    TEC_RETURN_IF(!coping.GetLocationCurve(), L"pLocationCurve是空指针");
    const auto* pLevelsConverter = RixLevelsConverter::GetInstance();
    TEC_RETURN_IF_NULL(pLevelsConverter);
    auto pieces = GetPieces(*coping.GetLocationCurve(), pLevelsConverter->GetHeightByRixLevelId(coping.GetLevelId()));

    StructurePressureTopInput input;
    // The settings from here on are common to all pieces of the coping; the callback below builds
    // each pressure top from this one input.
    SetTypeAndLevels(input, familyType, coping);
    input.pathKind = pieces.kind;
    // Both ends are read first, then levelled for an arc to the lower one: tops of 3200 and 3000
    // both become 3000. A straight coping keeps its slope.
    input.startTopElevation = coping.GetStartPtTopElevation();
    input.endTopElevation = coping.GetEndPtTopElevation();
    // A curved coping does not slope.
    if (pieces.kind == PathKind::Arc)
        input.startTopElevation = input.endTopElevation = std::min(input.startTopElevation, input.endTopElevation);
    input.engMaterialType = ImportUtil::GetEngMaterialTypeD(coping.GetParameters().GetMaterial());
    input.engConcreteType = ImportUtil::GetConcreateTypeInteger(coping.GetParameters().GetConcreteType());
    ForEachPiece(input, std::move(pieces), [&] {
        auto* pPressureTop = IStructurePressureTop::Create(&input);
        // Leaves only the callback, so a piece that cannot be built does not end the whole coping
        // here.
        TEC_RETURN_IF_NULL(pPressureTop);
        if (coping.GetIsMirror()) {
            if (!SetMirrorSign(*pPressureTop, true))
                return;
            // Follows the mirror sign, because the coordinate system has to be brought up to date
            // with it before the element is joined and finished.
            StructureInstanceUtils::UpdateBeamCoordinateSystemParameter(pPressureTop);
        }
        JoinAndFinish(kind, coping, *pPressureTop, created);
    });
}

} // namespace tec
