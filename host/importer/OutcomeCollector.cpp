/*
 * Gathers warnings, assertions and journal entries during a run, then combines them with the log
 * and the recorded elements into one result per top-level entity. It must be constructed before
 * the run, because the next element id read at that moment separates new elements from earlier
 * ones. Finish comes once, after the run: it indexes the rejections, groups parts under their
 * roots and sends each root through AddEntity. Rejections are removed as they are used, so that
 * whatever remains can be listed at the end as copies.
 */
#include "host/importer/OutcomeCollector.h"

#include "host/rix/Schema.h"
#include "importer/RixImportUtil.h"
#include "product/Stair.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

// More would only repeat themselves, and make the test for repeats slow.
constexpr std::size_t MostMessages = 32;

void AddOnce(std::vector<std::wstring>& messages, const std::wstring& message)
{
    // Messages keep the order of their first appearance. Once 32 are held, further ones are
    // dropped.
    if (messages.size() < MostMessages && std::ranges::find(messages, message) == messages.end())
        messages.push_back(message);
}

std::wstring Join(const std::vector<std::wstring>& messages)
{
    // "a" and "b" give "a; b". No messages give an empty text, which AddOmission takes as having
    // no reason.
    std::wstring text;
    for (const std::wstring& message : messages)
        text += (text.empty() ? L"" : L"; ") + message;
    return text;
}

} // namespace

OutcomeCollector::OutcomeCollector(const ImportContext& context, RunResult& result)
    : m_context(context), m_result(result), m_firstNewId(context.document.GetNextElementId())
{}

void OutcomeCollector::OnWarning(std::wstring_view message, const vela::SourcePlace&)
{
    // A warning raised without a subject goes only into the general list and is not tied to an
    // entity.
    if (const auto subject = m_context.log.GetSubject()) {
        auto& indexes = m_warningsBySubject[*subject];
        // Negative ids belong to generated records. Testing for an empty list before the push
        // below registers each copy once, however many warnings it gets.
        if (indexes.empty() && subject->GetValue() < 0)
            m_warnedCopies.push_back(subject->GetValue());
        // This is the position the message is about to take, so it must be read before the message
        // is appended. An index also survives the growth of the vector, which a pointer would not.
        indexes.push_back(m_result.warnings.size());
        // The converter had already reached the earlier element when it warned, which
        // HasFailedUpdate counts as a failed update.
        if (m_context.revisitedIds.Contains(*subject))
            m_failedUpdates[*subject] = true;
    }
    m_result.warnings.emplace_back(message);
}

void OutcomeCollector::OnAssertion(std::string_view expression, const vela::SourcePlace& where)
{
    // Going through OnWarning ties the assertion to the current subject too.
    OnWarning(L"assertion failed: " + vela::StringUtil::ToWString(expression), where);
}

void OutcomeCollector::OnJournalEntry(std::wstring_view name, std::wstring_view value)
{
    m_result.journal.push_back({std::wstring(name), std::wstring(value)});
}

void OutcomeCollector::Finish(const morvane::objectbuf::Document& file)
{
    // The index points at the log's own entries, so the log must stay unchanged until Finish is
    // done.
    for (const auto& entry : m_context.log.GetUnimportedInstances())
        m_rejections[entry.instanceId].push_back(&entry);

    const auto& relations = m_context.relations;
    IdMap<std::vector<const Rix2Entity*>> partsByRoot;
    for (const Rix2Entity* pEntity : file.getEntities()) {
        // Grouping is by root and not by direct parent, so a part of a part also ends up with the
        // top-level entity.
        if (relations.GetParent(*pEntity))
            partsByRoot[relations.GetRoot(*pEntity).getID()].push_back(pEntity);
    }

    m_result.entities.reserve(file.getEntities().size());
    for (const Rix2Entity* pEntity : file.getEntities()) {
        // Parts are reported through their root, and entities off the instance side get no result
        // of their own.
        if (relations.GetParent(*pEntity) || !relations.IsInstanceSide(*pEntity))
            continue;
        const auto* pParts = partsByRoot.Find(pEntity->getID());
        AddEntity(*pEntity, pParts ? *pParts : Entities());
    }
    // Has to come last: only after the entities have taken their rejections are the remaining ones
    // known to belong to no listed entity.
    AddOmittedCopies();
}

