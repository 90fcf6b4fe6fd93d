/*
 * Keeps the table of built-in parameter definitions and finds its entries by id or by uid.
 */
#include "vela/model/ParameterDefinitions.h"

#include <iterator>

namespace vela {
namespace {

constexpr IParameterDefinition Definitions[] = {
#define VELA_DEFINITION(name, suffix, storage)                                                                         \
    {ParameterDefinitionId::name, UniIdentity(#name), L"" #name, StorageType::storage},
    VELA_PARAMETER_DEFINITIONS(VELA_DEFINITION)
#undef VELA_DEFINITION
};

} // namespace

const IParameterDefinition* IParameterDefinition::Get(ParameterDefinitionId id)
{
    // The id serves as the index, so the table must list the definitions in the order of the enum;
    // an id past the end gives null.
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(Definitions) ? &Definitions[index] : nullptr;
}

ParameterDefinitionId IParameterDefinitionLibrary::GetDefinitionId(UniIdentity uid)
{
    for (const auto& definition : Definitions) {
        if (definition.GetUid().IsSameHandle(uid))
            return definition.GetId();
    }
    // Equal uids may have different handles, so a miss above is followed by a full comparison.
    for (const auto& definition : Definitions) {
        if (definition.GetUid() == uid)
            return definition.GetId();
    }
    return ParameterDefinitionId::Invalid;
}

} // namespace vela
