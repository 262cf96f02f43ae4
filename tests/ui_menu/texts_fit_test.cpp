#include "bag/shop/upgrades_manager.h"
#include "battle/run/game_manager.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "foundation/services/localization.h"
#include "meta/gear/gear_manager.h"
#include "support/menu_fixture.h"
#include "ui_ingame/boosters/boosters_screen.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

/// Whether the engine keeps the text's words whole and its lines within the frame at the scale it set it at: set in a
/// frame that much smaller, the same text then needs no shrinking. Its own rules decide, to the last rounding.
bool SetWhole(const Text& text, const RichText& read, Vec2 room, float scale) {
    const float height = room.y > 0 ? room.y / scale : std::numeric_limits<float>::infinity();
    const TextFrame frame{
        .size = {room.x / scale, height}, .wrap = text.wrap, .lineSpacing = text.lineSpacing, .smallestScale = 0.5f};
    return TextLayout(read, frame).Scale() == 1;
}

// A text shrunk by a point or less still reads at its size.
constexpr float kSlack = 1;

/// How far the objects above a text scale it, apart from what scales its whole canvas: a row that shrinks to fit its
/// button shrinks the text in it too.
float ScaleWithinCanvas(const Text& text) {
    const Ref<Canvas> canvas = text.object->GetInParents<Canvas>();
    return canvas ? text.object->WorldScale().y / canvas->object->WorldScale().y : 1;
}

/// What is wrong with the way a text sits in its frame, or nothing when it fits.
std::optional<std::string> Misfit(const Text& text, bool atRest) {
    const Vec2 room = text.object->Size();
    // An object that was never given a width is a point that the text is set around, and has no frame to leave.
    if (room.x <= 0) return {};
    const TextLayout& layout = text.LayoutIn(room);
    const RichText read = RichText::Parse(text.GetText(), text.fontSize);

    const Vec2 taken = layout.Area().Size();
    if (!SetWhole(text, read, room, layout.Scale())) {
        if (taken.x > room.x) return Format("is {0} wide in {1}", taken.x, room.x);
        if (room.y > 0 && taken.y > room.y) return Format("is {0} high in {1}", taken.y, room.y);
        return Format("breaks a word in {0}", room.x);
    }
    const float size = text.fontSize * layout.Scale() * ScaleWithinCanvas(text);
    if (atRest && text.minFontSize > 0 && size < text.minFontSize - kSlack)
        return Format("is shrunk to size {0}, below its least {1}", size, text.minFontSize);
    return {};
}

bool IsSeen(const Text& text) {
    if (!text.IsEnabled() || text.GetText().empty() || text.color.a <= 0) return false;
    for (Ref<Object> object = text.object; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if ((group && group->alpha <= 0) || object->LocalScale().x == 0 || object->LocalScale().y == 0) return false;
    }
    return true;
}

/// A screen that a player reaches, and how a test gets there.
struct Screen {
    std::string name;
    std::function<void(class TextsFit&)> open;
};

/// Every text on every screen, as it is set in each language the game speaks.
class TextsFit : public MenuFixture, public testing::WithParamInterface<std::string> {
public:
    using GameTest::Script;

    /// Far enough that every feature is open, with a piece of gear and enough to spend.
    static constexpr int kLevel = 14;

    void Menu(std::string_view script, int gold = 5000) {
        SeeAllTutorials();
        // Given before the menu is loaded again, once, for each load takes as long as the rest of a screen.
        Give(CurrencyType::Soft, gold - Wallet(CurrencyType::Soft));
        Give(CurrencyType::Hard, 5000 - Wallet(CurrencyType::Hard));
        game->SetLevel(kLevel);
        playtest::DismissPopups(*game);
        if (!script.empty()) Script(script);
    }
    void Run(std::string_view script) {
        StartRun(kLevel);
        Script(script);
    }
    /// Past the start, the boosters and the chest, to the first loot at rest.
    void Loot(std::string_view script = "") {
        Run("until Start\ntap Start");
        for (const char* step : {"BoostersScreen/Continue", "ChestStand/Chest"}) {
            game->WaitFor([&] { return game->CanPress(step) || game->CanPress("Fight"); });
            if (game->CanPress(step)) game->Tap(step);
        }
        Script("until Fight\nwait 1");
        Script(script);
    }

    /// As a player would, the first run that this save plays, and back to the menu; the texts are looked at all along.
    void PlayARun(const std::string& screen) {
        const auto ended = [&] { return game->tally.runsWon + game->tally.runsLost; };
        const int goal = ended() + 1;
        playtest::PlayUntil(*game, [&] {
            ExpectAllToFit(screen, false);
            return ended() >= goal && R::get && R::get->mode == Mode::Menu && !Scenes::IsLoadPending() &&
                   game->CanPress("Play");
        });
    }

