/*
 * Turns JSON text into a Document, or into one line that says why it was refused. Read pulls
 * chunks through Input, the parser reports what it finds to Handler, and Handler passes it as
 * tokens to ClassFirst, which works on a Store. A fault on the way is thrown as a Refusal and
 * caught in Read, so a half-filled Store is dropped and never becomes a document.
 */
#include "host/rix/Reader.h"

#include "host/rix/ClassFirst.h"
#include "host/rix/Expansion.h"
#include "host/rix/Input.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

// The parser calls this between tokens, so the input does its own skipping. The specialization
// must stand before the parser is instantiated below.
template <>
inline void rapidjson::SkipWhitespace(rix::Input& input)
{
    input.SkipToToken();
}

namespace rix {
namespace {

// Numbers are converted here, as exactly as with the parser's full-precision flag: that conversion reads beyond its
// tables for numbers near the end of the range of doubles.
constexpr unsigned ParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

constexpr std::size_t ChunkSize = std::size_t{64} * 1024;
constexpr const char* NumberTooLarge = "a number beyond 1e12";

// For a number outside the range of doubles. The parser has refused those that are too large by their digits alone.
bool IsTiny(std::string_view number)
{
    const std::size_t exponent = number.find_first_of("eE");
    // With an exponent its sign decides: 1e-400 is tiny, 1e400 is not. Without one, a tiny number
    // has to begin with "0." or "-0.", hence position 0 or 1.
    return exponent == number.npos ? number.find("0.") <= 1 : number[exponent + 1] == '-';
}

double ParseNumber(std::string_view text)
{
    // from_chars leaves this untouched when a number is out of range, so 1e-400 is read as 0.
    double value = 0;
    const bool isInRange = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    if (isInRange ? std::abs(value) > LargestNumber : !IsTiny(text))
        throw Refusal{NumberTooLarge};
    return value;
}

// Nearly all of a file is ASCII, which needs no check character by character.
struct Utf8 : rapidjson::UTF8<>
{
    template <class Output>
    static bool Validate(Input& input, Output& output)
    {
        // Only an output with Push can take a whole run at once. The parser looks for quotes,
        // backslashes and control characters between calls, so a run must end before any of them.
        // An empty run falls through to the check of a single character.
        if constexpr (requires { output.Push(1); }) {
            if (const std::string_view plain = input.TakePlainAscii(); !plain.empty()) {
                std::memcpy(output.Push(static_cast<rapidjson::SizeType>(plain.size())), plain.data(), plain.size());
                return true;
            }
        }
        return rapidjson::UTF8<>::Validate(input, output);
    }
};

class Handler : public rapidjson::BaseReaderHandler<Utf8, Handler>
{
public:
    using Size = rapidjson::SizeType;
    using Type = Token::Type;

    explicit Handler(ClassFirst& sink) : m_sink(sink) {}

    bool StartObject() { return Send({Type::StartObject}); }
    bool EndObject(Size) { return Send({Type::EndObject}); }
    bool StartArray() { return Send({Type::StartArray}); }
    bool EndArray(Size) { return Send({Type::EndArray}); }
    // The text lies in the parser's own buffer and is good only until this call returns.
    bool Key(const char* pText, Size size, bool) { return Send({Type::Key, {pText, size}}); }
    bool String(const char* pText, Size size, bool) { return Send({Type::String, {pText, size}}); }
    // Called for every number because of kParseNumbersAsStringsFlag. The conversion may throw, and
    // the Refusal then passes out through the parser.
    bool RawNumber(const char* pText, Size size, bool) { return Send({Type::Number, {}, ParseNumber({pText, size})}); }
    bool Bool(bool value) { return Send({Type::Bool, {}, value ? 1.0 : 0.0}); }
    bool Null() { return Send({Type::Null}); }

private:
    [[gnu::always_inline]] bool Send(const Token& token)
    {
        // Send reports success every time, so the handler stops the parser only by an exception.
        m_sink.Accept(token);
        return true;
    }

    ClassFirst& m_sink;
};

std::string Describe(rapidjson::ParseErrorCode code)
{
    // Worded as in ParseNumber, so that it makes no difference to the user which of the two found
    // the number too large.
    if (code == rapidjson::kParseErrorNumberTooBig)
        return NumberTooLarge;
    if (code == rapidjson::kParseErrorStringInvalidEncoding)
        return "bad encoding: not UTF-8";
    return std::string("bad JSON: ") + rapidjson::GetParseError_En(code);
}

void Parse(Input& input, ClassFirst& sink)
{
    Handler handler(sink);
    const rapidjson::ParseResult result = rapidjson::GenericReader<Utf8, Utf8>().Parse<ParseFlags>(input, handler);
    // The parser's errors carry their own offset. A Refusal thrown without a place gets it in
    // Read, from where the sink stands.
    if (result.IsError())
        throw Refusal{Describe(result.Code()), input.Locate(result.Offset())};
    // The parser takes a zero byte for the end.
    if (!input.IsExhausted())
        throw Refusal{"bad JSON: a zero byte"};
    sink.Finish();
}

ReadResult Read(Input::ReadChunk readChunk)
{
    Input input(std::move(readChunk));
    auto opStore = std::make_unique<Store>();
    ClassFirst sink(*opStore, [&] { return input.LocateToken(); });
    try {
        Parse(input, sink);
        // Runs after the parse, when the store holds the whole file, but inside the try, so that
        // its refusal becomes an error line too.
        CheckExpansion(*opStore, input.Tell());
    } catch (const Refusal& refusal) {
        const Place place = refusal.place ? *refusal.place : sink.Locate();
        return {nullptr, std::to_string(place.line) + ':' + std::to_string(place.column) + ": " + refusal.cause};
    }
    return {std::make_unique<morvane::objectbuf::Document>(std::move(opStore)), {}};
}

ReadResult FailOnFile(const std::filesystem::path& path, int errorNumber)
{
    return {nullptr, path.string() + ": cannot be read: " + std::generic_category().message(errorNumber)};
}

} // namespace

ReadResult ReadText(std::string_view json)
{
    // The whole text is the first chunk. Each later call gives an empty one, as a file does at its
    // end.
    return Read([&json] { return std::exchange(json, {}); });
}

ReadResult ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return FailOnFile(path, errno);

    // One buffer serves all chunks, so a view of it is good only until the next chunk is read.
    std::vector<char> chunk(ChunkSize);
    int errorNumber = 0;
    ReadResult result = Read([&] {
        file.read(chunk.data(), ChunkSize);
        // Keeps the code of the first failure, since later calls may change errno.
        if (file.bad() && errorNumber == 0)
            errorNumber = errno;
        return std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount()));
    });
    // Comes before the result is looked at: a text cut short by a failed read would otherwise be
    // reported as bad JSON.
    if (file.bad())
        return FailOnFile(path, errorNumber);
    if (!result.opDocument)
        result.error = path.string() + ':' + result.error;
    return result;
}

} // namespace rix
