#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class MenuBank;

/// One of a bank's pooled bursts of flying icons. When they stand for a grant, it reports each arrival to the bank.
class CurrencyEmitter : public Component {
public:
    CurrencyType type = CurrencyType::Soft;
    Ref<ParticleSystem> emitter;
    bool isCurrency = false;
    Ref<MenuBank> menuBankRef;

    void Setup(CurrencyType currency);
    void Setup(Sprite sprite, Ref<Object> target);
    void RefreshTarget();
    bool IsPlaying() const { return emitter->IsPlaying(); }

    /// From a point of the screen.
    void Play(int count, Vec3 position);

    void OnAnyParticle();
    void OnLastParticle();
};

}  // namespace zolvane
