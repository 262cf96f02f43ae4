/*
 * Writes the rows of a balance table into the item templates, in place, so that whoever holds a
 * template sees the new numbers. `LoadItemsFromJSON()` picks and parses the text, and
 * `ApplyItemRows()` finds the first level of each row's item. `ApplyRow()` then follows the chain
 * of `upgrade` links, reads one `LevelRecord` per level and adds, updates or removes the item's
 * actions to match. Levels count from 0 in the templates and from 1 in `MaxLvl` and in the
 * messages.
 */
#include "foundation/content/items_json.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/items/item.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"

namespace zolvane {

namespace {

/// The values of one row at one level.
class LevelValues {
public:
    // Keeps a reference to the row, which must outlive this object.
    LevelValues(const FlatItemJsonEntry& row, int level) : row(row), level(level) {}

    // A prefix that the row lacks reads as 0; one with too few values throws.
    float Decimal(std::string_view prefix) const { return ToDecimal(At(prefix, level)); }
    int Integer(std::string_view prefix) const { return ParseInt(At(prefix, level)); }

    // These hold for all levels.
    std::string First(std::string_view prefix) const { return At(prefix, 0); }
    // Compares text, not numbers: exactly "0" or a missing column is false, and anything else is
    // true.
    bool Flag(std::string_view prefix) const { return First(prefix) != "0"; }
    template <NamedEnum E>
    E Member(std::string_view prefix, E absent) const {
        // The default covers a missing column only. A value that names no member makes `value()`
        // throw, which ends the import in `ApplyItemRows()`.
        return Group(prefix).empty() ? absent : ToMember<E>(First(prefix)).value();
    }

    // Accepts a decimal comma: "1,5" reads as 1.5.
    static float ToDecimal(std::string_view text) { return ParseFloat(Replace(text, ",", ".")); }
    template <NamedEnum E>
    static std::optional<E> ToMember(std::string_view text) {
        // Takes the member's number or its name. A number that belongs to no member is tried as a
        // name before the result is given up as empty.
        const std::optional<int> number = TryParseInt(text);
        return number && IsEnumMember(static_cast<E>(*number)) ? static_cast<E>(*number) : ParseEnum<E>(Trim(text));
    }

private:
    // Values come in the order in which `extraData` holds them; the number at the end of a key is
    // not read. The prefix must stand at the start, so "DMG_" does not pick up "SUM_DMG_1".
    std::vector<std::string> Group(std::string_view prefix) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : row.extraData) {
            if (key.starts_with(prefix)) values.push_back(value.Text());
        }
        return values;
    }

    std::string At(std::string_view prefix, int index) const {
        const std::vector<std::string> values = Group(prefix);
        if (values.empty()) return "0";
        // A column that is there has to cover each level asked for. With DMG_1 and DMG_2 alone,
        // index 1 gives the second value and index 2 throws for level 3.
        if (index >= Count(values)) throw std::out_of_range(Format("no {0} value for level {1}", prefix, index + 1));
        return values[index];
    }

    const FlatItemJsonEntry& row;
    int level;
};

/// All that a row says of one level, read in full before any of it is written.
struct LevelRecord {
    explicit LevelRecord(const LevelValues& values);

    float cooldown;
    int storyModePrice;
    int pvpModePrice;
    bool slows;
    int poison;
    float summonDamage;
    CPUBoostType boostType = CPUBoostType::Damage;
    ActionDamageData damage;
    ActionCursedData curse;
    ActionFreezeData freeze;
    ActionGoldData gold;
    ActionHealData heal;
    ActionShieldData shield;
    ActionBuffData buff;
};

