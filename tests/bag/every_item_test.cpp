#include "bag/actions/actions.h"
#include "bag/bag_fixture.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/combat/items_buffs_manager.h"
#include "bag/items/item_cpu.h"
#include "battle/field/level.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/items_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/services/fx.h"

namespace zolvane {

namespace {

constexpr int kLife = 1000000;
/// Game seconds for an item to show all it does: enough for the slowest to be used twice.
constexpr float kPatience = 14;

/// Something that the player sees happen when an item does its work.
struct Sign {
    std::string what;
    /// Asked once a frame; true once it has been seen.
    std::function<bool()> seen;
};

/// Every item of the shipped catalogue, at every level, in one real wave of the first level: each of its actions has
/// to show on the battlefield, the hero or the wallet, and a CPU on the item that it is linked to. What is looked for
/// follows from the actions and their records, so that a new item is covered as it is added.
///
/// The wave's own enemies are replaced by three hardy ones that stand still next to each other, harmless and in reach
/// of every blast, and the wave lasts as long as they do. An item placed during a wave only starts at the next one, so
/// each is started by hand.
class EveryItem : public BagTest {
protected:
    void SetUp() override {
        StartEmpty();
        // A critical hit would make one hit look bigger than another.
        SetStat(StatType::CritRate, -1);
        battle = run::Battle();
        hero = battle->hero;
        for (NewWaveData& wave : run::Field()->data->waveDatas) wave.blockDatas.clear();
        for (const float distance : {2.0f, 2.1f, 2.2f}) stage.push_back(Stand(distance));
        Put(FirstItem([](Ref<Item> item) { return item->CheckIfWeapon(); })->ID, 2, 1);
        Fight();
        game->Wait(2);
        ClearBag();
        ASSERT_TRUE(battle->isOn);
    }

    Ref<Enemy> Stand(float distance) const {
        const auto prefab = FindFirst(GameAssets::Enemies(), [](const Ref<Enemy>& enemy) {
            return enemy->type == EnemyType::Base && !enemy.As<EnemyFlier>() && !enemy->hasShield && !enemy->hasBarrier;
        });
        // Never started, it stays on its spot and never attacks.
        const Ref<Enemy> enemy = battle->SpawnEnemy(prefab);
        enemy->destination = hero->object->Position() + Vec3(distance, 0, 0);
        enemy->object->SetPosition(enemy->destination);
        enemy->maxLife = enemy->currentLife = enemy->hiddenLife = kLife;
        return enemy;
    }

    /// The first level of the first item in the catalogue that passes.
    static Ref<Item> FirstItem(const std::function<bool(Ref<Item>)>& passes) {
        const auto found = FindFirst(run::Catalogue()->itemPrefabs, passes);
        EXPECT_TRUE(found);
        return found;
    }

    /// Puts an item in the bag, lower left on that cell, and checks that it lies there whole.
    Ref<Item> Place(Ref<Item> prefab, int x, int y) {
        const Ref<Item> item = Put(prefab->ID, x, y);
        EXPECT_EQ(item->currentBagSlots.size(), item->listSlots.size()) << prefab->ID << " does not fit at " << x;
        return item;
    }

    /// A fresh start for the next item: an empty bag, and all that the last one did undone or run out.
    void Reset() {
        for (const Ref<Item>& item : run::PlayerBag()->currentItems) item->EndBattle();
        // Whatever is still in the air lands first.
        game->Wait(1);
        ClearBag();
        EXPECT_TRUE(game->WaitFor([this] {
            return battle->summons.empty() && !Any(stage, [](const Ref<Enemy>& enemy) {
                       return Any(enemy->dotCharges, [](const auto& entry) { return entry.second > 0; });
                   });
        })) << "what the last item left behind goes on";
        for (const Ref<Enemy>& enemy : stage) {
            // A heavy item knocks it back, and then it would walk to a spot of its own.
            enemy->ResetMovement();
            enemy->object->SetPosition(enemy->destination);
            enemy->Unslow();
            enemy->currentLife = enemy->hiddenLife = kLife;
            enemy->hiddenDead = false;
        }
        battle->itemsBuffsManager->Init();
        hero->ResetShield();
        hero->currentLife.Set(hero->maxLife / 2);
    }

    static void Start(Ref<Item> item) {
        item->StartBattle();
        item->cooldown = item->computedCooldown;
    }

    int LifeLost() const {
        int lost = 0;
        for (const Ref<Enemy>& enemy : stage) lost += kLife - enemy->currentLife;
        return lost;
    }

