#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Deactivates its object some game seconds after each activation.
class HideAfterSeconds : public Component {
public:
    explicit HideAfterSeconds(float duration) : Duration(duration) {}

    float Duration;

private:
    void OnEnable() override { timer = Duration; }
    void Update() override {
        timer -= Time::Delta();
        if (timer <= 0) object->SetActive(false);
    }

    float timer = 0;
};

}  // namespace zolvane