// Prices may have decimals and are rounded. `cooldown` has to be read before the body, which goes
// by it to decide what BOOSTEDSTAT means.
LevelRecord::LevelRecord(const LevelValues& values)
    : cooldown(values.Decimal("CD_")),
      storyModePrice(RoundToInt(values.Decimal("storyModePrice_"))),
      pvpModePrice(RoundToInt(values.Decimal("pvpModePrice_"))),
      slows(values.Flag("SLW_")),
      poison(values.Integer("DOT_")),
      summonDamage(static_cast<float>(values.Integer("SUM_DMG_"))) {
    damage.damage = values.Integer("DMG_");
    // Whether the blast hits an area is settled by the first value for all levels, while the range
    // below is the level's own.
    damage.isAOE = values.Flag("BLST_RNG_");
    damage.aoeRange = values.Decimal("BLST_RNG_");
    damage.aoeDamagePercent = static_cast<float>(values.Integer("BLST_DMG_"));
    damage.lifestealPercentage = values.Decimal("LS_");
    damage.hasLifesteal = damage.lifestealPercentage > 0;
    curse.playerLifeDamagePercentage = values.Decimal("CUR_");
    freeze.freezeDuration = values.Decimal("FRZ_");
    gold.goldAmount = values.Integer("GOLD_");
    heal.healPercent = values.Integer("HEAL_");
    shield.shieldAmount = values.Integer("DEF_");

    buff.statBoostValue = values.Decimal("BONUS_");
    buff.durationType = values.Member("DURATIONTYPE", BuffDurationType::NextItem);
    buff.maxStacks = ParseInt(values.First("MAXSTACKS"));
    buff.buffDuration = LevelValues::ToDecimal(values.First("BUFFDURATION"));
    // Only a CPU has no cooldown.
    if (cooldown == 0) {
        // The same column is read with one of two enums: the item stat that a CPU boosts here, or
        // the stat that a buff raises below. The one not chosen keeps its default.
        boostType = values.Member("BOOSTEDSTAT", CPUBoostType::Damage);
    } else {
        buff.boostedStat = values.Member("BOOSTEDSTAT", StatType::Damage);
    }
}

/// Gives the item that action if it is wanted, and takes it away if not.
template <class Action>
Ref<Action> SetAction(Ref<Item> item, bool wanted) {
    const Ref<Action> action = item->object->Get<Action>();
    // An action that is already there is reused, so a repeated import does not stack a second one
    // and the data set up in the template survives. The empty result after a removal tells callers
    // that there is nothing to fill.
    if (wanted) return action ? action : item->object->Add<Action>();
    if (action) action->RemoveFromObject();
    return {};
}

template <class Action, class Record>
void SetAction(Ref<Item> item, bool wanted, const Record& record) {
    // Replaces the action's data as a whole: a field that the record does not set goes back to its
    // default. Poison and summons have functions of their own because they must keep part of what
    // the template holds.
    if (const auto action = SetAction<Action>(item, wanted)) *action->ActionData() = record;
}

void UpdatePrefabPoison(Ref<Item> item, const LevelRecord& record) {
    const auto action = SetAction<ActionDOT>(item, record.poison > 0);
    if (!action) return;
    const auto data = action->ActionData();
    // Adds the entry when it is missing, since the search below is followed without a test. Other
    // effects in the list are left alone.
    if (!action->HasPoison()) data->effects.push_back({DOTType::Poison, 0});
    std::ranges::find(data->effects, DOTType::Poison, &WeaponDOTEffect::type)->totalDamage = record.poison;
    data->isAOE = record.damage.isAOE;
    data->aoeRange = record.damage.aoeRange;
}

void UpdatePrefabSummon(Ref<Item> item, float damage, const ItemsSettings& catalogue) {
    const auto action = SetAction<ActionSummon>(item, damage > 0);
    if (!action) return;
    const auto data = action->ActionData();
    data->damage = damage;
    // The row gives only the damage, so a template's own summon stays, and the default serves an
    // action that has none.
    if (!data->summonTemplate) data->summonTemplate = catalogue.defaultSummon;
}

