/*
 * Plays a lootbox opening as a chain of timed tweens. LootboxOpened picks the screen for the type
 * and calls Show, which resets the chest, prices the button for another and runs DropIn. OnTap
 * then stops that sequence and runs Open, which swaps the chests, raises the gear and brings in
 * the buttons. okToTap is the gate between the two sequences, and kTweenId lets Hide and Open
 * finish the tweens still running. Init must come before the first Show.
 */
#include "ui_menu/shop/open_lootbox_screen.h"

#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "meta/announcements.h"
#include "meta/gear/gear_instance.h"
#include "meta/gear/gear_manager.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/gear/main_menu_gear.h"
#include "ui_menu/shop/lootbox_button.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

constexpr char kTweenId[] = "AnimOpenLootboxPopup";
constexpr float kDropY = 490;
constexpr float kMaxTilt = 15;
constexpr float kGearScale = 2.1f;

void Play(std::initializer_list<Tween> tweens) {
    for (const Tween& tween : tweens) tween.Id(kTweenId);
}

}  // namespace

void announce::LootboxOpened(Shared<GearInstance> gear, LootboxType type, bool fromOneMore) {
    const Ref<MainMenu> menu = R::get->mainMenu;
    (type == LootboxType::Silver ? menu->openLootboxSilverScreen : menu->openLootboxGoldScreen)
        ->Show(gear, fromOneMore);
    menu->shop->RefreshLootboxes();
}

// Records the resting heights before CloseChest and Open move the chest and the gear; both are the
// targets of later tweens.
void MainMenuOpenLootboxScreen::Init() {
    chestY = closedLootbox->object->LocalPosition().y;
    gearY = gearVisualCanvasGroup->object->LocalPosition().y;
    Hide();
}

void MainMenuOpenLootboxScreen::Show(Shared<GearInstance> instance, bool fromOneMore) {
    // Finishes the tweens of the last opening first, or they would go on changing what CloseChest
    // is about to set.
    Hide();
    gearVisual->Init(instance);
    gearNameText->SetText(Localization::GetTranslation(instance->data->nameKey));
    object->SetActive(true);
    CloseChest(fromOneMore);
    PriceOneMore();
    Run(DropIn(fromOneMore));
}

void MainMenuOpenLootboxScreen::Hide() {
    Tweens(kTweenId).Complete();
    object->SetActive(false);
}

void MainMenuOpenLootboxScreen::CloseChest(bool fromOneMore) {
    okToTap = false;
    lootboxCont->SetActive(true);
    lootboxOpenedCont->SetActive(false);
    oneMoreButton->object->SetActive(false);
    backButton->SetActive(false);
    // After one more, the backdrop is still up from the opening before, so it is left as it is.
    if (!fromOneMore) {
        spotlight->SetAlpha(0);
        overlay->SetAlpha(0);
    }
    closedLootbox->SetAlpha(0);
    closedLootbox->object->SetLocalY(kDropY);
    closedLootbox->object->SetLocalScale(0.5f);
    closedLootbox->object->SetLocalRotation({0, 0, Random::Range(-kMaxTilt, kMaxTilt)});
    tapText->SetAlpha(0);
    tapText->object->SetLocalScale(0.7f);
    gearNameText->SetAlpha(0);
}

void MainMenuOpenLootboxScreen::PriceOneMore() {
    const CurrencyWithAmount price = LootboxPrice(lootboxType);
    oneMoreButton->SetCurrencyPrice(
        price.amount, price.currency, [this] { OnOneMorePurchase(); }, [this] { OnOneMoreFail(); },
        Localization::GetTranslation("Store.OneMore") + " \n", PlacementTransaction::ShopChest, false);
}

