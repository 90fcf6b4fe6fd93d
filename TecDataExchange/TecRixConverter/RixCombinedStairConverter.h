// Imports combined stairs with their flights, landings and beams, and each flight that stands alone as a stair of its
// own. A stair of the document has one set of sizes, so a parsed stair whose parts differ is split into several.
#pragma once

#include "Records/StairRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "rix/Stairs.h"

#include <set>

namespace tec {

class CombindStair;

/// The stairs that were made of one parsed stair.
struct SplitedCombinedStairGroup
{
    std::wstring originId;
    std::set<std::wstring> stairIds;
};

class RixCombinedStairConverter final : public ConverterFrame
{
public:
    RixCombinedStairConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

    /// A re-import leaves stairs and their types as they are, so these only check their arguments.
    static bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance);
    static bool UpdateFamilyType(vela::IDocument* pDoc, vela::ElementId typeId, const RixInstanceType* pInstanceType);

private:
    using Stair = TecRixCombinedStair;
    using StairType = TecRixCombinedStairType;
    using Group = SplitedCombinedStairGroup;

    /// A stair record with its type record.
    struct TypedStair
    {
        Stair& stair;
        StairType& type;

        /// Both reach at least that high.
        void RaiseTo(double height) const;
    };

    /// The elements of a stair's parts, each with the exchange id of its entity.
    using PartElements = std::vector<std::pair<IdKey, vela::ElementId>>;

    bool IsWYNParametricStair(const Rix2Entity& entity);
    bool IsWYNParametricStairType(const Rix2Entity& entity);
    bool ParseCompositeStairEntity(const ParseSource& source);
    StairType* FileStairType(const ParseSource& source);
    void ParseChild(const ParseSource& source, const Rix2Entity* pChild, TypedStair target);
    static std::optional<vela::Vector3d> ReadOrigin(const ParseSource& source, const StairType& type);
    bool CalculateCombinedStairHeight(const ParseSource& source, double& height) const;
    /// Keeps the parameters of an entity of concrete under its id; null for any other.
    const RixInstanceParameters* NoteConcrete(const Rix2Entity& entity);
    /// Null when nothing is filed under the type id, or no stair type.
    StairType* FindStairType(IdKey typeId) const;

    // RixCombinedStairFlights.cpp
    bool ParseFaceFlightEntity(const Rix2FaceFlight& flight, StairType& type);
    bool ParseFaceFlightEdo(const Source<Rix2FaceFlight>& child, TypedStair target, std::wstring& message);
    bool ParseStraightFaceFlight(const ParseSource& source);
    bool ParseStraightFaceFlightEntity(const ParseSource& source);
    bool ParseStraightFaceFlightEdo(const ParseSource& source);
    std::optional<Source<Rix2FaceFlight>> OpenLoneFlight(const Rix2Entity* pEdo) const;
    bool ParseLoneFlightType(const std::wstring& key, const Source<Rix2FaceFlight>& edo);
    bool ParseLoneFlight(const Source<Rix2FaceFlight>& edo);
    static void AddFlight(TypedStair target, vela::OwnerPtr<TecFaceFlight> opFlight, double riser);

    // RixCombinedStairLandingsAndBeams.cpp
    static bool ParseFaceSlabEntity(const Rix2FaceSlab& slab, StairType& type);
    bool ParseFaceSlabEdo(const Source<Rix2FaceSlab>& child, TypedStair target, std::wstring& message);
    bool ParseStairBeamEntity(const Rix2LineBeam& beam, StairType& type);
    bool ParseStairBeamEdo(const Source<Rix2LineBeam>& child, TypedStair target);
    bool FileRectBeamType(const std::wstring& key, const std::wstring& name, const Rix2RectangleSection& section,
                          StairType& type);
    std::optional<std::wstring> ChooseBeamTypeKey(const Source<Rix2LineBeam>& child, const RixBeamType& beamType,
                                                  StairType& type);

    // RixCombinedStairSplit.cpp
    bool SplitCombinedStair(const vela::IDocument* pDoc);
    void Split(TypedStair parsed);
    void AddSplitedRixCombinedStairWithStairSlabsOnly(TypedStair kept, const RixFloorType& floorType,
                                                      vela::OwnerPtr<RixFloor> opFloor, Group& group);
    void AddSplitedRixCombinedStairWithStairFaceFlightsOnly(TypedStair kept, const TecRixFaceFlightType& flightType,
                                                            vela::OwnerPtr<TecFaceFlight> opFlight, Group& group);
    /// A new split stair like `source`, without parts, whose type has the name `typeName`.
    TypedStair AddSplitStair(TypedStair source, std::wstring typeName, Group& group);
    template <class Matches>
    std::optional<TypedStair> FindInGroup(const Group& group, Matches matches) const;
    void GiveNewIds(RixInstance& part);

    // RixCombinedStairElements.cpp
    bool CreateRixCombinedStairTypes(vela::IDocument* pDoc);
    ElementIds CreateRixCombinedStairInstances(vela::IDocument* pDoc);
    ElementIds CreateGroup(vela::IDocument& document, const Group& group);
    vela::ElementId CreateStair(vela::IDocument& document, const Stair& stair);
    PartElements CreateParts(const Stair& stair, const StairType& type, const CombindStair& element) const;

    void PostProcess(const vela::IDocument* pDoc);

    IdMap<vela::OwnerPtr<Stair>> m_splitStairs;
    std::vector<Group> m_splitGroups;
    IdMap<RixInstanceParameters> m_parameters;
    /// The width or the radius of each beam type, by the id of its entity.
    IdMap<double> m_beamSizes;
    /// The exchange ids of the parts that the split gave new ids.
    IdMap<std::int64_t> m_childIdByPartId;
    /// Whether an entity is marked as a parametric stair; read when the filter first asks.
    std::optional<IdMap<bool>> m_markedTypes;
    std::optional<IdMap<bool>> m_markedInstances;
};

/// Whether only the stairs that are marked as parametric are imported, and then assembled.
bool IsWYNParametricStairFilterOn();

} // namespace tec
