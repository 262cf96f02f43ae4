#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// A window on the log, over the top of the game, from the moment that it opens. It follows the newest line unless it
/// has been scrolled up.
class DebugConsole : public Component {
public:
    Ref<ScrollView> scroll;
    Ref<Text> lineTemplate;

    void Clear() { scroll->content->DestroyChildren(); }
    void Close() { object->Destroy(); }

private:
    /// Lines wait here for the next frame, since any thread may log.
    struct Inbox;

    void OnWake() override;
    void OnDestroy() override { Log::RemoveListener(listenerId); }
    void Update() override;

    std::shared_ptr<Inbox> inbox;
    int listenerId = 0;
};

/// A template, to be cloned under a canvas.
Ref<DebugConsole> BuildDebugConsole();

}  // namespace zolvane
