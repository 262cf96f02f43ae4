/*
 * Puts translated text on an object, with Compose as the step that subclasses replace, so a single
 * key and a formatted list of keys reach the screen the same way. Start and OnEnable each
 * translate only if their flag is set. The debugger changes the settings shared in Localization
 * first and then has the texts translated again.
 */
#include "foundation/services/translator.h"

#include "foundation/services/localization.h"

namespace zolvane {

void Translator::Translate(std::string_view language) {
    object->Get<Text>()->SetText(Compose(language));
}

void Translator::UpdateRightToLeft() {
    object->Get<Text>()->hAlign = Localization::IsRightToLeftLanguage() ? HAlign::Right : HAlign::Left;
}

std::string Translator::Compose(std::string_view language) const {
    return Localization::GetTranslation(key, language);
}

void Translator::Start() {
    if (_atStart) Translate();
}

void Translator::OnEnable() {
    if (_onEnable) Translate();
}

std::string FormattedTranslator::Compose(std::string_view language) const {
    std::vector<FormatArgument> translations;
    // The order of the keys is kept, as the position of a translation decides its placeholder: the
    // second key fills {1}.
    for (const std::string& part : keys) translations.emplace_back(Localization::GetTranslation(part, language));
    return FormatList(_formatedString, translations);
}

void LocalizationDebugger::Update() {
    if (Input::WasKeyPressedThisFrame(Key{'L'})) {
        const std::vector<std::string>& codes = Localization::LanguageCodes();
        // The index starts at -1, so the first press shows code 0; with three codes the presses
        // give 0, 1, 2 and then 0 again.
        _forcedIndex = (_forcedIndex + 1) % Count(codes);
        Localization::longestStringModeEnabled = false;
        Localization::forcedLanguage = codes.at(_forcedIndex);
        Localization::TranslateAll();
    }
    if (Input::WasKeyPressedThisFrame(Key{'O'})) {
        Localization::longestStringModeEnabled = true;
        Localization::TranslateAll();
    }
}

}  // namespace zolvane
