// The document: owns the elements, finds them by id and by category, and regenerates them.
#pragma once

#include "vela/model/Element.h"

#include <functional>
#include <utility>
#include <vector>

namespace vela {

struct DocumentIndexes;

class IRegenerator
{
public:
    explicit IRegenerator(const IDocument& document) : m_document(document) {}

    /// False for an unknown id, and for an element that should have a body when none can be built.
    bool RegenerateElement(ElementId id) const;

private:
    const IDocument& m_document;
};

/// Lets a test make the document fail the way the application's can.
struct DocumentFaults
{
    std::function<bool(const IElement&)> refusesCreation;
    std::function<bool(const IElement&)> refusesRegeneration;
    bool hasNoRegenerator = false;
};

class IDocument
{
public:
    IDocument();
    IDocument(const IDocument&) = delete;
    IDocument& operator=(const IDocument&) = delete;
    ~IDocument();

    /// Makes an element from `(document, arguments...)` and gives it the next id. Null when the document refuses it.
    template <class Class, class... Arguments>
    Class* AddElement(Arguments&&... arguments)
    {
        return static_cast<Class*>(Adopt(std::make_unique<Class>(*this, std::forward<Arguments>(arguments)...)));
    }

    /// Its openings go with it: those it cuts and those cut into it. An id is never used again.
    /// False for an unknown id, and for levels, families and types, on which other elements depend.
    bool DeleteElement(ElementId id);

    IElement* GetElement(ElementId id) const
    {
        const auto index = static_cast<std::size_t>(id.GetValue());
        return id.IsValid() && index < m_elements.size() ? m_elements[index].get() : nullptr;
    }

    /// Null also for an element of another class, e.g. `GetElement<IInstance>(id)`.
    template <class Class>
    Class* GetElement(ElementId id) const
    {
        return ElementCast<Class>(GetElement(id));
    }

    /// In the order of their ids.
    std::vector<IElement*> GetAllElements() const;
    /// In the order in which they entered the category. Families and family types are in none.
    std::vector<IElement*> GetElementsByCategory(UniIdentity category) const;
    /// The id that the next element will get.
    ElementId GetNextElementId() const { return ElementId(static_cast<std::int32_t>(m_elements.size())); }

    const IRegenerator* GetRegenerator() const { return m_faults.hasNoRegenerator ? nullptr : &m_regenerator; }

    DocumentFaults& GetFaults() { return m_faults; }
    const DocumentFaults& GetFaults() const { return m_faults; }

    /// For the platform's own classes.
    DocumentIndexes& GetIndexes() const { return *m_opIndexes; }

private:
    IElement* Adopt(OwnerPtr<IElement> opElement);

    OwnerPtr<DocumentIndexes> m_opIndexes;
    std::vector<OwnerPtr<IElement>> m_elements;
    IRegenerator m_regenerator;
    DocumentFaults m_faults;
};

} // namespace vela
