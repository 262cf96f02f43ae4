#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What plays on the desktop in place of an ad, over the whole screen. It says what it is, runs for a few real seconds
/// and can be closed early.
class PlaceholderAd : public Component {
public:
    static constexpr float kSeconds = 3;

    /// Whoever opens it destroys it, once it is over.
    static Ref<PlaceholderAd> Open(bool rewarded);

    bool IsOver() const { return closed || WasWatched(); }
    bool WasWatched() const { return secondsShown >= kSeconds; }
    float SecondsShown() const { return secondsShown; }

    Event<> clicked;

private:
    static Ref<PlaceholderAd> Build(bool rewarded);
    void Update() override;
    void ShowProgress();
    void Click() { clicked(); }
    void Close() { closed = true; }

    Ref<Slider> progress;
    Ref<Text> countdown;
    float secondsShown = 0;
    bool closed = false;
};

}  // namespace zolvane
