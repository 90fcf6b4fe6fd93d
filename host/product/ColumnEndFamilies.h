// The families of column caps and column bases. Each is a stack of prisms and frusta around the vertical through the
// instance's point: a cap hangs from its offset, a base stands on it.
#pragma once

#include "host/product/FamilyTypes.h"
#include "product/ColumnBase.h"

#include <functional>
#include <span>

namespace tec {

struct TieredFamily
{
    /// The names of the parameters that give a rectangle's sizes along x and y, or only a circle's radius.
    struct Section
    {
        const wchar_t* sizeX;
        const wchar_t* sizeY = nullptr;

        bool operator==(const Section&) const = default;
    };

    struct Tier
    {
        Section top;
        Section bottom;
        const wchar_t* height;
    };

    const wchar_t* name;
    /// From the top down.
    std::vector<Tier> tiers;
};

std::span<const TieredFamily> GetColumnCapFamilies();
/// Null for an unknown kind.
const TieredFamily* FindColumnBaseFamily(ParamtericColumnBaseType kind);

/// A size by its untranslated parameter name; 0 when there is none.
using SizeLookup = std::function<double(const wchar_t* name)>;

/// Null unless all sizes are positive and every tier has a volume.
std::shared_ptr<const vela::IFamilyForm> CreateTieredForm(const TieredFamily& family, const SizeLookup& getSize,
                                                          ExtrusionForm::Direction direction);

} // namespace tec
