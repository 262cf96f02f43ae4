#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The privacy settings, over whatever is on screen. Each choice is stored as it is made.
class ConsentScreen : public Component {
public:
    static void Open(Action onClosed);

private:
    static Ref<ConsentScreen> Build();
    void StoreChoices();
    void Close();

    static inline Ref<ConsentScreen> current;

    Ref<Toggle> adsToggle;
    Ref<Toggle> analyticsToggle;
    Event<> closed;
};

}  // namespace zolvane
