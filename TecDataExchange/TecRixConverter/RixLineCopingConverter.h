// Line copings become pressure tops. The rectangular types share one family; every profile has its own.
#pragma once

#include "TecRixConverter/Common/HangingMemberConverter.h"

namespace tec {

class RixLineCopingConverter final : public HangingMemberConverter
{
public:
    RixLineCopingConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

private:
    bool ParseProfileType(const TypeSource& source, const Rix2Section& section);
    bool ParseRectangleType(const TypeSource& source, const Rix2RectangleSection& section);
    void AddCopingType(const TypeSource& source, std::wstring typeName, LinearSectionKind sectionKind,
                       vela::OwnerPtr<RixSection> opSection);

    void PostProcess();
    bool CreateCopingTypes(vela::IDocument* pDoc);
    bool AddProfileFamily(TecRixLineFamilyType& type);

    ElementIds CreateCopingInstances(vela::IDocument* pDoc);
    const vela::IFamilyType* FindFamilyTypeOf(const vela::IDocument* pDoc, const TecEave& coping) const;
    static void CreatePressureTops(const TecEave& coping, const vela::IFamilyType& familyType, std::wstring_view kind,
                                   ElementIds& created);

    /// Of the rectangular sections, by entity. A type's name rounds its sizes, so its own width may differ a little.
    IdMap<double> m_sectionWidths;
    std::wstring m_rectFamilyName;
};

} // namespace tec
