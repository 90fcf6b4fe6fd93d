/*
 * Turns section sizes into closed outlines centred on the origin. For the straight-sided kinds,
 * GetSectionCorners checks the sizes and lists the corners, and CreatePolygon joins them into a
 * polygon. The SectionProfile functions for those kinds and RixSection::CreateProfile both take
 * that path, while circles are made from a single edge and RixAlienSectionType hands out copies of
 * a polygon that it holds. Sizes that give no shape end in a null pointer, which callers have to
 * expect.
 */
#include "importer/RixSection.h"

#include "host/importer/SectionCorners.h"

#include <algorithm>

namespace tec {
namespace {

using vela::IPolygon;
using vela::OwnerPtr;
using vela::Vector2d;
using Corners = std::vector<Vector2d>;

// Zero, negative and NaN lengths all fail the comparison. Callers also pass differences, which
// turns a rule such as "the web is narrower than the whole" into one more positive length.
bool ArePositive(std::initializer_list<double> lengths)
{
    return std::ranges::all_of(lengths, [](double length) {
        return length > vela::Constants::LENGTH_EPS && vela::MathUtils::IsValid(length);
    });
}

// Expects corners in a box that starts at (0, 0). For a box of 4 by 6, (0, 0) becomes (-2, -3) and
// (4, 6) becomes (2, 3).
Corners Centred(Corners corners, double width, double height)
{
    for (Vector2d& corner : corners)
        corner -= Vector2d(width, height) / 2;
    return corners;
}

Corners RectangleCorners(double width, double height)
{
    if (!ArePositive({width, height}))
        return {};
    return Centred({{0, 0}, {width, 0}, {width, height}, {0, height}}, width, height);
}

Corners LCorners(double breadth, double height, double upright, double foot)
{
    // The two differences keep the upright narrower than the breadth and the foot lower than the
    // height. For 300 by 500 with an upright of 100 and a foot of 120, the inner corner is (100,
    // 120), and (-50, -130) once centred.
    if (!ArePositive({upright, foot, breadth - upright, height - foot}))
        return {};
    return Centred({{0, 0}, {breadth, 0}, {breadth, foot}, {upright, foot}, {upright, height}, {0, height}}, breadth,
                   height);
}

Corners TCorners(const RixSection::Sizes& sizes)
{
    // The names are bound by position, so this order must stay that of the list which CreateT
    // passes on.
    const auto [breadth, height, web, leftFlange, rightFlange, webLeft] = sizes;
    const double webRight = webLeft + web;
    const double leftUnderside = height - leftFlange;
    const double rightUnderside = height - rightFlange;
    // The web must leave some flange on both sides: a breadth of 600 with a web of 200 starting at
    // 150 leaves 150 on the left and 250 on the right. The two flanges may differ in thickness,
    // but each must be thinner than the height.
    if (!ArePositive({webLeft, web, breadth - webRight, leftFlange, rightFlange, leftUnderside, rightUnderside}))
        return {};
    return Centred({{webLeft, 0},
                    {webRight, 0},
                    {webRight, rightUnderside},
                    {breadth, rightUnderside},
                    {breadth, height},
                    {0, height},
                    {0, leftUnderside},
                    {webLeft, leftUnderside}},
                   breadth, height);
}

Corners ZCorners(const RixSection::Sizes& sizes)
{
    const auto [a, b, c, d, e, f] = sizes;
    // Both b and c must be smaller than a, though their sum need not be. With a = 500, b = 100, c
    // = 120, d = 200, e = 150 and f = 250, the width is 600 and the web runs from 200 to 350; the
    // upper flange reaches left to 0 and the lower one right to 600.
    if (!ArePositive({b, c, a - b, a - c, d, e, f}))
        return {};
    const double width = d + e + f;
    return Centred({{d, 0}, {width, 0}, {width, c}, {d + e, c}, {d + e, a}, {0, a}, {0, a - b}, {d, a - b}}, width, a);
}

OwnerPtr<IPolygon> CreatePolygon(RixSectionType type, const RixSection::Sizes& sizes)
{
    const Corners corners = GetSectionCorners(type, sizes);
    return corners.empty() ? nullptr : std::make_unique<IPolygon>(vela::IPolyCurve::FromCorners(corners));
}

} // namespace

Corners GetSectionCorners(RixSectionType type, const RixSection::Sizes& sizes)
{
    // What a slot of sizes means depends on the kind. The rectangle reads the first two and
    // ignores the rest.
    switch (type) {
    case RixSectionType::Rectangular:
        return RectangleCorners(sizes[0], sizes[1]);
    case RixSectionType::LType:
        return LCorners(sizes[0], sizes[1], sizes[2], sizes[3]);
    case RixSectionType::TType:
        return TCorners(sizes);
    case RixSectionType::ZType:
        return ZCorners(sizes);
    default:
        return {};
    }
}

OwnerPtr<IPolygon> SectionProfile::CreateRectangle(double width, double height)
{
    return CreatePolygon(RixSectionType::Rectangular, {width, height});
}

OwnerPtr<IPolygon> SectionProfile::CreateCircle(double radius)
{
    // A circle has no corners, so it checks its radius here instead of going through
    // CreatePolygon.
    if (!ArePositive({radius}))
        return nullptr;
    return std::make_unique<IPolygon>(vela::IPolyCurve({vela::Edge2d::Circle({}, radius)}));
}

OwnerPtr<IPolygon> SectionProfile::CreateL(double breadth, double height, double breadth1, double height1)
{
    return CreatePolygon(RixSectionType::LType, {breadth, height, breadth1, height1});
}

OwnerPtr<IPolygon> SectionProfile::CreateT(double breadth, double height1, double breadth1, double height2,
                                           double height3, double breadthOffset)
{
    return CreatePolygon(RixSectionType::TType, {breadth, height1, breadth1, height2, height3, breadthOffset});
}

OwnerPtr<IPolygon> SectionProfile::CreateZ(double a, double b, double c, double d, double e, double f)
{
    return CreatePolygon(RixSectionType::ZType, {a, b, c, d, e, f});
}

RixSection::~RixSection() = default;

OwnerPtr<IPolygon> RixSection::CreateProfile() const
{
    return CreatePolygon(m_type, m_sizes);
}

OwnerPtr<IPolygon> RixCircularSection::CreateProfile() const
{
    return SectionProfile::CreateCircle(GetRadius());
}

OwnerPtr<RixSection> RixAlienSectionType::Clone() const
{
    // CreateProfile already returns a fresh copy or null, so the clone shares no polygon with its
    // source.
    return std::make_unique<RixAlienSectionType>(CreateProfile());
}

OwnerPtr<IPolygon> RixAlienSectionType::CreateProfile() const
{
    return m_opProfile ? m_opProfile->Clone() : nullptr;
}

} // namespace tec
