/*
 * Builds the table that tells the importer which element kinds the add-in brings, under which
 * names, with which entity type ids and in which groups. GetElementKinds holds the kinds as plain
 * data, and GetEntityTypeNameTable merges them into the three containers that the caller passes
 * in, so names already listed there win. UngroupOpenings first changes entries that the caller has
 * put into the groups.
 */
#include "RixConverterConfig.h"

#include "Diagnostics.h"
#include "rix/EntityType.h"

namespace tec {
namespace {

// Only points to its text, which must outlive it, as string literals do. Translation waits until
// Get.
struct Label
{
    const wchar_t* text = nullptr;
    bool isTranslated = false;

    // The text must not be null here, so an optional label such as a kind's group is tested first.
    std::wstring Get() const { return isTranslated ? Tr(text) : text; }
};

constexpr Label Translated(const wchar_t* text)
{
    return {text, true};
}

constexpr Label Raw(const wchar_t* text)
{
    return {text, false};
}

struct ElementKind
{
    Label name;
    std::vector<int> typeIds;
    Label group = {}; ///< without one, the kind is a group of its own
};

std::vector<ElementKind> GetElementKinds()
{
    return {
        {Translated(L"桩承台"), {EntityType::PointPileCap, EntityType::FacePileCap}},
        {Translated(L"独立基础"), {EntityType::PointIsolatedFD, EntityType::FaceIsolatedFD}},
        {Translated(L"垫层"), {EntityType::PointBedding, EntityType::LineBedding, EntityType::FaceBedding}},
        {Translated(L"集水坑"), {EntityType::SectionSump}},
        {Translated(L"飘窗"), {EntityType::CompositeSwingWin}},
        {Translated(L"桩"), {EntityType::SectionlPile}},
        {Translated(L"参数化桩"), {EntityType::Pile}, Translated(L"桩")},
        {Translated(L"构造柱"), {EntityType::PointTieColumn}, Raw(L"柱")},
        {Translated(L"砌体柱"), {EntityType::PointMasonryColumn}, Raw(L"柱")},
        {Translated(L"挑檐"), {EntityType::LineEave}},
        {Translated(L"直行梯段"), {EntityType::FaceFlight}, Raw(L"组合楼梯")},
        {Translated(L"参数化楼梯"), {EntityType::CompositeStair}, Translated(L"组合楼梯")},
        {Translated(L"后浇带"), {EntityType::LinePostCastStrip}},
        {Translated(L"栏板"), {EntityType::LineParapet}},
        {Translated(L"门联窗"), {EntityType::PointDoorWin}, Translated(L"门和窗")},
        {Translated(L"柱帽"), {EntityType::ParametricColumnCap}},
        {Raw(L"柱墩"), {EntityType::ParametricColumnBase}},
        {Raw(L"板受力筋"), {EntityType::FaceReinforcement}, Raw(L"板主筋")},
        {Raw(L"板负筋"), {EntityType::LineNegReinforcement}},
        {Raw(L"筏板负筋"), {EntityType::LineRaftFDNegReinf}},
        {Raw(L"筏板主筋"), {EntityType::FaceRaftFDReinf}},
        {Raw(L"压顶"), {EntityType::LineCoping}},
        {Raw(L"施工段"), {EntityType::CustomNormalFace}},
        {Translated(L"约束边缘非阴影区"), {EntityType::ConstrainedEdgeZone}},
    };
}

/// Doors and windows are kinds that the importer lists itself; each becomes a group of its own.
void UngroupOpenings(std::map<std::wstring, std::wstring>& groupByName)
{
    // Only entries that exist are changed: without translation, 门 → 门和窗 would become 门 → 门. A
    // missing name is not added.
    for (const wchar_t* name : {L"门", L"窗"}) {
        if (const auto found = groupByName.find(Tr(name)); found != groupByName.end())
            found->second = found->first;
    }
}

} // namespace

// Doors and windows count as openings until SetOpeningEntityTypes replaces the set.
RixConverterConfig::RixConverterConfig() : m_openingEntityTypes{EntityType::PointDoor, EntityType::PointWindow} {}

bool RixConverterConfig::GetEntityTypeNameTable(std::multimap<std::wstring, int>& typeIdsByName,
                                                std::vector<std::wstring>& names,
                                                std::map<std::wstring, std::wstring>& groupByName) const
{
    UngroupOpenings(groupByName);
    for (const ElementKind& kind : GetElementKinds()) {
        const std::wstring name = kind.name.Get();
        // The multimap would take duplicates, so a known name is skipped whole, before any id goes
        // in. A second call on the same containers therefore adds nothing.
        if (typeIdsByName.contains(name))
            continue;
        // One entry per id: 垫层 gets three entries under the same key but is listed once in the
        // names.
        for (const int typeId : kind.typeIds)
            typeIdsByName.emplace(name, typeId);
        names.push_back(name);
        // A group that the caller has already set for the name stays. Otherwise 参数化桩 goes to the
        // group 桩, while 桩, which has no group label, becomes its own.
        groupByName.try_emplace(name, kind.group.text ? kind.group.Get() : name);
    }
    return true;
}

} // namespace tec
