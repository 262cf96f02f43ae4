#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// The container follows the middle of the bag, and the cards stand this far above it. Over a tall bag in the paid
/// shop they rise into the top row, so the row of cards is narrow enough to pass left of the pause button.
constexpr float kCardsY = 550;
constexpr float kCardPitch = 266;
constexpr float kPreviewY = 92;

Node StatCard(PSType type, std::string_view icon) {
    const Node root(EnumName(type));
    const auto card = root.Add<CardPS>();
    card->type = type;
    card->backgroundBase = Sprite("kit/paper");
    card->backgroundUp = card->backgroundBase.With("up");
    card->backgroundDown = card->backgroundBase.With("down");
    const float x = static_cast<float>(static_cast<int>(type) - 1) * kCardPitch;
    return root.Size(250, 108)
        .At(x, kCardsY)
        .Holds({
            Paper("Background")
                .Stretch()
                .With<Shine>([](Shine& shine) { shine.loop = false; })
                .As(card->background)
                .As(card->shine),
            Icon("Icon", icon, 76).CenterAt(Anchor::Left, 46, 4),
            Node("Rate")
                .Stretch({84, 0, 12, 10})
                .Row(4)
                .Holds({
                    Label("Value", kProse).FitWidth(124).As(card->textValue),
                    Caption("Unit", "Hud.PerSecond", kSmallProse).FitWidth(56).Alpha(0.6f),
                }),
            Row("Preview", 6)
                .At(0, kPreviewY)
                .Holds({
                    Icon("ArrowUp", "icons/arrow_up", 64).Tint(kLeaf).As(card->floatingArrowUp),
                    Label("Gain", kHeading).FitWidth(210).Tint(kLeaf).As(card->floatingTextUp),
                    Icon("ArrowDown", "icons/arrow_up", 64).Rotate(180).Tint(kCherry).As(card->floatingArrowDown),
                    Label("Loss", kHeading).FitWidth(210).Tint(kCherry).As(card->floatingTextDown),
                }),
        });
}

}  // namespace

Ref<MenuCards> BuildMenuCards() {
    const Node root = Layer("StatCards");
    const auto menu = root.Add<MenuCards>();
    root.Holds({
        Node("Cards")
            .Size(0)
            .At(0, -15)
            .As(menu->cardsCont)
            .Holds({
                StatCard(PSType::DPS, "stats/damage").As(menu->cardDPS),
                StatCard(PSType::HPS, "stats/max_health").As(menu->cardHPS),
                StatCard(PSType::DefPS, "stats/defense").As(menu->cardDefPS),
            }),
    });
    return menu;
}

}  // namespace zolvane
