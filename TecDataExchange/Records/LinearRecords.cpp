#include "Records/LinearRecords.h"

namespace tec {

vela::OwnerPtr<RixInstance> TecEave::Clone() const
{
    return std::make_unique<TecEave>(*this);
}

vela::OwnerPtr<RixInstance> TecLinePostCastStrip::Clone() const
{
    return std::make_unique<TecLinePostCastStrip>(*this);
}

TecParapet::TecParapet(std::wstring instanceId, std::wstring typeId, std::wstring levelId,
                       LinearSectionKind sectionKind)
    : CurveRecord(std::move(instanceId), std::move(typeId), std::move(levelId)), m_sectionKind(sectionKind)
{}

vela::OwnerPtr<RixInstance> TecParapet::Clone() const
{
    return std::make_unique<TecParapet>(*this);
}

} // namespace tec
