#include "battle/waves/floating_text.h"

#include "battle/the.h"
#include "battle/waves/battle_manager.h"
#include "foundation/sorting_layers.h"
#include "ui_kit/theme.h"

namespace zolvane {

namespace {

constexpr float kShowTime = 0.8f;

Node Style(std::string name, std::uint32_t color, float fontSize = 54) {
    return Node(std::move(name)).Size(700, 120).Inactive().With<Text>([&](Text& text) {
        text.color = Color::Hex(color);
        text.fontSize = fontSize;
        text.wrap = false;
        text.edge = {.color = kit::kInk, .outline = 0.13f, .shadow = 0.07f};
    });
}

}  // namespace

void FloatingText::Hide() {
    animation.Kill();
    for (const Ref<Text>& text : {textNormal, textCrit, textBad, textLuck, textSnipe, textDot, textFree, textBoosted}) {
        text->SetEnabled(false);
    }
    object->SetActive(false);
    // Only the text in use hangs in the tree while shown; hundreds of texts may be up at once in a crowded battle.
    if (currentText) currentText->object->SetActive(false);
}

Ref<Text> FloatingText::TextFor(FloatingTextType type) const {
    switch (type) {
        case FloatingTextType::Normal: return textNormal;
        case FloatingTextType::Crit:
        case FloatingTextType::Max: return textCrit;
        case FloatingTextType::Bad: return textBad;
        case FloatingTextType::Luck: return textLuck;
        case FloatingTextType::Snipe: return textSnipe;
        case FloatingTextType::Dot: return textDot;
        case FloatingTextType::Free: return textFree;
        case FloatingTextType::Boosted: return textBoosted;
    }
    return currentText;
}

void FloatingText::Show(Vec3 position, std::string value, FloatingTextType type) {
    const bool isLuck = type == FloatingTextType::Luck;
    const float size = isLuck || type == FloatingTextType::Crit ? 1.3f : 1;
    const Vec3 start = position + Vec3(0, 0.25f, 0);
    const float rise = Random::Range(0.0f, 0.28f) + 0.08f;
    const float drift = Random::Range(-0.17f, 0.17f);

    const Ref<Text> previous = std::exchange(currentText, TextFor(type));
    if (previous && previous != currentText) previous->object->SetActive(false);
    currentText->object->SetActive(true);
    object->SetActive(true);
    object->SetPosition(start);
    object->SetLocalScale(0);
    currentText->SetEnabled(true);
    currentText->SetText(isLuck ? "<sprite=0> " + value + "!" : value);
    currentText->SetAlpha(0);

    animation = Tween::Timeline(this)
                    .Insert(0, Tween::Fade(currentText, 1, 0.1f))
                    .Insert(0, Tween::Scale(object, 1.3f * size, 0.2f).Eased(Ease::OutBack))
                    .Insert(0, Tween::Move(object, start + Vec3(drift, rise, 0), 0.4f).Eased(Ease::OutCubic))
                    .Insert(0.2f, Tween::Scale(object, size, 0.2f).Eased(Ease::InOutQuad))
                    .Insert(0.7f, Tween::Fade(currentText, 0, 0.1f).Eased(Ease::InQuad));
    After(kShowTime, [this] { The::Battle()->AddFloatingTextBackToPool(this); }).Unscaled();
}

Ref<FloatingText> BuildFloatingText() {
    Text::RegisterInlineSprite("0", "stats/luck");
    const Node root("FloatingText");
    const auto text = root.Add<FloatingText>();
    root.Holds({WorldCanvas("Canvas")
                    .Sorted(layers::kDrag, 100)
                    .Holds({
                        Style("Normal", 0xffffff).As(text->textNormal),
                        Style("Crit", 0xffc531).As(text->textCrit),
                        Style("Bad", 0xff5a6a).As(text->textBad),
                        Style("Luck", 0x8af26a, 46).As(text->textLuck),
                        Style("Snipe", 0xff9a3d, 68).As(text->textSnipe),
                        Style("Dot", 0xb6f25a, 42).As(text->textDot),
                        Style("Free", 0x8af26a).As(text->textFree),
                        Style("Boosted", 0x8fd8ff, 60).As(text->textBoosted),
                    })});
    return text;
}

}  // namespace zolvane
