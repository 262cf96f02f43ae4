/*
 * Runs the screen on which a hero's perks are bought one after another along a chain of nodes.
 * Show rebuilds the chain, and Refresh derives each node's state from the hero's level. A tapped
 * node asks the tree to open the info box, which calls back to level the hero up or to offer gems
 * for what is missing. Init must run first to wire the callbacks, and Show sets the hero that most
 * later steps read unchecked. A node's place in upgradeItems is its level, and much of the code
 * relies on that.
 */
#include "ui_menu/heroes/hero_skill_tree.h"

#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/gear/main_menu_gear.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/popups/popup_refund_character_progression.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/widgets/scrolling.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {
namespace {

using State = CharacterUpgradeItemState;

constexpr int kPerksAhead = 20;
constexpr int kPerkParticles = 5;
constexpr float kBoxSeconds = 0.25f;
// One id for every fade of the overlay, so that opening or closing the box can stop a fade still
// under way.
constexpr const char* kOverlayTween = "TweenOverlayHeroSkillTree";

// Works for any type with these three containers; the nodes and their links both pass themselves
// in.
template <class Looks>
void ShowState(const Looks& looks, State state) {
    looks.lockedCont->SetActive(state == State::Locked);
    looks.unlockedCont->SetActive(state == State::Unlocked);
    looks.collectedCont->SetActive(state == State::Collected);
}

Shared<CostsEconomyData> Costs() {
    return R::get->economyManager->CostsEconomy();
}

}  // namespace

// The screen.

void MainMenuHeroUpgradeMenu::Init() {
    skillTree->Init();
    popupRefundCharacterProgression->Init();
    // The hero is read when a refund happens, not now, when there is none yet. It takes a full
    // Show because Refresh never removes nodes, and the length of the chain depends on the level.
    popupRefundCharacterProgression->onRefunded.Add(this, [this] { Show(characterData); });
}

void MainMenuHeroUpgradeMenu::Show(Shared<CharacterData> hero) {
    characterData = hero;
    object->SetActive(true);
    skillTree->Show(hero);
    heroInfosCartel->Refresh(hero);
    heroScrollMenu->Refresh(HeroButtonTab::HeroMenuEnum::SkillTree, hero);
    // Has to follow skillTree->Show, which creates the node to scroll to.
    skillTree->ScrollToFirstUnlockedItem(false);
}

void MainMenuHeroUpgradeMenu::Hide() {
    R::get->mainMenu->heroes->Refresh();
    object->SetActive(false);
    skillTree->HideInfoCartel(true);
}

void MainMenuHeroUpgradeMenu::OnClickButtonUpgradeProgression() {
    popupRefundCharacterProgression->ShowFor(characterData);
}

// The chain.

void MainMenuHeroSkillTree::Init() {
    // Asked at call time, so it follows the hero on screen; before the first Show it gives 0.
    infoCartel->upgradeButton->heroLevel = [this] { return characterData ? characterData->Level() : 0; };
    HideInfoCartel(true);
}

void MainMenuHeroSkillTree::Show(Shared<CharacterData> hero) {
    characterData = hero;
    // Comes before the nodes are destroyed, because it drops activeItem and the selected copy's
    // reference, both of which may point at one of them.
    HideInfoCartel(true);
    cont->DestroyChildren();
    upgradeItems.clear();
    scroll->content->SetAnchoredY(0);

    // At level 10 with a cap of 25, the cap is within the 20 perks ahead: 26 nodes are drawn, 0 to
    // 25, and the last cannot be bought until the hero ascends. With a cap of 40 the overlay stays
    // off and 30 nodes are drawn, 0 to 29.
    const int cap = hero->MaxLevelWithCurrentAscension();
    const bool reachesCap = cap < hero->Level() + kPerksAhead;
    MaxOverlay->SetActive(reachesCap);
    maxAscensionText->SetText(
        Format(Localization::GetTranslation("Hero.Ascend.reachSkillTree"), hero->AscendLevel() + 1));
    const int nodes = reachesCap ? cap + 1 : hero->Level() + kPerksAhead;
    for (int level = 0; level < nodes; ++level) AddNode(level);
    Refresh();
}