void UpdateActions(Ref<Item> item, const LevelRecord& record, const ItemsSettings& catalogue) {
    // A row that merely forgets its damage disarms a weapon, which is worth a line in the log.
    if (record.damage.damage <= 0 && item->object->Get<ActionDamage>())
        Log::Info("Removing ActionDamage component from {}", item->object->name);
    SetAction<ActionDamage>(item, record.damage.damage > 0, record.damage);
    SetAction<ActionSlow>(item, record.slows);
    SetAction<ActionCursed>(item, record.curse.playerLifeDamagePercentage > 0, record.curse);
    SetAction<ActionFreeze>(item, record.freeze.freezeDuration > 0, record.freeze);
    SetAction<ActionGold>(item, record.gold.goldAmount > 0, record.gold);
    SetAction<ActionHeal>(item, record.heal.healPercent > 0, record.heal);
    UpdatePrefabPoison(item, record);
    SetAction<ActionShield>(item, record.shield.shieldAmount > 0, record.shield);
    SetAction<ActionBuff>(item, record.buff.statBoostValue > 0, record.buff);
    UpdatePrefabSummon(item, record.summonDamage, catalogue);
}

void UpdateItemGeneral(Ref<Item> item, const LevelRecord& record, TargetingType targeting) {
    item->maxCooldown = record.cooldown;
    // An item without cooldown keeps the targeting that it has.
    if (record.cooldown != 0) item->itemBattle.As<ItemBattle>()->targeting = targeting;
    item->storyModePrice = record.storyModePrice;
    item->pvpModePrice = record.pvpModePrice;
}

/// A row names the targeting of its first level only; the others keep it.
TargetingType TargetingOf(const FlatItemJsonEntry& row, Ref<Item> item, TargetingType current) {
    if (item->level > 0 || IsBlank(row.TargetingType)) {
        Log::Info("Targeting vide ou manquant pour {}, on réutilise : {}", item->object->name, EnumName(current));
        return current;
    }
    const auto targeting = LevelValues::ToMember<TargetingType>(row.TargetingType);
    if (!targeting) {
        Log::Warning("Valeur 'Targeting' inconnue : '{}' pour l’item {} — on conserve le dernier targeting : {}",
                     row.TargetingType, item->object->name, EnumName(current));
    }
    return targeting.value_or(current);
}

// Looks at each level of each chain, so "bow" with "2" finds the item whose id is "bow2", wherever
// it stands in its chain. An empty `lvl` looks for the bare name.
Ref<Item> FindLevel(const ItemsSettings& catalogue, std::string_view name, std::string_view lvl) {
    const std::string ID = std::string(name).append(lvl);
    for (const auto& first : catalogue.itemPrefabs) {
        for (Ref<Item> item = first; item; item = item->upgrade) {
            if (EqualsIgnoreCase(item->ID, ID)) return item;
        }
    }
    Log::Error("Prefab non trouvé avec le nom : {}", name);
    return {};
}

void ApplyRow(const FlatItemJsonEntry& row, Ref<Item> first, const ItemsSettings& catalogue) {
    // A dry count for the log, before anything is written. With `MaxLvl` 3 and a chain of two,
    // both are gathered and one error is logged, for level 3.
    int gathered = 0;
    int levels = 0;
    for (Ref<Item> item = first; item; item = item->upgrade) {
        if (item->level == 0 || item->level < row.MaxLvl) ++gathered;
        ++levels;
    }
    // Each level that the row asks for and no template has is looked up in vain.
    for (int level = levels + 1; level <= row.MaxLvl; ++level)
        Log::Error("Prefab non trouvé avec le nom : {}", *row.ItemID);
    Log::Info("Récupération de {} items correspondants à la key ({})", gathered, *row.ItemID);
    Log::Info("Mise à jour des items");

    TargetingType targeting = TargetingType::Closest;
    for (Ref<Item> item = first; item; item = item->upgrade) {
        item->tier = row.Tier;
        // The chain may be shorter than `MaxLvl` but not longer. With `MaxLvl` 2 and three levels,
        // level 0 passes as 0 + 2 is not above 2, and level 1 throws as 1 + 2 is. Level 0 has been
        // written by then and stays so.
        if (item->upgrade && item->level + 2 > row.MaxLvl) throw std::out_of_range("MaxLvl leaves out a level");

        const LevelRecord record(LevelValues(row, item->level));
        // Carried from one level to the next, so what the first level settles reaches the whole
        // chain.
        targeting = TargetingOf(row, item, targeting);
        // A CPU gets its boost and no change to its actions. The choice goes by the type of
        // `itemBattle`, while the record chose by cooldown: a CPU whose row has a cooldown is
        // given the default boost type, Damage.
        if (const auto cpu = item->itemBattle.As<ItemBattleCPU>()) {
            Log::Info("MAJ CPU {}", item->object->name);
            cpu->flatStatBoost = record.buff.statBoostValue;
            cpu->boostType = record.boostType;
            UpdateItemGeneral(item, record, targeting);
        } else {
            UpdateItemGeneral(item, record, targeting);
            UpdateActions(item, record, catalogue);
        }
        // The menus read a template as it stands.
        item->itemBattle->Init(item);
        item->SetUpTags();
    }
    Log::Info("Items mis à jour.");
}

}  // namespace

