/*
 * Hangs small interface widgets on a bare canvas and checks how they react to taps, refreshes and
 * passing time. Each test makes its own widgets, puts them under the fixture's screen node and
 * then drives them through their own methods, so no menu or battle has to be running. The waits
 * add up within a test: each one is cut to land inside or just past a delay, a trail or a fade, so
 * changing one shifts what the checks after it see.
 */
#include "battle/fighters/enemy.h"
#include "support/stage.h"
#include "ui_ingame/bars/boss_lifebar.h"
#include "ui_ingame/widgets/generic_states_handler.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/not_available_popup.h"
#include "ui_menu/widgets/sub_screen_tab.h"

namespace zolvane {
namespace {

using namespace kit;

class Widgets : public Stage {
protected:
    Node screen = OverlayCanvas("Screen").Under(Scenes::Root());
};

TEST_F(Widgets, APressedDotReturnsOnlyWhenItsChildHidesAndShows) {
    const Node button = BlankButton("Tab", Tone::Blue);
    const auto parent = BuildNotification(button.Get<Button>(), true);
    const auto child = BuildNotification();
    screen.Holds({button.Holds({parent}), child});
    bool needed = true;
    parent->Init();
    child->Init([&] { return needed; });
    parent->SetNewChildNotif(child);
    Frames(1);
    ASSERT_TRUE(parent->object->IsActiveInScene());

    // The tap dismisses the parent although its child is still wanted, so the first round below
    // expects it to stay hidden. Only a child that has gone to false and back to true brings it up
    // again.
    Tap(button.object);
    for (const auto& [next, parentShows] : {std::pair{true, false}, {false, false}, {true, true}}) {
        needed = next;
        // The child goes first, so that the parent is refreshed against this round's answer and
        // not the last one.
        child->Refresh();
        parent->Refresh();
        EXPECT_EQ(parent->object->IsActiveInScene(), parentShows);
    }

    // The last round left the parent showing, so hiding now can only come from the loss of its
    // child.
    child->object->Destroy();
    parent->Refresh();
    EXPECT_FALSE(parent->visible);
}

TEST_F(Widgets, ADotHidesOnADeadButtonUnlessItIsForced) {
    const Node button = BlankButton("Tab", Tone::Blue);
    const auto dot = BuildNotification(button.Get<Button>());
    screen.Holds({button.Holds({dot})});
    // The button is dead before Init runs, and the condition says yes, which leaves the button as
    // the one reason to hide.
    button.Get<Button>()->interactable = false;
    dot->Init([] { return true; });
    EXPECT_FALSE(dot->visible);

    dot->forceShowUntilClickedOn = true;
    dot->Refresh();
    EXPECT_TRUE(dot->visible);
}

TEST_F(Widgets, TheBossBarDropsAtOnceAndItsTrailFollows) {
    const auto boss = Node("Boss").Add<Enemy>();
    boss->maxLife = 1000;
    const auto bar = BuildBossLifebar();
    screen.Holds({bar});
    bar->Init(boss, {});
    bar->Show(false);
    Wait(0.5f);

    // 900 of 1000 is a fill of 0.9. The coloured fill has it after 0.12 seconds while the white
    // one is still full; at 0.48 seconds the white one has caught up.
    bar->UpdateEnemyLife(boss, 900);
    Wait(0.12f);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.9f);
    EXPECT_EQ(bar->fillWhite->fillAmount, 1);
    Wait(0.36f);
    EXPECT_FLOAT_EQ(bar->fillWhite->fillAmount, 0.9f);

    // A boss that comes while the last bar is still shrinking keeps its bar.
    bar->Hide(false);
    bar->Show(false);
    // A full second gives the end of the abandoned Hide time to arrive, which would switch the
    // shown bar off.
    Wait(1);
    EXPECT_TRUE(bar->object->IsActiveInScene());
}

TEST_F(Widgets, AnAnimationStartsOverWhenEnabledAgainAndCompletesOnce) {
    const Node node("Animated");
    const auto animation = node.Add<UIAnimation>();
    animation->Delay = 0.5f;
    // After one second, half of it spent on the delay, a linear run from 2 to 4 stands at about 3.
    animation->Animations = {{AnimationType::Scale, Vec3(2), Vec3(4), Ease::Linear}};
    int completions = 0;
    animation->OnComplete.Add([&] { ++completions; });
    screen.Holds({node});
    Wait(1);
    EXPECT_NEAR(node.object->LocalScale().x, 3, 0.1f);

    // Enabling again must bring back the delay too: 0.4 seconds later the scale is exactly the
    // starting 2.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    Wait(0.4f);
    EXPECT_EQ(node.object->LocalScale().x, 2);
    Wait(2);
    EXPECT_EQ(node.object->LocalScale().x, 4);
    // The run that was cut short must not report an end, or the count would be 2.
    EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, WhatTwoStatesShareIsOnInBoth) {
    using enum GenericStatesHandler::State;
    const Ref<Object> shared = Node("Shared").object;
    const Ref<Object> price = Node("Price").object;
    const auto states = screen.Add<GenericStatesHandler>();
    states->StateObjects = {{Locked, {shared}}, {Available, {shared, price}}};

    // Available comes second in the list and is switched off here. Handling each state's objects
    // by itself would turn the shared one on for Locked and off again for Available.
    states->Refresh(Locked);
    EXPECT_TRUE(shared->IsActiveSelf());
    EXPECT_FALSE(price->IsActiveSelf());
}

TEST_F(Widgets, ATabLockedWithAMessageShowsItInsteadOfOpening) {
    const auto tab = screen.Add<MainMenuSubScreenTab>();
    tab->tabButton = BuildMainMenuSubScreenTabButton("Tab", "icons/book");
    const auto message = tab->tabButton->notAvailablePopup = BuildNotAvailablePopup();
    screen.Holds({
        Layer("Page").Inactive().As(tab->cont),
        Node(tab->tabButton).OnClick(tab, &MainMenuSubScreenTab::Show, true),
        message,
    });
    tab->LockWithMessage("Later");

    // It holds for half a second, then fades out over one.
    Tap(tab->tabButton->object);
    Wait(0.45f);
    EXPECT_EQ(message->popUpCanvasGroup->alpha, 1);
    Wait(0.55f);
    EXPECT_LE(message->popUpCanvasGroup->alpha, 0.5f);
    Wait(0.55f);
    EXPECT_FALSE(message->object->IsActiveInScene());

    // The second tap comes while the first message is fading.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(tab->tabButton->object);
        Wait(1.2f);
        // The first message would have ended 1.5 seconds after its tap, which is 0.3 seconds after
        // the second one. Being active 1.2 seconds after the second tap shows that the tap started
        // the whole course again.
        EXPECT_TRUE(message->object->IsActiveInScene());
    }
    Wait(0.4f);
    EXPECT_FALSE(message->object->IsActiveInScene());
    EXPECT_EQ(message->popUpText->GetText(), "Later");
    EXPECT_FALSE(tab->cont->IsActiveSelf());
}

}  // namespace
}  // namespace zolvane
