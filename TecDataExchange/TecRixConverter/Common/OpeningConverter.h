// What the door, window and door-window converters share: the size rule, the position check, the level copy and the
// look-up of the wall element. All their records are RixWallOpenings.
#pragma once

#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/OpeningFit.h"
#include "product/Openings.h"

namespace tec {

/// The values in which doors and windows differ.
struct OpeningKind
{
    RixOpeningKind code;
    const wchar_t* label; ///< Translated, it is the family's name.
    const wchar_t* recordName;
    const wchar_t* defaultName;
    const wchar_t* tooNarrow;
    const wchar_t* tooLow;
    const wchar_t* beyondBounds;
    const wchar_t* beyondFace;
    const wchar_t* noHost;
    const wchar_t* creationFailed;
};

inline constexpr OpeningKind DOOR_KIND{RixOpeningKind::Door,
                                       L"门",
                                       L"门洞",
                                       L"无名门洞",
                                       L"门的宽度值不能小于两侧框架厚度值之和(150)",
                                       L"门的高度值不能小于两侧框架厚度值之和(150)",
                                       L"门超出了墙的边界！",
                                       L"门超出了墙的位置！",
                                       L"门的主体墙id未找到",
                                       L"生成门失败"};

inline constexpr OpeningKind WINDOW_KIND{RixOpeningKind::Window,
                                         L"窗",
                                         L"窗洞",
                                         L"无名窗洞",
                                         L"窗的宽度值不能小于两侧框架厚度值之和(150)",
                                         L"窗的高度值不能小于两侧框架厚度值之和(150)",
                                         L"窗超出了墙的边界！",
                                         L"窗超出了墙的位置！",
                                         L"窗的主体墙id未找到",
                                         L"生成窗失败"};

/// The entity's name, or `defaultName` when it has none, made valid.
std::wstring ReadValidName(const Rix2Entity& entity, std::wstring_view defaultName);
/// `suffix`, or nothing when the name holds it already.
std::wstring_view UnlessHeld(std::wstring_view name, std::wstring_view suffix);
/// "900X2100", in whole millimetres.
std::wstring GetOpeningSizeText(const vela::RectSize& size);

class OpeningConverter : public ConverterFrame
{
public:
    /// An opening leaves the box to its wall.
    void MergeInstanceBoxes(vela::Box3d&) const override {}

protected:
    enum class Verdict
    {
        Stays,
        Rejected,
        EndsCheck ///< This record and those after it stay unchecked.
    };

    /// `onMissingData` is the verdict on a record whose check lacks a type record or an outline.
    OpeningConverter(int entityType, Verdict onMissingData);

    /// False, with the type rejected under `typeKey`, when the frame would leave nothing of the opening.
    static bool CheckSize(const OpeningKind& kind, const std::wstring& typeKey, const std::wstring& name,
                          const vela::RectSize& size);
    RixDoorOrWindowType& AddOpeningType(const OpeningKind& kind, std::wstring guid, std::wstring typeName,
                                        const vela::RectSize& size);
    /// Gives the record its host and its position, and stores it.
    void AddOpening(vela::OwnerPtr<RixWallOpening> opOpening, const ParseSource& source,
                    const vela::Vector2d& insertPoint, double levelOffset);

    template <class Visit>
    void ForEachOpening(const OpeningKind& kind, Visit visit)
    {
        ForEachRecord<RixWallOpening>([&](RixWallOpening& opening) {
            if (opening.GetKind() == kind.code)
                visit(opening);
        });
    }

    /// An opening follows its wall; one whose wall has no copy is dropped with a warning.
    void CopyOpenings(const OpeningKind& kind, const std::wstring& sourceLevelId, const std::wstring& targetLevelId);

    void NormalizeDecimal();
    /// Logs and removes the openings that miss their walls. Their types stay in use.
    void CheckPositions(const OpeningKind& kind);
    /// The first step of the check of an opening that has a wall. False leaves the opening unchecked.
    virtual bool PrepareCheck(RixWallOpening& opening, const RixWall& wall);
    /// The last step, for an opening that is near enough to the wall in plan.
    virtual Verdict DetectElevationLocation(const OpeningKind& kind, const RixWallOpening& opening,
                                            const OpeningSite& site);
    /// Nothing, after a warning, when the opening has no type record.
    std::optional<OpeningFit> FindFit(const RixWallOpening& opening, const OpeningSite& site) const;
    Verdict Reject(const OpeningKind& kind, const RixWallOpening& opening, const wchar_t* message) const;

    /// The wall element that was made of the opening's host; of several, the first whose box holds the opening.
    static vela::ElementId FindHostElement(const vela::IDocument& document, const RixWallOpening& opening);
    /// False when there is no host, which is logged, and after a warning when the family lacks the opening's type.
    bool FillInput(OpeningInput& input, const OpeningKind& kind, const RixWallOpening& opening,
                   const vela::IFamily& family, vela::ElementId hostId) const;

private:
    Verdict CheckPosition(const OpeningKind& kind, RixWallOpening& opening);
    Verdict CheckSite(const OpeningKind& kind, const RixWallOpening& opening, const OpeningSite& site);

    Verdict m_onMissingData;
};

} // namespace tec
