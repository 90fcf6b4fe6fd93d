#include "Records/ReinforcementRecords.h"

#include <iterator>

namespace tec {

TecReinforcement::TecReinforcement(std::wstring_view /*name*/, std::wstring instanceId, std::wstring typeId,
                                   std::wstring levelId)
    : PointRecord(std::move(instanceId), std::move(typeId), std::move(levelId))
{}

vela::OwnerPtr<RixInstance> TecReinforcement::Clone() const
{
    auto opCopy = std::make_unique<TecReinforcement>(GetName(), GetInstanceId(), GetInstanceTypeId(), GetLevelId());
    opCopy->SetPosition(GetPosition());
    opCopy->SetAngle(GetAngle());
    opCopy->SetIsMirror(GetIsMirror());
    opCopy->m_values = m_values;
    return opCopy;
}

void TecReinforcement::SetBarProfile(Curves& curves)
{
    m_barProfile = Curves(std::make_move_iterator(curves.begin()), std::make_move_iterator(curves.end()));
}

TecReinforcementType::TecReinforcementType(std::wstring guid, std::wstring name, std::wstring type,
                                           RebarKind reinforcementKind)
    : TypeRecord(std::move(guid), std::move(name), std::move(type)), m_reinforcementKind(reinforcementKind)
{}

vela::OwnerPtr<RixInstance> TecCustomNormalFace::Clone() const
{
    auto opCopy = std::make_unique<TecCustomNormalFace>(GetInstanceId(), GetInstanceTypeId(), GetLevelId());
    opCopy->SetParameters(GetParameters());
    opCopy->m_isMirror = m_isMirror;
    opCopy->m_opPolygon = CloneOrNull(m_opPolygon);
    opCopy->m_opPolyCurve = CloneOrNull(m_opPolyCurve);
    return opCopy;
}

bool TecCustomNormalFace::Translate(const vela::Vector3d& vector)
{
    return m_opPolygon ? MoveBack(m_opPolygon, vector) : MoveBack(m_opPolyCurve, vector);
}

void TecCustomNormalFace::MergeBox(vela::Box3d& box) const
{
    if (m_opPolygon)
        MergeBoxOf(m_opPolygon, box);
    else
        MergeBoxOf(m_opPolyCurve, box);
}

void TecCustomNormalFace::SetLoops(OwnedLoops loops)
{
    m_loops = std::move(loops);
    m_opPolygon = vela::IPolygon::Create();
    if (!m_opPolygon)
        return;
    for (const vela::IPolyCurve* pLoop : GetLoops())
        m_opPolygon->AddLoop(*pLoop);
}

TecRixCustomNormalFaceType::TecRixCustomNormalFaceType(std::wstring guid, std::wstring name, std::wstring type,
                                                       int integerProperty, vela::OwnerPtr<RixSection> opSection)
    : SectionTypeRecord(std::move(guid), std::move(name), std::move(type), std::move(opSection)),
      m_integerProperty(integerProperty)
{}

} // namespace tec
