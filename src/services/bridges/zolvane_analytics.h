#pragma once

#include "foundation/prelude.h"
#include "services/sdk/analytics/analytics_records.h"

namespace zolvane {

enum class CurrencyType : int;
enum class PlacementTransaction : int;

/// Turns the game's moments into analytics events: each wave's start and end, and each gain or spend of a currency.
/// It also counts the attempts that those events report.
class ZolvaneAnalytics : public Component {
public:
    static inline Ref<ZolvaneAnalytics> get;

    void AddLevelAttempt(int lvl);
    void AddPvpAttempt();

    void WaveStarted();
    void WaveFinished(bool victory);

    /// `nb_units` is negative for a spend; `balance` is what the wallet holds afterwards.
    void ItemTransaction(CurrencyType item, ItemType item_type, int nb_units, int balance,
                         PlacementTransaction placement);
    /// Hard is the only hard currency; everything else, XP included, is soft.
    static ItemType ItemTypeOf(CurrencyType currency);

    void RvTriggered(const std::string& placement);

protected:
    void Start() override;
};

}  // namespace zolvane
