/*
 * Writes the document's types and elements and the import runs as one JSON object. `WriteAll`
 * sorts the elements into lists, and `Lines` writes each list, calling back for the members of
 * every item. Those callbacks end in the `Value` overloads, which choose the JSON form by the C++
 * type. Text gathers in `m_buffer` and is passed to the stream after each list item, so a long
 * report is not held in memory as a whole.
 */
#include "host/cli/Report.h"

#include "importer/DecimalProcessUtils.h"
#include "vela/geometry/Body.h"
#include "vela/model/Family.h"
#include "vela/model/ModelShape.h"
#include "vela/services/StringUtil.h"

#include <charconv>
#include <ostream>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>
#include <stdexcept>

namespace tec::cli {
namespace {

using vela::ElementKind;

const char* GetOutcomeName(Outcome outcome)
{
    // Indexed by the enumerator's value, so the names must keep the order of `Outcome`.
    constexpr const char* names[] = {"created", "existing", "rejected", "skipped"};
    return names[static_cast<int>(outcome)];
}

bool IsType(const vela::IElement& element)
{
    return element.GetKind() == ElementKind::FamilyType || element.GetKind() == ElementKind::GenericType;
}

// RapidJSON's writer, with every item of the long lists on a line of its own, so that two reports can be compared.
class LineWriter : public rapidjson::Writer<rapidjson::StringBuffer>
{
public:
    using Writer::Writer;

    void StartLineObject()
    {
        // Does the work of the writer's own `StartObject` with a line break put in. `Prefix`
        // writes the comma that separates items, so the break has to come after it and before the
        // brace.
        Prefix(rapidjson::kObjectType);
        os_->Put('\n');
        // The level records that an object is open, not an array, so the writer puts colons
        // between keys and values and `EndObject` finds its match.
        new (level_stack_.Push<Level>()) Level(false);
        WriteStartObject();
    }
};

class ReportWriter
{
public:
    ReportWriter(std::ostream& out, const vela::IDocument& document) : m_out(out), m_document(document) {}

    void WriteAll(std::span<const RunResult> runs)
    {
        std::vector<const vela::IElement*> types, elements;
        for (const vela::IElement* pElement : m_document.GetAllElements()) {
            // Families get no entry of their own; their names appear with their types and
            // elements.
            if (pElement->GetKind() != ElementKind::Family)
                (IsType(*pElement) ? types : elements).push_back(pElement);
        }

        m_json.StartObject();
        Lines("types", types, [&](const auto* pType) { WriteType(*pType); });
        Lines("elements", elements, [&](const auto* pElement) { WriteElement(*pElement); });
        Lines("runs", runs, [&](const RunResult& run) { WriteRun(run); });
        m_json.EndObject();
        // `Lines` flushes after each item, so the closing brackets are still in the buffer here.
        Flush();
        m_out << '\n';
    }

private:
    void WriteType(const vela::IElement& type)
    {
        Member("id", type.GetElementId());
        WriteFamily(&type);
        Member("name", type.GetName());
        WriteParameters(type);
    }

    void WriteElement(const vela::IElement& element)
    {
        Member("id", element.GetElementId());
        Member("category", element.GetCategory().GetName());
        // The name of an instance is left out, as is an empty one.
        if (element.GetKind() != ElementKind::Instance && !element.GetName().empty())
            Member("name", element.GetName());
        WriteFamily(element.GetType());
        WriteName("type", element.GetType());
        // `WriteName` writes null for a missing element, so this key is present even without a
        // level. The owner below is left out instead.
        WriteName("level", m_document.GetElement(element.GetLevelId()));
        Member("host", element.GetHostId());
        if (element.GetOwnerId().IsValid())
            Member("owner", element.GetOwnerId());
        WriteParameters(element);
        // The built body takes precedence, and the mesh is used when there is none. An element
        // with neither gets no box and no volume.
        if (const auto opBody = element.BuildBody())
            WriteBody(element, *opBody);
        else if (const auto* pShape = vela::IElementModelShape::FindGraphicsShape(element))
            WriteMesh(*pShape);
    }

    void WriteFamily(const vela::IElement* pType)
    {
        const auto* pFamilyType = vela::ElementCast<vela::IFamilyType>(pType);
        WriteName("family", pFamilyType ? pFamilyType->GetFamily() : nullptr);
    }

    void WriteName(const char* key, const vela::IElement* pElement)
    {
        m_json.Key(key);
        if (pElement)
            Value(pElement->GetName());
        else
            m_json.Null();
    }

    // An element may hold one value both as a parameter and in its external data; JSON wants each key once.
    void WriteParameters(const vela::IElement& element)
    {
        std::set<std::wstring, std::less<>> written;
        m_json.Key("parameters");
        m_json.StartObject();
        element.ForEachParameter([&](std::wstring_view name, const vela::ParameterValue& value) {
            // The first value reported under a name wins, and later ones are dropped.
            if (!written.emplace(name).second)
                return;
            // RapidJSON takes a string in this position as the key, so the overload for wide text
            // serves here too.
            Value(name);
            std::visit([&](const auto& held) { Value(held); }, value);
        });
        m_json.EndObject();
    }

    void WriteBox(const vela::Box3d& box)
    {
        m_json.Key("box");
        m_json.StartObject();
        Member("min", box.GetMin());
        Member("max", box.GetMax());
        m_json.EndObject();
    }

