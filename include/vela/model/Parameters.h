// The parameters of an element, and the overriders that change how the user may edit them.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/model/ParameterDefinitions.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vela {

class IElement;
class OverriderList;

using ParameterValue = std::variant<bool, int, double, std::vector<double>, std::wstring>;

/// Parameters without a definition, such as a family's "宽度".
using NamedParameters = std::map<std::wstring, ParameterValue, std::less<>>;

using ParameterVisitor = std::function<void(std::wstring_view name, const ParameterValue& value)>;

/// A copy of one parameter. A change reaches the element when the parameter is handed back to it.
class IParameter
{
public:
    /// A parameter that no element has yet; none for an unknown uid.
    static std::optional<IParameter> CreateParameter(UniIdentity uid);
    static bool IsValidParameter(const std::optional<IParameter>& parameter) { return parameter.has_value(); }

    IParameter(ParameterDefinitionId id, ParameterValue value) : m_value(std::move(value)), m_id(id) {}

    ParameterDefinitionId GetDefinitionId() const { return m_id; }
    const ParameterValue& GetValue() const { return m_value; }
    /// Flags and integers count as numbers; anything else gives 0.
    double GetValueAsDouble() const;
    void SetValue(ParameterValue value) { m_value = std::move(value); }

private:
    ParameterValue m_value;
    ParameterDefinitionId m_id;
};

/// Overriders and validators only matter to a user interface, so this host keeps them as plain data.
struct ParameterValidator
{
    UniIdentity kind; ///< Invalid for no validator.

    bool operator==(const ParameterValidator&) const = default;
};

struct ParameterOverrider
{
    UniIdentity kind; ///< The overrider's class.
    UniIdentity parameterUid;
    std::array<bool, 6> flags = {};
    std::wstring label = {};
    ParameterValidator validator = {};

    bool operator==(const ParameterOverrider&) const = default;
};

/// An instance also has the instance parameters of its family type, with their defaults until it gets own values.
class IElementParameters
{
public:
    explicit IElementParameters(const IElement& owner);
    ~IElementParameters();

    /// None when the element has no such parameter.
    std::optional<IParameter> GetParameter(ParameterDefinitionId id) const;
    std::optional<IParameter> GetParameter(UniIdentity uid) const;
    std::optional<double> GetDouble(ParameterDefinitionId id) const;

    /// False when the element has no such parameter, and for a value that is not finite or does not fit its storage.
    bool SetParameter(const IParameter& parameter);
    /// The same, but gives the element the parameter if need be.
    bool AddParameter(const IParameter& parameter);

    const NamedParameters& GetNamedParameters() const;
    /// None when there is no such parameter or its value is no number.
    std::optional<double> GetNamedDouble(std::wstring_view name) const;
    void SetNamedParameter(std::wstring_view name, ParameterValue value);

    /// Replaces the overrider of the same parameter, if there is one.
    void AddOverrider(const ParameterOverrider& overrider);
    const std::vector<ParameterOverrider>& GetOverriders() const;

    /// The defined parameters in the order of their table, then the named ones.
    void ForEach(const ParameterVisitor& visit) const;

private:
    struct Overflow;
    static constexpr std::size_t InlineCount = 3;

    const IParameter* FindStored(ParameterDefinitionId id) const;
    Overflow& GetOverflow();

    const IElement& m_owner;
    const OverriderList* m_pOverriders = nullptr;
    OwnerPtr<Overflow> m_opOverflow;
    // Most elements have just a few numbers, which need no allocation here.
    std::array<double, InlineCount> m_numbers = {};
    std::array<ParameterDefinitionId, InlineCount> m_numberIds;
};

} // namespace vela
