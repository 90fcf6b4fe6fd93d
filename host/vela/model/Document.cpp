/*
 * Holds a document's elements in a list where an element's id is its position, so a deletion
 * empties a slot instead of shifting the others. Adopt gives a new element its id and enters it in
 * the category index; DeleteElement removes it together with the openings it cuts or hosts. The
 * queries pass over deleted elements.
 */
#include "vela/model/Document.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/geometry/Body.h"
#include "vela/model/ElementOpening.h"

namespace vela {
namespace {

// The indexes keep raw pointers to families and generic types, and instances use their type
// without a null check, so these kinds must stay once created.
bool IsPermanent(ElementKind kind)
{
    return kind == ElementKind::Level || kind == ElementKind::Family || kind == ElementKind::FamilyType ||
           kind == ElementKind::GenericType;
}

} // namespace

bool IRegenerator::RegenerateElement(ElementId id) const
{
    const auto* pElement = m_document.GetElement(id);
    const auto& refuses = m_document.GetFaults().refusesRegeneration;
    if (!pElement || (refuses && refuses(*pElement)))
        return false;
    // An element that expects no body succeeds without building one; otherwise the body is built
    // to see whether one results, then dropped.
    return !pElement->ExpectsBody() || pElement->BuildBody();
}

IDocument::IDocument() : m_opIndexes(std::make_unique<DocumentIndexes>()), m_regenerator(*this) {}

IDocument::~IDocument() = default;

IElement* IDocument::Adopt(OwnerPtr<IElement> opElement)
{
    if (m_faults.refusesCreation && m_faults.refusesCreation(*opElement))
        return nullptr;
    // The id must match the position at which the element is then appended, because DeleteElement
    // uses it as an index.
    opElement->m_id = GetNextElementId();
    if (opElement->GetCategory().IsValid())
        m_opIndexes->categories[opElement->GetCategory()].push_back(opElement->m_id);
    return m_elements.emplace_back(std::move(opElement)).get();
}

bool IDocument::DeleteElement(ElementId id)
{
    const auto* pElement = GetElement(id);
    if (!pElement || IsPermanent(pElement->GetKind()))
        return false;

    if (const auto* pOpening = IElementOpening::GetOpeningOfCutter(*pElement))
        DeleteElement(pOpening->GetElementId());
    // The returned vector is a copy, so nested calls can erase from openingsByHost while this loop
    // runs.
    for (const auto* pOpening : IElementOpening::GetOpeningsInHost(*pElement))
        DeleteElement(pOpening->GetElementId());
    if (pElement->GetKind() == ElementKind::Opening) {
        // Both indexes point at the opening, so its entries go before it is destroyed.
        m_opIndexes->openingsByCutter.erase(pElement->GetOwnerId());
        m_opIndexes->openingsByHost[pElement->GetHostId()].erase(id);
    }
    m_elements[id.GetValue()]->OnDelete();
    m_elements[id.GetValue()].reset();
    return true;
}

std::vector<IElement*> IDocument::GetAllElements() const
{
    std::vector<IElement*> elements;
    elements.reserve(m_elements.size());
    for (const auto& opElement : m_elements) {
        if (opElement)
            elements.push_back(opElement.get());
    }
    return elements;
}

std::vector<IElement*> IDocument::GetElementsByCategory(UniIdentity category) const
{
    std::vector<IElement*> elements;
    const auto found = m_opIndexes->categories.find(category);
    if (found == m_opIndexes->categories.end())
        return elements;
    elements.reserve(found->second.size());
    for (const auto id : found->second) {
        if (auto* pElement = GetElement(id))
            elements.push_back(pElement);
    }
    return elements;
}

} // namespace vela
