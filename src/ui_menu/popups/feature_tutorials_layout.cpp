/*
 * Builds the popups that introduce a feature, all with the same picture and text, and differing in
 * their buttons and in whether they need a class of their own.
 */
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/feature_tutorials.h"

namespace zolvane {

using namespace kit;

namespace {

// Leaves out the buttons; callers add theirs with a further Holds on the returned dialog, which
// puts them after the text.
Node Introduction(const std::string& feature, std::string_view picture) {
    return Dialog("Tuto." + feature + ".Title", Tone::Blue)
        .Holds({
            Showcase(420).Holds({Bobbing(Icon("Picture", picture, 300).At(0, -8))}),
            Paragraph("Text", "Tuto." + feature + ".Text"),
        });
}

}  // namespace

// Closing is all that this popup does, so a bare PopupBase is enough.
Node FeatureTutorial(const std::string& feature, std::string_view picture) {
    const auto popup = Node("Popup" + feature + "Tuto").Add<PopupBase>();
    return PopupFrame(popup,
                      Introduction(feature, picture)
                          .Holds({TextButton("Ok", Tone::Gold, "Common.Ok").OnClick(popup, &PopupBase::Hide, false)}));
}

Ref<PopupBestiaryTuto> BuildPopupBestiaryTuto() {
    const auto popup = Node("PopupBestiaryTuto").Add<PopupBestiaryTuto>();
    // The cross only closes the popup, while the gold button also leads to the collection.
    PopupFrame(popup, Introduction("Bestiary", "icons/collection")
                          .Holds({
                              TextButton("GoToBestiary", Tone::Gold, "Tuto.Bestiary.Go")
                                  .OnClick(popup, &PopupBestiaryTuto::OnClickGoToBestiary),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
