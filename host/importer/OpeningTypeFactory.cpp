// The family types of doors, windows and bay windows.
#include "host/importer/TypeFactory.h"
#include "host/product/OpeningForms.h"
#include "importer/RixImportUtil.h"
#include "importer/RixWallRecords.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "product/Categories.h"

namespace tec {
namespace {

using namespace vela::BuiltInCategoryUniIdentities;
using vela::ParameterDefinitionId;

constexpr double DefaultWallThickness = 200;
// Used for both the named parameters and the form of a bay window, so the stated size and the
// built shape agree.
constexpr vela::RectSize BayWindowHole{1800, 1500};
constexpr double BayWindowDepth = 700;

// The keys go through Translate, so whoever looks one of these parameters up must translate its
// name in the same way.
vela::NamedParameters NameSize(const vela::RectSize& size)
{
    return {{Translate(L"宽度"), size.width}, {Translate(L"高度"), size.height}};
}

FamilyTypeDescription DescribeOpening(std::wstring familyName, bool isDoor, std::wstring typeName,
                                      const vela::RectSize& size)
{
    // The one size feeds both the named parameters and the form, which keeps them consistent.
    // Doors and windows differ here in category alone; the two flips start as false.
    return {.familyName = std::move(familyName),
            .category = isDoor ? BICU_DOOR : BICU_WINDOW,
            .typeName = std::move(typeName),
            .namedParameters = NameSize(size),
            .instanceParameters = {{ParameterDefinitionId::FlipInnerOuter, false},
                                   {ParameterDefinitionId::FlipLeftRight, false},
                                   {ParameterDefinitionId::WallThickness, DefaultWallThickness}},
            .pForm = std::make_shared<OpeningForm>(size)};
}

// Both families may get a type of one name, so a record is only told of that in its own.
bool CreateDefaultTypes(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByName& sizes, bool isDoor)
{
    if (!pDoc)
        return false;
    const std::wstring familyName = Translate(isDoor ? L"门" : L"窗");
    // The keys are views of the names in `sizes`, so they remain valid only as long as that
    // container is neither changed nor destroyed.
    std::map<std::wstring_view, const vela::IFamilyType*> created;
    for (const auto& [name, size] : sizes) {
        // A size whose type cannot be had is left out of the map, so its records are not told of
        // any type below.
        if (const auto* pType = FindOrCreateFamilyType(*pDoc, DescribeOpening(familyName, isDoor, name, size)))
            created.emplace(name, pType);
    }
    // A second pass is needed because the sizes are keyed by name while the host type is noted per
    // record. Two door records named M1 are thus both told of the single type M1.
    for (const auto& opRecord : types) {
        const auto* pRecord = TypeCast<RixDoorOrWindowType>(opRecord.get());
        const auto found = created.find(opRecord->GetType());
        // The cast result is tested first, since records of other kinds give null. The door flag
        // keeps a window record from being given a door type of the same name.
        if (pRecord && pRecord->GetIsDoor() == isDoor && found != created.end())
            ImportContext::Get().NoteHostType(*pRecord, found->second);
    }
    return !created.empty();
}

} // namespace

bool RixImportUtil::CreateDoorOrWindowTypes(vela::IDocument* pDoc, const RixTypeRecords& types, bool isUpdate,
                                            const std::wstring& familyName)
{
    bool isAnyCreated = false;
    for (const auto& opRecord : types) {
        const auto* pRecord = TypeCast<RixDoorOrWindowType>(opRecord.get());
        // Records of other kinds and unused ones drop out before CreateTypeFor is called. Each
        // record decides its own category, so doors and windows can both be made under the one
        // family name passed in.
        if (!pRecord || !pRecord->GetIsUsed() ||
            !CreateTypeFor(pDoc, types, pRecord->GetGuid(),
                           DescribeOpening(familyName, pRecord->GetIsDoor(), pRecord->GetType(), pRecord->GetSize())))
            continue;
        isAnyCreated = true;
        // Reached only once the type exists, so a failed record leaves no pair of type name and id
        // behind.
        if (isUpdate)
            UpdateElementTypeIdToJson(pDoc, familyName, {{pRecord->GetType(), pRecord->GetRixId()}});
    }
    return isAnyCreated;
}

bool TecArchitectureTypeFactory::CreateDefaultDoorType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                       const SizesByName& sizes)
{
    return CreateDefaultTypes(pDoc, types, sizes, true);
}

bool TecArchitectureTypeFactory::CreateDefaultWindowType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                         const SizesByName& sizes)
{
    return CreateDefaultTypes(pDoc, types, sizes, false);
}

bool TecArchitectureTypeFactory::CreateDefaultCompositeSwingWinType(vela::IDocument* pDoc,
                                                                    const std::vector<std::wstring>& typeNames)
{
    // Everything but the type name is common to all bay windows, so the description is built once
    // and only renamed in the loop. Each name gets the same hole of 1800 by 1500.
    FamilyTypeDescription description{.familyName = Translate(L"飘窗"),
                                      .category = TectonCategoryUniIdentities::BICU_BAY_WINDOW,
                                      .typeName = {},
                                      .namedParameters = NameSize(BayWindowHole),
                                      .instanceParameters = {{ParameterDefinitionId::InstanceMirrorSign, false}},
                                      .pForm = std::make_shared<BayWindowForm>(BayWindowHole, BayWindowDepth)};
    // NameSize supplies just width and height, so the depth is added by hand, with the same
    // constant that the form received.
    description.namedParameters.emplace(Translate(L"深度"), BayWindowDepth);
    bool isAnyCreated = false;
    for (const std::wstring& name : typeNames) {
        description.typeName = name;
        // The document is tested before it is dereferenced; with a null one nothing is created and
        // the answer is false.
        isAnyCreated |= pDoc && FindOrCreateFamilyType(*pDoc, description);
    }
    return isAnyCreated;
}

} // namespace tec
