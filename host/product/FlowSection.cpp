/*
 * Manages flow sections: elements on a level whose outline is chained from model lines that they
 * own, and whose category comes from their type. Each level carries an index of its sections'
 * boxes as external data; the overlap and coverage queries take candidates from it and then
 * compare the real outlines. A section therefore has to leave the index before its level or lines
 * change, and enter it again afterwards. The cutting functions work on loose polygons and leave
 * the document alone.
 */
#include "product/FlowSection.h"

#include "host/product/EdgeChains.h"
#include "product/Categories.h"
#include "product/Level.h"
#include "vela/geometry/Body.h"
#include "vela/geometry/BoxIndex.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

using namespace TectonCategoryUniIdentities;
using vela::AlgorithmBoolean;
using vela::ElementId;
using vela::IDocument;
using vela::IPolygon;
using vela::OwnerPtr;

// A level keeps its sections by their places.
struct SectionsOfLevel : vela::IExternalData
{
    // The pointers do not own the sections, so each section has to take itself out before it goes.
    vela::BoxIndex<ITecFlowSection*> index;
};

// Null when there is no such level.
vela::BoxIndex<ITecFlowSection*>* GetSectionsOfLevel(const IDocument* pDocument, ElementId levelId)
{
    constexpr std::wstring_view name = L"FlowSections";
    ILevel* pLevel = LevelUtils::GetLevelById(pDocument, levelId);
    if (!pLevel)
        return nullptr;
    auto& data = *pLevel->GetExternalDataComponent();
    // The index is made on first use, so even a mere query can add an empty one to the level.
    if (!data.GetExternalData(name))
        data.SetExternalData(name, std::make_unique<SectionsOfLevel>());
    return &static_cast<SectionsOfLevel*>(data.GetExternalData(name))->index;
}

// Boxes that merely touch are left out, because most sections border on their neighbours.
std::vector<ITecFlowSection*> FindSectionsNear(const IDocument* pDocument, ElementId levelId, const IPolygon& outline)
{
    const auto* pSections = GetSectionsOfLevel(pDocument, levelId);
    if (!pSections)
        return {};
    auto sections = pSections->Query(outline.GetBox(), -vela::Constants::LENGTH_EPS);
    // Sorting by id makes the result independent of the order in which the index happens to hold
    // the sections.
    std::ranges::sort(sections, {}, &ITecFlowSection::GetElementId);
    return sections;
}

IPolygon ToPolygon(const ProfileLines& lines)
{
    std::vector<vela::Edge2d> edges;
    edges.reserve(lines.size());
    // The order of the lines matters, since ChainEdges joins only neighbours in the list. Null
    // entries are skipped.
    for (const vela::IModelLine* pLine : lines) {
        if (pLine)
            edges.push_back(pLine->Edge());
    }
    return ChainEdges(edges);
}

void GiveWay(OwnerPtr<IPolygon>& opOutline, const std::vector<const IPolygon*>& cutters,
             std::optional<std::size_t> otherIndex, std::vector<FlowSectionPiece>& pieces)
{
    // An outline that an earlier cut used up stays null.
    if (!opOutline)
        return;
    std::vector<IPolygon> rest = AlgorithmBoolean::Difference(*opOutline, cutters);
    // The first remaining part stays in place and the others become pieces. A strip cut across the
    // middle leaves two parts: one remains the outline, the other goes to the pieces with the
    // given index. If nothing remains, the outline becomes null.
    opOutline = rest.empty() ? nullptr : std::make_unique<IPolygon>(std::move(rest.front()));
    for (std::size_t i = 1; i < rest.size(); ++i)
        pieces.push_back({std::make_unique<IPolygon>(std::move(rest[i])), otherIndex});
}

} // namespace

IFlowSectionType* IFlowSectionType::Create(IDocument* pDocument, std::wstring_view name)
{
    const auto* pElement =
        vela::IGenericType::Create(pDocument, BICU_FLOWSECTION_TYPE, name, std::make_unique<IFlowSectionType>());
    if (!pElement)
        return nullptr;
    auto* pType = static_cast<IFlowSectionType*>(pElement->GetExternalObject());
    // The external object keeps its element's id, so that callers holding only the type can still
    // name the element.
    pType->m_elementId = pElement->GetElementId();
    return pType;
}

