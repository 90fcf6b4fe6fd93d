/*
 * Names the parametric foundation kinds and works out their overall size from build parameters.
 * Both functions look the kind up in one table, whose rows say which parameters make up length,
 * width and height. A new kind therefore needs a new row and no other code here.
 */
#include "product/ParametricFoundation.h"

#include "vela/services/StringUtil.h"

#include <algorithm>
#include <numeric>

namespace tec::ParametricIsolatedFDUtils {
namespace {

/// Build parameters come as a text, which the file reader does not limit as it does numbers.
constexpr double LargestSize = 1e12;

/// The largest of the lengths and of the widths count, and the sum of the heights. The depth of a cup is no height.
struct Family
{
    // The numeric value of ParametricIsolatedFDUnitType. The search takes the first match, so a
    // kind must not appear twice.
    int kind;
    const wchar_t* name;
    // Parameter names, parted by single blanks. Each row needs at least one length and one width,
    // as the maximum of an empty list is undefined.
    const wchar_t* lengths;
    const wchar_t* widths;
    const wchar_t* heights;
    /// How often the heights repeat.
    const wchar_t* courses = nullptr;
};

constexpr Family Families[] = {
    {1, L"四棱锥台形独立基础", L"a a1", L"b b1", L"h h1"},
    {2, L"杯形独立基础", L"a", L"b", L"h1 h2 h3"},
    {3, L"三台独立基础", L"a a1 a2", L"b b1 b2", L"h1 h2 h3"},
    {4, L"三台有杯口独立基础", L"a", L"b", L"h1 h2 h3"},
    {5, L"双层带坡独立基础", L"a a1 a2", L"b b1 b2", L"h1 h2"},
    {24, L"四棱锥台形带柱独立基础", L"a a1", L"b b1", L"h h1 h2"},
    {374, L"倒棱台独立基础", L"a a1", L"b b1", L"h1 h2"},
    {375, L"锥台杯形独立基础", L"a", L"b", L"h1 h2"},
    {376, L"等高砖大放脚独立基础", L"B", L"B", L"H", L"N"},
    {378, L"顶偏心矩形独立基础", L"a1 a2", L"b1 b2", L"h1 h2"},
    {379, L"底偏心矩形独立基础", L"a1 a2", L"b1 b2", L"h1 h2"},
    {380, L"偏心二阶独立基础", L"a1 a2", L"b1 b2", L"h1 h2"},
    {382, L"双台双杯口独立基础", L"a", L"b", L"h1 h2"},
    {412, L"带短柱杯口独立基础", L"a", L"b", L"h1 h2 h3"},
};

const Family* FindFamily(ParametricIsolatedFDUnitType kind)
{
    // The search returns the end of the table for an unknown kind, which becomes null here.
    const auto* pFamily = std::ranges::find(Families, static_cast<int>(kind), &Family::kind);
    return pFamily == std::end(Families) ? nullptr : pFamily;
}

} // namespace

std::wstring GetParametricIsolatedFDUnitFamilyName(ParametricIsolatedFDUnitType kind)
{
    const auto* pFamily = FindFamily(kind);
    return pFamily ? pFamily->name : L"";
}

std::optional<vela::Vector3d> GetOverallSize(ParametricIsolatedFDUnitType kind,
                                             const std::map<std::wstring, double>& params)
{
    const auto* pFamily = FindFamily(kind);
    if (!pFamily)
        return std::nullopt;

    const auto read = [&](const wchar_t* names) {
        std::vector<double> values;
        // A missing parameter counts as 0: it adds nothing to a height and does not win a maximum
        // over positive values.
        for (const auto& name : vela::StringUtil::SplitString(names, L" ", false))
            values.push_back(params.contains(name) ? params.at(name) : 0);
        return values;
    };
    const auto heights = read(pFamily->heights);
    // A row with courses whose parameter is missing gives 0, hence no height, and is refused
    // below.
    const double courses = pFamily->courses ? read(pFamily->courses).front() : 1;
    // For kind 1 with a 3000, a1 500, b 2000, b1 400, h 300 and h1 200 the size is 3000 by 2000 by
    // 500. For kind 376 with B 2000, H 120 and N 5 it is 2000 by 2000 by 600.
    const vela::Vector3d size(std::ranges::max(read(pFamily->lengths)), std::ranges::max(read(pFamily->widths)),
                              courses * std::accumulate(heights.begin(), heights.end(), 0.0));

    // A NaN fails both comparisons, so such a size is refused like one that is zero, negative or
    // too large.
    const auto isUsable = [](double length) { return length > vela::Constants::LENGTH_EPS && length <= LargestSize; };
    return isUsable(size.x) && isUsable(size.y) && isUsable(size.z) ? std::optional(size) : std::nullopt;
}

} // namespace tec::ParametricIsolatedFDUtils
