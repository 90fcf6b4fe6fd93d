/*
 * Gathers the outcome of a run: successes counted per kind, and the types and instances that could
 * not be imported. Types are to be logged before the instances that need them, because
 * LogUnimportedInstanceForInvalidType takes the name and message from the type's entry.
 */
#include "importer/ImportLog.h"

#include <algorithm>

namespace tec {

void ImportLog::LogSuccess(std::wstring_view kind)
{
    // Elements come kind by kind, so the latest entry is nearly always the one.
    const auto found =
        std::find_if(m_successes.rbegin(), m_successes.rend(), [&](const auto& entry) { return entry.kind == kind; });
    if (found != m_successes.rend())
        ++found->count;
    else
        m_successes.push_back({std::wstring(kind), 1});
}

void ImportLog::AddUnimportedType(const std::wstring& typeKey, UnimportedType type)
{
    // The size before push_back is the index of the new entry. A key logged again adds another
    // entry, but lookups keep finding the first.
    if (!m_firstTypeEntry.Contains(typeKey))
        m_firstTypeEntry[typeKey] = m_types.size();
    // Negative keys belong to generated ids, which mean nothing outside the importer. The failure
    // is therefore also filed under the entity being parsed, so that its own id leads to the
    // reason.
    if (m_subject && IdKey(typeKey).GetValue() < 0 && !m_firstPartTypeEntry.Contains(*m_subject))
        m_firstPartTypeEntry[*m_subject] = m_types.size();
    m_types.push_back({typeKey, std::move(type)});
}

const UnimportedType* ImportLog::FindUnimportedType(IdKey typeKey) const
{
    // An entry of the key's own takes precedence over one of a part.
    const std::size_t* pIndex = m_firstTypeEntry.Find(typeKey);
    if (!pIndex)
        pIndex = m_firstPartTypeEntry.Find(typeKey);
    return pIndex ? &m_types[*pIndex].type : nullptr;
}

void ImportLog::AddUnimportedInstance(std::wstring kind, std::wstring name, std::wstring levelName,
                                      std::wstring message, std::wstring instanceId, UnImportReason reason)
{
    m_instances.push_back(
        {std::move(kind), std::move(name), std::move(levelName), std::move(message), std::move(instanceId), reason});
}

void ImportLog::LogUnimportedInstanceForInvalidInstance(std::wstring entityTypeId, std::wstring name,
                                                        std::wstring levelName, std::wstring message,
                                                        std::wstring instanceId, UnImportReason reason)
{
    AddUnimportedInstance(std::move(entityTypeId), std::move(name), std::move(levelName), std::move(message),
                          std::move(instanceId), reason);
}

void ImportLog::LogUnimportedInstanceForInvalidType(std::wstring entityTypeId, const std::wstring& typeKey,
                                                    std::wstring levelName, std::wstring instanceId,
                                                    UnImportReason reason)
{
    const UnimportedType* pType = FindUnimportedType(typeKey);
    // Copied because the name and message are moved out below, while the logged entry must still
    // serve other instances of the type. Without an entry both stay empty, and the instance is
    // listed all the same.
    UnimportedType type = pType ? *pType : UnimportedType{};
    AddUnimportedInstance(std::move(entityTypeId), std::move(type.typeName), std::move(levelName),
                          std::move(type.message), std::move(instanceId), reason);
}

} // namespace tec