// Must be called with level equal to the current count of upgradeItems, or positions and levels
// drift apart.
void MainMenuHeroSkillTree::AddNode(int level) {
    const Ref<MainMenuHeroUpgradeItem> node = upgradeItems.emplace_back(Clone(upgradeItemPrefab, cont));
    node->Init(characterData->GetNextUpgrade(level), level);
    // Node 4 leads from level 4 to 5, so extras are looked up for level + 1. A negative index
    // means no skin at that level, and one past the end means this hero has no skin for it.
    const int skin = R::get->GS->GetSkinUnlockIndex(level + 1);
    if (skin >= 0 && skin < Count(characterData->levelUnlockedSkins))
        node->ShowSkinUnlockedCartel(characterData->levelUnlockedSkins[skin]->portrait);
    if (const StatType global = characterData->GetGlobalUpgradeAtLevel(level + 1); global != StatType::Empty)
        node->ShowGlobalUpgrade(global);
}

void MainMenuHeroSkillTree::Refresh() {
    // Adding one node is enough as long as the level rises by one between calls. It also keeps
    // upgradeItems.at(level) valid for the next purchase.
    const int level = characterData->Level();
    // A hero without a cap can buy past the end of what was drawn.
    if (level >= Count(upgradeItems)) AddNode(level);
    for (const auto& node : upgradeItems) {
        // At level 7 below the cap, nodes 0 to 6 are collected, 7 is unlocked and the rest are
        // locked. At level 10 with a cap of 10, node 10 is not next and not below the level, so it
        // stays locked. A hero not yet owned has every node locked.
        const bool isNext = node->index == level && level < characterData->MaxLevelWithCurrentAscension();
        const State state = isNext ? State::Unlocked : node->index < level ? State::Collected : State::Locked;
        node->Refresh(characterData->IsUnlocked() ? state : State::Locked);
    }
}

void MainMenuHeroSkillTree::ScrollToFirstUnlockedItem(bool instant) {
    // The clamp covers a level beyond the last node. The chain must not be empty, since at() would
    // throw.
    ScrollToShow(scroll, upgradeItems.at(Clamp(characterData->Level(), 0, Count(upgradeItems) - 1))->object, instant);
}

void MainMenuHeroSkillTree::ShowInfoCartel(Ref<MainMenuHeroUpgradeItem> item, bool instant) {
    // Just one node can be unlocked, the one whose index is the hero's level. That is why the code
    // below may use item->index and Level() for the same perk.
    if (item->state != State::Unlocked) return;
    activeItem = item;
    const StatType type = characterData->GetNextUpgrade(characterData->Level());
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    // Values go by how many perks of this stat the hero has, not by level: with 3 of them, the box
    // compares the value at 3 with the value at 4.
    const int perks = characterData->GetPerksCountForStat(type);
    infoCartel->Setup(
        stat->GetName(), Costs()->GetCharacterPerkUpgradeSoftPrice(item->index),
        ToText(stat->GetCharacterTreePerkValue(perks)), ToText(stat->GetCharacterTreePerkValue(perks + 1)),
        [this] { OnUpgradeButtonClicked(); }, [this] { OnUpgradeFail(); });

    // The box stays where it opens, and the list's glide goes on through a tap.
    scroll->StopMovement();
    infoCartel->object->SetPosition(item->object->Position());
    infoCartel->Show(instant);
    fakeSelectedUpgrade->SetAsSelected(item);
    overlay->SetEnabled(true);
    Tweens(kOverlayTween).Kill();
    Tween::Fade(overlay, 0.75f, 0.2f).Id(kOverlayTween);
}