Sequence MainMenuOpenLootboxScreen::DropIn(bool fromOneMore) {
    const Ref<Object> chest = closedLootbox->object;
    if (!fromOneMore) {
        // Not sent through Play, so it carries no id and completing the others does not touch it.
        Tween::Fade(overlay, baseAlphaBackground, 0.2f).Unscaled();
        co_await Seconds(0.25f);
        Play({Tween::Fade(spotlight, 1, 0.15f)});
    }
    Play({
        Tween::LocalMoveY(chest, chestY, 0.5f).Eased(Ease::InCubic),
        Tween::LocalRotate(chest, {}, 0.5f),
        Tween::Scale(chest, 1, 0.25f).Eased(Ease::OutBack),
        Tween::Fade(closedLootbox, 1, 0.15f),
    });
    co_await Seconds(0.5f);

    // Taps count from here, 0.75 s into a first opening or 0.5 s into one more, while the hint
    // waits another 1.25 s.
    okToTap = true;
    Play({Tween::PunchScale(chest, {0.1f, -0.15f, 0}, 0.35f, 1)});
    co_await Seconds(1.25f);

    Play({
        Tween::Fade(tapText, 1, 0.3f),
        Tween::Scale(tapText->object, 1, 0.3f).Eased(Ease::OutBack),
        Tween::PunchScale(chest, 0.08f, 1.3f, 1).Loops(kEndless),
    });
}

void MainMenuOpenLootboxScreen::OnTap() {
    // Reads and clears the flag in one step, so a second tap cannot start Open twice.
    if (!std::exchange(okToTap, false)) return;
    // The hint need not come any more.
    StopAllSequences();
    // Comes after the stop, which would otherwise end Open as well.
    Run(Open());
}

Sequence MainMenuOpenLootboxScreen::Open() {
    // The punch and the hint's tweens act on the same scale and alpha as the ones below, so they
    // end first.
    Tweens(kTweenId).Complete();
    Play({
        Tween::Fade(tapText, 0, 0.15f).Eased(Ease::InQuad),
        Tween::Scale(closedLootbox->object, 0.75f, 0.35f).Eased(Ease::OutCubic),
    });
    co_await Seconds(0.35f);

    const Ref<Object> chest = openLootbox->object;
    const Ref<Object> gear = gearVisualCanvasGroup->object;
    SoundManager::get->Play("chest_open");
    lootboxOpenedCont->SetActive(true);
    lootboxCont->SetActive(false);
    // The closed chest has shrunk to 0.75 by now; the open one starts at that size, so the swap
    // does not jump.
    chest->SetLocalScale(closedLootbox->object->LocalScale());
    gearVisualCanvasGroup->alpha = 0;
    gear->SetLocalScale(0);
    gear->SetLocalY(chest->LocalPosition().y);
    Play({
        Tween::Scale(chest, 1, 0.25f).Eased(Ease::OutBack),
        Tween::LocalMoveY(gear, gearY, 0.6f).Eased(Ease::OutCubic),
        Tween::Scale(gear, kGearScale, 0.675f).Eased(Ease::OutBack),
        Tween::Fade(gearVisualCanvasGroup, 1, 0.25f),
    });
    // Shorter than the 0.6 s rise and the 0.675 s growth, so the shine begins as the piece
    // settles.
    co_await Seconds(0.55f);

    gearVisual->Shine();
    co_await Seconds(0.3f);

    Play({Tween::Fade(gearNameText, 1, 0.3f)});
    // The buttons come about 1.2 s after the tap: 0.35 + 0.55 + 0.3.
    oneMoreButton->object->SetActive(true);
    backButton->SetActive(true);
}

void MainMenuOpenLootboxScreen::OnOneMorePurchase() {
    R::get->gearManager->LootRandomGear(lootboxType, true);
}

void MainMenuOpenLootboxScreen::OnOneMoreFail() {
    // Closes the screen and leads to the shop's hard currency, whatever currency the price was in.
    Hide();
    R::get->mainMenu->ScrollToShopCurrencyCategory(CurrencyType::Hard, true, true);
}

void MainMenuOpenLootboxScreen::ClickBackButton() {
    R::get->mainMenu->gear->Refresh();
    Hide();
}

}  // namespace zolvane
