/*
 * Gathers the "customData" string properties of the imported entities, each with its entity's id.
 * Both public getters run the same walk over the file and differ just in the test that picks
 * instance or type entities.
 */
#include "importer/TecRixJsonExchangeDataManager.h"

#include "host/importer/ImportContext.h"

namespace tec {
namespace {

void AddRecords(const Rix2Entity& entity, std::vector<customInstance_relation_data>& records)
{
    // An entity without a property set adds nothing, as the loop condition checks the pointer
    // first.
    const Rix2PropertySet* pSet = entity.getPropertiesPtr();
    for (std::size_t i = 0; pSet && i < pSet->getHasPropertiesCount(); ++i) {
        const auto* pProperty = rix_cast<Rix2StringProperty>(pSet->getHasPropertiesPtr(i));
        // An entity with several matching properties gets a record for each.
        if (pProperty && pProperty->hasName() && pProperty->hasValue() &&
            pProperty->getNamePtr()->getValue() == "customData")
            records.push_back({entity.getID(), pProperty->getValuePtr()->getValue()});
    }
}

TecRixCustomInstanceData Collect(bool (RixRelationshipCenter::*isWanted)(const Rix2Entity&) const)
{
    std::vector<customInstance_relation_data> records;
    // Outside an import there is no context, and the result is empty.
    if (const ImportContext* pContext = ImportContext::Find()) {
        for (const Rix2Entity* pEntity : pContext->relations.GetFile().getEntities()) {
            if ((pContext->relations.*isWanted)(*pEntity))
                AddRecords(*pEntity, records);
        }
    }
    return TecRixCustomInstanceData(std::move(records));
}

} // namespace

const TecRixJsonExchangeDataManager* TecRixJsonExchangeDataManager::GetInstance()
{
    static const TecRixJsonExchangeDataManager manager;
    return &manager;
}

TecRixCustomInstanceData TecRixJsonExchangeDataManager::GetCustomInstanceData() const
{
    return Collect(&RixRelationshipCenter::IsInstanceSide);
}

TecRixCustomInstanceData TecRixJsonExchangeDataManager::GetCustomTypeData() const
{
    return Collect(&RixRelationshipCenter::IsTypeSide);
}

} // namespace tec
