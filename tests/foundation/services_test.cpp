/*
 * Tests small services apart from saves: texts, sound, vibration, the clock, and helpers for
 * colours, layout, effects and lists. Fixtures that need assets write them into a temporary folder
 * and point `Assets` at it, then undo this when they end, because those services keep global
 * state. Time moves only through `Frames` and `Wait`, so the delays are checked by counting frames
 * or seconds. A test that provokes a fault on purpose announces it in `expectedFaults`.
 */
#include <gmock/gmock.h>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/explorer.h"
#include "foundation/services/fx.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/translator.h"
#include "foundation/services/u.h"
#include "support/game_fixture.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class Texts : public Stage {
protected:
    Texts() {
        Write("EN/a.json", R"({"Play": "Play", "Only": "English"})");
        Write("FR/a.json", R"({"Play": "Jouer"})");
        Assets::SetRoot(folder.Path());
        // Drops the texts loaded so far, so that the next lookup reads from the folder set just
        // above.
        Localization::Dispose();
    }
    // The body runs before `folder` is destroyed, so the asset root no longer points at the folder
    // when it goes.
    ~Texts() override {
        Assets::SetRoot("");
        Localization::Dispose();
    }
    void Write(const std::string& file, std::string_view text) { Files::Replace(folder.Path("text/" + file), text); }

    TempFolder folder;
};

TEST_F(Texts, WhatALanguageLacksReadsAsEnglishAndAnUnknownKeyIsAFault) {
    Localization::SetLanguage("FR");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Jouer");
    EXPECT_EQ(Localization::GetTranslation("Only"), "English");
    // The path leads to the real French folder, so following it would give `Jouer`. Getting `Play`
    // shows that such a name is not accepted as a language.
    Localization::SetLanguage("../text/FR");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
    // Compares across languages, whichever is set: `Jouer` has 5 letters and `Play` 4.
    EXPECT_EQ(Localization::GetLongestString("Play"), "Jouer");

    // An empty key also reads as empty text but is no fault, so the one fault expected below
    // belongs to `Nothing`.
    EXPECT_EQ(Localization::GetTranslation(""), "");
    EXPECT_EQ(Localization::GetTranslation("Nothing"), "");
    expectedFaults = 1;
}

TEST_F(Texts, LabelsFollowTheLanguageAndTheDebuggerKeys) {
    Localization::SetLanguage("EN");
    const Node label("Label");
    const Ref<Text> text = label.Add<Text>();
    label.Add<FormattedTranslator>("{0}: {1}", std::vector<std::string>{"Play", "Only"});
    label.With<LocalizationDebugger>().Under(Scenes::Root());
    // The label takes its first text during a frame, whereas the later change of language shows at
    // once. The fed key needs a frame again.
    Frames(1);
    EXPECT_EQ(text->GetText(), "Play: English");

    Localization::SetLanguage("FR");
    EXPECT_EQ(text->GetText(), "Jouer: English");
    Input::FeedKey(Key{'L'});
    Frames(1);
    EXPECT_EQ(text->GetText(), "Play: English");
}

class Sound : public Stage {
protected:
    // The switches, dictionaries and clips have to be in place before `Init`. The clip names in
    // the JSON match those in the two dictionaries, and `hit` has three so that a choice can be
    // observed.
    Sound() {
        // An inert registry, for its two switches.
        R::get = Node("R").Add<R>();
        R::get->hasSFX = R::get->hasMusic = true;
        sound->dicoSFX = {{"tap", {{"tap"}}}, {"hit", {{"hit", "hit_2", "hit_3"}}}};
        sound->dicoLoops = {{"menu_music", {{"menu"}}}, {"vallee_journee", {{"valley"}}}};
        sound->onPlayed.Add([this] { ++plays; });
        Files::Replace(
            folder.Path("audio/clips.json"),
            R"({"tap": {"tracks": [{}]}, "hit": {"tracks": [{}]}, "hit_2": {"tracks": [{}]}, "hit_3": {"tracks": [{}]},
                           "menu": {"tracks": [{}]}, "valley": {"tracks": [{}]}})");
        Assets::SetRoot(folder.Path());
        Audio::Reload();
        sound->Init();
    }
    ~Sound() override {
        Assets::SetRoot("");
        Audio::Reload();
    }

    TempFolder folder;
    Ref<SoundManager> sound = Node("Sound").Under(Scenes::Root()).Add<SoundManager>();
    int plays = 0;
};

