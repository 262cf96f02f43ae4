/*
 * Turns the items text into live templates. LoadItemsSettings reads the settings and the
 * catalogue, builds the summons, then gives each item a base skin and a chain of templates, one
 * for each level, linked through `upgrade`. The definition structs mirror the JSON, and an
 * ItemDefinition doubles as the values of its first level, over which the later levels lay their
 * changes. Summons have to exist before the items, whose actions point at them, and the rows of
 * numbers come last, once the templates are there.
 */
#include "bag/actions/actions.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/combat/summon.h"
#include "bag/combat/throwable.h"
#include "bag/items/item.h"
#include "bag/items/item_templates.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_json.h"
#include "foundation/content/items_settings.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

// Builds the catalogue from assets/data/items.json, whose format docs/content.md describes.

namespace {

// Sizes both the portraits of a skin and the chain of templates, so that each level finds its
// portrait. ItemDefinition holds changes for two further levels only, so a fourth would need a
// field of its own and a case in AtLevel.
constexpr int kLevelCount = 3;

struct ActionDefinition {
    /// What a row of the items text cannot say.
    struct Data {
        std::string summonTemplate;
        std::vector<WeaponDOTEffect> effects;

        JSON_FIELDS(summonTemplate, effects);
    };

    ActionType type = ActionType::Damage;
    // AddAction reads this for DOT and Summon alone and ignores it for the other types.
    Data data;

    JSON_FIELDS(type, data);
};

struct SkinDefinition : ItemSkinData {
    // Names a variant of the item's sprite. Empty leaves the sprite plain, as the base skin does.
    std::string palette;

    JSON_FIELDS_WITH_BASE(ItemSkinData, palette);
};

/// What may differ from one level of an item to the next.
struct LevelDefinition {
    struct Projectile {
        Sprite sprite;
        float scale = 1;

        JSON_FIELDS(sprite, scale);
    };

    ItemAnimType animType = ItemAnimType::Arc;
    float duration = 0.5f;
    Vec2 rotationBounds;
    bool aimAtDestination = false;
    bool useOwnSprite = true;
    bool flipSprite = false;
    Projectile throwableTemplate;
    std::string soundOnThrow = "armes_jet";
    std::string soundOnAnimationEnd;
    std::string startFX;
    std::string endFX;
    std::vector<ActionDefinition> actions;

    JSON_FIELDS(animType, duration, rotationBounds, aimAtDestination, useOwnSprite, flipSprite, throwableTemplate,
                soundOnThrow, soundOnAnimationEnd, startFX, endFX, actions);
};

struct ItemDefinition : LevelDefinition {
    std::string baseItemID;
    std::string itemName_key;
    std::string description_key;
    ItemShape cells;
    Sprite sprite;
    bool isAGun = false;
    bool isCPU = false;
    // Kept as raw JSON, since the changes can only be read on top of the first level's values,
    // which AtLevel does.
    Json level2;
    Json level3;
    std::vector<SkinDefinition> skins;

    // Copies the first level's values and lets the changes for the wanted level overwrite them.
    // The top level is laid over the first, not over the middle one: if `level2` sets `duration`
    // to 0.4 and `level3` leaves it out, the top level is back at the first level's duration, 0.5
    // by default. So `level3` must repeat what it shares with `level2`.
    LevelDefinition AtLevel(int level) const {
        LevelDefinition definition = *this;
        const Json& changes = level == 1 ? level2 : level3;
        if (level > 0 && !changes.IsNull()) PopulateFromJsonValue(changes, definition, {.strict = true});
        return definition;
    }

    JSON_FIELDS_WITH_BASE(LevelDefinition, baseItemID, itemName_key, description_key, cells, sprite, isAGun, isCPU,
                          level2, level3, skins);
};

struct CatalogueFile {
    std::vector<ItemDefinition> items;
    OrderedMap<std::string, SummonDefinition> summons;

