// The hole that one element cuts into another. The cutter is the opening's owner, the element cut its host.
#pragma once

#include "vela/model/Document.h"

namespace vela {

class IElementOpening : public ElementOfKind<IElementOpening, ElementKind::Opening>
{
public:
    /// A cutter has one opening: a further call moves that one to the new host. Null unless the ids name two elements.
    static IElementOpening* Create(IDocument* pDocument, ElementId cutterId, ElementId hostId, bool isVisible);

    static IElementOpening* GetOpeningOfCutter(const IElement& cutter);
    static std::vector<IElementOpening*> GetOpeningsInHost(const IElement& host);

    explicit IElementOpening(IDocument& document);

    /// Follows the cutter's present size.
    double GetRemovedVolume() const;

    ElementId GetLevelId() const override;
    void ForEachParameter(const ParameterVisitor& visit) const override;
};

} // namespace vela
