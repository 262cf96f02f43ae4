/*
 * Gathers every name that the content gives for something else, resolves each by its kind, and
 * then runs a list of rules over the loaded data. Names come from two sides: a walk through the
 * JSON files, where a table tells which members hold names, and a pass over the loaded objects,
 * which builds the names that the code would build. Both fill one list of references, and a map
 * from kind to resolver judges them. The rules return the ids that break them, so that an empty
 * list means a pass. Everything reads loaded content, so the game must have started first.
 */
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
#include "engine/text/rich_text.h"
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
// faults on what a typed member names; what it keeps as a plain name is checked here.

enum class Kind { Text, Sprite, InlinePicture, Battlefield, Sound, Music, Effect, Enemy, Preset, Item, Hero, Special };

// The kind picks the resolver and the name is what it is given. The last field only serves the
// failure message, to lead back to the file or the object that the name came from.
struct Reference {
    Kind kind;
    std::string name;
    std::string where;
};

/// A member of the designer files whose strings, or lists of strings, name something of a kind. Without a file it
/// holds in every file.
struct Rule {
    // Compared whole and with its case, which is why "icon" and "Icon" both have a row in the
    // table.
    std::string_view member;
    Kind kind;
    std::string_view file = {};
    // Set where one string holds several names. Each piece then becomes a reference of its own,
    // and one bad piece does not hide the others.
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
    {"coinHitFX", Kind::Effect},
    {"eyeShineFX", Kind::Effect},
    {"followUpFX", Kind::Effect},
    {"freezeShatterFX", Kind::Effect},
    {"holoHitFX", Kind::Effect},
    {"poisonHitFX", Kind::Effect},
    {"reviveFX", Kind::Effect},

    {"Id", Kind::Enemy, "DefaultJsons/enemies.json"},
    {"t", Kind::Enemy, "DefaultJsons/spawnDataPresets.json"},
    {"MinionsSummonedUnprocessedString", Kind::Enemy, {}, true},
    {"P", Kind::Preset, "DefaultJsons/legacyLevels.json"},

    {"ItemID", Kind::Item},
    {"itemID", Kind::Item},
    {"Prefab_1", Kind::Item},
    {"Prefab_2", Kind::Item},
    {"Prefab_3", Kind::Item},

    {"heroID", Kind::Hero},
    {"specialEffectID", Kind::Special},
};

// The table goes before the endings, and its first fitting row wins. A row bound to a file is
// passed over elsewhere: "itemName" is a text in data/pvp/stored_games.json, and in any other file
// it gives no rule at all.
std::optional<Rule> RuleFor(std::string_view file, std::string_view member) {
    for (const Rule& rule : kRules) {
        if (rule.member == member && (rule.file.empty() || rule.file == file)) return rule;
    }
    // This rule views the characters of the caller's member name, so it must not outlive the key
    // that the walk is standing on.
    if (member.ends_with("_key") || member.ends_with("Key")) return Rule{member, Kind::Text};
    return std::nullopt;
}

/// Every name that a designer file gives, with the path to it: "data/heroes.json: [3].startingItem".
void Walk(const std::string& file, const Json& value, const std::string& path, std::string_view member,
          std::vector<Reference>& found) {
    // An object hands each child its own key as the member, while an array passes on the member it
    // was given. So in "bagBackgrounds": ["a", "b"] both strings fall under the rule for
    // "bagBackgrounds", with the paths ".bagBackgrounds[0]" and ".bagBackgrounds[1]".
    if (value.IsObject()) {
        for (const auto& [key, child] : value.Members()) Walk(file, child, path + "." + key, key, found);
    } else if (value.IsArray()) {
        // The index goes into the path alone. If it replaced the member, no rule would match a
        // string inside a list.
        for (int index = 0; index < Count(value.Items()); ++index)
            Walk(file, value.Items()[index], fmt::format("{}[{}]", path, index), member, found);
    } else if (value.IsString() && !value.AsString().empty()) {
        const std::optional<Rule> rule = RuleFor(file, member);
        // Most members are plain data. One without a rule is left out in silence, so a new member
        // that holds names needs a row in the table or one of the two endings.
        if (!rule) return;
        // The loader neither trims the pieces of a list nor drops an empty one.
        const std::vector<std::string> names =
            rule->commaSeparated ? Split(value.AsString(), ',') : std::vector{value.AsString()};
        for (const std::string& name : names) found.push_back({rule->kind, name, file + ": " + path});
    }
}

