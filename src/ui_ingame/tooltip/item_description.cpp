/*
 * Turns an item or a quirk into translated text for the tooltip. DescribeItem sets up each action
 * for the skin and passes it to an EffectWriter, which fills the headline and the lines of the
 * description. An item that boosts others takes a path of its own and returns early. DescribeQuirk
 * stands apart and gives a single sentence.
 */
#include "ui_ingame/tooltip/item_description.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/items/item.h"
#include "bag/quirks/quirk.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/localization.h"
#include "foundation/services/u.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {
namespace {

std::string Translate(std::string_view key) {
    return Localization::GetTranslation(key);
}

/// The translation, with "@1", "@2" and so on replaced.
std::string Fill(std::string_view key, const std::vector<std::string>& values) {
    std::string text = Translate(key);
    // The values count from 1: "@1 by @2" with "Damage" and "5" gives "Damage by 5". As "@1" is
    // also the start of "@10", this holds for up to nine values; the calls here pass at most four.
    for (size_t i = 0; i < values.size(); ++i) text = Replace(text, "@" + ToText(i + 1), values[i]);
    return text;
}

const ItemsSettings& Catalogue() {
    return *R::get->GS->itemsSettings;
}

/// Writes the lines of an item's actions, one action at a time.
class EffectWriter {
public:
    explicit EffectWriter(ItemDescription& description) : description(description) {}

    void Write(Ref<ItemAction> action, bool isMainAction) {
        // Stat reads this to send a number to the headline or to the lines. Curse and slow go
        // straight to the lines even as the main action, and a buff sets the headline even when it
        // is not.
        isMain = isMainAction;
        switch (action->type) {
            case ActionType::Damage: return WriteDamage(*action.As<ActionDamage>());
            case ActionType::Heal:
                return Stat("Stats.HealAmount", ToText(action.As<ActionHeal>()->GetHealPercent()) + "%");
            case ActionType::Shield:
                return Stat("Stats.ShieldAmount", ToText(action.As<ActionShield>()->GetShieldAmount()));
            case ActionType::Gold: return Stat("Stats.CoinsGained", ToText(action.As<ActionGold>()->GetGoldAmount()));
            case ActionType::Curse: return WriteCurse(*action.As<ActionCursed>()->ActionData());
            case ActionType::DOT: return WriteDOT(*action.As<ActionDOT>()->ActionData());
            case ActionType::Freeze:
                return Stat("Stats.FreezeDuration", ToText(action.As<ActionFreeze>()->GetFreezeDuration()) + "s");
            // The multiplier stretches the enemy's time, and so divides its speed.
            case ActionType::Slow: return Line("Stats.EnemyMovementSpeed", ToText(Catalogue().slowMultiplier));
            case ActionType::Food: return WriteBuff(*action.As<ActionBuff>()->ActionData());
            case ActionType::Summon: return WriteSummon(*action.As<ActionSummon>());
            // Nothing to write: DescribeItem hands a CPU item to WriteCPU and returns before it
            // gets to the actions.
            case ActionType::CPU: return;
        }
    }

    // The cooldown sentence takes one value more than the damage one, the lowest cooldown that a
    // boost can lead to.
    void WriteCPU(const ItemBattleCPU& cpu) {
        const std::string boost = ToText(cpu.flatStatBoost);
        Main("Stats.Bonus", boost);
        if (cpu.boostType == CPUBoostType::Cooldown) {
            Sentence(Fill("ItemStat.CPUSpeedEffectDescription",
                          {Translate("Generic.Decrease"), Translate("Generic.Cooldown"), boost,
                           ToText(Catalogue().minCooldown)}));
        } else {
            Sentence(Fill("ItemStat.CPUAtkEffectDescription",
                          {Translate("Generic.Increase"), Translate("Generic.Damage"), boost}));
        }
    }

    // Replaces the headline rather than adding to it.
    void Main(std::string_view key, std::string value) { description.main = {Translate(key), std::move(value), {}}; }

private:
    void Line(std::string_view key, std::string value) {
        description.lines.push_back({Translate(key), std::move(value), {}});
    }
    // The empty name is how the tooltip tells a sentence from a named value, so Line needs a key
    // whose translation is not empty.
    void Sentence(std::string text) { description.lines.push_back({{}, {}, std::move(text)}); }
    void Stat(std::string_view key, std::string value) {
        isMain ? Main(key, std::move(value)) : Line(key, std::move(value));
    }

    void WriteDamage(const ActionDamage& action) {
        const ActionDamageData& data = *action.ActionData();
        Stat("Generic.Damage", ToText(action.GetDamage()));
        if (data.isAOE) Line("Stats.BlastRadius", ToText(data.aoeRange));
        if (data.hasLifesteal) Line("Stats.Lifesteal", ToText(data.lifestealPercentage) + "%");
        // The name says it all, so the value stays empty.
        if (data.isPiercing) Line("Stats.PiercesDef", "");
    }

