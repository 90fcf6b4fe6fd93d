/*
 * Turns custom faces that carry a kind of construction work into flow sections. Parsing takes the
 * category and a number from the entity's property set, and keeps the outer loops of its shape as
 * a record in world coordinates. CreateType must run before CreateInstance, because it stores on
 * each used type the element id with which sections are made and retyped. CreateInstance updates
 * or makes one section per record and cuts it against those it meets. The resulting pieces are
 * gathered by the section they come from and linked to their entities after the last record.
 */
#include "TecRixConverter/RixCustomNormalFaceConverter.h"

#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/FlowSectionProfile.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/Categories.h"
#include "vela/geometry/Algorithms.h"
#include "vela/geometry/BoxIndex.h"
#include "vela/services/StringUtil.h"

namespace tec {
namespace {

using namespace TectonCategoryUniIdentities;

constexpr int Stage = 3;
constexpr wchar_t UnsupportedKind[] = L"不支持自定义面和装修钢筋施工段";
constexpr wchar_t BadProperties[] = L"施工段参数有误";

struct Properties
{
    std::wstring constructionType;
    // Becomes the sequence number of the section; it stays 0 if the set has no integer property.
    int integer = 0;
};

std::optional<Properties> ReadProperties(const Rix2PropertySet& set)
{
    constexpr std::size_t count = 2;
    // Exactly two properties are expected; a set with more or fewer is refused as a whole.
    TEC_RETURN_IF(set.getHasPropertiesCount() != count, BadProperties, std::nullopt);
    Properties properties{Tr(L"")};
    for (std::size_t i = 0; i < count; ++i) {
        const Rix2Property* pProperty = set.getHasPropertiesPtr(i);
        // The properties are told apart by their class, so their order does not matter. Of two
        // integers the later one would win.
        if (const auto* pInteger = rix_cast<Rix2IntegerProperty>(pProperty)) {
            properties.integer = pInteger->getValue();
        } else if (const auto* pText = rix_cast<Rix2StringProperty>(pProperty)) {
            // A text property without a value fails the whole set instead of leaving the
            // construction type at its default.
            TEC_RETURN_IF(!pText->getValuePtr(), BadProperties, std::nullopt);
            properties.constructionType = vela::StringUtil::ToWString(pText->getValuePtr()->getValue());
        }
    }
    return properties;
}

// Sorts the loops into those that lie inside no other, and the rest. All come out counter-clockwise.
void ExtractFloorAndOpenings(const vela::IPolygon& polygon, OwnedLoops& profiles, OwnedLoops& openings)
{
    // The position in this list serves as the key in keptByPlace. A loop that turns out to be an
    // opening therefore leaves an empty slot, and the slots are erased only at the end, when the
    // index is no longer needed.
    OwnedLoops kept;
    vela::BoxIndex<std::size_t> keptByPlace;
    for (const vela::IPolyCurve& loop : polygon.Loops()) {
        auto newLoop = loop.Clone();
        // All loops get the same direction, holes included. Only the copy is turned; the source
        // polygon is not touched.
        if (!newLoop->IsCounterClockwise())
            newLoop->Reverse();
        // The boxes narrow the search, so only loops that may touch the new one are judged
        // exactly.
        for (const std::size_t index : keptByPlace.Query(loop.GetBox())) {
            const auto position = vela::AlgorithmPositionJudge::GetPosition(*newLoop, *kept[index]);
            if (position == vela::LoopsPositionTypes::Inside) {
                openings.push_back(std::move(newLoop));
                // The new loop has been moved away, so the search must stop before it is used
                // again.
                break;
            }
            if (position == vela::LoopsPositionTypes::Contains) {
                // Covers a hole listed before its outline. The hole is kept in slot 0, then the
                // outline arrives, slot 0 moves to the openings, and the outline is kept in slot
                // 1. The search goes on, since the outline may contain further loops.
                openings.push_back(std::move(kept[index]));
                keptByPlace.Remove(index);
            }
        }
        // Still set only if the loop was found inside no other.
        if (newLoop) {
            // The size before the push is the slot that the next line fills, so these two lines
            // must keep their order.
            keptByPlace.Insert(loop.GetBox(), kept.size());
            kept.push_back(std::move(newLoop));
        }
    }
    std::erase(kept, nullptr);
    profiles = std::move(kept);
}

bool MoveToWorld(OwnedLoops& loops, const Rix2Shape& shape)
{
    const auto system = ReadLocalSystem(shape);
    // An identity matrix would change nothing, so the loops are then left as they are.
    if (system && !system->GetWorldMatrix().IsIdentity()) {
        for (const auto& opLoop : loops)
            opLoop->Transform(system->GetWorldMatrix());
    }
    // False means that the local system could not be read. The loops are then still in local
    // coordinates and must not be recorded.
    return system.has_value();
}

// The first type of each category and name.
using FlowSectionTypes = std::map<std::pair<vela::UniIdentity, std::wstring>, vela::ElementId>;

void AddFlowSectionType(const vela::IDocument* pDoc, const vela::IGenericType& element, FlowSectionTypes& types)
{
    const auto* pFlowSectionType = IFlowSectionType::Get(pDoc, element.GetElementId());
    TEC_RETURN_IF_NULL(pFlowSectionType);
    types.try_emplace({pFlowSectionType->GetCategory(), element.GetBasicInformation()->GetName()},
                      pFlowSectionType->GetElementId());
}

// A document without any gets its default types now, but they are not among the answer.
FlowSectionTypes ReadFlowSectionTypes(vela::IDocument* pDoc)
{
    const auto elements = OrlaDocUtils::GetElementsByCategory(pDoc, BICU_FLOWSECTION_TYPE);
    if (elements.empty())
        TecFlowSectionUtils::IntitFlowSectionType(pDoc);
    FlowSectionTypes types;
    for (const vela::IElement* pElement : elements) {
        if (const auto* pGenericType = vela::ElementCast<vela::IGenericType>(pElement))
            AddFlowSectionType(pDoc, *pGenericType, types);
    }
    return types;
}

vela::ElementId FindOrCreateType(vela::IDocument* pDoc, const TecRixCustomNormalFaceType& type, FlowSectionTypes& types)
{
    // Filled on demand and shared by all types of one CreateFlowSectionTypes call, so the document
    // is normally searched only once.
    if (types.empty())
        types = ReadFlowSectionTypes(pDoc);
    FlowSectionTypes::key_type key(type.GetCategory(), type.GetName());
    // A type with the same category and name is reused, so importing again does not add a
    // duplicate. The same name under another category is a different type.
    if (const auto found = types.find(key); found != types.end())
        return found->second;

    auto* pFlowSectionType = IFlowSectionType::Create(pDoc, type.GetName());
    // The caller stores this invalid id on the type.
    TEC_RETURN_IF_NULL(pFlowSectionType, {});
    pFlowSectionType->SetCategory(type.GetCategory());
    // An empty map stays so, that the next record reads the default types along with this one.
    if (!types.empty())
        types.emplace(std::move(key), pFlowSectionType->GetElementId());
    return pFlowSectionType->GetElementId();
}

vela::IModelView* GetCurrentModelView()
{
    // New sections need a current view, for their input and for cutting. Without one, each missing
    // link on the way is reported and the result is null.
    auto* pDocMgr = vela::IUiDocumentViewManager::Get();
    TEC_RETURN_IF(!pDocMgr, L"pDocMgr为空!", nullptr);
    vela::IUiView* pUIView = pDocMgr->GetCurrentUiView();
    TEC_RETURN_IF(!pUIView, L"pUIView为空!", nullptr);
    TEC_RETURN_IF(!pUIView->GetModelView(), L"pModelView为空!", nullptr);
    return pUIView->GetModelView();
}

// Draws the profile lines. Nothing after a warning.
std::optional<TecFlowSectionInput> MakeInput(vela::IDocument* pDoc, const TecCustomNormalFace& face,
                                             const TecRixCustomNormalFaceType& type)
{
    TecFlowSectionInput input;
    input.pDocument = pDoc;
    // Set by CreateFlowSectionTypes, which therefore has to have run.
    input.typeId = type.GetTypeElementId();
    input.levelId = RixLevelsConverter::GetInstance()->GetLevelId(face.GetLevelId());
    input.sequenceNumber = type.GetIntegerProperty();

    const auto opPlane = GetLevelPlane(pDoc, input.levelId);
    if (!opPlane)
        return std::nullopt;
    // The lines are drawn in the plane of the level, which is why a level without a plane ends the
    // work above.
    TEC_RETURN_IF(!Polygon2ModelLine(pDoc, face.GetPolygon(), opPlane->GetCoordinate(), input.profileLines),
                  L"未能生成施工段的轮廓线", std::nullopt);
    input.pModelView = GetCurrentModelView();
    if (!input.pModelView)
        return std::nullopt;
    return input;
}

// The type goes by its id: its name alone does not tell the kind of work. The pieces of a section follow it.
void RetypeSections(const vela::IDocument* pDoc, const RixInstance& face, const TecRixCustomNormalFaceType& type)
{
    // One entity can stand for several elements once its section has been cut. Ids that do not
    // lead to a section are passed over.
    for (const vela::ElementId id : RixIdToInstanceIdUtil::GetRixIdToInstanceIdMap().Find(face.GetInstanceId())) {
        if (auto* pSection = ITecFlowSection::Get(pDoc, id))
            pSection->SetFlowSectionType(type.GetTypeElementId());
    }
}

} // namespace

RixCustomNormalFaceConverter::RixCustomNormalFaceConverter()
    : ConverterFrame({EntityType::CustomNormalFace}, Stage, TypeKind::CustomNormalFace)
{}

vela::UniIdentity RixCustomNormalFaceConverter::GetFlowSectionCategory(const std::wstring& constructionType)
{
    static constexpr std::pair<const wchar_t*, vela::UniIdentity> categories[] = {
        {L"etEarthWorkConstruct", BICU_EARTH_WORK_FLOWSECTION},
        {L"etBaseConstruct", BICU_FOUNDATION_FLOWSECTION},
        {L"etSubjectConstruct", BICU_MAIN_STRUCTURE_FLOWSECTION},
        {L"etSecondaryConstruct", BICU_SECONDARY_STRUCTURE_FLOWSECTION},
        {L"etOtherConstruct", BICU_OTHER_CIVILWORKS_FLOWSECTION},
    };
    for (const auto& [key, category] : categories) {
        // The keys go through Tr before they are compared, as a plain literal would not be the
        // same kind of text.
        if (constructionType == Tr(key))
            return category;
    }
    // The invalid value makes ParseEntity reject the entity as an unsupported kind.
    return vela::UniIdentity::InvalidUid;
}

bool RixCustomNormalFaceConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2CustomNormalFace>(pEntity, levelId);
    // An entity that already has a type is not read again.
    if (!source || FindTypeGuid(source->id))
        return false;
    auto name = ReadName(*source);
    if (!name)
        return false;