void OutcomeCollector::AddEntity(const Rix2Entity& entity, Entities parts)
{
    EntityResult& result = m_result.entities.emplace_back();
    result.id = entity.getID();
    result.typeId = entity.getTypeId();
    result.className = rix::ClassOf(entity).name;
    result.elements = GetElements(entity, parts);
    const bool hasElements = !result.elements.empty();

    result.messages = TakeRejections(entity);
    const bool isRejected = !result.messages.empty();
    // Listed before the reasons of the parts are folded in, so that this omission carries the
    // entity's own reasons only. Without elements the listing waits until after that step, and the
    // parts' reasons then help to explain the entity.
    if (isRejected && hasElements)
        AddOmission(entity, result.messages);
    // Needs the elements to be filled in already, and appends to the messages, which is why
    // isRejected is fixed before it and isExplained after it.
    const auto unloggedParts = TakeRejectedParts(parts, result);
    const bool isExplained = !result.messages.empty();
    if (isExplained && !hasElements)
        AddOmission(entity, result.messages);

    // The elements are sorted, so the last has the highest id and a single new one is enough for
    // Created. With 100 as the first new id, 40 and 105 give Created, while 40 and 41 give
    // Existing, or Rejected if the log names the entity itself.
    if (!hasElements)
        result.outcome = isExplained ? Outcome::Rejected : Outcome::Skipped;
    else if (result.elements.back() >= m_firstNewId)
        result.outcome = Outcome::Created;
    else
        result.outcome = isRejected ? Outcome::Rejected : Outcome::Existing;

    // Warnings join only after the outcome is settled, so a warning alone cannot turn Skipped into
    // Rejected.
    AddWarnings(entity, result.messages);
    for (const Rix2Entity* pPart : parts)
        AddWarnings(*pPart, result.messages);
    // HasElement asks the records while the list above asks the document, so here an element was
    // recorded but is no longer present.
    if (!hasElements && result.messages.empty() && HasElement(entity.getID()))
        result.messages.emplace_back(L"its element has given way to others");

    // What the log does not mention.
    if (!isExplained && (!hasElements || IsHalfMade(result) || HasEmptyStair(result)))
        AddOmission(entity, result.messages);
    else if (!isExplained && result.outcome == Outcome::Existing && HasFailedUpdate(entity, parts, result))
        AddOmission(entity, {L"it keeps its earlier element: " + Join(result.messages)});
    else if (hasElements && !isRejected)
        AddOmittedParts(entity, unloggedParts);
}

// Folds what the log says of the parts into their entity, and gives the parts of which it says nothing.
std::vector<const Rix2Entity*> OutcomeCollector::TakeRejectedParts(Entities parts, EntityResult& result)
{
    std::vector<const Rix2Entity*> unloggedParts;
    for (const Rix2Entity* pPart : parts) {
        const auto reasons = TakeRejections(*pPart);
        // A rejected part gets its own omission only when its root has elements. Otherwise its
        // reasons go into the omission of the root as a whole.
        if (reasons.empty())
            unloggedParts.push_back(pPart);
        else if (!result.elements.empty())
            AddOmission(*pPart, reasons);
        for (const std::wstring& reason : reasons)
            AddOnce(result.messages, reason);
    }
    return unloggedParts;
}

