// The pile converter's parsers.
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/Sections.h"
#include "TecRixConverter/RixSectionlPileConverter.h"
#include "importer/ImportUtil.h"

#include <algorithm>

namespace tec {

/// A pile entity whose type is being parsed.
struct RixSectionlPileConverter::TypeSource
{
    // The members are initialized in the order of their declaration, so name can be made from
    // rawName, while nameAsRead has been moved from by then. Declaring name above rawName would
    // break this.
    TypeSource(std::wstring typeKey, std::wstring nameAsRead, std::wstring concreteGrade)
        : key(std::move(typeKey)), rawName(std::move(nameAsRead)), name(ImportUtil::GetValidName(rawName)),
          grade(std::move(concreteGrade))
    {}

    // The grade is part of the name, so piles of equal section but different grade get different
    // type names.
    std::wstring GetTypeName(std::wstring_view sectionSuffix) const
    {
        return ImportUtil::CombineGenerateNewName(name, sectionSuffix, L"-" + grade, L"");
    }

    std::wstring key;
    // Kept beside the valid name because the type stores it as its original name, and because the
    // check for a missing name needs it unaltered.
    std::wstring rawName;
    std::wstring name;
    std::wstring grade;
};

namespace {

using vela::Constants::DOUBLE_EPS;
using vela::MathUtils::IsZero;

// Used when no length was recorded for a key, both for the height of the type and for the length
// of the pile, so the two agree.
constexpr double DefaultLength = 3000;
constexpr wchar_t AlienPile[] = L"异形桩";

// Ties a recognised shape to the label and name suffix of its type. A new flanged shape needs a
// row here, or it is named as an unknown section.
struct FlangedKind
{
    RixSectionType sectionType;
    const wchar_t* label;
    const wchar_t* suffix;
};

constexpr FlangedKind FlangedKinds[] = {{RixSectionType::LType, L"L形桩", L"_L型"},
                                        {RixSectionType::TType, L"T形桩", L"_T型"},
                                        {RixSectionType::ZType, L"Z形桩", L"_Z型"}};

bool IsRectangleOrCircle(const RixSection& section)
{
    return SectionCast<RixRectangularSection>(&section) || SectionCast<RixCircularSection>(&section);
}

// The parametric pile's own mistakes go into the log without a reason code.
bool RejectWithoutReason(ImportLog& log, const std::wstring& typeKey, std::wstring name, std::wstring message)
{
    log.AddUnimportedType(typeKey, {std::move(name), std::move(message), UnImportReason{}});
    return false;
}

} // namespace

// Only a sectional pile yields a type at this stage; a parametric pile gives false and gets its
// type in ParseEdo.
bool RixSectionlPileConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    return rix_cast<Rix2SectionlPile>(pEntity) && ParseSectionlPileEntity(pEntity, levelId);
}

bool RixSectionlPileConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    if (auto sectional = OpenEntity<Rix2SectionlPile>(pEntity, levelId))
        return ParseSectionlPileEdo(*sectional);
    auto parametric = OpenEntity<Rix2Pile>(pEntity, levelId);
    if (!parametric)
        return false;
    // The section of a parametric pile is in its shape, which only the instance side has.
    ParsePileEntity(*parametric);
    // The outcome of the type parsing need not be checked: if it gave no type, the lookup in here
    // fails and the pile is left out.
    return ParsePileEdo(*parametric);
}

bool RixSectionlPileConverter::ParseSectionlPileEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto pile = OpenEntity<Rix2SectionlPile>(pEntity, levelId);
    // A pile whose type is already known adds nothing, which is reported as false.
    if (!pile || FindTypeGuid(pile->id))
        return false;
    // Also stores the pile's parameters in m_instanceParameters, from which AddPileInstance takes
    // them later.
    auto grade = ReadConcreteGrade(*pEntity, pile->id, m_instanceParameters);
    auto name = ReadName(*pile);
    if (!name)
        return false;
    const auto* pSection = (*pile)->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    // Must precede ParseSection, because JoinOrAddType reads the length from this map for the
    // height of a new type.
    m_pileLengths[pile->id] = (*pile)->getHeight();
    return ParseSection({pile->id, std::move(*name), std::move(grade)}, *pSection);
}

