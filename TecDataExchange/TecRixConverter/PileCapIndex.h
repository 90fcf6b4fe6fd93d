// Finds the pile cap into which a parametric pile runs.
#pragma once

#include "Records/FoundationRecords.h"
#include "vela/geometry/Body.h"
#include "vela/geometry/BoxIndex.h"
#include "vela/model/Family.h"

#include <optional>

namespace tec {

/// Reads the document's caps at the first question, so they must not change while it lives.
class PileCapIndex
{
public:
    explicit PileCapIndex(const vela::IDocument& document) : m_document(document) {}

    /// The lowest cap underside that the pile's axis meets above the foot, relative to the pile's level; the record's
    /// own top when there is none. A cap above that top counts only when it is on the pile's level.
    double GetParameterizedPileTopLevelOffsetFromPileCap(const TecRixSectionlPile& pile);

private:
    struct Cap
    {
        const vela::IInstance* pInstance;
        vela::OwnerPtr<vela::IBody> opBody;
        double levelElevation;
        double topAboveLevel;
    };

    void ReadCaps();
    static std::optional<double> FindUnderside(const Cap& cap, const TecRixSectionlPile& pile);

    const vela::IDocument& m_document;
    std::optional<std::vector<Cap>> m_caps;
    vela::BoxIndex<std::size_t> m_capsByPlace;
};

} // namespace tec