    /// A sign that a number went up from one frame to the next.
    static Sign Rises(std::string what, std::function<float()> value) {
        return {std::move(what), [value, last = value()]() mutable {
                    const float before = std::exchange(last, value());
                    return last > before;
                }};
    }

    Sign AnEnemy(std::string what, std::function<bool(const Enemy&)> test) const {
        return {std::move(what),
                [this, test] { return Any(stage, [&](const Ref<Enemy>& enemy) { return test(*enemy); }); }};
    }

    static bool Carries(const Enemy& enemy, DOTType type) {
        return enemy.dotCharges.contains(type) && enemy.dotCharges.at(type) > 0;
    }

    /// What each action of the item must be seen to do.
    std::vector<Sign> SignsOf(Ref<Item> item, Ref<Item> neighbour) {
        std::vector<Sign> signs;
        const auto hurt = [this] { return Rises("an enemy loses life", [this] { return LifeLost(); }); };
        const auto life = [this] { return static_cast<float>(hero->currentLife.Value()); };
        for (const Ref<ItemAction>& action : item->itemBattle->GetActions()) {
            switch (action->type) {
                case ActionType::Damage: {
                    signs.push_back(hurt());
                    const auto data = action.As<ActionDamage>()->ActionData();
                    if (data->hasLifesteal) signs.push_back(Rises("the hero steals life", life));
                    if (data->isAOE) {
                        signs.push_back(AroundTarget("a blast hurts an enemy", item,
                                                     [](const Enemy& enemy) { return enemy.currentLife < kLife; }));
                    }
                    break;
                }
                case ActionType::DOT: {
                    const auto data = action.As<ActionDOT>()->ActionData();
                    for (const WeaponDOTEffect& effect : data->effects) {
                        if (effect.totalDamage <= 0) continue;
                        const DOTType type = effect.type;
                        signs.push_back(Rises(EnumName(type) + " ticks", [this, type] {
                            int lost = 0;
                            for (const Ref<Enemy>& enemy : stage) {
                                if (Carries(*enemy, type)) lost += kLife - enemy->currentLife;
                            }
                            return lost;
                        }));
                        if (data->isAOE) {
                            signs.push_back(AroundTarget(EnumName(type) + " spreads", item,
                                                         [type](const Enemy& enemy) { return Carries(enemy, type); }));
                        }
                    }
                    break;
                }
                case ActionType::Freeze:
                    signs.push_back(AnEnemy("an enemy freezes", [](const Enemy& enemy) { return enemy.frozen; }));
                    break;
                case ActionType::Slow: {
                    const float pace = stage.front()->enemyAnimation->moveSpeedMultiplier;
                    // The multiplier stretches every hop and every pause between attacks, and the player sees it.
                    signs.push_back(AnEnemy("an enemy moves more slowly, and shows it", [pace](const Enemy& enemy) {
                        return enemy.enemyAnimation->moveSpeedMultiplier > pace &&
                               Any(enemy.refHolder->slowFX->object->Children(),
                                   [](const Ref<Object>& effect) { return effect->IsActiveSelf(); });
                    }));
                    break;
                }
                case ActionType::Curse:
                    signs.push_back(Rises("the hero loses life", [life] { return -life(); }));
                    break;
                case ActionType::Heal: signs.push_back(Rises("the hero heals", life)); break;
                case ActionType::Shield:
                    signs.push_back(Rises("the hero's shield grows",
                                          [this] { return static_cast<float>(hero->currentShield.Value()); }));
                    break;
                case ActionType::Gold:
                    signs.push_back(Rises("coins are paid", [] { return static_cast<float>(run::Coins()); }));
                    break;
                case ActionType::Summon:
                    signs.push_back({"a summon comes", [this] { return !battle->summons.empty(); }});
                    signs.push_back(hurt());
                    break;
                case ActionType::Food: {
                    const StatType stat = action.As<ActionBuff>()->ActionData()->boostedStat;
                    // Haste shortens the cooldown, and every other stat raises a number of the item's.
                    const bool haste = stat == StatType::AtkSpeed;
                    const float base = haste ? neighbour->GetMaxCooldown() : neighbour->GetMainStatValue();
                    signs.push_back(Rises(EnumName(stat) + " of " + neighbour->ID + " rises", [=, this] {
                        const float value = hero->GetComputedFloat(stat, neighbour, base);
                        return haste ? -value : value;
                    }));
                    break;
                }
                case ActionType::CPU: ADD_FAILURE() << "a CPU is not an action"; break;
            }
        }
        return signs;
    }

