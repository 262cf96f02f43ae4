#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The figure of a hero: a sprite rig that breathes, walks, throws, flinches and goes limp, and that shows a hit's
/// flash and the tint of poison. It is looks only; nothing in the rules depends on it.
class HeroBody : public Component {
public:
    Ref<Rig> rig;
    Ref<Object> shadow;

    void Wear(Sprite picture, Color light);
    void SetWalking(bool value);
    void SetLimp(bool value) { limp = value; }
    void SetPoisoned(bool value) { poisoned = value; }
    void Throw() { swing = 1; }
    /// Recoils and flashes.
    void Flinch();

private:
    void Update() override;
    void Pose() const;
    void TurnPart(std::string_view part, float degrees) const;

    bool walking = false;
    bool limp = false;
    bool poisoned = false;
    float clock = 0;
    // From 0 to 1: how much of each movement is in the pose.
    float stride = 0;
    float slump = 0;
    float swing = 0;
    float recoil = 0;
    float flash = 0;
};

}  // namespace zolvane
