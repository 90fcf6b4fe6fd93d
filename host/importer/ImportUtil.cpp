/*
 * Helpers that bring names, outlines, arcs and material texts from the exchange file into the form
 * the host needs. The outline functions answer unusable input with null, and the material
 * functions fall back to a default, so callers get no error from either. The functions share no
 * state.
 */
#include "importer/ImportUtil.h"

#include "host/importer/SectionCorners.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

using vela::IPolyCurve;
using vela::OwnerPtr;
using vela::Vector2d;

bool IsForbiddenInName(wchar_t character)
{
    switch (character) {
    case L'\\':
    case L'/':
    case L':':
    case L'*':
    case L'?':
    case L'"':
    case L'<':
    case L'>':
    case L'|':
        return true;
    default:
        // Control characters, such as tabs and line breaks, are forbidden too.
        return character < L' ';
    }
}

bool Mentions(std::wstring_view text, std::wstring_view word)
{
    return text.find(word) != std::wstring_view::npos;
}

// Precast is tested first, so a text that names both precast and ready-mixed counts as precast. It
// is a template because the C and D codes are separate enums.
template <class Material>
Material ChooseMaterial(std::wstring_view text, Material castInPlace, Material precast, Material readyMixed)
{
    if (Mentions(text, L"预制"))
        return precast;
    return Mentions(text, L"商品") || Mentions(text, L"预拌") ? readyMixed : castInPlace;
}

} // namespace

// Trimming comes first, so a name of nothing but spaces also ends up with the fallback. Different
// names can become equal here: "A/B" and "A:B" both give "A_B".
std::wstring ImportUtil::GetValidName(std::wstring_view name)
{
    std::wstring valid = vela::StringUtil::TrimSpace(name);
    std::ranges::replace_if(valid, IsForbiddenInName, L'_');
    if (valid.empty())
        valid = L"未命名";
    return valid;
}

std::wstring ImportUtil::CombineGenerateNewName(std::wstring_view name, std::wstring_view second,
                                                std::wstring_view third, std::wstring_view fourth)
{
    std::wstring combined;
    combined.reserve(name.size() + second.size() + third.size() + fourth.size());
    combined.append(name).append(second).append(third).append(fourth);
    return combined;
}

// Strings the edges of all loops together in one curve, without marking where one loop ends and
// the next begins.
OwnerPtr<IPolyCurve> ImportUtil::CreateLoopFromPolygon(const vela::IPolygon* pPolygon)
{
    if (!pPolygon)
        return nullptr;
    std::vector<vela::Edge2d> edges;
    for (const IPolyCurve& loop : pPolygon->Loops())
        edges.insert(edges.end(), loop.Edges().begin(), loop.Edges().end());
    return edges.empty() ? nullptr : std::make_unique<IPolyCurve>(std::move(edges));
}

// Points closer than a valid edge count as one. A square given as five points, the last repeating
// the first, is left with four corners.
OwnerPtr<IPolyCurve> ImportUtil::CreateLoopFromPoints(const std::vector<Vector2d>& points)
{
    const auto isRepeat = [](const Vector2d& a, const Vector2d& b) { return vela::Edge2d{a, b}.IsDegenerate(); };
    std::vector<Vector2d> corners = points;
    corners.erase(std::unique(corners.begin(), corners.end(), isRepeat), corners.end());
    // std::unique compares neighbours only, so the closing point has to be dropped separately.
    // Fewer than three remaining corners enclose nothing and give null.
    if (corners.size() > 1 && isRepeat(corners.back(), corners.front()))
        corners.pop_back();
    return corners.size() < 3 ? nullptr : std::make_unique<IPolyCurve>(IPolyCurve::FromCorners(corners));
}

OwnerPtr<IPolyCurve> ImportUtil::CreateLoopFromCurvesByAdd(const std::vector<OwnerPtr<vela::ICurve2d>>& curves)
{
    return IPolyCurve::Create(curves);
}

// Takes over the loop and passes a null through, so it can be chained directly to the functions
// above.
OwnerPtr<vela::IPolygon> ImportUtil::CreatePolygonFromLoop(OwnerPtr<IPolyCurve> opLoop)
{
    return opLoop ? std::make_unique<vela::IPolygon>(std::move(*opLoop)) : nullptr;
}

OwnerPtr<IPolyCurve> ImportUtil::CreateRectangleProfile(double width, double height)
{
    return CreateLoopFromPoints(GetSectionCorners(RixSectionType::Rectangular, {width, height}));
}

// Each row holds the start, the end and a point between them on the arc. A null or a curve of
// another type gives no rows.
std::vector<std::vector<vela::Vector3d>> ImportUtil::GetArcData(const vela::ICurve3d* pCurve)
{
    if (!pCurve || pCurve->GetType() != vela::CurveType::Arc)
        return {};
    const auto& arc = static_cast<const vela::IArc3d&>(*pCurve);
    const vela::Vector3d middle = arc.GetMiddlePoint();
    if (!arc.IsMajorArc())
        return {{arc.GetStartPoint(), arc.GetEndPoint(), middle}};
    // A major arc is split at its middle. With a length of 8, the halves meet at 4 and have their
    // inner points at 2 and 6.
    return {{arc.GetStartPoint(), middle, arc.GetPoint(arc.GetLength() * 0.25)},
            {middle, arc.GetEndPoint(), arc.GetPoint(arc.GetLength() * 0.75)}};
}

ConcreteStrengthGradeType ImportUtil::GetConcreateGradeInteger(std::wstring_view grade)
{
    // Further marks may follow the strength, as in "C35P6".
    const auto isDigitAt = [&](std::size_t i) { return i < grade.size() && grade[i] >= L'0' && grade[i] <= L'9'; };
    // Exactly two digits must follow the letter, so "C100" gets the default instead of being read
    // as C10.
    if (!(grade.starts_with(L'C') || grade.starts_with(L'c')) || !isDigitAt(1) || !isDigitAt(2) || isDigitAt(3))
        return GradeC30;
    const int strength = (grade[1] - L'0') * 10 + (grade[2] - L'0');
    const int code = (strength - 10) / 5;
    // The codes go in steps of five from C10: C35 gives (35 - 10) / 5 = 5. The remainder is
    // checked because the division would otherwise turn C12 into C10.
    if (strength % 5 != 0 || code < GradeC10 || code > GradeC80)
        return GradeC30;
    return static_cast<ConcreteStrengthGradeType>(code);
}

ConcreteType ImportUtil::GetConcreateTypeInteger(std::wstring_view concreteType)
{
    // The use comes before the aggregate: a text may name both.
    constexpr std::pair<std::wstring_view, ConcreteType> words[] = {
        {L"水下", UnderwaterConcrete}, {L"抗渗", WaterproofConcrete}, {L"防水", WaterproofConcrete},
        {L"泵送", PumpedConcrete},     {L"砾石", GravelConcrete},     {L"卵石", GravelConcrete},
    };
    // The first word found wins, so the order of the table is the order of precedence. A text with
    // none of them means crushed stone.
    for (const auto& [word, type] : words)
        if (Mentions(concreteType, word))
            return type;
    return CrushedStoneConcrete;
}

EngMaterialConcreteTypeC ImportUtil::GetEngMaterialTypeC(std::wstring_view material)
{
    return ChooseMaterial(material, MaterialCCastInPlace, MaterialCPrecast, MaterialCReadyMixed);
}

EngMaterialConcreteTypeD ImportUtil::GetEngMaterialTypeD(std::wstring_view material)
{
    return ChooseMaterial(material, MaterialDCastInPlace, MaterialDPrecast, MaterialDReadyMixed);
}

} // namespace tec
