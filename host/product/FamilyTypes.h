// How every type factory makes its family types, and the forms that most point families share.
#pragma once

#include "vela/model/Family.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tec {

struct FamilyTypeDescription
{
    std::wstring familyName;
    vela::UniIdentity category; ///< Of the instances; it counts only when the family is new.
    std::wstring typeName;
    vela::NamedParameters namedParameters = {};
    std::vector<vela::IParameter> typeParameters = {};
    std::vector<vela::IParameter> instanceParameters = {}; ///< What every instance has, with the defaults.
    const vela::IPolygon* pProfile = nullptr;              ///< Copied.
    std::shared_ptr<const vela::IFamilyForm> pForm = nullptr;
};

/// Finds or makes the family, and in it the type. A type that was made under the same name from the same parameters
/// and profile is reused, whatever was written to it since. A different type of that name is left alone, and the new
/// one is called "name (2)", "name (3)" and so on: ask the result for its name.
/// Null for an empty family name, a profile without area, a value that is not finite, or a refusal of the document.
vela::IFamilyType* FindOrCreateFamilyType(vela::IDocument& document, const FamilyTypeDescription& description);

/// The type's profile as a vertical prism. An instance whose mirror sign is set has the profile's x reversed.
class ExtrusionForm : public vela::IFamilyForm
{
public:
    enum class Direction
    {
        Standing,
        Hanging
    };
    /// A parameter of the instance or else of its type, or a named parameter of the type.
    using HeightParameter = std::variant<vela::ParameterDefinitionId, std::wstring>;

    ExtrusionForm(HeightParameter height, Direction direction) : m_height(std::move(height)), m_direction(direction) {}

    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;

private:
    HeightParameter m_height;
    Direction m_direction;
};

/// The form of the column families. They differ in how a slanted column's section is drawn.
class ColumnForm final : public ExtrusionForm
{
public:
    enum class Section
    {
        Rectangle,
        Circle,
        Flanged,
        Custom
    }; ///< Flanged is L, T and Z.

    explicit ColumnForm(Section section)
        : ExtrusionForm(vela::ParameterDefinitionId::ColumnHeight, Direction::Standing), m_section(section)
    {}

    /// The profile's turn in the world, for a column that leans towards `azimuth`.
    double GetSlantedTurn(double sectionRotation, double azimuth) const;

private:
    Section m_section;
};

/// Applies the instance's mirror sign to a body in a point family's coordinates; passes null on.
vela::OwnerPtr<vela::IBody> ApplyMirrorSign(const vela::IInstance& instance, vela::OwnerPtr<vela::IBody> opBody);

} // namespace tec
