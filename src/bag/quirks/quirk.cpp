/*
 * Turns the settings of a quirk into factors and prices, and puts its sheen on a drawable. The
 * price methods test the quirk's kind and give the base price back unchanged when it is not
 * theirs, so a caller need not know which quirk it holds. Damage is scaled for each kind, but only
 * the growing kinds add to it by level.
 */
#include "bag/quirks/quirk.h"

#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/content/content_builders.h"
#include "foundation/save/run_save.h"

namespace zolvane {

Shared<QuirkSettings> LoadQuirkSettings() {
    return MakeShared<QuirkSettings>(LoadData<QuirkSettings>("data/quirks"));
}

void QuirkEffect::ApplyTo(Ref<Drawable> drawable) const {
    drawable->gradientTop = top;
    drawable->gradientBottom = bottom;
    // The gradient is overwritten each time, but a drawable that already shines gets no second
    // Shine.
    if (!drawable->object->Get<Shine>()) drawable->object->Add<Shine>();
}

void QuirkEffect::RemoveFrom(Ref<Drawable> drawable) {
    drawable->gradientTop = drawable->gradientBottom = kWhite;
    if (const auto shine = drawable->object->Get<Shine>()) shine->RemoveFromObject();
}

Shared<QuirkConfig> QuirkSettings::GetRandomQuirk() const {
    if (quirks.empty()) return {};
    float total = 0;
    for (const auto& config : quirks) total += config->weight;
    // The weights need not add up to 1. With weights 1 and 3, a draw of 2.5 leaves 1.5 after the
    // first quirk and -1.5 after the second, which is taken.
    float draw = Random::Range(0.0f, total);
    for (const auto& config : quirks) {
        draw -= config->weight;
        if (draw <= 0) return config;
    }
    // Catches a draw that float rounding leaves just above zero after the last weight.
    return quirks.front();
}

Shared<QuirkConfig> QuirkSettings::GetConfig(QuirkType type) const {
    return FindFirst(quirks, [type](const auto& config) { return config->type == type; });
}

float QuirkSettings::GetFloatModifier(QuirkDamageModifier type) const {
    const auto entry = std::ranges::find(modifierConfigs, type, &ModifierConfig::Modifier);
    // A modifier without an entry leaves the damage as it is.
    return entry == modifierConfigs.end() ? 1 : entry->BaseDamageModifier;
}

bool Quirk::GrowsInDamage() const {
    return type == QuirkType::MergeBonus || type == QuirkType::SellBonus || type == QuirkType::RerollBonus;
}

float Quirk::GetDamageBasePercent() const {
    return R::get->quirkSettings->GetFloatModifier(config->baseDamageModifier);
}

float Quirk::GetDamageLevelupModifierPercent() const {
    return GrowsInDamage() ? config->floatParameter * static_cast<float>(Level) : 0;
}

int Quirk::GetDamageModified(int baseDamage) const {
    // The factors are added before they scale: a base of 0.8 and 0.1 a level at level 3 make 1.1,
    // so 20 damage becomes 22.
    return RoundToInt((GetDamageBasePercent() + GetDamageLevelupModifierPercent()) * static_cast<float>(baseDamage));
}

int Quirk::GetSellingPriceModified(int basePrice) const {
    if (type != QuirkType::SellOnProfit) return basePrice;
    // With a parameter of 0.5 at level 2, a price of 10 becomes 20; at level 0 it stays 10.
    return RoundToInt((1 + config->floatParameter * static_cast<float>(Level)) * static_cast<float>(basePrice));
}

int Quirk::GetRerollDiscount(int basePrice) const {
    return DiscountIf(QuirkType::RerollDiscount, basePrice);
}

int Quirk::GetPurchaseDiscount(int basePrice) const {
    return DiscountIf(QuirkType::BuyingDiscount, basePrice);
}

int Quirk::DiscountIf(QuirkType kind, int basePrice) const {
    // The parameter is the share taken off: 0.25 turns a price of 8 into 6.
    return type == kind ? RoundToInt((1 - config->floatParameter) * static_cast<float>(basePrice)) : basePrice;
}

void Quirk::OnitemSold() const {
    if (type != QuirkType::SellOnUpgrade) return;
    // Bought items share this list with the offers, so they are left out, as are empty places and
    // items without an upgrade.
    const auto offers = Where(run::Loot()->currentLoot,
                              [](const Ref<Item>& item) { return item && !item->purchased && item->upgrade; });
    if (offers.empty()) return;
    R::get->game->UpgradeItemWithoutMerge(Random::Pick(offers), {});
    // The other offers have closed the gap that it left for a moment.
    run::Loot()->RefreshPositions(false);
}

}  // namespace zolvane
