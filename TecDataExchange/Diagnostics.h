// Developer warnings, assertions and translation, as every source of the add-in uses them.
#pragma once

#include "vela/services/DebugMessageMgr.h"
#include "vela/services/TranslatorManager.h"

#include <source_location>
#include <string>
#include <string_view>

namespace tec {

/// Raises a developer warning in the name of the caller.
void Warn(std::wstring_view message, const std::source_location& where = std::source_location::current());

/// Reports a broken assumption through the platform's assertion channel; execution goes on.
void ReportAssertion(const char* expression, const std::source_location& where = std::source_location::current());

/// The display text for a literal, in the add-in's translation domain.
std::wstring Tr(std::wstring_view text);

} // namespace tec

/// Leaves the function with the given result, if any, when `condition` holds, and warns with `message`.
#define TEC_RETURN_IF(condition, message, ...)                                                                         \
    do {                                                                                                               \
        if (condition) {                                                                                               \
            ::tec::Warn(message);                                                                                      \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)

/// The same for a missing object; the warning is the variable's name followed by "为空".
#define TEC_RETURN_IF_NULL(pointer, ...) TEC_RETURN_IF(!(pointer), L"" #pointer L"为空", __VA_ARGS__)
