#include <gmock/gmock.h>

#include <regex>

#include "bag/actions/item_action.h"
#include "bag/combat/item_battle.h"
#include "bag/items/item.h"
#include "bag/items/item_cpu.h"
#include "battle/field/level.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/specials/special_attack_data.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_json.h"
#include "foundation/content/items_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/economy/booster_data.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/effects/effects.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/skin_data.h"
#include "support/game_fixture.h"

namespace zolvane {
namespace {

using testing::IsEmpty;

// The shipped content, loaded as the game loads it, and checked as a whole: every name that it gives for something
// else stands for something, and the rules that the code takes for granted of designer data hold. A loader already
// faults on a picture that a typed member names; what it keeps as a plain name is checked here.

enum class Kind { Text, Sprite, Battlefield, Sound, Music, Effect, Enemy, Preset, Item, Skin, Hero, Upgrade, Special };

struct Reference {
    Kind kind;
    std::string name;
    std::string where;
};

/// A member of the designer files whose strings, or lists of strings, name something of a kind. Without a file it
/// holds in every file.
struct Rule {
    std::string_view member;
    Kind kind;
    std::string_view file = {};
    bool commaSeparated = false;
};

// Members ending in "_key" or "Key" hold text keys wherever they are; these are the others.
constexpr Rule kRules[] = {
    {"locString", Kind::Text},
    {"fullName", Kind::Text, "data/item_settings.json"},
    {"itemName", Kind::Text, "data/pvp/stored_games.json"},

    {"sprite", Kind::Sprite},
    {"icon", Kind::Sprite},
    {"Icon", Kind::Sprite},
    {"genericIcon", Kind::Sprite},
    {"spine", Kind::Sprite},
    {"body", Kind::Sprite},
    {"wing", Kind::Sprite},
    {"head", Kind::Sprite},
    {"StartItemBackground", Kind::Sprite},
    {"bagBackgrounds", Kind::Sprite},
    {"prefabThrowable", Kind::Sprite},
    {"spriteDay", Kind::Sprite},
    {"spriteSunset", Kind::Sprite},
    {"spriteNight", Kind::Sprite},
    {"holoWeapons", Kind::Sprite},
    {"coinThrowable", Kind::Sprite},
    {"fallingSword", Kind::Sprite},
    {"collapseFX", Kind::Sprite, "data/enemies.json"},
    {"enemySpawnFX", Kind::Sprite, "data/enemies.json"},
    {"tunnelFX", Kind::Sprite, "data/enemies.json"},

    {"decorDayPath", Kind::Battlefield},
    {"decorSunsetPath", Kind::Battlefield},
    {"decorNightPath", Kind::Battlefield},
    {"decorPath", Kind::Battlefield},
    {"prefabString", Kind::Battlefield},

    {"soundOnThrow", Kind::Sound},
    {"soundOnAnimationEnd", Kind::Sound},
    {"soundWhenGained", Kind::Sound},
    {"SoundFXString", Kind::Sound},
    {"musicName", Kind::Music},

    {"startFX", Kind::Effect},
    {"endFX", Kind::Effect},
    {"fx", Kind::Effect, "data/run_upgrades.json"},
    {"coinHitFX", Kind::Effect},
    {"eyeShineFX", Kind::Effect},
    {"followUpFX", Kind::Effect},
    {"freezeShatterFX", Kind::Effect},
    {"holoHitFX", Kind::Effect},
    {"poisonHitFX", Kind::Effect},
    {"reviveFX", Kind::Effect},

    {"Id", Kind::Enemy, "DefaultJsons/enemies.json"},
    {"typeID", Kind::Enemy},
    {"t", Kind::Enemy, "DefaultJsons/spawnDataPresets.json"},
    {"prefab", Kind::Enemy},
    {"MinionsSummonedUnprocessedString", Kind::Enemy, {}, true},
    {"P", Kind::Preset, "DefaultJsons/legacyLevels.json"},

    {"ItemID", Kind::Item},
    {"itemID", Kind::Item},
    {"Prefab_1", Kind::Item},
    {"Prefab_2", Kind::Item},
    {"Prefab_3", Kind::Item},
    {"item", Kind::Item, "data/progress_track.json"},
    {"items", Kind::Item, "data/league.json"},
    {"startingItem", Kind::Item},
    {"firstEverLootItems", Kind::Item},

    {"skinsUnlocked", Kind::Skin},
    {"baseBagSkin", Kind::Skin},
    {"heroesUnlocked", Kind::Hero},
    {"heroID", Kind::Hero},
    {"firstEverUpgrades", Kind::Upgrade},
    {"specialEffectID", Kind::Special},
};

std::optional<Rule> RuleFor(std::string_view file, std::string_view member) {
    for (const Rule& rule : kRules) {
        if (rule.member == member && (rule.file.empty() || rule.file == file)) return rule;
    }
    if (member.ends_with("_key") || member.ends_with("Key")) return Rule{member, Kind::Text};
    return std::nullopt;
}

/// Every name that a designer file gives, with the path to it: "data/heroes.json: [3].startingItem".
void Walk(const std::string& file, const Json& value, const std::string& path, std::string_view member,
          std::vector<Reference>& found) {
    if (value.IsObject()) {
        for (const auto& [key, child] : value.Members()) Walk(file, child, path + "." + key, key, found);
    } else if (value.IsArray()) {
        for (int index = 0; index < Count(value.Items()); ++index)
            Walk(file, value.Items()[index], fmt::format("{}[{}]", path, index), member, found);
    } else if (value.IsString() && !value.AsString().empty()) {
        const std::optional<Rule> rule = RuleFor(file, member);
        if (!rule) return;
        const std::vector<std::string> names =
            rule->commaSeparated ? Split(value.AsString(), ',', true) : std::vector{value.AsString()};
        for (const std::string& name : names) found.push_back({rule->kind, Trim(name), file + ": " + path});
    }
}

std::vector<Reference> NamesInTheFiles() {
    std::vector<Reference> found;
    for (const char* folder : {"data", "DefaultJsons"}) {
        for (const std::string& file : Assets::List(folder, ".json")) {
            if (file.starts_with("data/effects/")) continue;  // the effects themselves, whose sprites load with them
            Walk(file, Json::Parse(TrimStart(Assets::Read(file), "\xEF\xBB\xBF")), "", "", found);
        }
    }
    return found;
}

/// The names that the code makes out of loaded content.
std::vector<Reference> NamesMadeByTheCode() {
    std::vector<Reference> found;
    const auto add = [&](Kind kind, std::string name, std::string where) {
        found.push_back({kind, std::move(name), std::move(where)});
    };
    const Shared<GameSettings> settings = GameAssets::GS();
    for (const auto& [id, enemy] : settings->enemiesDictionary) {
        const std::string where = "enemy " + id;
        for (const char* text : {"Enemies.Name.", "Enemies.Description.", "Enemies.GameplayText."})
            add(Kind::Text, text + enemy->typeID, where);
        for (const char* sound : {"_touche", "_critique", "_mort"})
            add(Kind::Sound, enemy->enemySoundName + sound, where);
    }
    for (const Ref<Item>& first : GameAssets::Items()->itemPrefabs) {
        for (Ref<Item> item = first; item; item = item->upgrade) {
            const std::string where = "item " + item->ID;
            if (const auto battle = item->itemBattle.As<ItemBattle>()) {
                add(Kind::Sound, battle->soundOnThrow, where);
                add(Kind::Sound, battle->soundOnAnimationEnd, where);
                add(Kind::Effect, battle->startFX, where);
                add(Kind::Effect, battle->endFX, where);
            }
        }
    }
    for (int index = 0; index < Count(settings->levels); ++index) {
        const NewLevelData& level = *settings->levels[index];
        const std::string where = fmt::format("level {}", index + 1);
        add(Kind::Text, level.GetFullNameKey(), where);
        for (const std::string& preset : level.spawnPresetsInLevel) add(Kind::Preset, preset, where);
    }
    for (const Shared<CharacterData>& hero : settings->heroesData) {
        for (const Shared<CharacterSkinData>& skin : hero->GetAllSkins()) {
            const std::string where = "hero " + hero->ID + " skin " + skin->ID;
            add(Kind::Sprite, skin->GetRigName(), where);
            add(Kind::Sprite, skin->GetHeadPortrait().Name(), where);
        }
    }
    for (const Shared<ItemSkinData>& skin : GameAssets::Items()->allItemSkins) {
        for (const Sprite& portrait : skin->portraits) add(Kind::Sprite, portrait.Name(), "item skin " + skin->ID);
    }
    for (const auto& skins : {GameAssets::Bags()->characterBaseBagSkins, GameAssets::Bags()->specialSkins}) {
        for (const Shared<BagSkinData>& skin : skins) {
            for (const Sprite& picture : skin->bagBackgrounds)
                add(Kind::Sprite, picture.Name(), "bag skin " + skin->ID);
        }
    }
    // The pictures of the templates that are built from names and variants.
    std::vector<std::pair<std::string, Ref<Object>>> templates;
    for (const auto& [id, enemy] : settings->enemiesDictionary) templates.emplace_back("enemy " + id, enemy->object);
    for (const Ref<Item>& first : GameAssets::Items()->itemPrefabs) {
        for (Ref<Item> item = first; item; item = item->upgrade)
            templates.emplace_back("item " + item->ID, item->object);
    }
    for (int index = 0; index < Count(settings->levels); ++index) {
        const std::string where = fmt::format("level {}", index + 1);
        add(Kind::Sprite, settings->levels[index]->LoadDioramaSprite().Name(), where);
        templates.emplace_back(where, settings->levels[index]->GetLevelPrefab()->object);
    }
    for (const auto& [where, root] : templates) {
        for (const Ref<SpriteRenderer>& renderer : root->GetAllInChildren<SpriteRenderer>())
            add(Kind::Sprite, renderer->sprite.Name(), where + " " + renderer->object->name);
    }
    // Tags follow from actions when an item is dealt, so any item may come to show any of them.
    for (const ItemTag tag : EnumValues<ItemTag>()) add(Kind::Text, "ItemDetails." + EnumName(tag), "tag");
    for (const StatType type : EnumValues<StatType>()) {
        if (type != StatType::Empty) add(Kind::Text, "Stats." + EnumName(type), "stat " + EnumName(type));
    }
    return found;
}

bool IsItem(const std::string& id) {
    const Ref<Item> first = GameAssets::Items()->GetItemByBaseItemID(TrimEnd(id, "0123456789"));
    for (Ref<Item> item = first; item; item = item->upgrade) {
        if (item->ID == id) return true;
    }
    return false;
}

bool IsSkin(const std::string& id) {
    const auto named = [&](const auto& skin) { return skin->ID == id; };
    const Shared<BagSettings> bags = GameAssets::Bags();
    if (Any(GameAssets::Items()->allItemSkins, named) || Any(bags->characterBaseBagSkins, named) ||
        Any(bags->specialSkins, named))
        return true;
    return Any(GameAssets::GS()->heroesData, [&](const auto& hero) { return Any(hero->GetAllSkins(), named); });
}

bool IsSound(const OrderedMap<std::string, SoundData>& sounds, const std::string& name) {
    const SoundData* sound = sounds.find(name) == sounds.end() ? nullptr : &sounds.at(name);
    return sound && !sound->clips.empty() && std::ranges::all_of(sound->clips, Audio::HasClip);
}

/// Whether each variant in a picture's name changes it, by a palette of its own or of its folder or by parts that it
/// shows or hides. The engine draws a variant that it does not know as the plain picture.
bool VariantsAreKnown(const std::string& name) {
    const std::string whole = name.substr(0, name.find(':'));
    const size_t at = whole.find('@');
    if (at == whole.npos) return true;
    const std::string file = "art/" + whole.substr(0, at) + ".svg";
    const std::string palettesFile = file.substr(0, file.rfind('/')) + "/palettes.json";
    const std::string svg = Assets::Read(file);
    const Json palettes = Assets::Exists(palettesFile) ? Json::Parse(Assets::Read(palettesFile)) : Json::Object();
    std::set<std::string> toggled;
    static const std::regex kToggle(R"re(data-(show|hide)="([^"]*)")re");
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), kToggle); match != std::sregex_iterator(); ++match) {
        for (const std::string& variant : Split((*match)[2].str(), ' ', true)) toggled.insert(variant);
    }
    return std::ranges::all_of(Split(Replace(whole.substr(at + 1), "@", "+"), '+', true), [&](const auto& variant) {
        return palettes.Has(variant) || ContainsText(svg, "data-palette-" + variant + "=") || toggled.contains(variant);
    });
}

struct Resolver {
    std::string_view what;
    std::function<bool(const std::string&)> resolves;
};

std::map<Kind, Resolver> Resolvers() {
    const Shared<GameSettings> settings = GameAssets::GS();
    return {
        {Kind::Text,
         {"a text in every language",
          [](const std::string& key) {
              return std::ranges::all_of(Localization::LanguageCodes(),
                                         [&](const auto& code) { return Localization::IsTranslated(key, code); });
          }}},
        {Kind::Sprite,
         {"a picture with each of its variants",
          [](const std::string& name) { return Sprite::Exists(name) && VariantsAreKnown(name); }}},
        {Kind::Battlefield,
         {"a battlefield",
          [](const std::string& name) {
              try {
                  return bool(GameAssets::Battlefield(name));
              } catch (const std::exception&) {
                  return false;
              }
          }}},
        {Kind::Sound, {"a sound", [](const std::string& name) { return IsSound(SoundManager::get->dicoSFX, name); }}},
        {Kind::Music, {"a music", [](const std::string& name) { return IsSound(SoundManager::get->dicoLoops, name); }}},
        {Kind::Effect, {"an effect", [](const std::string& name) { return Effects::Exists(name); }}},
        {Kind::Enemy,
         {"an enemy", [settings](const std::string& id) { return settings->enemiesDictionary.contains(id); }}},
        {Kind::Preset,
         {"a spawn preset", [settings](const std::string& id) { return settings->spawnPresets.contains(id); }}},
        {Kind::Item, {"an item", IsItem}},
        {Kind::Skin, {"a skin", IsSkin}},
        {Kind::Hero, {"a hero", [settings](const std::string& id) { return bool(settings->GetCharacterData(id)); }}},
        {Kind::Upgrade,
         {"an in-run upgrade",
          [](const std::string& id) {
              const auto named = [&](const auto& upgrade) { return upgrade->ID == id; };
              return Any(GameAssets::ShopUpgrades()->statUpgradesData, named) ||
                     Any(GameAssets::ShopUpgrades()->specialUpgradesData, named);
          }}},
        {Kind::Special,
         {"a special attack",
          [](const std::string& id) {
              return Any(GameAssets::Gear()->specialAttackDatas, [&](const auto& attack) { return attack->ID == id; });
          }}},
    };
}

// The rules, each with what breaks it.

using Offenders = std::vector<std::string>;

template <class List, class Test, class Name>
Offenders Breaking(const List& list, Test holds, Name name) {
    Offenders offenders;
    for (const auto& element : list) {
        if (!holds(element)) offenders.push_back(name(element));
    }
    return offenders;
}

const Json& ItemRowMember(const FlatItemJsonEntry& row, const std::string& key) {
    static const Json none;
    const auto found = row.extraData.find(key);
    return found == row.extraData.end() ? none : found->second;
}

std::vector<std::pair<std::string, Ref<Item>>> AllItemLevels() {
    std::vector<std::pair<std::string, Ref<Item>>> levels;
    for (const Ref<Item>& first : GameAssets::Items()->itemPrefabs) {
        for (Ref<Item> item = first; item; item = item->upgrade) levels.emplace_back(item->ID, item);
    }
    return levels;
}

/// The actions that data/items.json gives each level of each item, by level id.
std::map<std::string, std::vector<std::string>> DeclaredActions() {
    std::map<std::string, std::vector<std::string>> declared;
    const Json file = Json::Parse(Assets::Read("data/items.json"));
    for (const Json& item : file["items"].Items()) {
        if (item["isCPU"].IsBool() && item["isCPU"].AsBool()) continue;
        const std::string id = item["baseItemID"].AsString();
        for (int level = 0; level < 3; ++level) {
            const Json& changes = level == 0 ? Json() : item[level == 1 ? "level2" : "level3"];
            const Json& actions = changes.Has("actions") ? changes["actions"] : item["actions"];
            auto& types = declared[level == 0 ? id : id + ToText(level + 1)];
            for (const Json& action : actions.Items())
                types.push_back(action.Has("type") ? action["type"].AsString() : EnumName(ActionType::Damage));
        }
    }
    return declared;
}

Offenders CountsOf(const std::string& text, bool ascending) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() != 3) return {"\"" + text + "\" holds " + ToText(Count(pieces))};
    std::optional<int> before;
    for (const std::string& piece : pieces) {
        const std::optional<int> value = TryParseInt(piece);
        if (!value || *value <= 0 || (ascending && before && *value <= *before)) return {"\"" + text + "\""};
        before = value;
    }
    return {};
}

