#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class CloudSettingsUI;
class ToggleButton;

/// The menu's settings. Each change takes effect and is saved at once; closing after a change of language also starts
/// the game over, so that every screen is built in it.
class PopupSettings : public PopupBase {
public:
    struct Language {
        std::string DisplayName;
        std::string LanguageKey;
    };

    Ref<ToggleButton> haptics;
    Ref<ToggleButton> music;
    Ref<ToggleButton> sfx;
    Ref<Text> languageText;
    Ref<TextField> playerName;
    Ref<Text> textVersion;
    Ref<CloudSettingsUI> cloudSettingsUI;
    std::vector<Language> availableLanguages;
    /// From the seventh tap on the version line. The menu binds CheatsMenu::ShowButton to it.
    Event<> onCheatCode;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void Hide(bool instant = false) override;

    void OnClickHaptics();
    void OnClickMusic();
    void OnClickSFX();
    void OnClickNextLanguage() { StepLanguage(1); }
    void OnClickPreviousLanguage() { StepLanguage(-1); }
    void OnExitPlayerName();
    void OnClickPrivacy();
    void OnClickJoinDiscord();
    void CheatCode();

    /// The initials of each test that the device takes part in, and of its cohort.
    static std::string GetABAndCohortText();

private:
    void ShowVersion();
    void StepLanguage(int step);
    void ChangeLanguage(const Language& newLanguage);

    int currentLanguageIndex = 0;
    int languageBeforeOpeningWindow = 0;
    int nbClicks = 0;
};

Ref<PopupSettings> BuildPopupSettings();

}  // namespace zolvane
