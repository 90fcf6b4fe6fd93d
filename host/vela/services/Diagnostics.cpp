/*
 * Passes warnings, assertions and journal entries on to the observers alive at that moment. An
 * observer registers itself on construction and leaves on destruction, so none may be created or
 * destroyed inside a callback, which runs while the list is being walked.
 */
#include "vela/services/DebugMessageMgr.h"
#include "vela/services/JournalUtils.h"

#include <vector>

namespace vela {
namespace {

std::vector<DiagnosticsObserver*>& Observers()
{
    // Built at first use, so that even observers with static lifetime find it ready.
    static std::vector<DiagnosticsObserver*> observers;
    return observers;
}

} // namespace

DiagnosticsObserver::DiagnosticsObserver()
{
    Observers().push_back(this);
}

DiagnosticsObserver::~DiagnosticsObserver()
{
    std::erase(Observers(), this);
}

void DebugMessageMgr::ShowDebugWarn(const char* file, int line, const char* function, std::wstring_view message)
{
    for (auto* pObserver : Observers())
        pObserver->OnWarning(message, {file, line, function});
}

// This host has no user to interrupt, so both kinds of assertion are only logged.
void AssertHelper(const char* expression, const char* file, int line)
{
    DumpAssertToLog(expression, file, line);
}

void DumpAssertToLog(const char* expression, const char* file, int line)
{
    for (auto* pObserver : Observers())
        pObserver->OnAssertion(expression, {file, line});
}

bool JournalUtils::RecordCommandExtraParameter(std::wstring_view name, const CommandParameterValue& value)
{
    for (auto* pObserver : Observers())
        pObserver->OnJournalEntry(name, value.GetText());
    // True tells that someone was there to receive the entry.
    return !Observers().empty();
}

} // namespace vela
