// The product's factory for architectural families. It keeps the rules of RixTypeAndInstanceFactory.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec {

using SizesByName = std::map<std::wstring, vela::RectSize>;

class TecArchitectureTypeFactory
{
public:
    /// Never null. The factory has no state.
    static const TecArchitectureTypeFactory* Get()
    {
        static constexpr TecArchitectureTypeFactory factory;
        return &factory;
    }

    /// A flight at a point, with the thickness of its slab. It rises along +y from the right end of its first riser.
    static bool CreateStairStepType(vela::IDocument* pDoc, const RixTypeRecords& types, const std::wstring& familyName,
                                    const SizesByGuid<double>& thicknesses);

    /// The records of the family's own kind, door or window, get the type that is made under their type name.
    static bool CreateDefaultDoorType(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByName& sizes);
    static bool CreateDefaultWindowType(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByName& sizes);
    /// Every type has the family's own sizes, so none is ever renamed.
    static bool CreateDefaultCompositeSwingWinType(vela::IDocument* pDoc, const std::vector<std::wstring>& typeNames);

    /// A parapet stands on its curve: a rectangle with the middle of its bottom edge, a profile with its origin.
    static bool CreateDefaultRectSectionParapetType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                    const std::wstring& familyName,
                                                    const SizesByGuid<RixRectSize>& sizes);
    static bool CreateCustomizedProfileParapetType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                   const std::vector<RixCustomizedStrutureData>& profiles);

    static bool CreatePostPouredStripType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                          const std::wstring& familyName, const SizesByGuid<double>& widths);
};

} // namespace tec
