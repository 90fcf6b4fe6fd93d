// Line eaves become cornices, each type in a family of its own. A re-import updates them in place.
#pragma once

#include "TecRixConverter/Common/HangingMemberConverter.h"
#include "TecRixConverter/Common/LineMember.h"

namespace tec {

class RixEaveConverter final : public HangingMemberConverter
{
public:
    RixEaveConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    std::wstring GetDisplayName() const override;

    using HangingMemberConverter::UpdateInstance;
    /// Writes all of the record but its type onto the element. False at the first failure, after a warning.
    bool UpdateInstance(vela::IDocument* pDocument, vela::ElementId id, const TecEave* pEave) const;

private:
    void PostProcess() { ApplyInsertPoint(); }
    bool CreateEaveTypes(vela::IDocument* pDoc);
    void AddProfileFamily(const vela::IDocument* pDoc, const TecRixEaveType& type);

    ElementIds CreateEaveInstances(vela::IDocument* pDoc);
    void CreateOrUpdateEave(vela::IDocument* pDoc, const TecEave& eave, ElementIds& created) const;
    static void CreateCornices(const TecEave& eave, const vela::IFamilyType& familyType, ElementIds& created);
    static bool UpdatePiece(vela::IElement* pElement, const TecEave& eave, PathKind pathKind,
                            const std::vector<vela::Vector3d>& points);
};

} // namespace tec