// Rectangles and circles carry their sizes, so they are typed directly after a check for zero. A
// section with a free outline has to be recognised first.
bool RixSectionlPileConverter::ParseSection(const TypeSource& source, const Rix2Section& section)
{
    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(&section)) {
        if (IsZero(pRectangle->getWidth(), DOUBLE_EPS))
            return RejectType(source.key, source.name, L"矩形桩的宽度为0");
        if (IsZero(pRectangle->getHeight(), DOUBLE_EPS))
            return RejectType(source.key, source.name, L"矩形桩的高度为0");
        AddSizedType(source, RixRectangularSection(pRectangle->getWidth(), pRectangle->getHeight()));
        return true;
    }
    if (const auto* pCircle = rix_cast<Rix2CircleSection>(&section)) {
        if (IsZero(pCircle->getRadius(), DOUBLE_EPS))
            return RejectType(source.key, source.name, L"圆形桩的半径为0");
        AddSizedType(source, RixCircularSection(pCircle->getRadius()));
        return true;
    }
    // Compares the exact type id: any section kind other than the plain one with an outline is
    // refused.
    TEC_RETURN_IF(section.getTypeId() != EntityType::Section, L"未知的截面类型", false);
    return ParsePolygonSection(source, section);
}

bool RixSectionlPileConverter::ParsePolygonSection(const TypeSource& source, const Rix2Section& section)
{
    if (!section.getPolyPtr())
        return true;
    std::wstring error;
    auto pPolygon = RixImportUtil::ImportPolygon(section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    // The loop serves to recognise the shape, while the polygon is what gets stored when no
    // standard shape is found.
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    if (!pLoop)
        return RejectTypeOutline(source.key, source.name, error);
    if (!IsWellFormed(*pPolygon))
        return true;

    const auto move = ReadMoveToOrigin(section);
    if (!move)
        return false;
    // Loop and polygon move by the same vector. Otherwise a recognised offset and a stored outline
    // would refer to different origins.
    pLoop->Translate(*move);
    pPolygon->Translate(*move);
    // A recognised outline is replaced by a standard section with its own placement. Anything else
    // keeps the polygon as a special shape, named without a size.
    if (RixTovSectionInfo info; AlienSectionIdentifier::ParseLoopInfo(pLoop.get(), info))
        AddSectionlPile(source, std::move(info));
    else
        JoinOrAddType(source, AlienPile, source.GetTypeName(L""),
                      std::make_unique<RixAlienSectionType>(std::move(pPolygon)));
    return true;
}

void RixSectionlPileConverter::AddSectionlPile(const TypeSource& source, RixTovSectionInfo info)
{
    // Stored under the pile's own key even if its type is later joined to another, because
    // ReadPlacement needs the offset and angle of this particular drawing.
    if (info.opPlacement)
        m_sectionPlacements[source.key] = *info.opPlacement;
    auto& section = info.opSection;
    TEC_RETURN_IF_NULL(section);

    // Existing models know these types with the grade twice in their names.
    const bool namesSize = CheckUpdate() || IsRectangleOrCircle(*section);
    // In a first import, L, T and Z sections take the name that the type book gives for their
    // size. A rectangle or circle, or any shape during an update, carries the size text in its
    // name.
    const auto baseName =
        namesSize ? source.GetTypeName(L"_" + info.sizeText) : m_typeBook.GetNameForSize(source.name, info.sizeText);
    // GetTypeName has already put the grade in, so a name from there ends like -C30-C30; the type
    // book is not given the grade, so its names get it here for the first time.
    JoinOrAddType(source, PILE, baseName + L"-" + source.grade, std::move(section));
}

bool RixSectionlPileConverter::ParsePileEntity(const ParseSource& pile)
{
    // ParseEdo calls this for each parametric pile, so the second pile with the same type key
    // stops here and uses the type of the first.
    if (FindTypeGuid(pile.typeKey))
        return true;
    const Rix2Entity& entity = *pile.pEntity;
    const TypeSource source(IntToString(pile.typeKey), RixImportUtil::GetRix2EntityName(&entity),
                            ReadConcreteGrade(entity, pile.typeKey, m_instanceParameters));
    // Tests the name as read, since the valid name made from it may differ.
    if (source.rawName.empty())
        return RejectWithoutReason(GetImportLog(), source.key, L"", L"构件名称为空，RIX存在非法数据");

    if (!entity.hasShape())
        return false;
    TEC_RETURN_IF(!entity.getShapePtr(), L"pShape 是空指针", false);
    const auto* pShape = rix_cast<Rix2SectionPointShape>(entity.getShapePtr());
    if (!pShape)
        return RejectType(source.key, source.name, L"暂不支持的构件类型");
    TEC_RETURN_IF(!pShape->getPolyPtr(), L"pRix2Polygon 是空指针", false);
    TEC_RETURN_IF(!pShape->getLocalCoordinatePtr(), L"pRix2Coordinates3d 是空指针", false);
    // The origin of the shape's local coordinates marks the foot of the pile, and its z gives the
    // length below.
    const auto* pFoot = pShape->getLocalCoordinatePtr()->getOriginPtr();
    TEC_RETURN_IF(!pFoot, L"pOriginVector3d 是空指针", false);

    // With the level at 0, a foot at -5000 gives 5000. A foot at 300 gives -300, which is kept: a
    // cap underside at 500 still leaves 200 in FitUnderCap.
    m_pileLengths[pile.typeKey] = pile.pLevel->GetHeight() - pFoot->getZ();
    return ParseShapeSection(source, *pShape->getPolyPtr());
}

bool RixSectionlPileConverter::ParseShapeSection(const TypeSource& source, const Rix2Polygon& polygon)
{
    std::wstring error;
    auto pPolygon = RixImportUtil::ImportPolygon(&polygon, error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    if (!pLoop)
        return RejectWithoutReason(GetImportLog(), source.key, source.name, error.empty() ? L"截面轮廓有问题" : error);
    // Unlike the sectional pile, no recognised placement is stored here, so ReadPlacement returns
    // the shape's placement as it was read.
    vela::Vector2d centre;
    RixTovSectionInfo info;
    if (!pPolygon->GetReferencePoint(centre) || !AlienSectionIdentifier::ParseLoopInfo(pLoop.get(), info) ||
        !info.opSection)
        return false;
    // The sizes say all there is to know about these two, so the outline is dropped and the
    // standard section takes its place.
    if (IsRectangleOrCircle(*info.opSection)) {
        AddSizedType(source, *info.opSection);
        return true;
    }

    // Like a rectangle or a circle, the profile is centred on the pile's axis wherever it was drawn.
    pPolygon->Translate({-centre, 0});
    // L, T and Z stay special shapes here and get a family of their own. The recognised kind
    // decides only the label and the name.
    auto opProfile = std::make_unique<RixAlienSectionType>(std::move(pPolygon));
    const auto* pKind = std::ranges::find(FlangedKinds, info.opSection->GetSectionType(), &FlangedKind::sectionType);
    if (pKind != std::end(FlangedKinds))
        JoinOrAddType(source, pKind->label, source.GetTypeName(pKind->suffix), std::move(opProfile));
    else
        JoinOrAddType(source, AlienPile, source.name + L"_未知截面类型", std::move(opProfile));
    return true;
}

void RixSectionlPileConverter::AddSizedType(const TypeSource& source, const RixSection& section)
{
    if (const auto* pRectangle = SectionCast<RixRectangularSection>(&section)) {
        // A section 400 wide and 600 high gets a suffix of the form _400X600, width first. The
        // section is cloned because the caller keeps the one passed in.
        const auto size = L"_" + SizeText(pRectangle->GetWidth()) + L"X" + SizeText(pRectangle->GetHeight());
        JoinOrAddType(source, L"矩形桩", source.GetTypeName(size), section.Clone());
    } else if (const auto* pCircle = SectionCast<RixCircularSection>(&section)) {
        // The number in the name is the radius, not the diameter.
        JoinOrAddType(source, L"圆形桩", source.GetTypeName(L"_" + SizeText(pCircle->GetRadius())), section.Clone());
    }
}

void RixSectionlPileConverter::JoinOrAddType(const TypeSource& source, const wchar_t* label, std::wstring typeName,
                                             vela::OwnerPtr<RixSection> opSection)
{
    // Enter looks for an earlier type to share. When there is one, this key is tied to it and the
    // new section is discarded. It has to run before the name and the section are moved into the
    // new type.
    if (JoinType(GetInstanceTypeById(m_typeBook.Enter(typeName, *opSection, source.key)), source.key))
        return;
    auto opType =
        std::make_unique<TecRixSectionlPileType>(source.key, label, std::move(typeName), std::move(opSection));
    // The length of the pile that created the type. Piles that join later do not change it, as
    // each record carries its own length.
    opType->SetHeight(m_pileLengths.Get(source.key, DefaultLength));
    opType->SetConcreGrade(source.grade);
    opType->SetOriginalType(source.rawName);
    AddType(std::move(opType));
}

bool RixSectionlPileConverter::ParseSectionlPileEdo(Source<Rix2SectionlPile>& source)
{
    // RejectLength and AddPileInstance dereference source.pTypeGuid, so the type must have been
    // found before either is called.
    if (!ReadName(source) || !FindInstanceType(source, UnImportReason::BadData))
        return false;
    const auto* shape = source->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    TEC_RETURN_IF(shape->getTypeId() != EntityType::PointShape && shape->getTypeId() != EntityType::SectionPointShape,
                  L"typeId异常", false);
    const auto placement = ReadPlacement(source, *shape);
    if (!placement)
        return false;

    const double top = source.GetElevationOrWarn(source->getTopElevPtr(), L"rix中无topElev值，导致标高偏移不正确");
    // The length must be positive already, since no cap will change it later.
    if (!GivesBody(GetLength(source)))
        return RejectLength(source, L"桩的高度为0，不予导入");
    // The record holds the top relative to the level: a top at 2500 on a level at 3000 gives -500.
    AddPileInstance(source, *placement, top - source.pLevel->GetHeight());
    return true;
}

bool RixSectionlPileConverter::ParsePileEdo(ParseSource& source)
{
    if (!ReadName(source) || !FindInstanceType(source, UnImportReason::BadData))
        return false;
    const auto* pShape = source.pEntity->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, false);
    TEC_RETURN_IF(pShape->getTypeId() != EntityType::SectionPointShape, L"typeId异常", false);
    const auto placement = ReadPlacement(source, *pShape);
    if (!placement)
        return false;

    // A foot above the level may still lie below the cap.
    if (IsZero(GetLength(source), DOUBLE_EPS))
        return RejectLength(source, L"参数化桩的高度为0，不予导入");
    // Zero is enough, because FitUnderCap works out the top of a parametric pile from its cap and
    // does not read this value.
    AddPileInstance(source, *placement, 0.0);
    return true;
}

std::optional<PointPlacement> RixSectionlPileConverter::ReadPlacement(const ParseSource& source,
                                                                      const Rix2Shape& shape) const
{
    const auto* pSectionShape = rix_cast<Rix2SectionPointShape>(&shape);
    TEC_RETURN_IF_NULL(pSectionShape, std::nullopt);
    const auto placement = ReadPointPlacement(*pSectionShape);
    const auto* pRecognised = m_sectionPlacements.Find(source.typeKey);
    // Without a recognised section there is nothing to correct, and a placement that could not be
    // read is passed on as empty.
    if (!placement || !pRecognised)
        return placement;

    // Unlike a column, a pile subtracts the offset of its section.
    return PlaceRecognisedSection(*placement, {pRecognised->angle, -pRecognised->offset, pRecognised->isMirror});
}

double RixSectionlPileConverter::GetLength(const ParseSource& source) const
{
    // Looked up by the pile's own key, so a shared type does not impose its height on the pile.
    return m_pileLengths.Get(source.typeKey, DefaultLength);
}

bool RixSectionlPileConverter::RejectLength(const ParseSource& source, const wchar_t* message) const
{
    const auto* instanceType = GetInstanceTypeById(*source.pTypeGuid);
    TEC_RETURN_IF_NULL(instanceType, false);
    return RejectEntity(source, instanceType->GetType(), message, UnImportReason::BadData);
}

void RixSectionlPileConverter::AddPileInstance(const ParseSource& source, const PointPlacement& placement,
                                               double topElevation)
{
    auto opPile = std::make_unique<TecRixSectionlPile>(source.id, *source.pTypeGuid, source.levelId);
    // The z is the height of the level, not of the pile's top, which is recorded separately below.
    opPile->SetPosition({placement.insertPoint, source.pLevel->GetHeight()});
    opPile->SetLength(GetLength(source));
    opPile->SetParameters(m_instanceParameters.Get(source.typeKey));
    opPile->SetAngle(placement.angle);
    opPile->SetIsMirror(placement.isMirror);
    opPile->SetTopElevation(topElevation);
    // Decides in FitUnderCap whether the cap sets the top and length or the recorded values stand.
    opPile->SetIsPile(source.pEntity->getTypeId() == EntityType::Pile);
    AddRecord(std::move(opPile));
}

} // namespace tec
