/*
 * Feeds the parser from chunks and turns byte offsets into lines and columns. The constructor
 * loads the first chunk so that Peek has a character at once. Line counting lags behind reading
 * and catches up when a place is asked for or a chunk ends.
 */
#include "host/rix/Input.h"

#include <algorithm>

namespace rix {

Input::Input(ReadChunk readChunk) : m_readChunk(std::move(readChunk))
{
    NextChunk();
}

void Input::NextChunk()
{
    // Must come before m_readChunk, which replaces the text that m_uncounted still views.
    CountLinesUpTo(m_endOffset);
    std::string_view chunk = m_isExhausted ? std::string_view() : m_readChunk();

    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (m_endOffset == 0 && chunk.starts_with(byteOrderMark))
        chunk.remove_prefix(byteOrderMark.size());
    m_uncounted = chunk;

    // The parser expects a zero byte at the end, and after a broken character it may ask for more.
    m_isExhausted = chunk.empty();
    if (m_isExhausted)
        chunk = std::string_view("\0", 1);

    m_pNext = chunk.data();
    m_pEnd = m_pNext + chunk.size();
    m_endOffset += chunk.size();
}

Place Input::Locate(std::size_t offset)
{
    CountLinesUpTo(offset);
    // Columns count bytes from 1: offset 12 on a line that starts at 10 is column 3. An offset
    // before the line start gives column 1.
    return {m_line, offset - std::min(offset, m_lineOffset) + 1};
}

void Input::CountLinesUpTo(std::size_t offset)
{
    if (offset <= m_countedOffset)
        return;
    const std::string_view text = m_uncounted.substr(0, offset - m_countedOffset);
    for (std::size_t i = text.find('\n'); i != text.npos; i = text.find('\n', i + 1)) {
        ++m_line;
        m_lineOffset = m_countedOffset + i + 1;
    }
    m_uncounted.remove_prefix(text.size());
    m_countedOffset += text.size();
}

} // namespace rix
