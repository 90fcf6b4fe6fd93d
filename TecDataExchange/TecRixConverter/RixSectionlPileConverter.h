// Sectional and parametric piles become point-family instances that hang from their top. Piles of one type may differ
// in length, so the length is the instance's. Reading the entities is in RixSectionlPileParsers.cpp.
#pragma once

#include "Records/FoundationRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/PileTypeBook.h"
#include "importer/AlienSectionIdentifier.h"
#include "importer/RixSizeRecords.h"
#include "rix/Groundwork.h"
#include "vela/model/Family.h"

namespace tec {

// Incomplete types are enough here, since they appear only in references and in the return types
// of declared functions. A source that calls those functions needs the full definitions.
class PileCapIndex;
struct PointPlacement;
struct PointSite;

// Untranslated. GetDisplayName passes it through Tr, while the parsers use it as it stands for a
// type label.
inline constexpr wchar_t PILE[] = L"桩";

// Parsing fills the maps below, CreateType turns the types into families, CreateInstance places
// the piles and DisposeData empties everything again. A sectional pile needs ParseEntity before
// ParseEdo, as the latter looks up the type that the former added.
class RixSectionlPileConverter final : public ConverterFrame
{
public:
    RixSectionlPileConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    // Adds a pile record. For a parametric pile it adds the type too, unless that is already
    // known.
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override { return Tr(PILE); }
    void DisposeData() override;

private:
    // Defined beside the parsers, which alone use it; a reference is all the declarations need.
    struct TypeSource;

    bool ParseSectionlPileEntity(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParseSection(const TypeSource& source, const Rix2Section& section);
    bool ParsePolygonSection(const TypeSource& source, const Rix2Section& section);
    void AddSectionlPile(const TypeSource& source, RixTovSectionInfo info);
    bool ParsePileEntity(const ParseSource& pile);
    bool ParseShapeSection(const TypeSource& source, const Rix2Polygon& polygon);
    void AddSizedType(const TypeSource& source, const RixSection& section);
    // The single way by which a type is added, so sharing between equal types is decided in one
    // place.
    void JoinOrAddType(const TypeSource& source, const wchar_t* label, std::wstring typeName,
                       vela::OwnerPtr<RixSection> opSection);

    bool ParseSectionlPileEdo(Source<Rix2SectionlPile>& source);
    bool ParsePileEdo(ParseSource& source);
    std::optional<PointPlacement> ReadPlacement(const ParseSource& source, const Rix2Shape& shape) const;
    double GetLength(const ParseSource& source) const;
    bool RejectLength(const ParseSource& source, const wchar_t* message) const;
    void AddPileInstance(const ParseSource& source, const PointPlacement& placement, double topElevation);

    void PostProcess();
    void NormalizeDecimal();
    void CheckProfileAndLocationCurve();
    bool CreateSectionlPileTypes(vela::IDocument* pDoc);
    void AddCustomizedSection(const vela::IDocument* pDoc, const TecRixSectionlPileType& type, int& index);
    std::wstring GetFamilyName(const RixSection& section, const std::wstring& typeGuid) const;

    ElementIds CreateSectionlPileInstances(vela::IDocument* pDoc);
    void CreateOrUpdatePile(vela::IDocument* pDoc, const TecRixSectionlPile& pile, PileCapIndex& caps,
                            ElementIds& created) const;
    const vela::IFamily* GetFamilyBySectionType(const vela::IDocument* pDoc, const RixSection& section,
                                                const std::wstring& typeGuid) const;
    vela::OwnerPtr<vela::IOnePointInstanceInput> CreateInput(vela::IDocument* pDoc, const TecRixSectionlPileType& type,
                                                             const TecRixSectionlPile& pile,
                                                             const PointSite& site) const;
    static bool GivesBody(double length);
    std::optional<PointSite> FitUnderCap(const TecRixSectionlPile& pile, PileCapIndex& caps) const;
    static bool UpdateInstance(vela::ElementId id, const vela::IOnePointInstanceInput& input,
                               const TecRixSectionlPileType& type, const TecRixSectionlPile& pile);

    // By type key.
    IdMap<RixSectionPlacement> m_sectionPlacements;
    // Kept under the key of the parsed pile and not under the type it joins, so piles that share a
    // type keep their own lengths. A parametric length may be negative until the cap is known.
    IdMap<double> m_pileLengths;
    // Filled while the concrete grade is read, and copied into the record in AddPileInstance.
    IdMap<RixInstanceParameters> m_instanceParameters;

    // Remembers which type names and sections were entered and under which key.
    PileTypeBook m_typeBook;
    std::vector<RixCustomizedFDStrutureData> m_customizedSectionTypes;
    // Position in m_customizedSectionTypes by type guid. A position survives the growth of the
    // vector, where a pointer might not.
    IdMap<std::size_t> m_customizedSectionByGuid;
    // Set by PostProcess. Types and instances must both read it, or the instances would look in
    // another family.
    std::wstring m_tPileFamilyName;
};

} // namespace tec
