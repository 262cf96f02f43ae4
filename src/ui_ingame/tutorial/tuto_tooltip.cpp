/*
 * Shows hints beside their targets and keeps them there until they close. A trigger waits until
 * its target has been well on the screen for long enough, then asks the manager, which checks the
 * save, clones the prefab and calls Init. From then on LateUpdate hides the bubble behind popups,
 * closes it or moves it along with the target. Close reports back to the manager, which forgets
 * the hint at once, while the bubble still shrinks before it is destroyed.
 */
#include "ui_ingame/tutorial/tuto_tooltip.h"

#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "ui_kit/popup_base.h"

namespace zolvane {
namespace {

using Side = TutoTooltip::Side;

// The first side that fits wins, so the order matters.
constexpr std::array kSidesByPriority{Side::Above, Side::Below, Side::Right, Side::Left};
/// Between the target and the arrow's tip.
constexpr float kGap = 10;
constexpr float kArrowLength = 40;
constexpr float kScreenMargin = 30;
constexpr float kArrowCornerPadding = 50;

Rect ScreenLess(Vec2 margin) {
    return {margin, Screen::Size() - margin};
}

Vec2 ClampBoth(Vec2 point, Vec2 low, Vec2 high) {
    return {Clamp(point.x, low.x, high.x), Clamp(point.y, low.y, high.y)};
}

// Leaves room for the gap and the arrow. With a target's top at 500 and a bubble 120 high, Above
// gives 500 + 60 + 10 + 40 = 610, so the bubble's lower edge is at 550.
Vec2 GetIdealBubblePosition(Side side, const Rect& target, Vec2 half) {
    const Vec2 reach = half + kGap + kArrowLength;
    switch (side) {
        case Side::Above: return {target.Center().x, target.max.y + reach.y};
        case Side::Below: return {target.Center().x, target.min.y - reach.y};
        case Side::Right: return {target.max.x + reach.x, target.Center().y};
        case Side::Left: return {target.min.x - reach.x, target.Center().y};
    }
    return {};
}

/// Only in the side's own direction: along the other, the bubble can slide.
bool Fits(Side side, const Rect& target, const Rect& safe, Vec2 half) {
    const Vec2 centre = GetIdealBubblePosition(side, target, half);
    switch (side) {
        case Side::Above: return centre.y + half.y <= safe.max.y;
        case Side::Below: return centre.y - half.y >= safe.min.y;
        case Side::Right: return centre.x + half.x <= safe.max.x;
        case Side::Left: return centre.x - half.x >= safe.min.x;
    }
    return false;
}

}  // namespace

void TutoTooltip::Init(std::string id, Ref<Object> target, const std::string& message, float duration) {
    Id = std::move(id);
    this->target = target;
    // A duration of 0 does set a limit, and ends the hint at its first check.
    if (duration >= 0) timeLeft = duration;
    text->SetText(message);
    // The bubble takes its size from the text, and the placement below reads that size, so the
    // layout has to be rebuilt in between.
    Layouts::Rebuild(bubble);
    UpdatePlacement(true);
    bubble->SetLocalScale(0);
    Tween::Scale(bubble, 1, 0.3f).Eased(Ease::OutBack).Unscaled();
}

void TutoTooltip::Close() {
    // Further calls do nothing while the bubble shrinks, so the manager is told once and one tween
    // destroys the object.
    if (std::exchange(closing, true)) return;
    TutoTooltipManager::get->OnTooltipClosed(this);
    // Stops an opening tween that may still be running, which would pull the scale the other way.
    Tweens(bubble).Kill();
    Tween::Scale(bubble, 0, 0.2f).Eased(Ease::InBack).Unscaled().OnComplete([this] { object->Destroy(); });
}

Rect TutoTooltip::GetScreenRect(Ref<Object> target) {
    const Ref<Canvas> canvas = target->GetInParents<Canvas>();
    // On an overlay canvas, world units are already screen pixels.
    if (canvas && canvas->space == Canvas::Space::Overlay) return target->WorldRect();

    // A target with neither canvas nor sprite counts as a single point.
    Rect bounds{target->Position(), target->Position()};
    if (canvas) {
        bounds = target->WorldRect();
    } else if (const auto renderer = target->GetInChildren<SpriteRenderer>()) {
        bounds = renderer->WorldBounds();
    }
    const Ref<Camera> camera = Camera::Main();
    return {camera->WorldToScreen({bounds.min, 0}), camera->WorldToScreen({bounds.max, 0})};
}

// Tests only the centre of the target. A popup that holds the target itself does not count as
// covering it.
bool TutoTooltip::IsBehindPopup(Ref<Object> target) {
    const Ref<Object> front = Input::InterfaceAt(GetScreenRect(target).Center());
    const Ref<PopupBase> popup = front ? front->GetInParents<PopupBase>() : Ref<PopupBase>();
    return popup && !target->IsUnder(popup->object);
}

void TutoTooltip::LateUpdate() {
    if (closing) return;
    if (!target || !target->IsActiveInScene()) return Close();
    // Only the bubble is switched off, so this method goes on running and can bring it back. The
    // return below also skips ShouldClose: a hint with 2.5 seconds left still has them when the
    // popup goes.
    bubble->SetActive(!IsBehindPopup(target));
    if (!bubble->IsActiveSelf()) return;
    if (ShouldClose()) return Close();
    UpdatePlacement(false);
}

bool TutoTooltip::ShouldClose() {
    const Ref<SpriteRenderer> renderer = target->GetInChildren<SpriteRenderer>();
    if (renderer && !renderer->object->IsActiveInScene()) return true;
    // The countdown happens inside this condition, in real time, so a return placed above it would
    // also stop the clock.
    if (timeLeft && (*timeLeft -= Time::RealDelta()) <= 0) return true;
    const Vec2 pointer = Input::PointerPosition();
    return Input::WasPointerPressedThisFrame() &&
           (bubble->WorldRect().Contains(pointer) || GetScreenRect(target).Contains(pointer));
}

void TutoTooltip::UpdatePlacement(bool chooseSide) {
    const Rect bounds = ScreenToLocal(GetScreenRect(target));
    const Rect safe = ScreenToLocal(ScreenLess(Vec2(kScreenMargin)));
    const Vec2 half = bubble->Size() * 0.5f;
    const auto fits = [&](Side side) { return Fits(side, bounds, safe, half); };
    // The side is kept for as long as it fits, so that the bubble does not jump about as its
    // target moves.
    if (chooseSide || !fits(currentSide)) {
        const auto found = std::ranges::find_if(kSidesByPriority, fits);
        currentSide = found == kSidesByPriority.end() ? Side::Above : *found;
    }
    // The clamp slides the bubble along the target's edge. With a safe area from 30 and a half
    // width of 200, a target at x = 100 gets a bubble centred at 230. When no side fits, it may
    // also push the bubble over the target.
    const Vec2 centre = ClampBoth(GetIdealBubblePosition(currentSide, bounds, half), safe.min + half, safe.max - half);
    bubble->SetAnchoredPosition(centre);
    PlaceArrow(bounds.Center() - centre, half);
}

Rect TutoTooltip::ScreenToLocal(const Rect& screenRect) const {
    return object->LocalToWorld().Inverse().Apply(screenRect);
}

// Puts the arrow on the edge that faces the target, clear of the corners. In the case above,
// toTarget.x is -130, within the -150 to 150 allowed, so the arrow still points at 100. Unrotated,
// the arrow points down.
void TutoTooltip::PlaceArrow(Vec2 toTarget, Vec2 half) {
    const Vec2 along = ClampBoth(toTarget, kArrowCornerPadding - half, half - kArrowCornerPadding);
    const auto place = [this](Vec2 position, float degrees) {
        arrow->SetAnchoredPosition(position);
        arrow->SetLocalRotation({0, 0, degrees});
    };
    switch (currentSide) {
        case Side::Above: return place({along.x, -half.y}, 0);
        case Side::Below: return place({along.x, half.y}, 180);
        case Side::Right: return place({-half.x, along.y}, -90);
        case Side::Left: return place({half.x, along.y}, 90);
    }
}

void TutoTooltipManager::OnWake() {
    // A second manager removes itself, and the first one stays in `get`.
    if (get) return object->Destroy();
    get = this;
    object->KeepAcrossScenes();
}

Ref<TutoTooltip> TutoTooltipManager::ShowOnce(const std::string& id, Ref<Object> target,
                                              const std::string& localizationKey, float duration) {
    if (IsSeen(id)) return {};
    // Saved before the hint opens, so it counts as seen however soon it closes.
    SaveManager::get->SetTutoTooltipSeen(id);
    return Show(id, target, Localization::GetTranslation(localizationKey), duration);
}

Ref<TutoTooltip> TutoTooltipManager::Show(const std::string& id, Ref<Object> target, const std::string& text,
                                          float duration) {
    // Has to come before the new entry is stored, or it would close the new hint in place of the
    // old one.
    Hide(id);
    const Ref<TutoTooltip> tooltip = Clone(tooltipPrefab, canvasRect);
    tooltip->object->SetActive(true);
    tooltip->Init(id, target, text, duration);
    return activeTooltips[id] = tooltip;
}

void TutoTooltipManager::Hide(const std::string& id) {
    // Close erases this entry through OnTooltipClosed, so `open` must not be used after it.
    if (const auto open = activeTooltips.find(id); open != activeTooltips.end()) open->second->Close();
}

bool TutoTooltipManager::IsSeen(const std::string& id) const {
    return SaveManager::get->IsTutoTooltipSeen(id);
}

void TutoTooltipManager::ResetAllSeen() {
    SaveManager::get->ResetTutoTooltipsSeen();
}

void TutoTooltipManager::OnTooltipClosed(Ref<TutoTooltip> tooltip) {
    // Compares the hint and not its id, which may already belong to a newer one.
    std::erase_if(activeTooltips, [&](const auto& entry) { return entry.second == tooltip; });
}

void TutoTooltipTrigger::OnEnable() {
    timeOnScreen = 0;
    // Update relies on this check when it uses the manager without testing it.
    if (id.empty() || !TutoTooltipManager::get || TutoTooltipManager::get->IsSeen(id)) SetEnabled(false);
}

void TutoTooltipTrigger::Update() {
    const Ref<Object> target = targetOverride ? targetOverride : object;
    if (!IsOnScreen(target)) {
        // The time must be unbroken: leaving the screen or going behind a popup starts it over.
        timeOnScreen = 0;
    } else if ((timeOnScreen += Time::RealDelta()) >= delayOnScreen) {
        SetEnabled(false);
        TutoTooltipManager::get->ShowOnce(id, target, localizationKey, duration);
    }
}

bool TutoTooltipTrigger::IsOnScreen(Ref<Object> target) const {
    // With a margin of 0.15 on a screen 1000 wide, the target's centre has to lie between 150 and
    // 850.
    return ScreenLess(Screen::Size() * screenMargin).Contains(TutoTooltip::GetScreenRect(target).Center()) &&
           !TutoTooltip::IsBehindPopup(target);
}

}  // namespace zolvane