void MainMenuHeroSkillTree::HideInfoCartel(bool instant) {
    activeItem = {};
    infoCartel->Hide(instant);
    fakeSelectedUpgrade->Hide();
    // A fade left running would overwrite the alpha set on the next line.
    Tweens(kOverlayTween).Kill();
    overlay->SetAlpha(0);
    overlay->SetEnabled(false);
}

void MainMenuHeroSkillTree::OnUpgradeButtonClicked() {
    // The stat and the node are read before LevelUp; afterwards the same calls would give the
    // following perk.
    const StatType stat = characterData->GetNextUpgrade(characterData->Level());
    const Ref<Object> node = upgradeItems.at(characterData->Level())->object;
    characterData->LevelUp();
    SoundManager::get->Play("talent_up");
    RevealSkinOfLevel(characterData->Level());
    // Finishes a punch still running from an earlier purchase, so the new one starts from the
    // node's settled scale.
    Tweens(node).Complete();
    Tween::PunchScale(node, 0.3f, 0.3f, 1, 1);
    R::get->mainMenu->gear->RefreshStatsCartels();
    Refresh();
    ShowStatFX(stat, node->Position(), kPerkParticles);
    HideInfoCartel(true);
    // activeItem is checked when the delay ends: if another box was opened meanwhile, the list
    // must not slide away under it. Unscaled time keeps the delay going even when game time is
    // slowed or stopped.
    After(0.7f, [this] {
        if (!activeItem) ScrollToFirstUnlockedItem(false);
    }).Unscaled();
}

void MainMenuHeroSkillTree::RevealSkinOfLevel(int level) const {
    // Called with the level already raised, which matches the level + 1 used when the node was
    // drawn, so the skin revealed is the one the node promised.
    const int index = R::get->GS->GetSkinUnlockIndex(level);
    if (index < 0 || index >= Count(characterData->levelUnlockedSkins)) return;
    R::get->mainMenu->skinUnlockedScreen->Show(characterData->levelUnlockedSkins[index]);
}

void MainMenuHeroSkillTree::OnUpgradeFail() {
    // Needs an open box, since activeItem is empty once the box is hidden.
    const int level = activeItem->index;
    const auto missing = R::get->economyManager->MissingFor({
        {CurrencyType::Soft, Costs()->GetCharacterPerkUpgradeSoftPrice(level)},
        {CurrencyType::HeroToken, Costs()->GetCharacterPerkUpgradeHeroTokenPrice(level)},
    });
    // The callback presses the box's button again instead of levelling up directly, so the
    // purchase still goes through the button's own path.
    R::get->mainMenu->popupPurchaseCharacterPerkWithHard->Show(
        missing, [this] { infoCartel->upgradeButton->OnClick(); }, PlacementTransaction::HeroUpgrade);
}

void MainMenuHeroSkillTree::ShowStatFX(StatType stat, Vec3 position, int count) {
    // There is one particle system and one remembered stat. Ending the running effect first
    // refreshes its stat before currentStatFXType is overwritten.
    if (statFX->IsPlaying()) OnEndStatFX();
    currentStatFXType = stat;
    FlyIcons(statFX, R::get->stats->GetStat(stat)->icon, count, position, heroInfosCartel->GetStatAnchor(stat));
}

void MainMenuHeroSkillTree::OnHitStatFX() {
    heroInfosCartel->HighlightStat(currentStatFXType);
}
void MainMenuHeroSkillTree::OnEndStatFX() {
    heroInfosCartel->RefreshStat(currentStatFXType);
}

// Its parts.

void MainMenuHeroProgressBar::Refresh(State state) {
    ShowState(*this, state);
}

