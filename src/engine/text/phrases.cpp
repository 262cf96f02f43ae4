#include "engine/text/phrases.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

bool IsHiragana(char32_t code) {
    return (code >= 0x3041 && code <= 0x309f) || code == 0x30fc;  // with the long-vowel mark
}

bool IsKatakana(char32_t code) {
    return (code >= 0x30a0 && code <= 0x30ff) || (code >= 0x31f0 && code <= 0x31ff) ||
           (code >= 0xff66 && code <= 0xff9f);
}

bool IsDigit(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= 0xff10 && code <= 0xff19);
}

bool IsHan(char32_t code) {
    return (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) ||
           (code >= 0xf900 && code <= 0xfaff);
}

// What a particle or an inflection may follow: a letter or a number, not a sign (but the percent of a number, 60%を).
bool EndsAWord(char32_t code) {
    return IsHan(code) || IsHiragana(code) || IsKatakana(code) || IsDigit(code) || (code >= 'A' && code <= 'Z') ||
           (code >= 'a' && code <= 'z') || code == '%' || code == 0xff05;
}

// The particles that end a phrase when they follow a word written in Han.
bool IsParticle(char32_t code) {
    return std::u32string_view(U"をにがはへとでものやか").find(code) != std::u32string_view::npos;
}

// A Han letter followed by one kana that is no particle is the stem of a verb (着せ, 取り); a Han or katakana word
// straight after it goes on the same word (着せ替え, 取り出す, 空きマス).
bool EndsAStem(std::u32string_view text, std::size_t end) {
    return end >= 2 && IsHan(text[end - 2]) && IsHiragana(text[end - 1]) && !IsParticle(text[end - 1]);
}

// Japanese writes a compound noun as its parts side by side, in Han and katakana with no kana between them (攻撃速度,
// 重量アイテム, ボーナス付き), and the dictionary finds the parts.
bool IsCompoundPart(char32_t code) {
    return IsHan(code) || (IsKatakana(code) && code != 0x30fb);  // not the middle dot, which parts a list
}

// One a thread, as a break iterator holds the text that it walks.
icu::BreakIterator* Words() {
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return words.get();
}

}  // namespace

bool IsWrittenWithoutSpaces(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xff00 && code <= 0xffef);
}

std::vector<bool> PhraseStarts(std::u32string_view text, bool japanese) {
    std::vector<bool> starts(text.size(), false);
    icu::BreakIterator* words = Words();
    if (!words || std::ranges::none_of(text, IsWrittenWithoutSpaces)) return starts;

    // The dictionary works on UTF-16: remember which character each unit belongs to.
    icu::UnicodeString units;
    std::vector<std::size_t> characterOf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        units.append(static_cast<UChar32>(text[i]));
        characterOf.resize(static_cast<std::size_t>(units.length()), i);
    }
    characterOf.push_back(text.size());
    words->setText(units);

    // Chinese has no compounds to find: its words are short, and a line may break between any two of them. Japanese
    // may be written in Han alone (追加戦利品), but a text in kana is Japanese whatever the language.
    japanese =
        japanese || std::ranges::any_of(text, [](char32_t code) { return IsHiragana(code) || IsKatakana(code); });
    std::size_t wordBefore = 0;
    std::size_t wordStart = 0;
    for (int32_t boundary = words->next(); boundary != icu::BreakIterator::DONE; boundary = words->next()) {
        const std::size_t next = characterOf[static_cast<std::size_t>(boundary)];
        if (wordStart > 0) {
            const char32_t before = text[wordStart - 1];
            const char32_t after = text[wordStart];
            const bool kanaEnding =
                EndsAWord(before) && std::all_of(text.begin() + wordStart, text.begin() + next, IsHiragana);
            const bool insideKatakana = IsKatakana(before) && IsKatakana(after);
            const bool compound = (japanese && IsCompoundPart(before) && IsCompoundPart(after)) ||
                                  ((IsHan(after) || IsKatakana(after)) && EndsAStem(text, wordStart));
            // A name or a word that the dictionary lacks comes apart into single letters (芙|蕾|雅, 攻|速), which
            // stay together.
            const bool letters = wordStart - wordBefore == 1 && next - wordStart == 1 && IsHan(before) && IsHan(after);
            starts[wordStart] = (IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after)) && !kanaEnding &&
                                !insideKatakana && !compound && !letters && !IsDigit(before);
        }
        wordBefore = wordStart;
        wordStart = next;
    }
    // The iterator keeps a reference to its text: leave it one that outlives this call.
    static const icu::UnicodeString kNoText;
    words->setText(kNoText);
    return starts;
}

}  // namespace engine
