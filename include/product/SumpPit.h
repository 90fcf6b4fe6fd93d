// The creator of sump pits. A pit is sunk from the top of a raft. Its concrete is a bottom slab whose sides slope up
// and out to the raft's underside, and from there rise straight through the raft, which gives way to it.
#pragma once

#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

enum SumpSlopeType : int
{
    SlopedByAngle = 0,
    SlopedByWidth = 1,
};

/// The lists have one value for each side, in the order -y, +x, +y, -x.
struct TecSumpPitInput : StructureInstanceInput
{
    static constexpr std::size_t SideCount = 4;

    double Width = 2000;
    double Length = 2000;
    double Depth = 1000; ///< From the top of the raft to the top of the bottom slab.
    double BottomSlabThickness = 100;
    std::vector<double> BottomSlabOutSides = std::vector<double>(SideCount, 500);
    SumpSlopeType SlopeType = SlopedByAngle;
    std::vector<double> SlopeAngles = std::vector<double>(SideCount, 45); ///< Degrees from the horizontal.
    std::vector<double> SlopeWidths = std::vector<double>(SideCount, 1000);
    double Angle = 0;
    vela::Vector3d Position; ///< The middle of the pit, on the top of the raft.
    vela::ElementId HostId;
    int ConcreteStrengthGrade = 4;
    int ProtectiveLayer = 25;
};

struct ITecSumpPit
{
    /// Whether the host is a raft and the sizes give a body in it: none is negative, every slope angle is above 0 and
    /// at most 90 degrees, and some concrete surrounds the pit.
    static bool CanBuild(const TecSumpPitInput& input);

    /// Also cuts the raft. Null, leaving nothing behind, without a level, a type or input that can be built.
    static vela::IInstance* Create(const TecSumpPitInput* pInput);
};

struct TecSumpPitThicknessParameterCalculator
{
    /// Takes over the thickness of the pit's raft and, if asked, renews the pit's volume. False without a raft.
    static bool UpdateTecSumpPitThicknessParameters(vela::IInstance* pSumpPit, bool updatesVolume);
};

// A pit takes these three values from its raft, so the user may not edit them.
struct TecSumpPitLevelOverride : vela::ParameterOverrider
{
    TecSumpPitLevelOverride();
};

struct TecSumpPitBottomOffsetOverride : vela::ParameterOverrider
{
    TecSumpPitBottomOffsetOverride();
};

struct TecRaftFoundationThicknessOverride : vela::ParameterOverrider
{
    TecRaftFoundationThicknessOverride();
};

} // namespace tec
