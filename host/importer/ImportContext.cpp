/*
 * Holds the state of one import run and gives the static utilities access to it. The constructor
 * publishes the context through g_pContext and the destructor withdraws it, so Get works only in
 * between. Factories note the types they made, found or refused, and converters ask for them later
 * by guid, unit id or exchange ids. Type ids and the count of generated ids go into ExchangeData,
 * which outlives the run; the type pointers do not.
 */
#include "host/importer/ImportContext.h"

#include "importer/ImportUtil.h"
#include "vela/services/StringUtil.h"
#include "vela/services/TranslatorManager.h"

#include <algorithm>
#include <cstdlib>

namespace tec {
namespace {

ImportContext* g_pContext = nullptr;

// Exchange ids are positive, so no file can ever hold one of these. Their equal length keeps the order of their
// texts the order in which they were given.
constexpr int FirstGeneratedId = -1'000'000'000;

// The view owns nothing. GetParameters keeps such views as map keys, so the file's texts must
// outlive the context.
std::string_view TextOf(const Rix2String* pText)
{
    return pText ? pText->getValue() : "";
}

} // namespace

ImportContext::ImportContext(vela::IDocument& target, ExchangeData& exchangeData,
                             const morvane::objectbuf::Document& file)
    : document(target), data(exchangeData), relations(file)
{
    g_pContext = this;
}

ImportContext::~ImportContext()
{
    g_pContext = nullptr;
}

ImportContext& ImportContext::Get()
{
    if (!g_pContext)
        std::abort();
    return *g_pContext;
}

ImportContext* ImportContext::Find()
{
    return g_pContext;
}

bool ImportContext::NoteHostType(const RixInstanceType& record, const vela::IFamilyType* pHostType)
{
    if (!pHostType)
        return false;
    m_hostTypes[record.GetGuid()] = pHostType;
    data.typeIds[record.GetGuid()] = pHostType->GetElementId();
    // A host name that differs from the record's means that the type was renamed. It is filed
    // under the first exchange id alone, the same one that FindRenamedType looks up.
    if (pHostType->GetName() != record.GetType() && !record.GetRixId().empty())
        m_renamedTypesByFirstId[*record.GetRixId().begin()] = pHostType;
    return true;
}

// A null leaves an earlier note for the unit as it was. Unlike NoteHostType, this stores nothing
// in the exchange data, so the link lasts for this run only.
bool ImportContext::NoteUnitType(IdKey unitId, const vela::IFamilyType* pHostType)
{
    if (pHostType)
        m_hostTypes[unitId] = pHostType;
    return pHostType != nullptr;
}

const vela::IFamilyType* ImportContext::FindRenamedType(const RixIdSet& rixIds) const
{
    if (m_renamedTypesByFirstId.IsEmpty() || rixIds.empty())
        return nullptr;
    return m_renamedTypesByFirstId.Get(*rixIds.begin());
}

// The three raw texts form the key, so they are converted only for a new combination. The
// reference stays valid while the context lives, because a std::map does not move its entries.
const RixInstanceParameters& ImportContext::GetParameters(const Rix2Entity& entity)
{
    const std::array texts{TextOf(entity.getOriginalMaterialPtr()), TextOf(entity.getConcreteTypePtr()),
                           TextOf(entity.getConcreteGradePtr())};
    const auto [entry, isNew] = m_parameters.try_emplace(texts);
    if (isNew) {
        using vela::StringUtil::ToWString;
        // An entity without a grade gets the translated text that refers to the storey's grade.
        entry->second =
            RixInstanceParameters(ToWString(texts[0]), ToWString(texts[1]),
                                  texts[2].empty() ? Translate(L"楼层混凝土强度等级") : ToWString(texts[2]));
    }
    return entry->second;
}

bool IsNamedAfter(std::wstring_view hostName, std::wstring_view wantedName)
{
    if (!hostName.starts_with(wantedName))
        return false;
    const auto rest = hostName.substr(wantedName.size());
    // Accepts a number in brackets after the name: for "A (12)" the rest is " (12)", whose first
    // non-digit from index 2 on is the closing bracket at index 4. " ()" is too short to pass.
    return rest.empty() || (rest.size() > 3 && rest.starts_with(L" (") && rest.ends_with(L')') &&
                            rest.find_first_not_of(L"0123456789", 2) == rest.size() - 1);
}

std::wstring Translate(std::wstring_view text)
{
    return vela::TranslatorManager::Get()->Translate(L"TecDataExchange", text);
}

std::wstring ImportUtil::GenInstanceId(int)
{
    // Records can also be copied outside a run, where their ids meet no document's.
    static int countWithoutRun = 0;
    // The count is part of the exchange data, so a later run on the same document goes on below
    // the ids already given: -1000000000, -1000000001 and so on.
    int& count = g_pContext ? g_pContext->data.generatedIdCount : countWithoutRun;
    return std::to_wstring(FirstGeneratedId - count++);
}

} // namespace tec
