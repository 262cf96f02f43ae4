#pragma once

#include "bag/items/item_types.h"
#include "bag/quirks/quirk_type.h"
#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(QuirkDamageModifier, High, Mid, Low);

/// The sheen by which a quirk is known: a gradient, and a band of light that sweeps across.
struct QuirkEffect {
    Color top;
    Color bottom;

    void ApplyTo(Ref<Drawable> drawable) const;
    static void RemoveFrom(Ref<Drawable> drawable);

    JSON_FIELDS(top, bottom);
};

/// One kind of quirk.
struct QuirkConfig {
    QuirkType type = QuirkType::None;
    Sprite icon;
    QuirkEffect effectOnSprite;
    QuirkEffect effectOnUI;
    /// The parameter reads as a percentage.
    bool usePercentForLoca = false;
    bool levelsUp = false;
    QuirkDamageModifier baseDamageModifier = QuirkDamageModifier::High;
    /// Damage or profit gained with each level, or the discount.
    float floatParameter = 0;
    float weight = 1;

    JSON_FIELDS(type, icon, effectOnSprite, effectOnUI, usePercentForLoca, levelsUp, baseDamageModifier, floatParameter,
                weight);
};

/// Which items take a quirk, and which quirks there are. Reached as `R::get->quirkSettings`.
class QuirkSettings {
public:
    struct ModifierConfig {
        QuirkDamageModifier Modifier = QuirkDamageModifier::High;
        float BaseDamageModifier = 1;

        JSON_FIELDS(Modifier, BaseDamageModifier);
    };

    float appearChance = 0.2f;
    /// An item must have all of the first list's actions, and none outside the second.
    std::vector<ActionType> mandatoryActionTypes;
    std::vector<ActionType> possibleActionTypes;
    std::vector<ModifierConfig> modifierConfigs;
    std::vector<Shared<QuirkConfig>> quirks;
    std::vector<Color> itemPriceReducedColors;
    std::vector<Color> rerollPriceReducedColors;

    /// By weight; empty when there are none.
    Shared<QuirkConfig> GetRandomQuirk() const;
    Shared<QuirkConfig> GetConfig(QuirkType type) const;
    float GetFloatModifier(QuirkDamageModifier type) const;

    JSON_FIELDS(appearChance, mandatoryActionTypes, possibleActionTypes, modifierConfigs, quirks,
                itemPriceReducedColors, rerollPriceReducedColors);
};

/// A twist that a weapon may carry in PvP: it scales the damage, and by its kind grows or changes prices.
class Quirk {
public:
    explicit Quirk(Shared<QuirkConfig> baseConfig) : type(baseConfig->type), config(baseConfig) {}

    QuirkType type;
    int Level = 0;
    Shared<QuirkConfig> config;

    /// Whether its levels add damage.
    bool GrowsInDamage() const;
    // Both are factors, 1 being the item's own damage.
    float GetDamageBasePercent() const;
    float GetDamageLevelupModifierPercent() const;
    int GetDamageModified(int baseDamage) const;
    int GetSellingPriceModified(int basePrice) const;
    int GetRerollDiscount(int basePrice) const;
    int GetPurchaseDiscount(int basePrice) const;
    /// Just before its item is sold.
    void OnitemSold() const;

private:
    int DiscountIf(QuirkType kind, int basePrice) const;
};

}  // namespace zolvane
