// The cheats menu's reports and tools.

#include "backend/session/nakama_server.h"
#include "battle/run/game_manager.h"
#include "debug/cheats/cheat_checks.h"
#include "debug/cheats/cheats_menu.h"
#include "debug/console/debug_console.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/serializable_save_data.h"
#include "foundation/stats/stats_settings.h"
#include "ui_kit/popup_base.h"

namespace zolvane {
namespace {

// Lists the switches and the skill level first, then the chance of each tier before and after the
// stat bonus, so that a surprising result can be followed back to its inputs.
std::string SlotDropReport() {
    constexpr StatType kStat = StatType::SlotDropChance;
    const Shared<StatsSettings> stats = R::get->stats;
    const BagExtensionConfig& config = RemoteConfigsLoader::BagExtensionConfig;

    std::string report = "SLOT DROP CHANCE\n\n";
    report += Format("AB extension bag : {0}\n", config.usesExtendableBags);
    report += Format("AB paid items : {0}   (slots only drop when this one is on too)\n",
                     RemoteConfigsLoader::PaidIGItems.usesPaidItems);
    report += Format("Skill wheel level : {0} / {1}\n", stats->GetSkillLevel(kStat), stats->GetStat(kStat)->levelMax);
    report += Format("Total stat bonus : +{0}%\n", stats->GetStatBonus(kStat));
    // The run is read in Game mode only; elsewhere the report simply has no line for the current
    // tier.
    if (R::get->mode == Mode::Game) report += Format("Current tier : {0}\n", R::get->game->GetCurrentTier());
    report += "\n";

    // Raised before it is printed, so the first entry of the list is Tier 1. Chances are
    // fractions, shown as percentages and then raw: a base of 0.05 gives 5% and 0.05.
    int tier = 0;
    for (const float base : config.chancesOfDropPerTier) {
        const float chance = stats->GetComputedFloat(kStat, true, {}, base);
        report += Format("Tier {0} : {1:0.##}%  ->  {2:0.##}%      ({3:0.###} -> {4:0.###})\n", ++tier, base * 100,
                         chance * 100, base, chance);
    }
    return report;
}

// The layout is rebuilt between the new text and the scrolling, because the scroll position is a
// share of the content's height, which the text has just changed.
void ShowReport(Ref<PopupBase> popup, Ref<Text> text, std::string report) {
    popup->Show();
    text->SetLiteralText(std::move(report));
    Layouts::Rebuild(popup->object);
    text->object->GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

}  // namespace

void CheatsMenu::ShowSaveProgressionStateDebugger() {
    ShowReport(saveJsonDisplayerPopup, saveJsonDisplayerText, ToJson(*SaveManager::get->Data(), {.indented = true}));
}

// Uses the popup and text of the save report, so each report replaces the other, and CopySaveText
// copies whichever was shown last.
void CheatsMenu::ShowSlotDropChanceDebugger() {
    ShowReport(saveJsonDisplayerPopup, saveJsonDisplayerText, SlotDropReport());
}

void CheatsMenu::ShowTransitionIssuesTextDebugger() {
    ShowReport(saveTransitionDebugPopup, saveTransitionDebugText,
               SaveManager::get->transitionManager->transitionFuckedUpText);
}

void CheatsMenu::CopySaveText() {
    Device::SetClipboard(saveJsonDisplayerText->GetText());
}

void CheatsMenu::CopyTransitionErrorText() {
    Device::SetClipboard(saveTransitionDebugText->GetText());
}

// Every call makes another copy. The template was built inactive and stays so, which is why the
// copy has to be activated.
void CheatsMenu::InstantiateDebugConsole() {
    // Over the menu, which stays open below it.
    debugConsole->object->Clone(object)->SetActive(true);
}

// The keys are deleted before the tokens are cleared: in the other order, the deletion would also
// erase anything that the second call stores.
void CheatsMenu::ClearKeyValueStore() {
    cheats::Guarded([] {
        Prefs::DeleteAll();
        // The device's id went with the keys. Unless told so, the next launch would take that for an accident.
        NakamaServer::DEBUG_ClearUserTokens();
    });
}

}  // namespace zolvane
