/*
 * Small helpers that turn sections into what the converters need: size texts, shape checks and the
 * move to the origin.
 */
#include "TecRixConverter/Common/Sections.h"

#include "Diagnostics.h"
#include "importer/ProfileCurvesUtil.h"
#include "importer/RixImportUtil.h"
#include "vela/services/StringUtil.h"

namespace tec {

std::wstring SizeText(double size)
{
    // No decimals, so 400.2 and 400.4 both give 400.
    return vela::StringUtil::ToWString(size, 0);
}

bool IsFlanged(RixSectionType sectionType)
{
    using enum RixSectionType;
    return sectionType == LType || sectionType == TType || sectionType == ZType;
}

bool IsWellFormed(const vela::IPolygon& polygon)
{
    // The point itself is not used; only whether one could be found counts.
    vela::Vector2d point;
    return polygon.GetReferencePoint(point);
}

std::optional<vela::Vector3d> ReadMoveToOrigin(const Rix2Section& section)
{
    const auto* pInsertPt = section.getInsertPtPtr();
    TEC_RETURN_IF_NULL(pInsertPt, std::nullopt);
    return vela::Vector3d(-RixImportUtil::ImportVector2d(pInsertPt), 0);
}

bool HasUsableProfile(const RixAlienSectionType& section)
{
    // A loop count other than one passes without a repair attempt. Only a missing profile or a
    // single loop that cannot be repaired fails.
    const auto* pProfile = section.GetProfile();
    if (!pProfile || pProfile->GetLoopCount() != 1)
        return pProfile != nullptr;
    auto opLoop = pProfile->GetLoop(0);
    std::wstring error;
    return ProfileCurvesUtil::FixProfile(opLoop, error);
}

} // namespace tec
