// The levels of the file that is being imported, by their exchange ids.
#pragma once

#include "importer/IdMap.h"
#include "vela/model/ElementId.h"

#include <string>

namespace tec {

class RixLevel
{
public:
    RixLevel() = default;
    RixLevel(std::wstring name, double height, double storeyHeight, vela::ElementId elementId)
        : m_name(std::move(name)), m_height(height), m_storeyHeight(storeyHeight), m_elementId(elementId)
    {}

    const std::wstring& GetName() const { return m_name; }
    /// The level's elevation.
    double GetHeight() const { return m_height; }
    double GetStoreyHeight() const { return m_storeyHeight; }
    vela::ElementId GetElementId() const { return m_elementId; }

private:
    std::wstring m_name;
    double m_height = 0;
    double m_storeyHeight = 0;
    vela::ElementId m_elementId;
};

/// An unknown level gives null, an invalid id, 0 or the empty text.
class RixLevelsConverter
{
public:
    /// Never null; it knows no level between runs.
    static RixLevelsConverter* GetInstance();

    const RixLevel* GetRixLevelById(IdKey levelId) const { return m_levels.Find(levelId); }
    vela::ElementId GetLevelId(IdKey levelId) const { return GetOrEmpty(levelId).GetElementId(); }
    double GetHeightByRixLevelId(IdKey levelId) const { return GetOrEmpty(levelId).GetHeight(); }
    const std::wstring& GetLevelNameById(IdKey levelId) const { return GetOrEmpty(levelId).GetName(); }

    void AddLevel(IdKey levelId, RixLevel level) { m_levels[levelId] = std::move(level); }
    void Clear() { m_levels.Clear(); }

private:
    const RixLevel& GetOrEmpty(IdKey levelId) const
    {
        const RixLevel* pLevel = m_levels.Find(levelId);
        return pLevel ? *pLevel : m_noLevel;
    }

    IdMap<RixLevel> m_levels;
    RixLevel m_noLevel;
};

} // namespace tec
