/*
 * Passes warnings, assertions and translations on to the platform's services, with the source
 * position that the caller's default argument captured.
 */
#include "Diagnostics.h"

namespace tec {

void Warn(std::wstring_view message, const std::source_location& where)
{
    vela::DebugMessageMgr::ShowDebugWarn(where.file_name(), static_cast<int>(where.line()), where.function_name(),
                                         message);
}

void ReportAssertion(const char* expression, const std::source_location& where)
{
#ifdef NDEBUG
    // NDEBUG counts as set when this source is built, whatever the caller's own setting is.
    vela::DumpAssertToLog(expression, where.file_name(), static_cast<int>(where.line()));
#else
    vela::AssertHelper(expression, where.file_name(), static_cast<int>(where.line()));
#endif
}

std::wstring Tr(std::wstring_view text)
{
    return vela::TranslatorManager::Get()->Translate(L"TecDataExchange", text);
}

} // namespace tec