    JSON_FIELDS(items, summons);
};

using Summons = OrderedMap<std::string, Ref<Summon>>;

// Keeps a template alive when the scene changes and hands it back, so that the call can wrap a
// builder.
template <class T>
Ref<T> Kept(Ref<T> prefab) {
    prefab->object->KeepAcrossScenes();
    return prefab;
}

// Only the ItemSkinData part of the definition is copied; the palette is used up here on the
// portraits. These are indexed by level from 0, while the sprite's variants are named from 2:
// index 1 takes "level2" and index 2 takes "level3".
Shared<ItemSkinData> MakeSkin(const ItemDefinition& item, const SkinDefinition& definition) {
    const auto skin = MakeShared<ItemSkinData>(definition);
    skin->parentItemID = item.baseItemID;
    for (int level = 0; level < kLevelCount; ++level) {
        const Sprite plain = level == 0 ? item.sprite : item.sprite.With(Format("level{0}", level + 1));
        skin->portraits.push_back(definition.palette.empty() ? plain : plain.With(definition.palette));
    }
    return skin;
}

Shared<ItemSkinData> MakeBaseSkin(const ItemDefinition& item) {
    SkinDefinition base;
    base.ID = item.baseItemID + "_BaseSkin";
    base.fullName_key = item.itemName_key;
    base.unlockMethod = SkinUnlockMethod::Other;
    return MakeSkin(item, base);
}

void AddAction(Ref<Object> item, const ActionDefinition& action, const Summons& summons) {
    switch (action.type) {
        case ActionType::Damage: item->Add<ActionDamage>(); break;
        case ActionType::Heal: item->Add<ActionHeal>(); break;
        case ActionType::Shield: item->Add<ActionShield>(); break;
        case ActionType::Gold: item->Add<ActionGold>(); break;
        case ActionType::Curse: item->Add<ActionCursed>(); break;
        case ActionType::Freeze: item->Add<ActionFreeze>(); break;
        case ActionType::Slow: item->Add<ActionSlow>(); break;
        case ActionType::Food: item->Add<ActionBuff>(); break;
        case ActionType::DOT: item->Add<ActionDOT>()->ActionData()->effects = action.data.effects; break;
        case ActionType::Summon:
            item->Add<ActionSummon>()->ActionData()->summonTemplate = summons.at(action.data.summonTemplate);
            break;
        // An item becomes a CPU through `isCPU`, which BuildLevels handles, so an action of this
        // type is an error in the text.
        case ActionType::CPU: throw JsonError("CPU is not an action");
    }
}

Ref<ItemBattle> AddBattleSide(Ref<Object> item, const LevelDefinition& definition, const Summons& summons) {
    const auto battle = item->Add<ItemBattle>();
    battle->throwableTemplate =
        Kept(BuildThrowable(definition.throwableTemplate.sprite, definition.throwableTemplate.scale));
    battle->animType = definition.animType;
    battle->duration = definition.duration;
    battle->rotationBounds = definition.rotationBounds;
    battle->aimAtDestination = definition.aimAtDestination;
    battle->useOwnSprite = definition.useOwnSprite;
    battle->flipSprite = definition.flipSprite;
    battle->soundOnThrow = definition.soundOnThrow;
    battle->soundOnAnimationEnd = definition.soundOnAnimationEnd;
    battle->startFX = definition.startFX;
    battle->endFX = definition.endFX;
    for (const ActionDefinition& action : definition.actions) AddAction(item, action, summons);
    return battle;
}

/// Gives that level's template, with those above it as its upgrades.
Ref<Item> BuildLevels(const ItemDefinition& definition, int level, Shared<ItemSkinData> baseSkin,
                      const Summons& summons) {
    const Ref<Item> item = Kept(BuildItemTemplate(definition.cells, baseSkin->portraits.at(level), definition.isCPU));
    item->object->name = item->ID = definition.baseItemID + (level == 0 ? "" : ToText(level + 1));
    item->baseItemID = definition.baseItemID;
    item->itemName_key = definition.itemName_key;
    item->description_key = definition.description_key;
    item->isAGun = definition.isAGun;
    item->level = level;
    item->fallbackBaseSkin = baseSkin;
    // A CPU gets no throwable and no actions, so whatever its definition says of them is passed
    // over.
    if (definition.isCPU) {
        item->itemBattle = item->object->Add<ItemBattleCPU>();
    } else {
        item->itemBattle = AddBattleSide(item->object, definition.AtLevel(level), summons);
    }
    // Recurses as far as level 2, whose `upgrade` stays empty. All levels share the one base skin.
    if (level + 1 < kLevelCount) item->upgrade = BuildLevels(definition, level + 1, baseSkin, summons);
    return item;
}

}  // namespace

Shared<ItemsSettings> LoadItemsSettings() {
    const auto settings = MakeShared<ItemsSettings>(LoadData<ItemsSettings>("data/item_settings"));
    const auto file = LoadData<CatalogueFile>("data/items");

    Summons summons;
    for (const auto& [name, definition] : file.summons) summons[name] = Kept(BuildSummonTemplate(definition));
    settings->defaultSummon = summons.at("fairy");

    for (const ItemDefinition& definition : file.items) {
        const auto baseSkin = MakeBaseSkin(definition);
        // Only the first level is listed; the others are reached through `upgrade`.
        settings->itemPrefabs.push_back(BuildLevels(definition, 0, baseSkin, summons));
        settings->allItemSkins.push_back(baseSkin);
        for (const SkinDefinition& skin : definition.skins)
            settings->allItemSkins.push_back(MakeSkin(definition, skin));
    }
    // So that an item which a remote text leaves out has its numbers all the same.
    ApplyItemRows(ParseItemRows(GameSettings::LoadItemsFromDefaultJSON()), *settings);
    return settings;
}

}  // namespace zolvane
