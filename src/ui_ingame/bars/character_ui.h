#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class Hero;
enum class BuffDurationType : int;

/// What one buff icon says.
struct ItemBuffIconInfo {
    /// A value that shows the icon without an amount.
    static constexpr float kNoAmount = -1;

    StatType type = StatType::Empty;
    /// Percent, or the seconds left of a timed buff; 0 hides the icon.
    float value = 0;
    BuffDurationType duration{};
};

/// A place for a buff on a hero's bar.
struct ItemBuffIcon {
    Ref<Object> object;
    Ref<Image> image;
    Ref<Text> amountText;

    void Setup(StatType type, float value, BuffDurationType duration) const;
};

/// What shows over a hero: life, shield, the extra-life booster and the buffs of its side.
class CharacterUI : public Component {
public:
    Ref<Image> fill;
    Ref<Image> fillWhite;
    Ref<Text> lifeText;
    /// Its parent holds the whole shield display.
    Ref<Image> shield;
    Ref<Text> shieldText;
    Ref<Image> reviveBoosterIcon;
    std::vector<ItemBuffIcon> itemBuffsIcons;
    ItemBuffIcon doctorSicklyBoost;

    void Init(Ref<Hero> heroSource);
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }

    /// After damage.
    void UpdateLifebar(float ratio, bool instant);
    void HealLifeBar(float ratio);
    void SetLifebarColor(Color color) { fill->color = color; }
    void RestoreOriginalLifebarColor() { SetLifebarColor(baseLifebarColor); }
    /// Where stolen life flies to.
    Vec3 GetLifeStealAnchorPos() const { return fill->object->Position(); }

    void ShowShield();
    void HideShield();
    // Both take the shield's new total.
    void AddShield(int shieldValue);
    void RemoveShield(int shieldValue);

    void SetupItemsBuffs(const std::vector<ItemBuffIconInfo>& buffs);
    void SetupDoctorSicklyBuff(const ItemBuffIconInfo& info, BuffDurationType duration);
    void ShowBoosterRevive() { reviveBoosterIcon->object->SetActive(true); }
    void OnBoosterRevive() { reviveBoosterIcon->object->SetActive(false); }

private:
    void RefreshLife();
    void RefreshLifebarColor(bool atFullLife);
    void PunchShield(int shieldValue, float punch);
    std::string IdOf(std::string_view prefix) const;

    Ref<Hero> hero;
    Color baseLifebarColor;
};

/// For a parent in world units. Its origin is the middle of the life bar; shield and buffs stand above.
Ref<CharacterUI> BuildCharacterUI();

}  // namespace zolvane
