// The journal notes what a command needs to be replayed. Entries go to the observers of DebugMessageMgr.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vela {

class CommandParameterValue
{
public:
    explicit CommandParameterValue(std::wstring text) : m_text(std::move(text)) {}

    const std::wstring& GetText() const { return m_text; }

private:
    std::wstring m_text;
};

namespace JournalUtils {

/// False when nobody keeps a journal.
bool RecordCommandExtraParameter(std::wstring_view name, const CommandParameterValue& value);

} // namespace JournalUtils

} // namespace vela
