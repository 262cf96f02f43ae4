/*
 * Shows one total on a card, punching the card when the total changes and floating it while a
 * change is previewed. Both motions run under one tween id, so ResetFloatingValues can stop either
 * and restore the resting pose that Init recorded; Init must therefore come first. A
 * `lastPreviewValue` of zero means that no preview is up.
 */
#include "ui_ingame/cards/card_ps.h"

#include "foundation/boot/r.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {
namespace {

constexpr float kFloatHeight = 11;

void ShowPreview(Ref<Text> text, Ref<Image> arrow, std::string value) {
    text->SetText(std::move(value));
    text->object->SetActive(true);
    arrow->object->SetActive(true);
}

}  // namespace

void CardPS::Init() {
    // It may be set up again in mid-animation, and must not take that pose for its rest.
    Tweens(CardTweenId()).Kill();
    if (lastPreviewValue == 0) {
        basePos = object->LocalPosition();
        baseScale = object->LocalScale();
    }
    previousValue = GetValue();
    UpdateValue(previousValue);
    ResetFloatingValues();
}

int CardPS::GetValue() const {
    switch (type) {
        case PSType::DPS: return R::get->stats->GetDPS();
        case PSType::HPS: return R::get->stats->GetHPS();
        case PSType::DefPS: return R::get->stats->GetDefPS();
    }
    return 0;
}

void CardPS::UpdateValue(int value) {
    textValue->SetText(ToText(value));
}

void CardPS::Refresh(bool silent) {
    const int value = GetValue();
    // The new total is stored even when silent, so a silent refresh uses up its change: 10 to 15
    // silently, then 18, punches for 3 and not for 8.
    const int change = value - std::exchange(previousValue, value);
    UpdateValue(value);
    if (silent) return;

    // Puts the card back at rest first, so that punches in quick succession don't add up.
    ResetFloatingValues();
    if (change > 0) {
        Punch(33, 0.1f);
        shine->Play();
    } else if (change < 0) {
        Punch(-16, -0.025f);
    }
}

void CardPS::Punch(float rise, float growth) {
    Tween::PunchPosition(object, {0, rise, 0}, 0.45f, 1).Id(CardTweenId());
    Tween::PunchScale(object, growth, 0.45f, 1).Id(CardTweenId());
}

void CardPS::Pulse() {
    // Has no card id and moves only the text, so a reset of the card doesn't cut it short.
    Tween::PunchScale(textValue->object, 0.4f, 0.4f, 1);
}

void CardPS::PreviewValue(float previewValue, bool merge) {
    // Repeating the same value leaves the float running instead of restarting it.
    if (previewValue == lastPreviewValue) return;
    ResetFloatingValues();
    if (previewValue != 0) merge ? PreviewMerge() : PreviewChange(previewValue);
    // Must follow the reset, which sets it to zero.
    lastPreviewValue = previewValue;
}

void CardPS::PreviewMerge() {
    ShowPreview(floatingTextUp, floatingArrowUp, "Merge");
}

void CardPS::PreviewChange(float change) {
    if (change >= 0) {
        background->sprite = backgroundUp;
        // Only a gain needs its sign added: 12.6 reads "+13", while -4.4 already comes out as
        // "-4".
        ShowPreview(floatingTextUp, floatingArrowUp, "+" + ToText(RoundToInt(change)));
    } else {
        background->sprite = backgroundDown;
        ShowPreview(floatingTextDown, floatingArrowDown, ToText(RoundToInt(change)));
    }
    Tween::LocalMoveY(object, basePos.y + kFloatHeight, 0.4f)
        .Eased(Ease::InQuad)
        .Loops(kEndless, LoopType::Yoyo)
        .Id(CardTweenId());
}

void CardPS::ResetFloatingValues() {
    Tweens(CardTweenId()).Kill();
    for (const Ref<Object>& part :
         {floatingTextUp->object, floatingTextDown->object, floatingArrowUp->object, floatingArrowDown->object}) {
        part->SetActive(false);
    }
    background->sprite = backgroundBase;
    object->SetLocalPosition(basePos);
    object->SetLocalScale(baseScale);
    lastPreviewValue = 0;
}

std::string CardPS::CardTweenId() const {
    return TweenId("TweenPSCartel", object);
}

}  // namespace zolvane
