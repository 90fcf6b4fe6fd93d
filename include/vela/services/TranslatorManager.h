// Turns the literals of a domain into display texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vela {

class TranslatorManager
{
public:
    using Translator = std::function<std::wstring(std::wstring_view domain, std::wstring_view text)>;

    /// Never null.
    static TranslatorManager* Get();

    std::wstring Translate(std::wstring_view domain, std::wstring_view text) const;

    /// Installs `translator` and hands back the one before. Without a translator every text stays as it is.
    Translator SetTranslator(Translator translator);

private:
    Translator m_translator;
};

} // namespace vela