void MainMenuHeroUpgradeItem::Init(StatType upgrade, int level) {
    index = level;
    object->name = "Perk" + ToText(level);
    for (const Ref<Image>& icon : typeIcons) icon->sprite = R::get->stats->GetStat(upgrade)->icon;
    // Levels are shown from 1, and this node leads to the next.
    levelText->SetText(ToText(level + 2));
    // The first node has no node before it to be linked to.
    if (level == 0) bar->Hide();
    notif->Init([this] { return NeedsNotif(); });
    // The badge depends on the node's state and on the wallet, so it is checked again on every
    // currency change as well as in Refresh.
    R::get->economyManager->onCurrencyValueChange.Add(this, [this] { notif->Refresh(); });
}

void MainMenuHeroUpgradeItem::Refresh(State value) {
    // Set before the badge is refreshed, because NeedsNotif reads it.
    state = value;
    ShowState(*this, state);
    bar->Refresh(state);
    state == State::Unlocked ? buttonCoolComponent->Enable() : buttonCoolComponent->Disable();
    notif->Refresh();
}

void MainMenuHeroUpgradeItem::ShowSkinUnlockedCartel(Sprite portrait) {
    skinUnlockedCartel->SetActive(true);
    skinUnlockedIcon->sprite = portrait;
}

void MainMenuHeroUpgradeItem::ShowGlobalUpgrade(StatType type) {
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    globalUpgradeCartel->SetActive(true);
    globalUpgradeIcon->sprite = stat->icon;
    // A percent stat named Attack with a value of 5 reads "Attack+5%".
    globalUpgradeDescriptionText->SetText(Localization::GetTranslation(stat->fullName_key) + "+" +
                                          ToText(stat->globalValue) + (stat->isPercent ? "%" : ""));
}

bool MainMenuHeroUpgradeItem::NeedsNotif() const {
    return state == State::Unlocked && R::get->economyManager->CanAffordCharacterPerkUpgrade(index);
}

void MainMenuHeroUpgradeItem::OnClick() {
    R::get->mainMenu->upgradeHeroScreen->skillTree->ShowInfoCartel(this, false);
}

void FakeHeroUpgradeTreeItem::SetAsSelected(Ref<MainMenuHeroUpgradeItem> item) {
    // Clears the copy of the node selected before, or the clones would pile up.
    Hide();
    itemRef = item;
    item->look->Clone(object);
    object->SetActive(true);
    // Called by hand so that the copy is in place at once and not a frame late.
    Update();
    Tween::PunchScale(object, 0.2f, 0.3f, 1, 1);
}

void FakeHeroUpgradeTreeItem::Hide() {
    object->SetActive(false);
    object->DestroyChildren();
    itemRef = {};
}

void FakeHeroUpgradeTreeItem::Update() {
    // The list can still scroll while the box is open, so the copy is moved onto its node again on
    // each update.
    if (itemRef) object->SetPosition(itemRef->object->Position());
}

void InfoCartel::Setup(const std::string& title, int price, const std::string& currentValue,
                       const std::string& newValue, Action onPurchase, Action onNotEnough) {
    titleText->SetText(title);
    upgradeButton->SetCurrencyPrice(price, CurrencyType::Soft, onPurchase, onNotEnough, "",
                                    PlacementTransaction::HeroUpgrade, false);
    currentValueText->SetText(currentValue);
    newValueText->SetText(newValue);
}

void InfoCartel::Show(bool instant) {
    // Stops a closing animation still under way; when it finished, it would switch off the box
    // just opened.
    Tweens(object).Kill();
    object->SetActive(true);
    // Set even for an instant opening, since an animated close leaves the scale at 0.
    object->SetLocalScale(instant ? 1 : 0);
    if (!instant) Tween::Scale(object, 1, kBoxSeconds).Eased(Ease::OutBack);
    upgradeButton->Refresh();
}

void InfoCartel::Hide(bool instant) {
    if (instant) return object->SetActive(false);
    // The box stays active while it shrinks, and the instant branch switches it off at the end.
    Tween::Scale(object, 0, kBoxSeconds).Eased(Ease::InBack).OnComplete([this] { Hide(true); });
}

}  // namespace zolvane
