// The part of strings.h that writes and reads numbers.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {
namespace {

/// A number as decimal digits, so that rounding sees the digits a reader would: 2.675 becomes 2.68.
struct Decimal {
    // Takes the shortest digits that read back as the same T, so a float and a double each keep
    // their own. 2.675 is written "2.675e+00", giving digits "2675" and point 1; 0.05 is "5e-02",
    // giving "5" and point -1.
    template <std::floating_point T>
    explicit Decimal(T value) : negative(value < 0) {
        char buffer[32];
        const std::string_view text(
            buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
        const std::size_t exponent = text.find('e');
        digits = Replace(text.substr(0, exponent), ".", "");
        point = ParseInt(text.substr(exponent + 1)) + 1;
    }

    // The minus sign is cut from the text instead of negating the value, as the lowest 64-bit
    // number has no positive twin. `point` reads `digits`, so it must stay declared after it.
    explicit Decimal(std::int64_t value)
        : negative(value < 0), digits(TrimStart(std::to_string(value), "-")), point(static_cast<int>(digits.size())) {}

    // Positions before the first digit or past the last read as zero, which lets `point` lie
    // outside the digits on either side.
    char DigitAt(int position) const { return position >= 0 && position < std::ssize(digits) ? digits[position] : '0'; }

    // Rounds the magnitude, with a half going away from zero. 9.99 to one decimal cuts "999" to
    // "99" and carries; both nines drop out, so the digits become "1" with point 2, which reads as
    // 10.0.
    void Round(int decimals) {
        const bool up = DigitAt(point + decimals) >= '5';
        // The clamp covers both ends: a number too small for these decimals loses all its digits
        // and counts as zero, and one with fewer digits keeps them all.
        digits.resize(std::clamp<std::ptrdiff_t>(point + decimals, 0, std::ssize(digits)));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    bool negative;
    std::string digits;
    int point;  // how many of the digits stand before the decimal point
};

// How Write lays out a number. The prefix and suffix are views into the pattern, so a layout must
// not outlive it.
struct NumberLayout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// The count of a pattern such as "F2" or "N"; nothing when the pattern is not of that form.
std::optional<int> StandardCount(std::string_view pattern, int fallback) {
    constexpr std::size_t kLongest = 3;
    if (pattern.empty() || pattern.size() > kLongest) return std::nullopt;
    // "00" also passes as a count, since only the part after the first character is parsed.
    // Callers must still check the letter.
    return pattern.size() == 1 ? fallback : TryParseInt(pattern.substr(1));
}

NumberLayout ParseLayout(std::string_view pattern) {
    // A pattern whose first character matches no case, such as "000", falls through to be read
    // digit by digit below.
    if (const std::optional<int> count = StandardCount(pattern, 2)) {
        switch (std::toupper(static_cast<unsigned char>(pattern.front()))) {
            case 'D': return {.minWholeDigits = pattern.size() > 1 ? *count : 1};
            case 'F': return {.minDecimals = *count, .maxDecimals = *count};
            case 'N': return {.minDecimals = *count, .maxDecimals = *count, .grouped = true};
            case 'P': return {.minDecimals = *count, .maxDecimals = *count, .percent = true, .suffix = "%"};
        }
    }
    // Text around the outermost digit marks is literal. "#,##0.00 gold" gives at least one whole
    // digit, groups, exactly two decimals and the suffix " gold". A point counts as a start but
    // not as an end, so in "0." it belongs to the suffix.
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos) throw std::invalid_argument("Bad number pattern: " + std::string(pattern));
    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point, `whole` fills the body, and the min keeps the start within range so that
    // the fraction comes out empty.
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = ContainsText(whole, ","),
            .percent = ContainsText(pattern, "%"),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(last + 1)};
}

std::string Write(Decimal number, const NumberLayout& layout) {
    // Moving the point multiplies by 100 without arithmetic error. It must come before rounding:
    // 0.125 with "P0" becomes 12.5 and then 13%.
    if (layout.percent) number.point += 2;
    number.Round(layout.maxDecimals);

    std::string whole;
    for (int i = 0; i < number.point; ++i) whole += number.DigitAt(i);
    // Leading zeros go before padding, so 0.5 gives "0" for a minimum of one digit and nothing for
    // a minimum of none, as in ".5".
    whole = PadLeft(TrimStart(whole, "0"), layout.minWholeDigits, '0');
    if (layout.grouped) {
        // Works from the right, so an inserted comma never shifts a place still to be visited:
        // 1234567 becomes 1234,567 and then 1,234,567.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }

    std::string fraction;
    // For 0.05 the point is -1, so the first decimal reads as a zero before the digits and the
    // second as the 5.
    for (int i = 0; i < layout.maxDecimals; ++i) fraction += number.DigitAt(number.point + i);
    fraction = PadRight(TrimEnd(fraction, "0"), layout.minDecimals, '0');

    // The sign is decided after rounding, so -0.004 with two decimals shows as 0.00 and not -0.00.
    const bool hasSign = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", hasSign ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".", fraction,
                       layout.suffix);
}

template <std::floating_point T>
std::string RealText(T value, std::string_view pattern) {
    // These have no exponent for Decimal to parse, so they must be answered before it is built.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    Decimal number(value);
    if (!pattern.empty()) return Write(number, ParseLayout(pattern));

    constexpr int kSmallestPlainExponent = -4;
    constexpr int kLargestPlainExponent = 14;
    // 24 decimals lose nothing: a double has at most 17 shortest digits, and at exponent -4 three
    // zeros come before them, making 20.
    constexpr NumberLayout kAllDigits{.maxDecimals = 24};
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent <= kLargestPlainExponent) return Write(number, kAllDigits);
    // Leaves one digit before the point, as the exponent now carries the scale: 0.00001234 becomes
    // 1.234E-05, while 0.0001 is still written plainly.
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, kAllDigits), exponent);
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    std::string number = Trim(text);
    // std::from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails,
    // where dropping it would read as -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
    T value{};
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // The whole text has to be used up, so "12px" gives nothing, and neither does "1.5" as an int
    // or a value out of range.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
