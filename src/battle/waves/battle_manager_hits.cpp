/*
 * Books what happens to fighters once they are on the field: hits, deaths, gains, draw order and
 * the texts that show the numbers. HitEnemy passes the damage to the enemy and shows the outcome,
 * while OnEnemyDeath takes the dead off the list of their side, which is what the wave sequences
 * wait for. Gains go through the bank's effects, and those for the opponent's side are dropped.
 * Floating texts move between two queues, one of returned texts and one of texts made ahead by a
 * coroutine that runs beside the battle.
 */
#include "bag/combat/items_buffs_manager.h"
#include "bag/combat/summon.h"
#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/specials/kinds/turret.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/effects/effects.h"
#include "foundation/save/save_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/bank/menu_bank.h"

namespace zolvane {

namespace {

constexpr int kHugeHit = 9000;
constexpr float kPanelBlinkTime = 3;
/// A crowd under spread poison shows up to about two and a half floating texts for each fighter on the field at once.
/// Making one costs about as much as the rest of a hit, and a mass poison tick wants hundreds in one frame: they are
/// made ahead instead, a few a frame as the field fills, and the pool still grows on demand past them. Following the
/// crowd keeps an ordinary fight from paying for hundreds that it never shows.
constexpr int kFloatingTextsAheadPerTwoFighters = 5;
constexpr int kFloatingTextsAheadEachFrame = 8;

Vec3 Above(Ref<Object> fighter) {
    return fighter->Position() + Vec3(0, 0.4f, 0);
}

int DoubledBy(BoosterType booster, int amount) {
    return R::get->boostersManager->HasActiveBooster(booster) ? amount * 2 : amount;
}

// The earner's GoldGain stat scales the amount in story levels only; in PvP it is paid as it
// comes. `source` is empty when the gold comes from a kill.
void PayGold(int amount, const Hero& earner, Ref<Item> source, Vec3 from) {
    const int paid =
        run::IsPvp() ? amount : earner.GetComputedInt(StatType::GoldGain, source, static_cast<float>(amount));
    run::Bank()->ShowCurrencyFX(CurrencyType::Ingame, from, paid, false, PlacementTransaction::NotSpecified, false, 1);
}

// An enemy whose target is not the player's hero belongs to the opponent's fight and pays nothing.
void PayForKill(CurrencyType currency, int amount, const Enemy& enemy) {
    if (!enemy.heroTarget->isPlayer) return;
    run::Bank()->BlinkPanel(currency, kPanelBlinkTime, {});
    run::Bank()->ShowCurrencyFX(currency, Above(enemy.object), amount, false, PlacementTransaction::InGameOnKill, true,
                                1);
}

}  // namespace

// Three amounts are in play: the damage asked for decides On9000Damage, `totalDamage` is shown,
// and `damageAmount` is returned. A hidden hit shows no text but still returns its amount.
int BattleManager::HitEnemy(Ref<Enemy> enemy, int damage, FloatingTextType type, bool piercingWeapon, bool fromAOE,
                            bool fromPoison) {
    if (damage >= kHugeHit) On9000Damage();
    const HitReturnInfo info = enemy->Hit(damage, type == FloatingTextType::Crit, piercingWeapon, fromAOE, fromPoison);

    const Vec3 position = enemy->refHolder->targetForHit->Position();
    if (info.type == HitReturnType::Miss) {
        ShowFloatingText(position, "Miss", type);
    } else if (info.type != HitReturnType::Hidden) {
        ShowFloatingText(position, info.totalDamage, type);
    }
    // Goes by the outcome of the hit, not by the `type` asked for.
    if (info.type == HitReturnType::Crit) Effects::Play("battle_crit", position);
    return info.damageAmount;
}

void BattleManager::OnEnemyDeath(Ref<Enemy> enemy) {
    // The sum is made in double, which holds every int exactly; a float would start to lose units
    // past 16,777,216.
    totalHPThisWave = TruncateToInt(static_cast<double>(totalHPThisWave) + enemy->maxLife);
    if (enemy->heroTarget->isPlayer) {
        // A kill is worth the enemy's full life. ClearPvpField lowers `isOn` before it kills the
        // leftovers, so those give neither side any damage.
        if (isOn) run::Game()->pvpManager->AddPlayerDamage(enemy->maxLife);
        Remove(enemies, enemy);
    } else {
        if (isOn) run::Game()->pvpManager->AddOpponentDamage(enemy->maxLife);
        Remove(allies, enemy);
    }
    // The rest is for story waves: in PvP the bar shows time and is moved by FightClock.
    if (run::IsPvp()) return;

    SaveManager::get->CountEnemyKill(enemy->typeID);
    currentWaveProgress = TruncateToInt(static_cast<double>(currentWaveProgress) + enemy->progressValue);
    UpdateWaveBar();
}

void BattleManager::GainGold(int amount, Ref<Item> item, bool fromBagOrigin) {
    const Ref<Hero> earner = item->heroSource;
    if (!earner->isPlayer) return;
    const int doubled = DoubledBy(BoosterType::Banker, amount);
    PayGold(doubled, *earner, item, fromBagOrigin ? item->object->Position() : Above(earner->object));
    // Counts the amount after the booster but before the GoldGain stat: 10 gold with Banker on
    // counts as 20, whatever is paid.
    goldGainedFromItems.Set(goldGainedFromItems.Value() + doubled);
}

void BattleManager::GainGold(int amount, Ref<Enemy> enemy) {
    if (!enemy->heroTarget->isPlayer) return;
    const int doubled = DoubledBy(BoosterType::Banker, amount);
    PayGold(doubled, *enemy->heroTarget, {}, Above(enemy->object));
    // Used up after PayGold has worked out this kill's payout, so the stack is still there for it.
    // Gold from items uses up none.
    ItemsBuffConsumeStackBonus(true, StatType::GoldGain);
    goldGainedFromItems.Set(goldGainedFromItems.Value() + doubled);
}

void BattleManager::GainSoftOnKill(int amount, Ref<Enemy> enemy) {
    PayForKill(CurrencyType::Soft, DoubledBy(BoosterType::SoftBet, amount), *enemy);
}

void BattleManager::GainHardOnKill(int amount, Ref<Enemy> enemy) {
    PayForKill(CurrencyType::Hard, amount, *enemy);
}

// The opponent's manager is made by ReplaceOpponent, so asking for that side makes sense only in
// PvP.
bool BattleManager::ItemsBuffConsumeStackBonus(bool isPlayer, StatType stat) {
    return (isPlayer ? itemsBuffsManager : opponentItemsBuffsManager)->ConsumeStackBonus(stat);
}

void BattleManager::OnSummonSpawn(Ref<Summon> summon, bool isPlayer) {
    (isPlayer ? summons : enemiesSummons).push_back(summon);
    UpdateAgentsOrder();
}

void BattleManager::OnSummonDeath(Ref<Summon> summon, bool isPlayer) {
    Remove(isPlayer ? summons : enemiesSummons, summon);
    UpdateAgentsOrder();
}

// Sorts by height from the bottom and hands out falling numbers: fighters at y -1, 0 and 2 get 3,
// 2 and 1. A multimap keeps fighters that share a height. EnemyHero entries are left out, because
// `hero` and `opponent` are listed themselves.
void BattleManager::UpdateAgentsOrder() {
    std::multimap<float, Ref<Agent>> agents;
    const auto list = [&](Ref<Agent> agent) {
        if (agent && !agent.As<EnemyHero>()) agents.emplace(agent->object->Position().y, agent);
    };
    list(hero);
    list(opponent);
    std::ranges::for_each(enemies, list);
    std::ranges::for_each(summons, list);
    std::ranges::for_each(enemiesSummons, list);
    std::ranges::for_each(allies, list);
    for (const Ref<Turret>& turret : turrets) list(turret->agent);

    int order = Count(agents);
    for (const auto& [y, agent] : agents) agent->SetLayerOrder(order--);
}

Ref<FloatingText> BattleManager::CreateFloatingText() {
    const Ref<FloatingText> text = Clone(floatingTextPrefab, object);
    text->Init();
    // Counts texts from every route and never goes down, so those made on demand also count
    // towards what MakeFloatingTextsAhead wants.
    ++floatingTextsMade;
    return text;
}

Sequence BattleManager::MakeFloatingTextsAhead() {
    while (true) {
        // Multiplies before it halves, so 3 fighters want 7 texts, not 6. A crowd of 200 wants
        // 500; after the first six, the other 494 take 62 frames.
        const int wanted = kFloatingTextsAheadPerTwoFighters * (Count(enemies) + Count(allies)) / 2;
        for (int made = 0; made < kFloatingTextsAheadEachFrame && floatingTextsMade < wanted; ++made) {
            floatingTextsAhead.push_back(CreateFloatingText());
        }
        co_await NextFrame();
    }
}

void BattleManager::ShowFloatingText(Vec3 position, std::string value, FloatingTextType type) {
    // Returned texts go first, then those made ahead. When both queues are empty, a new one passes
    // through the second queue and is taken at once.
    std::deque<Ref<FloatingText>>& from = !poolFloatingText.empty() ? poolFloatingText : floatingTextsAhead;
    if (from.empty()) from.push_back(CreateFloatingText());
    const Ref<FloatingText> text = from.front();
    from.pop_front();
    text->Show(position, std::move(value), type);
}

void BattleManager::ShowFloatingText(Vec3 position, int value, FloatingTextType type) {
    ShowFloatingText(position, ToText(value), type);
}

// A text is in neither queue while it shows and must come back exactly once. Returned twice, it
// would be handed to two hits at the same time.
void BattleManager::AddFloatingTextBackToPool(Ref<FloatingText> text) {
    text->Hide();
    poolFloatingText.push_back(text);
}

}  // namespace zolvane
