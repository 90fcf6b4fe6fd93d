// Rebuilds each parsed stair as stairs whose parts all agree with their type. The kept stair takes the beams and
// whatever agrees with the parsed type; each other landing thickness and each other kind of flight gets a stair too.
#include "TecRixConverter/RixCombinedStairConverter.h"

#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"

namespace tec {
namespace {

using vela::MathUtils::IsEqual;

/// How a stair and its type take in one kind of part.
template <class Part, class PartType>
struct PartKind
{
    // Pointers to members, so that Add serves beams, landings and flights alike; the three tables
    // below fill them in.
    bool (TecRixCombinedStair::*addPart)(const std::wstring&, vela::OwnerPtr<Part>&&);
    bool (TecRixCombinedStairType::*addType)(const std::wstring&, vela::OwnerPtr<PartType>&&);

    /// The part goes under its instance id, and a copy of its type with it.
    void Add(TecRixCombinedStair& stair, TecRixCombinedStairType& type, const PartType& partType,
             vela::OwnerPtr<Part> opPart) const
    {
        // Only the first part with a given type id brings a copy of the type; later parts with
        // that id find its guid here and share the copy.
        if (type.GetPartGuid(opPart->GetInstanceTypeId()).empty()) {
            auto opPartType = vela::OwnerCast<PartType>(partType.Clone());
            // Without a copy the part is dropped as well, so the stair takes no part whose type is
            // unknown to its own type.
            TEC_RETURN_IF_NULL(opPartType);
            // The reference points into the type object and not into the pointer, so it survives
            // the move of opPartType below. The same holds for the id of the part.
            const std::wstring& guid = opPartType->GetGuid();
            type.AddSubTypeGuid(opPart->GetInstanceTypeId(), guid);
            (type.*addType)(guid, std::move(opPartType));
        }
        const std::wstring& id = opPart->GetInstanceId();
        (stair.*addPart)(id, std::move(opPart));
    }
};

constexpr PartKind<RixBeam, RixBeamType> Beams{&TecRixCombinedStair::AddBeam, &TecRixCombinedStairType::AddBeamType};
constexpr PartKind<RixFloor, RixFloorType> Landings{&TecRixCombinedStair::AddFloor,
                                                    &TecRixCombinedStairType::AddFloorType};
constexpr PartKind<TecFaceFlight, TecRixFaceFlightType> Flights{&TecRixCombinedStair::AddFaceFlight,
                                                                &TecRixCombinedStairType::AddFaceFlightType};

// Landings are told apart by thickness alone.
bool Agrees(const RixFloorType& floorType, const TecRixCombinedStairType& type)
{
    return IsEqual(floorType.GetThickness(), type.GetLandingThickness());
}

// The step height is held by the stair and the other two sizes by its type, so both are needed for
// the comparison.
bool Agrees(const TecRixFaceFlightType& flightType, const TecRixCombinedStair& stair,
            const TecRixCombinedStairType& type)
{
    return IsEqual(flightType.GetStepWidth(), type.GetStepWidth()) &&
           IsEqual(flightType.GetStepHeight(), stair.GetStepHeight()) &&
           IsEqual(flightType.GetThickness(), type.GetFlightThickness());
}

} // namespace

bool RixCombinedStairConverter::SplitCombinedStair(const vela::IDocument* pDoc)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空", false);
    // An upper bound, since a stair that is skipped below leaves no group.
    m_splitGroups.reserve(m_instances.size());
    ForEachRecord<Stair>([&](Stair& stair) {
        if (stair.IsEmpty())
            return;
        auto* pStairType = FindStairType(stair.GetInstanceTypeId());
        // This leaves only the lambda: a stair without a type is passed over and the next one
        // still gets its turn.
        TEC_RETURN_IF_NULL(pStairType);
        Split({stair, *pStairType});
    });
    return true;
}

// Nothing is made of the parsed stair itself, so it gives its parts away.
void RixCombinedStairConverter::Split(TypedStair parsed)
{
    const auto& [stair, type] = parsed;
    // The group ties the parsed id to the ids of all stairs made from it. The reference stays good
    // because nothing further down adds another group.
    Group& group = m_splitGroups.emplace_back(Group{stair.GetInstanceId(), {}});
    // Made before any part is looked at, because the parts are measured against it, and therefore
    // present even if no landing or flight agrees with it.
    const TypedStair kept = AddSplitStair(parsed, type.GetType(), group);

    for (auto& [id, opBeam] : stair.TransferBeams()) {
        // Beams are not compared with anything, but one whose type is not found is left out.
        if (const auto* pBeamType = type.GetBeamType(type.GetPartGuid(opBeam->GetInstanceTypeId())))
            Beams.Add(kept.stair, kept.type, *pBeamType, std::move(opBeam));
    }
    for (auto& [id, opFloor] : stair.TransferFloors()) {
        // The type has to be looked up here, while the landing still carries its parsed type id;
        // GiveNewIds replaces that id later. With a parsed thickness of 100 and landings of 100,
        // 120 and 120, the first goes to the kept stair, the second opens a new stair and the
        // third joins the second.
        const auto* pFloorType = type.GetFloorType(type.GetPartGuid(opFloor->GetInstanceTypeId()));
        if (pFloorType && Agrees(*pFloorType, kept.type))
            Landings.Add(kept.stair, kept.type, *pFloorType, std::move(opFloor));
        else if (pFloorType)
            AddSplitedRixCombinedStairWithStairSlabsOnly(kept, *pFloorType, std::move(opFloor), group);
    }
    for (auto& [id, opFlight] : stair.TransferFaceFlights()) {
        const auto* pFlightType = type.GetFaceFlightType(type.GetPartGuid(opFlight->GetInstanceTypeId()));
        // All three sizes must agree. A flight that differs only in step height already leaves the
        // kept stair.
        if (pFlightType && Agrees(*pFlightType, kept.stair, kept.type))
            Flights.Add(kept.stair, kept.type, *pFlightType, std::move(opFlight));
        else if (pFlightType)
            AddSplitedRixCombinedStairWithStairFaceFlightsOnly(kept, *pFlightType, std::move(opFlight), group);
    }
}