// A warning alone may only announce a default. It tells of a failure when the converter raised it while updating the
// earlier element, or never got as far as that element.
bool OutcomeCollector::HasFailedUpdate(const Rix2Entity& entity, Entities parts, const EntityResult& result) const
{
    // Without a message there is nothing to suggest that keeping the earlier element was a
    // failure.
    if (result.messages.empty())
        return false;
    const auto isRevisited = [&](const Rix2Entity* pOne) { return m_context.revisitedIds.Contains(pOne->getID()); };
    // A part has failed if it warned during its update, or if it has a recorded element that this
    // run did not revisit.
    const auto hasFailed = [&](const Rix2Entity* pPart) {
        const int id = pPart->getID();
        return m_failedUpdates.Contains(id) || (!isRevisited(pPart) && m_context.data.elementIds.Contains(id));
    };
    // The last condition covers an entity of which neither it nor any part was revisited.
    return m_failedUpdates.Contains(entity.getID()) || std::ranges::any_of(parts, hasFailed) ||
           (!isRevisited(&entity) && std::ranges::none_of(parts, isRevisited));
}

// A door-window has no children, but each run makes two new elements of it.
bool OutcomeCollector::IsHalfMade(const EntityResult& result) const
{
    const auto isNew = [&](vela::ElementId id) { return id >= m_firstNewId; };
    // Only new elements count, so one new element beside an older one is still half made.
    return result.typeId == EntityType::PointDoorWin && std::ranges::count_if(result.elements, isNew) < 2;
}

// Those that are still in the document, in the order of their creation.
std::vector<vela::ElementId> OutcomeCollector::GetElements(const Rix2Entity& entity, Entities parts) const
{
    std::vector<vela::ElementId> elements;
    const auto add = [&](vela::ElementId id) {
        // Skips ids no longer in the document and immediate repeats. Repeats further apart go
        // after sorting: 7, 7, 5, 7 is collected as 7, 5, 7 and ends as 5, 7.
        if (m_context.document.GetElement(id) && (elements.empty() || elements.back() != id))
            elements.push_back(id);
    };
    const auto addAllOf = [&](const Rix2Entity* pEntity) {
        std::ranges::for_each(m_context.data.relationships.Find(pEntity->getID()), add);
        add(m_context.data.elementIds.Get(pEntity->getID()));
    };
    addAllOf(&entity);
    std::ranges::for_each(parts, addAllOf);
    // Besides enabling the removal of duplicates, the ascending order is what lets AddEntity read
    // the newest element from the back.
    std::ranges::sort(elements);
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    return elements;
}

// What the log says of the entity or, failing that, of its type.
std::vector<std::wstring> OutcomeCollector::TakeRejections(const Rix2Entity& entity)
{
    std::vector<std::wstring> reasons;
    if (const auto* pEntries = m_rejections.Find(entity.getID())) {
        for (const UnimportedInstance* pEntry : *pEntries)
            AddOnce(reasons, pEntry->message);
        // Erasing marks the entries as dealt with, so AddOmittedCopies does not list them again.
        // It must follow the loop, which still reads them.
        m_rejections.Erase(entity.getID());
        return reasons;
    }
    // Type entries are read but not erased, because several entities may share a type and each
    // needs the reason.
    for (const int key : {entity.getID(), RixImportUtil::GetEntId(&m_context.relations, &entity)}) {
        if (const auto* pType = m_context.log.FindUnimportedType(key))
            AddOnce(reasons, pType->message);
    }
    return reasons;
}

void OutcomeCollector::AddWarnings(const Rix2Entity& entity, std::vector<std::wstring>& messages) const
{
    if (m_warningsBySubject.IsEmpty())
        return;
    // A warning filed under the first key reaches each entity that resolves to it. AddOnce drops
    // the repeat when both keys are the same.
    for (const int key : {RixImportUtil::GetEntId(&m_context.relations, &entity), entity.getID()}) {
        if (const auto* pIndexes = m_warningsBySubject.Find(key)) {
            for (const std::size_t index : *pIndexes)
                AddOnce(messages, m_result.warnings[index]);
        }
    }
}

