/*
 * Works out what a CPU is worth to the items linked to it, as the difference between two estimates
 * of each item, the second made with the CPU to ignore. The three impact methods differ only in
 * the estimate that they hand to the shared helper.
 */
#include "bag/combat/item_battle_cpu.h"

#include "bag/items/item_cpu.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

namespace {

using Estimate = float (StatsSettings::*)(Ref<Item>, bool, Ref<ItemCPU>) const;

float ImpactOf(Ref<ItemCPU> cpu, Estimate estimate, Ref<ItemCPU> cpuToIgnore) {
    const StatsSettings& stats = *R::get->stats;
    std::vector<Ref<Item>> counted;
    float impact = 0;
    for (const auto& [direction, item] : cpu->connectedItems) {
        // Links are listed by direction, so one item may appear twice. With estimates of 12 and 9
        // it must add 3, not 6.
        if (!item || Contains(counted, item)) continue;
        counted.push_back(item);
        impact += (stats.*estimate)(item, false, {}) - (stats.*estimate)(item, true, cpuToIgnore);
    }
    return impact;
}

}  // namespace

std::pair<std::string, std::string> ItemBattleCPU::GetTargetingDescription() const {
    return {Localization::GetTranslation("ItemStat.CPUTargetingDescription"), {}};
}

float ItemBattleCPU::GetDPSImpact(Ref<ItemCPU> cpuToIgnore) const {
    // `Init` must have run, with an item that is a CPU.
    return ImpactOf(parentItem.As<ItemCPU>(), &StatsSettings::GetItemDPS, cpuToIgnore);
}

float ItemBattleCPU::GetHPSImpact(Ref<ItemCPU> cpuToIgnore) const {
    return ImpactOf(parentItem.As<ItemCPU>(), &StatsSettings::GetItemHPS, cpuToIgnore);
}

float ItemBattleCPU::GetDefPSImpact(Ref<ItemCPU> cpuToIgnore) const {
    return ImpactOf(parentItem.As<ItemCPU>(), &StatsSettings::GetItemDefPS, cpuToIgnore);
}

}  // namespace zolvane
