/*
 * Checks the text helpers and the channels that report to diagnostics observers. The text tests
 * compare single calls with fixed results, and the observer test follows who hears a message as
 * observers come and go.
 */
#include "vela/services/DebugMessageMgr.h"
#include "vela/services/JournalUtils.h"
#include "vela/services/StringUtil.h"

#include <gmock/gmock.h>

namespace vela {
namespace {

using namespace StringUtil;
using testing::ElementsAre;

TEST(StringUtil, WritesNumbers)
{
    EXPECT_EQ(ToWString(239.6, 0), L"240");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(ToWString(-0.2, 0), L"0");
    EXPECT_EQ(ToWString(-0.25, 3), L"-0.250");
    // The 351 characters are a minus sign, 309 digits, a point and 40 decimals, so the requested
    // 1000 decimals are capped.
    EXPECT_EQ(ToWString(-1.7e308, 1000).size(), 351u);
    EXPECT_EQ(FormatWString(L"%d$%d$%d", 3'500'000'000, -2, 0), L"3500000000$-2$0");
}

TEST(StringUtil, ConvertsUtf8AndReplacesWhatIsMalformed)
{
    EXPECT_EQ(ToWString("aé柱\U00020000"), L"aé柱\U00020000");
    EXPECT_EQ(ToUtf8(L"aé柱\U00020000"), "aé柱\U00020000");
    // In turn: a lone continuation byte, a sequence cut short, an overlong form, a surrogate and a
    // value above U+10FFFF. Each becomes one replacement character, and the x after it survives.
    for (const char* malformed : {"\x80x", "\xE6\x9Fx", "\xC0\x80x", "\xED\xA0\x80x", "\xF4\x90\x80\x80x"})
        EXPECT_EQ(ToWString(malformed), L"\uFFFDx");
    EXPECT_EQ(ToWString("\xE6"), L"\uFFFD");
}

TEST(StringUtil, TrimsAndSplits)
{
    EXPECT_EQ(TrimSpace(L" \t1 2\r\n"), L"1 2");
    EXPECT_EQ(TrimSpace(L"  "), L"");
    EXPECT_THAT(SplitString(L";a;;b;", L";", false), ElementsAre(L"a", L"b"));
    EXPECT_THAT(SplitString(L"a;;b;", L";", true), ElementsAre(L"a", L"", L"b", L""));
}

TEST(DiagnosticsObserver, HearsEveryChannelWhileItLives)
{
    struct Recorder : DiagnosticsObserver
    {
        void OnWarning(std::wstring_view message, const SourcePlace&) override { heard += message; }
        void OnAssertion(std::string_view expression, const SourcePlace&) override { heard += ToWString(expression); }
        void OnJournalEntry(std::wstring_view, std::wstring_view value) override { heard += value; }
        std::wstring heard;
    } outer;
    {
        // Both observers hear the first message. The inner one is gone after its block, so the
        // later two reach only the outer one.
        Recorder inner;
        DebugMessageMgr::ShowDebugWarn("file", 1, "function", L"w");
        EXPECT_EQ(inner.heard, L"w");
    }
    AssertHelper("a", "file", 2);
    JournalUtils::RecordCommandExtraParameter(L"name", CommandParameterValue(L"j"));
    EXPECT_EQ(outer.heard, L"waj");
}

} // namespace
} // namespace vela
