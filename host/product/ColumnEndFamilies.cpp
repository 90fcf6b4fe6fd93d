/*
 * Describes column caps and bases as tables of tiers and turns a table entry into a solid form.
 * Each tier names its parameters; CreateTieredForm looks up their values, stacks the tiers from
 * the top down and hands them to a form that builds the body. Sizes are fixed when the form is
 * made, so other sizes need a new form.
 */
#include "host/product/ColumnEndFamilies.h"

#include "vela/geometry/Body.h"

#include <algorithm>

namespace tec {
namespace {

using Section = TieredFamily::Section;

struct SizedTier
{
    vela::IPolygon top;
    std::optional<vela::IPolygon> bottom; ///< None for a prism.
    double topZ = 0;
    double bottomZ = 0;

    vela::OwnerPtr<vela::IBody> BuildBody() const
    {
        // CreateTier leaves out the bottom when both ends have the same section, and the tier is
        // then a straight prism.
        return bottom ? vela::IBody::CreateFrustum(*bottom, bottomZ, top, topZ)
                      : vela::IBody::CreatePrism(top, bottomZ, topZ);
    }
};

class TieredForm final : public vela::IFamilyForm
{
public:
    explicit TieredForm(std::vector<SizedTier> tiers) : m_tiers(std::move(tiers)) {}

    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance&) const override
    {
        // A single tier is returned as it is, without a compound around it.
        if (m_tiers.size() == 1)
            return m_tiers.front().BuildBody();
        std::vector<vela::OwnerPtr<vela::IBody>> parts(m_tiers.size());
        std::ranges::transform(m_tiers, parts.begin(), &SizedTier::BuildBody);
        return vela::IBody::CreateCompound(std::move(parts));
    }

private:
    std::vector<SizedTier> m_tiers;
};

std::optional<vela::IPolygon> CreateSection(const Section& section, const SizeLookup& getSize)
{
    const double sizeX = getSize(section.sizeX);
    const double sizeY = section.sizeY ? getSize(section.sizeY) : sizeX;
    // Written as a negation so that NaN is refused too. A missing parameter reads as 0 and ends
    // here as well.
    if (!(sizeX > 0 && sizeY > 0))
        return std::nullopt;
    // A section without a second size is a circle, and its one size is the radius, not the
    // diameter.
    if (!section.sizeY)
        return vela::IPolygon(vela::IPolyCurve({vela::Edge2d::Circle({}, sizeX)}));
    // Rectangles are given by full sizes and centred on the axis: 600 by 400 has its corners at x
    // ±300 and y ±200.
    const double x = sizeX / 2, y = sizeY / 2;
    return vela::IPolygon(vela::IPolyCurve::FromCorners({{-x, -y}, {x, -y}, {x, y}, {-x, y}}));
}

std::optional<SizedTier> CreateTier(const TieredFamily::Tier& tier, const SizeLookup& getSize, double topZ)
{
    const double height = getSize(tier.height);
    auto top = CreateSection(tier.top, getSize);
    auto bottom = CreateSection(tier.bottom, getSize);
    if (!(height > 0) || !top || !bottom)
        return std::nullopt;
    // Sections are compared by the addresses of their names, not by the text or the sizes. The
    // tables therefore use the same Section constant for both ends of a prism.
    if (tier.top == tier.bottom)
        bottom.reset();
    SizedTier sized{std::move(*top), std::move(bottom), topZ, topZ - height};
    // The body is built once as a trial, so a tier that can't be built is found now and not when
    // an instance needs it.
    return sized.BuildBody() ? std::optional(std::move(sized)) : std::nullopt;
}

} // namespace

