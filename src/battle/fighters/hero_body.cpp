/*
 * Poses the hero's rig from a few amounts between 0 and 1, which Update moves a little each frame
 * and Pose mixes into joint angles. Setters change only flags or amounts, except that walking also
 * starts looping tweens on the whole figure and Flinch a short tween on the flash.
 */
#include "battle/fighters/hero_body.h"

namespace zolvane {

namespace {

constexpr float kStepTime = 0.25f;
constexpr float kBreathTime = 2.2f;
constexpr float kSwingTime = 0.28f;
constexpr float kRecoilTime = 0.3f;
constexpr float kBlendTime = 0.15f;
constexpr Color kPoisonColor = Color::Hex(0x7ad83a);
constexpr float kPoisonFillPhase = 0.35f;

// Moves at a constant rate and stops at 0 or 1: a blend of 0.15 s is a third done after 0.05 s.
void Approach(float& amount, bool on, float seconds) {
    amount = Clamp01(amount + (on ? 1.0f : -1.0f) * Time::Delta() / seconds);
}

float Wave(float time, float period) {
    return std::sin(2 * kPi * time / period);
}

}  // namespace

void HeroBody::Wear(Sprite picture, Color light) {
    rig->SetPicture(picture);
    rig->SetColor(light);
}

void HeroBody::SetWalking(bool value) {
    walking = value;
    const std::string id = TweenId("HeroWalk", this);
    // Killing first keeps repeated calls from stacking endless loops.
    Tweens(id).Kill();
    if (!walking) return;
    Tween::PunchPosition(object, {0, 0.5f, 0}, kStepTime, 1, 1).Loops(kEndless).Id(id);
    Tween::PunchScale(shadow, -0.05f, kStepTime, 1, 1).Loops(kEndless).Id(id);
    Tween::Timeline(this)
        .Append(Tween::PunchRotation(object, {0, 0, 7}, kStepTime, 1, 1))
        .Append(Tween::PunchRotation(object, {0, 0, -7}, kStepTime, 1, 1))
        .Loops(kEndless)
        .Id(id);
}

void HeroBody::Flinch() {
    recoil = 1;
    flash = 1;
    Tweens(TweenId("TweenHitHero", this)).Kill();
    // The flash fades in 0.1 s through this tween, while recoil takes 0.3 s through Update.
    Tween::Field(Ref(this), &HeroBody::flash, 0, 0.1f).Eased(Ease::InCubic).Id(TweenId("TweenHitHero", this));
}

void HeroBody::Update() {
    clock += Time::Delta();
    Approach(stride, walking, kBlendTime);
    Approach(slump, limp, kBlendTime);
    Approach(swing, false, kSwingTime);
    Approach(recoil, false, kRecoilTime);
    Pose();

    if (flash > 0) {
        // While poisoned, the fading flash stops at 0.35, the level the poison tint then takes
        // over, so the fill does not dip in between.
        rig->SetFlash(std::max(flash, poisoned ? kPoisonFillPhase : 0));
    } else {
        rig->SetFlash(poisoned ? kPoisonFillPhase : 0, kPoisonColor);
    }
}

void HeroBody::Pose() const {
    const float breath = Wave(clock, kBreathTime) * (1 - slump);
    // One wave spans two steps, 0.5 s, the same period as the rocking timeline in SetWalking.
    const float step = Wave(clock, 2 * kStepTime) * stride;
    // Squaring makes the throw quick and its return slow: as swing falls from 1 to 0, the reach
    // peaks near 0.71, about 0.08 s into the 0.28 s.
    const float reach = std::sin(kPi * swing * swing);
    TurnPart("legFront", 32 * step);
    TurnPart("legBack", -32 * step);
    TurnPart("armFront", 4 * breath - 35 * step + 115 * reach + 30 * recoil + 70 * slump);
    TurnPart("armBack", -4 * breath + 35 * step - 25 * reach - 30 * recoil - 70 * slump);
    TurnPart("head", 1.5f * breath - 4 * reach + 12 * recoil + 18 * slump);
    TurnPart("pack", -1.5f * breath + 5 * step);
    object->SetLocalScale({1 - 0.008f * breath, 1 + 0.016f * breath, 1});
}

void HeroBody::TurnPart(std::string_view part, float degrees) const {
    // A rig that lacks this part is left as it is.
    if (const Ref<Object> joint = rig->Part(part)) joint->SetLocalRotation({0, 0, degrees});
}

}  // namespace zolvane
