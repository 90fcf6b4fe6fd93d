// Post-cast strips become post-poured strips of one family, with a type for each name and width.
#pragma once

#include "Records/LinearRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "product/PostPouredStrip.h"
#include "rix/Linear.h"

namespace tec {

// Declares the parse, create and copy steps of the strip import, with the type and instance work
// split into private helpers that are given the document.
class RixLinePostCastStripConverter final : public ConverterFrame
{
public:
    RixLinePostCastStripConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override;

private:
    // The curve comes in by value, so its ownership passes to this method and the caller is left
    // without it.
    void AddLinePostCastStrip(const ParseSource& source, vela::OwnerPtr<vela::ICurve3d> opCurve, bool isMirror);

    // The insert point is all that is settled here: no shared family name is chosen, as for
    // parapets, and no outline is checked, as for pile caps.
    void PostProcess() { ApplyInsertPoint(); }
    bool CreateLinePostCastStripTypes(vela::IDocument* pDoc);
    ElementIds CreateLinePostCastStripInstances(vela::IDocument* pDoc);
    // Static, so it reads no member: the caller has to find the family type and the view first.
    static void CreateStrip(const TecLinePostCastStrip& strip, const vela::IFamilyType& familyType,
                            vela::IModelView* pModelView, ElementIds& created);
};

} // namespace tec
