#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Sends a wave through the letters of the text on its object.
class TextWaveEffect : public Component {
public:
    /// In pixels.
    float amplitude = 5;
    /// Radians to a pixel along the line, and to a second.
    float frequency = 1;
    float speed = 1;

private:
    void Update() override {
        object->Get<Text>()->wave = {amplitude, frequency, static_cast<float>(Time::Now()) * speed};
    }
};

}  // namespace zolvane
