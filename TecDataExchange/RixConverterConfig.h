// The add-in's one configuration object: it keeps what the importer sets and names the add-in's element kinds.
#pragma once

#include "importer/IRixConverterConfig.h"

namespace tec {

// A plain store behind the importer's interface: each setter overwrites one field without checking
// it, and the matching getter gives it back unchanged. The name table depends on none of these
// fields, so the order of setting them and asking for the table does not matter.
class RixConverterConfig final : public IRixConverterConfig
{
public:
    RixConverterConfig();

    // Adds to the three containers without clearing them, and always answers true.
    bool GetEntityTypeNameTable(std::multimap<std::wstring, int>& typeIdsByName, std::vector<std::wstring>& names,
                                std::map<std::wstring, std::wstring>& groupByName) const override;

    void SetImporterData(std::uint64_t data) override { m_importerData = data; }
    std::uint64_t GetImporterData() const override { return m_importerData; }

    void SetImportFlags(ImportFlags flags) override { m_importFlags = flags; }
    ImportFlags GetImportFlags() const override { return m_importFlags; }

    void SetInsertPoint(const vela::Vector3d& point) override { m_insertPoint = point; }
    // Refers to the member itself, so a later SetInsertPoint shows through a reference that the
    // caller has kept.
    const vela::Vector3d& GetInsertPoint() const override { return m_insertPoint; }

    // Replaces the whole set; to keep the doors and windows of the constructor, pass them again.
    void SetOpeningEntityTypes(const std::set<int>& typeIds) override { m_openingEntityTypes = typeIds; }
    const std::set<int>& GetOpeningEntityTypes() const override { return m_openingEntityTypes; }

    void SetKeepBeamSpan(int keepBeamSpan) override { m_keepBeamSpan = keepBeamSpan; }
    int GetKeepBeamSpan() const override { return m_keepBeamSpan; }

    void SetImporterOption(int option) override { m_importerOption = option; }
    int GetImporterOption() const override { return m_importerOption; }

    bool IsWYNParametricStairOnly() const override { return m_isParametricStairOnly; }
    void SetWYNParametricStairOnly(bool only) override { m_isParametricStairOnly = only; }

private:
    std::uint64_t m_importerData = 0;
    ImportFlags m_importFlags = 0;
    vela::Vector3d m_insertPoint;
    std::set<int> m_openingEntityTypes;
    int m_keepBeamSpan = 0;
    int m_importerOption = 0;
    bool m_isParametricStairOnly = false;
};

} // namespace tec
