// The sizes of a parametric foundation unit, which the file gives as one text of numbers.
#pragma once

#include "TecRixInstance.h"

#include <set>

namespace tec::IsolatedFDBuildParams {

/// The one kind that the file format knows and the product has no family for.
constexpr int UnequalBrickFooting = 377;

/// The numbers under the names that the kind gives them. Empty for an unknown kind, too few numbers, or a zero among
/// them, even among the surplus ones.
BuildParameters::BuildParams GetBuildParams(int kind, std::wstring_view text);

/// The kind's names, translated as its family has them.
std::set<std::wstring> GetBuildParamNames(int kind);

} // namespace tec::IsolatedFDBuildParams
