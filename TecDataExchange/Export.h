// Marks what the add-in library exports. On Linux, exports.map also hides everything else.
#pragma once

#if !defined(_WIN32)
#define TEC_EXPORT __attribute__((visibility("default")))
#elif defined(TEC_BUILDING_ADDIN)
#define TEC_EXPORT __declspec(dllexport)
#else
#define TEC_EXPORT __declspec(dllimport)
#endif
