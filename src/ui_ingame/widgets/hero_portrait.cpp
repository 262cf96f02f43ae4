/*
 * Shows a hero's rig scaled to its frame and animates it by hand. Setup picks the skin, and Update
 * then moves the breath on, fits the rig again and passes the flash on to it. The tint is kept
 * here, so it outlasts a change of skin.
 */
#include "ui_ingame/widgets/hero_portrait.h"

#include "foundation/stats/skin_data.h"

namespace zolvane {
namespace {

/// The room that the largest hero takes, so that all of them are shown at one scale.
constexpr Vec2 kSkeletonRefSize{210, 280};
// The length of one full breath, in and out.
constexpr float kBreathSeconds = 2.2f;

}  // namespace

void HeroPortrait::Setup(Shared<CharacterSkinData> skin) {
    currentSkeleton->SetPicture(Sprite(skin->GetRigName()));
    currentSkeleton->SetColor(tint);
    FitToFrame();
    for (const Ref<Object>& effect : FXParent->Children()) {
        if (ContainsText(effect->name, "UIFX")) effect->SetActive(false);
    }
}

Tween HeroPortrait::DOFade(float alpha, float duration, Ease ease, Action onComplete) {
    return Tween::Fade(canvasGroup, alpha, duration).Eased(ease).OnComplete(std::move(onComplete));
}

void HeroPortrait::SetColor(Color color) {
    tint = color.WithAlpha(1);
    currentSkeleton->SetColor(tint);
}

Tween HeroPortrait::DoColor(Color color, float duration, Ease ease, Action onComplete) {
    // Starts from the tint at the time of the call and goes through SetColor, so `tint` follows
    // the tween and a later fade begins from the colour on show.
    return Tween::Value(this, 0, 1, duration, [this, from = tint, color](float t) { SetColor(Lerp(from, color, t)); })
        .Eased(ease)
        .OnComplete(std::move(onComplete));
}

void HeroPortrait::Update() {
    // Runs from -1 to 1 and peaks 0.55 seconds into each breath. The remainder is taken before the
    // cast to float, which would lose precision on a large clock value.
    breath = std::sin(static_cast<float>(std::fmod(Time::RealNow(), kBreathSeconds)) * 2 * kPi / kBreathSeconds);
    FitToFrame();
    currentSkeleton->SetFlash(heroPortraitEffect);
    for (const auto& [part, degrees] : {std::pair{"head", 1.5f}, {"armFront", -5.0f}, {"armBack", 5.0f}}) {
        // A rig that lacks one of these parts is simply not moved there.
        if (const Ref<Object> limb = currentSkeleton->Part(part)) limb->SetLocalRotation({0, 0, degrees * breath});
    }
}

void HeroPortrait::FitToFrame() {
    const Vec2 share = object->Size() / kSkeletonRefSize;
    // The tighter side decides: a frame of 400 by 400 gives shares of 1.90 and 1.43, so the scale
    // is 1.43. Breathing changes only the height, by up to 1.2 percent.
    const float scale = std::min(share.x, share.y);
    currentSkeleton->object->SetLocalScale({scale, scale * (1 + 0.012f * breath), 1});
}

}  // namespace zolvane
