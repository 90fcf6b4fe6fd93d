/*
 * Works out where the top of a parametric pile lies by finding the underside of the cap above it.
 * The first question reads the caps of the document into a list and a plan index that refers to it
 * by position. Each question then queries the index at the pile's axis, and FindUnderside decides
 * whether a cap found there really holds the pile.
 */
#include "TecRixConverter/PileCapIndex.h"

#include "Diagnostics.h"
#include "product/Categories.h"
#include "product/ElementUtils.h"

namespace tec {
namespace {

constexpr double Reach = vela::Constants::DISTANCE_ITERATION_EPS;

std::optional<double> ReadHeight(const vela::IInstance& cap)
{
    const auto pileLengthParam =
        cap.GetParameters()->GetDouble(vela::GetParamDef_PileLengthBuiltInParameter()->GetId());
    const auto opHeightParam =
        cap.GetFamilyType()->GetParameters()->GetDouble(vela::GetParamDef_ColumnHeightBuiltInParameter()->GetId());
    TEC_RETURN_IF_NULL(opHeightParam || pileLengthParam, std::nullopt);
    // The length on the instance wins over the height on its type; one of the two is enough.
    return pileLengthParam ? pileLengthParam : opHeightParam;
}

} // namespace

double PileCapIndex::GetParameterizedPileTopLevelOffsetFromPileCap(const TecRixSectionlPile& pile)
{
    if (!m_caps)
        ReadCaps();
    std::optional<double> lowest;
    // The index compares boxes in plan, so a hit is just a candidate until FindUnderside has
    // tested the body.
    for (const std::size_t index : m_capsByPlace.Query(pile.GetPosition().Vec2(), Reach)) {
        const auto underside = FindUnderside((*m_caps)[index], pile);
        if (underside && (!lowest || *underside < *lowest))
            lowest = underside;
    }
    return lowest.value_or(pile.GetTopElevation());
}

void PileCapIndex::ReadCaps()
{
    // Filled before the loop, so a document without caps also counts as read and is not searched
    // again.
    m_caps.emplace();
    const auto category = TectonCategoryUniIdentities::BICU_CONCRETE_PILE_FOUNDATION_CAP;
    for (const auto* pElement : TecCategoryUtils::GetElementsByCategory(&m_document, category)) {
        const auto* pCap = vela::ElementCast<vela::IInstance>(pElement);
        auto opBody = ElementUtils::GetElementIBody(pCap);
        if (!opBody)
            continue;
        const auto* pPosition = pCap->GetPositionBehavior(); // only what has a position has a body
        // The current size is the position that the cap takes in the list below, so the insertion
        // has to come before the push.
        m_capsByPlace.Insert(opBody->GetBox(), m_caps->size());
        m_caps->push_back({pCap, std::move(opBody), pPosition->GetPlaneElevation(), pPosition->GetTopAbovePlane()});
    }
}

std::optional<double> PileCapIndex::FindUnderside(const Cap& cap, const TecRixSectionlPile& pile)
{
    const auto height = ReadHeight(*cap.pInstance);
    if (!height)
        return std::nullopt;
    const vela::Vector3d& point = pile.GetPosition();
    const double levelDifference = cap.levelElevation - point.z;
    // Relative to the pile's level. With both levels at 0, a cap top at -500 and a height of 800,
    // the underside is at -1300.
    const double underside = levelDifference + cap.topAboveLevel - *height;
    const bool isOtherStorey = !vela::MathUtils::IsZero(levelDifference, Reach) && underside > Reach;
    // In that example a pile 1000 long has its foot at -1000, above the underside, and is refused,
    // while one 10000 long goes on. A cap whose level is 3000 higher would have its underside at
    // 1700 and be refused as another storey's.
    if (isOtherStorey || -pile.GetLength() >= underside)
        return std::nullopt;

    // The probe lies on the underside itself, so a position on the boundary has to count as a hit.
    const auto position = vela::AlgorithmPositionJudge::GetPosition({point.Vec2(), point.z + underside}, *cap.opBody);
    return position != vela::PointBodyPositionTypes::Outside ? std::optional(underside) : std::nullopt;
}

} // namespace tec
