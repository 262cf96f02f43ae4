#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The particle effects of every area, by name. Each file of assets/data/effects/ maps names to lists of emitters, and
/// an emitter is a ParticleStyle with, if need be, an "offset" [x, y], a sorting "layer" and an "order".
struct Effects {
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();

    /// A new inert object with one child for each emitter; they play whenever it becomes active. An unknown name is a
    /// fault, and gives an empty object. `scale` multiplies every length.
    static Ref<Object> Template(std::string_view name, float scale = 1);

    /// Plays an effect at a point of the world. It destroys itself when it is over, unless it loops.
    static Ref<Object> Play(std::string_view name, Vec3 position, float scale = 1);
    /// The same at the origin of a parent, which may be on a canvas.
    static Ref<Object> PlayUnder(std::string_view name, Ref<Object> parent, float scale = 1);
};

}  // namespace zolvane