    const auto* pSet = RixImportUtil::GetRelDefinesPropertySetEntity(m_pRelationshipCenter, pEntity);
    // A face without a property set says nothing about its kind of work and is logged as
    // unsupported.
    if (!pSet)
        return RejectEntity(*source, *name, UnsupportedKind, UnImportReason::BadData);
    auto properties = ReadProperties(*pSet);
    if (!properties)
        return false;
    // Determined before the construction type is moved into the new type below.
    const vela::UniIdentity category = GetFlowSectionCategory(properties->constructionType);
    if (!category.IsValid())
        return RejectEntity(*source, *name, UnsupportedKind, UnImportReason::BadData);

    auto opType = std::make_unique<TecRixCustomNormalFaceType>(
        source->id, std::move(*name), std::move(properties->constructionType), properties->integer);
    opType->SetCategory(category);
    AddType(std::move(opType));
    return true;
}

bool RixCustomNormalFaceConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2CustomNormalFace>(pEntity, levelId);
    if (!source)
        return false;
    const auto* pShape = rix_cast<Rix2FaceShape>(pEntity->getShapePtr());
    if (!pShape)
        return RejectOutline(*source, L"板轮廓无法读取");
    std::wstring error;
    const auto opPolygon = RixImportUtil::ImportPolygon(pShape->getPolyPtr(), error, false);
    // The importer's own message is preferred; the general one is used only when it gave none.
    if (!opPolygon || opPolygon->IsEmpty())
        return RejectOutline(*source, error.empty() ? L"施工段轮廓有问题" : error);

    // A section is made without its holes, and at its level whatever its top elevation.
    OwnedLoops profiles, openings;
    ExtractFloorAndOpenings(*opPolygon, profiles, openings);
    // Only the outer loops count here: several separate ones are all kept, but without any there
    // is no section to make.
    TEC_RETURN_IF(profiles.empty(), L"profiles为空！", false);
    TEC_RETURN_IF((*source)->hasTopElev() && !(*source)->getTopElevPtr(), L"pTopElev为空", false);
    // Done before the record is made, because the record takes the loops over as they are.
    if (!MoveToWorld(profiles, *pShape))
        return false;

    AddCustomNormalFace(*source, std::move(profiles));
    return true;
}

