#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The translation table. Each folder of assets/text is a language, and each file in it a flat map from key to text.
/// English has every key. A language is read when it is first asked for.
class LocalizationSet {
public:
    LocalizationSet();

    /// English first.
    const std::vector<std::string>& LanguageCodes() const { return languageCodes; }
    const std::vector<std::string>& Keys();
    /// Null when that language has no such text, or does not exist.
    const std::string* Find(std::string_view key, std::string_view languageCode);

private:
    struct LanguageRegistry {
        std::vector<std::string> keys;
        std::map<std::string, std::string, std::less<>> translations;
    };

    const LanguageRegistry& Language(std::string_view code);

    std::vector<std::string> languageCodes;
    std::map<std::string, LanguageRegistry, std::less<>> languages;
};

}  // namespace zolvane
