#include "Records/StairRecords.h"

#include "Diagnostics.h"

namespace tec {
namespace {

namespace MathUtils = vela::MathUtils;

template <class Part>
bool Add(PartMap<Part>& parts, const std::wstring& key, vela::OwnerPtr<Part>&& opPart)
{
    return parts.try_emplace(key, std::move(opPart)).second;
}

template <class Part>
Part* Find(const PartMap<Part>& parts, const std::wstring& key)
{
    const auto found = parts.find(key);
    return found == parts.end() ? nullptr : found->second.get();
}

template <class Type>
Type* FindByName(const PartMap<Type>& types, std::wstring_view typeName)
{
    for (const auto& [guid, opType] : types) {
        if (opType && opType->GetType() == typeName)
            return opType.get();
    }
    return nullptr;
}

template <class Part>
PartMap<Part> CloneParts(const PartMap<Part>& parts)
{
    PartMap<Part> copies;
    for (const auto& [id, opPart] : parts) {
        if (opPart)
            copies.emplace_hint(copies.end(), id, vela::OwnerCast<Part>(opPart->Clone()));
    }
    return copies;
}

template <class Visit>
void ForEachPart(const TecRixCombinedStair& stair, Visit visit,
                 const std::source_location& caller = std::source_location::current())
{
    const auto visitAll = [&](const auto& parts) {
        for (const auto& [id, opPart] : parts) {
            if (opPart)
                visit(*opPart);
            else
                Warn(L"cpRixBeam为空", caller);
        }
    };
    visitAll(stair.GetBeams());
    visitAll(stair.GetFloors());
    visitAll(stair.GetFaceFlights());
}

double GetLowest(const std::map<std::wstring, double>& elevations, double whenEmpty)
{
    double lowest = elevations.empty() ? whenEmpty : elevations.begin()->second;
    for (const auto& [id, elevation] : elevations) {
        if (MathUtils::IsLessThan(elevation, lowest))
            lowest = elevation;
    }
    return lowest;
}

} // namespace

vela::OwnerPtr<RixInstance> TecFaceFlight::Clone() const
{
    return std::make_unique<TecFaceFlight>(*this);
}

bool TecFaceFlight::Translate(const vela::Vector3d& vector)
{
    m_startPoint -= vector;
    m_endPoint -= vector;
    return PointRecord::Translate(vector);
}

vela::OwnerPtr<RixInstanceType> TecRixFaceFlightType::Clone() const
{
    auto opCopy = std::make_unique<TecRixFaceFlightType>(FreshGuid, GetName(), GetType());
    opCopy->CopyRixIdsFrom(*this);
    opCopy->m_thickness = m_thickness;
    opCopy->m_stepHeight = m_stepHeight;
    opCopy->m_stepWidth = m_stepWidth;
    return opCopy;
}

TecRixCombinedStair::TecRixCombinedStair(const TecRixCombinedStair& other)
    : PointRecord(other), m_flights(CloneParts(other.m_flights)), m_floors(CloneParts(other.m_floors)),
      m_beams(CloneParts(other.m_beams)), m_flightElevations(other.m_flightElevations),
      m_bottomElevation(GetLowest(other.m_flightElevations, other.m_bottomElevation)), m_height(other.m_height),
      m_stepHeight(other.m_stepHeight)
{}

vela::OwnerPtr<RixInstance> TecRixCombinedStair::Clone() const
{
    return std::make_unique<TecRixCombinedStair>(*this);
}

vela::OwnerPtr<TecRixCombinedStair> TecRixCombinedStair::CloneWithoutParts() const
{
    auto opCopy = std::make_unique<TecRixCombinedStair>(GetInstanceId(), GetInstanceTypeId(), GetLevelId());
    opCopy->SetParameters(GetParameters());
    opCopy->SetPosition(GetPosition());
    opCopy->SetAngle(GetAngle());
    opCopy->SetIsMirror(GetIsMirror());
    opCopy->m_bottomElevation = GetLowest(m_flightElevations, m_bottomElevation);
    opCopy->m_height = m_height;
    opCopy->m_stepHeight = m_stepHeight;
    return opCopy;
}

bool TecRixCombinedStair::Translate(const vela::Vector3d& vector)
{
    PointRecord::Translate(vector);
    ForEachPart(*this, [&](RixInstance& part) { part.Translate(vector); });
    return true;
}

void TecRixCombinedStair::MergeBox(vela::Box3d& box) const
{
    PointRecord::MergeBox(box);
    ForEachPart(*this, [&](const RixInstance& part) { part.MergeBox(box); });
}

bool TecRixCombinedStair::AddFaceFlight(const std::wstring& id, vela::OwnerPtr<TecFaceFlight>&& opFlight)
{
    return Add(m_flights, id, std::move(opFlight));
}

TecFaceFlight* TecRixCombinedStair::GetFaceFlight(const std::wstring& id) const
{
    return Find(m_flights, id);
}

bool TecRixCombinedStair::AddFloor(const std::wstring& id, vela::OwnerPtr<RixFloor>&& opFloor)
{
    return Add(m_floors, id, std::move(opFloor));
}

RixFloor* TecRixCombinedStair::GetFloor(const std::wstring& id) const
{
    return Find(m_floors, id);
}

bool TecRixCombinedStair::AddBeam(const std::wstring& id, vela::OwnerPtr<RixBeam>&& opBeam)
{
    return Add(m_beams, id, std::move(opBeam));
}

RixBeam* TecRixCombinedStair::GetBeam(const std::wstring& id) const
{
    return Find(m_beams, id);
}

bool TecRixCombinedStair::AddFlightElevation(const std::wstring& id, double elevation)
{
    return m_flightElevations.try_emplace(id, elevation).second;
}

bool TecRixCombinedStair::IsEmpty() const
{
    return m_flights.empty() && m_floors.empty() && m_beams.empty();
}

void TecRixCombinedStair::ClearSubInstances()
{
    m_flights.clear();
    m_floors.clear();
    m_beams.clear();
}

void TecRixCombinedStair::UpdateHeight()
{
    double top = 0;
    double bottom = 0;
    for (auto entry = m_flights.begin(); entry != m_flights.end(); ++entry) {
        const TecFaceFlight* pFlight = entry->second.get();
        if (!pFlight)
            continue;
        const bool isFirst = entry == m_flights.begin();
        if (isFirst || MathUtils::IsGreaterThan(pFlight->GetEndPoint().z, top))
            top = pFlight->GetEndPoint().z;
        if (isFirst || MathUtils::IsLessThan(pFlight->GetStartPoint().z, bottom))
            bottom = pFlight->GetStartPoint().z;
    }
    if (MathUtils::IsGreaterThan(top - bottom, m_height))
        m_height = top - bottom;
}

vela::OwnerPtr<RixInstanceType> TecRixCombinedStairType::Clone() const
{
    auto opCopy = CloneWithoutIds();
    opCopy->CopyRixIdsFrom(*this);
    return opCopy;
}

vela::OwnerPtr<TecRixCombinedStairType> TecRixCombinedStairType::CloneWithoutIds() const
{
    auto opCopy = std::make_unique<TecRixCombinedStairType>(FreshGuid, GetName(), GetType());
    opCopy->m_sizes = m_sizes;
    return opCopy;
}

bool TecRixCombinedStairType::AddFaceFlightType(const std::wstring& guid, vela::OwnerPtr<TecRixFaceFlightType>&& opType)
{
    return Add(m_flightTypes, guid, std::move(opType));
}

TecRixFaceFlightType* TecRixCombinedStairType::GetFaceFlightType(const std::wstring& guid) const
{
    return Find(m_flightTypes, guid);
}

TecRixFaceFlightType* TecRixCombinedStairType::GetFaceFlightTypeByName(std::wstring_view typeName) const
{
    return FindByName(m_flightTypes, typeName);
}

bool TecRixCombinedStairType::AddBeamType(const std::wstring& guid, vela::OwnerPtr<RixBeamType>&& opType)
{
    return Add(m_beamTypes, guid, std::move(opType));
}

RixBeamType* TecRixCombinedStairType::GetBeamType(const std::wstring& guid) const
{
    return Find(m_beamTypes, guid);
}

RixBeamType* TecRixCombinedStairType::GetBeamTypeByName(std::wstring_view typeName) const
{
    return FindByName(m_beamTypes, typeName);
}

bool TecRixCombinedStairType::AddFloorType(const std::wstring& guid, vela::OwnerPtr<RixFloorType>&& opType)
{
    return Add(m_floorTypes, guid, std::move(opType));
}

RixFloorType* TecRixCombinedStairType::GetFloorType(const std::wstring& guid) const
{
    return Find(m_floorTypes, guid);
}

RixFloorType* TecRixCombinedStairType::GetFloorTypeByName(std::wstring_view typeName) const
{
    return FindByName(m_floorTypes, typeName);
}

bool TecRixCombinedStairType::AddSubTypeGuid(const std::wstring& childId, const std::wstring& guid)
{
    return m_guidByChildId.try_emplace(childId, guid).second;
}

bool TecRixCombinedStairType::GetSubTypeGuid(const std::wstring& childId, std::wstring& guid) const
{
    const std::wstring& found = GetPartGuid(childId);
    if (!found.empty())
        guid = found;
    return !found.empty();
}

const std::wstring& TecRixCombinedStairType::GetPartGuid(const std::wstring& childId) const
{
    static const std::wstring none;
    const auto found = m_guidByChildId.find(childId);
    return found == m_guidByChildId.end() ? none : found->second;
}

void TecRixCombinedStairType::ClearSubTypes()
{
    m_flightTypes.clear();
    m_beamTypes.clear();
    m_floorTypes.clear();
    m_guidByChildId.clear();
}

} // namespace tec
