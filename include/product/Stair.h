// The combined stair and its parts: flights, landings and beams. Each part is an element with a body of its own; the
// stair's body is all of theirs together. Every creator answers null, and leaves nothing behind, when it gets no body.
#pragma once

#include "product/Categories.h"
#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

/// `levelId` is the stair's level. Without `firstCreationFlag` the stair and its parts start hidden.
struct CombindStairInput : StructureInstanceInput
{
    vela::ElementId elementId;
    double bottomOffset = 0;
    double firstValue = 0;
    int stepCount = 17;
    double secondValue = 275;
    double height = 3000;
    vela::Vector3d position;
    int concreteGrade = 4;
    int cover = 25;
};

class CombindStair final : public vela::IInstance
{
public:
    /// The stair has no parts yet.
    static CombindStair* Create(const CombindStairInput& input);

    CombindStair(vela::IDocument& document, const vela::IFamilyType& type, const CombindStairInput& input);

    vela::ElementId GetOwnerElementId() const { return GetElementId(); }
    int GetTotalRiserCount() const { return m_stepCount; }
    /// Above its level.
    double GetBottomOffset() const;

    const std::vector<vela::ElementId>& GetFlightIds() const { return m_flightIds; }
    const std::vector<vela::ElementId>& GetLandingIds() const { return m_landingIds; }
    const std::vector<vela::ElementId>& GetStairBeamIds() const { return m_beamIds; }
    bool HasParts() const { return !m_flightIds.empty() || !m_landingIds.empty() || !m_beamIds.empty(); }

    /// Measures how far the parts reach in plan, along x and y.
    void UpdateStairContourParameter();

    vela::OwnerPtr<vela::IBody> BuildBody() const override;
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    friend class StairFlights;
    friend class StairLanding;
    friend class StairBeam;

    void Attach(vela::IElement& part, std::vector<vela::ElementId>& ids, double offset);

    int m_stepCount;
    int m_materialType;
    int m_concreteType;
    int m_cover;
    double m_height;
    vela::Vector2d m_contour;
    std::vector<vela::ElementId> m_flightIds;
    std::vector<vela::ElementId> m_landingIds;
    std::vector<vela::ElementId> m_beamIds;
};

/// The points are the middles of the first riser's foot and of the last riser's head, in world coordinates.
struct StairFlightsInput
{
    vela::Vector3d startPoint;
    vela::Vector3d endPoint;
    int bottomStep = 1; ///< Which of the stair's risers is the flight's first.
    vela::IDocument* pDocument = nullptr;
    vela::ElementId stairId;
    int reserved = 0;
    double width = 1100;
    bool firstFlag = true;
    bool isEndInBeam = false;
};

/// A straight flight with the tread width and the slab thickness of its stair's type. It has one tread fewer than
/// risers: the last riser is its end face.
class StairFlights final : public vela::IInstance
{
public:
    static vela::UniIdentity GetCategory() { return TectonCategoryUniIdentities::BICU_STAIR_FLIGHT; }
    static int GetCategorySecondKey() { return 1; }
    static StairFlights* Create(const StairFlightsInput& input);

    StairFlights(vela::IDocument& document, const vela::IFamilyType& type, const StairFlightsInput& input);

    /// Where the slab is cut off, from the foot of the first riser; it starts at 0. False for a height above the foot.
    bool SetFirstRiserExtendHeight(double height);

    bool ExpectsBody() const override { return true; }
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override;

    StairFlightsInput m_input;
    double m_firstRiserExtendHeight = 0;
};

struct StairLandingInput
{
    vela::IDocument* pDocument = nullptr;
    vela::ElementId stairId;
    vela::ElementId secondId;
    std::vector<vela::ElementId> boundaryIds; ///< Model lines, loop after loop, each ending where the next starts.
    double levelOffset = 0;                   ///< Of the top, above the stair's bottom.
    int value = 0;
    bool flag = true;
};

/// A slab with the landing thickness of its stair's type.
class StairLanding final : public vela::IInstance
{
public:
    static vela::UniIdentity GetCategory() { return TectonCategoryUniIdentities::BICU_STAIR_LANDING; }
    static StairLanding* Create(const StairLandingInput& input);

    StairLanding(vela::IDocument& document, const vela::IFamilyType& type, vela::IPolygon outline);

    bool ExpectsBody() const override { return true; }

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override;

    vela::IPolygon m_outline;
};

struct StructureBeamInput : StructureLinearInstanceInput
{
    double firstValue = 0;
    double secondValue = 0;
    double thirdValue = 0;
    bool flag = false;
    int fourthValue = 0;
    int fifthValue = 2;
    int concreteGrade = 4;
    int cover = 25;
};

/// A level beam, centred on its path. Its top lies on its level.
struct IStructureBasicBeam
{
    static vela::IInstance* Create(const StructureBeamInput& input);
};

struct StairBeamInput : StructureBeamInput
{
    vela::ElementId stairId;
    vela::ElementId beamId;
    double relativeHeight = 0; ///< Of the beam's top, above the stair's bottom.
    int value = 0;
};

/// Ties a basic beam to a stair and lifts it to its height there. The body stays the basic beam's.
class StairBeam final : public vela::IInstance
{
public:
    static vela::UniIdentity GetCategory() { return TectonCategoryUniIdentities::BICU_STAIR_BEAM; }
    static int GetCategorySecondKey() { return 1; }
    static StairBeam* Create(const StairBeamInput& input);

    StairBeam(vela::IDocument& document, const vela::IFamilyType& type, double relativeHeight);

    /// The basic beam; null once that is deleted.
    const vela::IElement* GetModelShape() const { return GetDocument()->GetElement(GetHostId()); }

    bool ExpectsBody() const override { return false; }
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override;

    double m_relativeHeight;
};

/// Which line of a beam the given points describe.
enum class PositionCurveSide
{
    Centre = 0,
    Left = 1,
    Right = 2
};

namespace StructureInstanceUtils {

/// The width of a beam type's profile. False, leaving `thickness` alone, for a type without one.
bool GetBeamThickness(const vela::IDocument* pDocument, vela::ElementId familyTypeId, double& thickness);

/// The ends of a straight beam's centre line. Empty unless `points` are two that lie apart in plan.
std::vector<vela::Vector3d> GetPositioningPoints(const std::vector<vela::Vector3d>& points, double thickness,
                                                 PositionCurveSide side);

} // namespace StructureInstanceUtils

/// The type that the user has chosen for the next elements of a category. This host keeps it as plain data.
namespace TecPresetParameterUtils {

/// An invalid id withdraws the choice. False without a document.
bool SetPresetType(vela::IDocument* pDocument, vela::UniIdentity category, int secondKey, vela::ElementId typeId);
vela::ElementId GetPresetType(const vela::IDocument& document, vela::UniIdentity category, int secondKey);

} // namespace TecPresetParameterUtils

} // namespace tec
