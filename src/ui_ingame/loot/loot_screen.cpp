/*
 * Grants a list of rewards, then plays the opening of a chest for them. Show pays the wallet and
 * runs ShowSequence, which resets the parts and brings in the chest; a tap reaches OnClickGift,
 * which runs OpenSequence to lift the lid, reveal the cartels one by one and then show the
 * continue button. ClickButtonContinue hides the screen and reports the win to the game manager.
 * Init must come before the first Show, as ResetChest puts the lid back where Init found it.
 */
#include "ui_ingame/loot/loot_screen.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/buttons.h"

namespace zolvane {
namespace {

// Names the endless pulse started in ShowSequence, so that OpenLid can stop it.
constexpr char kChestPulse[] = "LootChestPulse";
constexpr Vec3 kOpenLidPosition{-63, 187, 0};
constexpr float kOpenLidAngle = 18;
/// How long the opened chest stays before it fades away.
constexpr float kOpenChestSeconds = 0.7f;

// From() makes both tweens run from 0 up to the value the drawable has now, so its scale and alpha
// must be at their final values beforehand.
void GrowIn(Ref<Drawable> drawable) {
    Tween::Scale(drawable->object, 0, 0.3f).From().Eased(Ease::OutBack);
    Tween::Fade(drawable, 0, 0.2f).From();
}

}  // namespace

void LootScreen::Init() {
    giftTopBasePos = giftTop->object->LocalPosition();
    background->SetAlpha(0);
    Hide();
}

void LootScreen::Show(std::vector<CurrencyWithAmount> newRewards, PlacementTransaction placement) {
    rewards = std::move(newRewards);
    for (const CurrencyWithAmount& reward : rewards) {
        R::get->economyManager->AddCurrency(reward.currency, reward.amount, placement, /*shouldAnalytics=*/true);
    }
    object->SetActive(true);
    Run(ShowSequence());
}

void LootScreen::ShowBackground(bool instant) {
    if (instant) {
        background->SetAlpha(baseAlphaBackground);
    } else {
        Tween::Fade(background, baseAlphaBackground, 0.2f);
    }
}

int LootScreen::ShownRewardCount() const {
    // With 12 rewards and 9 cartels this gives 9, with 2 rewards it gives 2: an index below it is
    // valid in both lists.
    return std::min(Count(rewards), Count(rewardsCartels));
}

Sequence LootScreen::ShowSequence() {
    buttonContinue->object->SetActive(false);
    titleCont->SetActive(false);
    // Cartels without a reward are hidden too, so none is left over from an earlier showing.
    for (int i = 0; i < Count(rewardsCartels); ++i) {
        if (i < ShownRewardCount()) rewardsCartels.at(i)->Init(rewards.at(i).currency, rewards.at(i).amount, "");
        rewardsCartels.at(i)->object->SetActive(false);
    }
    ShowBackground(/*instant=*/false);
    ResetChest();

    co_await Seconds(0.2f);
    Tween::Scale(giftCont, 1, 0.4f).Eased(Ease::OutBack);
    // The pulse scales the picture while the line above scales its container, so the two tweens
    // don't write the same scale.
    Tween::PunchScale(gift->object, 0.25f, 0.8f, 1).Loops(kEndless).Id(kChestPulse);
    Tween::Scale(ray->object, 1, 0.25f).Eased(Ease::OutBack);
    Tween::Fade(ray, 1, 0.15f);

    co_await Seconds(0.2f);
    ShowTitle();
}

void LootScreen::ResetChest() {
    giftButton->SetEnabled(true);
    giftCont->SetLocalScale(0);
    gift->SetEnabled(true);
    gift->object->SetLocalScale(1);
    giftTop->object->SetLocalPosition(giftTopBasePos);
    giftTop->object->SetLocalRotation({});
    for (const Ref<Image>& half : {giftTop, giftBottom}) {
        half->SetEnabled(false);
        half->SetAlpha(1);
    }

    ray->SetAlpha(0);
    ray->object->SetLocalScale(0);
    // The spin of an earlier showing never ends by itself, and its relative turn would add to the
    // new one. This has to come before ShowSequence starts the ray's other tweens.
    Tweens(ray->object).Kill();
    Tween::LocalRotate(ray->object, {0, 0, 360}, 6, Turn::Full).Relative().Eased(Ease::Linear).Loops(kEndless);
}

void LootScreen::ShowTitle() {
    titleCont->SetActive(true);
    GrowIn(titleText);
    for (const Ref<Image>& ornament : {leftTitle, rightTitle}) {
        if (!ornament) continue;
        GrowIn(ornament);
        Tween::LocalMoveX(ornament->object, 0, 0.3f).From().Eased(Ease::OutCubic);
    }
}

void LootScreen::OnClickGift() {
    // The button's enabled state works as a latch: the first tap clears it, and further taps do
    // nothing until ResetChest sets it again.
    if (!giftButton->IsEnabled()) return;
    giftButton->SetEnabled(false);
    Run(OpenSequence());
}

Sequence LootScreen::OpenSequence() {
    OpenLid();
    co_await Seconds(0.3f);

    const Ref<MenuBank> bank = R::get->ui->menuBank;
    // Each reward takes 0.2 s. With three, the continue button appears after 0.3 + 3 * 0.2 + 0.35
    // = 1.25 s.
    for (int i = 0; i < ShownRewardCount(); ++i) {
        const Ref<GenericCurrencyCartel> cartel = rewardsCartels.at(i);
        cartel->Show(/*instant=*/false);
        co_await Seconds(0.2f);
        bank->ShowFX(R::get->economyManager->GetCurrency(rewards.at(i).currency).icon, Count(rewards), cartel->object,
                     bank->GetPanelTransform(CurrencyType::Ingame));
    }

    co_await Seconds(0.35f);
    buttonContinue->object->SetActive(true);
}

void LootScreen::OpenLid() {
    Tweens(kChestPulse).Kill();
    // The closed picture gives way to the two halves, so that the lid can move without the body.
    gift->SetEnabled(false);
    for (const Ref<Image>& half : {giftTop, giftBottom}) {
        half->SetEnabled(true);
        Tween::Fade(half, 0, 0.15f).Eased(Ease::InQuad).Delay(kOpenChestSeconds);
    }
    Tween::Fade(ray, 0, 0.1f).Eased(Ease::InQuad).Delay(kOpenChestSeconds);
    Tween::PunchScale(giftCont, 0.2f, 0.6f, 1);
    Tween::LocalMove(giftTop->object, kOpenLidPosition, 0.6f).Eased(Ease::OutCubic);
    Tween::LocalRotate(giftTop->object, {0, 0, kOpenLidAngle}, 0.4f);
}

void LootScreen::ClickButtonContinue() {
    Hide();
    R::get->game->Win(/*fromLootScreen=*/true);
}

}  // namespace zolvane
