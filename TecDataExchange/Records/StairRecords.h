// The records of stair flights and of combined stairs, which own their flights, landings and beams.
#pragma once

#include "TecRixInstance.h"
#include "importer/RixRecords.h"

#include <optional>
#include <utility>

namespace tec {

/// The parts of a stair by id, or the types of its parts by guid.
template <class Part>
using PartMap = std::map<std::wstring, vela::OwnerPtr<Part>>;

class TecFaceFlight : public PointRecord
{
public:
    using PointRecord::PointRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;
    /// Moves the start and end points along with the insert point.
    bool Translate(const vela::Vector3d& vector) override;

    int GetStepCount() const { return m_stepCount; }
    void SetStepCount(int count) { m_stepCount = count; }

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

    /// The length of the start edge.
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }

    double GetLength() const { return m_length; }
    void SetLength(double length) { m_length = length; }

    /// Relative to the level.
    double GetBottomElevation() const { return m_bottomElevation; }
    void SetBottomElevation(double elevation) { m_bottomElevation = elevation; }

    /// The tread width.
    double GetStepWidth() const { return m_stepWidth; }
    void SetStepWidth(double width) { m_stepWidth = width; }

    double GetFirstRiserExtendHeight() const { return m_firstRiserExtendHeight; }
    void SetFirstRiserExtendHeight(double height) { m_firstRiserExtendHeight = height; }

    /// The flight rises from its start point to its end point.
    const vela::Vector3d& GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(const vela::Vector3d& point) { m_startPoint = point; }
    const vela::Vector3d& GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(const vela::Vector3d& point) { m_endPoint = point; }

private:
    int m_stepCount = 1;
    double m_height = 0;
    double m_width = 0;
    double m_length = 0;
    double m_bottomElevation = 0;
    double m_stepWidth = 0;
    double m_firstRiserExtendHeight = 0;
    vela::Vector3d m_startPoint;
    vela::Vector3d m_endPoint;
};

class TecRixFaceFlightType : public TypeRecord<TypeKind::FaceFlight>
{
public:
    using TypeRecord::TypeRecord;

    /// Takes over the names, the exchange ids and the three dimensions.
    vela::OwnerPtr<RixInstanceType> Clone() const override;

    /// Of the flight's slab.
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }

    /// The riser height.
    double GetStepHeight() const { return m_stepHeight; }
    void SetStepHeight(double height) { m_stepHeight = height; }

    /// The tread width.
    double GetStepWidth() const { return m_stepWidth; }
    void SetStepWidth(double width) { m_stepWidth = width; }

private:
    double m_thickness = 100;
    double m_stepHeight = 0;
    double m_stepWidth = 0;
};

/// Each `Add...` answers false for an id that it holds already, and then leaves the part with the caller.
class TecRixCombinedStair : public PointRecord
{
public:
    using PointRecord::PointRecord;
    /// Copies the parts too. The bottom elevation becomes the lowest flight elevation, if there is any.
    TecRixCombinedStair(const TecRixCombinedStair& other);

    vela::OwnerPtr<RixInstance> Clone() const override;
    /// The same without the parts and their elevations.
    vela::OwnerPtr<TecRixCombinedStair> CloneWithoutParts() const;
    /// Moves the insert point and every part.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    bool AddFaceFlight(const std::wstring& id, vela::OwnerPtr<TecFaceFlight>&& opFlight);
    const PartMap<TecFaceFlight>& GetFaceFlights() const { return m_flights; }
    TecFaceFlight* GetFaceFlight(const std::wstring& id) const;

    /// The floors of a stair are its landings.
    bool AddFloor(const std::wstring& id, vela::OwnerPtr<RixFloor>&& opFloor);
    const PartMap<RixFloor>& GetFloors() const { return m_floors; }
    RixFloor* GetFloor(const std::wstring& id) const;

    bool AddBeam(const std::wstring& id, vela::OwnerPtr<RixBeam>&& opBeam);
    const PartMap<RixBeam>& GetBeams() const { return m_beams; }
    RixBeam* GetBeam(const std::wstring& id) const;

    /// The bottom elevation of each flight, by its id.
    bool AddFlightElevation(const std::wstring& id, double elevation);
    const std::map<std::wstring, double>& GetFlightElevations() const { return m_flightElevations; }

    /// True without flights, landings and beams.
    bool IsEmpty() const;
    /// Destroys the parts; the flight elevations stay.
    void ClearSubInstances();
    /// Each hands over the parts of one kind and keeps none.
    PartMap<TecFaceFlight> TransferFaceFlights() { return std::exchange(m_flights, {}); }
    PartMap<RixFloor> TransferFloors() { return std::exchange(m_floors, {}); }
    PartMap<RixBeam> TransferBeams() { return std::exchange(m_beams, {}); }

