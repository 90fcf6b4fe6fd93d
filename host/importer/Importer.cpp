/*
 * Runs an import from start to end. ImportRun links the registered converters to the context,
 * brings in the levels, has structure and converters parse the entities, fills copied levels and
 * then creates the elements. The converters and the level table are shared objects that outlive
 * the run, so they are linked at its start and emptied at its end. Document ids kept in the
 * exchange data let a later run find the elements of an earlier one.
 */
#include "host/importer/Importer.h"

#include "host/importer/OutcomeCollector.h"
#include "host/importer/StructureImporter.h"
#include "importer/IRixConverterInterface.h"
#include "importer/RixLevelsConverter.h"
#include "product/Level.h"
#include "vela/services/StringUtil.h"

#include <algorithm>
#include <utility>

namespace tec {
namespace {

using Converter = IRixConverterInterface;

// The configuration is a shared object, so all values are set in each run, even for options not
// given. Otherwise those of the run before would stay in force.
void Configure(const ImportOptions& options)
{
    auto* pConfig = RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface();
    if (!pConfig)
        return;
    pConfig->SetImportFlags(options.insertPoint ? IMPORT_FLAG_MOVE_TO_ORIGIN : 0);
    pConfig->SetInsertPoint({options.insertPoint.value_or(vela::Vector2d::Zero), 0});
    pConfig->SetKeepBeamSpan(options.keepBeamSpan ? 1 : 0);
    pConfig->SetWYNParametricStairOnly(options.parametricStairsOnly);
}

class ImportRun
{
public:
    ImportRun(ImportContext& context, const morvane::objectbuf::Document& file, bool isUpdate);
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;
    ~ImportRun();

    void Run(const ImportOptions& options);
    std::map<int, std::wstring> GetKindNames() const;

private:
    void ForgetChangedEntities();
    void ImportLevels();
    void ParseStructure();
    void ShareStructure();
    void Parse(bool (Converter::*parse)(const Rix2Entity*, const std::wstring&),
               bool (RixRelationshipCenter::*isWanted)(const Rix2Entity&) const);
    void CopyLevels();
    void CopyLevel(const Rix2Level& level);
    void CreateElements();
    const std::wstring& GetLevelId(const Rix2Entity& entity);

