// The platform's owning pointer: every heap object has exactly one, and ownership moves with it.
#pragma once

#include <memory>

namespace vela {

template <class T>
using OwnerPtr = std::unique_ptr<T>;

/// Takes `source` over as a `Derived`. An object of another class is destroyed and the result is empty.
template <class Derived, class Base>
OwnerPtr<Derived> OwnerCast(OwnerPtr<Base> source)
{
    if (!dynamic_cast<Derived*>(source.get()))
        return nullptr;
    return OwnerPtr<Derived>(static_cast<Derived*>(source.release()));
}

} // namespace vela
