/*
 * Ties an entity to its level and type key, and reads heights and concrete grades for it. Open
 * must have succeeded before an elevation is asked for, since an absent text falls back on the
 * level it found.
 */
#include "TecRixConverter/Common/ParseSource.h"

#include "Constants.h"
#include "Conversions.h"
#include "Diagnostics.h"
#include "importer/RixImportUtil.h"

namespace tec {

bool ParseSource::Open(const Rix2Entity& entity, const std::wstring& onLevelId, const RixRelationshipCenter* pCenter)
{
    // Looked up first, so an unknown level leaves the entity, the ids and the type key as they
    // were.
    pLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(onLevelId);
    TEC_RETURN_IF(!pLevel, L"pLevel", false);
    pEntity = &entity;
    levelId = onLevelId;
    id = IntToString(entity.getID());
    typeKey = RixImportUtil::GetEntId(pCenter, &entity);
    return true;
}

double ParseSource::GetElevation(const Rix2String* pText) const
{
    return pText ? RixImportUtil::GetAbHeightByElevStr(pText->getValue(), pLevel) : pLevel->GetHeight();
}

double ParseSource::GetElevationOrWarn(const Rix2String* pText, std::wstring_view warning) const
{
    if (!pText)
        Warn(warning);
    return GetElevation(pText);
}

std::wstring ReadConcreteGrade(const Rix2Entity& entity, IdKey typeKey, IdMap<RixInstanceParameters>& parameters)
{
    if (!RixImportUtil::IsConcrete(&entity))
        return GetDefaultConcreteGrade();
    // Files and reads in one expression; a later entity with the same key replaces the entry.
    return (parameters[typeKey] = RixImportUtil::GetInstanceParameters(&entity)).GetConcreteGrade();
}

} // namespace tec
