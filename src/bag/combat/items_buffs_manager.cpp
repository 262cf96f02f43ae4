/*
 * Collects the buffs that items give one side and adds them up by stat. Stacked, timed and
 * next-item buffs lie in separate maps keyed by the action's ID, so a repeated action meets its
 * own earlier entry. GetStatBonus sums the three maps on demand, so nothing has to be undone when
 * an entry goes. SetUpUIIcons rebuilds the icons from the stacked and timed maps; next-item buffs
 * have none.
 */
#include "bag/combat/items_buffs_manager.h"

#include "bag/actions/support_actions.h"
#include "bag/grid/bag.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

namespace {

/// How often a timed buff's icon counts down.
constexpr float kCountdownStep = 0.1f;

}  // namespace

// With maxStacks 3, the first three calls add and the fourth gives false.
bool BuffStack::AddStack(Ref<ActionBuff> action) {
    if (IsMaxStack()) return false;
    stacks.push_back(action->ActionData()->statBoostValue);
    return true;
}

float BuffStack::GetStatBonus() const {
    return std::accumulate(stacks.begin(), stacks.end(), 0.0f);
}

void ItemsBuffsManager::Init() {
    // The countdowns stop before the maps are cleared, because CountDown looks its entry up with
    // at(), which fails once the entry is gone.
    StopAllSequences();
    buffStacks.clear();
    timedBuffs.clear();
    nextItemBuffs.clear();
    isInit = true;
}

bool ItemsBuffsManager::CanAddStack(Ref<ActionBuff> action) const {
    const auto stack = buffStacks.find(action->GetID());
    return stack == buffStacks.end() || !stack->second.IsMaxStack();
}

bool ItemsBuffsManager::AddStack(Ref<ActionBuff> action) {
    if (!run::Battle()->isOn) return false;
    const auto data = action->ActionData();
    // An existing entry is left as it is, so the stat and the limit come from the first action
    // with this ID.
    const auto stack = buffStacks.emplace(action->GetID(), {data->boostedStat, data->maxStacks, {}}).first;
    const bool added = stack->second.AddStack(action);
    SetUpUIIcons();
    return added;
}

void ItemsBuffsManager::AddNextItemBuff(Ref<ActionBuff> action) {
    const auto data = action->ActionData();
    nextItemBuffs[action->GetID()] = {data->boostedStat, data->statBoostValue};
}

void ItemsBuffsManager::AddTimedBuff(Ref<ActionBuff> action) {
    const auto data = action->ActionData();
    const std::string key = action->GetID();
    // The old countdown has to end first, or it would write its own time into the new entry and
    // erase it too early. The new one reads its duration from the entry, which is therefore
    // written before it runs.
    timedBuffCountdowns[key].Stop();
    timedBuffs[key] = {{data->boostedStat, data->statBoostValue}, data->buffDuration};
    timedBuffCountdowns[key] = Run(CountDown(key));
}

Sequence ItemsBuffsManager::CountDown(std::string key) {
    // By the clock rather than by counting steps, each of which ends up to a frame late.
    const double end = Time::Now() + timedBuffs.at(key).timeLeft;
    while (Time::Now() < end) {
        const auto left = static_cast<float>(end - Time::Now());
        timedBuffs.at(key).timeLeft = left;
        SetUpUIIcons();
        // The last wait is cut to what is left: 0.25 seconds run as 0.1, 0.1 and about 0.05.
        co_await Seconds(std::min(kCountdownStep, left));
    }
    timedBuffs.erase(key);
    SetUpUIIcons();
}

// Removes one buff a call, the last match in the map's order. The others go on waiting.
bool ItemsBuffsManager::ConsumeStackBonus(StatType stat) {
    std::optional<std::string> last;
    for (const auto& [key, buff] : nextItemBuffs) {
        if (buff.buffedStat == stat) last = key;
    }
    if (last) nextItemBuffs.erase(*last);
    return last.has_value();
}

void ItemsBuffsManager::OnWaveOver() {
    buffStacks.clear();
    nextItemBuffs.clear();
    SetUpUIIcons();
}

float ItemsBuffsManager::GetStatBonus(StatType stat) const {
    float bonus = GetStackedBuffsBonus(stat);
    for (const auto& [key, buff] : timedBuffs) bonus += buff.buffedStat == stat ? buff.value : 0;
    for (const auto& [key, buff] : nextItemBuffs) bonus += buff.buffedStat == stat ? buff.value : 0;
    return bonus;
}

float ItemsBuffsManager::GetStackedBuffsBonus(StatType stat) const {
    float bonus = 0;
    for (const auto& [key, stack] : buffStacks) bonus += stack.type == stat ? stack.GetStatBonus() : 0;
    return bonus;
}

// Items that boost the same stat share one icon with their rounded sum: 1.2 and 1.5 show as 3. A
// sum that rounds to 0 gets no icon.
void ItemsBuffsManager::SetUpUIIcons() const {
    if (!bag || !bag->heroSource) return;
    std::vector<ItemBuffIconInfo> icons;
    std::set<StatType> shown;
    for (const auto& [key, stack] : buffStacks) {
        const int bonus = RoundToInt(GetStackedBuffsBonus(stack.type));
        if (bonus > 0 && shown.insert(stack.type).second)
            icons.push_back({stack.type, static_cast<float>(bonus), BuffDurationType::Wave});
    }
    for (const auto& [key, buff] : timedBuffs)
        icons.push_back({buff.buffedStat, buff.timeLeft, BuffDurationType::Seconds});
    bag->heroSource->ui->SetupItemsBuffs(icons);
}

}  // namespace zolvane
