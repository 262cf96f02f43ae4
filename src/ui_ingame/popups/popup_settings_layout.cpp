/*
 * Builds the settings dialog: a column of rows with a control each, the cloud section, links, the
 * version line and a cross. The helpers make the controls and store those that change in the
 * popup's fields, which Show later fills. The popup must therefore exist before a helper is
 * called.
 */
#include "ui_ingame/popups/popup_settings.h"

#include "backend/screens/cloud_settings_ui.h"
#include "engine/platform/settings.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/toggle_button.h"

namespace zolvane {

using namespace kit;

namespace {

// The most characters the name field takes.
constexpr int kLongestName = 16;
// Shared by the language chooser and the name field, so that the two controls line up.
constexpr float kFieldWidth = 470;

/// An icon and a name, with a control at the right.
Node Setting(std::string_view icon, std::string key, const Node& control) {
    // The row takes its name from its control, so a control called Music sits in MusicRow.
    // Controls need different names for their rows to be told apart.
    return Inset(control.object->name + "Row")
        .Size(kDialogContentWidth, 148)
        .Row(20, {28, 0, 16, 0})
        .Holds({
            Icon("Icon", icon, 84),
            Caption("Label", std::move(key)).Flexible().Align(Anchor::Left),
            control,
        });
}

// The field is taken by reference because As stores the new button in it. With a copy the popup's
// own field would stay empty, and Show would have no switch to set.
Node Switch(Ref<PopupSettings> popup, std::string name, Ref<ToggleButton>& field, void (PopupSettings::*onClick)()) {
    return Node(BuildToggleButton(std::move(name))).As(field).OnClick(popup, onClick);
}

Node LanguageChooser(Ref<PopupSettings> popup) {
    // The arrows step through the languages in this order, and the first entry stands in for a
    // saved key that is not found. Keys are compared exactly with the saved one, so after a key is
    // changed here, players who saved the old one see English chosen.
    popup->availableLanguages = {
        {"English", "EN"},  {"Français", "FR"},  {"Deutsch", "DE"},     {"Español", "ES"},
        {"Italiano", "IT"}, {"Português", "PT"}, {"Indonesia", "ID"},   {"Русский", "RU"},
        {"日本語", "JA"},   {"한국어", "KO"},    {"简体中文", "ZH-CN"}, {"繁體中文", "ZH-TW"},
    };
    // The label gets no text here, as Show and ChangeLanguage write the name.
    return Node("Language")
        .Size(kFieldWidth, kTouchSize)
        .Row(8)
        .Holds({
            IconButton("PreviousLanguage", Tone::Blue, "icons/back")
                .OnClick(popup, &PopupSettings::OnClickPreviousLanguage),
            Label("Name").Flexible().As(popup->languageText),
            IconButton("NextLanguage", Tone::Blue, "icons/arrow").OnClick(popup, &PopupSettings::OnClickNextLanguage),
        });
}

Node NameField(Ref<PopupSettings> popup) {
    return TextInput("PlayerName", "Settings.NamePlaceholder")
        .Width(kFieldWidth)
        .As(popup->playerName)
        .Edit<TextField>([&](TextField& field) {
            field.characterLimit = kLongestName;
            // The name is saved when editing ends, not at each letter.
            field.onEndEdit.Bind(popup, &PopupSettings::OnExitPlayerName);
        });
}

Node Links(Ref<PopupSettings> popup) {
    const Node community = TextButton("Community", Tone::Violet, "Settings.Community")
                               .Size(420, 130)
                               .OnClick(popup, &PopupSettings::OnClickJoinDiscord);
    // Without an address OnClickJoinDiscord would have nothing to open, so the button is switched
    // off. That is why it is built apart from the row.
    community.object->SetActive(!Settings::Get().communityUrl.empty());
    return Row("Links").Holds({
        TextButton("Privacy", Tone::Blue, "Settings.Privacy")
            .Size(420, 130)
            .OnClick(popup, &PopupSettings::OnClickPrivacy),
        community,
    });
}

}  // namespace

Ref<PopupSettings> BuildPopupSettings() {
    const auto popup = Node("PopupSettings").Add<PopupSettings>();
    // The version line is a label made clickable, so that CheatCode can count the taps on it.
    PopupFrame(popup, Dialog("Settings.Title")
                          .Holds({
                              Column("Settings", 12)
                                  .Holds({
                                      Setting("icons/music", "Settings.Music",
                                              Switch(popup, "Music", popup->music, &PopupSettings::OnClickMusic)),
                                      Setting("icons/sound", "Settings.Sounds",
                                              Switch(popup, "Sounds", popup->sfx, &PopupSettings::OnClickSFX)),
                                      Setting("icons/haptic", "Settings.Haptics",
                                              Switch(popup, "Haptics", popup->haptics, &PopupSettings::OnClickHaptics)),
                                      Setting("icons/language", "Settings.Language", LanguageChooser(popup)),
                                      Setting("icons/pencil", "Settings.Name", NameField(popup)),
                                  }),
                              BuildCloudSettingsUI().As(popup->cloudSettingsUI),
                              Links(popup),
                              Label("Version", kSmall)
                                  .Width(kDialogContentWidth)
                                  .Tint(kMuted)
                                  .As(popup->textVersion)
                                  .PointerTarget()
                                  .With<Button>()
                                  .OnClick(popup, &PopupSettings::CheatCode),
                              CloseCross().OnClick(popup, &PopupSettings::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