IFlowSectionType* IFlowSectionType::Get(const IDocument* pDocument, ElementId id)
{
    const auto* pElement = pDocument ? pDocument->GetElement<vela::IGenericType>(id) : nullptr;
    // Other generic types may carry a different external object; the cast turns those into null.
    return pElement ? dynamic_cast<IFlowSectionType*>(pElement->GetExternalObject()) : nullptr;
}

void IFlowSectionType::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    visit(L"Category", vela::StringUtil::ToWString(m_category.GetName()));
}

ITecFlowSection* ITecFlowSection::Create(const TecFlowSectionInput* pInput)
{
    // Everything is checked before an element is added, so refused input leaves nothing in the
    // document.
    if (!pInput || !LevelUtils::GetLevelById(pInput->pDocument, pInput->levelId) ||
        !IFlowSectionType::Get(pInput->pDocument, pInput->typeId) || !ToPolygon(pInput->profileLines).IsValid())
        return nullptr;
    auto* pSection =
        Create(pInput->pDocument, pInput->profileLines, pInput->pModelView, pInput->levelId, pInput->typeId, true, 0);
    if (!pSection)
        return nullptr;
    pSection->m_sequenceNumber = pInput->sequenceNumber;
    // The area is computed only once the lines are in place, because it is derived from the
    // outline.
    pSection->Refresh();
    return pSection;
}

ITecFlowSection* ITecFlowSection::Create(IDocument* pDocument, const ProfileLines& lines, vela::IModelView* pModelView,
                                         ElementId levelId, ElementId typeId, bool isVisible, int)
{
    if (!pDocument || !pModelView || lines.empty())
        return nullptr;
    // Without a valid level id the section goes to the level of the view.
    auto* pSection = pDocument->AddElement<ITecFlowSection>(levelId.IsValid() ? levelId : pModelView->GetLevelId());
    if (!pSection)
        return nullptr;
    pSection->SetVisible(isVisible);
    pSection->SetFlowSectionType(typeId);
    pSection->SetProfileLines(lines);
    return pSection;
}

ITecFlowSection* ITecFlowSection::Get(const IDocument* pDocument, ElementId id)
{
    return pDocument ? dynamic_cast<ITecFlowSection*>(pDocument->GetElement(id)) : nullptr;
}

bool ITecFlowSection::Edit(IDocument* pDocument, ElementId id, const ProfileLines& lines)
{
    ITecFlowSection* pSection = Get(pDocument, id);
    // An empty list is refused before anything changes, because SetProfileLines would delete the
    // lines that the section has now.
    if (!pSection || lines.empty())
        return false;
    pSection->SetProfileLines(lines);
    return true;
}

ITecFlowSection::ITecFlowSection(IDocument& document, ElementId levelId)
    : IElement(document, vela::ElementKind::Other, vela::UniIdentity::InvalidUid, {}), m_levelId(levelId)
{}

ProfileLines ITecFlowSection::GetProfileLines() const
{
    ProfileLines lines;
    lines.reserve(m_lineIds.size());
    for (const ElementId id : m_lineIds) {
        // Lines are held by id, so one that has been deleted meanwhile is simply passed over.
        if (auto* pLine = GetDocument()->GetElement<vela::IModelLine>(id))
            lines.push_back(pLine);
    }
    return lines;
}

IPolygon ITecFlowSection::GetOutline() const
{
    return ToPolygon(GetProfileLines());
}

bool ITecFlowSection::SetFlowSectionType(ElementId typeId)
{
    const auto* pType = IFlowSectionType::Get(GetDocument(), typeId);
    // The category follows the type, so the two are set together; an unknown type changes neither.
    if (pType)
        SetCategory(pType->GetCategory());
    return pType && SetTypeId(typeId);
}