// The result is false on both paths, so that ParseEdo can return it directly. The log entry names
// the type, so nothing is logged if the type cannot be found.
bool RixCustomNormalFaceConverter::RejectOutline(const ParseSource& source, std::wstring message) const
{
    const RixInstanceType* pInstanceType = GetInstanceTypeById(*source.pTypeGuid);
    TEC_RETURN_IF_NULL(pInstanceType, false);
    GetImportLog().LogUnimportedInstanceForInvalidInstance(IntToString(source.typeKey), pInstanceType->GetType(),
                                                           source.pLevel->GetName(), std::move(message), source.id,
                                                           UnImportReason::BadGeometry);
    return false;
}

void RixCustomNormalFaceConverter::AddCustomNormalFace(const ParseSource& source, OwnedLoops loops)
{
    auto opFace = std::make_unique<TecCustomNormalFace>(source.id, *source.pTypeGuid, source.levelId);
    opFace->SetLoops(std::move(loops));
    AddRecord(std::move(opFace));
}

bool RixCustomNormalFaceConverter::CreateType(vela::IDocument* pDoc)
{
    // Runs before the types are made, and so before any record is turned into a section.
    PostProcess();
    return CreateFlowSectionTypes(pDoc);
}

bool RixCustomNormalFaceConverter::CreateFlowSectionTypes(vela::IDocument* pDoc)
{
    FlowSectionTypes types;
    // Types that no record uses get no element in the document.
    for (auto* pType : GetUsedTypes<TecRixCustomNormalFaceType>())
        pType->SetTypeElementId(FindOrCreateType(pDoc, *pType, types));
    return true;
}