void FlatItemJsonEntry::Fields(JsonFields& f) {
    f("ItemID", ItemID);
    f("NameKey", NameKey);
    f("TargetingType", TargetingType);
    f("MaxLvl", MaxLvl);
    f("Tier", Tier);
    f("Size", Size);
    f("Prefab_1", Prefab_1);
    f("Prefab_2", Prefab_2);
    f("Prefab_3", Prefab_3);
    // The columns per level, such as CD_1, have no field of their own. They land here, where
    // `LevelValues` finds them by prefix.
    f.Extra(extraData);
}

ItemRows ParseItemRows(std::string_view text) {
    // The optional lets a text that is just null be told from an empty list, which is accepted.
    const auto rows = FromJson<std::optional<ItemRows>>(text);
    if (!rows) throw JsonError("the text is null");
    // Later code follows each row and its `ItemID` without a test and relies on this check.
    if (Any(*rows, [](const auto& row) { return !row || !row->ItemID; })) throw JsonError("a row has no ItemID");
    return *rows;
}

void ApplyItemRows(const ItemRows& rows, const ItemsSettings& catalogue) {
    OrderedMap<std::string, Shared<FlatItemJsonEntry>> latest;
    for (const auto& row : rows) {
        if (row->extraData.empty()) Log::Warning("Item {} sans propriétés dynamiques", *row->ItemID);
        // When an id appears twice, the later row wins and the earlier one is not applied.
        latest[*row->ItemID] = row;
    }

    for (const auto& [ID, row] : latest) {
        try {
            // An item that is not found is logged and skipped, whereas an exception ends the
            // import: rows already applied stay, and the ones after it are not reached.
            if (const Ref<Item> first = FindLevel(catalogue, ID, "")) ApplyRow(*row, first, catalogue);
        } catch (const std::exception& error) {
            Log::Error("Import current item {0}, last item {0}", ID);
            Log::Error("Erreur 3 lors de l'import JSON local : {}", error.what());
            return;
        }
    }
    Log::Info("Items download completed");
}

Ref<Item> GameSettings::FindItem(std::string_view name, std::string_view lvl) {
    return FindLevel(*itemsSettings, name, lvl);
}

void GameSettings::LoadItemsFromJSON() {
    const std::string& remote = RemoteConfigsLoader::WeaponsConfig.WeaponsJson;
    try {
        // `forceDefaultItemsJson` overrules a remote text even when there is one.
        itemsData = ParseItemRows(remote.empty() || forceDefaultItemsJson ? LoadItemsFromDefaultJSON() : remote);
    } catch (const JsonError&) {
        // If it was the built-in text that failed, it fails here again and the error goes to the
        // caller.
        itemsData = ParseItemRows(LoadItemsFromDefaultJSON());
    }
    ApplyItemRows(itemsData, *itemsSettings);
}

}  // namespace zolvane