void ITecFlowSection::SetPartedFrom(const ITecFlowSection& source)
{
    // LeaveLevel finds the index through m_levelId, so it must run before the level is replaced.
    // The other way round it would look for the place in the wrong level's index.
    LeaveLevel();
    m_levelId = source.m_levelId;
    EnterLevel();
    SetFlowSectionType(source.GetTypeId());
    m_sequenceNumber = source.m_sequenceNumber;
    m_originId = source.GetOriginId();
}

void ITecFlowSection::SetDefaultName()
{
    // A type called "A" gives "A-1"; without a type the name stays as it is.
    if (const auto* pType = GetType())
        SetName(pType->GetName() + L"-1");
}

void ITecFlowSection::Refresh()
{
    // The area is a stored value, so it shows the outline as of the last call.
    m_area = GetOutline().GetArea();
}

OwnerPtr<vela::IBody> ITecFlowSection::BuildBody() const
{
    const ILevel* pLevel = LevelUtils::GetLevelById(GetDocument(), m_levelId);
    return pLevel ? vela::IBody::CreateFlat(GetOutline(), std::nullopt, pLevel->GetElevation()) : nullptr;
}

void ITecFlowSection::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IElement::ForEachParameter(visit);
    visit(L"Area", m_area);
    visit(L"SequenceNumber", m_sequenceNumber);
}

void ITecFlowSection::SetProfileLines(const ProfileLines& lines)
{
    // The section leaves the index first and enters it again at the end, when its box can be taken
    // from the new lines.
    LeaveLevel();
    const ProfileLines oldLines = GetProfileLines();
    for (vela::IModelLine* pLine : oldLines)
        pLine->SetOwnerId(ElementId::InvalidID);

    m_lineIds.clear();
    for (vela::IModelLine* pLine : lines) {
        if (pLine) {
            pLine->SetOwnerId(GetElementId());
            m_lineIds.push_back(pLine->GetElementId());
        }
    }
    for (const vela::IModelLine* pLine : oldLines) {
        if (!pLine->GetOwnerId().IsValid())
            GetDocument()->DeleteElement(pLine->GetElementId());
    }
    EnterLevel();
}

void ITecFlowSection::EnterLevel()
{
    // Without a level the place stays empty, and LeaveLevel then has nothing to undo.
    if (auto* pSections = GetSectionsOfLevel(GetDocument(), m_levelId))
        m_placeOnLevel = pSections->Insert(GetOutline().GetBox(), this);
}

void ITecFlowSection::LeaveLevel()
{
    // A held place belongs to the index of the level in m_levelId, so that id must not change
    // while the place is held.
    if (m_placeOnLevel)
        GetSectionsOfLevel(GetDocument(), m_levelId)->Remove(*m_placeOnLevel);
    m_placeOnLevel.reset();
}

void ITecFlowSection::OnDelete()
{
    // Otherwise the level's index would keep pointing to a deleted section. The lines go too,
    // since they belong to the section.
    LeaveLevel();
    for (const ElementId id : m_lineIds)
        GetDocument()->DeleteElement(id);
}

