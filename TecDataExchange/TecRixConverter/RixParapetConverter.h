// Parapets become line-family instances. The rectangular types share one family; every profile has its own.
#pragma once

#include "Records/LinearRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "rix/Linear.h"
#include "vela/model/Family.h"

namespace tec {

// The parse methods fill types and records, and the create methods use them up, so one import runs
// from parsing through CreateType to CreateInstance.
class RixParapetConverter final : public ConverterFrame
{
public:
    RixParapetConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

private:
    // Both parse helpers return true when the parapet joins an existing type, so true does not
    // mean that a new one was added.
    bool ParseProfileType(const std::wstring& key, const std::wstring& name, const Rix2Section& section);
    bool ParseRectangleType(const std::wstring& key, const std::wstring& name, const Rix2RectangleSection& section);
    // Becomes the owner of the section and passes it on to the new type.
    void AddParapetType(const std::wstring& key, const std::wstring& typeName, LinearSectionKind sectionKind,
                        vela::OwnerPtr<RixSection> opSection);
    void AddParapet(const ParseSource& source, LinearSectionKind sectionKind, vela::OwnerPtr<vela::ICurve3d> opCurve,
                    const EndElevations& elevations);

    void PostProcess();
    bool CreateParapetTypes(vela::IDocument* pDoc);
    ElementIds CreateParapetInstances(vela::IDocument* pDoc);
    void CreateParapet(vela::IDocument* pDoc, const TecParapet& parapet, ElementIds& created);
    // Null when the type, its family name or the family is missing; CreateParapet then skips the
    // parapet.
    const vela::IFamilyType* FindFamilyTypeOf(const vela::IDocument* pDoc, const TecParapet& parapet) const;

    // Family of the rectangular types. PostProcess chooses it for the document, and DisposeData
    // puts the default name back.
    std::wstring m_rectFamilyName;
};

} // namespace tec