// A flight that stands alone becomes a stair, which is made even when the flight in it cannot be.
bool OutcomeCollector::HasEmptyStair(const EntityResult& result) const
{
    return result.typeId == EntityType::FaceFlight && std::ranges::any_of(result.elements, [&](vela::ElementId id) {
               // The cast gives null for elements of other classes, which are passed over.
               const auto* pStair = dynamic_cast<const CombindStair*>(m_context.document.GetElement(id));
               return pStair && !pStair->HasParts();
           });
}

// Where the parts of an entity have elements of their own, as a stair's always do, a part without one is missing.
void OutcomeCollector::AddOmittedParts(const Rix2Entity& entity, Entities parts)
{
    const auto hasElement = [&](const Rix2Entity* pPart) { return HasElement(pPart->getID()); };
    // Outside composite stairs, parts without any element among them are not reported. If one of
    // three has an element, the other two are listed as missing.
    if (entity.getTypeId() != EntityType::CompositeStair && std::ranges::none_of(parts, hasElement))
        return;
    for (const Rix2Entity* pPart : parts) {
        if (hasElement(pPart))
            continue;
        std::vector<std::wstring> warnings;
        // The part's own warnings come first, then those of the whole. If both are lacking,
        // AddOmission supplies a general reason.
        AddWarnings(*pPart, warnings);
        AddWarnings(entity, warnings);
        AddOmission(*pPart, warnings);
    }
}

void OutcomeCollector::AddOmission(const Rix2Entity& entity, const std::vector<std::wstring>& reasons)
{
    const Rix2Level* pLevel = m_context.relations.GetLevel(entity);
    const Rix2String* pLevelName = pLevel ? pLevel->getNamePtr() : nullptr;

    // The given reasons can be overruled: a missing level comes first, then a kind without a
    // converter. The general wording is used only when no reason was given. The converter is
    // looked up by the root's type, although the message names the entity's own class.
    std::wstring reason = Join(reasons);
    if (!pLevel)
        reason = L"it lies on no level";
    else if (!m_result.kindNames.contains(m_context.relations.GetRoot(entity).getTypeId()))
        reason = L"no converter imports a " + vela::StringUtil::ToWString(rix::ClassOf(entity).name);
    else if (reason.empty())
        reason = L"its converter does not import this form";
    m_result.omissions.push_back({entity.getID(), RixImportUtil::GetRix2EntityName(&entity),
                                  vela::StringUtil::ToWString(pLevelName ? pLevelName->getValue() : ""),
                                  std::move(reason)});
}

// Records under generated ids, such as the copies on another level, have no entity to be listed with.
void OutcomeCollector::AddOmittedCopies()
{
    for (const auto& entry : m_context.log.GetUnimportedInstances()) {
        // One omission is added per log entry, so an id with two entries appears twice.
        if (const IdKey id(entry.instanceId); m_rejections.Contains(id))
            m_result.omissions.push_back({id.GetValue(), entry.name, entry.levelName, entry.message});
    }
    for (const std::int64_t id : m_warnedCopies) {
        // A copy that has an element needs no listing, and one with a rejection was already listed
        // by the loop above.
        if (HasElement(id) || m_rejections.Contains(id))
            continue;
        std::vector<std::wstring> warnings;
        // The lookup cannot fail, since an id joins m_warnedCopies only together with its first
        // warning index.
        for (const std::size_t index : *m_warningsBySubject.Find(id))
            AddOnce(warnings, m_result.warnings[index]);
        m_result.omissions.push_back({id, L"(copy)", L"", Join(warnings)});
    }
}

bool OutcomeCollector::HasElement(IdKey id) const
{
    // Asks what was recorded, not whether the element is still in the document, which GetElements
    // checks.
    return !m_context.data.relationships.Find(id).empty() || m_context.data.elementIds.Contains(id);
}

} // namespace tec
