#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Throwable;

NAMED_ENUM(HeroPassiveType, LuckyBoy, Duel, Booty, Sickly, Shatter, DarkMagic, FightForHonor, HoloWeapons);

/// The numbers of a rule that a hero gains at the first ascension, and that grows with each further one. Every list has
/// one entry to an ascension level. The rules themselves are HeroPassiveManager's.
class CharacterPassiveBaseData {
public:
    virtual ~CharacterPassiveBaseData() = default;

    /// With the values of that ascension level, highlighted unless the passive is still locked.
    virtual std::string GetDescription(int level) const = 0;
    virtual HeroPassiveType GetPassiveType() const = 0;
    bool IsActive(int level) const { return level > 0; }

    /// Level 0 reads as level 1, and a level beyond the list as its last.
    template <class T>
    static T GetValueFromStatArray(const std::vector<T>& list, int level) {
        return list.at(std::min(level > 0 ? level - 1 : level, Count(list) - 1));
    }
    /// Turns what stands between "[" and "]" yellow, except at level 0.
    static std::string ComputeWithHighlights(const std::string& baseStr, int level);

    virtual void Fields(JsonFields& f);

    std::string locString;
    Sprite icon;

protected:
    std::string Describe(int level, std::initializer_list<FormatArgument> values) const;
};

/// A chance to come back from death.
class CharacterPassiveLuckyBoyData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::LuckyBoy;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetReviveChance(int level) const { return GetValueFromStatArray(reviveChances, level); }
    void Fields(JsonFields& f) override;

    std::vector<float> reviveChances;  // percent
    std::string reviveFX;
};

/// The hero singles out the toughest enemy, and the two hurt each other more.
class CharacterPassiveDuelData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::Duel;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetIncreasedEnemyDamageReceived(int level) const;
    float GetIncreasedSelfReceivedDamageReceived(int level) const;
    void Fields(JsonFields& f) override;

    float Delay = 4;                                  // from the start of one duel to the next
    std::vector<float> increasedEnemyDamageReceived;  // percent
    std::vector<float> increasedSelfDamageReceived;   // percent
    std::string eyeShineFX;
};

/// Volleys of coins, larger the more gold the run holds. None is spent.
class CharacterPassiveBootyData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::Booty;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetCoinDamage(int level) const { return GetValueFromStatArray(damages, level); }
    float GetCoinMax(int level) const { return GetValueFromStatArray(maxCoins, level); }
    int GetCoinsPerVolley(int gold, int level) const;
    void Fields(JsonFields& f) override;

    float Delay = 3;
    float ThrowCoinThreshold = 50;
    float ExtraCoinThreshold = 50;
    std::vector<float> damages;
    std::vector<float> maxCoins;
    Ref<Throwable> coinThrowable;
    std::string coinHitFX;
};

/// Less life, stronger heals, and harder critical hits while unhurt.
class CharacterPassiveSicklyData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::Sickly;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetHealingBoost(int level) const { return GetValueFromStatArray(healingBoost, level); }
    float GetCritDamage(int level) const { return GetValueFromStatArray(critDamage, level); }
    void Fields(JsonFields& f) override;

    float HPReduction = 30;
    Color maxLifeLifebarColor;
    std::vector<float> healingBoost;  // percent of a normal heal
    std::vector<float> critDamage;
};

/// A frozen enemy that is struck bursts, and may freeze those around it.
class CharacterPassiveShatterData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::Shatter;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    int GetBlastDamage(int level) const { return GetValueFromStatArray(blastDamage, level); }
    float GetFreezePercent(int level) const { return GetValueFromStatArray(percentFreeze, level); }
    void Fields(JsonFields& f) override;

    std::vector<int> blastDamage;
    std::vector<float> percentFreeze;
    float AOERange = 0;
    float freezeDuration = 0;
    std::string freezeShatterFX;
};

/// An enemy that dies of poison hurts all the others.
class CharacterPassiveDarkMagicData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::DarkMagic;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    int GetBlastDamage(int level) const { return GetValueFromStatArray(damage, level); }
    void Fields(JsonFields& f) override;

    std::vector<int> damage;
    std::string poisonHitFX;
};

/// Blows that do no harm build up to a strike that throws every enemy back.
class CharacterPassiveFightForHonorData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::FightForHonor;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetDamage(int level) const { return GetValueFromStatArray(damages, level); }
    void Fields(JsonFields& f) override;

    int maxHonorValue = 0;
    int kickbackValue = 3;
    float swordAnimDurationBeforeImpact = 1;
    std::vector<float> damages;
    Sprite fallingSword;
};

/// Each use of an item may throw a weapon of light, which counts as a use in its turn.
class CharacterPassiveHoloWeaponsData : public CharacterPassiveBaseData {
public:
    static constexpr HeroPassiveType kType = HeroPassiveType::HoloWeapons;

    std::string GetDescription(int level) const override;
    HeroPassiveType GetPassiveType() const override { return kType; }
    float GetHoloWeaponChance(int level) const { return GetValueFromStatArray(throwHoloWeaponChances, level); }
    float GetDamage(int level) const { return GetValueFromStatArray(holoWeaponsDamages, level); }
    Ref<Throwable> GetRandomHoloWeapon() const { return Random::Pick(holoWeapons); }
    void Fields(JsonFields& f) override;

    std::vector<float> throwHoloWeaponChances;  // percent; under 100, or the chain never ends
    std::vector<float> holoWeaponsDamages;
    std::vector<Ref<Throwable>> holoWeapons;
    std::string followUpFX;
    std::string holoHitFX;
};

}  // namespace zolvane
