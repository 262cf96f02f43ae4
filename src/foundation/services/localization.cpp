/*
 * Answers text lookups from one table and one chosen language, both held in this file and made on
 * first use. English decides whether a key exists, and its text stands in where a translation is
 * lacking. A change of language goes through TranslateAll, which updates the font, then the active
 * Translators, then the listeners.
 */
#include "foundation/services/localization.h"

#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/text/font.h"
#include "foundation/services/localization_set.h"
#include "foundation/services/translator.h"

namespace zolvane {

namespace {

constexpr std::string_view kEnglish = LocalizationLanguageCode::englishLanguageCode;

std::optional<LocalizationSet> loadedSet;
std::optional<std::string> chosenLanguage;

LocalizationSet& Set() {
    if (!loadedSet) {
        loadedSet.emplace();
        if (loadedSet->LanguageCodes().empty()) Log::Error("No valid Localization dataset could be load.");
    }
    return *loadedSet;
}

/// The language until the loading scene has set the player's.
std::string InitialLanguage() {
    const std::string stored = Prefs::GetString("Language");
    // A stored code counts only if the table has that language; otherwise the device's language is
    // tried, then English.
    if (Contains(Set().LanguageCodes(), stored)) return stored;
    const std::string system = LocalizationLanguageCode::SystemLanguageToLanguageCode();
    if (Contains(Set().LanguageCodes(), system)) return system;
    Log::Error("{} is not defined in the localization registry. Switching to English as default.", system);
    return std::string(kEnglish);
}

}  // namespace

std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode) {
    // English is looked up first even when another language is wanted, so a key that only the
    // other language has counts as unknown.
    const std::string* english = Set().Find(key, kEnglish);
    if (!english) {
        if (!key.empty()) ReportFault(fmt::format("There is no text with the key \"{}\"", key));
        return {};
    }
    // This mode overrides a language named by the caller too.
    if (longestStringModeEnabled) return GetLongestString(key);
    const std::string* translated = Set().Find(key, languageCode.empty() ? LanguageCode() : std::string(languageCode));
    return translated ? *translated : *english;
}

bool Localization::KeyExist(std::string_view key) {
    return IsTranslated(key, kEnglish);
}

bool Localization::IsTranslated(std::string_view key, std::string_view languageCode) {
    return Set().Find(key, languageCode) != nullptr;
}

void Localization::SetLanguage(const std::string& langCode) {
    // The code is not checked; one that the table lacks makes texts read as English.
    chosenLanguage = langCode;
    TranslateAll();
}

std::string Localization::LanguageCode() {
    // The forced language is never copied into `chosenLanguage`, so clearing it brings the earlier
    // choice back.
    if (!forcedLanguage.empty()) return forcedLanguage;
    if (!chosenLanguage) chosenLanguage = InitialLanguage();
    return *chosenLanguage;
}

bool Localization::IsRightToLeftLanguage() {
    return LanguageCode() == LocalizationLanguageCode::hebrewLanguageCode;
}

const std::vector<std::string>& Localization::LanguageCodes() {
    return Set().LanguageCodes();
}

const std::vector<std::string>& Localization::TranslationKeys() {
    return Set().Keys();
}

bool Localization::IsValid() {
    return !LanguageCodes().empty();
}

void Localization::TranslateAll() {
    Font::SetLanguage(LanguageCode());
    for (const Ref<Object>& root : {Scenes::Root(), Scenes::KeptRoot()}) {
        if (!root) continue;
        for (const Ref<Translator>& translator : root->GetAllInChildren<Translator>()) {
            // Translators on inactive objects are passed over and keep their old text here.
            if (translator->object->IsActiveInScene()) translator->Translate();
        }
    }
    // Raised last, so listeners find the active texts already rewritten.
    languageChanged();
}

std::string Localization::GetLongestString(std::string_view key) {
    std::string longest;
    for (const std::string& code : LanguageCodes()) {
        const std::string* text = Set().Find(key, code);
        // On a tie the earlier language wins.
        if (text && GetRoughLength(*text) > GetRoughLength(longest)) longest = *text;
    }
    return longest;
}

int Localization::GetRoughLength(std::string_view word) {
    constexpr std::u32string_view kWide = U"MWmw";
    constexpr std::u32string_view kNarrow = U"Iil";
    int length = 0;
    // Counts letters rather than bytes, weighted by width: "Will" gives 4+1+1+1 = 7, "Menu"
    // 4+2+2+2 = 10.
    for (const char32_t letter : DecodeUtf8(word))
        length += Contains(kWide, letter) ? 4 : Contains(kNarrow, letter) ? 1 : 2;
    return length;
}

void Localization::Dispose() {
    // References handed out by LanguageCodes and TranslationKeys point into this table and must
    // not be used afterwards.
    loadedSet.reset();
    chosenLanguage.reset();
    forcedLanguage.clear();
    longestStringModeEnabled = false;
}

std::string LocalizationLanguageCode::SystemLanguageToLanguageCode() {
    constexpr std::string_view kKnown[] = {"AR", "DE", "ES", "FR", "HE", "ID",    "IT",
                                           "JA", "KO", "PT", "RU", "TH", "ZH-CN", "ZH-TW"};
    const std::string code = ToUpper(Device::Language());
    // The upper-casing lets "zh-cn" match "ZH-CN"; a code outside the list, such as "PL", gives
    // "EN".
    return Contains(kKnown, code) ? code : englishLanguageCode;
}

}  // namespace zolvane
