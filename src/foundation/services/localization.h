#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The game's texts by key, in the player's language.
class Localization {
public:
    /// In the current language, unless another is named. A text that a language lacks, or a language that the table
    /// lacks, reads as English. An unknown key gives the empty text, and is a fault unless it is itself empty.
    static std::string GetTranslation(std::string_view key, std::string_view languageCode = {});
    static bool KeyExist(std::string_view key);
    /// Whether the language has a text of its own for the key.
    static bool IsTranslated(std::string_view key, std::string_view languageCode);

    static void SetLanguage(const std::string& langCode);
    static std::string LanguageCode();
    static bool IsRightToLeftLanguage();
    /// English first.
    static const std::vector<std::string>& LanguageCodes();
    static const std::vector<std::string>& TranslationKeys();
    static bool IsValid();

    /// Has every active Translator write its text again, then raises `languageChanged`.
    static void TranslateAll();
    /// The widest of a key's translations, for checking that a layout has room.
    static std::string GetLongestString(std::string_view key);
    static int GetRoughLength(std::string_view word);

    /// Drops the table and the choice of language; both are made again on the next use.
    static void Dispose();

    static inline Event<> languageChanged;
    /// The debugger's overrides.
    static inline std::string forcedLanguage;
    static inline bool longestStringModeEnabled = false;
};

class LocalizationLanguageCode {
public:
    static constexpr char englishLanguageCode[] = "EN";
    static constexpr char hebrewLanguageCode[] = "HE";

    /// The code of the device's language, whether or not the game is translated into it; "EN" for one that has none.
    static std::string SystemLanguageToLanguageCode();
};

}  // namespace zolvane
