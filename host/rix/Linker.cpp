/*
 * Keeps a link to an id as an open reference, an object of type id 0, until Finish can look up the
 * target. Finish first searches for cycles from each holder, going through open references by way
 * of the id index, and then replaces them in the holders. The search must come first, as it takes
 * the place for its message from the open references.
 */
#include "host/rix/Linker.h"

#include "host/rix/Schema.h"

#include <new>

namespace rix {
namespace {

// Has the id of its target and no type id.
struct OpenReference : Rix2Object
{
    Place place;
};

// The cast rests on type id 0 being kept for open references. The pointer must not be null.
const OpenReference* AsOpenReference(const Rix2Object* pObject)
{
    return pObject->getTypeId() == 0 ? static_cast<const OpenReference*>(pObject) : nullptr;
}

// Passes each link by reference, so that a visitor can replace it in the object, as
// CloseReferences does.
template <class Visit>
void ForEachLink(const Rix2Object& object, Visit visit)
{
    for (const Attribute& attribute : ClassOf(object).attributes) {
        if (attribute.kind != Kind::Object && attribute.kind != Kind::Objects)
            continue;
        const auto links = attribute.kind == Kind::Object ? ObjectAccess::Link(object, attribute.slot)
                                                          : ObjectAccess::Links(object, attribute.slot);
        for (const Rix2Object*& pLink : links)
            visit(attribute, pLink);
    }
}

// A depth-first search with a stack of its own, as a chain of references may be as long as the file.
class CycleSearch
{
public:
    explicit CycleSearch(const IdIndex& ids) : m_ids(ids) {}

    void SearchFrom(const Rix2Object& start)
    {
        m_steps.push_back({&start, nullptr, false});
        while (!m_steps.empty()) {
            // Copied, because Take pushes onto m_steps and may move its elements.
            const Step step = m_steps.back();
            m_steps.pop_back();
            Take(step);
        }
    }

private:
    // OnPath means that the links below an object are still being searched, so meeting it again
    // closes a cycle. Done objects are skipped, also in later searches, so shared objects are not
    // searched twice.
    enum Mark : std::uint8_t
    {
        Unseen,
        OnPath,
        Done
    };

    struct Step
    {
        const Rix2Object* pObject;
        const OpenReference* pLastReference;
        bool leaves;
    };

    void Take(const Step& step)
    {
        std::uint8_t& mark = ObjectAccess::Mark(*step.pObject);
        if (step.leaves) {
            mark = Done;
        } else if (mark == OnPath) {
            // The last open reference on the way back to this object lies within the cycle, so it
            // is there to be named.
            const OpenReference& reference = *step.pLastReference;
            throw Refusal{"cycle of references through id " + std::to_string(reference.getID()), reference.place};
        } else if (mark == Unseen) {
            mark = OnPath;
            // Pushed before the links and so popped after all that they lead to; only then is the
            // object Done.
            m_steps.push_back({step.pObject, nullptr, true});
            ForEachLink(*step.pObject, [&](const Attribute&, const Rix2Object* pLink) { Follow(step, pLink); });
        }
    }

    void Follow(const Step& from, const Rix2Object* pLink)
    {
        const OpenReference* pReference = AsOpenReference(pLink);
        // A direct link passes on the last open reference, so a cycle that closes over a direct
        // link still has a place to report.
        if (!pReference)
            m_steps.push_back({pLink, from.pLastReference, false});
        else if (const Rix2Object* pTarget = m_ids.Find(pReference->getID()))
            m_steps.push_back({pTarget, pReference, false});
    }

    const IdIndex& m_ids;
    std::vector<Step> m_steps;
};

} // namespace

const Rix2Object* Linker::MakeOpenReference(int id, Place place)
{
    // The memory is released with the linker, so no link may keep an open reference beyond that.
    auto* pReference = new (m_openReferences.allocate(sizeof(OpenReference), alignof(OpenReference))) OpenReference;
    ObjectAccess::Initialize(*pReference, 0, id, 0);
    pReference->place = place;
    return pReference;
}

void Linker::Finish()
{
    RefuseCycles();
    // Only objects given to AddHolder are visited; open references in others would stay.
    for (const Rix2Object* pHolder : m_holders)
        CloseReferences(*pHolder);
}

// Every other link leads to an object that was complete before its holder, so each cycle has an open reference.
void Linker::RefuseCycles() const
{
    CycleSearch search(m_store.ids);
    for (const Rix2Object* pHolder : m_holders)
        search.SearchFrom(*pHolder);
}

void Linker::CloseReferences(const Rix2Object& holder) const
{
    ForEachLink(holder, [this](const Attribute& attribute, const Rix2Object*& pLink) {
        if (!AsOpenReference(pLink))
            return;
        const Rix2Object* pTarget = m_store.ids.Find(pLink->getID());
        // An unknown id or a target of the wrong kind leaves a null link and is not refused.
        pLink = pTarget && pTarget->isKindOf(attribute.target) ? pTarget : nullptr;
    });
}

} // namespace rix
