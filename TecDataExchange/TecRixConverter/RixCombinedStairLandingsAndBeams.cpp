// Parses the landings and the beams of a combined stair.
#include "TecRixConverter/RixCombinedStairConverter.h"

#include "Constants.h"
#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"
#include "importer/ProfileCurvesUtil.h"
#include "vela/services/StringUtil.h"

namespace tec {
namespace {

namespace MathUtils = vela::MathUtils;

// Largest difference in width or height at which a beam still counts as having the section of its
// definition.
constexpr double SectionTolerance = 0.01;

// Counter-clockwise loops in world coordinates; none on failure.
RixFloor::Profiles ReadLandingProfiles(const Rix2FaceShape& shape, const vela::Coordinate3d& system,
                                       std::wstring& message)
{
    const auto* pPoly = shape.getPolyPtr();
    TEC_RETURN_IF_NULL(pPoly, {});
    const auto opPolygon = RixImportUtil::ImportPolygon(pPoly, system, message);
    if (!opPolygon || opPolygon->IsEmpty()) {
        // The general text is used only when the import gave no reason of its own.
        if (message.empty())
            message = Tr(L"梯台轮廓有问题");
        return {};
    }

    RixFloor::Profiles profiles;
    for (const vela::IPolyCurve& loop : opPolygon->Loops()) {
        // Cloned because the loops belong to the imported polygon, which ends with this function.
        vela::IPolyCurve& profile = *profiles.emplace_back(loop.Clone());
        if (!profile.IsCounterClockwise())
            profile.Reverse();
        // Only a LocalPolygon is still in the coordinates of its system at this point. Moving the
        // other kinds as well would apply the placement twice.
        if (pPoly->getTypeId() == EntityType::LocalPolygon && !system.GetWorldMatrix().IsIdentity())
            profile.Transform(system.GetWorldMatrix());
    }
    return profiles;
}

std::wstring ReadBeamName(const Rix2LineBeam& beam)
{
    const std::string_view name = beam.getNamePtr()->getValue();
    const auto* pConfig = RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface();
    // The span is cut from the name only if the configuration says 0; without a configuration the
    // name stays whole.
    if (pConfig && pConfig->GetKeepBeamSpan() == 0)
        return RixImportUtil::ToWStringFromAnsiString(RixImportUtil::EliminateBeamSpan(name));
    return RixImportUtil::ToWStringFromAnsiString(name);
}

// Follows the same two steps as the lookup of flights: entity to guid, guid to type. The type can
// be changed through the result, as ParseStairBeamEdo does.
RixBeamType* FindBeamType(const TecRixCombinedStairType& stairType, const std::wstring& key)
{
    return stairType.GetBeamType(stairType.GetPartGuid(key));
}

// Files the beam type of that name for the entity `key`, and makes it if need be.
template <class Section>
void FileBeamType(const std::wstring& key, std::wstring_view label, std::wstring typeName, const Section& section,
                  TecRixCombinedStairType& stairType)
{
    const auto* pExisting = stairType.GetBeamTypeByName(typeName);
    // Done in both cases, so the key can be looked up whether it shares a type or brings its own.
    stairType.AddSubTypeGuid(key, pExisting ? pExisting->GetGuid() : key);
    // The section is cloned because callers pass a temporary.
    if (!pExisting)
        stairType.AddBeamType(key, std::make_unique<RixBeamType>(key, Tr(label), std::move(typeName), section.Clone()));
}

// In world coordinates. Like a flight, a beam lies at the height of its shape's own system, or else at its elevation.
vela::OwnerPtr<vela::ICurve3d> ReadBeamCurve(const Source<Rix2LineBeam>& beam, double width)
{
    const Rix2Shape* pShape = beam->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, nullptr);
    const auto* pLineShape = rix_cast<Rix2SectionLineShape>(pShape);
    TEC_RETURN_IF(!pLineShape, L"目前只导入线式梁", nullptr);
    // Fails for a curve that cannot be centred with the given axis offset and width; the beam is
    // then dropped.
    auto opCurve = ImportCentreCurve(*pLineShape, Normalized(beam->getAxisOffset()), width);
    TEC_RETURN_IF_NULL(opCurve, nullptr);
    // Without a local system the curve has no height of its own yet. With one, adding the
    // elevation would raise the beam twice.
    if (!pShape->hasLocalCoordinate())
        opCurve->Translate({0, 0, beam.GetElevation(beam->getEndPtTopElevPtr())});
    return MoveIntoWorld(*opCurve, *pShape) ? std::move(opCurve) : nullptr;
}

} // namespace

