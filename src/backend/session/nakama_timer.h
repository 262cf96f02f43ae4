#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct NakamaDelayedCallback {
    /// What CancelCallback knows the entry by.
    std::string Id;
    double CallbackTime = 0;
    Action Callback;
    bool Periodic = false;
};

/// Runs the connection's callbacks in real time, whatever the scene or the game's speed.
class NakamaTimer : public Component {
public:
    void DelayedCallback(std::string id, double seconds, Action callback);
    /// Every frame, until cancelled.
    void UpdateCallback(std::string id, Action callback);
    void CancelCallback(const std::string& id);

private:
    void Update() override;

    std::vector<Shared<NakamaDelayedCallback>> _callbacks;
};

}  // namespace zolvane
