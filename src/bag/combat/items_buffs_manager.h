#pragma once

#include "bag/items/item_types.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class ActionBuff;
class Bag;

struct ItemBuff {
    StatType buffedStat = StatType::Damage;
    float value = 0;
};

struct TimedItemBuff : ItemBuff {
    float timeLeft = 0;
};

/// The stacks that all copies of one item have added in this wave.
struct BuffStack {
    StatType type = StatType::Damage;
    int maxStacks = 0;
    /// What each stack is worth, which differs with the level of the copy that added it.
    std::vector<float> stacks;

    int GetTotalStacks() const { return Count(stacks); }
    bool IsMaxStack() const { return GetTotalStacks() >= maxStacks; }
    bool AddStack(Ref<ActionBuff> action);
    float GetStatBonus() const;
};

/// The buffs that one side's food has given: stacks that last the wave, timed ones, and those that wait for the next
/// item to use their stat. The stat engine adds them to whatever it computes for an item of that side.
class ItemsBuffsManager : public Component {
public:
    Ref<Bag> bag;
    bool isInit = false;

    void Init();

    bool CanAddStack(Ref<ActionBuff> action) const;
    bool AddStack(Ref<ActionBuff> action);
    void AddNextItemBuff(Ref<ActionBuff> action);
    /// One that is running starts again.
    void AddTimedBuff(Ref<ActionBuff> action);
    /// Uses up a buff of that stat that waits for the next item, and says whether there was one.
    bool ConsumeStackBonus(StatType stat);
    /// Timed buffs run on.
    void OnWaveOver();

    float GetStatBonus(StatType stat) const;
    float GetStackedBuffsBonus(StatType stat) const;

private:
    Sequence CountDown(std::string key);
    void SetUpUIIcons() const;

    OrderedMap<std::string, BuffStack> buffStacks;
    OrderedMap<std::string, TimedItemBuff> timedBuffs;
    OrderedMap<std::string, SequenceHandle> timedBuffCountdowns;
    OrderedMap<std::string, ItemBuff> nextItemBuffs;
};

}  // namespace zolvane
