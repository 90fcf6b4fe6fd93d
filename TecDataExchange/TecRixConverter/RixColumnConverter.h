// Point, tie and masonry columns become vertical or slanted columns. Of the point columns only those with an L, T or
// Z section are this converter's.
#pragma once

#include "TecRixConverter/Common/ConverterFrame.h"
#include "importer/AlienSectionIdentifier.h"
#include "importer/RixRecords.h"
#include "importer/RixTypeAndInstanceFactory.h"
#include "rix/Columns.h"

namespace tec {

struct PointPlacement;
struct SectionSizes;

/// What the creation of one column needs, gathered from its record and its type.
struct ColumnInputData
{
    // Must be set: CreateColumnInstance gives up on a null document.
    vela::IDocument* pDoc = nullptr;
    // Starts as the common name for the section type; for a special section CreateOrUpdateColumn
    // replaces it with that section's own family.
    std::wstring familyName;
    std::wstring familyTypeName;
    // The count selects the creator: one point makes a vertical column, two a slanted one.
    std::vector<vela::Vector3d> points; ///< The foot and, for a slanted column, the head in plan.
    vela::ElementId bottomLevelId;
    vela::ElementId topLevelId;
    // Used for slanted columns only. A vertical column is turned after its creation, by the angle
    // in its record.
    double rotation = 0;
    // The creator is given only the start offsets and the start height.
    RixHeightInfo heights;
    vela::UniIdentity category;
    int concreteGrade = 0;
};

class RixColumnConverter final : public ConverterFrame
{
public:
    RixColumnConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    // Has to run before CreateInstance, which finds special sections through the list filled here.
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override { return L"构造柱"; }
    void DisposeData() override;

private:
    struct TypeSource;

    static std::optional<TypeSource> OpenType(const Rix2Column* pColumn, const std::wstring& levelId);
    bool ParsePointColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParseTieColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParsePointMasonryColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParseSection(const TypeSource& source);
    bool ParsePolygonSection(const TypeSource& source);
    void JoinOrAddSizedType(const TypeSource& source, const wchar_t* label, const std::wstring& sizeSuffix,
                            const RixSection& section);
    void AddSectionType(const TypeSource& source, const wchar_t* label, std::wstring typeName,
                        vela::OwnerPtr<RixSection> opSection);
    void AddColumnType(vela::OwnerPtr<RixTovSectionInfo> info, const std::wstring& id, const std::wstring& typeName,
                       int subType, const std::wstring& grade);

    bool ParsePointColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParseTieColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParsePointMasonryColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    std::optional<Source<Rix2Column>> OpenColumn(const Rix2Column* pColumn, const std::wstring& levelId) const;
    bool ParseColumn(Source<Rix2Column>& source, ColumnStructureType structureType);
    bool RejectZeroHeight(const ParseSource& source) const;
    void AddColumn(const ParseSource& source, const RixHeightInfo& heights, const PointPlacement& placement,
                   const vela::Vector3d& slope, ColumnStructureType structureType);

    void PostProcess();
    void NormalizeDecimal();
    void CheckAlienSectionProfiles();

    bool CreateColumnTypes(vela::IDocument* pDoc);
    // Appends to m_customizedSections and returns an empty name, with nothing stored, if no unique
    // name is found. The index is carried from call to call.
    std::wstring AddCustomizedSection(const vela::IDocument* pDoc, const RixColumnType& type, int& index);
    static void SetColumnTypes(const RixColumnType& type, SectionSizes& sizes);

    ElementIds CreateColumnInstances(vela::IDocument* pDoc);
    void CreateOrUpdateColumn(vela::IDocument* pDoc, const RixColumn& column, ElementIds& created);
    // None if the type is missing, is no column type or has no section.
    RixSectionType GetColumnSectionType(const RixColumn* pColumn) const;
    // For a special section the family name in the result is still the common one, and the caller
    // has to replace it.
    ColumnInputData GetColumnInput(vela::IDocument* pDoc, const RixColumn& column, RixSectionType sectionType) const;
    // Takes the input by value because its points are moved on to the creator. An invalid id
    // reports failure.
    static vela::ElementId CreateColumnInstance(ColumnInputData columnInput, const RixColumn& column,
                                                RixSectionType sectionType);

    void TranslateFamilyNames();
    const std::wstring& GetFamilyName(RixSectionType sectionType) const;

    // By the id under which the type was filed.
    IdMap<RixSectionPlacement> m_sectionPlacements;
    IdMap<std::wstring> m_subTypeNames;
    IdMap<RixInstanceParameters> m_parameters;

    // The entries hold bare pointers to profiles owned elsewhere, so the type records must stay
    // alive until the factory has used them.
    std::vector<RixCustomizedStrutureData> m_customizedSections;
    // Position in m_customizedSections by type guid. The two belong together and must be filled
    // and cleared together.
    IdMap<std::size_t> m_customizedSectionByGuid;
    // Six slots, one for each name set in TranslateFamilyNames; a new section type needs a slot
    // and a name there.
    std::array<std::wstring, 6> m_familyNames; // by section type
};

} // namespace tec
