#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(PSType, DPS, HPS, DefPS);

/// One of the bag's totals per second. It jumps when the total changes, and floats while it previews a change.
class CardPS : public Component {
public:
    PSType type = PSType::DPS;
    Ref<Text> textValue;
    Ref<Text> floatingTextUp;
    Ref<Text> floatingTextDown;
    Ref<Image> floatingArrowUp;
    Ref<Image> floatingArrowDown;
    Ref<Image> background;
    Ref<Shine> shine;
    Sprite backgroundBase;
    Sprite backgroundUp;
    Sprite backgroundDown;

    void Init();
    int GetValue() const;
    void Refresh(bool silent);
    void PreviewValue(float previewValue, bool merge);
    void HidePreviewValue() { ResetFloatingValues(); }
    void Pulse();

private:
    void UpdateValue(int value);
    void ResetFloatingValues();
    void PreviewMerge();
    void PreviewChange(float change);
    void Punch(float rise, float growth);
    std::string CardTweenId() const;

    int previousValue = 0;
    float lastPreviewValue = 0;
    Vec3 basePos;
    Vec3 baseScale{1, 1, 1};
};

}  // namespace zolvane