TEST_F(Sound, TheDelayThrottlesAnEffect) {
    sound->Play("tap", 0.1f);
    // Three frames fall short of the 0.1 seconds, so the second call is dropped; four more pass
    // it. The call without a delay then plays at once, directly after another, which makes 3.
    Frames(3);
    sound->Play("tap", 0.1f);
    EXPECT_EQ(plays, 1);
    Frames(4);
    sound->Play("tap", 0.1f);
    sound->Play("tap");
    EXPECT_EQ(plays, 3);

    sound->TurnOffSFX();
    sound->Play("tap");
    EXPECT_EQ(plays, 3);
    sound->TurnOnSFX();
    // A name with no sound is throttled too, so that it is reported once.
    sound->Play("unknown", 0.1f);
    sound->Play("unknown", 0.1f);
    expectedFaults = 1;
}

// The sound manager draws from a generator of its own: the game's draws, and so its course, are the same with the
// sound on or off.
TEST_F(Sound, EachPlayPicksAClipAtRandomApartFromTheGamesDraws) {
    std::map<std::string, int> picks;
    sound->onPlayed.Add([&](const std::string& name, const std::string& clip) {
        EXPECT_EQ(name, "hit");
        ++picks[clip];
    });
    // A copy of the game's generator, taken before the sounds. If playing drew from the original,
    // the next values of the two would differ.
    RandomGenerator game = Random::Generator();
    for (int i = 0; i < 300; ++i) sound->Play("hit");
    EXPECT_EQ(Random::Generator().Value(), game.Value());
    ASSERT_EQ(picks.size(), 3);
    // With three equal clips, 300 plays average 100 each with a standard deviation of about 8, so
    // a margin of 30 is rarely exceeded by chance.
    for (const auto& [clip, count] : picks) EXPECT_NEAR(count, 100, 30) << clip;
    // Not merely in turn.
    std::vector<std::string> order;
    // Also removes the handler that counts into `picks`, and the fixture's own counter.
    sound->onPlayed.RemoveAll();
    sound->onPlayed.Add([&](const std::string&, const std::string& clip) { order.push_back(clip); });
    for (int i = 0; i < 30; ++i) sound->Play("hit");
    int repeats = 0;
    for (std::size_t i = 1; i < order.size(); ++i) repeats += order[i] == order[i - 1];
    // Thirty even, independent picks hold no repeat with a chance of (2/3)^29, under one in
    // 100,000.
    EXPECT_GT(repeats, 0);
}

TEST_F(Sound, UnknownMusicFadesOverToTheDefault) {
    EXPECT_TRUE(sound->PlayLoop("menu_music", 0, true));
    EXPECT_FALSE(sound->PlayLoop("unknown", 0, true));
    EXPECT_EQ(sound->currentMusic, "vallee_journee");
    EXPECT_TRUE(sound->IsPlaying("menu_music"));
    // Stops game time, so the old music can only finish fading if the fade runs on real time.
    Time::scale = 0;
    Wait(0.2f);
    EXPECT_FALSE(sound->IsPlaying("menu_music"));

    sound->TurnOffMusic();
    EXPECT_FALSE(sound->IsPlaying("vallee_journee"));
    // Switching music back on resumes the current loop without a new `PlayLoop`.
    sound->TurnOnMusic();
    EXPECT_TRUE(sound->IsPlaying("vallee_journee"));
}

TEST_F(Sound, MusicAskedForWhileItFadesOutPlaysOn) {
    sound->PlayLoop("menu_music", 0, true);
    sound->PlayLoop("vallee_journee", 1, true);
    sound->PlayLoop("menu_music", 0, true);
    // Long enough for the fades to end. The fade-out begun by the second call must not stop the
    // music that the third call brought back.
    Wait(2);
    EXPECT_TRUE(sound->IsPlaying("menu_music"));
    EXPECT_FALSE(sound->IsPlaying("vallee_journee"));
}

using Haptics = GameTest;