// True if the type was known or has been filed now. A type shared by name gives false, yet the key
// is tied to it and ParseFaceSlabEdo will find it.
bool RixCombinedStairConverter::ParseFaceSlabEntity(const Rix2FaceSlab& slab, StairType& type)
{
    const std::wstring key = IntToString(slab.getID());
    if (type.GetFloorType(type.GetPartGuid(key)))
        return true;
    const std::wstring name = RixImportUtil::GetRix2EntityName(&slab);
    const double thickness = slab.getThickness();
    if (MathUtils::IsZero(thickness))
        return RejectType(key, name, L"梯台厚度为0");

    const std::wstring thicknessText = vela::StringUtil::ToWString(std::abs(thickness), 0);
    // The thickness is added unless the name contains it, so that landings of one name but
    // different thickness stay apart: LT1 with 120 becomes LT1_120, while LT1-120 keeps its name.
    std::wstring typeName =
        name.find(thicknessText) != name.npos ? ImportUtil::GetValidName(name) : name + L"_" + thicknessText;
    if (const auto* pExisting = type.GetFloorTypeByName(typeName)) {
        type.AddSubTypeGuid(key, pExisting->GetGuid());
        return false;
    }
    type.AddSubTypeGuid(key, key);
    // Each new floor type overwrites this, so the last one decides the landing thickness of the
    // stair type.
    type.SetLandingThickness(thickness);
    return type.AddFloorType(key, std::make_unique<RixFloorType>(key, Tr(L"板"), std::move(typeName), thickness));
}

bool RixCombinedStairConverter::ParseFaceSlabEdo(const Source<Rix2FaceSlab>& child, TypedStair target,
                                                 std::wstring& message)
{
    std::wstring typeKey = IntToString(child.typeKey);
    // The definition must have been parsed before; the landing is otherwise left out without a
    // message.
    if (!target.type.GetFloorType(target.type.GetPartGuid(typeKey)))
        return false;
    const auto* pFaceShape = rix_cast<Rix2FaceShape>(child->getShapePtr());
    if (!pFaceShape) {
        message = Tr(L"梯台轮廓无法读取");
        return false;
    }
    const auto system = ReadLocalSystem(*pFaceShape);
    auto profiles = system ? ReadLandingProfiles(*pFaceShape, *system, message) : RixFloor::Profiles();
    // A system that could not be read also ends here, as it leaves the profiles empty. Everything
    // below may therefore dereference it.
    if (profiles.empty())
        return false;

    const double top = child.GetElevationOrWarn(child->getTopElevPtr(), L"rix中无topElev值，导致标高偏移不正确");
    auto opFloor = std::make_unique<RixFloor>(child.id, std::move(typeKey), child.levelId, false);
    // The top is absolute and the offset relative to the level: 4500 on a level at 3000 gives
    // 1500.
    opFloor->SetLevelOffset(top - child.pLevel->GetHeight());
    opFloor->SetProfiles(std::move(profiles));
    opFloor->SetParameters(m_parameters.Get(child.typeKey));
    opFloor->SetNormal(system->GetZ());
    // Without a system of its own the landing has no height in its shape, so the top elevation
    // supplies it.
    opFloor->SetOrigin(pFaceShape->hasLocalCoordinate() ? system->GetOrigin() : vela::Vector3d(0, 0, top));
    // Works on the profiles stored in the floor, as the local list has been moved into it.
    opFloor->SetPolygon(ProfileCurvesUtil::FixProfiles(opFloor->GetProfiles()));
    // Checked before the stair and its type are touched, so a landing with a bad outline leaves no
    // trace in them.
    if (!opFloor->GetPolygon()) {
        AddLogUnimportedInstance(L"楼梯平台", opFloor.get(), L"楼梯平台截面轮廓有问题");
        return false;
    }

    target.type.SetIsUsed(true);
    target.RaiseTo(opFloor->GetLevelOffset());
    target.stair.AddFloor(child.id, std::move(opFloor));
    return true;
}

// True only when the entity had its type already.
bool RixCombinedStairConverter::ParseStairBeamEntity(const Rix2LineBeam& beam, StairType& type)
{
    const std::wstring key = IntToString(beam.getID());
    if (FindBeamType(type, key))
        return true;
    const std::wstring name = ImportUtil::GetValidName(ReadBeamName(beam));
    const Rix2Section* pSection = beam.getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);

    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection)) {
        if (!FileRectBeamType(key, name, *pRectangle, type))
            return false;
    } else if (const auto* pCircle = rix_cast<Rix2CircleSection>(pSection)) {
        const double radius = pCircle->getRadius();
        // ParseStairBeamEdo later passes the size kept here to ReadBeamCurve: the radius of a
        // round beam, the width of a rectangular one.
        m_beamSizes[key] = radius;
        FileBeamType(key, ALIEN_BEAM, NameWithSizes(name, {radius}), RixCircularSection(radius), type);
    } else if (pSection->getTypeId() != EntityType::Section) {
        Warn(L"未知的截面类型");
    }
    type.SetIsUsed(true);
    return false;
}

