// A curve as it is drawn.
#pragma once

#include "vela/geometry/Curve.h"

namespace vela {

class IGraphicsCurve3d
{
public:
    /// Null for null.
    static OwnerPtr<IGraphicsCurve3d> Create(OwnerPtr<ICurve3d> opCurve)
    {
        return OwnerPtr<IGraphicsCurve3d>(opCurve ? new IGraphicsCurve3d(std::move(opCurve)) : nullptr);
    }

    const ICurve3d& GetCurve() const { return *m_opCurve; }
    Box3d GetBox() const { return m_opCurve->GetBox(); }

private:
    explicit IGraphicsCurve3d(OwnerPtr<ICurve3d> opCurve) : m_opCurve(std::move(opCurve)) {}

    OwnerPtr<ICurve3d> m_opCurve;
};

} // namespace vela
