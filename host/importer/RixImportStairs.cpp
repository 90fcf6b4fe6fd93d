// The part of RixImportUtil that serves stairs and their parts.
#include "importer/RixImportUtil.h"

#include "host/importer/RixRelationshipCenter.h"

namespace tec {
namespace {

// A number of spans, with A or B for one or two cantilevers.
bool IsSpanCount(std::string_view text)
{
    // One letter at most is dropped: "3A" passes, "A" leaves nothing and fails, and "3AB" leaves
    // "3A", which fails.
    if (text.ends_with('A') || text.ends_with('B'))
        text.remove_suffix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

} // namespace

RixImportUtil::Entities RixImportUtil::GetRelAggregatesEntityIds(const RixRelationshipCenter* pCenter,
                                                                 const Rix2Entity* pEntity)
{
    return GetRelationSubEntityIds(pCenter, pEntity);
}

const Rix2Entity* RixImportUtil::GetRelNestsEntity(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    return GetEntity(pCenter, pEntity);
}

bool RixImportUtil::IsSubEntityOfRix2CompositeStair(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    // Only the direct parent is looked at, not those further up.
    const Rix2Entity* pParent = GetRelNestsEntity(pCenter, pEntity);
    return pParent && pParent->getTypeId() == EntityType::CompositeStair;
}

std::wstring RixImportUtil::GetEntityLevelId(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    // A missing center, entity or level all end in an empty id.
    const Rix2Level* pLevel = pCenter && pEntity ? pCenter->GetLevel(*pEntity) : nullptr;
    return pLevel ? ToIdText(*pLevel) : std::wstring();
}

// Cuts a span count off the end, so "KL1(3A)" becomes "KL1", while "KL1(x)" stays whole. Both
// brackets must be of the same kind.
std::string RixImportUtil::EliminateBeamSpan(std::string_view name)
{
    constexpr std::pair<std::string_view, std::string_view> brackets[] = {{"(", ")"}, {"（", "）"}};
    for (const auto& [open, close] : brackets) {
        if (!name.ends_with(close))
            continue;
        // Sizes are taken from the bracket texts because the wide ones take more than one byte.
        const std::string_view rest = name.substr(0, name.size() - close.size());
        const std::size_t start = rest.rfind(open);
        // The last opening bracket counts, so "L(2)(3)" becomes "L(2)". A start of 0 is refused,
        // or "(3)" would end up as an empty name.
        if (start != rest.npos && start > 0 && IsSpanCount(rest.substr(start + open.size())))
            return std::string(rest.substr(0, start));
    }
    return std::string(name);
}

} // namespace tec
