/*
 * Builds the block bodies of openings from the hole size and the instance's parameters, through
 * one shared prism helper.
 */
#include "host/product/OpeningForms.h"

#include "vela/geometry/Body.h"

namespace tec {
namespace {

vela::OwnerPtr<vela::IBody> CreateBlock(const vela::RectSize& size, double fromY, double toY)
{
    // The block is centred on x = 0 and stands on z = 0. A hole of 900 by 2100 in a wall 200 thick
    // spans x -450 to 450, y -100 to 100 and z 0 to 2100.
    const double x = size.width / 2;
    const vela::IPolygon plan(vela::IPolyCurve::FromCorners({{-x, fromY}, {x, fromY}, {x, toY}, {-x, toY}}));
    return vela::IBody::CreatePrism(plan, 0, size.height);
}

} // namespace

vela::OwnerPtr<vela::IBody> OpeningForm::BuildBody(const vela::IInstance& instance) const
{
    const double thickness = instance.FindDouble(vela::ParameterDefinitionId::WallThickness).value_or(0);
    return CreateBlock(GetHoleSize(), -thickness / 2, thickness / 2);
}

vela::OwnerPtr<vela::IBody> BayWindowForm::BuildBody(const vela::IInstance& instance) const
{
    const bool isMirrored = instance.FindDouble(vela::ParameterDefinitionId::InstanceMirrorSign).value_or(0) != 0;
    // The sign of the depth alone picks the side.
    auto opBody = CreateBlock(GetHoleSize(), 0, isMirrored ? -m_depth : m_depth);
    if (opBody)
        opBody->SetApproximate(true);
    return opBody;
}

} // namespace tec
