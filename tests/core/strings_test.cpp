/*
 * Checks the conversions between UTF-8 and 16-bit text and the small string helpers. Both
 * conversions run from tables of named cases, where broken input must give replacement characters
 * and not an error. The remaining tests cover trimming, formatting, replacing and lower-casing,
 * mostly at the edges where a simpler version would loop, overrun or damage non-ASCII text.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    WString wide;
    // A failing case is reported by its name, not by a dump of the struct's bytes.
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8ToWideTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToWideTest, Decodes) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
}

// A cut or overlong sequence becomes one U+FFFD, but a four-byte sequence becomes one for each of
// its bytes. A lead byte without its continuation does not swallow the next character: D0 followed
// by A keeps the A. That literal is split in two because A would otherwise be read as a further
// hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ToWideTest,
    testing::Values(
        Utf8Case{"empty", "", u""},
        Utf8Case{"ascii", "A", u"\u0041"},
        Utf8Case{"cyrillic", "\xD0\x90", u"\u0410"},
        Utf8Case{"euro", "\xE2\x82\xAC", u"\u20AC"},
        Utf8Case{"four_byte_sequence", "\xF0\x9F\x98\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"stray_continuation", "a\x80z", u"a\uFFFDz"},
        Utf8Case{"embedded_zero_ends", std::string("ab\0cd", 5), u"ab"},
        Utf8Case{"two_byte_cut_at_end", "a\xD0", u"a\uFFFD"},
        Utf8Case{"three_byte_cut_at_end", "a\xE2\x82", u"a\uFFFD"},
        Utf8Case{"broken_by_ascii", "\xD0" "A", u"\uFFFDA"},
        Utf8Case{"overlong_slash", "\xC0\xAF", u"\uFFFD"},
        Utf8Case{"overlong_three_byte", "\xE0\x80\xAF", u"\uFFFD"},
        Utf8Case{"five_ones", "\xF8z", u"\uFFFDz"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    WString wide;
    std::string utf8;
    friend void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }
};

class WideToUtf8Test : public testing::TestWithParam<WideCase> {};

TEST_P(WideToUtf8Test, Encodes) {
    const WideCase& c = GetParam();
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
}

// The cases 7F and 80 sit on either side of the step from one byte to two. A lone surrogate
// becomes U+FFFD, while both halves of a pair are encoded separately, three bytes each and six in
// all.
INSTANTIATE_TEST_SUITE_P(
    Table, WideToUtf8Test,
    testing::Values(WideCase{"empty", u"", ""},
                    WideCase{"cyrillic", u"\u0410", "\xD0\x90"},
                    WideCase{"euro", u"\u20AC", "\xE2\x82\xAC"},
                    WideCase{"last_one_byte", u"\u007F", "\x7F"},
                    WideCase{"first_two_byte", u"\u0080", "\xC2\x80"},
                    WideCase{"lone_high_surrogate", WString{u'a', char16_t(0xD83D), u'b'},
                             "a\xEF\xBF\xBD" "b"},
                    WideCase{"lone_low_surrogate", WString{char16_t(0xDE00)}, "\xEF\xBF\xBD"},
                    WideCase{"pair_unit_by_unit", WString{char16_t(0xD83D), char16_t(0xDE00)},
                             "\xED\xA0\xBD\xED\xB8\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Strings, BmpTextRoundTrips) {
    // The text mixes characters of one, two and three UTF-8 bytes.
    const WString text = u"Profile \u0410\u0411 \u20AC 100 \u00E9";
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
}

TEST(Strings, OutFormsClearTheirTarget) {
    WString wide = u"old";
    Utf8ToWide("new", wide);
    EXPECT_EQ(wide, u"new");
    std::string narrow = "old";
    WideToUtf8(u"new", narrow);
    EXPECT_EQ(narrow, "new");
}

TEST(Strings, TrimRemovesControlsAndSpaces) {
    std::string name = "  Anna\r\n";
    TrimString(name);
    EXPECT_EQ(name, "Anna");
    // The bytes of Cyrillic letters are negative where char is signed, so a plain comparison with
    // the space would trim them away.
    std::string word = " \xD0\x90\xD0\x91 ";
    TrimString(word);
    EXPECT_EQ(word, "\xD0\x90\xD0\x91");
    std::string blank = " \t\n";
    TrimString(blank);
    EXPECT_EQ(blank, "");
}

TEST(Strings, FormatStringReturnsLengthAndCutsLongOutput) {
    char buffer[kFormatBufferSize];
    EXPECT_EQ(FormatString(buffer, "%i", -5), 2);
    EXPECT_STREQ(buffer, "-5");
    const std::string longText(400, 'x');
    // The result is the length kept in the buffer, one less than its size for the terminator, and
    // not the 400 characters the full text needs.
    EXPECT_EQ(FormatString(buffer, "%s", longText.c_str()), kFormatBufferSize - 1);
    EXPECT_EQ(std::string(buffer), longText.substr(0, kFormatBufferSize - 1));
}

TEST(Strings, ReplaceAllRestartsFromTheBeginning) {
    std::string quoted = "a&quot;b&quot;";
    ReplaceAll(quoted, "&quot;", "\"");
    EXPECT_EQ(quoted, "a\"b\"");
    std::string amp = "&amp;amp;";
    // The first replacement turns the text into &amp; and the search from the start then finds a
    // new match, leaving &. A single pass would stop one step earlier.
    ReplaceAll(amp, "&amp;", "&");
    EXPECT_EQ(amp, "&");
}

TEST(Strings, ReplaceAllThatCouldNeverEndLeavesTextAlone) {
    std::string text = "abc";
    ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "abc");
    // The replacement contains the pattern, so restarting would find a match forever; an empty
    // pattern matches everywhere. Both calls change nothing.
    ReplaceAll(text, "b", "bb");
    EXPECT_EQ(text, "abc");
}

TEST(Strings, ToLowerTouchesOnlyAsciiLetters) {
    EXPECT_EQ(ToLower("Data\\Track00MENU.OGG"), "data\\track00menu.ogg");
    EXPECT_EQ(ToLower("\xD0\x90"), "\xD0\x90");
}

}  // namespace
