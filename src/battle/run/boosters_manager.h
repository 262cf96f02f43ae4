#pragma once

#include "foundation/economy/booster_types.h"
#include "foundation/prelude.h"

namespace zolvane {

struct BoosterData;

/// The bonuses that a player takes before a run. It offers three, activates the one taken, and tells the rest of the
/// game which are active. A booster lasts either the run or some minutes of clock time, from the next scene on.
class BoostersManager : public Component {
public:
    void Init();

    bool HasActiveBooster(BoosterType type) const;
    /// Two common ones, then one of a drawn rarity.
    std::vector<Shared<BoosterData>> GetRandomAvailableBoosters() const;
    void OnPurchaseBooster(Shared<BoosterData> data);
    Color GetBoosterColor(BoosterRarity rarity) const;

    // The boosters of this run.
    void ConsumeBooster(BoosterType type);
    void OnRunFinished();
    void RestoreActiveBoosters(std::vector<BoosterType> boosters);
    const std::vector<BoosterType>& GetActiveBoostersToSave() const;
    /// Those of the run, then the timed ones.
    std::vector<BoosterType> GetActiveBoosters() const;

    // Timed boosters.
    TimeSpan GetTimeLeftOnBooster(BoosterType type) const;
    /// Throws when that booster's timer is running.
    void ProlongateTimerOnBooster(BoosterType type, int minutes);
    bool IsOverLimit(BoosterType type) const;

private:
    static DateTime GetCurrentHalfDay();
    void ResetLimits();
    void StartTimer(BoosterType type, TimeSpan left);
    Sequence BoosterTimerSequence(BoosterType type);
    void OnBoosterTimerRunsOut(BoosterType type);

    OrderedMap<BoosterType, Shared<BoosterData>> boosterDatasDictionary;
    OrderedMap<BoosterType, TimeSpan> boosterTimers;
    OrderedMap<BoosterRarity, Color> boosterColors;
};

}  // namespace zolvane