ElementIds RixCustomNormalFaceConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateFlowSectionInstances(pDoc));
}

ElementIds RixCustomNormalFaceConverter::CreateFlowSectionInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    // Filled across all records and evaluated after the loop, because cutting one section can
    // yield pieces that belong to another.
    PiecesByOrigin pieces;
    ForEachRecord<TecCustomNormalFace>([&](const auto& face) { CreateOrUpdateSection(pDoc, face, created, pieces); });
    RecordPieces(pieces);
    return created;
}

void RixCustomNormalFaceConverter::CreateOrUpdateSection(vela::IDocument* pDoc, const TecCustomNormalFace& face,
                                                         ElementIds& created, PiecesByOrigin& pieces)
{
    const auto* pType = FindType<TecRixCustomNormalFaceType>(face.GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"该instanceType为空");
    // HasGivenWay is asked only when no valid element is found. In both cases the record is
    // finished here and no new section is made.
    if (const auto id = FindElementToUpdate(pDoc, face); id.IsValid() || HasGivenWay(pDoc, face)) {
        // Reaches every element linked to the entity, so the pieces change their type along with
        // the section itself.
        RetypeSections(pDoc, face, *pType);
        UpdateInstance(pDoc, id, &face);
        return;
    }

    const auto input = MakeInput(pDoc, face, *pType);
    if (!input)
        return;
    ITecFlowSection* pSection = ITecFlowSection::Create(&*input);
    TEC_RETURN_IF(!pSection, L"施工段创建失败");
    // The pieces are filed under the section they were cut from, which need not be the one just
    // made.
    for (const ITecFlowSection* pPiece : CutIntersectFlowSection(pDoc, input->pModelView, pSection, false))
        pieces[pPiece->GetOriginId()].push_back(pPiece->GetElementId());
    // A type named A gives a section named A-1.
    pSection->SetName(pType->GetName() + Tr(L"-1"));

    const vela::IElement* pOwnerElement = pSection->GetOwnerElement();
    TEC_RETURN_IF_NULL(pOwnerElement);
    // The entity is tied to the owner element of the section, and that id is also what the pieces
    // are looked up by later.
    FinishElement(GetDisplayName(), face, pOwnerElement->GetElementId(), created);
}

// A section that was cut away in an earlier run must not come back and cut those that took its place.
bool RixCustomNormalFaceConverter::HasGivenWay(const vela::IDocument* pDoc, const TecCustomNormalFace& face) const
{
    const vela::ElementId levelId = RixLevelsConverter::GetInstance()->GetLevelId(face.GetLevelId());
    // The earlier id tells a section that was cut away from an entity that is new in this import,
    // which must still be created. The polygon is tested before it is dereferenced, so the order
    // of the conditions matters.
    return CheckUpdate() && GetTectonIdByRixInstance(&face).IsValid() && face.GetPolygon() &&
           TecFlowSectionUtils::IsCovered(pDoc, levelId, *face.GetPolygon());
}

// The pieces of a section still stand for its entity.
void RixCustomNormalFaceConverter::RecordPieces(const PiecesByOrigin& pieces)
{
    for (const auto& opFace : m_instances) {
        // Needs the element id of the record, so it can only work after the sections have been
        // finished. Records whose section was not cut have no entry and are skipped.
        const auto found = pieces.find(GetTectonIdByRixInstance(opFace.get()));
        if (found == pieces.end())
            continue;
        // Adds one link per piece under the same entity id. RetypeSections reads these links to
        // find the pieces again.
        for (const vela::ElementId id : found->second)
            RixIdToInstanceIdUtil::LogIdRelationship(opFace->GetInstanceId(), id);
    }
}

} // namespace tec
