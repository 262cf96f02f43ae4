/*
 * Works on text as raw UTF-8 bytes, and goes character by character only where characters matter.
 * TakeCharacter is the one decoder: DecodeUtf8, Utf8Length and Utf8Substring all advance through
 * it, so they agree on what a malformed byte counts as. Case mapping decodes, maps and encodes
 * again, while padding measures in characters. Splitting, trimming and searching compare bytes.
 * The Base64 pair shares one alphabet, where a letter's index is its six-bit value.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>
#include <random>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence: none for ASCII, two
    // for 0xC3. Exactly one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The mask drops the length bits. For "é", bytes C3 A9, it leaves 3, and the loop makes 3 << 6
    // | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it starts the next character. The
        // lead is already gone, so each call shortens the text and the callers' loops end.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by sequence length. A value below its entry was written with more bytes than it
    // needs, such as C0 80 for zero, and is refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= kSmallestOfLength[length] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : kReplacementCharacter;
}

/// Maps by the C library's Unicode tables, whatever the user's locale is.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made once, on the first call, and kept for the life of the program. The fallback "C" locale
    // maps ASCII letters only.
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string characters = DecodeUtf8(text);
    // One character maps to exactly one, so the number of characters stays the same though the
    // number of bytes may not.
    for (char32_t& character : characters) character = map(character, unicode);
    return EncodeUtf8(characters);
}

std::string Padding(std::string_view text, int length, char filler) {
    // Counts characters, not bytes, and gives nothing when the text is already long enough.
    return std::string(std::max(0, length - Utf8Length(text)), filler);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator matches nowhere, so the whole text is one piece. Searching for it
        // would find a match at 0 each time and never end.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // "a,,b" gives "a", "" and "b", or only "a" and "b" with skipEmpty. Empty text gives one
        // empty piece, or none with skipEmpty.
        if (!piece.empty() || !skipEmpty) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty) {
    return Split(text, std::string_view(&separator, 1), skipEmpty);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search returns npos. The minimum turns that into the
    // text's size, from which substr gives an empty text instead of throwing.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // What is put in is not searched again, and an empty `from` leaves the text as it is.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int length, char filler) {
    return Padding(text, length, filler).append(text);
}

std::string PadRight(std::string_view text, int length, char filler) {
    return std::string(text) + Padding(text, length, filler);
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}
std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return ContainsText(ToLower(text), ToLower(part));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the bytes after the lead. U+20AC passes the first two tests, so two follow: the
        // lead is 0xE0 | 2, then come 0x82 and 0xAC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

int Utf8Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string Utf8Substring(std::string_view text, int start, int count) {
    // A negative start counts as 0, and a start beyond the end leaves nothing to return.
    for (; start > 0 && !text.empty(); --start) TakeCharacter(text);
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // Cut from the original bytes rather than encoded again, so malformed bytes come through
    // unchanged.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Only the lowest bitCount bits are still to be written; older ones remain above them
        // until they are shifted out, and the mask hides them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Alphabet[bits >> (bitCount - 6) & 0x3F];
    }
    // Fills the last letter with zero bits. "M" is 0x4D: its top six bits give "T", the other two
    // become 010000, "Q", and the padding makes "TQ==".
    if (bitCount > 0) text += kBase64Alphabet[bits << (6 - bitCount) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // Blanks go first, since they may follow the padding. A "=" anywhere but at the end is not in
    // the alphabet and fails the decoding.
    for (const char letter : TrimEnd(TrimEnd(text), "=")) {
        if (kBlanks.find(letter) != std::string_view::npos) continue;
        const std::size_t value = kBase64Alphabet.find(letter == '-' ? '+' : letter == '_' ? '/' : letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the low eight bits. "TQ" gives 19 << 6 | 16 = 1232, and 1232 >> 4 is
            // 77, "M"; the four bits left over are ignored.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    if (bitCount == 6) return std::nullopt;  // one letter alone holds no whole byte
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast a byte above 0x7F could be negative and be written with a minus
            // sign. "é" becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string NewGuid() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = kHexDigits[entropy() % 16];
        // Gives 8, 9, a or b, the variant digit of a random (version 4) UUID, whose version is the
        // fixed 4 in the pattern.
        if (digit == 'y') digit = kHexDigits[8 + entropy() % 4];
    }
    return guid;
}

}  // namespace engine
