#include "services/sdk/ads/placeholder_ad.h"

namespace zolvane {

Ref<PlaceholderAd> PlaceholderAd::Open(bool rewarded) {
    const Ref<PlaceholderAd> ad = Build(rewarded);
    ad->ShowProgress();
    ad->object->SetParent(Scenes::KeptRoot());
    return ad;
}

void PlaceholderAd::Update() {
    if (IsOver()) return;
    secondsShown = std::min(secondsShown + Time::RealDelta(), kSeconds);
    ShowProgress();
}

void PlaceholderAd::ShowProgress() {
    progress->SetValue(secondsShown / kSeconds);
    // Rounded up: after 0.4 of 3 seconds it still reads 3, and 0 comes only at the end.
    countdown->SetText(ToText(static_cast<int>(std::ceil(kSeconds - secondsShown))));
}

}  // namespace zolvane
