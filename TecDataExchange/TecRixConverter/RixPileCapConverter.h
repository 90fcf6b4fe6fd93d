// Pile caps. Every unit, a rectangular or a parametric one too, becomes the prism of its outline in a family of its
// own.
#pragma once

#include "TecRixConverter/Common/UnitConverter.h"
#include "rix/Foundations.h"

namespace tec {

// Adds pile caps to UnitConverter, with the cap as the container and its units as the parts. A
// unit is read from a face shape or from a point shape with a section; types and instances are
// then made from the units kept.
class RixPileCapConverter final : public UnitConverter<TecPileCap, TecPileCapUnit>
{
public:
    RixPileCapConverter();

    std::wstring GetDisplayName() const override;
    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;

private:
    bool ParseUnitType(const UnitTypeSource& unit, const TECRixPileCapType& pileCapType);
    static Elevations GetPileCapTopElevAndBottomElev(const Source<Rix2PileCap>& source);
    void ParseUnit(const ContainerSource& pileCap, const Rix2Entity* pUnitEntity);
    // Fills the unit passed in and reports by its result whether that worked; being static, it
    // sees nothing of the converter's state.
    static bool ReadFaceUnit(TecPileCapUnit& unit, const ParseSource& source, const Rix2FaceShape& shape);
    // A point has no outline of its own, so the section has to come in beside the shape.
    static bool ReadPointUnit(TecPileCapUnit& unit, const ParseSource& source, const Rix2PointShape& shape,
                              const RixSection& section, double bottom);
    // Takes over the unit: the caller's pointer is spent after the call.
    void AddPileCap(const ContainerSource& pileCap, vela::OwnerPtr<TecPileCapUnit> opUnit);
    // The pointers are borrowed, so the list must not be used once its caps are removed.
    std::vector<const TecPileCap*> GetPileCapsOnLevel(const std::wstring& levelId) const;

    void PostProcess(vela::IDocument* pDoc);
    void CheckProfileAndLocationCurve(vela::IDocument* pDoc);
    void RemovePileCaps(const std::vector<std::wstring>& ids, std::vector<std::wstring> typeGuids);

    bool CreatePileCapTypes(vela::IDocument* pDoc);
    void AddTypeData(FamilyNames& names, const TecPileCap& pileCap, TecPileCapUnit& unit);

    ElementIds CreatePileCapInstances(vela::IDocument* pDoc);
    // Const, so new element ids can leave only through `created`.
    void CreateOrUpdateUnit(vela::IDocument* pDoc, const TecPileCapUnit& unit, ElementIds& created) const;
    static vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput& input,
                                                   const TecPileCapUnit& unit);
};

} // namespace tec
