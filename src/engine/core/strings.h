#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

/// Text in and out. All text is UTF-8, and numbers are written and read the same way in every locale.
namespace engine {

/// The shortest text that reads back as the same number: "1.5", "3", "1E-05".
std::string ToText(float value);
std::string ToText(double value);
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}
template <NamedEnum E>
std::string ToText(E value) {
    return EnumName(value);
}
inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// A number in a pattern, with halves rounded away from zero:
///   "F1"    1234.5 (fixed decimals)         "N0"      1,235 (grouped)        "D2"   07 (padded)      "X2"   0A
///   "0.##"  at most two decimals            "000000"  at least six digits    "0.0"  one decimal      "P0"   25%
std::string ToText(float value, std::string_view pattern);
std::string ToText(double value, std::string_view pattern);
std::string ToText(std::int64_t value, std::string_view pattern);
template <std::integral T>
std::string ToText(T value, std::string_view pattern) {
    return ToText(static_cast<std::int64_t>(value), pattern);
}

/// One argument of Format: a number, which a placeholder may give a pattern, or anything else that has a text.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::floating_point<T>) {
            kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
            real = value;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            kind = Kind::Integer;
            integer = static_cast<std::int64_t>(value);
        } else {
            text = ToText(value);
        }
    }

    std::string Text(std::string_view pattern) const;

private:
    enum class Kind { Text, Integer, Float, Double };

    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

std::string FormatList(std::string_view text, const std::vector<FormatArgument>& arguments);
std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

/// Fills numbered placeholders: Format("{0} of {1:00}", 3, 7) is "3 of 07". "{{" and "}}" stand for braces. A
/// placeholder without an argument stays as it is written.
template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FormatList(text, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// Blanks around the number and a leading sign are allowed. The Parse forms throw std::invalid_argument.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false", in any case
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

/// Empty pieces are kept, unless `skipEmpty`.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty = false);

/// Join(items, ", ") for any list of things that ToText knows.
template <class List = std::initializer_list<std::string_view>>
std::string Join(const List& items, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(ToText(item));
        before = separator;
    }
    return joined;
}

inline constexpr std::string_view kBlanks = " \t\r\n\f\v";
std::string Trim(std::string_view text, std::string_view characters = kBlanks);
std::string TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string TrimEnd(std::string_view text, std::string_view characters = kBlanks);
bool IsBlank(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);  // every occurrence
std::string PadLeft(std::string_view text, int length, char filler = ' ');
std::string PadRight(std::string_view text, int length, char filler = ' ');
bool ContainsText(std::string_view text, std::string_view part);

/// Case is known for the Latin, Greek and Cyrillic alphabets.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Bytes that are not UTF-8 decode as U+FFFD. Lengths and positions count characters.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int Utf8Length(std::string_view text);
std::string Utf8Substring(std::string_view text, int start, int count);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Standard alphabet with padding. Decoding skips blanks, and also takes the URL alphabet and missing padding.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// Escapes all but letters, digits and "-._~", for a path segment or a query value.
std::string PercentEncode(std::string_view text);

/// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It owes nothing to the game's seed.
std::string NewGuid();

}  // namespace engine