std::vector<Reference> NamesInTheFiles() {
    std::vector<Reference> found;
    for (const char* folder : {"data", "DefaultJsons"}) {
        for (const std::string& file : Assets::List(folder, ".json")) {
            if (file.starts_with("data/effects/")) continue;  // the effects themselves, whose sprites load with them
            // The three bytes are the UTF-8 byte order mark, which may open a file and is not part
            // of the JSON. Path and member start empty, so a bare string at the top of a file
            // matches no rule.
            Walk(file, Json::Parse(TrimStart(Assets::Read(file), "\xEF\xBB\xBF")), "", "", found);
        }
    }
    return found;
}

// Follows each item along its upgrades, so an item with two upgrades gives three entries, each
// under the ID of its own level. The list is built anew on each call. The walk ends at an item
// without an upgrade, so the chain must not lead back into itself.
std::vector<std::pair<std::string, Ref<Item>>> AllItemLevels() {
    std::vector<std::pair<std::string, Ref<Item>>> levels;
    for (const Ref<Item>& first : GameAssets::Items()->itemPrefabs) {
        for (Ref<Item> item = first; item; item = item->upgrade) levels.emplace_back(item->ID, item);
    }
    return levels;
}

/// The names that the code makes out of loaded content. An empty one stands for nothing on purpose.
std::vector<Reference> NamesMadeByTheCode() {
    std::vector<Reference> found;
    // The one way into the list here, so that the callers below need not test for empty names.
    // Only the finished name is tested: a prefix or a suffix joined to an empty part is not empty,
    // and is checked like the rest.
    const auto add = [&](Kind kind, std::string name, std::string where) {
        if (!name.empty()) found.push_back({kind, std::move(name), std::move(where)});
    };
    const Shared<GameSettings> settings = GameAssets::GS();
    for (const auto& [id, enemy] : settings->enemiesDictionary) {
        const std::string where = "enemy " + id;
        // The texts hang on the typeID, while the message gives the id of the dictionary, under
        // which the enemy is found.
        for (const char* text : {"Enemies.Name.", "Enemies.Description.", "Enemies.GameplayText."})
            add(Kind::Text, text + enemy->typeID, where);
        // Three sounds are expected of every enemy. One whose enemySoundName is empty still asks
        // for "_touche" and the other two, and fails on them.
        for (const char* sound : {"_touche", "_critique", "_mort"})
            add(Kind::Sound, enemy->enemySoundName + sound, where);
    }
    for (const auto& [id, item] : AllItemLevels()) {
        // An item whose itemBattle is not an ItemBattle has none of these sounds and effects, and
        // is passed over.
        if (const auto battle = item->itemBattle.As<ItemBattle>()) {
            add(Kind::Sound, battle->soundOnThrow, "item " + id);
            add(Kind::Sound, battle->soundOnAnimationEnd, "item " + id);
            add(Kind::Effect, battle->startFX, "item " + id);
            add(Kind::Effect, battle->endFX, "item " + id);
        }
    }
    // Levels are counted from 1 in the messages, so index 0 is reported as "level 1".
    for (int index = 0; index < Count(settings->levels); ++index) {
        const NewLevelData& level = *settings->levels[index];
        const std::string where = fmt::format("level {}", index + 1);
        add(Kind::Text, level.GetFullNameKey(), where);
        for (const std::string& preset : level.spawnPresetsInLevel) add(Kind::Preset, preset, where);
    }
    for (const Shared<CharacterData>& hero : settings->heroesData) {
        // A skin needs two pictures, the rig and the head. Each is added on its own, so that a
        // failure tells which of them is missing by its name.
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
    // Enemies, items and battlefields are first gathered as root objects under a label, so that
    // one loop below can look through the pictures of them all.
    for (const auto& [id, enemy] : settings->enemiesDictionary) templates.emplace_back("enemy " + id, enemy->object);
    for (const auto& [id, item] : AllItemLevels()) templates.emplace_back("item " + id, item->object);
    for (int index = 0; index < Count(settings->levels); ++index) {
        const std::string where = fmt::format("level {}", index + 1);
        add(Kind::Sprite, settings->levels[index]->LoadDioramaSprite().Name(), where);
        templates.emplace_back(where, settings->levels[index]->GetLevelPrefab()->object);
    }
    for (const auto& [where, root] : templates) {
        // The search goes through the children too, as a template may be put together from many
        // parts. The name of the part joins the label, since the root alone would not tell which
        // picture is wrong.
        for (const Ref<SpriteRenderer>& renderer : root->GetAllInChildren<SpriteRenderer>())
            add(Kind::Sprite, renderer->sprite.Name(), where + " " + renderer->object->name);
    }
    // Tags follow from actions when an item is dealt, so any item may come to show any of them.
    for (const ItemTag tag : EnumValues<ItemTag>()) add(Kind::Text, "ItemDetails." + EnumName(tag), "tag");
    // The pictures among the words of a text, but those that the code fills in.
    static const std::regex kInline(R"re(<sprite=?\s*(?:name=)?"?([^"{}>\s]+)"?>)re");
    // Each language is searched by itself, because a translation carries its own copy of the
    // picture names and may spell one wrongly where the others are right.
    for (const std::string& language : Localization::LanguageCodes()) {
        for (const std::string& key : Localization::TranslationKeys()) {
            // The text has to be a variable of its own: the iterators of the regex point into it,
            // and would dangle if they were made from a temporary.
            const std::string text = Localization::GetTranslation(key, language);
            for (auto match = std::sregex_iterator(text.begin(), text.end(), kInline); match != std::sregex_iterator();
                 ++match)
                add(Kind::InlinePicture, (*match)[1].str(), language + " " + key);
        }
    }
    // The key is made from the name of the stat and not from the upgrade, so two upgrades of one
    // stat share a text.
    for (const Shared<ShopUpgradeData>& upgrade : GameAssets::ShopUpgrades()->statUpgradesData)
        add(Kind::Text, "Stats." + EnumName(upgrade->statType), "in-run upgrade " + upgrade->ID);
    return found;
}

// Finds the id of any level, not only of the first. The comparison heeds the case, so a name that
// differs from the ID in one capital letter is reported.
bool IsItem(const std::string& id) {
    return Any(AllItemLevels(), [&](const auto& level) { return level.first == id; });
}

// A name passes when it has an entry, the entry lists clips, and each of the clips exists. The
// test for an empty list is needed because all_of holds for a list without elements, which would
// let a sound without clips through.
bool IsSound(const OrderedMap<std::string, SoundData>& sounds, const std::string& name) {
    const SoundData* sound = sounds.find(name) == sounds.end() ? nullptr : &sounds.at(name);
    return sound && !sound->clips.empty() && std::ranges::all_of(sound->clips, Audio::HasClip);
}

/// Whether each variant in a picture's name changes it, by a palette of its own or of its folder or by parts that it
/// shows or hides. The engine draws a variant that it does not know as the plain picture.
bool VariantsAreKnown(const std::string& name) {
    // Takes off what follows a colon, and the whole name if there is none. For
    // "items/sword@gold+big:blade" this leaves "items/sword@gold+big", which leads to
    // art/items/sword.svg and art/items/palettes.json, with the variants "gold" and "big".
    const std::string whole = name.substr(0, name.find(':'));
    const size_t at = whole.find('@');
    if (at == whole.npos) return true;
    const std::string file = "art/" + whole.substr(0, at) + ".svg";
    // The search for the last slash cannot fail, since the path starts with "art/".
    const std::string palettesFile = file.substr(0, file.rfind('/')) + "/palettes.json";
    const std::string svg = Assets::Read(file);
    // A folder need not have palettes of its own. An empty object stands in, so that the lookup
    // below simply finds nothing there.
    const Json palettes = Assets::Exists(palettesFile) ? Json::Parse(Assets::Read(palettesFile)) : Json::Object();
    std::set<std::string> toggled;
    static const std::regex kToggle(R"re(data-(show|hide)="([^"]*)")re");
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), kToggle); match != std::sregex_iterator(); ++match) {
        // One attribute may name several variants with spaces between them, and each counts as
        // known by itself.
        for (const std::string& variant : Split((*match)[2].str(), ' ', true)) toggled.insert(variant);
    }
    // Variants may be joined by "@" or by "+". Turning the first into the second makes
    // "sword@gold@big" and "sword@gold+big" give the same two pieces. Every piece has to be known:
    // one good variant does not excuse another.
    return std::ranges::all_of(Split(Replace(whole.substr(at + 1), "@", "+"), '+', true), [&](const auto& variant) {
        // The "=" closes the attribute's name. Without it "gold" would pass on the strength of a
        // "data-palette-golden".
        return palettes.Has(variant) || ContainsText(svg, "data-palette-" + variant + "=") || toggled.contains(variant);
    });
}

// The description ends the message "... is not ...", so it has to read as a noun with its article.
struct Resolver {
    std::string_view what;
    std::function<bool(const std::string&)> resolves;
};

// Needs an entry for each Kind, as the test looks them up with at(), which throws for a kind that
// is left out. The functions keep their own share of the settings, because they run after this one
// has returned.
std::map<Kind, Resolver> Resolvers() {
    const Shared<GameSettings> settings = GameAssets::GS();
    return {
        {Kind::Text,
         {"a text in every language",
          [](const std::string& key) {
              // A key that lacks a single language fails as a whole. The message gives the key but
              // not the language.
              return std::ranges::all_of(Localization::LanguageCodes(),
                                         [&](const auto& code) { return Localization::IsTranslated(key, code); });
          }}},
        {Kind::Sprite,
         {"a picture with each of its variants",
          [](const std::string& name) { return Sprite::Exists(name) && VariantsAreKnown(name); }}},
        {Kind::InlinePicture,
         {"a picture that a text can show",
          [](const std::string& name) {
              // Builds the tag that a text would hold and lets the parser judge it. A picture that
              // leaves no character behind cannot be shown.
              return !RichText::Parse("<sprite name=" + name + ">", 1).characters.empty();
          }}},
        {Kind::Battlefield,
         {"a battlefield",
          [](const std::string& name) {
              // An exception from the lookup counts as a plain no. Otherwise the first bad
              // battlefield would end the test before the remaining names had their turn.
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
        {Kind::Hero, {"a hero", [settings](const std::string& id) { return bool(settings->GetCharacterData(id)); }}},
        {Kind::Special,
         {"a special attack",
          [](const std::string& id) {
              return Any(GameAssets::Gear()->specialAttackDatas, [&](const auto& attack) { return attack->ID == id; });
          }}},
    };
}

// The rules, each with what breaks it.

using Offenders = std::vector<std::string>;

// The shape that most of the rules share: keeps the order of the list and names each element for
// which the test fails. An empty list breaks nothing, so a rule that needs at least one element
// has to ask for it separately.
template <class List, class Test, class Name>
Offenders Breaking(const List& list, Test holds, Name name) {
    Offenders offenders;
    for (const auto& element : list) {
        if (!holds(element)) offenders.push_back(name(element));
    }
    return offenders;
}

/// The ids that are given more than once.
Offenders Repeated(std::vector<std::string> ids) {
    // Sorting brings equal ids side by side, so one comparison with the neighbour is enough. The
    // vector is taken by value, and the caller's order is left alone.
    std::ranges::sort(ids);
    Offenders repeated;
    for (size_t index = 1; index < ids.size(); ++index) {
        // The look at the last entry keeps an id from being listed again for each further copy:
        // "a", "b", "a", "a" gives a single "a".
        if (ids[index] == ids[index - 1] && (repeated.empty() || repeated.back() != ids[index]))
            repeated.push_back(ids[index]);
    }
    return repeated;
}

/// The actions that data/items.json gives each level of each item, by level id.
std::map<std::string, std::vector<std::string>> DeclaredActions() {
    std::map<std::string, std::vector<std::string>> declared;
    const Json file = Json::Parse(Assets::Read("data/items.json"));
    for (const Json& item : file["items"].Items()) {
        // The type is asked before the value, so an item without the member counts as no CPU. The
        // CPUs that are left out here are known by their absence in the rule that reads this map.
        if (item["isCPU"].IsBool() && item["isCPU"].AsBool()) continue;
        const std::string id = item["baseItemID"].AsString();
        for (int level = 0; level < 3; ++level) {
            // The first level has no changes of its own, so an empty value takes its place. The
            // reference keeps the temporary alive until the end of the loop's body, where the
            // actions taken from it are still in use.
            const Json& changes = level == 0 ? Json() : item[level == 1 ? "level2" : "level3"];
            // A level that lists actions replaces the base list as a whole, and one that lists
            // none falls back to the base. A third level without a list therefore takes the
            // actions of the first level, not those of the second.
            const Json& actions = changes.Has("actions") ? changes["actions"] : item["actions"];
            // An item "Sword" fills "Sword", "Sword2" and "Sword3". The entry is made even if
            // there are no actions, which keeps such a level apart from one that the file does not
            // know.
            auto& types = declared[level == 0 ? id : id + ToText(level + 1)];
            for (const Json& action : actions.Items())
                types.push_back(action.Has("type") ? action["type"].AsString() : EnumName(ActionType::Damage));
        }
    }
    return declared;
}

// Reads a text of three numbers and gives at most one offender. "10,50,100" passes, "10,50" is
// reported as holding 2, and "10,10,50" passes only when the order does not matter.
Offenders CountsOf(const std::string& text, bool ascending) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() != 3) return {"\"" + text + "\" holds " + ToText(Count(pieces))};
    std::optional<int> before;
    for (const std::string& piece : pieces) {
        const std::optional<int> value = TryParseInt(piece);
        // Zero, a negative number and a piece that is no number all fail. When the numbers have to
        // rise, an equal one fails as well.
        if (!value || *value <= 0 || (ascending && before && *value <= *before)) return {"\"" + text + "\""};
        before = value;
    }
    return {};
}

// The rule is the sentence shown on failure. The check is kept as a function, so that it runs
// inside the test's try and a throw is charged to this rule alone.
struct Invariant {
    std::string_view rule;
    std::function<Offenders()> offenders;
};

std::vector<Invariant> Invariants() {
    const Shared<GameSettings> settings = GameAssets::GS();
    const Shared<ItemsSettings> items = GameAssets::Items();
    // Gives the first row with this id. The caller tests the result before using it, as an id may
    // have no row.
    const auto rowOf = [settings](const std::string& id) {
        return FindFirst(settings->itemsData, [&](const auto& row) { return row->ItemID == id; });
    };
    // An unknown id gives an empty Ref, so that a missing enemy becomes a named offender in the
    // last rule.
    const auto enemy = [settings](const std::string& id) {
        return settings->enemiesDictionary.contains(id) ? settings->enemiesDictionary.at(id) : Ref<Enemy>();
    };
    const auto anyEnemy = [settings](auto test) {
        return Any(settings->enemiesDictionary, [&](const auto& entry) { return test(entry.first); });
    };
    const auto anyItem = [items](auto test) { return Any(items->itemPrefabs, test); };
    // Goes by the fullName, not by the ID as the rule on the first hero does.
    const auto hero = [settings](const char* name) {
        return Any(settings->heroesData, [&](const auto& character) { return character->fullName == name; });
    };
    return {
        // Items are looked up by their ids whatever the case, and saves keep the ids of the others.
        {"an id names one thing: a level of an item, a hero, a skin of each kind, an in-run upgrade",
         [items] {
             std::vector<std::string> ids;
             // The kind in front keeps the groups apart, so an item and a hero may share an id.
             // Two items "Sword" and "sword" both turn into "item sword" and are reported once.
             for (const auto& level : AllItemLevels()) ids.push_back("item " + ToLower(level.first));
             for (const auto& hero : GameAssets::GS()->heroesData) {
                 ids.push_back("hero " + hero->ID);
                 for (const auto& skin : hero->GetAllSkins()) ids.push_back("hero skin " + skin->ID);
             }
             for (const auto& skin : items->allItemSkins) ids.push_back("item skin " + skin->ID);
             // Both lists put the same words in front, so an id that stands in each of them is a
             // clash too. The in-run upgrades below are treated alike.
             for (const auto& skins : {GameAssets::Bags()->characterBaseBagSkins, GameAssets::Bags()->specialSkins}) {
                 for (const auto& skin : skins) ids.push_back("bag skin " + skin->ID);
             }
             for (const auto& upgrades :
                  {GameAssets::ShopUpgrades()->statUpgradesData, GameAssets::ShopUpgrades()->specialUpgradesData}) {
                 for (const auto& upgrade : upgrades) ids.push_back("in-run upgrade " + upgrade->ID);
             }
             return Repeated(ids);
         }},
        {"an item has a row of the items text that reaches its three levels",
         [items, rowOf] {
             return Breaking(
                 items->itemPrefabs,
                 [&](const Ref<Item>& item) {
                     // Asks by the baseItemID, under which one row serves all the levels. A
                     // missing row and any other MaxLvl both break the rule.
                     const auto row = rowOf(item->baseItemID);
                     return row && row->MaxLvl == 3;
                 },
                 [](const Ref<Item>& item) { return item->ID; });
         }},
        {"a CPU has cooldown 0 at every level",
         [] {
             return Breaking(
                 AllItemLevels(),
                 [](const auto& level) {
                     // An item that is no CPU passes by the first half, and its cooldown is never
                     // looked at.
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
                     // A level that the file does not declare is accepted only as a CPU, the one
                     // sort that DeclaredActions skips. Anything else here has an id that does not
                     // follow the pattern of base, 2 and 3, or is not in the file.
                     if (!declared.contains(level.first)) return bool(level.second.template As<ItemCPU>());
                     // A row may add actions, but one that it leaves at 0 is removed.
                     std::multiset<std::string> loaded;
                     // A multiset, since an item may have one action type twice: two declared
                     // Damage actions need two loaded ones.
                     for (const auto& action : level.second->object->template GetAll<ItemAction>())
                         loaded.insert(EnumName(action->GetActionType()));
                     return std::ranges::all_of(declared.at(level.first), [&](const std::string& type) {
                         const auto found = loaded.find(type);
                         if (found == loaded.end()) return false;
                         // Erasing by the iterator takes a single copy. Erasing by the value would
                         // remove them all, and a second action of the same type would then seem
                         // to be lost.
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
                     // A hero without a starting item breaks the rule too, and the test for one
                     // guards the two calls after it. The measures are not interchangeable: an
                     // item 2 wide and 3 high fails.
                     return hero->startingItem && hero->startingItem->GetWidth() <= 3 &&
                            hero->startingItem->GetHeight() <= 2;
                 },
                 [](const auto& hero) { return hero->ID; });
         }},
        {"the first hero is Chara1",
         [settings] { return settings->heroesData.at(0)->ID == "Chara1" ? Offenders{} : Offenders{"the first"}; }},
        // The first reward is paid as the run starts and the one after the last wave is never paid.
        {"every wave of every level has its wave_ reward",
         [settings] {
             return Breaking(
                 settings->levels,
                 [&](const auto& level) {
                     const auto& tables = settings->rawWaveRewardsRoot->Data;
                     // The table is picked by its exact number of waves, not by the nearest. A
                     // level of 15 waves needs a table whose Waves is 15, and that table must hold
                     // at least 15 entries.
                     const auto table = std::ranges::find(tables, level->maxWave(), &RawWaveRewards::Waves);
                     return table != tables.end() && Count(table->WavesDict()) >= level->maxWave();
                 },
                 [](const auto& level) { return level->GetFullNameKey(); });
         }},
        {"a level has a wave and a spawn preset",
         [settings] {
             return Breaking(
                 settings->levels,
                 [](const auto& level) { return level->maxWave() > 0 && !level->spawnPresetsInLevel.empty(); },
                 [](const auto& level) { return level->GetFullNameKey(); });
         }},
        // A block draws from its preset until it has enough, and can draw nothing from one without a weight.
        {"a spawn preset has an enemy of some weight",
         [settings] {
             Offenders offenders;
             for (const auto& [id, preset] : settings->spawnPresets) {
                 // An empty preset is caught as well, since Any finds nothing in it. A weight of 0
                 // is allowed beside others that are greater.
                 if (!Any(preset->datas, [](const EnemySpawnData& entry) { return entry.weight > 0; }))
                     offenders.push_back(id);
             }
             return offenders;
         }},
        // Every enemy of the enemies text stands for an enemy, which the references check.
        {"an enemy has one row of the enemies text",
         [settings] {
             const Json rows = Json::Parse(GameSettings::LoadEnemiesFromDefaultJSON());
             Offenders offenders;
             for (const auto& [id, enemy] : settings->enemiesDictionary) {
                 // Both none and two are wrong. When an id has two rows the later one wins, as the
                 // EnemiesText tests show, and what the first one says would be lost unnoticed.
                 if (CountIf(rows.Items(), [&](const Json& row) { return row["Id"].Text() == id; }) != 1)
                     offenders.push_back(id);
             }
             return offenders;
         }},
        {"a boss calls minions, some every few attacks",
         [settings] {
             Offenders offenders;
             for (const auto& [id, enemy] : settings->enemiesDictionary) {
                 const auto boss = enemy.As<EnemyBoss>();
                 // Other enemies give an empty cast and are skipped. A boss needs both halves: an
                 // interval of at least 1, and a prefab to call.
                 if (boss && (boss->minionsEveryXattack < 1 || boss->minionsPrefabs.empty())) offenders.push_back(id);
             }
             return offenders;
         }},
        {"an enemy has 3 rising bestiary thresholds and 3 rewards",
         [settings] {
             Offenders offenders;
             for (const auto& [id, enemy] : settings->enemiesDictionary) {
                 // The two texts differ in one point: the thresholds have to rise, while the
                 // rewards may repeat or fall.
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
                     const DOTInfos info = items->GetDotInfo(type);
                     // A gap of exactly 1 second still passes. Both the number of ticks and the
                     // gap must be above zero.
                     return info.ticsAmount > 0 && info.ticEveryXSeconds > 0 && info.ticEveryXSeconds <= 1;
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
             // The second list is added to the offenders of the first, so one failure shows the
             // faults of both sides. A stat upgrade with Empty would also ask for the text
             // "Stats.Empty", as its key is made from the stat.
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
             // An empty list is the way to leave the choice to chance. The offender is the count
             // itself: a list of 2 is reported as "2".
             for (const int count : {Count(settings->firstEverLootItems), Count(settings->firstEverUpgrades)}) {
                 if (count != 0 && count != 3) offenders.push_back(ToText(count));
             }
             return offenders;
         }},
        // The Achievements tests check that the ids they name can be met; these are the other names that code compares.
        {"the names that the code looks for are there",
         [=] {
             // Every entry is worked out as the array is built, before any is looked at. The texts
             // are what a failure shows, so each has to say what is missing.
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
                      // The product is 1 only for an item one cell wide and one high. Both
                      // conditions must hold for the same item, so a small item and a larger glove
                      // do not make up for each other.
                      return ContainsText(item->itemName_key, "Glove") && item->GetWidth() * item->GetHeight() == 1;
                  })},
                 {"a gun", anyItem([](const auto& item) { return item->isAGun; })},
                 {"the heroes Sabina and Freya", hero("Sabina") && hero("Freya")},
                 {"Night in the battlefield of each night level, and a night level",
                  Any(settings->levels, [](const auto& level) { return level->time == LevelTimeOfDay::Night; }) &&
                      std::ranges::all_of(settings->levels,
                                          [](const auto& level) {
                                              // Levels at other times pass. As that would also
                                              // hold if there were no night level at all, the
                                              // search before it asks for one.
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

// Names are resolved first and rules run afterwards. The checks go on after a failure, so one run
// shows all that is wrong.
TEST_F(ShippedContent, EveryNameStandsForSomethingAndTheDesignersRulesHold) {
    Start();
    std::vector<Reference> references = NamesInTheFiles();
    // A world that is described twice, or a battlefield that is missing, stops the making of names; what the files
    // name is still checked, and points at the cause.
    bool madeAll = true;
    try {
        // The list is complete before the first name is moved over. If the making throws, none of
        // the made names arrive, only those from the files.
        for (Reference& made : NamesMadeByTheCode()) references.push_back(std::move(made));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the names made from the content: " << error.what();
        // Some kinds may come only from the made names, so the count below must not complain about
        // a kind without any once they are lost.
        madeAll = false;
    }
    const std::map<Kind, Resolver> resolvers = Resolvers();
    std::map<Kind, int> counts;
    for (const Reference& reference : references) {
        const Resolver& resolver = resolvers.at(reference.kind);
        EXPECT_TRUE(resolver.resolves(reference.name))
            << reference.where << ": \"" << reference.name << "\" is not " << resolver.what;
        // Counts the names that were found, whether or not they resolved, because it answers
        // another question: whether the kind was looked at.
        ++counts[reference.kind];
    }
    // So that a rule which a renamed member leaves with nothing to match cannot pass unnoticed.
    for (const auto& [kind, resolver] : resolvers) EXPECT_TRUE(counts[kind] > 0 || !madeAll) << resolver.what;

    for (const Invariant& invariant : Invariants()) {
        // Each rule has its own try. One that throws, as at() does on an empty list, is reported
        // under its own sentence, and the next one still runs.
        try {
            EXPECT_THAT(invariant.offenders(), IsEmpty()) << invariant.rule;
        } catch (const std::exception& error) {
            ADD_FAILURE() << invariant.rule << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace zolvane
