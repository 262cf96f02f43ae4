/*
 * Shows the saved settings and applies each change as the player makes it. Show loads the controls
 * from the save and the shared flags in R, and notes the language in use. The handlers then pass
 * changes on to the services and the save. Hide compares the language with the noted one and loads
 * the preload scene if it differs.
 */
#include "ui_ingame/popups/popup_settings.h"

#include "backend/screens/cloud_settings_ui.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "services/sdk/pelmora.h"
#include "services/sdk/remote_config/orvell_persistent_data.h"
#include "ui_menu/widgets/toggle_button.h"

namespace zolvane {
namespace {

// nbClicks is not set back when the popup closes, so taps add up over several openings. The
// seventh tap raises onCheatCode, and so does each one after it.
constexpr int kTapsForCheats = 7;

// Keeps the letters A to Z and drops the rest: ShopPriceTest becomes SPT, and a name without such
// capitals becomes empty.
std::string Capitals(std::string name) {
    std::erase_if(name, [](char letter) { return letter < 'A' || letter > 'Z'; });
    return name;
}

}  // namespace

void PopupSettings::Show(bool instant, bool forceInstantBackground, float delay) {
    haptics->SetInstant(SaveManager::get->CheckIfHasHaptics());
    music->SetInstant(R::get->hasMusic);
    sfx->SetInstant(R::get->hasSFX);
    cloudSettingsUI->Init();
    playerName->SetText(SaveManager::get->GetPlayerName());

    // A saved key that is not in the list falls back to index 0 for display, while the save stays
    // as it is. The list must not be empty, because at() below would throw.
    const auto saved = std::ranges::find(availableLanguages, SaveManager::get->GetLanguage(), &Language::LanguageKey);
    currentLanguageIndex = saved == availableLanguages.end() ? 0 : static_cast<int>(saved - availableLanguages.begin());
    languageBeforeOpeningWindow = currentLanguageIndex;
    languageText->SetText(availableLanguages.at(currentLanguageIndex).DisplayName);
    ShowVersion();
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupSettings::Hide(bool instant) {
    PopupBase::Hide(instant);
    // Compares positions, so stepping away and then back to the first choice loads nothing.
    if (currentLanguageIndex != languageBeforeOpeningWindow) Scenes::Load(kPreloadScene);
}

void PopupSettings::ShowVersion() {
    textVersion->SetText(Localization::GetTranslation("Settings.GameVersion") + ": " + Device::AppVersion() +
                         GetABAndCohortText());
}

std::string PopupSettings::GetABAndCohortText() {
    const std::vector<ABTest> tests = OrvellPersistentData::SavedABTests();
    const std::vector<Cohort> cohorts = OrvellPersistentData::SavedCohorts();
    std::vector<std::string> entries;
    // Tests and cohorts are paired by position and the shorter list sets the end, so an entry
    // without a partner is left out.
    for (int index = 0; index < std::min(Count(tests), Count(cohorts)); ++index) {
        const std::string& cohort = cohorts.at(index).Name;
        // Test ShopPrice with cohort HighGems gives SP:HG, while the Control cohort gives an empty
        // entry.
        entries.push_back(cohort == "Control" ? "" : Capitals(tests.at(index).Name) + ":" + Capitals(cohort));
    }
    return Join(entries, "_");
}

void PopupSettings::OnClickHaptics() {
    R::get->haptics->ChangeHaptic();
    haptics->Set(R::get->haptics->HapticActived());
}

void PopupSettings::OnClickMusic() {
    const Ref<SoundManager> sound = SoundManager::get;
    const bool on = R::get->hasMusic = !R::get->hasMusic;
    SaveManager::get->SetMusic(on);
    if (on) {
        // A track must be named before the music is turned on, so the menu's track stands in when
        // none was chosen.
        if (sound->currentMusic.empty()) sound->currentMusic = "menu_music";
        sound->TurnOnMusic();
    } else {
        sound->TurnOffMusic();
    }
    music->Set(on);
}

void PopupSettings::OnClickSFX() {
    const bool on = R::get->hasSFX = !R::get->hasSFX;
    SaveManager::get->SetSFX(on);
    if (on) {
        SoundManager::get->TurnOnSFX();
    } else {
        SoundManager::get->TurnOffSFX();
    }
    sfx->Set(on);
}

void PopupSettings::StepLanguage(int step) {
    // Adding the count keeps the sum from going below zero: with 12 languages, stepping back from
    // 0 gives (0 - 1 + 12) % 12 = 11, the last one.
    currentLanguageIndex = (currentLanguageIndex + step + Count(availableLanguages)) % Count(availableLanguages);
    ChangeLanguage(availableLanguages.at(currentLanguageIndex));
}

void PopupSettings::ChangeLanguage(const Language& newLanguage) {
    languageText->SetText(newLanguage.DisplayName);
    Localization::SetLanguage(newLanguage.LanguageKey);
    SaveManager::get->SetLanguage(newLanguage.LanguageKey);
    // The version line holds a translated word, so it is written again in the new language.
    ShowVersion();
}

void PopupSettings::OnExitPlayerName() {
    SaveManager::get->SetPlayerName(playerName->GetText());
}

void PopupSettings::OnClickPrivacy() {
    Pelmora::ShowGDPRSettings();
}

void PopupSettings::OnClickJoinDiscord() {
    Device::OpenUrl(Settings::Get().communityUrl);
}

void PopupSettings::CheatCode() {
    if (++nbClicks >= kTapsForCheats) onCheatCode();
    Log::Info(ToText(nbClicks));
}

}  // namespace zolvane