    /// Something happens to an enemy that no throw of the item was aimed at.
    Sign AroundTarget(std::string what, Ref<Item> item, std::function<bool(const Enemy&)> happened) const {
        return {std::move(what) + " around its target",
                [this, item, happened, aimed = std::set<std::uint64_t>()]() mutable {
                    if (const Ref<Enemy> target = item->itemBattle->GetCurrentTarget()) aimed.insert(target.Key());
                    return Any(stage, [&](const Ref<Enemy>& enemy) {
                        return !aimed.contains(enemy.Key()) && happened(*enemy);
                    });
                }};
    }

    /// Runs the wave until every sign has been seen, and names those that were not.
    std::vector<std::string> Watch(std::vector<Sign> signs) {
        game->WaitFor(
            [&] {
                std::erase_if(signs, [](Sign& sign) { return sign.seen(); });
                return signs.empty();
            },
            kPatience);
        std::vector<std::string> missing;
        for (const Sign& sign : signs) missing.push_back(sign.what);
        return missing;
    }

    struct Hit {
        float time = 0;
        int damage = 0;
    };

    /// The next hits that the stage takes, with the game time at which each lands.
    std::vector<Hit> Hits(int count) {
        std::vector<Hit> hits;
        int lost = LifeLost();
        game->WaitFor(
            [&] {
                if (const int now = LifeLost(); now > lost) {
                    hits.push_back({static_cast<float>(Time::Now()), now - std::exchange(lost, now)});
                }
                return Count(hits) >= count;
            },
            kPatience);
        EXPECT_EQ(Count(hits), count);
        return hits;
    }

    /// A CPU shows in the hits of a weapon that it is linked to: bigger ones, or more often.
    void CheckCPU(Ref<Item> prefab) {
        const Ref<Item> weapon = Place(FirstItem([](Ref<Item> item) { return item->CheckIfWeapon(); }), 3, 1);
        Start(weapon);
        const std::vector<Hit> before = Hits(2);

        const Ref<ItemCPU> cpu = Place(prefab, 2, 1).As<ItemCPU>();
        cpu->SetupActivePinDirs({{1, 0}}, {});
        ASSERT_THAT(weapon->connectedCPUs, testing::ElementsAre(cpu));
        // A throw already on its way carries its roll, and a cooldown under way keeps its length: the third hit is the
        // first one that the link fully shapes.
        const std::vector<Hit> after = Hits(3);
        ASSERT_EQ(before.size(), 2u);
        ASSERT_EQ(after.size(), 3u);
        if (prefab->itemBattle.As<ItemBattleCPU>()->boostType == CPUBoostType::Damage) {
            EXPECT_GT(after[2].damage, before[1].damage);
        } else {
            EXPECT_LT(after[2].time - after[1].time, before[1].time - before[0].time - 0.1f);
        }
    }

    Ref<BattleManager> battle;
    Ref<Hero> hero;
    std::vector<Ref<Enemy>> stage;
};

TEST_F(EveryItem, ShowsWhatItDoesInARealWaveAtEveryLevel) {
    int covered = 0;
    for (const Ref<Item>& first : run::Catalogue()->itemPrefabs) {
        for (Ref<Item> prefab = first; prefab; prefab = prefab->upgrade) {
            SCOPED_TRACE(prefab->ID);
            Reset();
            ++covered;
            if (prefab.As<ItemCPU>()) {
                CheckCPU(prefab);
                continue;
            }
            const Ref<Item> item = Place(prefab, 2, 1);
            // A buff raises a stat of every item of its side; one that stands idle keeps a buff meant for the next.
            Ref<Item> neighbour;
            if (Any(item->itemBattle->GetActions(), [](auto action) { return action->type == ActionType::Food; })) {
                neighbour = Place(FirstItem([&](Ref<Item> other) {
                                      return !other.As<ItemCPU>() && other->baseItemID != item->baseItemID &&
                                             other->GetWidth() <= 3 - item->GetWidth();
                                  }),
                                  2 + item->GetWidth(), 1);
            }
            std::vector<Sign> signs = SignsOf(item, neighbour);
            ASSERT_FALSE(signs.empty()) << "it does nothing";
            Start(item);
            EXPECT_THAT(Watch(std::move(signs)), testing::IsEmpty());
        }
    }
    EXPECT_EQ(covered, 3 * Count(run::Catalogue()->itemPrefabs));
}

}  // namespace

}  // namespace zolvane
