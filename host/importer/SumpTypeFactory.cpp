/*
 * Makes sump pit family types from rectangular sizes by handing CreateSectionTypes a pattern,
 * which it copies and completes for each size.
 */
#include "importer/SumpTypeFactory.h"

#include "host/importer/TypeFactory.h"
#include "host/product/SumpPitForm.h"
#include "product/Categories.h"

namespace tec::RixTypeAndInstanceFactory {

bool CreateDefaultSectionSumpType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                  const SizesByGuid<RixRectSize>& sizes, bool)
{
    // The empty typeName lets CreateTypeFor use each record's own type name.
    return CreateSectionTypes(pDoc, types, sizes,
                              {.familyName = Translate(L"集水坑"),
                               .category = TectonCategoryUniIdentities::BICU_SUMP_PIT,
                               .typeName = {},
                               .instanceParameters = GetSumpPitParameters({}),
                               .pForm = std::make_shared<SumpPitForm>()});
}

} // namespace tec::RixTypeAndInstanceFactory
