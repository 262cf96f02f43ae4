/*
 * Builds the cheats menu's node tree and binds its buttons to the CheatsMenu methods or the popups
 * that they drive. BuildCheatsMenu adds the component and loads its data, then makes the popups
 * and last the main dialog. On the way, As and Popup write the created components into the menu's
 * public fields, which the cheats later read for typed values and selected entries. A press in the
 * main dialog either shows a popup or runs a cheat at once; in a popup, the confirming button runs
 * the cheat.
 */
#include "debug/cheats/cheat_stat_item.h"
#include "debug/cheats/cheats_date_time_menu.h"
#include "debug/cheats/cheats_menu.h"
#include "debug/console/debug_console.h"
#include "debug/debug_kit.h"

namespace zolvane {

using namespace kit;

namespace {

using Menu = Ref<CheatsMenu>;

// Fixed for the reports and the upgrades list, so that long content scrolls inside the dialog and
// does not stretch it.
constexpr float kListHeight = 1400;

// The title's text already exists inside the dialog and is found by its node name. Callers add
// their rows to the node returned.
Node TitledDialog(std::string title) {
    const Node dialog = Dialog().Edit<LinearLayout>([](LinearLayout& column) { column.spacing = kGap; });
    dialog.Inner("Title").Get<Text>()->SetText(std::move(title));
    return dialog;
}

// The width solves columns * width + (columns - 1) * gap = content width, so that a full row spans
// the dialog exactly. For a content of 880 and a gap of 12, four columns would get 892 / 4 - 12 =
// 211 each. The height follows the number of rows, so buttons can be added without touching any
// size here.
Node Buttons(int columns, const std::vector<Node>& buttons) {
    const float width = (kDialogContentWidth + kDebugGap) / static_cast<float>(columns) - kDebugGap;
    return Node("Buttons")
        .Width(kDialogContentWidth)
        .Grid(columns, {width, kTouchSize}, {kDebugGap, kDebugGap})
        .FitHeight()
        .Holds(buttons);
}

// The popups.

Node Framed(Ref<PopupBase> popup, std::string title, const std::vector<Node>& rows) {
    // Takes a popup that already exists, since the cross is bound to it. Hide's argument is
    // spelled out because default arguments are lost when a method is bound through a pointer. The
    // cross is added after the rows.
    return PopupFrame(
        popup,
        TitledDialog(std::move(title)).Holds(rows).Holds({CloseCross().OnClick(popup, &PopupBase::Hide, false)}));
}

// The field is a reference into the menu and is assigned before Framed reads it for the frame and
// the cross. This assignment is what makes the menu's popup ref usable: a popup that is never
// built leaves its field empty.
Node Popup(std::string name, Ref<PopupBase>& field, std::string title, const std::vector<Node>& rows) {
    field = Node(std::move(name)).Add<PopupBase>();
    return Framed(field, std::move(title), rows);
}

// The field receives the input itself and not its value, so the cheat reads the text at the moment
// of the press. The placeholder is where a popup can say what it accepts beyond a plain number, as
// the currency popup does with its minus sign.
Node Number(std::string name, std::string label, Ref<TextField>& field, std::string placeholder = "Number") {
    return DebugSetting(std::move(label), DebugInput(std::move(name), std::move(placeholder)).As(field));
}

// The name serves as both the node's name and the label beside it. The dropdown has a canvas of
// its own, which is ordered one above the menu's root canvas so that its list is drawn over the
// dialog. The options are not set here: CheatsMenu::FillDropdowns puts them in each time the menu
// is shown.
Node Pick(const std::string& name, Ref<Dropdown>& field) {
    const Node choice = Choice(name).Width(620).As(field);
    choice.Get<Canvas>()->sorting.order = kCheatsOrder + 1;
    return DebugSetting(name, choice);
}

// The node is named Apply whatever its label says. It does nothing until the caller adds OnClick.
Node Confirm(std::string label) {
    return DebugButton("Apply", std::move(label), Tone::Gold);
}

// The width is fixed and the height follows the text, so a longer report grows and scrolls.
// ShowReport looks for the ScrollView among the text's parents, so the text has to stay inside the
// scroll list.
Node Report(Ref<Text>& field) {
    const Node text = Label("Text", kSmallProse).Width(820).FitHeight().Align(Anchor::TopLeft).As(field);
    return Paper("Report")
        .Size(kDialogContentWidth, kListHeight)
        .Holds({ScrollList("Scroll", DebugList().Holds({text})).Stretch(kGap)});
}

// The component is added before the children, because As writes their texts into it and both
// buttons are bound to it. The row has no upgrade yet: Init must be called before a button is
// pressed, since Step reads the maximum level from the data.
Node StatItem() {
    const Node row = Inset("CheatStatItem");
    const auto item = row.Add<CheatStatItem>();
    return row.Size(kDialogContentWidth, kTouchSize + kGap)
        .Row(kDebugGap, {kGap, 0})
        .Holds({
            Label("Title", kSmall).Height(kTouchSize).Flexible().Align(Anchor::Left).As(item->titleText),
            IconButton("Minus", Tone::Red, "icons/minus").OnClick(item, &CheatStatItem::MinusButton),
            Label("Level", kSmall).Width(140).As(item->levelText),
            IconButton("Plus", Tone::Green, "icons/plus").OnClick(item, &CheatStatItem::PlusButton),
        });
}

Node DateTimePopup() {
    // In minutes, the unit that AddTimeInMinutes takes: a day is 24 * 60 = 1440 and a week 7 *
    // 1440 = 10080.
    constexpr int kHour = 60;
    constexpr int kDay = 24 * kHour;
    const std::pair<std::string, int> kSteps[] = {
        {"10 min", 10}, {"1 hour", kHour}, {"1 day", kDay}, {"1 week", 7 * kDay}};

    // Added here and not through Popup, which would create a plain PopupBase with none of the
    // clock's methods.
    const auto popup = Node("DateTimePopup").Add<CheatsDateTimeMenu>();
    std::vector<Node> steps;
    // With the sign in the outer loop, the four steps forward fill the first row of the grid and
    // the four steps back the second, each under its opposite. For the sign -1 and the hour, the
    // button is labelled -1 hour and passes -60. The steps add up, as each press moves the gap
    // already being edited.
    for (const int sign : {1, -1}) {
        for (const auto& [label, minutes] : kSteps) {
            steps.push_back(DebugButton("Add" + ToText(sign * minutes), (sign > 0 ? "+" : "-") + label)
                                .OnClick(popup, &CheatsDateTimeMenu::AddTimeInMinutes, sign * minutes));
        }
    }
    // The widths of the typed date and its Go button are plain numbers. Unlike the grids around
    // them, they do not follow a change of the dialog's width or of the gap, and would have to be
    // adjusted with it.
    return Framed(
        popup, "Game clock",
        {
            Label("Date", kHeading).Width(kDialogContentWidth).As(popup->displayedDateText),
            Buttons(4, steps),
            Row("Typed", kDebugGap)
                .Holds({
                    DebugInput("TypedDate", "MM/dd/yyyy HH:mm").Width(657).As(popup->dateInputField),
                    DebugButton("Go", "Go").Width(211).OnClick(popup, &CheatsDateTimeMenu::GoToTypedDate),
                }),
            DebugText("Error", "Type a date such as 01/31/2026 18:05").Tint(kCherry).As(popup->errorMessage),
            Buttons(2,
                    {
                        DebugButton("Reset", "Back to now").OnClick(popup, &CheatsDateTimeMenu::ResetAllDateCheats),
                        Confirm("Validate").OnClick(popup, &CheatsDateTimeMenu::OnClickValidateButton),
                    }),
        });
}

// The two jump cheats are bound with kTypedLevel, which is negative and so makes them read their
// popup's field. It has to be passed explicitly, since the default argument does not survive the
// binding. The labels that say "menu only" belong to cheats that return early when NeedMenu fails,
// so a label and its check should change together.
std::vector<Node> ProgressPopups(Menu menu) {
    return {
        Popup("LevelPopup", menu->jumpToLevelPopup, "Jump to level",
              {
                  Number("Number", "Levels won", menu->selectLevelToGoToText),
                  Confirm("Jump").OnClick(menu, &CheatsMenu::JumpToLevel, CheatsMenu::kTypedLevel),
              }),
        Popup("SkillWheelPopup", menu->setSkillWheelLevelPopup, "Skill wheel",
              {
                  Number("Number", "Level", menu->selectSkillWheelLevelInputField),
                  Confirm("Set").OnClick(menu, &CheatsMenu::JumpToSkillWheelLevel, CheatsMenu::kTypedLevel),
              }),
        Popup("KillsPopup", menu->enemiesKillCountPopup, "Bestiary",
              {
                  Number("Number", "Kills of each", menu->nbKillsEnemiesText),
                  Confirm("Set (menu only)").OnClick(menu, &CheatsMenu::SetEnemyKillCount),
              }),
        Popup("HeroLevelPopup", menu->charactersLevelPopup, "All heroes",
              {
                  Number("Number", "Level", menu->charactersLevelText),
                  Confirm("Set").OnClick(menu, &CheatsMenu::SetCharactersLevel),
              }),
        Popup("CurrencyPopup", menu->gainCurrencyPopup, "Gain currency",
              {
                  Pick("Currency", menu->currencyDropdown),
                  Number("Number", "Amount", menu->currencyAmountText, "Number, or - for none"),
                  Confirm("Gain").OnClick(menu, &CheatsMenu::ClickGainCurrencyButton),
              }),
        Popup("GearPopup", menu->selectGearPopup, "Add gear",
              {
                  Pick("Gear", menu->gearDropDown),
                  Pick("Rarity", menu->gearRarityDropdown),
                  Confirm("Add (menu only)").OnClick(menu, &CheatsMenu::AddGearToLoot),
              }),
    };
}

// The upgrades popup starts with an empty list and a single inactive stat row, kept beside the
// list as the template. The row is not part of the scrolled content.
std::vector<Node> RunPopups(Menu menu) {
    return {
        Popup("ItemPopup", menu->selectItemPopup, "Add an item",
              {
                  Pick("Item", menu->itemDropDown),
                  Pick("Quirk", menu->quirkDropDown),
                  DebugSetting("Locked behind a video", CheckBox("AdLocked").As(menu->adLockedOrNotToggle)),
                  Confirm("Add (loot phase only)").OnClick(menu, &CheatsMenu::AddItemToLoot),
              }),
        Popup("UpgradesPopup", menu->changeUpgradesPopup, "Run upgrades",
              {
                  StatItem().Inactive().As(menu->cheatStatItemTemplate),
                  ScrollList("Upgrades", DebugList().As(menu->cheatItemsCont)).Height(kListHeight),
                  Confirm("Save (run only)").OnClick(menu, &CheatsMenu::SaveUpgradesEdits),
              }),
    };
}

std::vector<Node> PvpPopups(Menu menu) {
    const Node cheating = CheckBox("Cheating").As(menu->pvpIsCheatingToggle);
    // Bound after As has filled the field on the line above. From here on, an ordinary change of
    // the toggle runs the handler, so code that only restores its state has to set it silently, as
    // OnWake does.
    menu->pvpIsCheatingToggle->onValueChanged.Bind(menu, &CheatsMenu::OnPvPIsCheatingToggleValueChange);
    return {
        Popup("PvpRankPopup", menu->pvpCheatsPopup, "PvP standing",
              {
                  Number("Rank", "Rank", menu->pvpRankText),
                  DebugButton("SetRank", "Set rank").OnClick(menu, &CheatsMenu::SetPvPRank),
                  Number("Medals", "Medals", menu->pvpMedalsToAddText),
                  DebugButton("AddMedals", "Add medals").OnClick(menu, &CheatsMenu::AddPvPMedals),
                  DebugSetting("Keep my score off the leaderboard", cheating),
              }),
        Popup("PvpProfilePopup", menu->pvpStatsPopup, "PvP profile",
              {
                  Number("SkillWheel", "Skill wheel", menu->pvpSkillWheelLvlIF, "Unchanged"),
                  Number("Track", "Progress track", menu->pvpProgressTrackLvlIF, "Unchanged"),
                  Number("Heroes", "Hero level", menu->pvpHeroUpgradeLvlIF, "Unchanged"),
                  Number("GearLevel", "Gear level", menu->pvpGearLvlIF, "Unchanged"),
                  Pick("Rarity", menu->pvpGearRarityDropdown),
                  Confirm("Apply").OnClick(menu, &CheatsMenu::PvpStatsApply),
              }),
    };
}

// The clock popup returns a general Node, and As picks the component by the type of the field.
// ReportPopup has a neutral title because both the save and the slot drop reports are shown in it,
// while the legacy save has a popup and a copy button of its own.
std::vector<Node> ToolPopups(Menu menu) {
    return {
        DateTimePopup().As(menu->cheatsDateTimeMenu),
        Popup("ReportPopup", menu->saveJsonDisplayerPopup, "Report",
              {
                  Report(menu->saveJsonDisplayerText),
                  DebugButton("Copy", "Copy").OnClick(menu, &CheatsMenu::CopySaveText),
              }),
        Popup("LegacySavePopup", menu->saveTransitionDebugPopup, "Legacy save problems",
              {
                  Report(menu->saveTransitionDebugText),
                  DebugButton("Copy", "Copy").OnClick(menu, &CheatsMenu::CopyTransitionErrorText),
              }),
    };
}

// The menu itself.

Node Section(const std::string& title, const std::vector<Node>& rows) {
    // The title is also the column's node name. The heading is held first, which keeps it above
    // the rows.
    return Column(title, kDebugGap).Holds({DebugText("Heading", title).Tint(kGold)}).Holds(rows);
}

// The factor is bound into each button: x5 is the node Speed5 and calls SetGameSpeed(5). The
// column count matches the four factors, so a fifth would wrap onto a second row unless the count
// is raised too.
Node Speeds(Menu menu) {
    std::vector<Node> buttons;
    for (const int factor : {1, 3, 5, 10}) {
        buttons.push_back(DebugButton("Speed" + ToText(factor), "x" + ToText(factor), Tone::Violet)
                              .OnClick(menu, &CheatsMenu::SetGameSpeed, factor));
    }
    return Buttons(4, buttons);
}

Node Controls(Menu menu) {
    // Blue buttons open a popup; the others act at once.
    const auto opens = [](std::string name, std::string label, Ref<PopupBase> popup) -> Node {
        // Show's three defaults are written out, with 0.0f for the float delay, because a bound
        // method pointer carries no defaults. The call is still virtual: the clock's button comes
        // through here as a PopupBase and runs CheatsDateTimeMenu::Show, which reloads the offset.
        return DebugButton(std::move(name), std::move(label)).OnClick(popup, &PopupBase::Show, false, false, 0.0f);
    };
    // Accepts only cheats without arguments; those that take a value are bound in a popup or in
    // Speeds. The report buttons pass through here although they are blue, because their cheat has
    // to write the text before it shows the popup, which opens alone would not do.
    const auto does = [menu](std::string name, std::string label, void (CheatsMenu::*cheat)(),
                             Tone tone = Tone::Violet) -> Node {
        return DebugButton(std::move(name), std::move(label), tone).OnClick(menu, cheat);
    };

    // The cross only turns off the layer of this dialog. The popups live in a layer beside it, so
    // they are not children of what HideMenu hides.
    return TitledDialog("Cheats").Holds({
        Label("Level").As(menu->globalLevelText),
        Section("Progress", {Buttons(3,
                                     {
                                         does("WinLevel", "Next level", &CheatsMenu::ProgressByOneLevel),
                                         opens("JumpToLevel", "Jump to level", menu->jumpToLevelPopup),
                                         opens("SetSkillWheel", "Skill wheel", menu->setSkillWheelLevelPopup),
                                         does("UnlockHeroes", "All heroes", &CheatsMenu::UnlockAllHeroes),
                                         opens("SetHeroLevel", "Hero level", menu->charactersLevelPopup),
                                         opens("SetKills", "Bestiary", menu->enemiesKillCountPopup),
                                     })}),
        Section("Gifts", {Buttons(2,
                                  {
                                      opens("GainCurrency", "Currency", menu->gainCurrencyPopup),
                                      opens("AddGear", "Gear", menu->selectGearPopup),
                                      does("GainBlueprints", "+10 blueprints", &CheatsMenu::Gain10OfEachBlueprint),
                                      does("GainShards", "+10 hero shards", &CheatsMenu::Gain10OfEachHeroShard),
                                  })}),
        Section("Run", {Buttons(2,
                                {
                                    opens("AddItem", "Item", menu->selectItemPopup),
                                    does("EditUpgrades", "Upgrades", &CheatsMenu::OpenChangeUpgradesPopup, Tone::Blue),
                                    does("NoHit", "Set no hit on", &CheatsMenu::SetNoHit).As(menu->HeroNoHitButtonText),
                                    does("BigDamage", "Set big damage on", &CheatsMenu::SetBigDamage)
                                        .As(menu->BigDamageButtonText),
                                }),
                        Speeds(menu)}),
        Section("PvP", {Buttons(2,
                                {
                                    opens("SetPvpRank", "Rank and medals", menu->pvpCheatsPopup),
                                    opens("SetPvpProfile", "Test profile", menu->pvpStatsPopup),
                                })}),
        Section("Tools",
                {Buttons(3,
                         {
                             does("ShowSave", "Save", &CheatsMenu::ShowSaveProgressionStateDebugger, Tone::Blue),
                             does("ShowLegacySave", "Legacy save", &CheatsMenu::ShowTransitionIssuesTextDebugger,
                                  Tone::Blue),
                             does("ShowSlotDrops", "Slot drops", &CheatsMenu::ShowSlotDropChanceDebugger, Tone::Blue),
                             opens("SetClock", "Clock", menu->cheatsDateTimeMenu),
                             does("ShowConsole", "Log console", &CheatsMenu::InstantiateDebugConsole),
                             does("Reload", "Reload scene", &CheatsMenu::ReloadCurrentScene),
                         }),
                 does("ClearKeys", "Delete every stored key", &CheatsMenu::ClearKeyValueStore, Tone::Red)}),
        CloseCross().OnClick(menu, &CheatsMenu::HideMenu),
    });
}

}  // namespace

Ref<CheatsMenu> BuildCheatsMenu() {
    const Node root = OverlayCanvas("CheatsMenu", kCheatsOrder);
    const auto menu = root.Add<CheatsMenu>();
    // Fills the two fields named in JSON_FIELDS. The tap sequence must have at least one entry,
    // because FollowCornerSequence reads it with at(), which throws on an empty list. The date has
    // to be there before OnWake compares it with the clock.
    PopulateFromData("data/cheats", *menu);

    // The menu's buttons are bound to the popups, so these come first.
    const Node popups = Layer("Popups");
    // Each builder has two effects: it returns nodes and fills fields of the menu. Leaving one out
    // removes its popups and also leaves empty the refs that the cheats and FillDropdowns use.
    popups.Holds(ProgressPopups(menu)).Holds(RunPopups(menu)).Holds(PvpPopups(menu)).Holds(ToolPopups(menu));
    // The group sits on the root, so when the handler in OnWake turns interaction off, the dialog,
    // the popups and the reveal button stop responding together. The popups are the last children
    // so that they lie over the dialog that opened them. Whether the reveal button and the dialog
    // are visible at the start is not decided here but in OnWake.
    root.With<CanvasGroup>()
        .As(menu->group)
        .Holds({
            Node(BuildDebugConsole()).Inactive().As(menu->debugConsole),
            IconButton("ShowCheats", Tone::Red, "icons/lightning")
                .At(Anchor::TopLeft, kDebugGap, -kDebugGap)
                .As(menu->showButton)
                .OnClick(menu, &CheatsMenu::ShowMenu),
            Label("CornerTaps", kSmall).Width(100).At(Anchor::Top).Inactive().As(menu->clickCounterText),
            Layer("Cheats").As(menu->menuCont).Holds({Dimmer(), Controls(menu)}),
            popups,
        });
    return menu;
}

}  // namespace zolvane
