/*
 * Holds the records that a converter works on: instances, types and copy data lent by the
 * importer, and the types added during the run. Each lent list has an id index that is filled on
 * the first lookup and must be emptied whenever the list is replaced. Added types are found by
 * name, or by keys that compare entities through their signature instead of their id. Ids of host
 * elements from an earlier run come from the shared ImportContext, and a type found that way
 * counts only while its name still fits.
 */
#include "importer/RixConverterBase.h"

#include "host/importer/ImportContext.h"
#include "host/rix/Signature.h"
#include "importer/RixLevelsConverter.h"
#include "importer/RixRecords.h"
#include "vela/services/StringUtil.h"

#include <utility>

namespace tec {
namespace {

// No name holds a null character, so the parts of a key cannot run into each other.
std::string MakeKey(std::wstring_view label, std::wstring_view name, IdKey rixId)
{
    std::string key = vela::StringUtil::ToUtf8(label) + '\0' + vela::StringUtil::ToUtf8(name) + '\0';
    // An id without an entity adds no signature, so two such ids with the same label and name get
    // the same key.
    if (const Rix2Entity* pEntity = ImportContext::Get().relations.FindEntity(rixId))
        key += rix::GetTypeSignature(*pEntity);
    return key;
}

// Entities get equal keys when type id, name and signature agree, whatever their own ids are. An
// id without an entity, say 42, becomes "#42"; the other keys start with a number, so it can match
// only itself.
std::string MakeEntityKey(IdKey rixId)
{
    const Rix2Entity* pEntity = ImportContext::Get().relations.FindEntity(rixId);
    if (!pEntity)
        return "#" + std::to_string(rixId.GetValue());
    std::string key = std::to_string(pEntity->getTypeId()) + '\0';
    if (const auto* pName = pEntity->getNamePtr())
        key += pName->getValue();
    return key + '\0' + rix::GetTypeSignature(*pEntity);
}

// Fills the index on the first lookup and answers from it afterwards, so even const callers write
// to it. The index holds plain pointers into the items and must be cleared when they change. If
// two items share an id, the later one wins.
template <class Item, class Items, class GetId>
const Item* FindIndexed(IdMap<const Item*>& index, const Items& items, GetId getId, IdKey id)
{
    if (index.IsEmpty()) {
        for (const auto& item : items)
            index[getId(*item)] = &*item;
    }
    return index.Get(id);
}

} // namespace

RixConverterBase::RixConverterBase() = default;
RixConverterBase::~RixConverterBase() = default;

// Only the pointers are taken over, so the instances must outlive the lookups made here.
void RixConverterBase::SetRixInstances(const std::vector<const RixInstance*>& instances)
{
    m_importerInstances = instances;
    m_importerInstanceIndex.Clear();
}

void RixConverterBase::SetRixInstanceTypes(const std::vector<const RixInstanceType*>& types)
{
    m_importerTypes = types;
    m_importerTypeIndex.Clear();
}

// Takes ownership and leaves the caller's vector empty. GetCopyData hands the entries back the
// same way, after which FindCopyData finds nothing until data is set again.
void RixConverterBase::SetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData)
{
    m_copyData = std::exchange(copyData, {});
    m_copyDataIndex.Clear();
}

void RixConverterBase::GetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData)
{
    copyData = std::exchange(m_copyData, {});
    m_copyDataIndex.Clear();
}

const RixInstance* RixConverterBase::GetInstanceByRixId(IdKey rixId) const
{
    return FindIndexed(m_importerInstanceIndex, m_importerInstances, std::mem_fn(&RixInstance::GetInstanceId), rixId);
}

const RixInstanceType* RixConverterBase::GetImporterTypeById(IdKey guid) const
{
    return FindIndexed(m_importerTypeIndex, m_importerTypes, std::mem_fn(&RixInstanceType::GetGuid), guid);
}

// The importer lends the data of one pair of levels at a time, so an element has at most one entry.
const RixCopyData* RixConverterBase::FindCopyData(IdKey sourceId, const std::wstring& sourceLevelId,
                                                  const std::wstring& targetLevelId) const
{
    // The index knows source ids only, so the levels are compared afterwards: data lent for levels
    // 1 and 2 is not given out for levels 1 and 3.
    const auto* pData = FindIndexed(m_copyDataIndex, m_copyData, std::mem_fn(&RixCopyData::sourceId), sourceId);
    return pData && pData->sourceLevelId == sourceLevelId && pData->targetLevelId == targetLevelId ? pData : nullptr;
}

std::wstring RixConverterBase::GetFamilyTypeById(const std::wstring& typeGuid) const
{
    const IdKey guid(typeGuid);
    const ImportContext& context = ImportContext::Get();
    if (const auto* pHostType = context.FindHostType(guid))
        return pHostType->GetName();
    // Must come before the fallbacks below, or a refused type would still get the name of an
    // earlier type or of its own record.
    if (context.IsRefusedType(guid))
        return {};
    const RixInstanceType* pType = GetInstanceTypeById(guid);
    if (const auto* pEarlierType = context.document.GetElement(GetTectonIdByRixInstanceType(pType)))
        return pEarlierType->GetName();
    return pType ? pType->GetType() : std::wstring();
}