    ImportContext& m_context;
    const morvane::objectbuf::Document& m_file;
    StructureImporter m_structure;
    std::vector<Converter*> m_converters;
    IdMap<std::vector<Converter*>> m_convertersByType;
    IdMap<std::wstring> m_levelIds;
    IdMap<bool> m_levelsToFill;
};

ImportRun::ImportRun(ImportContext& context, const morvane::objectbuf::Document& file, bool isUpdate)
    : m_context(context), m_file(file), m_structure(context)
{
    for (const auto& opConverter : RixConverterInterfaceManager::GetInstance()->GetConverters()) {
        opConverter->SetRelationshipCenter(&context.relations);
        opConverter->SetNeedUpdate(isUpdate);
        m_converters.push_back(opConverter.get());
        // Several converters may support one entity type; each of them then gets the entity, in
        // the order of registration.
        for (const int typeId : opConverter->GetSupportedEntityTypes())
            m_convertersByType[typeId].push_back(opConverter.get());
    }
}

// The converters outlive the run and must keep nothing that points into it.
ImportRun::~ImportRun()
{
    for (Converter* pConverter : m_converters) {
        pConverter->SetRelationshipCenter(nullptr);
        pConverter->SetRixInstances({});
        pConverter->SetRixInstanceTypes({});
    }
    RixLevelsConverter::GetInstance()->Clear();
}

// The order matters. Stale ids go before anything can look them up, the converters receive the
// structure before they parse, and type-side entities are parsed before the instances. Elements
// come last, when all data is complete.
void ImportRun::Run(const ImportOptions& options)
{
    ForgetChangedEntities();
    ImportLevels();
    ParseStructure();
    ShareStructure();
    Parse(&Converter::ParseEntity, &RixRelationshipCenter::IsTypeSide);
    Parse(&Converter::ParseEdo, &RixRelationshipCenter::IsInstanceSide);
    CopyLevels();
    // Moved only after the levels are copied, so that the copies move along. This covers the
    // structure alone; the converters have the insert point from the configuration.
    if (options.insertPoint)
        m_structure.Translate({*options.insertPoint, 0});
    m_structure.CreateElements();
    CreateElements();
}

// An id that has passed to an entity of another class is a new entity: no window can be updated into a door.
void ImportRun::ForgetChangedEntities()
{
    ExchangeData& data = m_context.data;
    // Entries for ids in this file are removed and added again below with their present type,
    // which prevents duplicates. Ids absent from the file keep their entries for a later run.
    std::erase_if(data.entityTypes, [&](const auto& entry) {
        const auto [id, entityType] = entry;
        const Rix2Object* pObject = m_file.find(id);
        if (pObject && pObject->getTypeId() != entityType) {
            // With the stored ids gone, nothing links the new entity to the element of the old
            // one.
            data.elementIds.Erase(id);
            data.typeIds.Erase(id);
            data.relationships.Erase(id);
        }
        return pObject != nullptr;
    });
    for (const Rix2Entity* pEntity : m_file.getEntities())
        data.entityTypes.emplace_back(pEntity->getID(), pEntity->getTypeId());
}

void ImportRun::ImportLevels()
{
    for (const Rix2Level* pSource : m_file.getLevels()) {
        std::wstring name = vela::StringUtil::ToWString(pSource->getNamePtr() ? pSource->getNamePtr()->getValue() : "");
        // A new level gets an empty entry here, for which no level is found, so one is created.
        // The reference lets the new id be written back below.
        vela::ElementId& elementId = m_context.data.levelIds[pSource->getID()];
        if (ILevel* pEarlier = LevelUtils::GetLevelById(&m_context.document, elementId)) {
            pEarlier->SetName(name);
            pEarlier->SetElevation(pSource->getElevation());
        } else if (const ILevel* pNew = ILevel::Create(&m_context.document, name, pSource->getElevation())) {
            elementId = pNew->GetElementId();
            // Only levels created in this run are filled from their source; one that was merely
            // updated is not copied into again.
            if (pSource->getCopyOfPtr())
                m_levelsToFill[pSource->getID()] = true;
        }
        m_levelIds[pSource->getID()] = ToIdText(*pSource);
        RixLevelsConverter::GetInstance()->AddLevel(
            pSource->getID(), {std::move(name), pSource->getElevation(), pSource->getStoreyHeight(), elementId});
    }
}

// Empty for an entity on no level.
const std::wstring& ImportRun::GetLevelId(const Rix2Entity& entity)
{
    const Rix2Level* pLevel = m_context.relations.GetLevel(entity);
    // Exchange ids are positive, so 0 is free to stand for no level; its entry is created empty
    // and stays so.
    return m_levelIds[pLevel ? pLevel->getID() : 0];
}

// A slab that is part of another entity, like a stair's landing, is left to that entity's converter.
void ImportRun::ParseStructure()
{
    const auto& relations = m_context.relations;
    for (const Rix2Entity* pEntity : m_file.getEntities()) {
        // GetKindName gives null for entity types that are not structure, and these are skipped.
        if (StructureImporter::GetKindName(pEntity->getTypeId()) && !relations.GetParent(*pEntity) &&
            relations.IsInstanceSide(*pEntity))
            m_structure.Parse(*pEntity, GetLevelId(*pEntity));
    }
}

void ImportRun::ShareStructure()
{
    const auto instances = m_structure.GetInstances();
    const auto types = m_structure.GetTypes();
    for (Converter* pConverter : m_converters) {
        pConverter->SetRixInstances(instances);
        pConverter->SetRixInstanceTypes(types);
    }
}

// Both passes share this loop: the first argument chooses what a converter does with an entity,
// the second which entities take part.
void ImportRun::Parse(bool (Converter::*parse)(const Rix2Entity*, const std::wstring&),
                      bool (RixRelationshipCenter::*isWanted)(const Rix2Entity&) const)
{
    for (const Rix2Entity* pEntity : m_file.getEntities()) {
        const auto* pConverters = m_convertersByType.Find(pEntity->getTypeId());
        if (!pConverters || !(m_context.relations.*isWanted)(*pEntity))
            continue;
        const std::wstring& levelId = GetLevelId(*pEntity);
        for (Converter* pConverter : *pConverters) {
            // Names the entity to the log, so that a failed type of one of its parts is filed
            // under it. The subject is cleared after the loop, or later failures would be put down
            // to the last entity.
            m_context.log.SetSubject(pEntity->getID());
            (pConverter->*parse)(pEntity, levelId);
        }
    }
    m_context.log.SetSubject(std::nullopt);
}

// A level that is the copy of a copy is filled after its source.
void ImportRun::CopyLevels()
{
    if (m_levelsToFill.IsEmpty())
        return;
    for (const Rix2Level* pLevel : m_file.getLevels()) {
        std::vector<const Rix2Level*> chain;
        // Climbs from a copy to its source while that still has to be filled. If C copies B and B
        // copies A, the chain is C, B, and it is worked off backwards: B from A, then C from B.
        // Erasing on the way keeps a level from being filled twice and also ends a circular chain.
        for (; m_levelsToFill.Contains(pLevel->getID()); pLevel = pLevel->getCopyOfPtr()) {
            m_levelsToFill.Erase(pLevel->getID());
            chain.push_back(pLevel);
        }
        std::for_each(chain.rbegin(), chain.rend(), [&](const Rix2Level* pCopy) { CopyLevel(*pCopy); });
    }
    // The structure has gained the copies, so the converters need its lists anew.
    ShareStructure();
}

void ImportRun::CopyLevel(const Rix2Level& level)
{
    const std::wstring sourceId = ToIdText(*level.getCopyOfPtr());
    const std::wstring targetId = ToIdText(level);
    // The copy data travels through the converters: each receives it, copies its own part and
    // hands it back, so the next one starts from what those before it left.
    auto copyData = m_structure.Copy(sourceId, targetId);
    for (Converter* pConverter : m_converters) {
        pConverter->SetCopyData(copyData);
        pConverter->Copy(sourceId, targetId);
        pConverter->GetCopyData(copyData);
    }
}

void ImportRun::CreateElements()
{
    std::vector<Converter*> byStage = m_converters;
    // Stages decide the order, and a stable sort keeps the order of registration within a stage.
    // Sorting a copy leaves m_converters as it was.
    std::ranges::stable_sort(byStage, {}, &Converter::GetImportStage);
    for (Converter* pConverter : byStage) {
        if (pConverter->GetInterfaceEntityCount() == 0)
            continue;
        // Types come first, because the instances are looked up against the types noted in the
        // context.
        pConverter->CreateType(&m_context.document);
        pConverter->CreateInstance(&m_context.document);
        m_context.log.SetSubject(std::nullopt);
    }
}

// The configuration's table is finer than the converters' own names, but does not list every class.
std::map<int, std::wstring> ImportRun::GetKindNames() const
{
    std::map<int, std::wstring> kindNames;
    for (const Converter* pConverter : m_converters) {
        for (const int typeId : pConverter->GetSupportedEntityTypes())
            kindNames.emplace(typeId, pConverter->GetDisplayName());
    }

    std::multimap<std::wstring, int> typeIdsByName{{L"柱", EntityType::PointColumn}};
    std::vector<std::wstring> names;
    std::map<std::wstring, std::wstring> groups;
    if (const auto* pConfig = RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface())
        pConfig->GetEntityTypeNameTable(typeIdsByName, names, groups);
    for (const auto& [name, typeId] : typeIdsByName) {
        // Replaces a converter's name but adds no types. If the table has several names for one
        // type, the last in sort order stays.
        if (kindNames.contains(typeId))
            kindNames[typeId] = name;
    }

    for (const Rix2Entity* pEntity : m_file.getEntities()) {
        if (const wchar_t* pName = StructureImporter::GetKindName(pEntity->getTypeId()))
            kindNames.try_emplace(pEntity->getTypeId(), pName);
    }
    return kindNames;
}

} // namespace

// The options are applied before the run is set up. Kind names are read while the run still has
// its converters, and the log is moved out last, as it belongs to the context that ends with this
// function.
RunResult Importer::Import(const morvane::objectbuf::Document& file, const ImportOptions& options)
{
    Configure(options);
    RunResult result;
    ImportContext context(m_document, m_data, file);
    OutcomeCollector outcomes(context, result);

    // False for this importer's first run and true from then on, even if the first one fails by an
    // exception. Declared after the context, the run is destroyed before it, so the converters let
    // go of the relations while these still exist.
    ImportRun run(context, file, std::exchange(m_hasRun, true));
    run.Run(options);
    result.kindNames = run.GetKindNames();
    outcomes.Finish(file);
    result.log = std::move(context.log);
    return result;
}

} // namespace tec
