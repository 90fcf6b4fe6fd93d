// Flow sections: the zones into which the work on a level is divided. Each lies in the plane of its level and is
// bounded by model lines, which go with it.
#pragma once

#include "vela/geometry/Polygon.h"
#include "vela/model/GenericElement.h"
#include "vela/model/ModelLine.h"
#include "vela/services/UiViews.h"

namespace tec {

using ProfileLines = std::vector<vela::IModelLine*>;

/// The external object of a generic type of the category BICU_FLOWSECTION_TYPE.
class IFlowSectionType final : public vela::IExternalObject
{
public:
    /// Names need not be unique. Null when the document refuses it.
    static IFlowSectionType* Create(vela::IDocument* pDocument, std::wstring_view name);
    /// Null for any other element.
    static IFlowSectionType* Get(const vela::IDocument* pDocument, vela::ElementId id);

    vela::ElementId GetElementId() const { return m_elementId; }

    /// The category of the type's sections, which tells the kind of work.
    vela::UniIdentity GetCategory() const { return m_category; }
    void SetCategory(vela::UniIdentity category) { m_category = category; }

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    vela::ElementId m_elementId;
    vela::UniIdentity m_category;
};

struct TecFlowSectionInput
{
    vela::IDocument* pDocument = nullptr;
    vela::ElementId typeId;
    vela::IModelView* pModelView = nullptr;
    ProfileLines profileLines;
    vela::ElementId levelId;
    int sequenceNumber = 0; ///< The section's place in the order of work.
};

class ITecFlowSection final : public vela::IElement
{
public:
    /// Null without a view, a level or a type, and for lines that cross, leave a gap or enclose nothing.
    static ITecFlowSection* Create(const TecFlowSectionInput* pInput);
    /// For what a cut has left, whose outline may touch itself. An invalid level stands for the view's, and the type
    /// may be given later.
    static ITecFlowSection* Create(vela::IDocument* pDocument, const ProfileLines& lines, vela::IModelView* pModelView,
                                   vela::ElementId levelId, vela::ElementId typeId, bool isVisible, int option);
    /// Null for any other element.
    static ITecFlowSection* Get(const vela::IDocument* pDocument, vela::ElementId id);
    /// Replaces the profile and deletes the old lines. False, and no change, without a section or without lines.
    static bool Edit(vela::IDocument* pDocument, vela::ElementId id, const ProfileLines& lines);

    ITecFlowSection(vela::IDocument& document, vela::ElementId levelId);

    vela::IElement* GetOwnerElement() { return this; }
    vela::ElementId GetLevelId() const override { return m_levelId; }
    ProfileLines GetProfileLines() const;
    vela::IPolygon GetOutline() const;

    /// Also moves the section into the type's category. False for an id that is no flow-section type.
    bool SetFlowSectionType(vela::ElementId typeId);

    /// Takes over level, type and sequence number of the section from which a cut has parted this one.
    void SetPartedFrom(const ITecFlowSection& source);
    /// The section that this one was a part of before all cuts; its own id when it never was.
    vela::ElementId GetOriginId() const { return m_originId.IsValid() ? m_originId : GetElementId(); }

    /// The type's name with the first number.
    void SetDefaultName();
    /// Measures the area anew.
    void Refresh();

    bool ExpectsBody() const override { return true; }
    vela::OwnerPtr<vela::IBody> BuildBody() const override;
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    void SetProfileLines(const ProfileLines& lines);
    void EnterLevel();
    void LeaveLevel();
    void OnDelete() override;

    vela::ElementId m_levelId;
    vela::ElementId m_originId;
    std::vector<vela::ElementId> m_lineIds;
    std::optional<std::size_t> m_placeOnLevel;
    int m_sequenceNumber = 0;
    double m_area = 0;
};

/// A piece that a cut has parted from an outline.
struct FlowSectionPiece
{
    vela::OwnerPtr<vela::IPolygon> opPolygon;
    /// Which of the other outlines it belonged to; none for the main one.
    std::optional<std::size_t> otherIndex;
};

namespace TecFlowSectionUtils {

/// Makes one type for each kind of work, and answers their names and ids.
std::vector<std::pair<std::wstring, vela::ElementId>> IntitFlowSectionType(vela::IDocument* pDocument);

/// In the coordinates of the plane; null without lines.
vela::OwnerPtr<vela::IPolygon> GetProfileAsPolygon(const ProfileLines& lines, const vela::IPlane& plane);

/// The other sections of the level that share an area with it, in the order of their ids; a shared edge is no
/// overlap. Sections of another kind of work only count with `isAnyCategory`.
std::vector<ITecFlowSection*> GetIntersectFlowSection(const vela::IDocument* pDocument, const ITecFlowSection* pSection,
                                                      bool isAnyCategory);
/// Whether the sections of the level leave nothing of the outline free.
bool IsCovered(const vela::IDocument* pDocument, vela::ElementId levelId, const vela::IPolygon& outline);

/// Takes the main outline out of each of the others or, when `mainGivesWay`, the others out of the main one. An outline
/// that gives way becomes its largest remaining piece, or null; its further pieces are appended to `pieces`.
void CutPolygon(vela::OwnerPtr<vela::IPolygon>& opMain, std::vector<vela::OwnerPtr<vela::IPolygon>>& others,
                std::vector<FlowSectionPiece>& pieces, bool mainGivesWay);

} // namespace TecFlowSectionUtils

namespace ProfileUsedModelLineUtils {

/// The curve in plan. Null for null, and when the document refuses it.
vela::IModelLine* CreateModelLineUsedForProfile(vela::IDocument* pDocument, vela::OwnerPtr<vela::ICurve3d> opCurve,
                                                vela::ElementId levelId, int option);

} // namespace ProfileUsedModelLineUtils

namespace TecFlowSectionProfileLineUtils {

/// Hides the lines of one loop, since their section draws its boundary itself. False when there are none.
bool UpgradeProfileCurveAfterCreation(const vela::IDocument* pDocument, const ProfileLines& lines);

} // namespace TecFlowSectionProfileLineUtils

} // namespace tec