ImportLog& RixConverterBase::GetImportLog()
{
    return ImportContext::Get().log;
}

// The reason is BadGeometry whatever the message says. An instance whose type is unknown is still
// logged, with an empty type name.
void RixConverterBase::AddLogUnimportedInstance(std::wstring kind, const RixInstance* pInstance,
                                                std::wstring message) const
{
    if (!pInstance)
        return;
    const RixInstanceType* pType = GetInstanceTypeById(pInstance->GetInstanceTypeId());
    GetImportLog().AddUnimportedInstance(std::move(kind), pType ? pType->GetType() : std::wstring(),
                                         RixLevelsConverter::GetInstance()->GetLevelNameById(pInstance->GetLevelId()),
                                         std::move(message), pInstance->GetInstanceId(), UnImportReason::BadGeometry);
}

void RixConverterBase::AddInstanceType(vela::OwnerPtr<RixInstanceType> opType)
{
    // The type's own guid is entered as its rix id before ownership passes to the store. A null
    // pointer is handed on as it is.
    if (opType)
        opType->SetRixId(opType->GetGuid());
    m_types.Add(std::move(opType));
}

const RixInstanceType* RixConverterBase::GetRixInstanceType(std::wstring_view label, const std::wstring& typeName) const
{
    return m_types.FindByName(label, typeName);
}

RixInstanceType* RixConverterBase::GetRixInstanceTypeFW(std::wstring_view label, const std::wstring& typeName)
{
    return m_types.FindByName(label, typeName);
}

// Finds a type made for another entity if label, name and signature agree. Both keys must be built
// in the same order, with the label against GetName and the type name against GetType.
RixInstanceType* RixConverterBase::GetInstanceTypeByDiffrentPath(IdKey rixId, std::wstring_view label,
                                                                 std::wstring_view typeName)
{
    return m_types.FindByKey(RixTypeRecords::Index::ByNameAndSizes, MakeKey(label, typeName, rixId),
                             [](const auto& type) { return MakeKey(type.GetName(), type.GetType(), type.GetGuid()); });
}

// Looks for a type whose entity has the same type id, name and signature. The label is checked
// only on the one match found, so a differing label gives null without a further search; an empty
// label accepts any.
RixInstanceType* RixConverterBase::GetRixInstanceTypeInSameGroupFW(IdKey rixId, std::wstring_view label)
{
    auto* pType = m_types.FindByKey(RixTypeRecords::Index::ByEntity, MakeEntityKey(rixId),
                                    [](const auto& type) { return MakeEntityKey(type.GetGuid()); });
    return pType && (label.empty() || pType->GetName() == label) ? pType : nullptr;
}

void RixConverterBase::SetTypeGuid(IdKey rixId, const std::wstring& guid)
{
    // The text is stored once per guid and ids point to it, so many ids can share one string. The
    // entries of m_guidTexts must therefore stay in place while m_typeGuids refers to them.
    std::wstring& text = m_guidTexts[guid];
    text = guid;
    m_typeGuids[rixId] = &text;
}

void RixConverterBase::ClearTypes()
{
    // These pointers lead into m_guidTexts, so they go first.
    m_typeGuids.Clear();
    m_guidTexts.Clear();
    m_types.Clear();
}

vela::ElementId RixConverterBase::GetTectonIdByRixInstance(const RixInstance* pInstance)
{
    if (!pInstance)
        return {};
    const IdKey id(pInstance->GetInstanceId());
    // The lookup itself marks the id as revisited, even when no element is found for it below.
    ImportContext::Get().revisitedIds[id] = true;
    const ExchangeData& data = ImportContext::Get().data;
    if (const auto* pRecorded = data.elementIds.Find(id))
        return *pRecorded;
    // Trenches are related to their ids, but write no JSON exchange data.
    const auto related = data.relationships.Find(id);
    // Of several related elements the one added last counts: with 5 and then 9 recorded, 9 is
    // returned.
    return related.empty() ? vela::ElementId() : related.back();
}

// An entity that has changed its type since must not lead to the type that it had.
vela::ElementId RixConverterBase::GetTectonIdByRixInstanceType(const RixInstanceType* pType)
{
    if (!pType)
        return {};
    const ImportContext& context = ImportContext::Get();
    const auto* pHostType = context.document.GetElement(context.data.typeIds.Get(pType->GetGuid()));
    // Without a living type recorded under the guid, the type is read from the element recorded
    // under that same guid.
    if (!pHostType) {
        const auto* pElement = context.document.GetElement(context.data.elementIds.Get(pType->GetGuid()));
        pHostType = pElement ? pElement->GetType() : nullptr;
    }
    return pHostType && IsNamedAfter(pHostType->GetName(), pType->GetType()) ? pHostType->GetElementId()
                                                                             : vela::ElementId();
}

bool RixConverterBase::IsElementValidate(const vela::IDocument* pDoc, vela::ElementId id)
{
    return pDoc && pDoc->GetElement(id);
}

} // namespace tec
