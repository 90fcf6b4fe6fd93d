/*
 * Starts the add-in, runs imports into one document and turns the results into values and texts
 * that a test can compare. Import() and ImportExample() both end in ImportText(), which reads the
 * JSON, imports it and appends the result to m_runs. The lookups build on one another, from
 * Entity() through Elements() and ElementOf() to BodyOf(), and read the last run, so an import has
 * to come first. The registries and the translator are shared through their managers, so two hosts
 * at a time would disturb each other.
 */
#include "tests/support/Host.h"

#include "TecDataExchange.h"
#include "host/cli/Report.h"
#include "host/rix/Reader.h"
#include "vela/services/StringUtil.h"
#include "vela/services/TranslatorManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// GoogleTest finds this through the namespace of its argument, so it has to stay beside Omission.
void tec::PrintTo(const Omission& omission, std::ostream* pOut)
{
    *pOut << omission.id << ": " << vela::StringUtil::ToUtf8(omission.reason);
}

namespace tec::test {
namespace {

using vela::StringUtil::ToUtf8;

// The registries outlive a Host; without this, InitializeAddin() would add to what an earlier one
// left.
void StopAddin()
{
    RixConverterInterfaceManager::GetInstance()->Clear();
    RixConverterConfigInterfaceManager::GetInstance()->Clear();
}

std::string ToText(double number)
{
    return ToUtf8(vela::StringUtil::ToWString(number, 3));
}

std::string ToText(const vela::Vector3d& point)
{
    return "(" + ToText(point.x) + ", " + ToText(point.y) + ", " + ToText(point.z) + ")";
}

std::string ToText(const vela::Box3d& box)
{
    return ToText(box.GetMin()) + " to " + ToText(box.GetMax());
}

std::string Describe(const EntityResult& entity)
{
    // Indexed by the value of Outcome, so the order must be that of the enum, and a new outcome
    // needs a text here.
    constexpr const char* outcomes[] = {"created", "existing", "rejected", "skipped"};
    std::string text = "entity " + std::to_string(entity.id) + " is " + outcomes[static_cast<int>(entity.outcome)] +
                       " with " + std::to_string(entity.elements.size()) + " elements";
    for (const std::wstring& message : entity.messages)
        text += "; " + ToUtf8(message);
    return text;
}

// The first parameter of that name wins; later ones are still visited, but no longer change the
// result. A null element gives no number.
std::optional<double> FindNumber(const vela::IElement* pElement, std::wstring_view wanted)
{
    std::optional<double> found;
    if (pElement) {
        pElement->ForEachParameter([&](std::wstring_view name, const vela::ParameterValue& value) {
            if (name == wanted && !found)
                found = vela::IParameter(vela::ParameterDefinitionId::Invalid, value).GetValueAsDouble();
        });
    }
    return found;
}

} // namespace

Host::Host()
{
    StopAddin();
    InitializeAddin();
}

Host::~Host()
{
    StopAddin();
    vela::TranslatorManager::Get()->SetTranslator(nullptr);
}

void Host::TranslateWithPrefix(const std::wstring& prefix)
{
    // The prefix is captured by value, since the manager keeps the function after this call. An
    // empty text stays empty, so it cannot turn into a bare prefix.
    vela::TranslatorManager::Get()->SetTranslator([prefix](std::wstring_view, std::wstring_view text) {
        return text.empty() ? std::wstring() : prefix + std::wstring(text);
    });
    // This also drops converters added with AddConverter(), so a test that needs both translates
    // first.
    StopAddin();
    InitializeAddin();
}

void Host::AddConverter(vela::OwnerPtr<IRixConverterInterface> opConverter)
{
    RixConverterInterfaceManager::GetInstance()->Register(std::move(opConverter));
}

void Host::RemoveConfiguration()
{
    RixConverterConfigInterfaceManager::GetInstance()->Clear();
}

const RunResult& Host::Import(const Model& model, const ImportOptions& options)
{
    return ImportText(model.Text(), options);
}

const RunResult& Host::ImportText(std::string_view json, const ImportOptions& options)
{
    const auto read = rix::ReadText(json);
    if (!read.opDocument)
        throw std::runtime_error(read.error);
    // The reference points into a vector that the next import may move, so it must not be kept
    // across imports.
    return m_runs.emplace_back(m_importer.Import(*read.opDocument, options));
}

std::string ReadExample(const std::string& group)
{
    std::ostringstream text;
    // A missing file gives an empty text, which the reader refuses as bad JSON.
    text << std::ifstream(std::string(TEC_EXAMPLES) + "/" + group + ".rix.json").rdbuf();
    return text.str();
}

const RunResult& Host::ImportExample(const std::string& group, const ImportOptions& options)
{
    return ImportText(ReadExample(group), options);
}

const EntityResult& Host::Entity(int id) const
{
    const auto found = std::ranges::find(LastRun().entities, id, &EntityResult::id);
    if (found == LastRun().entities.end())
        throw std::runtime_error("the run lists no entity " + std::to_string(id));
    return *found;
}

std::vector<vela::IElement*> Host::Elements(int entityId) const
{
    std::vector<vela::IElement*> elements;
    // An entry can be null, which ElementOf() checks for; other callers of Elements() have to do
    // so themselves.
    for (const vela::ElementId id : Entity(entityId).elements)
        elements.push_back(m_document.GetElement(id));
    return elements;
}

vela::IElement& Host::ElementOf(int entityId) const
{
    const auto elements = Elements(entityId);
    if (elements.size() != 1 || !elements.front())
        throw std::runtime_error(Describe(Entity(entityId)));
    return *elements.front();
}

vela::OwnerPtr<vela::IBody> Host::BodyOf(int entityId) const
{
    auto opBody = ElementOf(entityId).BuildBody();
    if (!opBody)
        throw std::runtime_error("the element of entity " + std::to_string(entityId) + " has no body");
    return opBody;
}

const std::wstring& Host::FamilyNameOf(int entityId) const
{
    // Throws std::bad_cast when the element is not an instance.
    return dynamic_cast<const vela::IInstance&>(ElementOf(entityId)).GetFamilyType()->GetFamily()->GetName();
}

double Host::ParameterOf(int entityId, std::wstring_view name) const
{
    const vela::IElement& element = ElementOf(entityId);
    // The element's own value wins over that of its type. The cast gives both pointers one type
    // for the list, and FindNumber() passes over a null type.
    for (const vela::IElement* pHolder : {&element, static_cast<const vela::IElement*>(element.GetType())}) {
        if (const auto number = FindNumber(pHolder, name))
            return *number;
    }
    throw std::runtime_error("entity " + std::to_string(entityId) + " has no parameter " + ToUtf8(name));
}

// ToText() rounds to three decimals, so smaller differences between two runs do not show when the
// lines are compared.
std::vector<std::string> Host::Snapshot() const
{
    std::vector<std::string> lines;
    for (const vela::IElement* pElement : m_document.GetAllElements()) {
        if (const auto opBody = pElement->BuildBody()) {
            lines.push_back(std::to_string(pElement->GetElementId().GetValue()) + " " +
                            std::string(pElement->GetCategory().GetName()) + " on " +
                            std::to_string(pElement->GetLevelId().GetValue()) + " " + ToText(opBody->GetBox()) + " " +
                            ToText(pElement->GetVolume(*opBody)));
        }
    }
    return lines;
}

std::string Host::Report() const
{
    std::ostringstream out;
    cli::WriteReport(out, m_document, m_runs);
    return out.str();
}

testing::AssertionResult IsBox(const vela::Box3d& box, const vela::Vector3d& min, const vela::Vector3d& max,
                               double tolerance)
{
    if (vela::Vector3dUtils::IsEqual(box.GetMin(), min, tolerance) &&
        vela::Vector3dUtils::IsEqual(box.GetMax(), max, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the box is " << ToText(box);
}

testing::AssertionResult IsOutline(const vela::IBody& body, const std::vector<Point>& corners, double tolerance)
{
    const auto outline = body.GetOutline();
    if (outline.size() != 1)
        return testing::AssertionFailure() << "the outline has " << outline.size() << " loops";

    const auto isNear = [&](const vela::Vector2d& a, const Point& b) {
        return vela::Vector2dUtils::IsEqual(a, {b.x, b.y}, tolerance);
    };
    auto loop = outline.front();
    // Tries the corners from each start, then again reversed. A full round of rotations brings the
    // loop back to where it was, so a square is compared at most 8 times. An extra corner fails
    // even on a straight edge, since equal() compares lengths too.
    for (int direction = 0; direction < 2; ++direction, std::ranges::reverse(loop)) {
        for (std::size_t start = 0; start < loop.size(); ++start, std::ranges::rotate(loop, loop.begin() + 1)) {
            if (std::ranges::equal(loop, corners, isNear))
                return testing::AssertionSuccess();
        }
    }
    auto failure = testing::AssertionFailure() << "the outline is";
    for (const vela::Vector2d& corner : loop)
        failure << " (" << ToText(corner.x) << ", " << ToText(corner.y) << ")";
    return failure;
}

testing::AssertionResult HasOutcome(const EntityResult& entity, Outcome outcome, std::wstring_view message)
{
    // The message has to equal one of the entity's messages as a whole, not just occur in it.
    if (entity.outcome == outcome && (message.empty() || std::ranges::count(entity.messages, message) > 0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(entity);
}

std::vector<Point> Placed(std::vector<Point> corners, Point origin, double angle, bool isMirror)
{
    for (Point& corner : corners) {
        // Mirroring has to come before the turn. With origin (10, 0), a quarter turn and
        // mirroring, (2, 1) becomes (-2, 1), then (-1, -2), then (9, -2).
        const double x = isMirror ? -corner.x : corner.x;
        corner = {origin.x + x * std::cos(angle) - corner.y * std::sin(angle),
                  origin.y + x * std::sin(angle) + corner.y * std::cos(angle)};
    }
    return corners;
}

} // namespace tec::test
