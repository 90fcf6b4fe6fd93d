/*
 * Runs a text through the reader and the importer and returns the first fault found, or an empty
 * string. A first import into an empty document is checked for its output, its bodies and its lost
 * entities, and a second document then takes an earlier file followed by the text. To tell whether
 * an entity was lost through another, the file is cut down to that entity and what it needs, and
 * imported once more. The converters are registered with a shared manager, so every Trial sets
 * them up anew.
 */
#include "tests/fuzz/ImportCheck.h"

#include "TecDataExchange.h"
#include "TecRixConverter/RixFaceFlightConverter.h"
#include "TecRixConverter/RixTrenchConverter.h"
#include "host/cli/Report.h"
#include "host/cli/Summary.h"
#include "host/rix/Reader.h"
#include "host/rix/Schema.h"
#include "host/rix/Store.h"
#include "importer/IRixConverterInterface.h"
#include "importer/ImportUtil.h"
#include "importer/RixImportUtil.h"
#include "rix/Columns.h"
#include "rix/Linear.h"
#include "tests/fuzz/Mutations.h"
#include "vela/geometry/Body.h"

#include <algorithm>
#include <sstream>

namespace tec::fuzz {
namespace {

// Isolating an entity costs another parse and a whole import, so a file with many lost entities is
// only sampled.
constexpr int MostEntitiesToIsolate = 4;

// One document with its importer and the results of all runs on it. Importing twice through one
// Trial gives a re-import, while a new Trial starts from an empty document.
struct Trial
{
    explicit Trial(Converters converters)
    {
        auto* pManager = RixConverterInterfaceManager::GetInstance();
        // The manager outlives the Trial, so without this the converters of the one before would
        // still be registered.
        pManager->Clear();
        InitializeAddin();
        if (converters == Converters::All) {
            pManager->Register(std::make_unique<RixTrenchConverter>());
            pManager->Register(std::make_unique<RixFaceFlightConverter>());
        }
    }

    const RunResult& Import(const morvane::objectbuf::Document& file, const ImportOptions& options)
    {
        // The reference points into the vector and may dangle after the next Import on the same
        // Trial.
        return runs.emplace_back(importer.Import(file, options));
    }

