// The shape of the sump-pit family.
#pragma once

#include "product/SumpPit.h"

namespace tec {

/// The instance parameters that hold the input's values.
std::vector<vela::IParameter> GetSumpPitParameters(const TecSumpPitInput& input);

/// The body about the middle of the pit, with the raft's top at z 0; null for sizes that give none.
vela::OwnerPtr<vela::IBody> BuildSumpPitBody(const TecSumpPitInput& input, double raftThickness);

/// The pit's plan is the type's profile; all other sizes are the instance's.
class SumpPitForm final : public vela::IFamilyForm
{
public:
    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;
    /// The concrete and the pit together, as far as they lie within the raft.
    std::optional<double> GetCutVolume(const vela::IInstance& instance, const vela::IElement& host) const override;
};

} // namespace tec
