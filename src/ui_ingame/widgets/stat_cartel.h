#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class CharacterData;

/// Which sources of bonus a stat row adds up.
enum class StatComputingType { Full, Skills, Character, CharacterTreePerks, GearAndCharacterTreePerks };

/// One stat of the hero: its icon, its name and its value.
class StatCartel : public Component {
public:
    Ref<Image> icon;
    Ref<Text> textName;
    Ref<Text> textValue;
    /// The percent sign, for the stats that have one.
    Ref<Text> textUnit;
    StatType type = StatType::Damage;
    StatComputingType computingType = StatComputingType::Full;
    /// A skill's value takes `highlightColor` once it is raised, or with this on, a colour that follows its level.
    bool autoHighlight = false;
    Color highlightColor;
    Color cappedColor;
    std::vector<Color> highlightColors;
    Shared<CharacterData> charData;

    void SetType(StatType value) { type = value; }
    void SetCharacter(Shared<CharacterData> value) { charData = std::move(value); }
    void Refresh();
    /// Dims the row, for a stat that does not count here.
    void SetHidden();
    void Pulse();
    void Highlight();

private:
    /// Empty when the row has nothing to say about its stat.
    std::optional<float> ComputeValue() const;
    bool IsDiscovered() const;
    Color ValueColor(float value) const;
};

/// A list of stat rows.
class StatsPanel : public Component {
public:
    std::vector<Ref<StatCartel>> statCartels;

    void Show(bool onlyBaseStats);
    void Hide() { object->SetActive(false); }
    /// Refreshes every row, and pulses those of that stat.
    void Refresh(StatType type);
    void HighlightStat(StatType type);
    /// Where an effect flies to.
    Ref<Object> GetStatAnchor(StatType type) const;
};

/// 116 tall: the icon, then the name over the value.
Ref<StatCartel> BuildStatCartel(StatType type, StatComputingType computingType = StatComputingType::Full,
                                float width = 420);
/// Two columns of rows, as wide as the room in a dialog.
Ref<StatsPanel> BuildStatsPanel(const std::vector<StatType>& types,
                                StatComputingType computingType = StatComputingType::Full);

}  // namespace zolvane