// False means that a side is zero and the type was rejected; a type shared by name still counts as
// success.
bool RixCombinedStairConverter::FileRectBeamType(const std::wstring& key, const std::wstring& name,
                                                 const Rix2RectangleSection& section, StairType& type)
{
    const double width = section.getWidth();
    const double height = section.getHeight();
    if (MathUtils::IsZero(width))
        return RejectType(key, name, L"梯梁宽度为0");
    if (MathUtils::IsZero(height))
        return RejectType(key, name, L"梯梁高度为0");
    // Kept by entity and not by type, because the curve is read with the key that
    // ChooseBeamTypeKey returns.
    m_beamSizes[key] = width;
    // The text ends in width and height, as in 200X400, so beams of one name but different section
    // do not share a type.
    FileBeamType(key, RECT_BEAM, NameWithSizes(name, {width}) + L"X" + vela::StringUtil::ToWString(height, 0),
                 RixRectangularSection(width, height), type);
    return true;
}

// A beam of another size than its definition gets a type under its own id.
std::optional<std::wstring> RixCombinedStairConverter::ChooseBeamTypeKey(const Source<Rix2LineBeam>& child,
                                                                         const RixBeamType& beamType, StairType& type)
{
    // Only rectangular types are compared. Other types, and beams without a section of their own,
    // stay with the definition.
    const auto* pTypeSection = SectionCast<RixRectangularSection>(beamType.GetBeamSection());
    if (!pTypeSection || !child->hasSection())
        return IntToString(child.typeKey);
    const auto* pRectangleSection = rix_cast<Rix2RectangleSection>(child->getSectionPtr());
    // The type is rectangular but the beam is not, so neither the definition nor a new rectangular
    // type would fit.
    TEC_RETURN_IF_NULL(pRectangleSection, std::nullopt);
    if (MathUtils::IsEqual(pRectangleSection->getWidth(), pTypeSection->GetWidth(), SectionTolerance) &&
        MathUtils::IsEqual(pRectangleSection->getHeight(), pTypeSection->GetHeight(), SectionTolerance))
        return IntToString(child.typeKey);
    // If a type of 200X400 has a beam of 200X450, the beam is filed under its own id. A zero side
    // ends the attempt.
    if (!FileRectBeamType(child.id, ReadBeamName(*child), *pRectangleSection, type))
        return std::nullopt;
    return child.id;
}

bool RixCombinedStairConverter::ParseStairBeamEdo(const Source<Rix2LineBeam>& child, TypedStair target)
{
    if (LogIfTypeRejected(child, UnImportReason::RejectedType))
        return false;
    const auto* pBeamType = FindBeamType(target.type, IntToString(child.typeKey));
    // Each of these steps passes a failure on to the next, so the one check of the curve covers
    // them all.
    const auto typeKey = pBeamType ? ChooseBeamTypeKey(child, *pBeamType, target.type) : std::nullopt;
    auto opCurve = typeKey ? ReadBeamCurve(child, m_beamSizes.Get(*typeKey)) : nullptr;
    if (!opCurve)
        return false;

    auto opBeam = std::make_unique<RixBeam>(child.id, *typeKey, child.levelId);
    // The two ends are kept separately, as a beam may slope.
    opBeam->SetStartLevelOffset(child.GetElevation(child->getStartPtTopElevPtr()) - child.pLevel->GetHeight());
    opBeam->SetEndLevelOffset(child.GetElevation(child->getEndPtTopElevPtr()) - child.pLevel->GetHeight());
    opBeam->SetLocationCurve(std::move(opCurve));
    opBeam->SetParameters(m_parameters.Get(child.typeKey));
    // The cast needs no check here, because ReadBeamCurve gives no curve for another kind of
    // shape.
    opBeam->SetIsMirror(rix_cast<Rix2SectionLineShape>(child->getShapePtr())->getMirrorFlag());

    // Looked up again, as the chosen key may belong to a type that was filed only a moment ago.
    FindBeamType(target.type, *typeKey)->SetIsUsed(true);
    // The higher end counts for the stair. It is read before the beam is moved into the stair.
    target.RaiseTo(std::max(opBeam->GetStartLevelOffset(), opBeam->GetEndLevelOffset()));
    target.stair.AddBeam(child.id, std::move(opBeam));
    return true;
}

} // namespace tec
