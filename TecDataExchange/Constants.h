// Texts that the converters share. They are used as they stand unless a converter translates them.
#pragma once

#include "Diagnostics.h"

#include <string>

namespace tec {

inline constexpr wchar_t RECT_COLUMN[] = L"矩形柱";
inline constexpr wchar_t CIRCLE_COLUMN[] = L"圆柱";
inline constexpr wchar_t ALIEN_COLUMN[] = L"异形柱";
inline constexpr wchar_t L_COLUMN[] = L"L型柱";
inline constexpr wchar_t T_COLUMN[] = L"T型柱";
inline constexpr wchar_t Z_COLUMN[] = L"Z型柱";

inline constexpr wchar_t RECT_BEAM[] = L"矩形梁";
inline constexpr wchar_t ALIEN_BEAM[] = L"异形梁";
inline constexpr wchar_t T_BEAM[] = L"T型梁";
inline constexpr wchar_t TAPERED_BEAM[] = L"渐变梁";
inline constexpr wchar_t RECT_FOUNDATION_BEAM[] = L"矩形基础梁";

inline constexpr wchar_t RECT_STRIP_FOUNDATION[] = L"矩形条形基础";
inline constexpr wchar_t ALIEN_STRIP_FOUNDATION[] = L"异形条形基础";
inline constexpr wchar_t T_STRIP_FOUNDATION[] = L"T型条形基础";

inline constexpr wchar_t ALIEN_WALL[] = L"异形墙";
inline constexpr wchar_t RAMP_SLAB[] = L"坡道板";
inline constexpr wchar_t BUILT_IN_WALL_FAMILY[] = L"系统内置墙族";

inline constexpr wchar_t CAST_IN_PLACE_CONCRETE[] = L"现浇混凝土";
inline constexpr wchar_t PRECAST_CONCRETE[] = L"预制混凝土";

/// The top level id of a column that ends at a height of its own and not at a level.
inline constexpr wchar_t NO_TOP_LEVEL_ID[] = L"-10";

inline constexpr wchar_t CODE_2[] = L"2";
inline constexpr wchar_t CODE_255[] = L"255";

/// The grade of an entity that names none: whatever its storey is set to.
inline std::wstring GetDefaultConcreteGrade()
{
    return Tr(L"楼层混凝土强度等级");
}

} // namespace tec
