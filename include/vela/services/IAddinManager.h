// The application's add-in manager, to which an add-in announces the other add-ins that it depends on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vela {

class IAddinManager
{
public:
    /// Null while the application has no manager.
    static IAddinManager* Get();

    /// There is a manager from the start. Taking it away forgets the announced names.
    static void SetAvailable(bool available);

    void AnnounceAddin(std::wstring_view name) { m_announcedNames.emplace_back(name); }
    const std::vector<std::wstring>& GetAnnouncedNames() const { return m_announcedNames; }

private:
    std::vector<std::wstring> m_announcedNames;
};

} // namespace vela
