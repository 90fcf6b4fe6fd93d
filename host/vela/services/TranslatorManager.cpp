/*
 * Sends texts through one exchangeable function; without one, they come back unchanged.
 */
#include "vela/services/TranslatorManager.h"

#include <utility>

namespace vela {

TranslatorManager* TranslatorManager::Get()
{
    static TranslatorManager manager;
    return &manager;
}

std::wstring TranslatorManager::Translate(std::wstring_view domain, std::wstring_view text) const
{
    return m_translator ? m_translator(domain, text) : std::wstring(text);
}

// Returns the previous translator, so that a caller can put it back later.
TranslatorManager::Translator TranslatorManager::SetTranslator(Translator translator)
{
    return std::exchange(m_translator, std::move(translator));
}

} // namespace vela
