/*
 * Cuts an ordered run of edges into the loops of one polygon in a single pass, never reordering
 * them.
 */
#include "host/product/EdgeChains.h"

namespace tec {

vela::IPolygon ChainEdges(std::span<const vela::Edge2d> edges)
{
    const auto leadsTo = [&](std::size_t from, std::size_t to) {
        return vela::Vector2dUtils::IsEqual(edges[from].end, edges[to].start, vela::Constants::LENGTH_EPS);
    };
    vela::IPolygon polygon;
    for (std::size_t first = 0, last = 0; last < edges.size(); ++last) {
        // The last edge has no successor, so it ends its chain whether or not that closes.
        if (last + 1 < edges.size() && leadsTo(last, last + 1) && !leadsTo(last, first))
            continue;
        polygon.AddLoop(vela::IPolyCurve({edges.data() + first, edges.data() + last + 1}));
        first = last + 1;
    }
    return polygon;
}

} // namespace tec
