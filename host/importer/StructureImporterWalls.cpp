// The part of StructureImporter that reads walls and makes their elements.
#include "host/importer/StructureImporter.h"
#include "host/product/Walls.h"
#include "importer/DecimalProcessUtils.h"
#include "importer/ImportUtil.h"
#include "importer/RixImportUtil.h"
#include "importer/RixLevelsConverter.h"
#include "product/WallUtils.h"
#include "rix/Openings.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Constants::MIN_MODEL_SIZE;
using Path = std::vector<vela::Vector3d>;

// In world coordinates at z 0; null when there is none to be had.
vela::OwnerPtr<vela::ICurve3d> ReadAxis(const Rix2SectionLineShape* pShape)
{
    if (!pShape)
        return nullptr;
    // A shape without a local coordinate has its line taken as it stands, already in world terms.
    // The curve is read at z 0.
    auto opAxis = RixImportUtil::ImportCurve3d(pShape->getLinePtr(), 0);
    if (!opAxis || !pShape->hasLocalCoordinate())
        return opAxis;
    // A coordinate that is announced but can't be reached gives no axis, not an unplaced one.
    // FindFlaw then turns the wall down, so it is never built in the wrong place.
    if (!pShape->getLocalCoordinatePtr())
        return nullptr;
    // Both the curve and the matrix are reduced to plan, so a height or tilt in the local
    // coordinate doesn't reach the axis.
    const auto toWorld = RixImportUtil::Rix2Coord3dToOrlaCoord3d(pShape->getLocalCoordinatePtr()).GetWorldMatrix();
    return vela::ICurve3d::Create(opAxis->InPlan().Transformed(toWorld.InPlan()));
}

// Turns the elevation texts into offsets from the level. With the level at 3000, a bottom text
// that resolves to 2900 and a top text that resolves to 6000 give offsets of -100 and 3000, and so
// a height of 3100.
RixHeightInfo ReadHeights(const Rix2LineWall& wall, const RixLevel& level)
{
    const auto offsetOf = [&](const Rix2String* pText, double fallback) {
        return pText ? RixImportUtil::GetAbHeightByElevStr(pText->getValue(), &level) - level.GetHeight() : fallback;
    };
    RixHeightInfo heights;
    heights.startBottomOffset = offsetOf(wall.getBottomElevPtr(), 0);
    heights.startTopOffset = offsetOf(wall.getTopElevPtr(), 0);
    // The end takes over the start's offsets when it has no text of its own, so the start must be
    // read first. A wall with no end elevations thus gets level edges.
    heights.endBottomOffset = offsetOf(wall.getEndPtBottomElevPtr(), heights.startBottomOffset);
    heights.endTopOffset = offsetOf(wall.getEndPtTopElevPtr(), heights.startTopOffset);
    // Has to come before the heights are worked out, so that they are the differences of the
    // normalized offsets.
    DecimalProcessUtils::NormalizeDecimal(heights);
    heights.startHeight = heights.startTopOffset - heights.startBottomOffset;
    heights.endHeight = heights.endTopOffset - heights.endBottomOffset;
    return heights;
}

// Null for a sound wall, else the reason for the user. A gable may come down to nothing at one end.
const wchar_t* FindFlaw(const RixWall& wall, double thickness)
{
    // A null axis here is how a failure in ReadAxis reaches the user.
    const vela::ICurve3d* pAxis = wall.GetLocationCurve();
    if (!pAxis || pAxis->GetLength() < MIN_MODEL_SIZE)
        return L"墙的轴线有问题";
    if (thickness < MIN_MODEL_SIZE)
        return L"墙厚度必须大于0";
    // Heights of 3000 and 0 pass as a gable. 0 and 0 fail because the higher end is too low, and
    // -1 and 3000 fail because top and bottom would cross along the wall.
    const auto [lower, higher] = std::minmax(wall.GetHeightInfo().startHeight, wall.GetHeightInfo().endHeight);
    return lower < 0 || higher < MIN_MODEL_SIZE ? L"墙的顶标高必须高于底标高" : nullptr;
}

// An element turns through half a circle at most, so a longer arc gives two of equal length.
std::vector<Path> GetPieces(const vela::ICurve3d& axis)
{
    // Each path is the point list of one element. An arc may give several; any other curve gives
    // one path from start to end.
    if (axis.GetType() == vela::CurveType::Arc)
        return ImportUtil::GetArcData(&axis);
    std::vector<Path> pieces(1);
    pieces.front() = {axis.GetStartPoint(), axis.GetEndPoint()};
    return pieces;
}

