// A new document with the add-in freshly started, and the means to look at what an import made of a fixture.
#pragma once

#include "bench/ExchangeText.h"
#include "host/importer/Importer.h"
#include "importer/IRixConverterInterface.h"
#include "vela/geometry/Body.h"

#include <gmock/gmock.h>

namespace tec {
/// So that a failed test names the entity and the reason.
void PrintTo(const Omission& omission, std::ostream* pOut);
} // namespace tec

namespace tec::test {

using namespace tec::text;

class Host
{
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// Also takes away a translator that the test installed.
    ~Host();

    /// The translator must be in place before the add-in starts, so this starts it again.
    void TranslateWithPrefix(const std::wstring& prefix);
    /// For a converter that start-up does not register.
    static void AddConverter(vela::OwnerPtr<IRixConverterInterface> opConverter);
    static void RemoveConfiguration();

    /// Every call after the first is a re-import. Throws when the reader refuses the text.
    const RunResult& Import(const Model& model, const ImportOptions& options = {});
    const RunResult& ImportText(std::string_view json, const ImportOptions& options = {});
    const RunResult& ImportExample(const std::string& group, const ImportOptions& options = {});

    vela::IDocument& Document() { return m_document; }
    const RunResult& LastRun() const { return m_runs.back(); }

    // Of the last run. These throw when there is no such entity, or not exactly the one element or body asked for.
    const EntityResult& Entity(int id) const;
    std::vector<vela::IElement*> Elements(int entityId) const;
    vela::IElement& ElementOf(int entityId) const;
    vela::OwnerPtr<vela::IBody> BodyOf(int entityId) const;
    vela::Box3d BoxOf(int entityId) const { return BodyOf(entityId)->GetBox(); }
    const std::wstring& TypeNameOf(int entityId) const { return ElementOf(entityId).GetType()->GetName(); }
    const std::wstring& FamilyNameOf(int entityId) const;
    /// A number from the entity's element or else from its type, by the name that the report gives it.
    double ParameterOf(int entityId, std::wstring_view name) const;

    /// Id, category, level, box and volume of every element that has a body: what a re-import must not change.
    std::vector<std::string> Snapshot() const;
    std::string Report() const;

private:
    vela::IDocument m_document;
    Importer m_importer{m_document};
    std::vector<RunResult> m_runs;
};

/// The text of examples/GROUP.rix.json.
std::string ReadExample(const std::string& group);

constexpr double Tolerance = 1e-3;

testing::AssertionResult IsBox(const vela::Box3d& box, const vela::Vector3d& min, const vela::Vector3d& max,
                               double tolerance = Tolerance);
/// The same corners, from any start and in either direction.
testing::AssertionResult IsOutline(const vela::IBody& body, const std::vector<Point>& corners,
                                   double tolerance = Tolerance);
/// The outcome, with `message` among the entity's messages unless it is empty.
testing::AssertionResult HasOutcome(const EntityResult& entity, Outcome outcome, std::wstring_view message = {});

/// Mirrors (x becomes -x) if asked, turns, then moves: what a point shape does to a section.
std::vector<Point> Placed(std::vector<Point> corners, Point origin, double angle = 0, bool isMirror = false);

} // namespace tec::test