T ParseNumber(std::string_view text) {
    if (const std::optional<T> value = TryParseNumber<T>(text)) return *value;
    throw std::invalid_argument(fmt::format("'{}' is not a number of the kind expected", text));
}

/// The text for the inside of a placeholder, "index[,width][:pattern]"; nothing when it names no argument.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, const std::vector<FormatArgument>& arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view pattern = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    // No comma means width 0, which adds no padding; a width that is not a number leaves the
    // option empty and so rejects the placeholder.
    const std::optional<int> width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    const std::string text = arguments[*index].Text(pattern);
    // A negative width pads on the right: "{0,-5}" puts "ab" at the left of five columns, "{0,5}"
    // at the right.
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string ToText(float value) {
    return RealText(value, "");
}
std::string ToText(double value) {
    return RealText(value, "");
}
std::string ToText(float value, std::string_view pattern) {
    return RealText(value, pattern);
}
std::string ToText(double value, std::string_view pattern) {
    return RealText(value, pattern);
}

std::string ToText(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    // Hexadecimal is handled here because its letter's case sets the case of the digits: 255 gives
    // 00FF with "X4" and ff with "x". Other patterns go on to ParseLayout.
    if (const std::optional<int> count = StandardCount(pattern, 1)) {
        if (pattern.front() == 'X') return fmt::format("{:0{}X}", value, *count);
        if (pattern.front() == 'x') return fmt::format("{:0{}x}", value, *count);
    }
    return Write(Decimal(value), ParseLayout(pattern));
}

std::string FormatArgument::Text(std::string_view pattern) const {
    switch (kind) {
        case Kind::Integer: return ToText(integer, pattern);
        // Going back to float restores its short digits: 0.1f would read 0.10000000149011612 as a
        // double.
        case Kind::Float: return ToText(static_cast<float>(real), pattern);
        case Kind::Double: return ToText(real, pattern);
        case Kind::Text: break;
    }
    return text;
}

// Copies the text one character at a time and swaps in each placeholder that can be filled. One
// that cannot, such as "{name}", stays as written. Filled text is not scanned again, so braces
// inside an argument survive.
std::string FormatList(std::string_view text, const std::vector<FormatArgument>& arguments) {
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            if (const std::optional<std::string> filled = FillPlaceholder(text.substr(1, close - 1), arguments)) {
                result += *filled;
                text.remove_prefix(close + 1);
                continue;
            }
        }
        result += text.front();
        // A doubled brace stands for one. In "{{0}}" the inside, "{0", is no index, so the first
        // pair becomes "{", the 0 is copied and the last pair becomes "}".
        text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
    }
    return result;
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    return FormatList(text, std::vector<FormatArgument>(arguments));
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}
std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}
int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::int64_t ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// Case and surrounding space do not matter, but no other word counts: "1" and "yes" give nothing.
std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace engine
