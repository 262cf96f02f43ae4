/*
 * Takes the list of languages from the asset folders at once, but reads a language's files only on
 * its first lookup and then keeps them.
 */
#include "foundation/services/localization_set.h"

#include "engine/platform/assets.h"
#include "foundation/services/localization.h"

namespace zolvane {

namespace {
constexpr std::string_view kEnglish = LocalizationLanguageCode::englishLanguageCode;
constexpr std::string_view kExtension = ".json";
}  // namespace

LocalizationSet::LocalizationSet() : languageCodes(Assets::ListFolders("text")) {
    // English moves to the front only if it has a folder; it is not added otherwise.
    if (Remove(languageCodes, kEnglish)) languageCodes.emplace(languageCodes.begin(), kEnglish);
}

const std::vector<std::string>& LocalizationSet::Keys() {
    return Language(kEnglish).keys;
}

const std::string* LocalizationSet::Find(std::string_view key, std::string_view languageCode) {
    const auto& translations = Language(languageCode).translations;
    const auto found = translations.find(key);
    // The pointer stays good as long as the set does, since map entries do not move and none are
    // removed.
    return found == translations.end() ? nullptr : &found->second;
}

const LocalizationSet::LanguageRegistry& LocalizationSet::Language(std::string_view code) {
    if (const auto known = languages.find(code); known != languages.end()) return known->second;

    // Entered before the check, so an unknown code keeps an empty registry and the next lookup
    // ends at the line above.
    LanguageRegistry& language = languages[std::string(code)];
    // The code may come from a save, so it only names a folder once it is known to be one of ours.
    if (!Contains(languageCodes, code)) return language;
    for (const std::string& file : Assets::List(fmt::format("text/{}", code), kExtension)) {
        ReadDataFile(file.substr(0, file.size() - kExtension.size()), [&](const Json& texts) {
            for (const auto& [key, text] : texts.Members()) {
                // The first text read for a key wins; a repeat, even from another file, is logged
                // and dropped.
                if (language.translations.emplace(key, text.AsString()).second) {
                    language.keys.push_back(key);
                } else {
                    Log::Error("Localization error on key {}", key);
                }
            }
        });
    }
    return language;
}

}  // namespace zolvane