    /// Of the lowest flight, relative to the level.
    double GetBottomElevation() const { return m_bottomElevation; }
    void SetBottomElevation(double elevation) { m_bottomElevation = elevation; }

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    /// Raises the height to the span from the lowest flight start to the highest flight end; never lowers it.
    void UpdateHeight();

    /// The riser height.
    double GetStepHeight() const { return m_stepHeight; }
    void SetStepHeight(double height) { m_stepHeight = height; }

private:
    PartMap<TecFaceFlight> m_flights;
    PartMap<RixFloor> m_floors;
    PartMap<RixBeam> m_beams;
    std::map<std::wstring, double> m_flightElevations;
    double m_bottomElevation = 0;
    double m_height = 0;
    double m_stepHeight = 100;
};

/// Each `Add...` answers false for a key that it holds already, and then leaves the type with the caller.
/// Each `Get...ByName` gives the first type, in guid order, of that type name.
class TecRixCombinedStairType : public TypeRecord<TypeKind::CombinedStair>
{
public:
    using TypeRecord::TypeRecord;

    /// Takes over the names, the exchange ids and the dimensions, but none of the types of the parts.
    vela::OwnerPtr<RixInstanceType> Clone() const override;

    /// The same without the exchange ids, of which a type may have as many as the model has stairs.
    vela::OwnerPtr<TecRixCombinedStairType> CloneWithoutIds() const;

    double GetFlightThickness() const { return m_sizes.flightThickness.value_or(DefaultThickness); }
    void SetFlightThickness(double thickness) { m_sizes.flightThickness = thickness; }
    bool IsFlightThicknessSet() const { return m_sizes.flightThickness.has_value(); }

    double GetLandingThickness() const { return m_sizes.landingThickness.value_or(DefaultThickness); }
    void SetLandingThickness(double thickness) { m_sizes.landingThickness = thickness; }
    bool IsLandingThicknessSet() const { return m_sizes.landingThickness.has_value(); }

    /// Goes to the stair creator as it is.
    double GetTypeValue3() const { return m_sizes.typeValue3.value_or(0); }
    void SetTypeValue3(double value) { m_sizes.typeValue3 = value; }
    bool IsTypeValue3Set() const { return m_sizes.typeValue3.has_value(); }

    /// The tread width.
    double GetStepWidth() const { return m_sizes.stepWidth.value_or(0); }
    void SetStepWidth(double width) { m_sizes.stepWidth = width; }
    bool IsStepWidthSet() const { return m_sizes.stepWidth.has_value(); }

    double GetHeight() const { return m_sizes.height.value_or(0); }
    void SetHeight(double height) { m_sizes.height = height; }
    bool IsHeightSet() const { return m_sizes.height.has_value(); }

    bool AddFaceFlightType(const std::wstring& guid, vela::OwnerPtr<TecRixFaceFlightType>&& opType);
    TecRixFaceFlightType* GetFaceFlightType(const std::wstring& guid) const;
    TecRixFaceFlightType* GetFaceFlightTypeByName(std::wstring_view typeName) const;

    bool AddBeamType(const std::wstring& guid, vela::OwnerPtr<RixBeamType>&& opType);
    RixBeamType* GetBeamType(const std::wstring& guid) const;
    RixBeamType* GetBeamTypeByName(std::wstring_view typeName) const;
    const PartMap<RixBeamType>& GetBeamTypes() const { return m_beamTypes; }

    bool AddFloorType(const std::wstring& guid, vela::OwnerPtr<RixFloorType>&& opType);
    RixFloorType* GetFloorType(const std::wstring& guid) const;
    RixFloorType* GetFloorTypeByName(std::wstring_view typeName) const;

    /// Which of those types serves the part with the exchange id `childId`.
    bool AddSubTypeGuid(const std::wstring& childId, const std::wstring& guid);
    /// False, with `guid` untouched, for an unknown part.
    bool GetSubTypeGuid(const std::wstring& childId, std::wstring& guid) const;
    /// The same, but empty for an unknown part.
    const std::wstring& GetPartGuid(const std::wstring& childId) const;

    /// Forgets the types of the parts; the dimensions stay.
    void ClearSubTypes();

private:
    static constexpr double DefaultThickness = 100;

    struct Sizes
    {
        std::optional<double> flightThickness;
        std::optional<double> landingThickness;
        std::optional<double> typeValue3;
        std::optional<double> stepWidth;
        std::optional<double> height;
    };

    Sizes m_sizes;
    PartMap<TecRixFaceFlightType> m_flightTypes;
    PartMap<RixBeamType> m_beamTypes;
    PartMap<RixFloorType> m_floorTypes;
    std::map<std::wstring, std::wstring> m_guidByChildId;
};

} // namespace tec
