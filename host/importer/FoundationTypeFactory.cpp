/*
 * Turns foundation and pile-cap records into family types of the host. Each record is first
 * checked for a usable profile and height, then becomes a FamilyTypeDescription that goes to
 * CreateTypeFor or, for a unit with a type to itself, to FindOrCreateFamilyType. A record that
 * fails is noted in the ImportContext and its log, and the rest of its list still gets its turn.
 * Refusing needs a run under way, since ImportContext::Get aborts without one. The two public
 * functions choose the category and tell whether at least one type came about.
 */
#include "importer/FoundationTypeFactory.h"

#include "host/importer/CustomizedPileTypes.h"
#include "host/importer/TypeFactory.h"
#include "product/Categories.h"
#include "product/ConcreteCodes.h"
#include "product/ParametricFoundation.h"
#include "vela/geometry/Body.h"

namespace tec::RixTypeAndInstanceFactory {
namespace {

using namespace TectonCategoryUniIdentities;
using vela::ParameterDefinitionId;
using Direction = ExtrusionForm::Direction;

constexpr wchar_t BadSize[] = L"尺寸参数非法";
constexpr wchar_t BadOutline[] = L"截面轮廓有问题";

/// Stands in for a parametric foundation, whose true form only the product knows.
class BlockForm final : public vela::IFamilyForm
{
public:
    // The height is fixed per form, so each parametric type needs a BlockForm of its own, unlike
    // the extrusions of SetStandingForm.
    explicit BlockForm(double height) : m_height(height) {}

    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override
    {
        auto opBody = vela::IBody::CreatePrism(*instance.GetFamilyType()->GetProfile(), 0, m_height);
        // CreatePrism may yield no body, and that null is passed on to the caller.
        if (opBody)
            opBody->SetApproximate(true);
        return opBody;
    }

private:
    double m_height;
};

// Fills what the record kinds have in common. Only isolated foundations get the two material
// parameters; a pile cap goes without them. Their values are the same as ImportUtil's fallbacks
// for a text that names no material: cast in place, with crushed stone.
template <class Data>
FamilyTypeDescription Describe(const Data& data, vela::UniIdentity category)
{
    FamilyTypeDescription description{.familyName = data.familyName, .category = category, .typeName = data.typeName};
    AddTypeInfo(description, data.info);
    if (category == BICU_ISOLATED_FOUNDATION) {
        description.typeParameters.emplace_back(ParameterDefinitionId::IndependentFDEngMaterialConcrete,
                                                static_cast<int>(MaterialCCastInPlace));
        description.typeParameters.emplace_back(ParameterDefinitionId::QuantityConcreteType,
                                                static_cast<int>(CrushedStoneConcrete));
    }
    return description;
}

void SetStandingForm(FamilyTypeDescription& description, double height)
{
    // One form serves all types, because it only names the parameter that holds the height; the
    // height itself is stored per type in typeParameters.
    static const auto pForm = std::make_shared<ExtrusionForm>(ParameterDefinitionId::ColumnHeight, Direction::Standing);
    description.pForm = pForm;
    description.typeParameters.emplace_back(ParameterDefinitionId::ColumnHeight, height);
}

// A height of zero is left to the converters, which have their own words for it.
bool IsBadHeight(double height)
{
    // Refuses negative heights and those too short to be a length. Anything from zero up to
    // DOUBLE_EPS counts as zero and passes.
    return height < 0 || (height > vela::Constants::DOUBLE_EPS && height <= vela::Constants::LENGTH_EPS);
}

// The result is false in each case, so that a caller can refuse and return in one statement. The
// note keeps the record from getting another type of the same name, and the log entry supplies the
// reason for instances that fail with it.
bool Refuse(const std::wstring& rixId, const std::wstring& typeName, const wchar_t* pReason)
{
    ImportContext::Get().NoteRefusedType(rixId);
    ImportContext::Get().log.AddUnimportedType(rixId, {typeName, pReason});
    return false;
}

// One type record can stand for several exchange ids. Each is refused separately, since an
// instance's type is looked up in the log by a single id. Without a record for the guid nothing is
// noted, but the result is still false.
bool RefuseSizes(const RixTypeRecords& types, IdKey guid)
{
    if (const auto* pRecord = types.FindByGuid(guid)) {
        for (const auto& rixId : pRecord->GetRixId())
            Refuse(rixId, pRecord->GetType(), BadSize);
    }
    return false;
}

bool CreateType(vela::IDocument* pDoc, const RixTypeRecords& types, const RixRectFDStrutureData& data)
{
    const auto opProfile = SectionProfile::CreateRectangle(data.sectionWidth, data.sectionHeight);
    // A rectangle that cannot be made is reported as a bad size, just like a bad height.
    if (!opProfile || IsBadHeight(data.height))
        return RefuseSizes(types, data.typeGuid);

    auto description = Describe(data, BICU_ISOLATED_FOUNDATION);
    description.namedParameters = {
        {Translate(L"L1"), data.sectionWidth}, {Translate(L"L2"), data.sectionHeight}, {Translate(L"h"), data.height}};
    // Only the raw pointer goes into the description; the local opProfile keeps the section alive
    // until CreateTypeFor has returned.
    description.pProfile = opProfile.get();
    SetStandingForm(description, data.height);
    return CreateTypeFor(pDoc, types, data.typeGuid, std::move(description));
}

bool CreateType(vela::IDocument* pDoc, const RixTypeRecords& types, const RixParametricFDStrutureData& data)
{
    const auto size =
        ParametricIsolatedFDUtils::GetOverallSize(ParametricIsolatedFDUnitType{data.kind}, data.buildParams);
    // A missing size also leaves the profile null, so the one check below covers both failures and
    // size can be dereferenced after it.
    const auto opProfile = size ? SectionProfile::CreateRectangle(size->x, size->y) : nullptr;
    if (!opProfile)
        return RefuseSizes(types, data.typeGuid);

    auto description = Describe(data, BICU_ISOLATED_FOUNDATION);
    for (const auto& [name, value] : data.buildParams)
        description.namedParameters.emplace(Translate(name), value);
    description.pProfile = opProfile.get();
    // The overall size is split in two: x and y became the rectangle, z is the height of the
    // block.
    description.pForm = std::make_shared<BlockForm>(size->z);
    return CreateTypeFor(pDoc, types, data.typeGuid, std::move(description));
}

// Refusals here go by the instance id instead of the type guid, because a customized unit may have
// a type to itself.
bool CreateType(vela::IDocument* pDoc, const RixTypeRecords& types, const RixCustomizedFDStrutureData& data,
                vela::UniIdentity category)
{
    if (!data.pProfile || !data.pProfile->IsValid())
        return Refuse(data.instanceId, data.typeName, BadOutline);
    if (IsBadHeight(data.height))
        return Refuse(data.instanceId, data.typeName, BadSize);

    auto description = Describe(data, category);
    description.pProfile = data.pProfile;
    SetStandingForm(description, data.height);
    // With equal ids the type belongs to the record and takes the common path. Otherwise it is
    // noted under the unit's own id, where FindHostType can find it.
    if (data.instanceId == data.typeGuid)
        return CreateTypeFor(pDoc, types, data.typeGuid, std::move(description));
    // The document is tested first because FindOrCreateFamilyType takes a reference.
    return pDoc && ImportContext::Get().NoteUnitType(data.instanceId, FindOrCreateFamilyType(*pDoc, description));
}

// The extra arguments select the CreateType overload: customized records need a category, the
// other two kinds fix their own.
template <class Data, class... More>
bool CreateTypes(vela::IDocument* pDoc, const RixTypeRecords& types, const std::vector<Data>& list, More... more)
{
    bool isAnyCreated = false;
    for (const Data& data : list)
        isAnyCreated |= CreateType(pDoc, types, data, more...);
    return isAnyCreated;
}

} // namespace

// All three lists are worked through whatever the earlier ones gave, since |= does not
// short-circuit.
bool CreateIsolatedFDTypes(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& customized,
                           const std::vector<RixParametricFDStrutureData>& parametric,
                           const std::vector<RixRectFDStrutureData>& rectangular, const RixTypeRecords& types, bool)
{
    bool isAnyCreated = CreateTypes(pDoc, types, customized, BICU_ISOLATED_FOUNDATION);
    isAnyCreated |= CreateTypes(pDoc, types, parametric);
    isAnyCreated |= CreateTypes(pDoc, types, rectangular);
    return isAnyCreated;
}

// Piles have a factory of their own; what remains are caps, built like customized foundations but
// under the cap category.
bool CreateCustomizedSectionlPileType(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& sections,
                                      const RixTypeRecords& types, bool, bool isPile)
{
    return isPile ? CreateCustomizedPileTypes(pDoc, sections, types)
                  : CreateTypes(pDoc, types, sections, BICU_CONCRETE_PILE_FOUNDATION_CAP);
}

} // namespace tec::RixTypeAndInstanceFactory