    void WriteCurse(const ActionCursedData& data) {
        Line("Stats.CurseDamage",
             Format("<color=#{0}>{1}%</color>", U::ColorToHex(kRed), data.playerLifeDamagePercentage));
    }

    void WriteDOT(const ActionDOTData& data) {
        for (const WeaponDOTEffect& effect : data.effects) {
            // A totalDamage of 30 and a duration of 3 read "30/3s": the whole damage over the
            // whole time, not a rate. The type's name is part of the key, so a new type needs a
            // translation under its own name.
            Stat("Stats.AOEEffect." + EnumName(effect.type),
                 Format("{0}/{1}s", effect.totalDamage, Catalogue().GetDOTDuration(effect.type)));
        }
    }

    void WriteBuff(const ActionBuffData& data) {
        const std::string stat = Translate(R::get->stats->GetStat(data.boostedStat)->fullName_key);
        const std::string boost = ToText(data.statBoostValue);
        Main("Stats.Bonus", boost);
        // A buff for waves states its stacks and a timed one its seconds; one for the next item
        // has no length to give, so its sentence takes two values.
        switch (data.durationType) {
            case BuffDurationType::Wave:
                return Sentence(Fill("ItemStat.BuffWavesDescription",
                                     {stat, boost, ToText(data.maxStacks) + " " + Translate("ItemStat.Stacks")}));
            case BuffDurationType::NextItem: return Sentence(Fill("ItemStat.BuffNextItemDescription", {stat, boost}));
            case BuffDurationType::Seconds:
                return Sentence(
                    Fill("ItemStat.BuffTimerDescription",
                         {stat, boost, ToText(data.buffDuration) + " " + Translate("ItemDetails.SecondsAbr")}));
        }
    }

    void WriteSummon(const ActionSummon& action) {
        // Read once without the CPU boosts, so that the number and the sentence agree.
        const std::string damage = ToText(action.GetDamage(/*ignoreCPUs=*/true));
        Stat("Generic.Damage", damage);
        Sentence(Fill("ItemStat.SummonDescription", {damage}));
    }

    ItemDescription& description;
    bool isMain = false;
};

bool DealsDamage(const Ref<ItemAction>& action) {
    return action->type == ActionType::Damage || action->type == ActionType::DOT || action->type == ActionType::Summon;
}

}  // namespace

ItemDescription DescribeItem(Ref<Item> item, Shared<ItemSkinData> skin) {
    const Ref<ItemBattleBase> battle = item->itemBattle;
    ItemDescription description;
    EffectWriter writer(description);
    const auto [title, complement] = battle->GetTargetingDescription();
    // The title is itself a pattern, and the complement goes into its placeholder.
    description.targeting = Format(title, complement);

    // Such an item has no cooldown to count, so it shows the infinity sign; showsCooldown keeps
    // its default of true, or the sign would be hidden.
    if (const Ref<ItemBattleCPU> cpu = battle.As<ItemBattleCPU>()) {
        writer.WriteCPU(*cpu);
        description.cooldown = "∞";
        return description;
    }

    const ActionType mainType = battle->GetMainActionType();
    const std::vector<Ref<ItemAction>> actions = battle->GetActions();
    for (const Ref<ItemAction>& action : actions) {
        // Must come before Write, which reads the numbers back through the action; the other way
        // round, the text would show those of an earlier setup. Every action of the main type
        // counts as main, not just the first.
        action->SetupMainStatFlatBonus(action->type == mainType, skin);
        writer.Write(action, action->type == mainType);
    }
    // An item known for damage may have no action that deals any. Nothing has set its headline
    // with a damage number then, so it reads 0.
    if (mainType == ActionType::Damage && !Any(actions, DealsDamage)) writer.Main("Generic.Damage", "0");
    // At most two decimals, and none that are not needed: 2.5 gives "2.5s" and 3 gives "3s".
    description.cooldown = ToText(item->GetMaxCooldown(/*ignoreCPUs=*/false, {}, skin), "0.##") + "s";
    description.showsCooldown = !(RemoteConfigsLoader::PaidIGItems.usesPaidItems && mainType == ActionType::Gold);
    return description;
}

std::string DescribeQuirk(const Quirk& quirk) {
    const QuirkConfig& config = *quirk.config;
    // A share is stored as a fraction: 0.25 becomes 25, while a plain 3 stays 3. The same unit
    // scales the current value below.
    const float unit = config.usePercentForLoca ? 100 : 1;
    const std::string rule =
        Format(Translate("Quirk." + EnumName(config.type) + "Desc"), TruncateToInt(config.floatParameter * unit));
    if (!quirk.GrowsInDamage()) return rule;
    // With percentages, a modifier of 0.075 ends the text in "7.5%". The number in the rule is cut
    // to a whole one, but this keeps up to two decimals, so that slow growth can be seen.
    return Format("{0} ({1}:{2:0.##}{3})", rule, ToLower(Translate("Cloud.Current")),
                  quirk.GetDamageLevelupModifierPercent() * unit, config.usePercentForLoca ? "%" : "");
}

}  // namespace zolvane
