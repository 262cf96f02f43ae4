/*
 * Fills stat rows from the global stats settings and runs panels of such rows. A row's Refresh
 * first decides whether the stat is discovered, which picks between the real icon, name and value
 * and a lock with question marks, then writes the value and its colour. A panel passes its calls
 * on to its rows. Everything is read through R::get, so that must be ready before a row refreshes.
 */
#include "ui_ingame/widgets/stat_cartel.h"

#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"

namespace zolvane {
namespace {

/// Life is shown as a percentage of the hero's base life.
constexpr float kBaseLifePercent = 100;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void StatCartel::Refresh() {
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    const bool discovered = IsDiscovered();
    icon->sprite = stat->icon;
    // Full alpha undoes an earlier SetHidden, so a row has to be dimmed after its Refresh, as
    // StatsPanel::Show does.
    icon->SetAlpha(1);
    icon->object->SetActive(discovered);
    object->Find("Unknown")->SetActive(!discovered);
    textName->SetText(discovered ? stat->GetName() : "???");
    textName->SetAlpha(1);
    textValue->object->SetActive(discovered);
    textUnit->object->SetActive(discovered && stat->isPercent);

    // Without a value the text and colour stay as they were, so the row keeps what it last showed.
    if (const std::optional<float> value = ComputeValue()) {
        textValue->SetText(ToText(*value));
        textValue->color = textUnit->color = ValueColor(*value);
    }
}

bool StatCartel::IsDiscovered() const {
    const StatsSettings& stats = *R::get->stats;
    // Only a Full row can be undiscovered: a stat that is not a base stat stays secret until its
    // skill level or global skill level is above 0.
    return computingType != StatComputingType::Full || stats.GetStat(type)->baseStat || stats.GetSkillLevel(type) > 0 ||
           stats.GetGlobalSkillLevel(type) > 0;
}

std::optional<float> StatCartel::ComputeValue() const {
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    const bool hasPerks = charData && (type == StatType::Damage || type == StatType::MaxHealth);
    const auto perkBonus = [&] { return stat->GetCharacterTreePerkValue(charData->GetPerksCountForStat(type)); };

    switch (computingType) {
        case StatComputingType::Full:
            // Max health adds the base life of 100, so a bonus of 25 reads 125; other stats show
            // the bare bonus.
            return R::get->stats->GetStatBonus(type) + (type == StatType::MaxHealth ? kBaseLifePercent : 0);
        case StatComputingType::Skills: return stat->GetSkillValue();
        case StatComputingType::Character:
            // A Character row has a value just for the hero's stat1; any other stat falls out to
            // the empty result.
            if (charData && type == charData->stat1) return stat->GetCharacterBaseValue(0);
            break;
        case StatComputingType::CharacterTreePerks:
            if (hasPerks) return static_cast<float>(RoundToInt(perkBonus()));
            break;
        case StatComputingType::GearAndCharacterTreePerks:
            if (hasPerks) return perkBonus() + R::get->gearManager->GetBonus(type);
            break;
    }
    return {};
}

Color StatCartel::ValueColor(float value) const {
    const float cap = R::get->stats->GetStat(type)->capValue;
    // A cap of 0 means that there is none. The cap colour wins over the skill colours.
    if (cap != 0 && value == cap) return cappedColor;
    const int level = R::get->stats->GetSkillLevel(type);
    if (computingType != StatComputingType::Skills || level <= 0) return kWhite;
    // The level wraps round the list: with four colours, level 3 takes index 3, level 4 index 0
    // and level 5 index 1.
    return autoHighlight ? highlightColors.at(level % Count(highlightColors)) : highlightColor;
}

void StatCartel::SetHidden() {
    icon->SetAlpha(kDimmedAlpha);
    for (const Ref<Text>& text : {textName, textValue, textUnit}) text->SetAlpha(kDimmedAlpha);
}

void StatCartel::Pulse() {
    Tweens(textValue->object).Kill();
    Tween::PunchScale(textValue->object, 0.4f, 0.4f, 1, 1);
}

void StatCartel::Highlight() {
    const std::string id = TweenId("TweenFullPulse", object);
    Tweens(id).Kill();
    Tween::PunchScale(object, 0.3f, 0.4f, 1, 1).Id(id);
}

void StatsPanel::Show(bool onlyBaseStats) {
    object->SetActive(true);
    for (const Ref<StatCartel>& row : statCartels) {
        row->object->SetActive(!onlyBaseStats || R::get->stats->GetStat(row->type)->baseStat);
        row->Refresh();
        if (ReloadSceneSettings::pvpMode && row->type == StatType::GoldGain) row->SetHidden();
    }
}

void StatsPanel::Refresh(StatType type) {
    for (const Ref<StatCartel>& row : statCartels) {
        if (row->type == type) row->Pulse();
        row->Refresh();
    }
}

void StatsPanel::HighlightStat(StatType type) {
    for (const Ref<StatCartel>& row : statCartels) {
        if (row->type == type) row->Highlight();
    }
}

Ref<Object> StatsPanel::GetStatAnchor(StatType type) const {
    const Ref<StatCartel> row = FindFirst(statCartels, [&](Ref<StatCartel> each) { return each->type == type; });
    // Without a row for the stat, the panel itself serves as the anchor.
    return row ? row->icon->object : object;
}

}  // namespace zolvane