namespace TecFlowSectionUtils {

std::vector<std::pair<std::wstring, ElementId>> IntitFlowSectionType(IDocument* pDocument)
{
    constexpr std::pair<const wchar_t*, vela::UniIdentity> defaults[] = {
        {L"土方工程", BICU_EARTH_WORK_FLOWSECTION},       {L"基础工程", BICU_FOUNDATION_FLOWSECTION},
        {L"主体结构", BICU_MAIN_STRUCTURE_FLOWSECTION},   {L"二次结构", BICU_SECONDARY_STRUCTURE_FLOWSECTION},
        {L"其他土建", BICU_OTHER_CIVILWORKS_FLOWSECTION},
    };
    std::vector<std::pair<std::wstring, ElementId>> types;
    for (const auto& [name, category] : defaults) {
        // A type that cannot be created is left out, so the list may be shorter than the table of
        // defaults.
        if (auto* pType = IFlowSectionType::Create(pDocument, name)) {
            pType->SetCategory(category);
            types.emplace_back(name, pType->GetElementId());
        }
    }
    return types;
}

OwnerPtr<IPolygon> GetProfileAsPolygon(const ProfileLines& lines, const vela::IPlane& plane)
{
    auto opPolygon = std::make_unique<IPolygon>(ToPolygon(lines));
    if (opPolygon->IsEmpty())
        return nullptr;
    const vela::Coordinate3d system = plane.GetCoordinate();
    const vela::Vector3d &x = system.GetX(), &y = system.GetY();
    // Each point becomes its products with the plane's two axes, shifted by where the world's
    // origin lies in the plane. With unturned axes and the plane's origin at (10, 0), the shift is
    // (-10, 0) and (12, 3) becomes (2, 3).
    opPolygon->Transform(vela::Matrix3d{{x.x, y.x}, {x.y, y.y}, system.GetLocalPoint(vela::Vector3d::Zero).Vec2()});
    return opPolygon;
}

std::vector<ITecFlowSection*> GetIntersectFlowSection(const IDocument* pDocument, const ITecFlowSection* pSection,
                                                      bool isAnyCategory)
{
    if (!pSection)
        return {};
    const IPolygon outline = pSection->GetOutline();
    auto others = FindSectionsNear(pDocument, pSection->GetLevelId(), outline);
    // The section is in the index itself and has to be dropped. The outlines are compared last, as
    // boxes can overlap where the shapes do not.
    std::erase_if(others, [&](const ITecFlowSection* pOther) {
        return pOther == pSection || (!isAnyCategory && pOther->GetCategory() != pSection->GetCategory()) ||
               !AlgorithmBoolean::IsOverlapping(pOther->GetOutline(), outline);
    });
    return others;
}

// Covered means that nothing is left once all sections nearby are subtracted together, so several
// may share the cover. A section already on the level counts as well, even if the outline is its
// own.
bool IsCovered(const IDocument* pDocument, ElementId levelId, const IPolygon& outline)
{
    std::vector<IPolygon> others;
    for (const ITecFlowSection* pSection : FindSectionsNear(pDocument, levelId, outline))
        others.push_back(pSection->GetOutline());
    // The pointers are collected in a second pass, because a growing vector moves its polygons and
    // would leave earlier pointers dangling.
    std::vector<const IPolygon*> cutters;
    for (const IPolygon& other : others)
        cutters.push_back(&other);
    return AlgorithmBoolean::Difference(outline, cutters).empty();
}

void CutPolygon(OwnerPtr<IPolygon>& opMain, std::vector<OwnerPtr<IPolygon>>& others,
                std::vector<FlowSectionPiece>& pieces, bool mainGivesWay)
{
    // When the main outline gives way, it is cut by all the others at once and its pieces carry no
    // index. Otherwise each of the others is cut by the main outline, and its pieces carry its
    // position in the list.
    if (mainGivesWay) {
        std::vector<const IPolygon*> cutters;
        for (const auto& opOther : others)
            cutters.push_back(opOther.get());
        return GiveWay(opMain, cutters, std::nullopt, pieces);
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        GiveWay(others[i], {opMain.get()}, i, pieces);
}

} // namespace TecFlowSectionUtils

vela::IModelLine* ProfileUsedModelLineUtils::CreateModelLineUsedForProfile(IDocument* pDocument,
                                                                           OwnerPtr<vela::ICurve3d> opCurve,
                                                                           ElementId levelId, int)
{
    // Only the curve's plan view is kept; the line is tied to the level instead of the curve's own
    // height.
    const auto opInPlan = opCurve ? vela::ICurve2d::Create(opCurve->InPlan()) : nullptr;
    return opInPlan ? vela::IModelLine::Create(pDocument, levelId, *opInPlan) : nullptr;
}

bool TecFlowSectionProfileLineUtils::UpgradeProfileCurveAfterCreation(const IDocument*, const ProfileLines& lines)
{
    for (vela::IModelLine* pLine : lines) {
        if (pLine)
            pLine->SetVisible(false);
    }
    // Only an empty list counts as failure; null entries are skipped.
    return !lines.empty();
}

} // namespace tec