    /// Fails for each text on screen that does not fit, unless it failed so on an earlier screen. On the way to a
    /// screen a frame may be in the middle of an animation, and only a text that misfits the same frame at two glances
    /// in a row counts.
    void ExpectAllToFit(const std::string& screen, bool atRest = true) {
        Layouts::Flush();
        std::set<std::string> misfits;
        for (const Ref<Object>& root : {Scenes::Root(), Scenes::KeptRoot()}) {
            for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
                if (!text->object->IsActiveInScene() || !IsSeen(*text)) continue;
                const auto misfit = Misfit(*text, atRest);
                if (!misfit) continue;
                // A frame, whatever it holds: a counter that is always too wide changes its text at every glance.
                const Vec2 room = text->object->Size();
                const std::string frame = Format("{0} {1} {2}", text->object->Path(), room.x, room.y);
                misfits.insert(frame);
                const std::string seen = text->object->Path() + text->GetText() + *misfit;
                if ((!atRest && !lastMisfits.contains(frame)) || !reported.insert(seen).second) continue;
                ADD_FAILURE() << "On " << screen << " in " << GetParam() << ", " << text->object->Path() << " "
                              << *misfit << ": \"" << text->GetText() << "\"";
            }
        }
        lastMisfits = atRest ? std::set<std::string>{} : std::move(misfits);
    }

private:
    std::set<std::string> reported;
    std::set<std::string> lastMisfits;
};

const std::vector<std::string> kLanguages = {"EN", "DE", "ES", "FR", "ID",    "IT",
                                             "JA", "KO", "PT", "RU", "ZH-CN", "ZH-TW"};

std::vector<std::string> Sorted(std::vector<std::string> codes) {
    std::ranges::sort(codes);
    return codes;
}

