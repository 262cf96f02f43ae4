#include <regex>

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

TEST_F(Languages, EachHasEveryTextWithItsPlaceholdersAndAGlyphForEveryCharacter) {
    Start();
    EXPECT_EQ(Count(Localization::LanguageCodes()), 12);
    for (const std::string& language : Localization::LanguageCodes()) {
        Font::SetLanguage(language);
        for (const std::string& key : Localization::TranslationKeys()) {
            ASSERT_TRUE(Localization::IsTranslated(key, language)) << language << " lacks " << key;
            const std::string text = Localization::GetTranslation(key, language);
            EXPECT_EQ(MarksOf(text), MarksOf(Localization::GetTranslation(key, "EN"))) << language << " " << key;
            for (const char32_t character : DecodeUtf8(text))
                EXPECT_TRUE(character == '\n' || Font::GlyphFor(character).Exists()) << language << " " << key;
        }
    }
}

}  // namespace
}  // namespace zolvane
