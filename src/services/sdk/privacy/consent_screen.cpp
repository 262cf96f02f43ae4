/*
 * Joins a second Open to the screen already up, adding only its callback, and saves both toggles
 * together.
 */
#include "services/sdk/privacy/consent_screen.h"

#include "services/sdk/privacy/consent.h"

namespace zolvane {

void ConsentScreen::Open(Action onClosed) {
    if (!current) {
        current = Build();
        const Consent consent = Consent::Load();
        // Silent, as a change event would run StoreChoices before the second toggle is filled in.
        current->adsToggle->SetOnSilently(consent.ads);
        current->analyticsToggle->SetOnSilently(consent.analytics);
        current->object->SetParent(Scenes::KeptRoot());
    }
    if (onClosed) current->closed.Add(std::move(onClosed));
}

void ConsentScreen::StoreChoices() {
    Consent{.ads = adsToggle->IsOn(), .analytics = analyticsToggle->IsOn()}.Save();
}

void ConsentScreen::Close() {
    object->Destroy();
    closed();
}

}  // namespace zolvane
