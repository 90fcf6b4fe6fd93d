#include "Records/GroundworkRecords.h"

namespace tec {

TecBedding::TecBedding(std::wstring instanceId, std::wstring typeId, std::wstring levelId, BeddingKind kind)
    : PointRecord(std::move(instanceId), std::move(typeId), std::move(levelId)), m_kind(kind)
{}

vela::OwnerPtr<RixInstance> TecBedding::Clone() const
{
    auto opCopy = std::make_unique<TecBedding>(GetInstanceId(), GetInstanceTypeId(), GetLevelId(), m_kind);
    opCopy->SetParameters(GetParameters());
    opCopy->SetAngle(GetAngle());
    opCopy->SetIsMirror(GetIsMirror());
    opCopy->SetTopElevation(m_topElevation);
    opCopy->CopyGeometryFrom(*this);
    return opCopy;
}

void TecBedding::CopyGeometryFrom(const TecBedding& source)
{
    switch (m_kind) {
    case BeddingKind::Point:
        SetPosition(source.GetPosition());
        break;
    case BeddingKind::Line:
        m_opCurve = CloneOrNull(source.m_opCurve);
        SetStartPtTopElevation(source.GetStartPtTopElevation());
        SetEndPtTopElevation(source.GetEndPtTopElevation());
        break;
    case BeddingKind::Face:
        m_opPolygon = CloneOrNull(source.m_opPolygon);
        m_opPolyCurve = CloneOrNull(source.m_opPolyCurve);
        for (const auto& opLoop : source.m_loops)
            m_loops.push_back(CloneOrNull(opLoop));
        break;
    }
}

bool TecBedding::Translate(const vela::Vector3d& vector)
{
    if (m_kind == BeddingKind::Line)
        return MoveBack(m_opCurve, vector);
    if (m_kind == BeddingKind::Face)
        return TranslateOutline(vector);
    PointRecord::Translate(vector);
    return false;
}

bool TecBedding::TranslateOutline(const vela::Vector3d& vector)
{
    if (m_opPolygon)
        return MoveBack(m_opPolygon, vector);
    if (m_opPolyCurve)
        return MoveBack(m_opPolyCurve, vector);
    for (const auto& opLoop : m_loops)
        MoveBack(opLoop, vector);
    return !m_loops.empty();
}

void TecBedding::MergeBox(vela::Box3d& box) const
{
    if (m_kind == BeddingKind::Line)
        MergeBoxOf(m_opCurve, box);
    else if (m_kind == BeddingKind::Face)
        MergeOutline(box);
    else
        PointRecord::MergeBox(box);
}

void TecBedding::MergeOutline(vela::Box3d& box) const
{
    if (m_opPolygon) {
        MergeBoxOf(m_opPolygon, box);
    } else if (m_opPolyCurve) {
        MergeBoxOf(m_opPolyCurve, box);
    } else {
        for (const auto& opLoop : m_loops)
            MergeBoxOf(opLoop, box);
    }
}

vela::OwnerPtr<RixInstance> TecSectionSump::Clone() const
{
    auto opCopy = std::make_unique<TecSectionSump>(*this);
    opCopy->SetHostId({});
    opCopy->SetSlopeAngle(NoSlopeAngle);
    return opCopy;
}

TecRixTrenchUnit::TecRixTrenchUnit(std::wstring instanceId, std::wstring typeId, std::wstring name,
                                   std::wstring levelId)
    : CurveRecord(std::move(instanceId), std::move(typeId), std::move(levelId)), m_name(std::move(name))
{}

vela::OwnerPtr<RixInstance> TecRixTrenchUnit::Clone() const
{
    auto opCopy = std::make_unique<TecRixTrenchUnit>(*this);
    opCopy->m_name.clear();
    return opCopy;
}

TecRixTrenchUnitType* TecRixTrenchType::GetUnitTypeByName(std::wstring_view typeName) const
{
    if (typeName.empty())
        return nullptr;
    for (const auto& opUnitType : m_unitTypes) {
        if (opUnitType && opUnitType->GetType() == typeName)
            return opUnitType.get();
    }
    return nullptr;
}

} // namespace tec
