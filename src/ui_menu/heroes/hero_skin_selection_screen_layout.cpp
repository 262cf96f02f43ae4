/*
 * Builds the skin carousel screen and fills the fields its component works with. The portraits and
 * their places are made as two lists of equal length, and the buttons are bound to the component's
 * handlers. The screen comes out inactive and without a hero, so Show has to fill it.
 */
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/heroes/hero_skin_selection_screen.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

using namespace kit;

Ref<MainMenuHeroSkinSelectionScreen> BuildMainMenuHeroSkinSelectionScreen() {
    using Skins = MainMenuHeroSkinSelectionScreen;
    // The select button, the selected mark, the wardrobe button and the condition text share this
    // height, because ShowActions shows one of them at a time.
    constexpr float kActionY = -620;
    const Node root("HeroSkins");
    const auto screen = root.Add<Skins>();
    // The order must match the Seat values. Height also decides depth, as Update brings the lowest
    // portrait to the front: 0 for the middle, 110 for the sides, 190 for the back, whose scale of
    // 0 makes it vanish.
    screen->places = {
        {{-370, 110}, 0.5f, kGray},
        {{0, 0}, 1, kWhite, Ease::OutBack},
        {{370, 110}, 0.5f, kGray},
        {{0, 190}, 0, kInk},
    };
    // The portraits get a parent of their own, so SetAsLastSibling reorders them among themselves
    // and cannot lift one over the labels and buttons.
    const Node carousel = Node("Carousel").Size(0).At(0, 160);
    for (std::size_t seat = 0; seat < screen->places.size(); ++seat)
        carousel.Holds({Node(BuildHeroPortrait(700)).As(screen->portraits)});

    HeroSubScreen(root, screen->heroScrollMenu).Inner("Strip/Back").OnClick(screen, &Skins::Hide);
    root.Holds({
        Rays(1300, kWhite).Alpha(0.2f).At(0, 160),
        Icon("Shadow", "fx/shadow", 620).At(0, -185),
        carousel,
        Ribbon("Hero", {}).At(0, 820).As(screen->heroNameText),
        Label("Skin", kHeading).Width(660).At(0, -380).As(screen->skinNameText),
        IconButton("Previous", Tone::Blue, "icons/back", 140)
            .At(-440, -380)
            .OnClick(screen, &Skins::OnClickPreviousButton),
        IconButton("Following", Tone::Blue, "icons/arrow", 140)
            .At(440, -380)
            .OnClick(screen, &Skins::OnClickNextButton),
        TextButton("Select", Tone::Gold, "Hero.Select")
            .At(0, kActionY)
            .As(screen->selectButton)
            .OnClick(screen, &Skins::OnClickSelectButton),
        Inset("Selected")
            .Size(kButtonWidth, kButtonHeight)
            .At(0, kActionY)
            .Row(14)
            .As(screen->selectedFakeButton)
            .Holds({
                Icon("Check", "icons/check", 80),
                Caption("Label", "Hero.Selected", kHeading).FitWidth(380),
                RedDot().As(screen->selectedButtonNotif),
            }),
        TextButton("ToWardrobe", Tone::Gold, "Hero.ToWardrobe", "icons/wardrobe")
            .Width(640)
            .At(0, kActionY)
            .As(screen->redirectButton)
            .OnClick(screen, &Skins::OnClickRedirectionButton),
        Label("Condition").Size(kDialogWidth, 200).At(0, kActionY).As(screen->unlockConditionText),
        Node(BuildNotAvailablePopup()).As(screen->notAvailablePopup),
    });
    return screen;
}

}  // namespace zolvane
