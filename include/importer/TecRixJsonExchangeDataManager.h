// The custom data that the exporting program attached to the entities of the file that is being imported.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tec {

struct customInstance_relation_data
{
    std::int64_t id = 0;
    std::string_view marker; ///< Lives as long as the file.
};

class TecRixCustomInstanceData
{
public:
    explicit TecRixCustomInstanceData(std::vector<customInstance_relation_data> records) : m_records(std::move(records))
    {}

    const std::vector<customInstance_relation_data>& GetAllCustomInstanceData() const { return m_records; }

private:
    std::vector<customInstance_relation_data> m_records;
};

/// An entity has one record for each of its string properties named "customData". Each call reads the whole file.
class TecRixJsonExchangeDataManager
{
public:
    /// Never null; it knows no records between runs.
    static const TecRixJsonExchangeDataManager* GetInstance();

    /// Of the instance-side entities.
    TecRixCustomInstanceData GetCustomInstanceData() const;
    /// Of the type-side entities.
    TecRixCustomInstanceData GetCustomTypeData() const;
};

} // namespace tec
