/*
 * Checks the text helpers: enum names, number patterns, placeholders, strict number parsing, UTF-8
 * and Base64. Parsers answer bad input with an empty result and do not throw.
 */
#include "engine/core/strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Owner {
    // The values come to -1, 0, 16, 17 and 19, which the names can only match if the initialisers
    // are worked out, including the one that refers to Wide.
    NESTED_NAMED_ENUM(Flag, None = -1, First, Wide = 1 << 4, Next, Both = Wide | 0x3, );
};

TEST(NamedEnum, NamesAgreeWithTheCompilersValues) {
    using enum Owner::Flag;
    EXPECT_THAT(EnumValues<Owner::Flag>(), ElementsAre(None, First, Wide, Next, Both));
    EXPECT_EQ(fmt::format("{} {}", Next, static_cast<Owner::Flag>(7)), "Next 7");
    EXPECT_EQ(ParseEnum<Owner::Flag>("wide"), std::nullopt);
    EXPECT_EQ(ParseEnum<Owner::Flag>("wide", true), Wide);
}

TEST(Strings, WritesNumbers) {
    // Halves round away from zero by the decimal text, not the stored binary value: 2.675f is
    // really a little below 2.675, yet gives 2.68. A negative number that rounds to zero loses its
    // sign.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "", "0"},
        {1200, "", "1200"},
        {-0.1f, "", "-0.1"},
        {0.0001f, "", "0.0001"},
        {1e-5f, "", "1E-05"},
        {1.5e20f, "", "1.5E+20"},
        {2.5f, "F0", "3"},
        {2.675f, "F2", "2.68"},
        {9.96f, "F1", "10.0"},
        {-0.04f, "F1", "0.0"},
        {0.005f, "0.##", "0.01"},
        {0.0005f, "0.##", "0"},
        {1.5f, "0.###", "1.5"},
        {3, "0.0", "3.0"},
        {-1234567, "N0", "-1,234,567"},
        {0.256f, "0%", "26%"},
        {0, "P0", "0%"},
        {0.5f, "#.#", ".5"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;
    EXPECT_EQ(ToText(-7, "D2"), "-07");
    EXPECT_EQ(ToText(42, "000000"), "000042");
    EXPECT_EQ(ToText(10, "X2"), "0A");
}

TEST(Strings, FillsPlaceholders) {
    EXPECT_EQ(Format("{1:00}/{0} {2:F1} {0,3}", "a", 7, 0.25f), "07/a 0.3   a");
    // Doubled braces give one brace, and the text put in for {0} is not searched again.
    // Placeholders without an argument, or that are no placeholders at all, stay as written.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {", "{1}"), "{{1}} {1} {x} {");
}

TEST(Strings, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseFloat("-1.5e2 "), -150);
    // The last text is one more than the largest int.
    for (const char* text : {"", "1.0", "12a", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_FALSE(TryParseFloat("1,5"));
}

TEST(Strings, WorksOnCharactersNotBytes) {
    EXPECT_EQ(ToUpper("épée меч 剑"), "ÉPÉE МЕЧ 剑");
    EXPECT_EQ(Utf8Substring("aé剑😀z", 1, 3), "é剑😀");
    // An overlong pair and a cut three-byte character each become one replacement character. The
    // literal is split because the a would otherwise be read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("\xC0\x80"
                         "a\xE5\x89"),
              U"\uFFFDa\uFFFD");
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // The replacement contains the pattern, so searching it again would never end.
    EXPECT_EQ(Replace("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
}

TEST(Strings, Base64) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // The URL alphabet and missing padding are accepted; padding in the middle, or a single
    // character left over, is not.
    EXPECT_EQ(DecodeBase64("-_8"), "\xFB\xFF");
    for (const char* text : {"{}", "Zm9vY", "Zg==Zg=="}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
}  // namespace engine