std::span<const TieredFamily> GetColumnCapFamilies()
{
    constexpr Section Cap{L"柱帽长度", L"柱帽宽度"}, Head{L"柱头长度", L"柱头宽度"};
    constexpr Section Cap1{L"柱帽长度1", L"柱帽宽度1"}, Cap2{L"柱帽长度2", L"柱帽宽度2"};
    constexpr Section Round{L"柱帽半径"}, Round1{L"柱帽半径1"}, Round2{L"柱帽半径2"}, RoundHead{L"柱头半径"};
    constexpr auto Height = L"柱帽高度", Height1 = L"柱帽高度1", Height2 = L"柱帽高度2";

    // Tiers run from the top down. Where a tier's bottom and the next one's top use different
    // sections, as in {Cap1, Cap1} over {Cap2, Head}, the outline has a step.
    static const TieredFamily families[] = {
        {L"矩形单倾角柱帽", {{Cap, Head, Height}}},
        {L"矩形托板柱帽", {{Cap, Cap, Height}}},
        {L"矩形变倾角柱帽", {{Cap1, Cap2, Height1}, {Cap2, Head, Height2}}},
        {L"矩形倾角托板柱帽", {{Cap1, Cap1, Height1}, {Cap2, Head, Height2}}},
        {L"圆形单倾角柱帽", {{Round, RoundHead, Height}}},
        {L"圆形托板柱帽", {{Round, Round, Height}}},
        {L"圆形变倾角柱帽", {{Round1, Round2, Height1}, {Round2, RoundHead, Height2}}},
        {L"圆形倾角托板柱帽", {{Round1, Round1, Height1}, {Round2, RoundHead, Height2}}},
        {L"上方下圆单倾角柱帽", {{Cap, RoundHead, Height}}},
        {L"上方下圆托板柱帽", {{Cap, Cap, Height1}, {Round, RoundHead, Height2}}},
    };
    // The span stays valid after the return because the table is static.
    return families;
}

const TieredFamily* FindColumnBaseFamily(ParamtericColumnBaseType kind)
{
    // A block has its width along x; the other rectangles have their length there.
    constexpr Section Block{L"宽度", L"长度"}, Top{L"上长度", L"上宽度"}, Bottom{L"下长度", L"下宽度"};
    constexpr Section Round{L"半径"}, RoundTop{L"上半径"}, RoundBottom{L"下半径"};
    constexpr auto Height = L"高度";

    // In the order of the kinds.
    static const TieredFamily families[] = {
        {L"矩形上柱墩", {{Block, Block, Height}}},          {L"圆形上柱墩", {{Round, Round, Height}}},
        {L"棱台上柱墩", {{Top, Bottom, Height}}},           {L"圆台上柱墩", {{RoundTop, RoundBottom, Height}}},
        {L"上圆下方上柱墩", {{RoundTop, Bottom, Height}}},  {L"矩形下柱墩", {{Block, Block, Height}}},
        {L"圆形下柱墩", {{Round, Round, Height}}},          {L"棱台下柱墩", {{Top, Bottom, Height}}},
        {L"圆台下柱墩", {{RoundTop, RoundBottom, Height}}},
    };
    const int index = static_cast<int>(kind);
    // The kind's number is the index into the table, so a new kind needs its entry at the matching
    // place. The nine entries take the numbers 0 to 8.
    return index >= 0 && index < std::ssize(families) ? &families[index] : nullptr;
}

std::wstring ParametricColumnBaseUtils::GetParametricColumnBaseFamilyName(ParamtericColumnBaseType kind)
{
    const auto* pFamily = FindColumnBaseFamily(kind);
    return pFamily ? pFamily->name : L"";
}

std::shared_ptr<const vela::IFamilyForm> CreateTieredForm(const TieredFamily& family, const SizeLookup& getSize,
                                                          ExtrusionForm::Direction direction)
{
    // A standing form has its foot at 0, so it starts at the sum of its heights; otherwise the top
    // is at 0. Heights of 300 and 200 give tiers from 500 to 200 and 200 to 0 when standing, else
    // from 0 to -300 and -300 to -500.
    double topZ = 0;
    if (direction == ExtrusionForm::Direction::Standing) {
        for (const auto& tier : family.tiers)
            topZ += getSize(tier.height);
    }

    std::vector<SizedTier> tiers;
    for (const auto& tier : family.tiers) {
        auto sized = CreateTier(tier, getSize, topZ);
        // One bad tier refuses the whole form, so there is never a form with a gap.
        if (!sized)
            return nullptr;
        // The next tier starts where this one ends, which keeps the stack closed.
        topZ = sized->bottomZ;
        tiers.push_back(std::move(*sized));
    }
    return std::make_shared<TieredForm>(std::move(tiers));
}

} // namespace tec