    void WriteMesh(const vela::IGraphicsElementShape& shape)
    {
        WriteBox(shape.GetBox());
        Member("volume", shape.GetVolume());
        m_json.Key("faces");
        m_json.Uint64(shape.GetFaceCount());
    }

    void WriteBody(const vela::IElement& element, const vela::IBody& body)
    {
        WriteBox(body.GetBox());
        Member("volume", element.GetVolume(body));
        if (const auto outline = body.GetOutline(); !outline.empty())
            Member("outline", outline);
        if (const auto path = body.GetPath(); !path.empty())
            Member("path", path);
        // Written only when true, so a missing key means that the body is exact.
        if (body.IsApproximate())
            Member("approximate", true);
    }

    void WriteRun(const RunResult& run)
    {
        // A file's name need not be UTF-8, but the report must be.
        Member("file", vela::StringUtil::ToWString(run.file));
        WriteLog(run.log);
        Member("warnings", run.warnings);
        Lines("journal", run.journal, [&](const JournalEntry& entry) {
            Member("name", entry.name);
            Member("value", entry.value);
        });
        Lines("entities", run.entities, [&](const EntityResult& entity) {
            Member("id", entity.id);
            Member("class", entity.className);
            // The conversion matters: a plain `const char*` would choose the `bool` overload of
            // `Value`, because a built-in conversion beats one through a constructor, and the
            // report would say true.
            Member("outcome", std::string_view(GetOutcomeName(entity.outcome)));
            Member("elements", entity.elements);
            Member("messages", entity.messages);
        });
    }

    void WriteLog(const ImportLog& log)
    {
        m_json.Key("log");
        m_json.StartObject();
        Lines("successes", log.GetSuccesses(), [&](const ImportLog::SuccessCount& entry) {
            Member("kind", entry.kind);
            Member("count", entry.count);
        });
        Lines("unimportedTypes", log.GetUnimportedTypes(), [&](const ImportLog::TypeEntry& entry) {
            Member("id", entry.typeKey);
            Member("name", entry.type.typeName);
            Member("message", entry.type.message);
            Member("reason", static_cast<int>(entry.type.reason));
        });
        Lines("unimportedInstances", log.GetUnimportedInstances(), [&](const UnimportedInstance& entry) {
            Member("id", entry.instanceId);
            Member("kind", entry.kind);
            Member("name", entry.name);
            Member("level", entry.levelName);
            Member("message", entry.message);
            Member("reason", static_cast<int>(entry.reason));
        });
        m_json.EndObject();
    }

    template <class Items, class WriteMembers>
    void Lines(const char* key, const Items& items, WriteMembers writeMembers)
    {
        // Lists may be nested, as the entities are within a run. The inner items then get lines of
        // their own as well.
        m_json.Key(key);
        m_json.StartArray();
        for (const auto& item : items) {
            m_json.StartLineObject();
            writeMembers(item);
            m_json.EndObject();
            Flush();
        }
        m_json.EndArray();
    }

    template <class T>
    void Member(const char* key, const T& value)
    {
        m_json.Key(key);
        Value(value);
    }

    void Value(bool flag) { m_json.Bool(flag); }
    void Value(int number) { m_json.Int(number); }
    void Value(std::string_view text) { m_json.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }
    void Value(std::wstring_view text) { Value(std::string_view(vela::StringUtil::ToUtf8(text))); }
    void Value(vela::ElementId id) { id.IsValid() ? m_json.Int(id.GetValue()) : m_json.Null(); }
    // Goes through the vector overload, so each coordinate is checked and rounded like any other
    // number.
    void Value(const vela::Vector2d& point) { Value(std::vector{point.x, point.y}); }
    void Value(const vela::Vector3d& point) { Value(std::vector{point.x, point.y, point.z}); }

    // Rounded, because the noise of a rotation says nothing. Adding zero clears a negative zero.
    void Value(double number)
    {
        // JSON has no form for infinity or NaN. The exception can come midway, when earlier items
        // have already gone to the stream.
        if (!vela::MathUtils::IsValid(number))
            throw std::runtime_error("a number is not finite");
        DecimalProcessUtils::NormalizeDecimal(number);
        // Fixed notation can be long: the largest double has 309 digits, and the tiniest need well
        // over 300 characters for their leading zeros.
        char text[400];
        // Gives the shortest digits that read back as the same number, whatever the locale, so
        // 1200.0 becomes 1200 and 2.5 stays 2.5.
        const char* pEnd = std::to_chars(text, std::end(text), number + 0.0, std::chars_format::fixed).ptr;
        m_json.RawValue(text, static_cast<std::size_t>(pEnd - text), rapidjson::kNumberType);
    }

    template <class T>
    void Value(const std::vector<T>& items)
    {
        m_json.StartArray();
        // Picks the overload by the item's type, so a list of points becomes an array of arrays.
        for (const T& item : items)
            Value(item);
        m_json.EndArray();
    }

    void Flush()
    {
        // Can be called with objects still open, because the writer keeps the nesting in its own
        // stack and not in this buffer.
        m_out.write(m_buffer.GetString(), static_cast<std::streamsize>(m_buffer.GetSize()));
        m_buffer.Clear();
    }

    std::ostream& m_out;
    const vela::IDocument& m_document;
    rapidjson::StringBuffer m_buffer;
    // Writes into `m_buffer`, so it is declared after it.
    LineWriter m_json{m_buffer};
};

} // namespace

void WriteReport(std::ostream& out, const vela::IDocument& document, std::span<const RunResult> runs)
{
    ReportWriter(out, document).WriteAll(runs);
}

} // namespace tec::cli
