// The developers' channels: warnings and assertions. Nothing is stored; whoever wants them installs an observer.
#pragma once

#include <string_view>

namespace vela {

/// Where a message was raised.
struct SourcePlace
{
    const char* file = "";
    int line = 0;
    const char* function = "";
};

/// Hears warnings, assertions and journal entries for as long as it lives. Observers nest, and all of them hear.
class DiagnosticsObserver
{
public:
    DiagnosticsObserver();
    DiagnosticsObserver(const DiagnosticsObserver&) = delete;
    DiagnosticsObserver& operator=(const DiagnosticsObserver&) = delete;
    virtual ~DiagnosticsObserver();

    virtual void OnWarning(std::wstring_view /*message*/, const SourcePlace& /*where*/) {}
    virtual void OnAssertion(std::string_view /*expression*/, const SourcePlace& /*where*/) {}
    virtual void OnJournalEntry(std::wstring_view /*name*/, std::wstring_view /*value*/) {}
};

class DebugMessageMgr
{
public:
    static void ShowDebugWarn(const char* file, int line, const char* function, std::wstring_view message);
};

/// Reports a failed assertion. Execution goes on.
void AssertHelper(const char* expression, const char* file, int line);

/// The same for builds with assertions switched off, where it must not interrupt the user.
void DumpAssertToLog(const char* expression, const char* file, int line);

} // namespace vela
