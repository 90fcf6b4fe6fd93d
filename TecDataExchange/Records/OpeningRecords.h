// The records of bay windows. Doors and plain windows use the importer's opening records.
#pragma once

#include "TecRixInstance.h"

namespace tec {

class TecCompositeSwingWin : public HostedPointRecord
{
public:
    using HostedPointRecord::HostedPointRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;

    /// Relative to the level.
    double GetBottomElevation() const { return m_bottomElevation; }
    void SetBottomElevation(double elevation) { m_bottomElevation = elevation; }

private:
    double m_bottomElevation = 0;
};

class TecRixCompositeSwingWinType : public TypeRecord<TypeKind::CompositeSwingWin>
{
public:
    using TypeRecord::TypeRecord;
};

} // namespace tec
