// What the add-in's instance and type records share. The records themselves are in Records/, by element family.
#pragma once

#include "importer/RixInstance.h"
#include "importer/RixInstanceType.h"
#include "importer/RixSection.h"
#include "vela/geometry/Curve.h"
#include "vela/geometry/Polygon.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tec {

using OwnedLoops = std::vector<vela::OwnerPtr<vela::IPolyCurve>>;

/// The loops that are not null, in order.
std::vector<const vela::IPolyCurve*> GetPresentLoops(const OwnedLoops& loops);

/// Moves a curve, a loop or a polygon by minus `vector`, as a record's `Translate` does. False when there is none.
template <class Geometry>
bool MoveBack(const vela::OwnerPtr<Geometry>& opGeometry, const vela::Vector3d& vector)
{
    return opGeometry && opGeometry->Translate(-vector);
}

/// Adds the box of a curve, a loop or a polygon, if there is one.
template <class Geometry>
void MergeBoxOf(const vela::OwnerPtr<Geometry>& opGeometry, vela::Box3d& box)
{
    if (opGeometry)
        box.MergeBox(opGeometry->GetBox());
}

template <class Geometry>
vela::OwnerPtr<Geometry> CloneOrNull(const vela::OwnerPtr<Geometry>& opGeometry)
{
    return opGeometry ? opGeometry->Clone() : nullptr;
}

/// An element that is placed by an insert point, a rotation about it and a mirror flag.
class PointRecord : public RixInstance
{
public:
    using RixInstance::RixInstance;

    /// Moves the insert point; always true.
    bool Translate(const vela::Vector3d& vector) override;
    /// Adds the insert point, unless it is zero and so may never have been set.
    void MergeBox(vela::Box3d& box) const override;

    const vela::Vector3d& GetPosition() const { return m_position; }
    void SetPosition(const vela::Vector3d& position) { m_position = position; }

    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

private:
    vela::Vector3d m_position;
    double m_angle = 0;
    bool m_isMirror = false;
};

/// An element that sits in another one, such as a wall or a raft.
class HostedPointRecord : public PointRecord
{
public:
    using PointRecord::PointRecord;

    /// Leaves the box to the host element.
    void MergeBox(vela::Box3d&) const override {}

    /// The exchange id of the host element.
    const std::wstring& GetHostId() const { return m_hostId; }
    void SetHostId(std::wstring hostId) { m_hostId = std::move(hostId); }

private:
    std::wstring m_hostId;
};

/// An element that runs along an axis curve.
class CurveRecord : public RixInstance
{
public:
    using RixInstance::RixInstance;

    /// Moves the curve; false without one.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    const vela::ICurve3d* GetLocationCurve() const { return m_opCurve.get(); }
    void SetLocationCurve(vela::OwnerPtr<vela::ICurve3d> opCurve) { m_opCurve = std::move(opCurve); }

protected:
    CurveRecord(const CurveRecord& other);

private:
    vela::OwnerPtr<vela::ICurve3d> m_opCurve;
};

/// The top of a line member at its two ends, relative to its level.
class EndElevations
{
public:
    double GetStartPtTopElevation() const { return m_startElevation; }
    void SetStartPtTopElevation(double elevation) { m_startElevation = elevation; }

    double GetEndPtTopElevation() const { return m_endElevation; }
    void SetEndPtTopElevation(double elevation) { m_endElevation = elevation; }

private:
    double m_startElevation = 0;
    double m_endElevation = 0;
};

/// An element that consists of units, each a record of its own. Every walk passes over a null unit.
template <class Self, class Unit>
class UnitContainer : public RixInstance
{
public:
    using Units = std::vector<vela::OwnerPtr<Unit>>;

    using RixInstance::RixInstance;

    /// Takes over the three ids only: no parameters and no units.
    vela::OwnerPtr<RixInstance> Clone() const override
    {
        return std::make_unique<Self>(GetInstanceId(), GetInstanceTypeId(), GetLevelId());
    }

    bool Translate(const vela::Vector3d& vector) override
    {
        for (const auto& opUnit : m_units) {
            if (opUnit)
                opUnit->Translate(vector);
        }
        return true;
    }

    void MergeBox(vela::Box3d& box) const override
    {
        for (const auto& opUnit : m_units) {
            if (opUnit)
                opUnit->MergeBox(box);
        }
    }

    void AddUnit(vela::OwnerPtr<Unit> opUnit) { m_units.push_back(std::move(opUnit)); }
    const Units& GetUnits() const { return m_units; }
    Units& GetUnitsFW() { return m_units; }

    Unit* GetUnitById(std::wstring_view instanceId) const
    {
        for (const auto& opUnit : m_units) {
            if (opUnit && opUnit->GetInstanceId() == instanceId)
                return opUnit.get();
        }
        return nullptr;
    }

private:
    Units m_units;
};

/// The base of the add-in's type records. `guid` is the exchange id of the first entity of the type, `name` the
/// converter's label and `type` the type's name.
class TecRixInstanceType : public RixInstanceType
{
protected:
    TecRixInstanceType(TypeKind kind, std::wstring guid, std::wstring name, std::wstring type);
};

/// Gives a type record its kind code, and with it `TypeCast`.
template <TypeKind KindCode>
class TypeRecord : public TecRixInstanceType
{
public:
    static constexpr TypeKind Kind = KindCode;

    TypeRecord(std::wstring guid, std::wstring name, std::wstring type)
        : TecRixInstanceType(Kind, std::move(guid), std::move(name), std::move(type))
    {}
};

/// A type record that owns a section, which may be null.
template <TypeKind KindCode>
class SectionTypeRecord : public TypeRecord<KindCode>
{
public:
    SectionTypeRecord(std::wstring guid, std::wstring name, std::wstring type,
                      vela::OwnerPtr<RixSection> opSection = nullptr)
        : TypeRecord<KindCode>(std::move(guid), std::move(name), std::move(type)), m_opSection(std::move(opSection))
    {}

    const RixSection* GetSection() const { return m_opSection.get(); }
    RixSection* GetSection() { return m_opSection.get(); }
    void SetSection(vela::OwnerPtr<RixSection> opSection) { m_opSection = std::move(opSection); }

private:
    vela::OwnerPtr<RixSection> m_opSection;
};

/// For a type record whose host family is chosen per type.
class FamilyNamed
{
public:
    const std::wstring& GetFamilyName() const { return m_familyName; }
    void SetFamilyName(std::wstring familyName) { m_familyName = std::move(familyName); }

private:
    std::wstring m_familyName;
};

/// For a type record of a parametric form, whose dimensions go by name.
class BuildParameters
{
public:
    using BuildParams = std::map<std::wstring, double>;

    const BuildParams& GetBuildParams() const { return m_buildParams; }
    void SetBuildParams(BuildParams buildParams) { m_buildParams = std::move(buildParams); }

private:
    BuildParams m_buildParams;
};

} // namespace tec
