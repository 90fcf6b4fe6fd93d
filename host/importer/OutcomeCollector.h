// Listens to a run, and afterwards works out what became of each entity, so that nothing vanishes unlisted.
#pragma once

#include "host/importer/ImportContext.h"
#include "host/importer/RunResult.h"
#include "vela/services/DebugMessageMgr.h"

namespace tec {

class OutcomeCollector final : public vela::DiagnosticsObserver
{
public:
    /// Elements that the document has already count as an earlier run's.
    OutcomeCollector(const ImportContext& context, RunResult& result);

    void OnWarning(std::wstring_view message, const vela::SourcePlace& where) override;
    void OnAssertion(std::string_view expression, const vela::SourcePlace& where) override;
    void OnJournalEntry(std::wstring_view name, std::wstring_view value) override;

    /// Fills the result's entities and omissions.
    void Finish(const morvane::objectbuf::Document& file);

private:
    using Entities = std::span<const Rix2Entity* const>;

    void AddEntity(const Rix2Entity& entity, Entities parts);
    bool HasFailedUpdate(const Rix2Entity& entity, Entities parts, const EntityResult& result) const;
    bool IsHalfMade(const EntityResult& result) const;
    std::vector<vela::ElementId> GetElements(const Rix2Entity& entity, Entities parts) const;
    std::vector<const Rix2Entity*> TakeRejectedParts(Entities parts, EntityResult& result);
    std::vector<std::wstring> TakeRejections(const Rix2Entity& entity);
    void AddWarnings(const Rix2Entity& entity, std::vector<std::wstring>& messages) const;
    void AddOmittedParts(const Rix2Entity& entity, Entities parts);
    void AddOmission(const Rix2Entity& entity, const std::vector<std::wstring>& reasons);
    void AddOmittedCopies();
    bool HasElement(IdKey id) const;
    bool HasEmptyStair(const EntityResult& result) const;

    const ImportContext& m_context;
    RunResult& m_result;
    vela::ElementId m_firstNewId;
    IdMap<std::vector<std::size_t>> m_warningsBySubject;
    IdMap<bool> m_failedUpdates;
    std::vector<std::int64_t> m_warnedCopies;
    IdMap<std::vector<const UnimportedInstance*>> m_rejections; // those not yet listed
};

} // namespace tec
