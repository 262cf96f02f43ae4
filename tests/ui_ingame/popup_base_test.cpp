/*
 * Checks the behaviour that popups share, on a bare popup under a canvas of its own, and then a
 * question popup that several callers use in turn. The constructor builds the frame around the
 * popup first and calls Init afterwards, when the button references are filled in. The tests then
 * show, hide and tap, and read the state back once the animations have had time to end.
 */
#include "ui_kit/popup_base.h"

#include "support/stage.h"
#include "ui_ingame/popups/generic_popup.h"
#include "ui_kit/kit.h"

namespace zolvane {
namespace {

using namespace kit;

class PopupTest : public Stage {
protected:
    PopupTest() {
        const Node close = QuietButton("Close", "Common.Close").OnClick(popup, &PopupBase::Hide, false);
        PopupFrame(popup, Dialog().Holds({close.As(popup->closeButton).As(popup->buttonCloseText)}))
            .Under(screen.object);
        popup->Init();
    }

    Node screen = OverlayCanvas("Screen").Under(Scenes::Root());
    Ref<PopupBase> popup = Node("Popup").Add<PopupBase>();
};

TEST_F(PopupTest, TheLastOfShowAndHideWinsEvenWhilePaused) {
    // With the scale at zero only animations on unscaled time advance, so the end state below also
    // proves that the popup does not depend on game time.
    Time::scale = 0;
    popup->Show();
    Frames(3);
    popup->Hide();
    Frames(3);
    popup->Show();
    Wait(1);

    EXPECT_TRUE(popup->object->IsActiveInScene());
    EXPECT_EQ(popup->canvas->alpha, 1);
    EXPECT_EQ(popup->cont->LocalScale().x, 1);
    EXPECT_EQ(popup->cont->AnchoredPosition().y, 0);
}

TEST_F(PopupTest, ADelayedCloseButtonWorksOnlyOnceItHasComeIn) {
    popup->delayedCloseButton = true;
    popup->Show();
    Wait(1);
    Tap(popup->closeButton->WorldRect().Center() + Vec2{0, 10});
    Wait(1);
    ASSERT_TRUE(popup->object->IsActiveInScene());

    Tap(popup->closeButton);
    Wait(0.2f);
    EXPECT_FALSE(popup->object->IsActiveInScene());
}

TEST_F(PopupTest, AQuestionAnswersOnlyItsOwnCallbacks) {
    const Ref<GenericPopup> question = BuildGenericPopup();
    screen.Holds({question});
    std::vector<std::string> answers;

    for (const std::string name : {"first", "second"}) {
        // The name is captured by value because the loop's string is gone when the next question
        // opens, while the popup may still hold the callback.
        GenericPopup::Show({.cancelCallback = [&, name] { answers.push_back(name + " no"); },
                            .confirmCallback = [&, name] { answers.push_back(name + " yes"); }});
        Frames(1);
        // The first question is declined and the second confirmed, so a callback left over from
        // the first would show up as an extra answer.
        Tap((name == "first" ? question->cancelButton : question->confirmButton)->object);
    }

    EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
    EXPECT_FALSE(question->object->IsActiveInScene());
}

}  // namespace
}  // namespace zolvane
