/*
 * Moves, measures and copies what the records own. Translate subtracts its vector in both record
 * kinds, while MergeBox only ever widens the box passed in.
 */
#include "TecRixInstance.h"

#include "Diagnostics.h"

namespace tec {

// The pointers are borrowed and last only as long as the loops in the argument.
std::vector<const vela::IPolyCurve*> GetPresentLoops(const OwnedLoops& loops)
{
    std::vector<const vela::IPolyCurve*> present;
    present.reserve(loops.size());
    for (const auto& opLoop : loops) {
        if (opLoop)
            present.push_back(opLoop.get());
    }
    return present;
}

bool PointRecord::Translate(const vela::Vector3d& vector)
{
    // A point at x = 5000 with a vector of x = 2000 ends at 3000.
    m_position -= vector;
    return true;
}

void PointRecord::MergeBox(vela::Box3d& box) const
{
    if (!m_position.IsZero(vela::Constants::DOUBLE_EPS))
        box.MergePoint(m_position);
}

// The curve has a single owner, so a copied record needs a clone.
CurveRecord::CurveRecord(const CurveRecord& other) : RixInstance(other), m_opCurve(CloneOrNull(other.m_opCurve)) {}

bool CurveRecord::Translate(const vela::Vector3d& vector)
{
    return MoveBack(m_opCurve, vector);
}

void CurveRecord::MergeBox(vela::Box3d& box) const
{
    MergeBoxOf(m_opCurve, box);
}

TecRixInstanceType::TecRixInstanceType(TypeKind kind, std::wstring guid, std::wstring name, std::wstring type)
    : RixInstanceType(kind, std::move(guid), std::move(name), std::move(type), NoSubType, Tr(L""))
{}

} // namespace tec