// Bottom and top of the wall at a joint between pieces, where joint 0 is the start and joint
// pieceCount the end. With bottoms of 0 and 300 and two pieces, the joints lie at 0, 150 and 300.
// Neighbouring pieces ask for the same joint, so their edges meet. pieceCount must not be 0.
vela::Interval GetOffsetsAt(const RixHeightInfo& heights, std::size_t joint, std::size_t pieceCount)
{
    const double share = static_cast<double>(joint) / static_cast<double>(pieceCount);
    return {std::lerp(heights.startBottomOffset, heights.endBottomOffset, share),
            std::lerp(heights.startTopOffset, heights.endTopOffset, share)};
}

} // namespace

void StructureImporter::ParseWall(const Rix2LineWall& wall, const std::wstring& levelId)
{
    const auto* pShape = rix_cast<Rix2SectionLineShape>(wall.getShapePtr());
    const auto* pDefinition = rix_cast<Rix2LineWall>(wall.getDefinitionPtr());
    // Name and thickness come from the definition when there is one, otherwise from the wall
    // itself, so walls that share a definition share a type.
    const Rix2LineWall& typeSide = pDefinition ? *pDefinition : wall;
    // The shape's width stands in just when the type side states no thickness and there is a shape
    // to ask.
    const double thickness = typeSide.hasThickness() || !pShape ? typeSide.getThickness() : pShape->getWidth();

    std::wstring id = ToIdText(wall);
    // A reference to the map's slot, so setting pType below also fills the map. Walls of one name
    // but 200 and 250 thick get two types, as thickness is part of the key.
    const RixWallType*& pType = m_wallTypes[{typeSide.hasName() ? typeSide.getNamePtr()->getValue() : "", thickness}];
    if (!pType) {
        // The type takes the id of the first wall that needs it. That id is copied here and may be
        // moved into the wall only afterwards.
        auto opType = std::make_unique<RixWallType>(
            id, GetKindName(wall.getTypeId()), ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(&typeSide)),
            thickness);
        pType = opType.get();
        m_types.Add(std::move(opType));
    }

    auto opWall = std::make_unique<RixWall>(std::move(id), pType->GetGuid(), levelId);
    opWall->SetLocationCurve(ReadAxis(pShape));
    opWall->SetHeightInfo(ReadHeights(wall, *RixLevelsConverter::GetInstance()->GetRixLevelById(levelId)));
    // Must follow the two setters, since FindFlaw reads the axis and heights back from the wall. A
    // rejected wall doesn't enter m_instances.
    if (const wchar_t* pFlaw = FindFlaw(*opWall, thickness))
        return Reject(*opWall, *pType, pFlaw);
    m_instances.push_back(std::move(opWall));
}

void StructureImporter::CreateOrUpdateWall(const RixWall& wall, const RixWallType& type)
{
    const IdKey id(wall.GetInstanceId());
    vela::IDocument& document = m_context.document;
    const std::vector<vela::IElement*> earlier = GetEarlierWalls(id);
    // Keeps the host type for later walls of the same type. A null result leaves the slot empty,
    // so the next wall tries again.
    const vela::IFamilyType*& pHostType = m_hostWallTypes[type.GetGuid()];
    if (!pHostType)
        pHostType = FindOrCreateWallType(document, type.GetType(), type.GetThickness());

    // Needs a wall with an axis, which ParseWall makes sure of before it stores one.
    auto pieces = GetPieces(*wall.GetLocationCurve());
    // Piece i reuses earlier element i, and what is left over goes. If an arc once gave three
    // elements and the wall now needs one, elements 1 and 2 are deleted.
    for (std::size_t i = pieces.size(); i < earlier.size(); ++i)
        document.DeleteElement(earlier[i]->GetElementId());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const WallInput input{pHostType, RixLevelsConverter::GetInstance()->GetLevelId(wall.GetLevelId()),
                              std::move(pieces[i]), GetOffsetsAt(wall.GetHeightInfo(), i, pieces.size()),
                              GetOffsetsAt(wall.GetHeightInfo(), i + 1, pieces.size())};
        const bool isNew = i >= earlier.size();
        const vela::IElement* pElement = isNew ? CreateWall(input) : earlier[i];
        // The first piece that fails ends the work on this wall, and the pieces after it are not
        // tried.
        if (isNew ? !pElement : !UpdateWall(earlier[i], input))
            return Reject(wall, type, L"构件创建失败");
        if (isNew)
            m_context.log.LogSuccess(type.GetName());
        RixIdToInstanceIdUtil::LogIdRelationship(id, pElement->GetElementId());
    }
}

std::vector<vela::IElement*> StructureImporter::GetEarlierWalls(IdKey id) const
{
    std::vector<vela::IElement*> walls;
    // The order of the relationships decides which element each piece updates. Elements that are
    // not walls are left out, so they are neither updated nor deleted as surplus.
    for (const vela::ElementId elementId : m_context.data.relationships.Find(id)) {
        if (vela::IElement* pElement = m_context.document.GetElement(elementId); OrlaWallUtils::IsWall(pElement))
            walls.push_back(pElement);
    }
    return walls;
}

} // namespace tec