    // Has to stand before the importer, which is constructed from it; members are initialised in
    // the order of declaration.
    vela::IDocument document;
    Importer importer{document};
    std::vector<RunResult> runs;
};

// These depend on whatever lies at their place: a section may be covered, and a pile swallowed by a cap.
bool DependsOnNeighbours(int typeId)
{
    return typeId == EntityType::CustomNormalFace || typeId == EntityType::Pile;
}

bool HasSizeNamedZero(const Rix2Object& object)
{
    return std::ranges::any_of(rix::ClassOf(object).attributes, [&](const rix::Attribute& attribute) {
        if (attribute.target == Rix2Section::Key) {
            // The slot holds a pointer, so both the slot's presence and the pointer in it are
            // tested before the section is searched in the same way.
            const auto* ppSection = rix::ObjectAccess::Value<const Rix2Object*>(object, attribute.slot);
            return ppSection && *ppSection && HasSizeNamedZero(**ppSection);
        }
        // Elevations are left out, as zero is an ordinary value for them and not a size.
        if (attribute.kind != rix::Kind::Number || attribute.name.ends_with("Elev"))
            return false;
        const auto* pSize = rix::ObjectAccess::Value<double>(object, attribute.slot);
        // Up to half a millimetre counts as zero on either side, so 0.4 and -0.3 both do.
        return pSize && std::abs(*pSize) <= 0.5;
    });
}

// Trenches of one name share the sections of the first, and so do parapets with a polygon. Type names give sizes in
// whole millimetres, so a size below that shares its type with one that is none.
bool SharesSectionByName(const Rix2Entity& entity)
{
    const auto* pParapet = rix_cast<Rix2LineParapet>(&entity);
    const auto* pSection = pParapet ? pParapet->getSectionPtr() : nullptr;
    return entity.getTypeId() == EntityType::LineTrench || (pSection && pSection->getTypeId() == EntityType::Section) ||
           HasSizeNamedZero(entity);
}

// The entity, and those that it depends on without referring to them.
std::vector<int> GetCompany(const morvane::objectbuf::Document& file, int id)
{
    // The id has to belong to an entity of the file, since the result is used without a test for
    // null.
    const auto* pEntity = rix_cast<Rix2Entity>(file.find(id));
    std::vector<int> ids{id};
    if (!SharesSectionByName(*pEntity))
        return ids;
    // Names are compared in the form that the import gives them, so two that differ only in what
    // GetValidName changes still count as one.
    const auto getName = [](const Rix2Entity* pNamed) {
        return ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(pNamed));
    };
    // Columns match one another whatever their exact type; other entities need the same type. The
    // entity also matches itself, and its repeated id does no harm to KeepOnly, which gathers into
    // a set.
    const auto isAlike = [&](const Rix2Entity& other) {
        return other.getTypeId() == pEntity->getTypeId() ||
               (rix_cast<Rix2Column>(&other) && rix_cast<Rix2Column>(pEntity));
    };
    for (const Rix2Entity* pOther : file.getEntities()) {
        if (isAlike(*pOther) && getName(pOther) == getName(pEntity))
            ids.push_back(pOther->getID());
    }
    return ids;
}

// False covers a text that cannot be cut down or that the reader then refuses, so it means no
// proof of a loss. KeepOnly also retains whatever the company refers to, such as its level.
bool ImportsAlone(std::string_view json, const morvane::objectbuf::Document& file, int id, const ImportOptions& options,
                  Converters converters)
{
    ExchangeTree tree(json);
    if (!tree.IsValid())
        return false;
    tree.KeepOnly(GetCompany(file, id));
    const auto read = rix::ReadText(tree.Text());
    if (!read.opDocument)
        return false;
    Trial trial(converters);
    const auto& entities = trial.Import(*read.opDocument, options).entities;
    return std::ranges::any_of(entities,
                               [&](const auto& entity) { return entity.id == id && !entity.elements.empty(); });
}

// Asks first for a reason, then whether the entity imports by itself. Entities that depend on
// their neighbours are exempt from both, because standing alone changes their result.
std::string CheckLostEntities(std::string_view json, const morvane::objectbuf::Document& file, const RunResult& run,
                              const ImportOptions& options, Converters converters)
{
    int isolatedCount = 0;
    for (const EntityResult& entity : run.entities) {
        if (!entity.elements.empty() || DependsOnNeighbours(entity.typeId))
            continue;
        // An omission that is listed with an empty reason counts as a fault too.
        const auto omission = std::ranges::find(run.omissions, entity.id, &Omission::id);
        if (omission == run.omissions.end() || omission->reason.empty())
            return "entity " + std::to_string(entity.id) + " has neither an element nor a reason";
        // The count goes up before the comparison, so from the fifth lost entity on no further
        // import is made, while the test for a reason goes on.
        if (++isolatedCount <= MostEntitiesToIsolate && ImportsAlone(json, file, entity.id, options, converters))
            return "entity " + std::to_string(entity.id) + " is lost through another that it does not depend on";
    }
    return {};
}

// A missing body is a failure, and must not pass for a success.
std::string CheckBodies(const vela::IDocument& document)
{
    for (const vela::IElement* pElement : document.GetAllElements()) {
        if (pElement->ExpectsBody() && !pElement->BuildBody())
            return "an element of " + std::string(pElement->GetCategory().GetName()) + " has no body";
    }
    return {};
}

std::string CheckOutput(const Trial& trial)
{
    // The text is thrown away; what matters is whether writing it throws. Other kinds of exception
    // pass through to the caller.
    try {
        std::ostringstream out;
        cli::WriteReport(out, trial.document, trial.runs);
        cli::WriteSummary(out, trial.runs);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

std::string CheckImport(std::string_view json, const ImportOptions& options, std::string_view earlier,
                        Converters converters)
{
    const auto read = rix::ReadText(json);
    // Refusing a file is a proper result as long as it comes with an error.
    if (!read.opDocument)
        return read.error.empty() ? "the file is refused without a reason" : "";

    Trial first(converters);
    first.Import(*read.opDocument, options);
    std::string fault = CheckOutput(first);
    if (fault.empty())
        fault = CheckBodies(first.document);
    // Comes last because it may run up to four more imports. They use Trials of their own, so the
    // reference to the first run stays good.
    if (fault.empty())
        fault = CheckLostEntities(json, *read.opDocument, first.runs.front(), options, converters);
    if (!fault.empty())
        return fault;

    // An earlier text that is empty or refused is replaced by the text itself, so there is always
    // something to re-import onto.
    const auto before = rix::ReadText(earlier);
    Trial second(converters);
    second.Import(before.opDocument ? *before.opDocument : *read.opDocument, options);
    second.Import(*read.opDocument, options);
    // Both runs go into this output. Bodies and lost entities are not checked again after the
    // re-import.
    return CheckOutput(second);
}

} // namespace tec::fuzz
