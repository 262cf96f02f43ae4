#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// One layer of scenery, which scrolls while the party walks. Its tiles leapfrog, so that it never ends.
class ParallaxElement : public Component {
public:
    /// World units a second.
    float parallaxSpeed = 0;

    /// Takes the sprites that are under it now as its tiles.
    void Init();
    void StartMove();
    void Stop();

private:
    void Update() override;

    std::vector<Ref<SpriteRenderer>> sprites;
    float currentSpeed = 0;
    bool onMove = false;
};

}  // namespace zolvane
