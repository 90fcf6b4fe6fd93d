// The records of isolated foundations and pile caps, which consist of units, and of piles.
#pragma once

#include "TecRixInstance.h"

#include <set>

namespace tec {

/// One unit of an isolated foundation or a pile cap. Its origin is the insert point of `PointRecord`.
class FoundationUnit : public PointRecord
{
public:
    FoundationUnit(std::wstring instanceId, std::wstring typeId, std::wstring name, std::wstring levelId);

    /// Moves the origin and leaves the outline where it is; always false.
    bool Translate(const vela::Vector3d& vector) override;

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }

    const vela::Vector3d& GetOrigin() const { return GetPosition(); }
    void SetOrigin(const vela::Vector3d& origin) { SetPosition(origin); }

    /// Whether the outline comes from a section polygon shape.
    bool IsPolygonShape() const { return m_isPolygonShape; }
    void SetIsPolygonShape(bool isPolygonShape) { m_isPolygonShape = isPolygonShape; }

    /// The bottom of the unit above its level.
    double GetLevelOffset() const { return m_levelOffset; }
    void SetLevelOffset(double offset) { m_levelOffset = offset; }

    const vela::IPolygon* GetPolygon() const { return m_opPolygon.get(); }
    vela::OwnerPtr<vela::IPolygon>& GetPolygonFW() { return m_opPolygon; }
    void SetPolygon(vela::OwnerPtr<vela::IPolygon> opPolygon) { m_opPolygon = std::move(opPolygon); }

protected:
    /// Takes over everything but the name.
    FoundationUnit(const FoundationUnit& other);

private:
    std::wstring m_name;
    bool m_isPolygonShape = false;
    double m_levelOffset = 0;
    vela::OwnerPtr<vela::IPolygon> m_opPolygon;
};

class TecIsolatedFDUnit : public FoundationUnit
{
public:
    using FoundationUnit::FoundationUnit;

    /// The copy has no name.
    vela::OwnerPtr<RixInstance> Clone() const override;
};

class TecPileCapUnit : public FoundationUnit
{
public:
    using FoundationUnit::FoundationUnit;

    /// The copy has no name and no unit entity id.
    vela::OwnerPtr<RixInstance> Clone() const override;

    const vela::Vector3d& GetBaseInsertPoint() const { return m_baseInsertPoint; }
    void SetBaseInsertPoint(const vela::Vector3d& point) { m_baseInsertPoint = point; }

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

    /// The exchange id under which the converter finds the unit's type.
    const std::wstring& GetUnitEntityId() const { return m_unitEntityId; }
    void SetUnitEntityId(std::wstring id) { m_unitEntityId = std::move(id); }

private:
    vela::Vector3d m_baseInsertPoint;
    double m_height = 0;
    std::wstring m_unitEntityId;
};

class TecIsolatedFD : public UnitContainer<TecIsolatedFD, TecIsolatedFDUnit>
{
public:
    using UnitContainer::UnitContainer;

    void AddIsolatedFDUnit(vela::OwnerPtr<TecIsolatedFDUnit> opUnit) { AddUnit(std::move(opUnit)); }
    const Units& GetIsolatedFDUnits() const { return GetUnits(); }
    Units& GetIsolatedFDUnitsFW() { return GetUnitsFW(); }
    TecIsolatedFDUnit* GetIsolatedFDUnitById(std::wstring_view id) const { return GetUnitById(id); }
};

class TecPileCap : public UnitContainer<TecPileCap, TecPileCapUnit>
{
public:
    using UnitContainer::UnitContainer;

    void AddPileCapUnit(vela::OwnerPtr<TecPileCapUnit> opUnit) { AddUnit(std::move(opUnit)); }
    const Units& GetPileCapUnits() const { return GetUnits(); }
    Units& GetPileCapUnitsFW() { return GetUnitsFW(); }
    TecPileCapUnit* GetPileCapUnitById(std::wstring_view id) const { return GetUnitById(id); }
};

/// Which type record serves each unit entity of a foundation type.
class UnitTypeTable
{
public:
    /// The first guid given for an id stays.
    void AddUnitType(const std::wstring& unitEntityId, const std::wstring& unitTypeGuid);

    /// Empty for an unknown or empty id.
    std::wstring GetUnitTypeGuid(const std::wstring& unitEntityId) const;
    std::set<std::wstring> GetUnitTypeGuids() const;

private:
    std::map<std::wstring, std::wstring> m_guidByUnitEntityId;
};

class TECRixIsolatedFDType : public TypeRecord<TypeKind::IsolatedFD>, public UnitTypeTable
{
public:
    using TypeRecord::TypeRecord;
};

class TECRixPileCapType : public TypeRecord<TypeKind::PileCap>, public UnitTypeTable
{
public:
    using TypeRecord::TypeRecord;
};

class TecRixIsolatedFDUnitType : public SectionTypeRecord<TypeKind::IsolatedFDUnit>,
                                 public FamilyNamed,
                                 public BuildParameters
{
public:
    static constexpr int DefaultParametricKind = 413;

    TecRixIsolatedFDUnitType(std::wstring guid, std::wstring name, std::wstring type, double height);

    /// Whether the unit is made from build parameters and not from a section.
    bool GetIsParametric() const { return m_isParametric; }
    void SetIsParametric(bool isParametric) { m_isParametric = isParametric; }

    /// The kind id of the build parameters, as the file gives it.
    int GetParametricKind() const { return m_parametricKind; }
    void SetParametricKind(int kind) { m_parametricKind = kind; }

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

    /// The level of the entity that made the type.
    const std::wstring& GetLevelId() const { return m_levelId; }
    void SetLevelId(std::wstring levelId) { m_levelId = std::move(levelId); }

private:
    bool m_isParametric = false;
    int m_parametricKind = DefaultParametricKind;
    double m_height;
    std::wstring m_levelId;
};

class TecRixPileCapUnitType : public SectionTypeRecord<TypeKind::PileCapUnit>, public FamilyNamed
{
public:
    using SectionTypeRecord::SectionTypeRecord;

    /// Whether the section is a polygon.
    bool GetIsCustomSection() const { return m_isCustomSection; }
    void SetIsCustomSection(bool isCustomSection) { m_isCustomSection = isCustomSection; }

private:
    bool m_isCustomSection = false;
};

class TecRixSectionlPile : public PointRecord
{
public:
    using PointRecord::PointRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;

    /// Relative to the level.
    double GetTopElevation() const { return m_topElevation; }
    void SetTopElevation(double elevation) { m_topElevation = elevation; }

    double GetLength() const { return m_length; }
    void SetLength(double length) { m_length = length; }

    /// True for a plain pile entity, false for a sectional one.
    bool GetIsPile() const { return m_isPile; }
    void SetIsPile(bool isPile) { m_isPile = isPile; }

private:
    double m_topElevation = 0;
    double m_length = 0;
    bool m_isPile = false;
};

class TecRixSectionlPileType : public SectionTypeRecord<TypeKind::SectionlPile>
{
public:
    using SectionTypeRecord::SectionTypeRecord;

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

private:
    double m_height = 0;
};

} // namespace tec
