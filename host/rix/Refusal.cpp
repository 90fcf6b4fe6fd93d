/*
 * Quotes text for a message, cutting it after about 60 bytes.
 */
#include "host/rix/Refusal.h"

namespace rix {

std::string Quote(std::string_view text)
{
    constexpr std::size_t longest = 60;
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character, so the cut never splits one.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (quoted.size() > longest && startsCharacter)
            return quoted + "...\"";
        quoted += byte < ' ' ? '?' : c;
    }
    return quoted + '"';
}

} // namespace rix
