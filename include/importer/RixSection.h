// The cross-sections that type records carry, and the profile that each of them stands for.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/geometry/Polygon.h"

#include <array>

namespace tec {

enum class RixSectionType
{
    Rectangular = 0,
    Circular = 1,
    LType = 2,
    TType = 3,
    ZType = 4,
    Alien = 5,
    None = 6
};

/// The profiles of the standard sections: one counter-clockwise loop, centred on its box. The sizes mean what the
/// section classes below say. Sizes that give no such shape (one is not positive, a leg is as thick as the whole)
/// give null.
namespace SectionProfile {

vela::OwnerPtr<vela::IPolygon> CreateRectangle(double width, double height);
vela::OwnerPtr<vela::IPolygon> CreateCircle(double radius);
vela::OwnerPtr<vela::IPolygon> CreateL(double breadth, double height, double breadth1, double height1);
vela::OwnerPtr<vela::IPolygon> CreateT(double breadth, double height1, double breadth1, double height2, double height3,
                                       double breadthOffset);
vela::OwnerPtr<vela::IPolygon> CreateZ(double a, double b, double c, double d, double e, double f);

} // namespace SectionProfile

class RixSection
{
public:
    /// A section's sizes in the order of its constructor, filled up with zeros.
    using Sizes = std::array<double, 6>;

    virtual ~RixSection();
    RixSection& operator=(const RixSection&) = delete;

    virtual vela::OwnerPtr<RixSection> Clone() const = 0;
    /// The profile of `SectionProfile`; a special-shaped section gives a copy of its own, where it lies. May be null.
    virtual vela::OwnerPtr<vela::IPolygon> CreateProfile() const;

    RixSectionType GetSectionType() const { return m_type; }
    const Sizes& GetSizes() const { return m_sizes; }
    Sizes& GetSizesFW() { return m_sizes; }

protected:
    RixSection(RixSectionType type, const Sizes& sizes) : m_sizes(sizes), m_type(type) {}
    RixSection(const RixSection&) = default;

    Sizes m_sizes;

private:
    RixSectionType m_type;
};

/// The width runs along x, the height along y.
class RixRectangularSection final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::Rectangular;

    RixRectangularSection(double width, double height) : RixSection(Type, {width, height}) {}

    vela::OwnerPtr<RixSection> Clone() const override { return std::make_unique<RixRectangularSection>(*this); }

    double GetWidth() const { return m_sizes[0]; }
    double GetHeight() const { return m_sizes[1]; }
    void SetWidth(double width) { m_sizes[0] = width; }
};

class RixCircularSection final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::Circular;

    explicit RixCircularSection(double radius) : RixSection(Type, {radius}) {}

    vela::OwnerPtr<RixSection> Clone() const override { return std::make_unique<RixCircularSection>(*this); }
    vela::OwnerPtr<vela::IPolygon> CreateProfile() const override;

    double GetRadius() const { return m_sizes[0]; }
};

/// Stands like the letter, breadth by height overall. Breadth 1 is the thickness of the upright, height 1 that of
/// the foot.
class RixLTypeSection final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::LType;

    RixLTypeSection(double breadth, double height, double breadth1, double height1)
        : RixSection(Type, {breadth, height, breadth1, height1})
    {}

    vela::OwnerPtr<RixSection> Clone() const override { return std::make_unique<RixLTypeSection>(*this); }

    double GetBreadth() const { return m_sizes[0]; }
    double GetHeight() const { return m_sizes[1]; }
    double GetBreadth1() const { return m_sizes[2]; }
    double GetHeight1() const { return m_sizes[3]; }
};

/// Stands like the letter, breadth by height 1 overall. The web is breadth 1 thick and starts at the breadth offset
/// from the left; the flange is height 2 thick to the left of it and height 3 to the right.
class RixTTypeSection final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::TType;

    RixTTypeSection(double breadth, double height1, double breadth1, double height2, double height3,
                    double breadthOffset)
        : RixSection(Type, {breadth, height1, breadth1, height2, height3, breadthOffset})
    {}

    vela::OwnerPtr<RixSection> Clone() const override { return std::make_unique<RixTTypeSection>(*this); }

    double GetBreadth() const { return m_sizes[0]; }
    double GetHeight1() const { return m_sizes[1]; }
    double GetBreadth1() const { return m_sizes[2]; }
    double GetHeight2() const { return m_sizes[3]; }
    double GetHeight3() const { return m_sizes[4]; }
    double GeBreadthOffset() const { return m_sizes[5]; }
};

/// An upright web, a high and e thick. The top flange is b thick and reaches d beyond the web to the left; the bottom
/// flange is c thick and reaches f beyond it to the right.
class RixZTypeSection final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::ZType;

    RixZTypeSection(double a, double b, double c, double d, double e, double f) : RixSection(Type, {a, b, c, d, e, f})
    {}

    vela::OwnerPtr<RixSection> Clone() const override { return std::make_unique<RixZTypeSection>(*this); }

    double GetHeight_a() const { return m_sizes[0]; }
    double GetHeight_b() const { return m_sizes[1]; }
    double GetHeight_c() const { return m_sizes[2]; }
    double GetWidth_d() const { return m_sizes[3]; }
    double GetWidth_e() const { return m_sizes[4]; }
    double GeWidth_f() const { return m_sizes[5]; }
};

/// A special-shaped section: any profile, or none yet.
class RixAlienSectionType final : public RixSection
{
public:
    static constexpr RixSectionType Type = RixSectionType::Alien;

    explicit RixAlienSectionType(vela::OwnerPtr<vela::IPolygon> opProfile = nullptr)
        : RixSection(Type, {}), m_opProfile(std::move(opProfile))
    {}

    vela::OwnerPtr<RixSection> Clone() const override;
    vela::OwnerPtr<vela::IPolygon> CreateProfile() const override;

    const vela::IPolygon* GetProfile() const { return m_opProfile.get(); }
    vela::OwnerPtr<vela::IPolygon>& GetProfileFW() { return m_opProfile; }
    void SetProfile(vela::OwnerPtr<vela::IPolygon> opProfile) { m_opProfile = std::move(opProfile); }

private:
    vela::OwnerPtr<vela::IPolygon> m_opProfile;
};

/// The section as a `Section`; null when it is absent or of another kind.
template <class Section>
const Section* SectionCast(const RixSection* pSection)
{
    return pSection && pSection->GetSectionType() == Section::Type ? static_cast<const Section*>(pSection) : nullptr;
}

template <class Section>
Section* SectionCast(RixSection* pSection)
{
    return pSection && pSection->GetSectionType() == Section::Type ? static_cast<Section*>(pSection) : nullptr;
}

} // namespace tec
