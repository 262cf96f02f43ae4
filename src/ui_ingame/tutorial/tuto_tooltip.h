#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// A speech bubble that points at something, on a canvas or in the world, from whichever side it fits. It follows its
/// target, and closes when that goes, when its time is up, or when the player presses either of them.
class TutoTooltip : public Component {
public:
    enum class Side { Above, Below, Right, Left };

    Ref<Object> bubble;
    Ref<Object> arrow;
    Ref<Text> text;
    std::string Id;

    /// A negative duration sets no limit.
    void Init(std::string id, Ref<Object> target, const std::string& message, float duration);
    void Close();

    /// The bounds of an object on the screen.
    static Rect GetScreenRect(Ref<Object> target);
    /// Hints are drawn above everything, so they wait, unseen, while a popup lies over their target.
    static bool IsBehindPopup(Ref<Object> target);

private:
    void LateUpdate() override;
    bool ShouldClose();
    void UpdatePlacement(bool chooseSide);
    Rect ScreenToLocal(const Rect& screenRect) const;
    void PlaceArrow(Vec2 toTarget, Vec2 half);

    Ref<Object> target;
    /// Empty for a hint without a limit.
    std::optional<float> timeLeft;
    bool closing = false;
    Side currentSide = Side::Above;
};

/// Opens hints, and remembers in the save which ones the player has seen. It outlives the scenes.
class TutoTooltipManager : public Component {
public:
    static inline Ref<TutoTooltipManager> get;
    static constexpr float kNoTimeLimit = -1;

    Ref<Object> canvasRect;
    Ref<TutoTooltip> tooltipPrefab;

    /// Gives nothing for a hint that was seen before.
    Ref<TutoTooltip> ShowOnce(const std::string& id, Ref<Object> target, const std::string& localizationKey,
                              float duration);
    Ref<TutoTooltip> Show(const std::string& id, Ref<Object> target, const std::string& text, float duration);
    void Hide(const std::string& id);
    bool IsSeen(const std::string& id) const;
    void ResetAllSeen();
    void OnTooltipClosed(Ref<TutoTooltip> tooltip);

private:
    void OnWake() override;

    std::map<std::string, Ref<TutoTooltip>> activeTooltips;
};

/// Shows a hint, once ever, when its object has been well inside the screen for a moment:
/// `node.Add<TutoTooltipTrigger>("tuto.sell", "Tuto.Sell")`.
class TutoTooltipTrigger : public Component {
public:
    TutoTooltipTrigger(std::string id, std::string localizationKey)
        : id(std::move(id)), localizationKey(std::move(localizationKey)) {}

    std::string id;
    std::string localizationKey;
    float duration = 4;
    Ref<Object> targetOverride;
    float delayOnScreen = 0.3f;
    /// A fraction of the screen, on each side.
    float screenMargin = 0.15f;

private:
    void OnEnable() override;
    void Update() override;
    bool IsOnScreen(Ref<Object> target) const;

    float timeOnScreen = 0;
};

/// For the loading scene; it has a canvas of its own.
Ref<TutoTooltipManager> BuildTutoTooltipManager();

}  // namespace zolvane
