// The steps of the door and the window converter, which make one element of an entity with a section.
#pragma once

#include "TecRixConverter/Common/OpeningConverter.h"
#include "rix/Openings.h"

namespace tec {

class PointOpeningConverter : public OpeningConverter
{
public:
    /// The section must be a rectangle, or a polygon that is an upright one.
    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override { return m_kind.label; }

protected:
    PointOpeningConverter(const OpeningKind& kind, int entityType, Verdict onMissingData)
        : OpeningConverter(entityType, onMissingData), m_kind(kind)
    {}

    /// The type record that the entity `key` with a rectangle section may share, or null.
    virtual RixInstanceType* FindRectangleType(const std::wstring& key, const std::wstring& typeName) = 0;
    /// For a polygon section that has no polygon.
    virtual void ReportMissingPolygon() const = 0;
    /// For a shape that is no section point shape; gives the result of `ParseEdo`.
    virtual bool ReportUnknownShape() const = 0;

    /// Finds the opening's wall and fills in the input. False when the opening makes no element.
    bool PrepareInput(OpeningInput& input, const RixWallOpening& opening, const vela::IFamily& family) const;
    /// On a re-import, gives the opening's earlier element its new type and returns it; else invalid. An empty family
    /// name stands for the element's own.
    vela::ElementId RetypeEarlierElement(vela::IDocument* pDoc, const RixWallOpening& opening,
                                         const std::wstring& familyName) const;

private:
    struct TypeSource;

    bool ParseRectangleSection(const TypeSource& source, const Rix2RectangleSection& section);
    bool ParsePolygonSection(const TypeSource& source, const Rix2Section& section);
    bool ParseOutline(const TypeSource& source, const vela::IPolyCurve& loop);
    void AddTypeOf(const TypeSource& source, std::wstring typeName, const vela::RectSize& size);
    void PostProcess();

    const OpeningKind& m_kind;
};

} // namespace tec
