/*
 * Plays the scene in which a wrapped gift pops up, opens and gives way to its reward. SetSkin or
 * SetItem fills in the picture and title and sets holdsHero, which later decides whether the
 * portrait or the image rises, so one of them has to run before Play. Play resets everything
 * through Wrap and then steps through the stages, with taps cutting its waits short or, with
 * opensAtATap, starting Opening separately. Both ways of opening share Opening, which lifts the
 * lid, raises the reward and calls onOpened.
 */
#include "ui_menu/widgets/gift_reveal.h"

#include "bag/items/item.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/hero_portrait.h"

namespace zolvane {
namespace {

// Names the endless pulse that PopUp starts, so that LiftLid can stop it.
constexpr const char* kPulseTween = "LootChestPulse";
constexpr Vec3 kLidOff{-63, 187, 0};
// The reward travels 600 units upwards, from 400 below its parent's origin to 200 above it.
constexpr Vec3 kRewardInGift{0, -400, 0};
constexpr Vec3 kRewardShown{0, 200, 0};

void FadeIn(Ref<Drawable> drawable, float seconds, Ease ease = Ease::OutQuad) {
    drawable->SetAlpha(0);
    Tween::Fade(drawable, 1, seconds).Eased(ease);
}

void GrowIn(Ref<Object> object, float seconds) {
    object->SetLocalScale(0);
    Tween::Scale(object, 1, seconds).Eased(Ease::OutBack);
}

}  // namespace

void ShowSkinIcon(Ref<Image> image, Shared<SkinData> skin) {
    if (const auto itemSkin = skin.As<ItemSkinData>()) {
        const Shared<ItemsSettings> items = GameAssets::Items();
        return items->SetUpImage(image, items->GetItemByBaseItemID(itemSkin->parentItemID), itemSkin, 0);
    }
    image->sprite = skin->GetIconForUI();
    // SetUpImage may have scaled or turned this image for an earlier item, so a plain icon puts
    // both back.
    image->object->SetLocalScale(1);
    image->object->SetLocalRotation({});
}

void GiftReveal::SetSkin(Shared<SkinData> skin) {
    const auto heroSkin = skin.As<CharacterSkinData>();
    holdsHero = static_cast<bool>(heroSkin);
    if (heroSkin) {
        heroPortrait->Setup(heroSkin);
    } else {
        ShowSkinIcon(rewardImage, skin);
    }
    titleText->SetText(Localization::GetTranslation(heroSkin ? "Hero.NewSkinUnlocked" : skin->fullName_key));
}

void GiftReveal::SetItem(Ref<Item> item) {
    holdsHero = false;
    GameAssets::Items()->SetUpImage(rewardImage, item, item->fallbackBaseSkin, 0);
    titleText->SetText(Localization::GetTranslation(item->itemName_key));
}

// Untapped, the gift starts opening after 0.2 + 0.2 + 0.3 = 0.7 seconds, and Opening adds another
// 0.65. The tapped flag stays set until the next Wrap, so a single tap ends both waits, but not
// the first fixed 0.2 seconds.
Sequence GiftReveal::Play() {
    Wrap();
    co_await Seconds(0.2f);
    PopUp();
    co_await UntilTappedOr(0.2f);
    BringInTitle();
    co_await UntilTappedOr(0.3f);
    if (opensAtATap) {
        OpenGift();
    } else {
        co_await Opening();
    }
}

void GiftReveal::OnClickGift() {
    if (opensAtATap) return OpenGift();
    tapped = true;
}

void GiftReveal::OpenGift() {
    giftButton->SetEnabled(false);
    // Started on its own rather than awaited, so Play does not wait for this opening to finish.
    Run(Opening());
}

Sequence GiftReveal::Opening() {
    LiftLid();
    co_await Seconds(0.3f);
    RaiseReward();
    co_await Seconds(0.35f);
    // Called through a copy, so the callback may replace onOpened while it runs.
    if (const Action opened = onOpened) opened();
}

Wait GiftReveal::UntilTappedOr(float seconds) const {
    // The deadline is fixed when the wait is created, not each time the condition is checked.
    return Until([this, deadline = Time::Now() + seconds] { return tapped || Time::Now() >= deadline; });
}

// Finishing old tweens comes before the resets below; the other way round, their end values would
// overwrite the fresh state.
void GiftReveal::Wrap() {
    // The last gift may still be fading.
    for (const Ref<Component>& part : object->GetAllInChildren<Component>()) {
        if (part->object->IsUnder(heroPortrait->object)) continue;
        Tweens(part).Complete();
        Tweens(part->object).Complete();
    }
    object->SetActive(true);
    tapped = false;
    giftCont->SetLocalScale(0);
    gift->SetEnabled(true);
    if (!opensAtATap) giftButton->SetEnabled(true);
    // LiftLid moved, turned and faded the halves last time. They return to the origin, hidden,
    // ready to replace the closed picture.
    for (const Ref<Image>& half : {giftTop, giftBottom}) {
        half->SetEnabled(false);
        half->SetAlpha(1);
        half->object->SetLocalPosition({});
        half->object->SetLocalRotation({});
    }
    for (const Ref<Object>& hidden : {titleCont, heroPortrait->object, rewardImage->object->Parent()})
        hidden->SetActive(false);
    ray->object->SetLocalScale(0);
    // Linear easing over a full turn lets the loop repeat without a visible hitch, at 60 degrees a
    // second.
    Tween::LocalRotate(ray->object, {0, 0, 360}, 6, Turn::Full).Relative().Eased(Ease::Linear).Loops(kEndless);
}

void GiftReveal::PopUp() {
    GrowIn(giftCont, 0.4f);
    // The pulse acts on the picture and the growth on its container, so the two do not fight over
    // one scale.
    Tween::PunchScale(gift->object, 0.25f, 0.8f, 1, 1).Loops(kEndless).Id(kPulseTween);
    GrowIn(ray->object, 0.25f);
    FadeIn(ray, 0.15f);
}

void GiftReveal::BringInTitle() {
    for (const Ref<Image>& ornament : {leftTitle, rightTitle}) {
        GrowIn(ornament->object, 0.3f);
        // From makes the ornament start at x 0 and slide out to where it stands, so its resting
        // place must be intact when this begins.
        Tween::LocalMoveX(ornament->object, 0, 0.3f).From().Eased(Ease::OutCubic);
        FadeIn(ornament, 0.2f);
    }
    FadeIn(titleText, 0.2f);
    GrowIn(titleText->object, 0.3f);
}

void GiftReveal::LiftLid() {
    // The lid has finished moving after 0.6 seconds, so the halves start to fade only once it is
    // at rest, and are gone at 0.85.
    constexpr float kLingerSeconds = 0.7f;
    SoundManager::get->Play("reward");
    gift->SetEnabled(false);
    giftButton->SetEnabled(false);
    Tweens(kPulseTween).Kill();
    Tween::PunchScale(giftCont, 0.2f, 0.6f, 1, 1);
    Tween::LocalMove(giftTop->object, kLidOff, 0.6f).Eased(Ease::OutCubic);
    Tween::LocalRotate(giftTop->object, {0, 0, 18}, 0.4f);
    for (const Ref<Image>& half : {giftTop, giftBottom}) {
        half->SetEnabled(true);
        Tween::Fade(half, 0, 0.15f).Eased(Ease::InQuad).Delay(kLingerSeconds);
    }
    Tween::Fade(ray, 0, 0.1f).Eased(Ease::InQuad).Delay(kLingerSeconds);
}

void GiftReveal::RaiseReward() {
    // The image's own scale and turn belong to the item's shape, so it is its holder that moves.
    const Ref<Object> reward = holdsHero ? heroPortrait->object : rewardImage->object->Parent();
    reward->SetActive(true);
    if (holdsHero) {
        heroPortrait->SetColor(kWhite);
        heroPortrait->SetAlpha(0);
        heroPortrait->DOFade(1, 0.15f, Ease::Linear);
    } else {
        FadeIn(rewardImage, 0.15f, Ease::Linear);
    }
    GrowIn(reward, 0.4f);
    // Placed before the move is created, since the tween starts from where the object stands.
    reward->SetLocalPosition(kRewardInGift);
    Tween::LocalMove(reward, kRewardShown, 0.4f).Eased(Ease::OutBack);
    titleCont->SetActive(true);
    GrowIn(titleCont, 0.2f);
}

}  // namespace zolvane
