/*
 * Creates a strip through the line family and, on success, reports its element id to the callback
 * if one is given.
 */
#include "product/PostPouredStrip.h"

namespace tec {

IOrlaLineFamilyInstance* ITecPostPouredStripMother::Create(const TecPostPouredStripMotherInput* pInput,
                                                           vela::IModelView*, Callback onCreated)
{
    auto* pStrip = IOrlaLineFamilyInstance::Create(pInput);
    if (pStrip && onCreated)
        onCreated(pInput->pDocument, pStrip->GetElementId());
    return pStrip;
}

} // namespace tec
