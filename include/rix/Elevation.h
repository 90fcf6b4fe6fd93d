// Elevation texts: metres, either absolute ("2.9") or from the "bottom" or "top" of the level ("top-0.1").
#pragma once

#include <optional>
#include <string_view>

namespace rix {

struct Elevation
{
    enum class Base
    {
        Absolute,
        LevelBottom,
        LevelTop
    };

    Base base = Base::LevelBottom;
    double millimetres = 0;

    double Resolve(double levelElevation, double storeyHeight) const
    {
        if (base == Base::Absolute)
            return millimetres;
        return levelElevation + (base == Base::LevelTop ? storeyHeight : 0) + millimetres;
    }
};

// The empty text is the level's bottom. The reader refuses a file with an elevation that gives no result here.
std::optional<Elevation> ParseElevation(std::string_view text);

} // namespace rix
