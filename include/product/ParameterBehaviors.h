// What the product installs on elements to steer the editing of their parameters. This host has no editor, so it
// keeps all of it as plain data.
#pragma once

#include "vela/model/Element.h"

namespace tec {

struct StructureGeneralParameterValidator : vela::ParameterValidator
{
    StructureGeneralParameterValidator() : ParameterValidator{vela::UniIdentity("StructureGeneralParameterValidator")}
    {}
};

struct TecSimplifiedParameterOverrider
{
    /// None for an invalid uid.
    static std::optional<vela::ParameterOverrider> Create(vela::UniIdentity parameterUid, bool isHidden,
                                                          bool overridesAccess, bool isReadOnly, bool overridesCheck,
                                                          bool overridesLabel, std::wstring_view label,
                                                          bool usesValidator,
                                                          const vela::ParameterValidator& validator = {});
};

struct BeamStartAndEndOffsetParameterUpdater : vela::PositionParametersUpdater
{
    BeamStartAndEndOffsetParameterUpdater()
        : PositionParametersUpdater{vela::UniIdentity("BeamStartAndEndOffsetParameterUpdater")}
    {}
};

/// Chooses which parameters the user sees. An element has at most one.
class HxStructureDefaultElementParametersCustomizer : public vela::IExternalData
{
public:
    /// False for a null element.
    static bool SetElementParametersCustomizer(vela::IElement* pElement,
                                               vela::OwnerPtr<HxStructureDefaultElementParametersCustomizer> opNew);
    static const HxStructureDefaultElementParametersCustomizer* Get(const vela::IElement* pElement);
};

class TecStairBeamParametersCustomizer final : public HxStructureDefaultElementParametersCustomizer
{};

class TecStructureCorniceParametersCustomizer final : public HxStructureDefaultElementParametersCustomizer
{};

} // namespace tec
