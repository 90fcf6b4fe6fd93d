/*
 * Turns OBJ text into one polygon mesh and its box in a single forward pass. Read hands text in
 * chunks to a Splitter, which joins them into lines, and continued lines into statements, for its
 * Builder. Words walks through a statement, while an IndexedList for each kind of item tracks the
 * indices that faces ask for. Finish has to come last, as it takes in the remaining text and
 * checks indices that pointed ahead. A fault at any depth throws a Refusal, which Read turns into
 * a result without a mesh.
 */
#include "host/product/ObjReader.h"

#include "vela/services/StringUtil.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace tec::obj {
namespace {

constexpr std::size_t ChunkSize = 1 << 16;
// Room for a face of a million corners; it ends the reading of what is no text at all.
constexpr std::size_t LongestStatement = 1 << 25;
// As in an exchange file. Areas and volumes then stay finite in every unit.
constexpr double LargestCoordinate = 1e12;
// The mesh stores corners and face ends as 32-bit numbers, so counts beyond this would wrap.
constexpr std::size_t MostItems = std::numeric_limits<std::uint32_t>::max();
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Ends the reading; it never leaves this file.
struct Refusal
{
    std::string cause;
    std::size_t line = 0;
};

bool IsBlank(char c)
{
    // The carriage return counts as a blank, so lines that end in CR LF need no care elsewhere.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view WithoutEndBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The words of one statement, up to its comment.
class Words
{
public:
    // Holds pointers into the text and copies nothing, so the text must outlive this object.
    explicit Words(std::string_view text) : m_pNext(text.data()), m_pEnd(text.data() + text.size()) {}

    /// Moves to the next word; false when there is none.
    bool Advance()
    {
        while (m_pNext != m_pEnd && IsBlank(*m_pNext))
            ++m_pNext;
        // The start of the word is kept apart from the reading position, so that an error can
        // quote the whole word after part of it has been read.
        m_pWord = m_pNext;
        return !IsAtWordEnd();
    }

    // A '#' ends a word even without a blank before it, so "3#x" reads as 3.
    bool IsAtWordEnd() const { return m_pNext == m_pEnd || IsBlank(*m_pNext) || *m_pNext == '#'; }

    std::string_view TakeWord()
    {
        while (!IsAtWordEnd())
            ++m_pNext;
        return {m_pWord, m_pNext};
    }

    std::string_view GetRest() const
    {
        // For names, which may hold blanks: after Advance, "left door # old" gives "left door".
        const std::string_view rest(m_pNext, m_pEnd);
        return WithoutEndBlanks(rest.substr(0, rest.find('#')));
    }

    bool Take(char c)
    {
        const bool isNext = m_pNext != m_pEnd && *m_pNext == c;
        m_pNext += isNext;
        return isNext;
    }

    template <class Number>
    bool TakeNumber(Number& number)
    {
        // from_chars accepts a minus but no plus, so the plus is skipped here. Without the second
        // test "+-5" would pass as -5.
        if (Take('+') && Take('-'))
            return false;
        const auto [pRest, error] = std::from_chars(m_pNext, m_pEnd, number);
        // The position moves even on an error. Whether the number fills its word is left to the
        // caller, as a corner goes on with a slash.
        m_pNext = pRest;
        return error == std::errc();
    }

    /// The start of the current word, safe to show on a terminal.
    std::string QuoteWord()
    {
        // A word can be as long as a whole statement, so the quotation is cut to keep the message
        // short.
        constexpr std::size_t Longest = 40;
        std::string word(TakeWord().substr(0, Longest));
        std::ranges::replace_if(
            word, [](char c) { return c < ' ' || c > '~'; }, '?');
        return '"' + word + '"';
    }

private:
    const char* m_pNext;
    const char* m_pEnd;
    const char* m_pWord = nullptr;
};

/// One of the lists that faces point into. A positive index may point ahead, so its range is known only at the end.
struct IndexedList
{
    const char* itemName;
    // The number of items read so far, which is also the base for negative indices.
    std::size_t count = 0;
    // Keeping the highest index and its line is enough to check all positive ones at the end, with
    // no list of them.
    std::size_t highestIndex = 0;
    std::size_t highestIndexLine = 0;

    Refusal OutOfRange(const std::string& index, std::size_t line) const
    {
        return {std::string(itemName) + " index " + index + " is out of range", line};
    }

    /// From 0.
    std::size_t Resolve(std::int64_t index, std::size_t line)
    {
        // Negative indices count back from the newest item at this point of the text. With 5
        // items, -1 gives 4 and -5 gives 0, while -6 falls through to the refusal below.
        if (index < 0 && index >= -static_cast<std::int64_t>(count))
            return count - static_cast<std::size_t>(-index);
        // Indices start at 1, so 0 is refused as well.
        if (index <= 0 || static_cast<std::uint64_t>(index) > MostItems)
            throw OutOfRange(std::to_string(index), line);
        // With 5 items so far, index 7 is noted and gives 6. It is refused in CheckRange unless
        // two more items follow.
        if (static_cast<std::size_t>(index) > highestIndex) {
            highestIndex = static_cast<std::size_t>(index);
            highestIndexLine = line;
        }
        return static_cast<std::size_t>(index) - 1;
    }

    void CheckRange() const
    {
        if (highestIndex > count)
            throw OutOfRange(std::to_string(highestIndex), highestIndexLine);
    }
};

vela::Box3d GetBoxOfFaces(const vela::Mesh& mesh)
{
    std::vector<char> isUsed(mesh.vertices.size());
    // Relies on CheckRange having passed, since a corner out of range would write outside the
    // array.
    for (const std::uint32_t corner : mesh.corners)
        isUsed[corner] = true;
    vela::Box3d box;
    // The marks and the vertices have the same length and are walked in step. Vertices without a
    // face would otherwise stretch the box.
    for (auto used = isUsed.begin(); const vela::Vector3d& vertex : mesh.vertices) {
        if (*used++)
            box.MergePoint(vertex);
    }
    return box;
}

/// Builds the mesh from statements.
class Builder
{
public:
    void Add(std::string_view statement, std::size_t line)
    {
        m_line = line;
        Words words(statement);
        if (!words.Advance())
            return;
        // Statements with other keywords fall through all the tests below and are passed over
        // unchecked.
        const std::string_view keyword = words.TakeWord();
        if (keyword == "f")
            AddFace(words);
        else if (keyword == "v")
            AddVertex(words);
        else if (keyword == "vt")
            CountItem(m_texturePoints, words);
        else if (keyword == "vn")
            CountItem(m_normals, words);
        else if (keyword == "o" || keyword == "g")
            m_nextNodeName = words.Advance() ? words.GetRest() : "";
    }

    ReadResult Finish()
    {
        // This must come before the box is computed, which uses the corners as array positions.
        for (const IndexedList* pList : {&m_vertices, &m_texturePoints, &m_normals})
            pList->CheckRange();
        if (m_opGroup->mesh.faceEnds.empty())
            throw Refusal{"the file has no face"};
        ReadResult result;
        result.box = GetBoxOfFaces(m_opGroup->mesh);
        // The group is moved out, so a Builder can finish once.
        result.opGroup = std::move(m_opGroup);
        return result;
    }

private:
    [[noreturn]] void Refuse(std::string cause) const { throw Refusal{std::move(cause), m_line}; }

    double TakeNumber(Words& words) const
    {
        double number = 0;
        // from_chars stops at the first character that does not fit, so "1.5x" is caught by the
        // test for the word's end. It also reads "inf" and "nan", which the last test refuses.
        if (!words.TakeNumber(number) || !words.IsAtWordEnd() || !std::isfinite(number))
            Refuse(words.QuoteWord() + " is not a number");
        return number;
    }

    double TakeCoordinate(Words& words) const
    {
        if (!words.Advance())
            Refuse("a vertex needs three coordinates");
        const double coordinate = TakeNumber(words);
        if (std::abs(coordinate) > LargestCoordinate)
            Refuse(words.QuoteWord() + " is beyond 1e12");
        return coordinate;
    }

    void AddVertex(Words& words)
    {
        // The braces matter: they fix the evaluation order from left to right, so the words become
        // x, y and z. Parentheses would leave that order open.
        const vela::Vector3d vertex{TakeCoordinate(words), TakeCoordinate(words), TakeCoordinate(words)};
        m_opGroup->mesh.vertices.push_back(vertex);
        // A weight or a colour may follow.
        CountItem(m_vertices, words);
    }

    // The numbers are checked but not kept.
    void CountItem(IndexedList& list, Words& words) const
    {
        // Also reads what follows a vertex's three coordinates, so a word there that is no number
        // refuses the file.
        while (words.Advance())
            TakeNumber(words);
        if (++list.count > MostItems)
            Refuse("the mesh is too large");
    }

    std::size_t TakeIndex(IndexedList& list, Words& words) const
    {
        std::int64_t index = 0;
        if (!words.TakeNumber(index))
            RefuseCorner(words);
        return list.Resolve(index, m_line);
    }

    [[noreturn]] void RefuseCorner(Words& words) const { Refuse(words.QuoteWord() + " is not a corner of a face"); }

    // v, v/vt, v//vn or v/vt/vn; some writers keep the slashes of indices that they leave out.
    std::uint32_t TakeCorner(Words& words)
    {
        const std::size_t vertex = TakeIndex(m_vertices, words);
        // A slash with nothing after it is accepted, so "3/" means the same as "3".
        if (words.Take('/') && !words.IsAtWordEnd()) {
            // In "3//7" the second slash is taken here, and 7 is read as the normal. In "3/4/7"
            // this test fails, 4 is read as the texture index, and the slash after it is taken
            // below.
            if (!words.Take('/')) {
                // The result is dropped, but the call notes the index, so a texture or normal
                // index out of range still refuses the file.
                TakeIndex(m_texturePoints, words);
                if (!words.IsAtWordEnd() && !words.Take('/'))
                    RefuseCorner(words);
            }
            if (!words.IsAtWordEnd())
                TakeIndex(m_normals, words);
        }
        // Catches leftovers such as the fourth part of "1/2/3/4".
        if (!words.IsAtWordEnd())
            RefuseCorner(words);
        return static_cast<std::uint32_t>(vertex);
    }

    void AddFace(Words& words)
    {
        vela::Mesh& mesh = m_opGroup->mesh;
        const std::size_t firstCorner = m_cornerCount;
        // The corners go straight into the mesh. A refusal halfway leaves a partial face there,
        // which does no harm as the whole mesh is then dropped.
        for (; words.Advance(); ++m_cornerCount)
            mesh.corners.push_back(TakeCorner(words));
        if (m_cornerCount - firstCorner < 3)
            Refuse("a face needs at least three corners");
        // The count is wider than 32 bits, so it cannot wrap before this test. The test must
        // precede the narrowing cast below.
        if (m_cornerCount > MostItems)
            Refuse("the mesh is too large");

        // A node is opened by its first face and stores that face's position. A name with no face
        // after it is replaced by the next one, so no empty nodes arise.
        if (m_nextNodeName)
            m_opGroup->nodes.push_back({vela::StringUtil::ToWString(*m_nextNodeName), mesh.faceEnds.size()});
        m_nextNodeName.reset();
        // Ends are running totals: two triangles and a quad give 3, 6 and 10. A face's corners
        // start where the face before it ends.
        mesh.faceEnds.push_back(static_cast<std::uint32_t>(m_cornerCount));
    }

    vela::OwnerPtr<vela::IGraphicsNodeGroup> m_opGroup = std::make_unique<vela::IGraphicsNodeGroup>();
    IndexedList m_vertices{"vertex"};
    IndexedList m_texturePoints{"texture"};
    IndexedList m_normals{"normal"};
    std::size_t m_cornerCount = 0;
    /// Set while the next face opens a node.
    std::optional<std::string> m_nextNodeName = "";
    std::size_t m_line = 0;
};

/// Cuts text that comes in chunks into statements. A line that lies whole in a chunk is read where it is.
class Splitter
{
public:
    void AddChunk(std::string_view chunk)
    {
        // Chunks may break anywhere: "v 1 2" followed by " 3" and a line feed is put together as
        // "v 1 2 3". The rest after the last line feed waits for the next chunk.
        for (std::size_t end; (end = chunk.find('\n')) != chunk.npos; chunk.remove_prefix(end + 1)) {
            if (m_unfinishedLine.empty()) {
                AddLine(chunk.substr(0, end));
            } else {
                Append(m_unfinishedLine, chunk.substr(0, end));
                // The exchange empties the member before the line is handled. The old text lives
                // until the call returns, so the view of it stays valid.
                AddLine(std::exchange(m_unfinishedLine, {}));
            }
        }
        Append(m_unfinishedLine, chunk);
    }

    ReadResult Finish()
    {
        // The last line may lack a line feed. When there is no such line, this adds an empty one,
        // which the Builder ignores.
        AddLine(m_unfinishedLine);
        // This ends a statement that the last line left open.
        AddLine("");
        return m_builder.Finish();
    }

private:
    void AddLine(std::string_view line)
    {
        if (++m_lineCount == 1 && line.starts_with(ByteOrderMark))
            line.remove_prefix(ByteOrderMark.size());
        // A statement over several lines is reported at its first line, so the number is taken
        // while none is open.
        if (m_openStatement.empty())
            m_statementLine = m_lineCount;

        // Blanks go first, since a carriage return after the backslash would hide the
        // continuation.
        line = WithoutEndBlanks(line);
        // A comment may well end in a folder's name.
        if (line.ends_with('\\') && line.find('#') == line.npos) {
            Append(m_openStatement, line);
            // The backslash becomes a blank, so that "f 1 2\" followed by "3 4" reads as "f 1 2 3
            // 4" and not as "f 1 23 4". The text is then not empty, which marks the statement as
            // open.
            m_openStatement.back() = ' ';
        } else if (m_openStatement.empty()) {
            m_builder.Add(line, m_statementLine);
        } else {
            Append(m_openStatement, line);
            m_builder.Add(std::exchange(m_openStatement, {}), m_statementLine);
        }
    }

    void Append(std::string& text, std::string_view more) const
    {
        // Tested before the text grows, so a file without line feeds cannot fill the memory.
        if (text.size() + more.size() > LongestStatement)
            throw Refusal{"a line is longer than 32 MiB"};
        text += more;
    }

    // Lines reach it as whole statements, and it is destroyed together with the Splitter when a
    // refusal ends the reading.
    Builder m_builder;
    std::string m_unfinishedLine;
    std::string m_openStatement;
    std::size_t m_lineCount = 0;
    std::size_t m_statementLine = 0;
};

template <class Feed>
ReadResult Read(Feed feed)
{
    try {
        Splitter splitter;
        feed(splitter);
        return splitter.Finish();
    } catch (Refusal& refusal) {
        return {nullptr, {}, std::move(refusal.cause), refusal.line};
    }
}

} // namespace

ReadResult ReadText(std::string_view text)
{
    return Read([&](Splitter& splitter) { splitter.AddChunk(text); });
}

ReadResult ReadFile(const std::filesystem::path& path)
{
    return Read([&](Splitter& splitter) {
        const auto close = [](std::FILE* pOpen) { std::fclose(pOpen); };
        // The deleter is not called for a null pointer, so a file that did not open needs no case
        // of its own here.
        const std::unique_ptr<std::FILE, decltype(close)> opFile(std::fopen(path.c_str(), "rb"));
        std::vector<char> chunk(ChunkSize);
        // A short read at the end of the file is still handed over, as the end is tested after it.
        // A file that did not open skips the loop and is refused below.
        while (opFile && !std::feof(opFile.get()) && !std::ferror(opFile.get()))
            splitter.AddChunk({chunk.data(), std::fread(chunk.data(), 1, chunk.size(), opFile.get())});
        // An error in the middle of the file also refuses it, so that a part is not taken for the
        // whole. No line is given, which leaves it at 0.
        if (!opFile || std::ferror(opFile.get()))
            throw Refusal{std::string("the file cannot be read: ") + std::strerror(errno)};
    });
}

} // namespace tec::obj