RixCombinedStairConverter::TypedStair RixCombinedStairConverter::AddSplitStair(TypedStair source, std::wstring typeName,
                                                                               Group& group)
{
    auto opType = source.type.CloneWithoutIds();
    opType->SetType(std::move(typeName));
    opType->SetConcreGrade(source.type.GetConcreGrade());
    opType->SetIsUsed(true);

    auto opStair = source.stair.CloneWithoutParts();
    opStair->SetInstanceTypeId(ImportUtil::GenInstanceId(-1));
    opStair->SetInstanceId(ImportUtil::GenInstanceId(-1));
    // Links the fresh type id to the guid of the copied type, which is how FindStairType gets from
    // the stair to its type.
    SetTypeGuid(opStair->GetInstanceTypeId(), opType->GetGuid());
    group.stairIds.insert(opStair->GetInstanceId());

    // Refers to the objects themselves, so it remains valid when their owners are moved into the
    // converter on the next lines.
    const TypedStair added{*opStair, *opType};
    AddInstanceType(std::move(opType));
    m_splitStairs[added.stair.GetInstanceId()] = std::move(opStair);
    return added;
}

template <class Matches>
std::optional<RixCombinedStairConverter::TypedStair> RixCombinedStairConverter::FindInGroup(const Group& group,
                                                                                            Matches matches) const
{
    // The first match in the order of the ids wins.
    for (const std::wstring& id : group.stairIds) {
        // Dereferenced unchecked: AddSplitStair enters each id of a group in m_splitStairs too,
        // and registers the type. Code that adds ids to a group must do the same.
        Stair& stair = **m_splitStairs.Find(id);
        const TypedStair candidate{stair, *FindStairType(stair.GetInstanceTypeId())};
        if (matches(candidate))
            return candidate;
    }
    return std::nullopt;
}

void RixCombinedStairConverter::GiveNewIds(RixInstance& part)
{
    // The parsed id has to be read before it is overwritten. A part with id 512 gets a fresh id,
    // and the map leads from that one back to 512.
    const std::int64_t childId = StringToInt64(part.GetInstanceId());
    part.SetInstanceId(ImportUtil::GenInstanceId(-1));
    part.SetInstanceTypeId(ImportUtil::GenInstanceId(-1));
    m_childIdByPartId[part.GetInstanceId()] = childId;
}

void RixCombinedStairConverter::AddSplitedRixCombinedStairWithStairSlabsOnly(TypedStair kept,
                                                                             const RixFloorType& floorType,
                                                                             vela::OwnerPtr<RixFloor> opFloor,
                                                                             Group& group)
{
    // Comes before Landings.Add, which files the landing and its type under the ids it has at that
    // moment.
    GiveNewIds(*opFloor);
    auto target = FindInGroup(group, [&](TypedStair other) { return Agrees(floorType, other.type); });
    if (!target) {
        const double thickness = floorType.GetThickness();
        target.emplace(AddSplitStair(kept, NameWithSizes(kept.type.GetType() + L"_PT", {thickness}), group));
        // The copy still has the kept stair's thickness. Without this line the next landing of the
        // same thickness would not find this stair and would open another.
        target->type.SetLandingThickness(thickness);
    }
    Landings.Add(target->stair, target->type, floorType, std::move(opFloor));
}

void RixCombinedStairConverter::AddSplitedRixCombinedStairWithStairFaceFlightsOnly(
    TypedStair kept, const TecRixFaceFlightType& flightType, vela::OwnerPtr<TecFaceFlight> opFlight, Group& group)
{
    GiveNewIds(*opFlight);
    // Read now, since the flight is moved away before the new stair gets its elevation.
    const double bottom = opFlight->GetBottomElevation();
    if (const auto match =
            FindInGroup(group, [&](TypedStair other) { return Agrees(flightType, other.stair, other.type); })) {
        // The stair starts at its lowest flight: flights with bottoms at 1500 and then 0 leave it
        // at 0.
        if (vela::MathUtils::IsLessThan(bottom, match->stair.GetBottomElevation()))
            match->stair.SetBottomElevation(bottom);
        Flights.Add(match->stair, match->type, flightType, std::move(opFlight));
        // Runs after the flight has been added, so that the height can take it into account.
        match->stair.UpdateHeight();
        return;
    }

    const double thickness = flightType.GetThickness();
    const double tread = flightType.GetStepWidth();
    const double riser = flightType.GetStepHeight();
    const auto [stair, type] =
        AddSplitStair(kept, NameWithSizes(kept.type.GetType() + L"_TD", {thickness, tread, riser}), group);
    // The height becomes a whole number of risers. A kept height of 3000 with risers of 160 gives
    // 18.75, rounded to 19, hence 3040.
    const double height = riser * std::round(kept.stair.GetHeight() / riser);
    type.SetHeight(height);
    // Step width, flight thickness and the step height set below are what Agrees compares, so
    // later flights of the same kind join this stair.
    type.SetStepWidth(tread);
    type.SetFlightThickness(thickness);
    stair.SetHeight(height);
    stair.SetBottomElevation(bottom);
    stair.SetStepHeight(riser);
    Flights.Add(stair, type, flightType, std::move(opFlight));
}

} // namespace tec
