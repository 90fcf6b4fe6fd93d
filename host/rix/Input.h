// The stream that RapidJSON parses. It takes the text chunk by chunk, so that a file is never in memory whole, and
// tells lines and columns.
#pragma once

#include "host/rix/Refusal.h"

#include <functional>

namespace rix {

class Input
{
public:
    using Ch = char;
    // Gives the next chunk, which replaces the one before, and an empty one at the end.
    using ReadChunk = std::function<std::string_view()>;

    explicit Input(ReadChunk readChunk);

    char Peek() const { return *m_pNext; }
    std::size_t Tell() const { return m_endOffset - static_cast<std::size_t>(m_pEnd - m_pNext); }

    char Take()
    {
        const char c = *m_pNext++;
        if (m_pNext == m_pEnd) [[unlikely]]
            NextChunk();
        return c;
    }

    // The characters from here on that stand for themselves in a JSON string and need no check of their encoding.
    // It leaves the chunk's last one to Take, so the result stays valid.
    std::string_view TakePlainAscii()
    {
        const char* pFirst = m_pNext;
        const char* p = pFirst;
        while (p + 1 != m_pEnd && static_cast<signed char>(*p) >= ' ' && *p != '"' && *p != '\\')
            ++p;
        m_pNext = p;
        return {pFirst, p};
    }

    void SkipToToken()
    {
        while (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t')
            Take();
        m_tokenOffset = Tell();
    }

    // A stream must have these, but only parsing in place calls them.
    char* PutBegin() { return nullptr; }
    void Put(char) {}
    std::size_t PutEnd(char*) { return 0; }

    bool IsExhausted() const { return m_isExhausted; }

    // Lines are counted once and forwards: an offset before the last one asked for must be on its line.
    Place Locate(std::size_t offset);
    Place LocateToken() { return Locate(m_tokenOffset); }

private:
    void NextChunk();
    void CountLinesUpTo(std::size_t offset);

    const char* m_pNext = nullptr;
    const char* m_pEnd = nullptr;
    std::size_t m_endOffset = 0;
    std::size_t m_tokenOffset = 0;
    bool m_isExhausted = false;
    ReadChunk m_readChunk;

    std::string_view m_uncounted;
    std::size_t m_countedOffset = 0;
    std::size_t m_line = 1;
    std::size_t m_lineOffset = 0;
};

} // namespace rix
