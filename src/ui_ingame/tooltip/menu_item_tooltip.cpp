/*
 * Fills the tooltip of an item, in the menu as well as in a run. Show clears the old lines, picks
 * the skin, and then writes the picture, title, tags, effects and quirk before it sizes the card.
 * The words and numbers come from DescribeItem and DescribeQuirk. The mode decides much of the
 * picture: the menu lets the player look through unlocked skins, and a run shows the skin that the
 * item wears.
 */
#include "ui_ingame/tooltip/menu_item_tooltip.h"

#include "bag/actions/action_damage.h"
#include "bag/combat/item_battle.h"
#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "bag/quirks/quirk.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/skin_data.h"
#include "meta/skins/items_skins_manager.h"
#include "ui_ingame/tooltip/item_description.h"
#include "ui_kit/buttons.h"

namespace zolvane {
namespace {

constexpr int kTopMergeLevel = 2;
/// An item that covers more cells counts as heavy.
constexpr int kMostCellsOfALightItem = 3;
/// By the number of lines.
constexpr std::array kCardHeights{1150.0f, 1250.0f, 1300.0f, 1350.0f, 1400.0f};
constexpr float kQuirkMargin = 100;
// Where the main stat's block starts: beside the cooldown, or centred without it.
constexpr float kMainStatX = 25;
constexpr float kMainStatAloneX = 160;

bool InMenu() {
    return R::get->mode == Mode::Menu;
}

const ItemsSettings& Catalogue() {
    return *R::get->GS->itemsSettings;
}

Ref<Item> PreviousLevelOf(Ref<Item> item) {
    // Levels start at 0, and the first has nothing before it.
    if (item->level < 1) return {};
    // Items link forwards only, so the search starts from the catalogue's entry for the name and
    // follows the upgrades. For level 2 it passes level 0, as 0 + 1 is not 2, and stops at level
    // 1.
    Ref<Item> candidate = Catalogue().GetItem(item->itemName_key);
    while (candidate && candidate->upgrade && candidate->level + 1 != item->level) candidate = candidate->upgrade;
    return candidate;
}

bool IsBlast(const Ref<ItemAction>& action) {
    const Ref<ActionDamage> damage = action.As<ActionDamage>();
    return damage && damage->ActionData()->isAOE;
}

// The tags belong to the item and outlast the tooltip, so a tag that is already there must not be
// added again when it is shown anew.
void AddTag(Item& item, ItemTag tag) {
    if (!Contains(item.tags, tag)) item.tags.push_back(tag);
}

void SetLineText(Ref<Object> line, std::string_view child, bool shown, std::string text) {
    const Ref<Object> label = line->Find(child);
    label->SetActive(shown);
    label->Get<Text>()->SetText(std::move(text));
}

}  // namespace

void MenuItemTooltip::Init() {
    // The template row stays hidden; AddLine shows its clones.
    statRef->SetActive(false);
}

void MenuItemTooltip::Show(Ref<Item> shownItem, int skinIndex) {
    Cleanup();
    item = shownItem;
    // Has to come before ShowTags, which adds to the item's tags and then shows them.
    item->SetUpTags();
    unlockedItemSkins = R::get->itemsManager->skinsManager->GetAllUnlockedSkinsOfItem(item->baseItemID);
    const Shared<ItemSkinData> skin = ChooseSkin(skinIndex);

    ShowPicture(skin);
    ShowTitle();
    ShowTags();
    ShowEffects(DescribeItem(item, skin));
    RefreshQuirk();
    object->SetActive(true);
    // Last, because the height depends on the number of lines and on whether the quirk's panel is
    // on.
    AdjustSize();
}

void MenuItemTooltip::OnClickBack() {
    Cleanup();
    Hide();
}

void MenuItemTooltip::Cleanup() {
    // The list is emptied before the rows are destroyed, so it holds no dead rows. Show calls this
    // too, as the tooltip can move to another item without being closed.
    for (const Ref<Object>& line : std::exchange(listStats, {})) line->Destroy();
}

Shared<ItemSkinData> MenuItemTooltip::ChooseSkin(int skinIndex) const {
    // A run ignores the index.
    if (!InMenu()) return item->currentSkin;
    if (unlockedItemSkins.empty()) return item->fallbackBaseSkin;
    // An index past the end falls back to the first skin: with two unlocked, 2 gives the one at 0.
    return unlockedItemSkins.at(skinIndex < Count(unlockedItemSkins) ? skinIndex : 0);
}

void MenuItemTooltip::ShowPicture(Shared<ItemSkinData> skin) {
    Catalogue().SetUpImage(itemImage, item, skin, item->level);
    // The glow marks an item that has no further level.
    glowParent->SetActive(!item->upgrade);
    ShowNeighbour(nextItemCont, item->upgrade);
    ShowNeighbour(previousItemCont, PreviousLevelOf(item));

    // A single skin leaves nothing to choose, so the buttons need at least two.
    variantButtonsCont->SetActive(InMenu() && unlockedItemSkins.size() > 1);
    for (size_t i = 0; i < variantsButtons.size(); ++i) {
        const Ref<ButtonCool> button = variantsButtons[i];
        button->object->SetActive(i < unlockedItemSkins.size());
        if (i < unlockedItemSkins.size())
            Catalogue().SetUpImage(button->icon->Get<Image>(), item, unlockedItemSkins[i], 0);
    }

    // In a run, an item in another skin also shows its base look, so that the player can recognise
    // it.
    const bool wearsSkin = !InMenu() && skin != item->fallbackBaseSkin;
    baseItemCont->SetActive(wearsSkin);
    if (wearsSkin) Catalogue().SetUpImage(baseItemIcon, item, item->fallbackBaseSkin, 0);
}

// A level that the player has not had yet stays a secret.
void MenuItemTooltip::ShowNeighbour(Ref<Object> cont, Ref<Item> neighbour) {
    cont->SetActive(static_cast<bool>(neighbour));
    if (!neighbour) return;
    const bool known = SaveManager::get->HasPlayedWithItem(neighbour->ID);
    cont->Find("Unlocked")->SetActive(known);
    if (!known) return;
    // The menu draws the neighbours in the base skin, whichever variant is being looked at.
    Catalogue().SetUpImage(cont->Find("Unlocked/Item")->Get<Image>(), neighbour,
                           InMenu() ? item->fallbackBaseSkin : item->currentSkin, neighbour->level);
}

void MenuItemTooltip::ShowTitle() {
    nameText->SetText(Localization::GetTranslation(item->itemName_key));
    // Level 0 shows the number 1 and level 1 the number 2; from level 2 on, the text for the top
    // level stands instead.
    levelText->SetText(item->level < kTopMergeLevel
                           ? Localization::GetTranslation("Items.Merge") + ToText(item->level + 1)
                           : Localization::GetTranslation("Items.MergeMax"));
    // Tiers count from 1 and the list from 0, so tier 3 lights the entry at 2.
    for (int i = 0; i < Count(listRarityCartel); ++i) listRarityCartel.at(i)->SetActive(i == item->tier - 1);
}

void MenuItemTooltip::ShowTags() {
    // Four cells or more make an item heavy.
    if (item->slotsCont->ChildCount() > kMostCellsOfALightItem) AddTag(*item, ItemTag::Heavy);
    if (Any(item->itemBattle->GetActions(), IsBlast)) AddTag(*item, ItemTag::Blast);

    // Tags beyond the number of labels are not shown, and labels without a tag are turned off.
    for (size_t i = 0; i < listTagCartel.size(); ++i) {
        listTagCartel[i]->SetActive(i < item->tags.size());
        if (i < item->tags.size())
            listTagCartelText.at(i)->SetText(Localization::GetTranslation("ItemDetails." + EnumName(item->tags[i])));
    }
}

void MenuItemTooltip::ShowEffects(const ItemDescription& description) {
    mainStatNameText->SetText(description.main.name);
    mainStatValueText->SetText(description.main.value);
    mainStatValueText->object->Parent()->SetAnchoredX(description.showsCooldown ? kMainStatX : kMainStatAloneX);
    cooldownText->SetText(description.cooldown);
    cooldownText->object->Parent()->SetActive(description.showsCooldown);
    targetingString->SetText(description.targeting);

    for (const StatLine& line : description.lines) AddLine(line);
    statsCont->SetActive(!listStats.empty());
    // The separator divides a line from the next, so the last one goes without. This has to wait
    // until the lines are in.
    if (!listStats.empty()) listStats.back()->Find("Separator")->SetActive(false);
}

void MenuItemTooltip::AddLine(const StatLine& line) {
    const Ref<Object> row = listStats.emplace_back(statRef->Clone(statsCont));
    const bool isSentence = line.name.empty();
    row->SetActive(true);
    SetLineText(row, "StatName", !isSentence, line.name + " :");
    SetLineText(row, "StatValue", !isSentence, line.value);
    SetLineText(row, "StatDescription", isSentence, line.sentence);
    // A long sentence makes its row taller, but a short one does not shrink it: at a row height of
    // 60, a text that needs 95 gives 95 and one that needs 40 leaves 60. The text must be set
    // before it is measured.
    if (isSentence)
        row->SetHeight(
            std::max(row->Size().y, row->Find("StatDescription")->Get<Text>()->PreferredSize(statsCont->Size().x).y));
}

void MenuItemTooltip::RefreshQuirk() {
    const Shared<Quirk> quirk = item->quirk;
    quirkInfoParent->SetActive(static_cast<bool>(quirk));
    quirkTag->SetActive(static_cast<bool>(quirk));
    if (!quirk) {
        // The image is reused from item to item and would otherwise keep the effect of the quirk
        // shown before.
        QuirkEffect::RemoveFrom(itemImage);
        return;
    }
    quirkInfoText->SetText(DescribeQuirk(*quirk));

    const bool outlined = quirk->type == QuirkType::SellOnProfit;
    const Ref<Object> plain = quirkTag->Find("Background");
    const Ref<Object> outline = quirkTag->Find("Background_outline");
    plain->SetActive(!outlined);
    outline->SetActive(outlined);
    // The effect goes on whichever background is showing, and on the item's picture below.
    quirk->config->effectOnUI.ApplyTo((outlined ? outline : plain)->Get<Image>());
    quirk->config->effectOnUI.ApplyTo(itemImage);
}

void MenuItemTooltip::AdjustSize() {
    const float quirkHeight = quirkInfoParent->IsActiveSelf() ? quirkInfoParent->Size().y + kQuirkMargin : 0;
    // Four lines or more share the last height. Two lines and a quirk panel 150 high make 1300 +
    // 150 + 100 = 1550.
    cartel->SetHeight(kCardHeights.at(std::min(listStats.size(), kCardHeights.size() - 1)) + quirkHeight);
}

}  // namespace zolvane