struct Invariant {
    std::string_view rule;
    std::function<Offenders()> offenders;
};

std::vector<Invariant> Invariants() {
    const Shared<GameSettings> settings = GameAssets::GS();
    const Shared<ItemsSettings> items = GameAssets::Items();
    const auto rowOf = [settings](const std::string& id) {
        return FindFirst(settings->itemsData, [&](const auto& row) { return row->ItemID == id; });
    };
    const auto enemy = [settings](const std::string& id) {
        return settings->enemiesDictionary.contains(id) ? settings->enemiesDictionary.at(id) : Ref<Enemy>();
    };
    const auto anyEnemy = [settings](auto test) {
        return Any(settings->enemiesDictionary, [&](const auto& entry) { return test(entry.first); });
    };
    const auto anyItem = [items](auto test) { return Any(items->itemPrefabs, test); };
    const auto hero = [settings](const char* name) {
        return Any(settings->heroesData, [&](const auto& character) { return character->fullName == name; });
    };
    return {
        {"an item has three levels, with ids X, X2 and X3",
         [items] {
             return Breaking(
                 items->itemPrefabs,
                 [](const Ref<Item>& item) {
                     const std::string id = item->baseItemID;
                     return item->ID == id && item->upgrade && item->upgrade->ID == id + "2" &&
                            item->upgrade->upgrade && item->upgrade->upgrade->ID == id + "3" &&
                            !item->upgrade->upgrade->upgrade;
                 },
                 [](const Ref<Item>& item) { return item->ID; });
         }},
        {"an item has one row of the items text, of three levels that name its ids",
         [items, rowOf, settings] {
             Offenders offenders = Breaking(
                 items->itemPrefabs,
                 [&](const Ref<Item>& item) {
                     const auto row = rowOf(item->baseItemID);
                     return row && row->MaxLvl == 3 && ItemRowMember(*row, "Prefab_1").Text() == item->ID &&
                            ItemRowMember(*row, "Prefab_2").Text() == item->ID + "2" &&
                            ItemRowMember(*row, "Prefab_3").Text() == item->ID + "3";
                 },
                 [](const Ref<Item>& item) { return item->ID; });
             for (const auto& row : settings->itemsData) {
                 if (CountIf(settings->itemsData, [&](const auto& other) { return other->ItemID == row->ItemID; }) > 1)
                     offenders.push_back("two rows for " + row->ItemID.value_or(""));
             }
             return offenders;
         }},
        {"a CPU has cooldown 0 at every level",
         [] {
             return Breaking(
                 AllItemLevels(),
                 [](const auto& level) {
                     return !level.second.template As<ItemCPU>() || level.second->maxCooldown == 0;
                 },
                 [](const auto& level) { return level.first; });
         }},
        {"an action that data/items.json gives an item survives the items text",
         [] {
             const auto declared = DeclaredActions();
             return Breaking(
                 AllItemLevels(),
                 [&](const auto& level) {
                     if (!declared.contains(level.first)) return bool(level.second.template As<ItemCPU>());
                     // A row may add actions, but one that it leaves at 0 is removed.
                     std::multiset<std::string> loaded;
                     for (const auto& action : level.second->object->template GetAll<ItemAction>())
                         loaded.insert(EnumName(action->GetActionType()));
                     return std::ranges::all_of(declared.at(level.first), [&](const std::string& type) {
                         const auto found = loaded.find(type);
                         if (found == loaded.end()) return false;
                         loaded.erase(found);
                         return true;
                     });
                 },
                 [](const auto& level) { return level.first; });
         }},
        {"a hero's starting item covers at most 3 x 2 cells",
         [settings] {
             return Breaking(
                 settings->heroesData,
                 [](const auto& hero) {
                     return hero->startingItem && hero->startingItem->GetWidth() <= 3 &&
                            hero->startingItem->GetHeight() <= 2;
                 },
                 [](const auto& hero) { return hero->ID; });
         }},
        {"the first hero is Chara1",
         [settings] { return settings->heroesData.at(0)->ID == "Chara1" ? Offenders{} : Offenders{"the first"}; }},
        {"every wave of every level has its wave_ reward, and each is a number",
         [settings] {
             return Breaking(
                 settings->levels,
                 [&](const auto& level) {
                     const auto& tables = settings->rawWaveRewardsRoot->Data;
                     const auto table = std::ranges::find(tables, level->maxWave(), &RawWaveRewards::Waves);
                     if (table == tables.end()) return false;
                     try {
                         return Count(table->WavesDict()) >= level->maxWave();
                     } catch (const std::exception&) {
                         return false;
                     }
                 },
                 [](const auto& level) { return level->GetFullNameKey(); });
         }},
        {"a level's blocks name its own presets",
         [settings] {
             return Breaking(
                 settings->levels,
                 [](const auto& level) {
                     return !level->waveDatas.empty() && std::ranges::all_of(level->waveDatas, [&](const auto& wave) {
                         return !wave.blockDatas.empty() &&
                                std::ranges::all_of(wave.blockDatas, [&](const auto& block) {
                                    return block.spawnPresetIndex >= 0 &&
                                           block.spawnPresetIndex < Count(level->spawnPresetsInLevel);
                                });
                     });
                 },
                 [](const auto& level) { return level->GetFullNameKey(); });
         }},
        {"an enemy's object name, typeID and key agree, and it has one row of the enemies text",
         [settings] {
             const Json rows = Json::Parse(GameSettings::LoadEnemiesFromDefaultJSON());
             Offenders offenders;
             for (const auto& [id, enemy] : settings->enemiesDictionary) {
                 const int count = CountIf(rows.Items(), [&](const Json& row) { return row["Id"].Text() == id; });
                 if (enemy->object->name != id || enemy->typeID != id || count != 1) offenders.push_back(id);
             }
             for (const Json& row : rows.Items()) {
                 if (!settings->enemiesDictionary.contains(row["Id"].Text())) offenders.push_back(row["Id"].Text());
             }
             return offenders;
         }},
        {"an enemy has 3 rising bestiary thresholds and 3 rewards",
         [settings] {
             Offenders offenders;
             for (const auto& [id, enemy] : settings->enemiesDictionary) {
                 for (const std::string& fault : CountsOf(enemy->collectionThresholds, true))
                     offenders.push_back(id + " thresholds " + fault);
                 for (const std::string& fault : CountsOf(enemy->collectionRewards, false))
                     offenders.push_back(id + " rewards " + fault);
             }
             return offenders;
         }},
        {"Poison and Burn each tick, at most a second apart",
         [items] {
             return Breaking(
                 EnumValues<DOTType>(),
                 [&](DOTType type) {
                     const int entries = CountIf(items->dotInfos, [&](const auto& info) { return info.type == type; });
                     const DOTInfos info = items->GetDotInfo(type);
                     return entries == 1 && info.ticsAmount > 0 && info.ticEveryXSeconds > 0 &&
                            info.ticEveryXSeconds <= 1;
                 },
                 [](DOTType type) { return EnumName(type); });
         }},
        {"a special in-run upgrade has statType Empty, and a stat upgrade has a stat",
         [] {
             const Shared<ShopUpgradesData> upgrades = GameAssets::ShopUpgrades();
             const auto id = [](const auto& upgrade) { return upgrade->ID; };
             Offenders offenders = Breaking(
                 upgrades->specialUpgradesData,
                 [](const auto& upgrade) { return upgrade->statType == StatType::Empty; }, id);
             for (const std::string& stat : Breaking(
                      upgrades->statUpgradesData,
                      [](const auto& upgrade) { return upgrade->statType != StatType::Empty; }, id))
                 offenders.push_back(stat);
             return offenders;
         }},
        {"a booster lasts one run",
         [settings] {
             return Breaking(
                 settings->boosterDatas,
                 [](const auto& booster) { return booster->duration.type == BoosterDurationType::Run; },
                 [](const auto& booster) { return EnumName(booster->type); });
         }},
        {"the first loot and the first shop offer three each, or leave it to chance",
         [settings] {
             Offenders offenders;
             for (const int count : {Count(settings->firstEverLootItems), Count(settings->firstEverUpgrades)}) {
                 if (count != 0 && count != 3) offenders.push_back(ToText(count));
             }
             return offenders;
         }},
        // The Achievements tests check that the ids they name can be met; these are the other names that code compares.
        {"the names that the code looks for are there",
         [=] {
             const std::pair<std::string_view, bool> names[] = {
                 {"the flier Seagull", bool(enemy("Seagull").As<EnemyFlier>())},
                 {"an enemy ...Tank", anyEnemy([](const auto& id) { return id.ends_with("Tank"); })},
                 {"the boss MiniBossSlimeShooter", bool(enemy("MiniBossSlimeShooter").As<EnemyBoss>())},
                 {"Item.CursedPad", anyItem([](const auto& item) { return item->itemName_key == "Item.CursedPad"; })},
                 {"Item.CursedScythe",
                  anyItem([](const auto& item) { return item->itemName_key == "Item.CursedScythe"; })},
                 {"Item.CursedSword",
                  anyItem([](const auto& item) { return item->itemName_key == "Item.CursedSword"; })},
                 {"an item ...Shotgun...",
                  anyItem([](const auto& item) { return ContainsText(item->itemName_key, "Shotgun"); })},
                 {"an item ...Glove... of one cell", anyItem([](const auto& item) {
                      return ContainsText(item->itemName_key, "Glove") && item->GetWidth() * item->GetHeight() == 1;
                  })},
                 {"a gun", anyItem([](const auto& item) { return item->isAGun; })},
                 {"the heroes Sabina and Freya", hero("Sabina") && hero("Freya")},
                 {"Night in the battlefield of each night level, and a night level",
                  Any(settings->levels, [](const auto& level) { return level->time == LevelTimeOfDay::Night; }) &&
                      std::ranges::all_of(settings->levels,
                                          [](const auto& level) {
                                              return level->time != LevelTimeOfDay::Night ||
                                                     ContainsText(level->GetLevelPrefab()->object->name, "Night");
                                          })},
             };
             Offenders offenders;
             for (const auto& [name, found] : names) {
                 if (!found) offenders.emplace_back(name);
             }
             return offenders;
         }},
    };
}

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryNameStandsForSomethingAndTheDesignersRulesHold) {
    Start();
    std::vector<Reference> references = NamesInTheFiles();
    for (Reference& made : NamesMadeByTheCode()) references.push_back(std::move(made));
    const std::map<Kind, Resolver> resolvers = Resolvers();
    std::map<Kind, int> counts;
    for (const Reference& reference : references) {
        if (reference.name.empty()) continue;
        const Resolver& resolver = resolvers.at(reference.kind);
        EXPECT_TRUE(resolver.resolves(reference.name))
            << reference.where << ": \"" << reference.name << "\" is not " << resolver.what;
        ++counts[reference.kind];
    }
    // So that a rule which a renamed member leaves with nothing to match cannot pass unnoticed.
    for (const auto& [kind, resolver] : resolvers) EXPECT_GT(counts[kind], 0) << resolver.what;

    for (const Invariant& invariant : Invariants()) {
        try {
            EXPECT_THAT(invariant.offenders(), IsEmpty()) << invariant.rule;
        } catch (const std::exception& error) {
            ADD_FAILURE() << invariant.rule << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace zolvane
