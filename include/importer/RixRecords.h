// The importer's own records of columns, floors and beams, which converters fill and read like theirs.
#pragma once

#include "importer/RixInstance.h"
#include "importer/RixInstanceType.h"
#include "importer/RixSection.h"
#include "vela/geometry/Curve.h"
#include "vela/geometry/Polygon.h"

#include <string>
#include <vector>

namespace tec {

/// The vertical extent of a member at its two ends, relative to its level. A column has only a start.
struct RixHeightInfo
{
    double startBottomOffset = 0;
    double endBottomOffset = 0;
    double startTopOffset = 0;
    double endTopOffset = 0;
    double startHeight = 0;
    double endHeight = 0;
};

/// Says that a level copy gave the element `sourceId` a twin `copyId`, so that what it hosts can follow.
struct RixCopyData
{
    std::wstring sourceId;
    std::wstring copyId;
    std::wstring sourceLevelId;
    std::wstring targetLevelId;
};

enum class ColumnStructureType
{
    Framed = 0,
    Constructional = 1,
    Masonry = 2,
    Concealed = 3,
    End = 4,
    EmbracedFramed = 5,
};

class RixColumn : public RixInstance
{
public:
    using RixInstance::RixInstance;

    vela::OwnerPtr<RixInstance> Clone() const override;
    bool Translate(const vela::Vector3d& vector) override;
    /// Adds the column's axis.
    void MergeBox(vela::Box3d& box) const override;

    const std::wstring& GetTopLevelId() const { return m_topLevelId; }
    void SetTopLevelId(std::wstring levelId) { m_topLevelId = std::move(levelId); }

    const RixHeightInfo& GetHeightInfo() const { return m_heightInfo; }
    RixHeightInfo& GetHeightInfoFW() { return m_heightInfo; }
    void SetHeightInfo(const RixHeightInfo& heightInfo) { m_heightInfo = heightInfo; }

    /// The centre of the section, at the elevation of the level.
    const vela::Vector3d& GetPosition() const { return m_position; }
    void SetPosition(const vela::Vector3d& position) { m_position = position; }

    const vela::Vector2d& GetOffset() const { return m_offset; }
    void SetOffset(const vela::Vector2d& offset) { m_offset = offset; }

    double GetProfileRotation() const { return m_profileRotation; }
    void SetProfileRotation(double rotation) { m_profileRotation = rotation; }

    /// From the bottom centre to the top centre.
    const vela::Vector3d& GetSlopeDirection() const { return m_slopeDirection; }
    void SetSlopeDirection(const vela::Vector3d& direction) { m_slopeDirection = direction; }

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

    ColumnStructureType GetStructureType() const { return m_structureType; }
    void SetStructureType(ColumnStructureType structureType) { m_structureType = structureType; }

private:
    std::wstring m_topLevelId;
    RixHeightInfo m_heightInfo;
    vela::Vector3d m_position;
    vela::Vector2d m_offset;
    vela::Vector3d m_slopeDirection;
    double m_profileRotation = 0;
    ColumnStructureType m_structureType = ColumnStructureType::Framed;
    bool m_isMirror = false;
};

class RixColumnType : public RixInstanceType
{
public:
    static constexpr TypeKind Kind = TypeKind::Column;

    RixColumnType(std::wstring guid, std::wstring name, std::wstring type, vela::OwnerPtr<RixSection> opSection);

    const RixSection* GetColumnSection() const { return m_opSection.get(); }
    RixSection* GetColumnSectionFW() { return m_opSection.get(); }
    void SetColumnSection(vela::OwnerPtr<RixSection> opSection) { m_opSection = std::move(opSection); }

private:
    vela::OwnerPtr<RixSection> m_opSection;
};

/// A slab, a raft or a stair landing.
class RixFloor : public RixInstance
{
public:
    using Profiles = std::vector<vela::OwnerPtr<vela::IPolyCurve>>;

    RixFloor(std::wstring instanceId, std::wstring typeId, std::wstring levelId, bool isFloorFoundation);
    RixFloor(const RixFloor& other);

    vela::OwnerPtr<RixInstance> Clone() const override;
    /// Moves the origin, the profiles and the polygon.
    bool Translate(const vela::Vector3d& vector) override;
    /// Adds the polygon, or the profiles while there is none.
    void MergeBox(vela::Box3d& box) const override;

    /// True for a raft.
    bool GetIsFloorFoundation() const { return m_isFloorFoundation; }

    /// The top of the floor above its level.
    double GetLevelOffset() const { return m_levelOffset; }
    void SetLevelOffset(double offset) { m_levelOffset = offset; }

    /// The outline loops as they were read.
    const Profiles& GetProfiles() const { return m_profiles; }
    void SetProfiles(Profiles profiles) { m_profiles = std::move(profiles); }

    /// The repaired outline.
    const vela::IPolygon* GetPolygon() const { return m_opPolygon.get(); }
    void SetPolygon(vela::OwnerPtr<vela::IPolygon> opPolygon) { m_opPolygon = std::move(opPolygon); }

    const vela::Vector3d& GetOrigin() const { return m_origin; }
    void SetOrigin(const vela::Vector3d& origin) { m_origin = origin; }

    const vela::Vector3d& GetNormal() const { return m_normal; }
    void SetNormal(const vela::Vector3d& normal) { m_normal = normal; }

private:
    bool m_isFloorFoundation;
    double m_levelOffset = 0;
    Profiles m_profiles;
    vela::OwnerPtr<vela::IPolygon> m_opPolygon;
    vela::Vector3d m_origin;
    vela::Vector3d m_normal{0, 0, 1};
};

class RixFloorType : public RixInstanceType
{
public:
    static constexpr TypeKind Kind = TypeKind::Floor;

    RixFloorType(std::wstring guid, std::wstring name, std::wstring type, double thickness);

    /// Takes over the names, the exchange ids and the thickness.
    vela::OwnerPtr<RixInstanceType> Clone() const override;

    double GetThickness() const { return m_thickness; }

private:
    double m_thickness;
};

class RixBeam : public RixInstance
{
public:
    using RixInstance::RixInstance;
    RixBeam(const RixBeam& other);

    vela::OwnerPtr<RixInstance> Clone() const override;
    /// False without a location curve.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    const vela::ICurve3d* GetLocationCurve() const { return m_opCurve.get(); }
    void SetLocationCurve(vela::OwnerPtr<vela::ICurve3d> opCurve) { m_opCurve = std::move(opCurve); }

    /// The top of the beam above its level, at either end.
    double GetStartLevelOffset() const { return m_startLevelOffset; }
    void SetStartLevelOffset(double offset) { m_startLevelOffset = offset; }
    double GetEndLevelOffset() const { return m_endLevelOffset; }
    void SetEndLevelOffset(double offset) { m_endLevelOffset = offset; }

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

private:
    vela::OwnerPtr<vela::ICurve3d> m_opCurve;
    double m_startLevelOffset = 0;
    double m_endLevelOffset = 0;
    bool m_isMirror = false;
};

class RixBeamType : public RixInstanceType
{
public:
    static constexpr TypeKind Kind = TypeKind::Beam;

    RixBeamType(std::wstring guid, std::wstring name, std::wstring type, vela::OwnerPtr<RixSection> opSection);

    /// Takes over the names, the exchange ids and the section.
    vela::OwnerPtr<RixInstanceType> Clone() const override;

    const RixSection* GetBeamSection() const { return m_opSection.get(); }

private:
    vela::OwnerPtr<RixSection> m_opSection;
};

} // namespace tec
