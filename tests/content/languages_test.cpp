#include <map>
#include <regex>
#include <set>

#include "engine/text/font.h"
#include "foundation/services/localization.h"
#include "support/game_fixture.h"

namespace zolvane {
namespace {

/// What the code fills in or draws, which a translation may move but not change.
std::multiset<std::string> MarksOf(const std::string& text) {
    static const std::regex kMark(R"(\{\d\}|@\d|\$|<[^>]*>|\[|\]|\n)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), {}};
}

using Languages = GameTest;

constexpr char32_t kZeroWidthSpace = 0x200b;

TEST_F(Languages, EachHasEveryTextWithItsPlaceholdersAndAGlyphForEveryCharacter) {
    Start();
    EXPECT_EQ(Count(Localization::LanguageCodes()), 12);
    for (const std::string& language : Localization::LanguageCodes()) {
        Font::SetLanguage(language);
        for (const std::string& key : Localization::TranslationKeys()) {
            ASSERT_TRUE(Localization::IsTranslated(key, language)) << language << " lacks " << key;
            const std::string text = Localization::GetTranslation(key, language);
            EXPECT_EQ(MarksOf(text), MarksOf(Localization::GetTranslation(key, "EN"))) << language << " " << key;
            // A zero-width space is never drawn: it marks where a line may break.
            for (const char32_t character : DecodeUtf8(text))
                EXPECT_TRUE(character == '\n' || character == kZeroWidthSpace || Font::GlyphFor(character).Exists())
                    << language << " " << key;
        }
    }
}

/// Words that a language writes as English does, beside the names of heroes: its loanwords, and the few coined names
/// that it keeps.
const std::map<std::string, std::set<std::string>> kSharedWords = {
    {"DE", {"Arena",     "Bomber", "Bonus",   "Boss", "Champion", "Chance", "Community", "Details", "Elite",
            "Geodon",    "Gold",   "Jackpot", "MAX",  "Marshal",  "Name",   "Ninja",     "OK",      "Premium",
            "Professor", "Ranger", "Riposte", "Skin", "Skins",    "Start",  "Vibration"}},
    {"ES", {"Arena", "Bonus", "d", "Invisible", "Ninja", "OK", "Premium"}},
    {"FR",
     {"Ascension", "Bonus", "Boomerang", "Boosters", "Boss", "Chance", "Circuit", "Collection", "Contagion",
      "Invisible", "Jackpot", "MAX", "Ninja", "OK", "Poison", "Premium", "Rare", "Riposte"}},
    {"ID", {"Arena", "Bonus", "Elite", "Geodon", "Jackpot", "Level", "Ninja", "Premium", "Skin"}},
    {"IT",
     {"Arena", "Banana", "Bonus", "Boomerang", "Boss", "Community", "Jackpot", "MAX", "Ninja", "OK", "Premium",
      "Privacy", "Professor", "Round"}},
    {"JA", {"MAX", "OK"}},
    {"PT", {"Arena", "Banana", "Chance", "d", "Elite", "Ninja", "OK", "Premium", "Professor"}},
};

/// The versus sign, which every language here uses.
constexpr std::string_view kVersusKey = "Pvp.Versus";

/// The symbol of the second, which the numbers beside it use in every language.
constexpr std::string_view kUnitSymbol = "s";

std::vector<std::string> WordsOf(const std::string& text) {
    static const std::regex kWord(R"([A-Za-z]+)");
    const std::string bare = std::regex_replace(text, std::regex(R"(\{\d\}|@\d|<[^>]*>)"), " ");
    return {std::sregex_token_iterator(bare.begin(), bare.end(), kWord), {}};
}

TEST_F(Languages, NoneLeavesATextInEnglishButForNamesAndTheWordsItShares) {
    Start();
    std::set<std::string> names;
    for (const std::string& key : Localization::TranslationKeys()) {
        if (!key.starts_with("Heroes.Name.")) continue;
        for (const std::string& word : WordsOf(Localization::GetTranslation(key, "EN"))) names.insert(word);
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& language : Localization::LanguageCodes()) {
        if (language == "EN") continue;
        const auto shared = kSharedWords.find(language);
        for (const std::string& key : Localization::TranslationKeys()) {
            const std::string text = Localization::GetTranslation(key, language);
            if (text != Localization::GetTranslation(key, "EN") || key == kVersusKey) continue;
            for (const std::string& word : WordsOf(text)) {
                EXPECT_TRUE(word == kUnitSymbol || names.contains(word) ||
                            (shared != kSharedWords.end() && shared->second.contains(word)))
                    << language << " " << key << " keeps the English \"" << text << "\"";
            }
        }
    }
}

/// Texts that float in the lucky style, which ends them with its own exclamation mark.
constexpr std::string_view kLuckyTexts[] = {"Gameplay.Lucky", "Gameplay.LuckyChest", "Popup.ExtraSlot"};

TEST_F(Languages, NoneEndsALuckyTextWithAnExclamationOfItsOwn) {
    Start();
    for (const std::string& language : Localization::LanguageCodes()) {
        for (const std::string_view key : kLuckyTexts) {
            const std::string text = Localization::GetTranslation(std::string(key), language);
            EXPECT_FALSE(text.empty()) << language << " " << key;
            EXPECT_FALSE(text.ends_with("!") || text.ends_with("\uFF01")) << language << " " << key << ": " << text;
        }
    }
}

}  // namespace
}  // namespace zolvane
