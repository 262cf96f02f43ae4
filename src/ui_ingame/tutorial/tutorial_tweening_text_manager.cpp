/*
 * Types out the translated title and description of a step, delayed by its place among its
 * siblings.
 */
#include "ui_ingame/tutorial/tutorial_tweening_text_manager.h"

#include "foundation/services/localization.h"

namespace zolvane {
namespace {

constexpr float kTypingSeconds = 0.5f;
constexpr float kSecondsBetweenSteps = 0.55f;
constexpr float kDescriptionLag = 0.2f;

/// The first characters of a rich text, never ending inside a tag.
std::string Beginning(const std::string& text, int length) {
    const std::string typed = Utf8Substring(text, 0, length);
    const std::size_t tag = typed.rfind('<');
    // "Go <b>up</b>" cut at 5 is "Go <b", whose last tag is still open, so "Go " is shown.
    return tag != std::string::npos && typed.find('>', tag) == std::string::npos ? typed.substr(0, tag) : typed;
}

void TypeIn(Ref<Text> label, const std::string& key, float delay) {
    const std::string text = Localization::GetTranslation(key);
    // Emptied at once, so that nothing shows during the delay.
    label->SetText({});
    Tween::Value(label, 0, static_cast<float>(Utf8Length(text)), kTypingSeconds, [label, text](float length) {
        label->SetText(Beginning(text, RoundToInt(length)));
    }).Delay(delay);
}

}  // namespace

void TutorialTweeningTextManager::OnWake() {
    // For the third sibling, index 2, the title starts after 1.1 seconds and the description after
    // 1.3.
    const float delay = static_cast<float>(object->SiblingIndex()) * kSecondsBetweenSteps;
    TypeIn(titleTween, titleText_key, delay);
    TypeIn(descTween, decriptionText_key, delay + kDescriptionLag);
}

}  // namespace zolvane
