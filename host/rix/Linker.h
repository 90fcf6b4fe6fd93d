// Settles the references that could not be followed at once, when the whole file has been read.
#pragma once

#include "host/rix/Refusal.h"
#include "host/rix/Store.h"

namespace rix {

class Linker
{
public:
    explicit Linker(Store& store) : m_store(store) {}

    // What an attribute holds in place of the object with this id, until Finish.
    const Rix2Object* MakeOpenReference(int id, Place place);
    void AddHolder(const Rix2Object& holder) { m_holders.push_back(&holder); }

    // Throws a Refusal for a cycle.
    void Finish();

private:
    void RefuseCycles() const;
    void CloseReferences(const Rix2Object& holder) const;

    Store& m_store;
    std::pmr::monotonic_buffer_resource m_openReferences;
    std::vector<const Rix2Object*> m_holders;
};

} // namespace rix
