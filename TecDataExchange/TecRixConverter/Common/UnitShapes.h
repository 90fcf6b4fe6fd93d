// The outline and the place that a shape gives a unit of an isolated foundation or a pile cap.
#pragma once

#include "Records/FoundationRecords.h"
#include "rix/Core.h"

#include <optional>

namespace tec {

struct UnitOutline
{
    /// Null, or without a loop, when the outline cannot be read.
    vela::OwnerPtr<vela::IPolygon> opPolygon;
    std::wstring error;

    bool IsReadable() const { return opPolygon && !opPolygon->IsEmpty(); }
};

/// Nothing, after a warning, when the shape has no polygon.
std::optional<UnitOutline> ReadFaceOutline(const Rix2FaceShape& shape);
/// A shape without a polygon gets a copy of the profile of `pSection`; nothing, after a warning, without either.
std::optional<UnitOutline> ReadPointOutline(const Rix2PointShape& shape, const std::wstring& unitId,
                                            const RixSection* pSection);

// These place a unit that holds its outline as it was read, and give the shape's coordinate system. They give nothing
// for a shape that lacks what it needs.

/// The outline goes to world coordinates. A face without a coordinate system is passed over in silence.
std::optional<vela::Coordinate3d> PlaceOnFace(FoundationUnit& unit, const Rix2FaceShape& shape);
/// In a local system the outline becomes relative to the base insert point, and a mirrored one keeps the system's
/// turn. Without such a system it stays as it is.
std::optional<vela::Coordinate3d> PlaceAtPoint(FoundationUnit& unit, const Rix2PointShape& shape, double bottom);

/// Leaves the unit's outline with a polygon section, for the units of that type that bring none. A borrowed outline
/// does not go back: it would be moved once more by each unit that takes it.
void LeaveOutline(const FoundationUnit& unit, const Rix2Shape& shape, RixSection* pSection);

} // namespace tec
