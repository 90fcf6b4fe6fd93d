/*
 * Prepares the parsed column records and creates the column types from them. Numbers are
 * normalized and columns with an unusable profile removed before the types in use are sorted by
 * section shape, and each shape then goes to its own factory call. A special section gets a family
 * to itself, remembered in a list and an index by type guid. Instance creation reads both, so
 * CreateType has to run before it.
 */
#include "TecRixConverter/RixColumnConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Sections.h"
#include "importer/DecimalProcessUtils.h"
#include "importer/IncrementImportUtil.h"
#include "product/ElementUtils.h"

namespace tec {
namespace {

constexpr int ImportStage = 2;

} // namespace

RixColumnConverter::RixColumnConverter()
    : ConverterFrame({EntityType::PointColumn, EntityType::PointTieColumn, EntityType::PointMasonryColumn}, ImportStage,
                     TypeKind::Column)
{
    TranslateFamilyNames();
}

void RixColumnConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_sectionPlacements.Clear();
    m_subTypeNames.Clear();
    m_customizedSections.clear();
    m_customizedSectionByGuid.Clear();
    m_parameters.Clear();
    // The names are not cleared but read from Tr again, so the array is filled for the next run.
    TranslateFamilyNames();
}

void RixColumnConverter::TranslateFamilyNames()
{
    // The order must match the numeric values of RixSectionType, because GetFamilyName uses the
    // value as index.
    m_familyNames = {Tr(L"混凝土矩形柱"), Tr(L"混凝土圆形柱"), Tr(L"混凝土L型柱"),
                     Tr(L"混凝土T型柱"),  Tr(L"混凝土Z型柱"),  Tr(L"自定义截面柱")};
}

const std::wstring& RixColumnConverter::GetFamilyName(RixSectionType sectionType) const
{
    // There is no range check. CreateOrUpdateColumn therefore returns on a section type of None
    // before it asks for a name.
    return m_familyNames[static_cast<std::size_t>(sectionType)];
}

void RixColumnConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecords(sourceLevelId, targetLevelId);
}

void RixColumnConverter::PostProcess()
{
    // Goes first so that the profile check and the insert point work on normalized numbers.
    NormalizeDecimal();
    CheckAlienSectionProfiles();
    ApplyInsertPoint();
}

void RixColumnConverter::NormalizeDecimal()
{
    for (const auto& opType : GetAllTecInstanceTypesFW()) {
        auto* pType = TypeCast<RixColumnType>(opType.get());
        // The pointer is null both for a type of another class and for one without a section; only
        // the second case is worth a warning.
        if (auto* section = pType ? pType->GetColumnSectionFW() : nullptr)
            DecimalProcessUtils::NormalizeDecimal(*section);
        else if (pType)
            Warn(L"section为空");
    }
    ForEachRecord<RixColumn>([](RixColumn& column) {
        column.SetSlopeDirection(Normalized(column.GetSlopeDirection()));
        column.SetPosition(Normalized(column.GetPosition()));
        column.SetProfileRotation(Normalized(column.GetProfileRotation()));
        DecimalProcessUtils::NormalizeDecimal(column.GetHeightInfoFW());
    });
}

void RixColumnConverter::CheckAlienSectionProfiles()
{
    IdMap<const RixInstanceType*> rejectedTypes;
    for (const auto* pType : GetUsedTypes<RixColumnType>()) {
        // The cast leaves a null pointer for other shapes, so only special sections have their
        // profile checked.
        const auto* pSection = SectionCast<RixAlienSectionType>(pType->GetColumnSection());
        if (pSection && !HasUsableProfile(*pSection))
            rejectedTypes[pType->GetGuid()] = pType;
    }
    RemoveItemsByInstanceType(rejectedTypes, L"柱", L"柱轮廓有问题");
}

bool RixColumnConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateColumnTypes(pDoc);
}

bool RixColumnConverter::CreateColumnTypes(vela::IDocument* pDoc)
{
    SectionSizes sizes;
    std::vector<std::pair<std::wstring, const RixColumnType*>> typesByFamily;
    // The counter starts from what the document already holds and is shared by the whole loop, so
    // numbering goes on from one special section to the next.
    int index = IncrementImportUtil::GetCustomizedSectionIndex(pDoc, GetFamilyName(RixSectionType::Alien));
    for (const auto* pType : GetUsedTypes<RixColumnType>()) {
        const auto* columnSection = pType->GetColumnSection();
        if (!columnSection) {
            Warn(L"columnSection是空指针");
            continue;
        }
        SetColumnTypes(*pType, sizes);
        const auto sectionType = columnSection->GetSectionType();
        auto familyName = sectionType == RixSectionType::Alien ? AddCustomizedSection(pDoc, *pType, index)
                                                               : GetFamilyName(sectionType);
        // A special section for which no unique name was found has an empty name here and is not
        // recorded below.
        if (!familyName.empty())
            typesByFamily.emplace_back(std::move(familyName), pType);
    }

    using namespace RixTypeAndInstanceFactory;
    const auto& types = GetAllTecInstanceTypes();
    bool isAnyCreated = CreateRectColumnTypes(pDoc, types, sizes.rectangles);
    // Unlike ||, the |= operator still makes the call when an earlier one returned true, so no
    // shape is left out. The result is true if at least one call returned true.
    isAnyCreated |= CreateCircleColumnType(pDoc, types, sizes.circles);
    isAnyCreated |= CreateDefaultModelLColumnType(pDoc, types, sizes.lSections);
    isAnyCreated |= CreateDefaultModelTColumnType(pDoc, types, sizes.tSections);
    isAnyCreated |= CreateDefaultModelZColumnType(pDoc, types, sizes.zSections);
    isAnyCreated |= CreateCustomizedSectionColumnType(pDoc, types, m_customizedSections);

    // Waits until all factory calls are done, since the types are recorded by family name.
    for (const auto& [familyName, pType] : typesByFamily)
        RecordTypeOnUpdate(pDoc, familyName, *pType);
    return isAnyCreated;
}

// Every special shape gets a family of its own; the result is its name.
std::wstring RixColumnConverter::AddCustomizedSection(const vela::IDocument* pDoc, const RixColumnType& type,
                                                      int& index)
{
    auto familyName = StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(
        pDoc, GetFamilyName(RixSectionType::Alien), index);
    TEC_RETURN_IF(familyName.empty(), L"familyName无效", {});

    // The cast result is used unchecked because the caller comes here only for a section of type
    // Alien.
    const auto* pProfile = SectionCast<RixAlienSectionType>(type.GetColumnSection())->GetProfile();
    // The size before the push is the position of the new entry: with two sections stored, the
    // third gets 2. A position stays valid when the vector grows, which a pointer to an entry
    // would not.
    m_customizedSectionByGuid[type.GetGuid()] = m_customizedSections.size();
    m_customizedSections.push_back(
        {type.GetGuid(), type.GetType(), familyName, pProfile, {type.GetSubType(), type.GetConcreGrade()}});
    return familyName;
}

void RixColumnConverter::SetColumnTypes(const RixColumnType& type, SectionSizes& sizes)
{
    sizes.Add(type.GetGuid(), type.GetColumnSection(), {type.GetSubType(), type.GetConcreGrade()});
}

} // namespace tec
