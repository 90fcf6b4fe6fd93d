// The forms of the door, window and bay-window families. Their x axis runs along the wall.
#pragma once

#include "host/product/Walls.h"

namespace tec {

/// A door or a window fills its hole, over the wall thickness that it has as a parameter.
class OpeningForm final : public WallCuttingForm
{
public:
    using WallCuttingForm::WallCuttingForm;

    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;
};

/// A block that stands in for the bay. It reaches from the wall's axis to the left, or when mirrored to the right.
class BayWindowForm final : public WallCuttingForm
{
public:
    BayWindowForm(const vela::RectSize& holeSize, double depth) : WallCuttingForm(holeSize), m_depth(depth) {}

    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;

private:
    double m_depth;
};

} // namespace tec
