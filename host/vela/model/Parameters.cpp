/*
 * Stores an element's parameters and converts their values to and from plain numbers. The first
 * numeric values go into slots inside the object; lists, further numbers and named values go into
 * an overflow made on first need. Reading tries the slots, then the overflow, then, for an
 * instance, the instance parameters of its type. Overriders are held as a pointer to a list shared
 * through the document's indexes.
 */
#include "vela/model/Parameters.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/model/Family.h"

#include <algorithm>
#include <cmath>

namespace vela {
namespace {

std::optional<double> AsNumber(const ParameterValue& value)
{
    if (const auto* pDouble = std::get_if<double>(&value))
        return *pDouble;
    if (const auto* pInteger = std::get_if<int>(&value))
        return *pInteger;
    if (const auto* pFlag = std::get_if<bool>(&value))
        return *pFlag;
    return std::nullopt;
}

// Turns a slot's number back into its declared type; given 0, it yields the start value false, 0,
// 0.0 or an empty list. Integers in slots came from an int, so the cast loses nothing.
ParameterValue FromNumber(double number, StorageType storage)
{
    switch (storage) {
    case StorageType::Bool:
        return number != 0;
    case StorageType::Integer:
        return static_cast<int>(number);
    case StorageType::Double:
        return number;
    case StorageType::Doubles:
        break;
    }
    return std::vector<double>();
}

// An int also fits a Double parameter, but a double does not fit an Integer one. Infinite and NaN
// values are refused, within lists too; an empty list fits.
bool Fits(const ParameterValue& value, StorageType storage)
{
    const auto isFinite = [](double number) { return std::isfinite(number); };
    if (const auto* pDouble = std::get_if<double>(&value))
        return storage == StorageType::Double && isFinite(*pDouble);
    if (const auto* pDoubles = std::get_if<std::vector<double>>(&value))
        return storage == StorageType::Doubles && std::ranges::all_of(*pDoubles, isFinite);
    if (std::holds_alternative<int>(value))
        return storage == StorageType::Integer || storage == StorageType::Double;
    return std::holds_alternative<bool>(value) && storage == StorageType::Bool;
}

template <class Parameters>
auto* Find(Parameters& parameters, ParameterDefinitionId id)
{
    const auto found = std::ranges::find(parameters, id, &IParameter::GetDefinitionId);
    return found != parameters.end() ? &*found : nullptr;
}

} // namespace

std::optional<IParameter> IParameter::CreateParameter(UniIdentity uid)
{
    const auto* pDefinition = IParameterDefinition::Get(IParameterDefinitionLibrary::GetDefinitionId(uid));
    if (!pDefinition)
        return std::nullopt;
    return IParameter(pDefinition->GetId(), FromNumber(0, pDefinition->GetStorageType()));
}

double IParameter::GetValueAsDouble() const
{
    return AsNumber(m_value).value_or(0);
}

struct IElementParameters::Overflow
{
    std::vector<IParameter> defined;
    NamedParameters named;
};

IElementParameters::IElementParameters(const IElement& owner) : m_owner(owner)
{
    m_numberIds.fill(ParameterDefinitionId::Invalid);
}

IElementParameters::~IElementParameters() = default;

IElementParameters::Overflow& IElementParameters::GetOverflow()
{
    if (!m_opOverflow)
        m_opOverflow = std::make_unique<Overflow>();
    return *m_opOverflow;
}

const IParameter* IElementParameters::FindStored(ParameterDefinitionId id) const
{
    // The element's own value hides the one its type supplies.
    if (const auto* pOwn = m_opOverflow ? Find(m_opOverflow->defined, id) : nullptr)
        return pOwn;
    const auto* pInstance = ElementCast<IInstance>(&m_owner);
    return pInstance ? Find(pInstance->GetFamilyType()->GetInstanceParameters(), id) : nullptr;
}

std::optional<IParameter> IElementParameters::GetParameter(ParameterDefinitionId id) const
{
    // This check has to precede the slot search, where Invalid would match a free slot.
    const auto* pDefinition = IParameterDefinition::Get(id);
    if (!pDefinition)
        return std::nullopt;
    for (std::size_t slot = 0; slot < InlineCount; ++slot) {
        if (m_numberIds[slot] == id)
            return IParameter(id, FromNumber(m_numbers[slot], pDefinition->GetStorageType()));
    }
    const auto* pStored = FindStored(id);
    return pStored ? std::optional(*pStored) : std::nullopt;
}

std::optional<IParameter> IElementParameters::GetParameter(UniIdentity uid) const
{
    return GetParameter(IParameterDefinitionLibrary::GetDefinitionId(uid));
}

std::optional<double> IElementParameters::GetDouble(ParameterDefinitionId id) const
{
    const auto parameter = GetParameter(id);
    return parameter ? AsNumber(parameter->GetValue()) : std::nullopt;
}

bool IElementParameters::SetParameter(const IParameter& parameter)
{
    // The parameter may be present only through the type; the new value still goes to this element
    // and leaves the type as it is.
    return GetParameter(parameter.GetDefinitionId()) && AddParameter(parameter);
}

bool IElementParameters::AddParameter(const IParameter& parameter)
{
    const auto id = parameter.GetDefinitionId();
    const auto* pDefinition = IParameterDefinition::Get(id);
    if (!pDefinition || !Fits(parameter.GetValue(), pDefinition->GetStorageType()))
        return false;

    // A number takes the slot of its id or else the first free one, while a list has no number and
    // skips the loop. An id reaches the overflow as a number only when all slots are taken, and
    // they stay taken, so it is not stored twice.
    const auto number = AsNumber(parameter.GetValue());
    // Slots fill from the front and are never freed, so a free one comes after all that are taken.
    for (std::size_t slot = 0; number && slot < InlineCount; ++slot) {
        if (m_numberIds[slot] == id || m_numberIds[slot] == ParameterDefinitionId::Invalid) {
            m_numberIds[slot] = id;
            m_numbers[slot] = *number;
            return true;
        }
    }

    auto& defined = GetOverflow().defined;
    auto* pStored = Find(defined, id);
    if (!pStored)
        pStored = &defined.emplace_back(parameter);
    // An int given for a Double parameter becomes a double here, so 3 reads back as 3.0, just as
    // it does from a slot.
    if (pDefinition->GetStorageType() == StorageType::Double)
        *pStored = {id, *number};
    else
        *pStored = parameter;
    return true;
}

const NamedParameters& IElementParameters::GetNamedParameters() const
{
    // Lets a reader get a reference without creating the overflow.
    static const NamedParameters none;
    return m_opOverflow ? m_opOverflow->named : none;
}

std::optional<double> IElementParameters::GetNamedDouble(std::wstring_view name) const
{
    const auto& named = GetNamedParameters();
    const auto found = named.find(name);
    return found != named.end() ? AsNumber(found->second) : std::nullopt;
}

void IElementParameters::SetNamedParameter(std::wstring_view name, ParameterValue value)
{
    // Named values have no definition to be checked against, and an existing name is overwritten.
    GetOverflow().named.insert_or_assign(std::wstring(name), std::move(value));
}

void IElementParameters::AddOverrider(const ParameterOverrider& overrider)
{
    const auto& present = m_pOverriders ? *m_pOverriders : m_owner.GetDocument()->GetIndexes().noOverriders;
    // Other elements that point at the old list are not affected, since With leaves its items
    // alone.
    m_pOverriders = &present.With(overrider);
}

const std::vector<ParameterOverrider>& IElementParameters::GetOverriders() const
{
    return (m_pOverriders ? *m_pOverriders : m_owner.GetDocument()->GetIndexes().noOverriders).GetItems();
}

void IElementParameters::ForEach(const ParameterVisitor& visit) const
{
    // One flag per id makes a parameter held by both the element and its type appear once. The
    // last flag belongs to Invalid and takes the marks of free slots; the visiting loop stops
    // before it.
    std::array<bool, static_cast<std::size_t>(ParameterDefinitionId::Invalid) + 1> isPresent = {};
    const auto mark = [&](const std::vector<IParameter>& parameters) {
        for (const auto& parameter : parameters)
            isPresent[static_cast<std::size_t>(parameter.GetDefinitionId())] = true;
    };
    for (const auto id : m_numberIds)
        isPresent[static_cast<std::size_t>(id)] = true;
    if (m_opOverflow)
        mark(m_opOverflow->defined);
    if (const auto* pInstance = ElementCast<IInstance>(&m_owner))
        mark(pInstance->GetFamilyType()->GetInstanceParameters());

    for (std::size_t index = 0; index + 1 < isPresent.size(); ++index) {
        const auto id = static_cast<ParameterDefinitionId>(index);
        // GetParameter picks the value, so the element's own wins over the type's. The visits
        // follow the order of the definitions, not of the adding.
        if (isPresent[index])
            visit(IParameterDefinition::Get(id)->GetName(), GetParameter(id)->GetValue());
    }
    for (const auto& [name, value] : GetNamedParameters())
        visit(name, value);
}

const OverriderList& OverriderList::With(const ParameterOverrider& overrider) const
{
    // An equal request gets the list made before, which is how elements come to share it. The
    // order of adding matters: A then B leads to another list than B then A.
    for (const auto& [added, opList] : m_derived) {
        if (added == overrider)
            return *opList;
    }
    const auto replaced = std::ranges::find(m_items, overrider.parameterUid, &ParameterOverrider::parameterUid);
    if (replaced != m_items.end() && *replaced == overrider)
        return *this;

    auto opList = std::make_unique<OverriderList>();
    opList->m_items = m_items;
    // An overrider for the same parameter keeps its place: [A=1, B=2] with A=3 becomes [A=3, B=2].
    if (replaced != m_items.end())
        opList->m_items[replaced - m_items.begin()] = overrider;
    else
        opList->m_items.push_back(overrider);
    // The list sits behind its own pointer, so growth of m_derived does not move it and references
    // to it stay valid.
    return *m_derived.emplace_back(overrider, std::move(opList)).second;
}

} // namespace vela