TEST_F(Haptics, VibrationsAreSpacedOutAndTheSwitchIsSaved) {
    StartRun();
    R::get->haptics->Haptic(HapticForce::Light);
    // A vibration asked for while switched off does not start the spacing, so another would be
    // allowed at once.
    EXPECT_TRUE(R::get->haptics->CanVibrate()) << "they start switched off";

    R::get->haptics->ChangeHaptic();
    // A new run after the switch shows that the choice was stored.
    StartRun();
    game->Wait(2);
    R::get->haptics->Haptic(HapticForce::Light);
    game->Frames(3);
    EXPECT_FALSE(R::get->haptics->CanVibrate());
    game->Frames(4);
    EXPECT_TRUE(R::get->haptics->CanVibrate());
}

TEST(GameClock, TheGapMovesNowAndToday) {
    Clock::Fix(DateTime(2026, 3, 1, 0, 30));
    DateTimeManager::SetTimeGap(TimeSpan::FromMinutes(-90));
    EXPECT_EQ(Prefs::GetString("DateGap"), "-01:30:00");
    // Half past midnight less 90 minutes is 23:00 on the day before, so the gap moves the date and
    // the month too.
    EXPECT_EQ(DateTimeManager::GetNowDateTime(), DateTime(2026, 2, 28, 23));
    // `ToBinary` equals the bare ticks, so the date carries no time zone kind, and today starts at
    // midnight of the shifted day.
    EXPECT_EQ(DateTimeManager::GetTodayDateTime().ToBinary(), DateTime(2026, 2, 28).Ticks());
    // The stored gap and the fixed clock outlive the test, so both are undone by hand.
    Prefs::DeleteKey("DateGap");
    Clock::UseSystemTime();
}

using Helpers = Stage;

TEST_F(Helpers, ColoursAndScreenEdges) {
    // Eight digits are red, green, blue and alpha, in either case and with `#` or `0x` in front.
    // Six digits get an alpha of FF.
    EXPECT_EQ(U::ColorToHex(U::HexToColor("#80ff0040")), "80FF0040");
    EXPECT_EQ(U::ColorToHex(U::HexToColor("0xFFD6BC")), "FFD6BCFF");
    for (const char* bad : {"FFF", "FFD6BG", ""}) EXPECT_THROW(U::HexToColor(bad), std::invalid_argument) << bad;

    const Node box = Node("Box").Size(100).At(Anchor::BottomLeft);
    OverlayCanvas("Canvas").Holds({box}).Under(Scenes::Root());
    EXPECT_TRUE(U::IsRectTransformFullyVisible(box.object, {}));
    // The box stands from 0 to 100, so a lower limit of 50 leaves only its two upper corners in
    // view.
    EXPECT_EQ(U::CountCornersVisibleFrom(box.object, {.y = 50}), 2);
    box.At(Anchor::TopRight);
    EXPECT_EQ(U::CountCornersVisibleFrom(box.object, {}), 1);
}

TEST_F(Helpers, AnEffectIsMadeOnceAndOutlivesItsOwnerEvenWhilePaused) {
    const Ref<FX> fx = Node("Holder").Under(Scenes::Root()).Add<FX>();
    fx->fxPrefab = Object::Create("Sparks");
    fx->Hide();
    EXPECT_EQ(fx->object->ChildCount(), 0);
    fx->Show();
    fx->Show();
    EXPECT_EQ(fx->object->ChildCount(), 1);

    Time::scale = 0;
    fx->DestroyAfterParentDeath();
    // The effect goes about 4 seconds after the call: still there at 3.9, gone at 4.1. The wait
    // counts real time, as the game's time is stopped.
    Wait(3.9f);
    EXPECT_TRUE(fx);
    Wait(0.2f);
    EXPECT_FALSE(fx);
}

TEST(ExplorerList, InsertsRemovesAndAnnounces) {
    Explorer<Shared<int>> list;
    int refills = 0;
    list.collectionChanged.Add([&] { ++refills; });
    list.Fill({});
    list.Fill({MakeShared<int>(0), MakeShared<int>(1)});
    // An index past the end appends, and the null that follows is ignored, so the list is 0, 1, 2
    // before index 1 is removed. That is why `list[1]` is 2 below.
    list.Insert(10, MakeShared<int>(2));
    list.Insert(0, nullptr);
    list.Select({1, 2});
    list.RemoveAt(1);

    // Of the two fills just one is announced, and inserting, selecting and removing do not raise
    // this event.
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(*list[1], 2);
    EXPECT_THAT(list.Selection, ElementsAre(2));
}

}  // namespace
}  // namespace zolvane