const std::vector<Screen>& Screens() {
    using Test = TextsFit;
    static const std::vector<Screen> screens = {
        {"a new player's first run", [](Test& test) { test.PlayARun("a new player's first run"); }},
        // The menu's pages.
        {"map", [](Test& test) { test.Menu(""); }},
        {"shop", [](Test& test) { test.Menu("tap TabShop\nwait 1"); }},
        {"gear", [](Test& test) { test.Menu("tap TabGear\nwait 1"); }},
        {"heroes", [](Test& test) { test.Menu("tap TabHeroes\nwait 1"); }},
        {"skills", [](Test& test) { test.Menu("tap TabSkills\nwait 1"); }},
        {"pvp", [](Test& test) { test.Menu("tap TabTournament\nwait 1"); }},
        // What opens from them.
        {"daily quests", [](Test& test) { test.Menu("tap Quests\nwait 1"); }},
        {"weekly quests", [](Test& test) { test.Menu("tap Quests\nwait 1\ntap TabWeekly\nwait 1"); }},
        {"collected items", [](Test& test) { test.Menu("tap Collection\nwait 1"); }},
        {"item entry", [](Test& test) { test.Menu("tap Collection\nwait 1\ntap Entries/sword2\nwait 1"); }},
        {"collected enemies", [](Test& test) { test.Menu("tap Collection\nwait 1\ntap TabEnemies\nwait 1"); }},
        {"enemy entry",
         [](Test& test) { test.Menu("tap Collection\nwait 1\ntap TabEnemies\nwait 1\ntap Entries/Slime\nwait 1"); }},
        {"challenges", [](Test& test) { test.Menu("tap Collection\nwait 1\ntap TabChallenges\nwait 1"); }},
        {"wardrobe offers", [](Test& test) { test.Menu("tap Wardrobe\nwait 1"); }},
        {"hero skins", [](Test& test) { test.Menu("tap Wardrobe\nwait 1\ntap Wardrobe/TabHeroes\nwait 1"); }},
        {"skin",
         [](Test& test) {
             test.Menu("tap Wardrobe\nwait 1\ntap Wardrobe/TabHeroes\nwait 1\ntap Chara1_Deluxe\nwait 1");
         }},
        {"item skins", [](Test& test) { test.Menu("tap Wardrobe\nwait 1\ntap Wardrobe/TabItems\nwait 1"); }},
        {"progress track", [](Test& test) { test.Menu("tap Track\nwait 1"); }},
        {"league", [](Test& test) { test.Menu("tap League\nwait 1"); }},
        {"league rankings", [](Test& test) { test.Menu("tap League\nwait 1\ntap Rankings\nwait 1"); }},
        {"settings", [](Test& test) { test.Menu("tap Settings\nwait 1"); }},
        {"enemies of the level", [](Test& test) { test.Menu("tap EnemiesInfo\nwait 1"); }},
        {"summary", [](Test& test) { test.Menu("tap Summary\nwait 1"); }},
        {"hero details", [](Test& test) { test.Menu("tap TabHeroes\nwait 1\ntap Details\nwait 1"); }},
        {"hero skill tree",
         [](Test& test) { test.Menu("tap TabHeroes\nwait 1\ntap Details\nwait 1\ntap TabSkillTree\nwait 1"); }},
        {"hero skin", [](Test& test) { test.Menu("tap TabHeroes\nwait 1\ntap Details\nwait 1\ntap TabSkin\nwait 1"); }},
        {"ascension",
         [](Test& test) { test.Menu("tap TabHeroes\nwait 1\ntap Details\nwait 1\ntap Ascend\nwait 2.5"); }},
        {"summons", [](Test& test) { test.Menu("tap TabHeroes\nwait 1\ntap Summon\nwait 1"); }},
        {"gear piece", [](Test& test) { test.Menu("tap TabGear\nwait 1\ntap HeadCap\nwait 1"); }},
        {"forge", [](Test& test) { test.Menu("tap TabGear\nwait 1\ntap Fuse\nwait 1"); }},
        {"skill for gems", [](Test& test) { test.Menu("tap TabSkills\nwait 1\ntap Upgrade\nwait 1", 0); }},
        {"leaderboard", [](Test& test) { test.Menu("tap TabTournament\nwait 1\ntap Leaderboard\nwait 1"); }},
        {"ranks", [](Test& test) { test.Menu("tap TabTournament\nwait 1\ntap Ranks\nwait 1"); }},
        // A run.
        {"start of a run", [](Test& test) { test.Run("until Start"); }},
        {"boosters", [](Test& test) { test.Run("until Start\ntap Start\nuntil BoostersScreen/Continue\nwait 1"); }},
        {"loot", [](Test& test) { test.Loot(); }},
        {"item tooltip", [](Test& test) { test.Loot("tap Items/sword\nwait 1"); }},
        {"battle", [](Test& test) { test.Loot("tap Fight\nwait 3"); }},
        {"pause", [](Test& test) { test.Loot("tap Fight\nwait 2\ntap Pause\nwait 1"); }},
        {"upgrade cards",
         [](Test& test) {
             test.Loot();
             R::get->game->phase = GamePhase::Shop;
             R::get->game->upgradesManager->ShowGameplayUpgrades(false);
             test.Script("wait 1");
         }},
        {"revive",
         [](Test& test) {
             test.Loot("tap Fight\nwait 1");
             R::get->game->PlayerDeath();
             test.Script("until PopupRevive/Revive\nwait 1");
         }},
        {"win",
         [](Test& test) {
             test.Loot();
             R::get->ui->menuWin->Show(40, false);
             test.Script("wait 6");
         }},
        {"lose",
         [](Test& test) {
             test.Loot();
             R::get->game->GameOver();
             test.Script("wait 6");
         }},
        {"league win",
         [](Test& test) {
             test.Loot();
             R::get->ui->menuWinSocialMode->Show(40, 3, false);
             test.Script("wait 6");
         }},
        {"pvp shop",
         [](Test& test) {
             test.Menu("");
             BuildPvpLoadingScreen()->Show();
             test.Script("until Lock 60\nwait 2");
             // Past the free rerolls, to the price.
             R::get->game->freeRerollLeft = 0;
             R::get->game->rerollCount = 1;
             test.Script("wait 1");
         }},
        {"a run of chapter 15",
         [](Test& test) {
             test.Menu("");
             test.PlayARun("a run of chapter 15");
         }},
        // Last, as it stays open across scenes.
        {"test store", [](Test& test) { test.Menu("tap TabShop\nwait 1\ntap WelcomeBundle\nuntil Buy"); }},
    };
    return screens;
}

TEST_P(TextsFit, OnEveryScreen) {
    options.language = GetParam();
    Start();
    ASSERT_EQ(Localization::LanguageCode(), GetParam());
    EXPECT_EQ(Sorted(Localization::LanguageCodes()), Sorted(kLanguages)) << "a language that is not swept";
    R::get->gearManager->LootGear(R::get->gearManager->settings->GetGearData("HeadCap"), GearRarity::Common);
    for (const Screen& screen : Screens()) {
        try {
            screen.open(*this);
        } catch (const std::exception& error) {
            ADD_FAILURE() << screen.name << " does not open: " << error.what();
            continue;
        }
        ExpectAllToFit(screen.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(kLanguages), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace zolvane
