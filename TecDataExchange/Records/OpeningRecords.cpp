#include "Records/OpeningRecords.h"

namespace tec {

vela::OwnerPtr<RixInstance> TecCompositeSwingWin::Clone() const
{
    return std::make_unique<TecCompositeSwingWin>(*this);
}

} // namespace tec
