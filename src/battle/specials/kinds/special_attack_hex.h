#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A circle on the ground that slows and burns whoever stands in it. Levels: duration, damage, size.
class SpecialAttackHex : public SpecialAttack {
public:
    Ref<Object> hexCollider;
    /// The area is the ellipse that fills this sprite.
    Ref<SpriteRenderer> hexSprite;
    float ticsEveryXSeconds = 0.2f;
    int baseDMG = 0;
    float baseDuration = 0;
    /// The circle is as large as its picture when this times `baseDMG` is 36.
    float areaScale = 1;

    JSON_FIELDS_WITH_BASE(SpecialAttack, ticsEveryXSeconds, baseDMG, baseDuration, areaScale);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override;
    void OnWaveOver() override;

private:
    void OnDestroy() override;
    Sequence HexSequence(int damage);
    void Tick(int damage);
    bool Covers(Vec3 point) const;

    int processedDMG = 0;
    float processedDuration = 0;
    std::set<int> enemiesInSlow;
    SequenceHandle running;
};

}  // namespace zolvane
