/*
 * Holds one manager that can be taken away and put back; while it is away, Get answers null.
 */
#include "vela/services/IAddinManager.h"

#include <optional>

namespace vela {
namespace {

std::optional<IAddinManager>& Manager()
{
    // `in_place` makes it available from the start.
    static std::optional<IAddinManager> manager(std::in_place);
    return manager;
}

} // namespace

IAddinManager* IAddinManager::Get()
{
    return Manager() ? &*Manager() : nullptr;
}

void IAddinManager::SetAvailable(bool available)
{
    if (!available)
        Manager().reset();
    else if (!Manager())
        Manager().emplace();
}

} // namespace vela
