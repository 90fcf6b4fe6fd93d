/*
 * Turns the semicolon-separated sizes of a foundation unit into named parameters. The table ties a
 * kind to its value count, its names and its warning text, and both public functions read the
 * names from there. The position of a number in the text decides which name it gets.
 */
#include "TecRixConverter/IsolatedFDBuildParams.h"

#include "Conversions.h"
#include "Diagnostics.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec::IsolatedFDBuildParams {
namespace {

struct Kind
{
    int id;
    // Must not be less than the number of names, because GetBuildParams checks the values against
    // this count and then takes one value for each name.
    std::size_t valueCount;
    /// In the order of the values.
    const wchar_t* names;
    const wchar_t* tooFewValues;
};

// The order differs between kinds and must follow the text: kind 3 starts with b, and kind 2 puts
// h after h3.
constexpr Kind Kinds[] = {
    {1, 6, L"a b a1 b1 h h1", L"四棱锥台形独立基础参数数量小于6"},
    {2, 12, L"a b a1 b1 a2 b2 a3 b3 h1 h2 h3 h", L"杯形基础独立基础参数数量小于12"},
    {3, 9, L"b a b1 a1 b2 a2 h1 h2 h3", L"独立基础三台参数数量小于9"},
    {4, 14, L"a b a1 b1 a2 b2 a3 b3 a4 b4 h1 h2 h3 h", L"独立基础三台有杯口参数数量小于14"},
    {5, 8, L"a b a1 b1 a2 b2 h1 h2", L"独立基础双层带坡参数数量小于8"},
    {24, 7, L"a b a1 b1 h h1 h2", L"四棱锥台形独立基础带柱参数数量小于7"},
    {374, 6, L"a b a1 b1 h1 h2", L"倒棱台独立基础参数数量小于6"},
    {375, 11, L"a b a1 b1 a3 b3 a4 b4 h1 h2 h3", L"锥台杯形/双台双杯口独立基础参数数量小于11"},
    {376, 3, L"B H N", L"等高砖大放脚独立基础参数数量小于3"},
    {UnequalBrickFooting, 3, L"", L"不等高砖大放脚独立基础参数数量小于3"},
    {378, 8, L"a1 b1 a2 b2 a3 b3 h1 h2", L"顶、底偏心矩形独立基础参数数量小于8"},
    {379, 8, L"a1 b1 a2 b2 a3 b3 h1 h2", L"顶、底偏心矩形独立基础参数数量小于8"},
    {380, 8, L"a1 b1 a2 b2 a3 b3 h1 h2", L"偏心二阶独立基础参数数量小于8"},
    {382, 11, L"a b a1 b1 a3 b3 a4 b4 h1 h2 h3", L"锥台杯形/双台双杯口独立基础参数数量小于11"},
    {412, 10, L"a b x1 x2 y1 y2 h1 h2 h3 h4", L"带短柱杯口独立基础参数数量小于10"},
};

const Kind* FindKind(int id)
{
    const auto* pKind = std::ranges::find(Kinds, id, &Kind::id);
    return pKind == std::end(Kinds) ? nullptr : pKind;
}

std::vector<std::wstring> GetNames(const Kind* pKind)
{
    return vela::StringUtil::SplitString(pKind ? pKind->names : L"", L" ", false);
}

} // namespace

BuildParameters::BuildParams GetBuildParams(int kind, std::wstring_view text)
{
    std::vector<double> values;
    for (const auto& token : vela::StringUtil::SplitString(text, L";", false)) {
        values.push_back(StringToDouble(token));
        if (vela::MathUtils::IsZero(values.back(), vela::Constants::DOUBLE_EPS))
            return {};
    }
    const auto* pKind = FindKind(kind);
    // An unknown kind passes this check without a warning and ends with no names, hence no
    // parameters.
    TEC_RETURN_IF(pKind && values.size() < pKind->valueCount, pKind->tooFewValues, {});

    BuildParameters::BuildParams params;
    auto value = values.begin();
    // For kind 376 the text "240;500;3" gives B = 240, H = 500 and N = 3; a fourth number would be
    // left unread. The count check above keeps the iterator within the values.
    for (auto& name : GetNames(pKind))
        params.emplace(std::move(name), *value++);
    return params;
}

std::set<std::wstring> GetBuildParamNames(int kind)
{
    std::set<std::wstring> names;
    // Translated here, whereas GetBuildParams keeps the names as they stand in the table; the two
    // sets match directly just where the translation changes nothing.
    for (const auto& name : GetNames(FindKind(kind)))
        names.insert(Tr(name));
    return names;
}

} // namespace tec::IsolatedFDBuildParams
