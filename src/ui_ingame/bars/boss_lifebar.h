#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;

/// The great life bar of the boss that spawned last. A white bar trails behind the red one, to show each hit.
class BossLifebar : public Component {
public:
    Ref<Image> fill;
    Ref<Image> fillWhite;
    Ref<Text> bossNameText;

    void Init(Ref<Enemy> boss, const std::string& nameKey);
    /// The life of any boss, over the maximum of the one that the bar was started for.
    void UpdateEnemyLife(Ref<Enemy> enemy, int currentLife);
    void UpdateLifebar(float ratio, bool instant);
    void Show(bool instant);
    void Hide(bool instant);

private:
    float Ratio() const;

    int maxValue = 0;
    int currentValue = 0;
    bool isInit = false;
};

/// 900 by 150, for the HUD to place.
Ref<BossLifebar> BuildBossLifebar();

}  // namespace zolvane
