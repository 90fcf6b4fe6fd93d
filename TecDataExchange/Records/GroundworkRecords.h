// The records of beddings, sump pits and trenches.
#pragma once

#include "TecRixInstance.h"

namespace tec {

enum class BeddingKind
{
    Point = 0,
    Line = 1,
    Face = 2
};

/// The kind decides which geometry counts: the insert point, the axis curve with its end elevations, or the outline.
/// The outline is the polygon if there is one, else the poly-curve, else the loops.
class TecBedding : public PointRecord, public EndElevations
{
public:
    TecBedding(std::wstring instanceId, std::wstring typeId, std::wstring levelId, BeddingKind kind);

    /// Leaves out the geometry of the other kinds.
    vela::OwnerPtr<RixInstance> Clone() const override;
    /// False for a point bedding, although it moves, and for one without geometry.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    BeddingKind GetKind() const { return m_kind; }
    void SetKind(BeddingKind kind) { m_kind = kind; }

    /// Of a point or face bedding, relative to the level.
    double GetTopElevation() const { return m_topElevation; }
    void SetTopElevation(double elevation) { m_topElevation = elevation; }

    const vela::ICurve3d* GetCurve() const { return m_opCurve.get(); }
    void SetCurve(vela::OwnerPtr<vela::ICurve3d> opCurve) { m_opCurve = std::move(opCurve); }

    const vela::IPolygon* GetPolygon() const { return m_opPolygon.get(); }
    void SetPolygon(vela::OwnerPtr<vela::IPolygon> opPolygon) { m_opPolygon = std::move(opPolygon); }

    const vela::IPolyCurve* GetPolyCurve() const { return m_opPolyCurve.get(); }
    void SetPolyCurve(vela::OwnerPtr<vela::IPolyCurve> opPolyCurve) { m_opPolyCurve = std::move(opPolyCurve); }

    std::vector<const vela::IPolyCurve*> GetLoops() const { return GetPresentLoops(m_loops); }
    void SetLoops(OwnedLoops loops) { m_loops = std::move(loops); }

private:
    void CopyGeometryFrom(const TecBedding& source);
    bool TranslateOutline(const vela::Vector3d& vector);
    void MergeOutline(vela::Box3d& box) const;

    BeddingKind m_kind;
    double m_topElevation = 0;
    vela::OwnerPtr<vela::ICurve3d> m_opCurve;
    vela::OwnerPtr<vela::IPolygon> m_opPolygon;
    vela::OwnerPtr<vela::IPolyCurve> m_opPolyCurve;
    OwnedLoops m_loops;
};

/// Point and line beddings have a rectangular section, face beddings none.
class TECRixBeddingType : public SectionTypeRecord<TypeKind::Bedding>
{
public:
    using SectionTypeRecord::SectionTypeRecord;

    /// For a line bedding, the height of its section.
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }

    BeddingKind GetKind() const { return m_beddingKind; }
    void SetKind(BeddingKind kind) { m_beddingKind = kind; }

private:
    double m_thickness = 0;
    BeddingKind m_beddingKind = BeddingKind::Point;
};

class TecSectionSump : public HostedPointRecord
{
public:
    static constexpr double NoSlopeAngle = -1.0;

    using HostedPointRecord::HostedPointRecord;

    /// The copy has no host and no slope angle.
    vela::OwnerPtr<RixInstance> Clone() const override;

    /// Absolute, unlike the elevations of other records.
    double GetSlabTopElevation() const { return m_slabTopElevation; }
    void SetSlabTopElevation(double elevation) { m_slabTopElevation = elevation; }

    /// How far the bottom slab reaches beyond the pit.
    double GetOutside() const { return m_outside; }
    void SetOutside(double outside) { m_outside = outside; }

    double GetBottomSlabThick() const { return m_bottomSlabThickness; }
    void SetBottomSlabThick(double thickness) { m_bottomSlabThickness = thickness; }

    /// Whether the side slope is given by its angle or by its width.
    bool IsAngleSlope() const { return m_isAngleSlope; }
    void SetIsAngleSlope(bool isAngleSlope) { m_isAngleSlope = isAngleSlope; }

    double GetSlopeAngle() const { return m_slopeAngle; }
    void SetSlopeAngle(double angle) { m_slopeAngle = angle; }

    double GetSlopeWidth() const { return m_slopeWidth; }
    void SetSlopeWidth(double width) { m_slopeWidth = width; }

private:
    double m_slabTopElevation = 0;
    double m_outside = 0;
    double m_bottomSlabThickness = 0;
    bool m_isAngleSlope = false;
    double m_slopeAngle = NoSlopeAngle;
    double m_slopeWidth = 0;
};

class TecRixSectionSumpType : public SectionTypeRecord<TypeKind::SectionSump>
{
public:
    using SectionTypeRecord::SectionTypeRecord;
};

class TecRixTrenchUnit : public CurveRecord
{
public:
    TecRixTrenchUnit(std::wstring instanceId, std::wstring typeId, std::wstring name, std::wstring levelId);

    /// The copy has no name.
    vela::OwnerPtr<RixInstance> Clone() const override;

    const std::wstring& GetName() const { return m_name; }

    /// Sideways from the axis.
    double GetOffset() const { return m_offset; }
    void SetOffset(double offset) { m_offset = offset; }

    /// The bottom of the unit above its level.
    double GetLevelOffset() const { return m_levelOffset; }
    void SetLevelOffset(double offset) { m_levelOffset = offset; }

private:
    std::wstring m_name;
    double m_offset = 0;
    double m_levelOffset = 0;
};

class TecRixTrench : public UnitContainer<TecRixTrench, TecRixTrenchUnit>
{
public:
    using UnitContainer::UnitContainer;

    void AddTrenchUnit(vela::OwnerPtr<TecRixTrenchUnit> opUnit) { AddUnit(std::move(opUnit)); }
    const Units& GetTrenchUnits() const { return GetUnits(); }
    Units& GetTrenchUnitsFW() { return GetUnitsFW(); }
    TecRixTrenchUnit* GetTrenchUnitById(std::wstring_view id) const { return GetUnitById(id); }
};

class TecRixTrenchUnitType : public SectionTypeRecord<TypeKind::TrenchUnit>
{
public:
    using SectionTypeRecord::SectionTypeRecord;
};

class TecRixTrenchType : public TypeRecord<TypeKind::Trench>
{
public:
    using UnitTypes = std::vector<vela::OwnerPtr<TecRixTrenchUnitType>>;

    using TypeRecord::TypeRecord;

    void AddUnitType(vela::OwnerPtr<TecRixTrenchUnitType> opUnitType) { m_unitTypes.push_back(std::move(opUnitType)); }
    const UnitTypes& GetUnitTypes() const { return m_unitTypes; }

    /// The first unit type of that type name; an empty name finds none.
    TecRixTrenchUnitType* GetUnitTypeByName(std::wstring_view typeName) const;

private:
    UnitTypes m_unitTypes;
};

} // namespace tec
