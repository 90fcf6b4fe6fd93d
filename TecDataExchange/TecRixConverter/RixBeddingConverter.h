// Point, line and face beddings become cushions. A point bedding with a polygon section counts as a face bedding.
#pragma once

#include "Records/GroundworkRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/Placement.h"
#include "rix/Groundwork.h"

namespace tec {

// Turns bedding entities into shared type records and placed instance records, and declares the
// steps that create document elements from both. ParseEntity files a type with its grade and
// sizes; ParseEdo looks that type up again and adds a record with the geometry, so an instance
// gets nowhere until its type has been filed. Line types are filed unfinished and completed from
// the shape of an instance. Concrete parameters gathered while a type is opened wait in
// m_instanceParameters until AddBedding hands them to the records.
class RixBeddingConverter final : public ConverterFrame
{
public:
    RixBeddingConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override { return Label; }
    void DisposeData() override;

private:
    static constexpr const wchar_t* Label = L"垫层";
    // The three kind labels do double duty: they are the path under which types are filed and
    // looked up, and the point and line labels also name entities that have no name.
    static constexpr const wchar_t* PointLabel = L"点式垫层";
    static constexpr const wchar_t* LineLabel = L"线式垫层";
    static constexpr const wchar_t* FaceLabel = L"面式垫层";

    struct TypeSource;
    struct Target;

    // The parsers are in RixBeddingParsers.cpp.
    TypeSource OpenType(const Rix2Entity& entity, std::wstring originalName);
    static vela::OwnerPtr<TECRixBeddingType> MakeType(const TypeSource& source, BeddingKind kind, std::wstring typeName,
                                                      double thickness, vela::OwnerPtr<RixSection> opSection);
    bool ParsePointBeddingEntity(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParsePolygonSection(const TypeSource& source, double thickness, const std::wstring& levelId);
    bool ParseRectangleSection(const TypeSource& source, const Rix2RectangleSection& section, double thickness);
    bool ParseLineBeddingEntity(const Rix2Entity* pEntity);
    bool ParseFaceBeddingEntity(const Rix2Entity* pEntity, const std::wstring& levelId);

    bool ParsePointBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool ParseLineBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    // Writes into the shared type, so what one instance fills in holds for the other beddings of
    // that type.
    bool CompleteLineType(const ParseSource& source, const Rix2SectionLineShape& shape);
    bool ParseFaceBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId);
    bool RejectFaceOutline(const ParseSource& source, const std::wstring& message) const;

    // Returns the record after it has been handed over, so that the callers can add the geometry
    // of their kind.
    TecBedding& AddBedding(const ParseSource& source, BeddingKind kind);
    void AddPointBedding(const ParseSource& source, const PointPlacement& placement, double topElevation);
    void AddLineBedding(const ParseSource& source, vela::OwnerPtr<vela::ICurve3d> opCurve, double startTopElevation,
                        double endTopElevation);
    void AddFaceBedding(const ParseSource& source, OwnedLoops loops, double topElevation);
    // Used for point beddings with a polygon section: the record is of the face kind but holds one
    // poly curve instead of a list of loops.
    void AddSectionFaceBedding(const ParseSource& source, vela::OwnerPtr<vela::IPolyCurve> opLoop, double topElevation);

    void PostProcess();
    void CheckProfileAndLocationCurve();
    bool CreateBeddingTypes(vela::IDocument* pDoc);

    ElementIds CreateBeddingInstances(vela::IDocument* pDoc);
    void CreateBedding(vela::IDocument* pDoc, const TecBedding& bedding, ElementIds& created) const;
    static void CreatePointBeddingInstance(const Target& target, const TecBedding& bedding, ElementIds& created);
    static void CreateLineBeddingInstance(const Target& target, const TecBedding& bedding, ElementIds& created);
    static void CreateFaceBeddingInstance(const Target& target, const TecBedding& bedding, ElementIds& created);

    void TranslateFamilyNames();
    const std::wstring& GetFamilyName(BeddingKind kind) const;

    /// Of the concrete beddings, by the id under which the type was filed.
    IdMap<RixInstanceParameters> m_instanceParameters;
    std::wstring m_pointFamilyName;
    std::wstring m_lineFamilyName;
    std::wstring m_faceFamilyName;
};

} // namespace tec
