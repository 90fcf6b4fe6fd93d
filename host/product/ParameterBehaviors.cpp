/*
 * Makes parameter overriders and attaches a parameters customizer to an element. The customizer is
 * kept in the element's external data under one name, by which Get finds it again.
 */
#include "product/ParameterBehaviors.h"

namespace tec {
namespace {

// Setting and getting share this key. With two different ones, Get would not find what was set.
constexpr std::wstring_view CustomizerName = L"ParametersCustomizer";

} // namespace

std::optional<vela::ParameterOverrider> TecSimplifiedParameterOverrider::Create(
    vela::UniIdentity parameterUid, bool isHidden, bool overridesAccess, bool isReadOnly, bool overridesCheck,
    bool overridesLabel, std::wstring_view label, bool usesValidator, const vela::ParameterValidator& validator)
{
    // An overrider without a valid parameter would apply to nothing, so none is made.
    if (!parameterUid.IsValid())
        return std::nullopt;
    return vela::ParameterOverrider{
        vela::UniIdentity("TecSimplifiedParameterOverrider"),
        parameterUid,
        {isHidden, overridesAccess, isReadOnly, overridesCheck, overridesLabel, usesValidator},
        std::wstring(label),
        validator};
}

bool HxStructureDefaultElementParametersCustomizer::SetElementParametersCustomizer(
    vela::IElement* pElement, vela::OwnerPtr<HxStructureDefaultElementParametersCustomizer> opNew)
{
    // Ownership moves to the element's data. Without an element, the customizer is destroyed on
    // return and the result is false.
    if (pElement)
        pElement->GetExternalDataComponent()->SetExternalData(CustomizerName, std::move(opNew));
    return pElement != nullptr;
}

const HxStructureDefaultElementParametersCustomizer*
HxStructureDefaultElementParametersCustomizer::Get(const vela::IElement* pElement)
{
    using Customizer = HxStructureDefaultElementParametersCustomizer;
    return pElement ? pElement->GetExternalDataComponent()->GetExternalData<Customizer>(CustomizerName) : nullptr;
}

} // namespace tec
