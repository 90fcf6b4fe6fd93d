// The options of an import. The add-in registers the object; the importer fills it and the converters read it.
#pragma once

#include "vela/geometry/Math.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tec {

using ImportFlags = std::uint32_t;

/// Asks the converters to move their records so that the insert point comes to lie at the origin.
inline constexpr ImportFlags IMPORT_FLAG_MOVE_TO_ORIGIN = 0x2;

class IRixConverterConfig
{
public:
    virtual ~IRixConverterConfig() = default;

    /// Adds the add-in's element kinds to the importer's: the entity type ids of each display name, the names in
    /// display order, and the group under which each name is shown. What the containers hold already stays.
    virtual bool GetEntityTypeNameTable(std::multimap<std::wstring, int>& typeIdsByName,
                                        std::vector<std::wstring>& names,
                                        std::map<std::wstring, std::wstring>& groupByName) const = 0;

    virtual void SetImporterData(std::uint64_t data) = 0;
    virtual std::uint64_t GetImporterData() const = 0;

    virtual void SetImportFlags(ImportFlags flags) = 0;
    virtual ImportFlags GetImportFlags() const = 0;

    virtual void SetInsertPoint(const vela::Vector3d& point) = 0;
    virtual const vela::Vector3d& GetInsertPoint() const = 0;

    virtual void SetOpeningEntityTypes(const std::set<int>& typeIds) = 0;
    virtual const std::set<int>& GetOpeningEntityTypes() const = 0;

    /// With 0, stair beams lose the span part of their names.
    virtual void SetKeepBeamSpan(int keepBeamSpan) = 0;
    virtual int GetKeepBeamSpan() const = 0;

    virtual void SetImporterOption(int option) = 0;
    virtual int GetImporterOption() const = 0;

    /// When set, only stairs that are recognised as parametric ones are imported.
    virtual bool IsWYNParametricStairOnly() const = 0;
    virtual void SetWYNParametricStairOnly(bool only) = 0;
};

} // namespace tec
