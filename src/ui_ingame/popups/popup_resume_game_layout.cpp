/*
 * Lays out the question whether to resume: a picture, the run's description, a message, a PvP
 * warning and two answers. The description gets no text here and the warning is built for every
 * mode, because Show sets the one and switches the other when the popup opens.
 */
#include "ui_ingame/popups/popup_resume_game.h"

#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<PopupResumeGame> BuildPopupResumeGame() {
    const auto popup = Node("PopupResumeGame").Add<PopupResumeGame>();
    // The dialog holds no cross, so its own ways out are ClickYes and ClickNo, which both deal
    // with the saved run.
    PopupFrame(popup, Dialog("Popups.Resume.Title")
                          .Holds({
                              Showcase().Holds({Swaying(Icon("Bag", "icons/bag", 280))}),
                              Label("Level", kHeading).Width(kDialogContentWidth).Tint(kGold).As(popup->textLevel),
                              Paragraph("Message", "Popups.Resume.Message"),
                              Paragraph("PvpWarning", "Popups.Resume.Pvp", kDialogContentWidth, kSmall)
                                  .Tint(kMuted)
                                  .As(popup->pvpModeCont),
                              Row("Answers").Holds({
                                  TextButton("NoThanks", Tone::Red, "Popups.Resume.No")
                                      .Width(400)
                                      .OnClick(popup, &PopupResumeGame::ClickNo),
                                  TextButton("Resume", Tone::Gold, "Popups.Resume.Yes")
                                      .Width(400)
                                      .OnClick(popup, &PopupResumeGame::ClickYes),
                              }),
                          }));
    return popup;
}

}  // namespace zolvane
