// A door-window becomes a door and a window side by side. A part that lies beyond the end of its wall goes into the
// wall that continues it. There is no update: a re-import adds both parts again.
#pragma once

#include "TecRixConverter/Common/OpeningConverter.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "rix/Openings.h"

#include <unordered_set>

namespace tec {

class RixDoorWinConverter : public OpeningConverter
{
public:
    RixDoorWinConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    /// The doors, then the windows.
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override { return Tr(L"门联窗"); }
    void DisposeData() override;

private:
    /// The generated ids under which the types of an entity's parts are filed; 0 while there is none.
    struct PartIds
    {
        int door = 0;
        int window = 0;
    };

    bool ParsePartType(const OpeningKind& kind, const Rix2Entity& entity, const std::wstring& levelId,
                       const vela::RectSize& size, int& partId);
    bool LogIfPartRejected(ParseSource source, const PartIds& ids) const;
    void AddParts(const Source<Rix2PointDoorWin>& source, const PartIds& ids, const vela::Vector2d& insertPoint);

    void PostProcess();
    bool PrepareCheck(RixWallOpening& part, const RixWall& wall) override;
    static bool CalculateInsertPoint(RixWallOpening& part, const RixWall& wall);
    Verdict DetectElevationLocation(const OpeningKind& kind, const RixWallOpening& part,
                                    const OpeningSite& site) override;

    bool CreateDoorTypes(vela::IDocument* pDoc) const;
    bool CreateWindowTypes(vela::IDocument* pDoc) const;
    SizesByName GetTypeSizes(const OpeningKind& kind) const;

    void CreateDoorInstances(vela::IDocument* pDoc, ElementIds& created);
    void CreateWindowInstances(vela::IDocument* pDoc, ElementIds& created);
    template <class Creator, class Input>
    void CreatePart(const OpeningKind& kind, const RixWallOpening& part, const vela::IFamily* pFamily,
                    ElementIds& created);
    bool GetHostForOpeningWithoutHost(const vela::IDocument* pDoc, const OpeningKind& kind, const RixWallOpening& part,
                                      vela::ElementId& hostId) const;

    IdMap<PartIds> m_partIds;
    /// The parts that miss their own wall. A listed record lives until `DisposeData`.
    std::unordered_set<const RixWallOpening*> m_partsWithoutHost;
};

} // namespace tec
