// The importer's records of walls, which converters read, and of wall openings, which they fill.
#pragma once

#include "importer/RixRecords.h"

namespace tec {

class RixWall : public RixInstance
{
public:
    using RixInstance::RixInstance;
    RixWall(const RixWall& other);

    vela::OwnerPtr<RixInstance> Clone() const override;
    /// False without a location curve.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    /// The wall's axis, a level curve.
    const vela::ICurve3d* GetLocationCurve() const { return m_opCurve.get(); }
    void SetLocationCurve(vela::OwnerPtr<vela::ICurve3d> opCurve) { m_opCurve = std::move(opCurve); }

    const RixHeightInfo& GetHeightInfo() const { return m_heightInfo; }
    void SetHeightInfo(const RixHeightInfo& heightInfo) { m_heightInfo = heightInfo; }

private:
    vela::OwnerPtr<vela::ICurve3d> m_opCurve;
    RixHeightInfo m_heightInfo;
};

class RixWallType : public RixInstanceType
{
public:
    static constexpr TypeKind Kind = TypeKind::Wall;

    RixWallType(std::wstring guid, std::wstring name, std::wstring type, double thickness);

    double GetThickness() const { return m_thickness; }

private:
    double m_thickness;
};

enum class RixOpeningKind
{
    Door = 4,
    Window = 5
};

/// On which side of a door-window its window lies, seen along the wall. A file may hold other numbers too.
enum class RixWinPositionEnum
{
    TowardsStart = 0,
    TowardsEnd = 1
};

/// A door, a window, or one of the two parts of a door-window.
class RixWallOpening : public RixInstance
{
public:
    RixWallOpening(std::wstring instanceId, std::wstring typeId, std::wstring levelId, RixOpeningKind kind,
                   RixWinPositionEnum winPosition, double insertPointOffset);

    vela::OwnerPtr<RixInstance> Clone() const override;
    bool Translate(const vela::Vector3d& vector) override;

    RixOpeningKind GetKind() const { return m_kind; }
    RixWinPositionEnum GetWinPosition() const { return m_winPosition; }
    /// For a part of a door-window, the width of the other part.
    double GetInsertPointOffset() const { return m_insertPointOffset; }

    /// The exchange id of the wall.
    const std::wstring& GetHostId() const { return m_hostId; }
    void SetHostId(std::wstring hostId) { m_hostId = std::move(hostId); }

    /// The middle of the sill, in world coordinates.
    const vela::Vector3d& GetPosition() const { return m_position; }
    void SetPosition(const vela::Vector3d& position) { m_position = position; }

    /// The sill above the level.
    double GetLevelOffset() const { return m_levelOffset; }
    void SetLevelOffset(double offset) { m_levelOffset = offset; }

private:
    RixOpeningKind m_kind;
    RixWinPositionEnum m_winPosition;
    double m_insertPointOffset;
    std::wstring m_hostId;
    vela::Vector3d m_position;
    double m_levelOffset = 0;
};

class RixDoorOrWindowType : public RixInstanceType
{
public:
    static constexpr TypeKind Kind = TypeKind::DoorOrWindow;

    RixDoorOrWindowType(std::wstring guid, std::wstring name, std::wstring type, bool isDoor);

    bool GetIsDoor() const { return m_isDoor; }

    vela::RectSize GetSize() const { return {m_width, m_height}; }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

private:
    bool m_isDoor;
    double m_width = 0;
    double m_height = 0;
};

} // namespace tec
